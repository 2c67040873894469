#!/usr/bin/env bash
# Installs what is missing, builds the client, and runs its main job headless on the shipped sample
# data. The data folder is build/run-data (BALLPARK_DATA_DIR sets another): a second run reuses it,
# with its options file, databases, key file and downloads; delete it for a first start.
set -euo pipefail
cd "$(dirname "$0")/.."
BALLPARK_TARGET="ballpark table_bin" scripts/build.sh
data_dir="${BALLPARK_DATA_DIR:-build/run-data}"
mkdir -p "$data_dir"
exec build/app/ballpark --assets assets --data-dir "$data_dir" --seed "${BALLPARK_SEED:-1}" "$@"
