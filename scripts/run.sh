#!/usr/bin/env bash
# Sets up, builds and runs the game headless. Extra arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DTAZZAROLL_TESTS=OFF -DTAZZAROLL_BENCH=OFF >/dev/null
cmake --build "$root/build" --parallel "$(nproc)" --target tazzaroll
if [ $# -eq 0 ]; then
  set -- --seconds 30 --data-dir "$root/build/profile"
fi
exec "$root/build/app/tazzaroll" "$@"
