#!/bin/sh
# Makes the self-signed certificate of the tests' TLS loopback server, valid for a century,
# for 127.0.0.1 and localhost. The tests trust it as their only authority.
set -e
cd "$(dirname "$0")"
openssl req -x509 -newkey rsa:2048 -nodes -sha256 -days 36500 \
    -keyout loopback-key.pem -out loopback-cert.pem \
    -subj "/CN=127.0.0.1" \
    -addext "subjectAltName=IP:127.0.0.1,DNS:localhost" \
    -addext "basicConstraints=critical,CA:TRUE" \
    -addext "keyUsage=critical,digitalSignature,keyEncipherment,keyCertSign"
