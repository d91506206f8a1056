#!/bin/sh
# Makes the self-signed certificates of the tests' TLS loopback servers, valid for a century. The
# loopback one is for 127.0.0.1 and localhost; the tests trust it as their only authority. The
# other one is for a host name no test connects to: a server showing it to a client that trusts
# it but asked for 127.0.0.1 has a certificate made out for another host.
set -e
cd "$(dirname "$0")"
# certificate NAME COMMON_NAME SUBJECT_ALT_NAMES
certificate() {
    openssl req -x509 -newkey rsa:2048 -nodes -sha256 -days 36500 \
        -keyout "$1-key.pem" -out "$1-cert.pem" \
        -subj "/CN=$2" \
        -addext "subjectAltName=$3" \
        -addext "basicConstraints=critical,CA:TRUE" \
        -addext "keyUsage=critical,digitalSignature,keyEncipherment,keyCertSign"
}
certificate loopback 127.0.0.1 "IP:127.0.0.1,DNS:localhost"
certificate otherhost update.invalid "DNS:update.invalid"
