#!/usr/bin/env bash
# Builds Qentar and its tests with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-sanitize/, then runs every test program five times over, in parallel and each in a
# shuffled order, every test once alone in a process of its own, and the readers' fuzz program
# over 2,000 damaged inputs per reader. Any report fails the run.
# JOBS limits the parallel compiles and tests (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs="${JOBS:-$(nproc)}"
# The instrumented tests run some three times slower, on a machine kept busy: their time limits
# are four times those of a plain build.
timeout_scale=4

# GCC 12's vptr check takes pointer-to-member calls for stack buffer underflows.
sanitize="-fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all"
# The instrumented program would take the help documents' pictures for nothing.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQENTAR_HELP_DOCUMENTS=OFF \
  -DCMAKE_CXX_FLAGS="$sanitize -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitize" -DCMAKE_SHARED_LINKER_FLAGS="$sanitize" \
  -DCMAKE_MODULE_LINKER_FLAGS="$sanitize" -DQENTAR_TEST_TIMEOUT_SCALE="$timeout_scale"
cmake --build build-sanitize --parallel "$jobs"

cd build-sanitize
export QT_QPA_PLATFORM=offscreen
# GCC 12's runtime takes a dynamic TLS block that malloc placed 16 bytes past a page start for an
# old glibc layout and hands the leak check a bogus range that crashes it; without the hook the
# blocks are still scanned, reached from each thread's own TLS.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1:intercept_tls_get_addr=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/../scripts/lsan.supp:print_suppressions=0"
GTEST_SHUFFLE=1 ctest --output-on-failure --parallel "$jobs" --repeat until-fail:5

cd ..
JOBS="$jobs" TEST_TIMEOUT=$((300 * timeout_scale)) QENTAR_TEST_TIMEOUT_SCALE="$timeout_scale" \
  bash scripts/each-test.sh build-sanitize

# Then every reader of the program over damaged copies of its files (FUZZ_MUTATIONS each).
bash scripts/fuzz.sh build-sanitize "${FUZZ_MUTATIONS:-2000}"
