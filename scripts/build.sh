#!/usr/bin/env bash
# Configures and builds into build/ (used by run.sh and test.sh; BALLPARK_BUILD_DIR names another
# folder). Arguments go to the configure step.
# BALLPARK_JOBS sets the number of parallel compile jobs (default: every core); BALLPARK_TARGET
# (targets separated by spaces) builds those instead of all; ccache is used when it is installed.
set -euo pipefail
cd "$(dirname "$0")/.."
"$(dirname "$0")/deps.sh"
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
build_dir="${BALLPARK_BUILD_DIR:-build}"
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "${launcher[@]}" "$@" >/dev/null
target=()
# shellcheck disable=SC2206
[ -n "${BALLPARK_TARGET:-}" ] && target=(--target ${BALLPARK_TARGET})
cmake --build "$build_dir" -j"${BALLPARK_JOBS:-$(nproc)}" "${target[@]}"
