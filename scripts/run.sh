#!/usr/bin/env bash
# Installs what is missing, builds, and runs the client's main job headless on the shipped sample data.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh -DBALLPARK_TESTS=OFF
data_dir="${BALLPARK_DATA_DIR:-$(mktemp -d)}"
exec build/app/ballpark --assets assets --data-dir "$data_dir" --seed "${BALLPARK_SEED:-1}" "$@"
