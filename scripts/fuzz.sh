#!/usr/bin/env bash
# Runs the readers' fuzz program of a build folder: each reader, in a process of its own,
# reads its seed files and MUTATIONS mutated inputs (2000 by default) from seed number SEED
# (1 by default). Built with AddressSanitizer, an allocation above 256 MB is a report like
# any other. A reader that crashes, hangs or trips a sanitizer stops at that input, whose
# reader and seed number the output names and whose bytes stay in
# BUILD_FOLDER/fuzz-inputs/<reader>; the other readers go on. Fails when any reader failed.
# JOBS readers run at a time (1 by default); each one's output goes to
# BUILD_FOLDER/fuzz-inputs/<reader>.log and only its last lines are shown.
# Usage: [JOBS=N] scripts/fuzz.sh BUILD_FOLDER [MUTATIONS [SEED]]
set -uo pipefail

build=${1:?usage: scripts/fuzz.sh BUILD_FOLDER [MUTATIONS [SEED]]}
count=${2:-2000}
seed=${3:-1}
jobs=${JOBS:-1}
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
start=$SECONDS

# One reader; with several at a time its output goes to its log, of which the end is shown.
run_reader() {
  local reader=$1
  if [ "$jobs" -le 1 ]; then
    "$fuzz" --reader "$reader" --count "$count" --seed "$seed" --save "$build/fuzz-inputs/$reader"
    return
  fi
  local log="$build/fuzz-inputs/$reader.log" status=0
  "$fuzz" --reader "$reader" --count "$count" --seed "$seed" --save "$build/fuzz-inputs/$reader" >"$log" 2>&1 || status=$?
  if [ $status -eq 0 ]; then tail -n 1 "$log"; else tail -n 40 "$log"; fi
  return $status
}

failed=()
declare -A running=()
# Waits for one reader to end and notes whether it failed.
reap() {
  local pid status=0
  wait -n -p pid "${!running[@]}" || status=$?
  [ $status -eq 0 ] || failed+=("${running[$pid]}")
  unset "running[$pid]"
}
for reader in $readers; do
  [ ${#running[@]} -lt "$jobs" ] || reap
  run_reader "$reader" &
  running[$!]=$reader
done
while [ ${#running[@]} -gt 0 ]; do reap; done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: failed readers: ${failed[*]} ($((SECONDS - start)) s)" >&2
  exit 1
fi
echo "fuzz: every reader read $count mutated inputs from seed $seed in $((SECONDS - start)) s"
