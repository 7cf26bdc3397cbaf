#!/usr/bin/env bash
# Sets up, builds and runs the game headless. Extra arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DTAZZAROLL_TESTS=OFF -DTAZZAROLL_BENCH=OFF >/dev/null
source "$root/scripts/jobs.sh"
cmake --build "$root/build" --parallel "$(build_jobs 1000)" --target tazzaroll
if [ $# -eq 0 ]; then
  set -- --seconds 30 --data-dir "$root/build/profile"
fi
exec "$root/build/app/tazzaroll" "$@"
