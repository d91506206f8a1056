#!/usr/bin/env bash
# Runs the readers' fuzz program of a build folder: each reader, in a process of its own,
# reads its seed files and MUTATIONS mutated inputs (2000 by default) from seed number SEED
# (1 by default). Built with AddressSanitizer, an allocation above 256 MB is a report like
# any other. A reader that crashes, hangs or trips a sanitizer stops at that input, whose
# reader and seed number the output names and whose bytes stay in
# BUILD_FOLDER/fuzz-inputs/<reader>; the other readers go on. Fails when any reader failed.
# Usage: scripts/fuzz.sh BUILD_FOLDER [MUTATIONS [SEED]]
set -uo pipefail

build=${1:?usage: scripts/fuzz.sh BUILD_FOLDER [MUTATIONS [SEED]]}
count=${2:-2000}
seed=${3:-1}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
fuzz="$build/tests/readers_fuzz"

# Allocations are unwound the slow way: Qt's libraries keep no frame pointers, and the caller
# in our code is what the report is for. An abort (an uncaught exception, a hang) gets a stack too.
export ASAN_OPTIONS="max_allocation_size_mb=256:allocator_may_return_null=0:handle_abort=1:fast_unwind_on_malloc=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export QT_QPA_PLATFORM=offscreen
export QENTAR_TEST_DATA="$source_dir/tests/data"

readers=$("$fuzz" --list) || exit 1
mkdir -p "$build/fuzz-inputs"
failed=()
for reader in $readers; do
  "$fuzz" --reader "$reader" --count "$count" --seed "$seed" --save "$build/fuzz-inputs/$reader" || failed+=("$reader")
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: failed readers: ${failed[*]}" >&2
  exit 1
fi
echo "fuzz: every reader read $count mutated inputs"
