#!/usr/bin/env bash
# Builds the client and writes pictures of its window: the match against an AI team (seed 5) after
# 200 steps, as its first hit rolls, through the game camera at 1280 x 720 (default file
# docs/window.png, the README's), and beside it the batting view (FILE-batting.png: the user's first
# batter as the first pitch comes, step 88) and the pitching view (FILE-pitching.png: the user's
# pitcher in the bottom of the first, step 3000). Runs on a display of its own when none is set
# (scripts/display.sh).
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
shoot() {  # STEPS FILE
  rm -rf "$data/run"
  if ! build/app/ballpark --window --mode ai --seed 5 --frames "$1" --screenshot "$2" --data-dir "$data/run" \
      --assets assets >"$data/out" 2>&1; then
    cat "$data/out" >&2
    exit 1
  fi
  grep '^window: ' "$data/out"
}
shoot 200 "$out"
shoot 88 "${out%.png}-batting.png"
shoot 3000 "${out%.png}-pitching.png"
