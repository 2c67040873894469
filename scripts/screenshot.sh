#!/usr/bin/env bash
# Builds the client and writes a picture of its window: the match against an AI team (seed 5) after
# 200 steps, as its first hit rolls, through the game camera at 1280 x 720 (default file
# docs/window.png, the README's). Runs on a display of its own when none is set (scripts/display.sh).
#
#   scripts/screenshot.sh [FILE]
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-docs/window.png}"
mkdir -p "$(dirname "$out")"
BALLPARK_TARGET=ballpark scripts/build.sh >/dev/null
# shellcheck source=scripts/display.sh
. scripts/display.sh
data=$(mktemp -d)
trap 'rm -rf "$data"; kill "${display_pid:-}" 2>/dev/null || true' EXIT
if ! build/app/ballpark --window --mode ai --seed 5 --frames 200 --screenshot "$out" --data-dir "$data/run" \
    --assets assets >"$data/out" 2>&1; then
  cat "$data/out" >&2
  exit 1
fi
grep '^window: ' "$data/out"
