#!/usr/bin/env bash
# Installs what is missing, builds the client and every test, and runs them through CTest.
# A run in which no test ran fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh -DBALLPARK_TESTS=ON
cd build
exec ctest --output-on-failure --no-tests=error -j"${BALLPARK_JOBS:-$(nproc)}"
