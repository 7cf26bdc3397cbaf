#!/usr/bin/env bash
# Fails when a source file of the project differs from what .clang-format makes of it, and
# lists those files. Skips itself where clang-format is not installed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if ! command -v clang-format >/dev/null 2>&1; then
  echo "format check skipped: clang-format is not installed"
  exit 0
fi
cd "$root"
# One short line per file that differs; lines this short are written whole, also in parallel.
report=$(git ls-files -z -- '*.h' '*.cpp' |
  xargs -0 -P "$(nproc)" -I{} sh -c 'clang-format --dry-run -Werror "$1" >/dev/null 2>&1 || echo "$1"' _ {} |
  sort)
if [ -n "$report" ]; then
  echo "$report" | sed 's/^/not formatted: /'
  exit 1
fi
