#!/usr/bin/env bash
# Installs what is missing, builds the client, and runs its main job headless on the shipped sample
# data. The data folder is build/run-data (BALLPARK_DATA_DIR sets another): a second run reuses it,
# with its options file, databases, key file and downloads; delete it for a first start. Without
# options it prints the start-up road: the title, the patch, the channel hop and the sign-in
# against the local server double, each screen as it changes (--server --ui-dump).
set -euo pipefail
cd "$(dirname "$0")/.."
BALLPARK_TARGET="ballpark ballpark-server table_bin" scripts/build.sh
data_dir="${BALLPARK_DATA_DIR:-build/run-data}"
mkdir -p "$data_dir"
[ $# -eq 0 ] && set -- --server --ui-dump
# The guest sign-in names the device; without an id the publisher's login fails and its box stays up.
export BALLPARK_DEVICE_ID="${BALLPARK_DEVICE_ID:-ballpark-run-device}"
exec build/app/ballpark --assets assets --data-dir "$data_dir" --seed "${BALLPARK_SEED:-1}" "$@"
