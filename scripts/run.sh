#!/usr/bin/env bash
# Sets up, builds and runs the game. Extra arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DTAZZAROLL_TESTS=OFF -DTAZZAROLL_BENCH=OFF >/dev/null
source "$root/scripts/jobs.sh"
cmake --build "$root/build" --parallel "$(build_jobs 1000)" --target tazzaroll
if [ $# -eq 0 ]; then
  # With a display the game plays in its window until it is closed; without, 30 simulated seconds.
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    set -- --data-dir "$root/build/profile"
  else
    set -- --seconds 30 --data-dir "$root/build/profile"
  fi
fi
exec "$root/build/app/tazzaroll" "$@"
