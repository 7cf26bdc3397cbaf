#!/usr/bin/env bash
# Sets up, builds and runs every test twice: a normal build, then one under
# AddressSanitizer and UndefinedBehaviorSanitizer; then fuzzes the readers for a short while with
# the sanitized build's fuzz targets.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
python3 "$root/scripts/check_includes.py"
"$root/scripts/check_format.sh"
source "$root/scripts/jobs.sh"

# MB: memory a compiler job of the build may take.
run_suite() {
  local dir=$1 mb=$2; shift 2
  # Tests on whatever an earlier configure (the run script's) chose; a run without tests fails.
  cmake -S "$root" -B "$dir" -G Ninja -DTAZZAROLL_TESTS=ON "$@" >/dev/null
  cmake --build "$dir" --parallel "$(build_jobs "$mb")"
  ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)" --timeout 300 --no-tests=error
}

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi

run_suite "$root/build" 1000 -DTAZZAROLL_BENCH=ON
# The sanitized build is clang's, with the libFuzzer targets in it (their libraries carry the
# fuzzer's coverage), so the fuzz run needs no build of its own.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite "$root/build-sanitized" 1500 -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  "${launcher[@]}" -DTAZZAROLL_SANITIZE=ON -DTAZZAROLL_FUZZ=ON -DTAZZAROLL_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
"$root/tests/fuzz/run.sh" 20 "$root/build-sanitized"
