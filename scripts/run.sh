#!/usr/bin/env bash
# Sets up, builds and runs the game. Extra arguments go to the game. The set-up and the build
# write to build/run-build.log and stay quiet unless a step fails; the game's own log follows.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$root/build"
log="$root/build/run-build.log"
: >"$log"

# Runs a step with its output in the log; on failure shows the end of the log and stops.
quiet() {
  if ! "$@" >>"$log" 2>&1; then
    echo "run.sh: this step failed: $*" >&2
    tail -n 40 "$log" >&2
    echo "run.sh: the whole output is in $log" >&2
    exit 1
  fi
}

# Its one line about packages it installs goes to the terminal; apt's own output to the log.
if ! "$root/scripts/setup.sh" >>"$log"; then
  echo "run.sh: setting up the packages failed" >&2
  tail -n 40 "$log" >&2
  exit 1
fi
quiet cmake -S "$root" -B "$root/build" -G Ninja -DTAZZAROLL_TESTS=OFF -DTAZZAROLL_BENCH=OFF
source "$root/scripts/jobs.sh"
if ! ninja -C "$root/build" -n tazzaroll 2>/dev/null | grep -q "no work to do"; then
  echo "run.sh: building the game (the first build takes a few minutes; see README.md)" >&2
fi
quiet cmake --build "$root/build" --parallel "$(build_jobs 1000)" --target tazzaroll
if [ $# -eq 0 ]; then
  # With a display the game plays in its window until it is closed; without, 30 simulated seconds.
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    set -- --data-dir "$root/build/profile"
  else
    set -- --seconds 30 --data-dir "$root/build/profile"
  fi
fi
exec "$root/build/app/tazzaroll" "$@"
