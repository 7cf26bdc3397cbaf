#!/usr/bin/env bash
# Sets up, builds and runs every test twice: a normal build, then one under
# AddressSanitizer and UndefinedBehaviorSanitizer; then fuzzes the readers for a short while.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
jobs=$(nproc)

run_suite() {
  local dir=$1; shift
  # Tests on whatever an earlier configure (the run script's) chose; a run without tests fails.
  cmake -S "$root" -B "$dir" -G Ninja -DTAZZAROLL_TESTS=ON "$@" >/dev/null
  cmake --build "$dir" --parallel "$jobs"
  ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" --timeout 300 --no-tests=error
}

run_suite "$root/build" -DTAZZAROLL_BENCH=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite "$root/build-asan" -DTAZZAROLL_SANITIZE=ON -DTAZZAROLL_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
"$root/tests/fuzz/run.sh" 20
