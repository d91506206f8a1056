#!/usr/bin/env bash
# Installs every Debian package the build and the tests need. Safe to run again:
# the package lists are refreshed only when something is missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libsecret-1-dev libqt6svg6 qt6-svg-dev
  librapidxml-dev libsqlite3-dev sqlite3 libxlsxwriter-dev libminizip-dev
  libgtest-dev libgmock-dev
  libldap-dev slapd libhunspell-dev hunspell-en-us qt6-translations-l10n
  libcurl4-openssl-dev mdbtools
  firebird-dev firebird3.0-server-core
  fonts-dejavu-core xdg-utils shared-mime-info adwaita-icon-theme
  # A user's desktop has more faces than the tests draw with; having them proves the tests pin theirs.
  fonts-urw-base35 fonts-liberation2
  # The matrix workbook sizes its rows with Calibri's and Arial's metrics, which these faces share.
  fonts-crosextra-carlito
  # CI runs the tests in a German locale and an unusual time zone.
  locales tzdata
  qt6-image-formats-plugins
  # RTF files the program writes are read back by the word processor, which converts them to PDF.
  libreoffice-writer-nogui poppler-utils
  # Workbooks the program writes are opened by the spreadsheet program, which converts them to PDF.
  libreoffice-calc-nogui
  # Web answers are JSON; webcam and video go through Qt Multimedia over GStreamer.
  nlohmann-json3-dev
  qt6-multimedia-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  # The FTP downloader's tests run a real FTP server on loopback, over TLS (pyftpdlib's TLS needs pyOpenSSL).
  python3-pyftpdlib python3-openssl
  # Foreign data files are read through the ODBC driver manager; its tests connect through the SQLite driver.
  unixodbc-dev odbcinst libsqliteodbc
  # The end-to-end test drives the program in a private X server with key and mouse input.
  xvfb xdotool xauth x11-utils libxcb-cursor0
  # Dialogs are looked at under a real window manager, which frames them as a desktop does.
  openbox
)

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The suite runs in German and the Firebird tests once more in Turkish, whose case rules differ.
for wanted in de_DE tr_TR; do
  if ! locale -a 2>/dev/null | grep -qix "${wanted}.utf8"; then
    echo "Generating the ${wanted}.UTF-8 locale"
    "${sudo[@]}" sed -i "s/^# *${wanted}.UTF-8 UTF-8/${wanted}.UTF-8 UTF-8/" /etc/locale.gen
    grep -q "^${wanted}.UTF-8 UTF-8" /etc/locale.gen || echo "${wanted}.UTF-8 UTF-8" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
    "${sudo[@]}" locale-gen >/dev/null
  fi
done
