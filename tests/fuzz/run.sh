#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) and
# runs each for a while: 60 s by default, or the seconds given as the first argument. The second
# argument names a build configured with -DTAZZAROLL_FUZZ=ON to take them from (the test
# command's sanitized build); by default they are built in build-fuzz/. Fails when an input
# crashes a target; the input is left in the build folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-60}
out=${2:-"$root/build-fuzz"}
"$root/scripts/setup.sh"
source "$root/scripts/jobs.sh"

if [ $# -lt 2 ]; then
  launcher=()
  if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  fi
  cmake -S "$root" -B "$out" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    "${launcher[@]}" -DTAZZAROLL_FUZZ=ON -DTAZZAROLL_TESTS=OFF -DTAZZAROLL_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=Debug >/dev/null
fi
cmake --build "$out" --parallel "$(build_jobs 1500)" --target fuzz_targets

# A few seeds in the shapes the game reads.
seed() { mkdir -p "$out/corpus/$1"; printf '%s' "$3" >"$out/corpus/$1/$2"; }
for target in backend_json_fuzz settings_fuzz; do
  seed $target table '{"name":"cup", "count":3, "tags":["a", "b"], "price":0.100000001490116}'
  seed $target numbers '[2147483648, -2147483648, 1E+20, 9E-2, 1.23456789012346E+18, -0.0]'
  seed $target string '"caf\u00e9 \ud83d\ude00 \/ \q"'
done
seed settings_fuzz document '{"gameID":"tazzaroll","abGroup":"g","links":{"appstoreAndroidURL":"https://store/"},"gameplaySettings":{"brewLadder":{"paidBaseCoins":5}}}'
seed bucket_fuzz plain '{"version":1,"compressed":false,"data":{"stats_boot_count":3}}'
seed bucket_fuzz json '{"stats_boot_count":3,"names":["a"]}'
mkdir -p "$out/corpus/cache_file_fuzz"
cp "$root/resources/Configs/orvex_cache_serialized.bytes" "$out/corpus/cache_file_fuzz/shipped"

cd "$out"
# The targets run side by side, each for the full time, as many at once as the free memory
# holds at their RSS limit.
parallel=$(build_jobs 2048)
pids=() targets=()
finish() {
  local i=$1 target=${targets[$1]}
  if ! wait "${pids[$i]}"; then
    tail -n 40 "$target.log"
    echo "$target found a fault; the input is in $out"
    return 1
  fi
  grep -E '^Done ' "$target.log" || true
}
failed=0 next=0
for program in tests/fuzz/*_fuzz; do
  target=$(basename "$program")
  mkdir -p "corpus/$target"
  if [ $((${#pids[@]} - next)) -ge "$parallel" ]; then
    finish "$next" || failed=1
    next=$((next + 1))
  fi
  echo "fuzzing $target for $seconds s"
  "$program" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -print_final_stats=1 \
    "corpus/$target" >"$target.log" 2>&1 &
  pids+=($!) targets+=("$target")
done
for ((i = next; i < ${#pids[@]}; i++)); do
  finish "$i" || failed=1
done
exit "$failed"
