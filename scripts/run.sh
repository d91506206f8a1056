#!/usr/bin/env bash
# Installs, builds and starts Qentar.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh qentar
# The manual and the quick-start guide that Help opens; without them Help says they are missing.
cmake --build build --target help_documents || echo "The help documents were not made: Help > Manual and Help > Quick Start Guide will say so."
exec build/bin/qentar "$@"
