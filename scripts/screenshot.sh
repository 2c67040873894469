#!/usr/bin/env bash
# Builds the client and writes pictures of its window at 1280 x 720 into a folder (default docs/):
# - window.png: the match against an AI team (seed 5) after 200 steps, as its first pitch is called a ball,
#   through the game camera (the README's picture);
# - window-batting.png: the user's first batter as the first pitch comes (step 88), and
#   window-pitching.png: the user's pitcher in the bottom of the first (step 3000);
# - the first moments of the play (--screenshot-at), each through the close view in front of its
#   player (--screenshot-view close): window-release.png, the pitcher letting the first pitch go,
#   window-contact.png, the first swing meeting a pitch, and window-catch.png, the first catch of a
#   batted or thrown ball;
# - window-crowd.png: the wide view of the field and the stands with their crowd after 200 steps
#   (--screenshot-view wide);
# - the server road's picture set, against the local server double on an account a first headless
#   run made: title.png, lobby.png, team.png, shop-buy-popup.png, pack-reveal.png, mailbox.png and
#   in-game.png (the match's frame with its score board).
# Runs on a display of its own when none is set (scripts/display.sh).
#
#   scripts/screenshot.sh [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-docs}"
mkdir -p "$out"
BALLPARK_TARGET="ballpark ballpark-server" scripts/build.sh >/dev/null
# shellcheck source=scripts/display.sh
. scripts/display.sh
data=$(mktemp -d)
trap 'rm -rf "$data"; stop_displays' EXIT
run() {
  if ! build/app/ballpark "$@" --data-dir "$data/run" --assets assets >"$data/out" 2>&1; then
    cat "$data/out" >&2
    exit 1
  fi
  grep '^window: .* written to ' "$data/out"
}
shoot() {  # STEPS FILE [OPTION...]
  rm -rf "$data/run"
  run --window --mode ai --seed 5 --frames "$1" --screenshot "$2" "${@:3}"
}
shoot 200 "$out/window.png"
shoot 88 "$out/window-batting.png"
shoot 3000 "$out/window-pitching.png"
for moment in release contact catch; do
  shoot 0 "$out/window-$moment.png" --screenshot-at "$moment" --screenshot-view close
done
shoot 200 "$out/window-crowd.png" --screenshot-view wide
rm -rf "$data/run"
# The first run of an account plays the tutorial headless; the window takes the stored account.
if ! build/app/ballpark --server --data-dir "$data/run" --assets assets >"$data/first" 2>&1; then
  cat "$data/first" >&2
  exit 1
fi
run --server --window --screenshot "$out/"
