#!/usr/bin/env bash
# Sets up the machine, builds, and runs every test: the plain build, qmllint over the markup,
# the build with AddressSanitizer and UndefinedBehaviorSanitizer, the concurrency tests under
# ThreadSanitizer, and the fuzz targets (kept inputs replayed, then a short run of each).
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh

jobs=$(nproc)
run_suite() {
  local variant=$1; shift
  echo "== $variant build"
  ./scripts/build.sh "$variant"
  echo "== $variant tests"
  ctest --test-dir "build/$variant" --output-on-failure --timeout 300 -j"$jobs" "$@"
}

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1}

run_suite release
# Every QML file, checked by Qt's own qmllint against the modules' declared types: a warning
# fails the run.
echo "== qmllint"
cmake --build build/release --target all_qmllint
run_suite asan
# ThreadSanitizer runs the tests whose names mark them as concurrency tests.
run_suite tsan -R 'Concurren|Thread|Parallel|Dispatcher|Semaphore|Pool|Gate|Stress'
# About two minutes of fuzzing in all, plus the clang build.
echo "== fuzz build, replay and short runs"
ZANDRELL_FUZZ_SECONDS=${ZANDRELL_FUZZ_SECONDS:-15} ./scripts/fuzz.sh
