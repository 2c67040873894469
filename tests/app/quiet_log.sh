#!/bin/sh
# The error stream of a clean run stays quiet: no line at warning or error level ("[Warning] ",
# "[Error] ") and no debug line (those print only under BALLPARK_VERBOSE / --verbose).
#
#   quiet_log.sh ERR_FILE...                     checks the error streams of runs already made
#   quiet_log.sh --run BALLPARK ASSETS ARGS...   runs ballpark ARGS on a fresh data folder and checks it
#
# Exits 1 and prints each offending line (with its file) when one is found.
set -u
if [ "${1:-}" = "--run" ]; then
  ballpark=$2 assets=$3
  shift 3
  d=$(mktemp -d)
  env -u BALLPARK_VERBOSE "$ballpark" --data-dir "$d/data" --assets "$assets" "$@" >"$d/out" 2>"$d/err"
  rc=$?
  if [ $rc -ne 0 ]; then
    echo "quiet_log: ballpark $* exited $rc"
    tail -20 "$d/out" "$d/err"
    rm -rf "$d"
    exit 1
  fi
  "$0" "$d/err"
  found=$?
  rm -rf "$d"
  exit $found
fi
status=0
for f in "$@"; do
  if grep -nE '^\[(Warning|Error)\] |HitPos = |현재 픽스타임 = ' "$f" >/dev/null; then
    echo "quiet_log: $f has lines at warning level or above, or debug lines:"
    grep -nE '^\[(Warning|Error)\] |HitPos = |현재 픽스타임 = ' "$f" | head -40
    status=1
  fi
done
exit $status
