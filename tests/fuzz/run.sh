#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) and
# runs each for a while: 60 s by default, or the seconds given as the first argument. Fails on the
# first input that crashes a target; the input is left in build-fuzz/.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-60}
out="$root/build-fuzz"
"$root/scripts/setup.sh"

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$out" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  "${launcher[@]}" -DTAZZAROLL_FUZZ=ON -DTAZZAROLL_TESTS=OFF -DTAZZAROLL_BENCH=OFF >/dev/null
cmake --build "$out" --parallel "$(nproc)" --target fuzz_targets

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
for program in tests/fuzz/*_fuzz; do
  target=$(basename "$program")
  mkdir -p "corpus/$target"
  echo "fuzzing $target for $seconds s"
  if ! "$program" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -print_final_stats=1     "corpus/$target" >"$target.log" 2>&1; then
    tail -n 40 "$target.log"
    echo "$target found a fault; the input is in $out"
    exit 1
  fi
  grep -E '^Done ' "$target.log" || true
done
