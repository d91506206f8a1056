#!/usr/bin/env bash
# Runs every test of a build folder's test programs alone, each in a process of its own, in a
# shuffled order and JOBS at a time (default: one per core), so that a test that passes only
# after another one fails here. Names the tests that failed; fails when any did. A test that
# runs past TEST_TIMEOUT seconds (default 300) is ended and failed.
# Usage: scripts/each-test.sh BUILD_FOLDER
set -uo pipefail
build=$(cd "${1:?usage: scripts/each-test.sh BUILD_FOLDER}" && pwd)
jobs="${JOBS:-$(nproc)}"
limit="${TEST_TIMEOUT:-300}"
export QT_QPA_PLATFORM=offscreen

list=$(mktemp)
failed=$(mktemp)
trap 'rm -f "$list" "$failed"' EXIT
for program in "$build"/tests/*_tests; do
  "$program" --gtest_list_tests |
    awk -v program="$program" '/^[^ ]/ { suite = $1 } /^  / { print program, suite $1 }' >>"$list" || {
    echo "each-test: cannot list the tests of $program" >&2
    exit 1
  }
done

echo "each-test: $(wc -l <"$list") tests, $jobs at a time"
# shellcheck disable=SC2016
shuf "$list" | xargs -P "$jobs" -L 1 sh -c '
  output=$(timeout --kill-after=10 "'"$limit"'" "$0" --gtest_filter="$1" 2>&1)
  status=$?
  [ "$status" -eq 124 ] && output="$output
$1 did not finish within '"$limit"' seconds"
  [ "$status" -eq 0 ] || { printf "%s\n" "$output" >&2; echo "${0##*/}:$1" >>"'"$failed"'"; }'
if [ -s "$failed" ]; then
  echo "each-test: failed alone: $(sort "$failed" | tr '\n' ' ')" >&2
  exit 1
fi
echo "each-test: every test passed alone"
