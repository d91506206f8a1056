#!/usr/bin/env bash
# Installs what is missing, then configures and builds Qentar into build/: the targets named
# (`qentar` builds the program and what it loads), or everything, tests included.
# CI builds without debug information and compiles the tests' own code unoptimized; a
# developer's build keeps both.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build_type=RelWithDebInfo
unoptimized_tests=OFF
if [ "${CI:-}" = true ]; then
  build_type=Release
  unoptimized_tests=ON
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="$build_type" -DQENTAR_UNOPTIMIZED_TESTS="$unoptimized_tests"
targets=()
(($#)) && targets=(--target "$@")
cmake --build build --parallel "$(nproc)" "${targets[@]}"
