#!/usr/bin/env bash
# Builds the JSON reader's fuzz target with libFuzzer and AddressSanitizer and runs it for a
# while (60 s by default; pass another number of seconds as the first argument).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-60}
out="$root/build-fuzz"

if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq clang libclang-rt-14-dev
fi

mkdir -p "$out/corpus"
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I "$root" \
  "$root/tests/fuzz/json_fuzz.cpp" "$root/core/json/JsonSerializer.cpp" "$root/core/variant/Variant.cpp" \
  -o "$out/json_fuzz"

# A few seeds in the shapes the game writes.
printf '%s' '{"name":"cup", "count":3, "tags":["a", "b"], "price":0.100000001490116}' >"$out/corpus/seed_table"
printf '%s' '[1 2,,3,] ' >"$out/corpus/seed_commas"
printf '%s' '"caf\u00e9 \ud83d\ude00 \/ \q"' >"$out/corpus/seed_string"
printf '%s' '[2147483648, -2147483648, 1E+20, 1.23456789012346E+18, NaN, -Infinity]' >"$out/corpus/seed_numbers"

cd "$out"
./json_fuzz -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -print_final_stats=1 corpus
