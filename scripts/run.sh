#!/usr/bin/env bash
# Installs what is missing, builds the client, and runs its main job headless on the shipped sample
# data. The data folder is build/run-data (BALLPARK_DATA_DIR sets another): a second run reuses it,
# with its options file, databases, key file, downloads and the local server's accounts; delete it
# for a first start. Without options it runs one command: the start-up road against the local server
# program ballpark-server, which the client starts for the run (the title, the patch, the channel
# hop, the lobby or a first start's graphics quality screen and batting tutorial, one line a screen
# as it opens: --server), the tables, then a whole simulated match to its result; then it names the
# folder the sample team's pictures (emblems, face photos, back names) went to. With options it
# runs the client (build/app/ballpark) with those options only: --ui-dump adds each screen's
# interface tree, --verbose the console's debug lines.
set -euo pipefail
cd "$(dirname "$0")/.."
BALLPARK_TARGET="ballpark ballpark-server table_bin" scripts/build.sh
data_dir="${BALLPARK_DATA_DIR:-build/run-data}"
mkdir -p "$data_dir"
# The guest sign-in names the device; without an id the publisher's login fails and its box stays up.
export BALLPARK_DEVICE_ID="${BALLPARK_DEVICE_ID:-ballpark-run-device}"
client=(build/app/ballpark --assets assets --data-dir "$data_dir" --seed "${BALLPARK_SEED:-1}")
if [ $# -eq 0 ]; then
  "${client[@]}" --server --tables
  "${client[@]}" --export-images "$data_dir/images" | grep '^export:'
  exit 0
fi
exec "${client[@]}" "$@"
