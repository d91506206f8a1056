#!/usr/bin/env bash
# Installs, builds and starts Qentar.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh qentar
exec build/bin/qentar "$@"
