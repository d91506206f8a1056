#!/usr/bin/env bash
# Installs what is missing, then configures and builds Qentar into build/: the targets named
# (`qentar` builds the program and what it loads), or everything, tests included.
# CI builds without debug information; a developer's build keeps it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build_type=RelWithDebInfo
[ "${CI:-}" = true ] && build_type=Release
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="$build_type"
targets=()
(($#)) && targets=(--target "$@")
cmake --build build --parallel "$(nproc)" "${targets[@]}"
