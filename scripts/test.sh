#!/usr/bin/env bash
# Installs, builds and runs every test. TEST_LOCALE and TEST_TZ, when set, are the locale and
# the time zone the tests run in; the build keeps the caller's, so that its compiler cache is
# shared with other builds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cd build
export QT_QPA_PLATFORM=offscreen
[ -n "${TEST_LOCALE:-}" ] && export LANG="$TEST_LOCALE" LC_ALL="$TEST_LOCALE"
[ -n "${TEST_TZ:-}" ] && export TZ="$TEST_TZ"
ctest --output-on-failure --parallel "$(nproc)"
