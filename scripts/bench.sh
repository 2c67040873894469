#!/usr/bin/env bash
# Builds in Release and runs the benchmarks; ends with the table load's ratio to a raw read of the
# same files (the goal: within 3x), the simulated match's speed against its own game time (the
# goal: above 1000x real time) and the rate of whole matches on every core against one core's (the
# goal: at least 0.8 x the cores) and one window frame of a match at 1280 x 720, the picture and
# the object-id pass apart (the goal: each under 16 ms; on a display of its own when none is set).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBALLPARK_TESTS=OFF -DBALLPARK_BENCH=ON >/dev/null
cmake --build build-bench -j"${BALLPARK_JOBS:-$(nproc)}"
# shellcheck source=scripts/display.sh
. scripts/display.sh
for b in build-bench/bench/bench_*; do
  [ -x "$b" ] || continue
  "$b" --benchmark_out="$b.json" --benchmark_out_format=json
done
ratio=$(grep -o '"load_to_raw": [0-9.e+-]*' build-bench/bench/bench_TableLoad.json | head -1 | sed 's/.*: //')
printf 'table load: %.2f x the raw read of the same files (goal: within 3x)\n' "$ratio"
speed=$(grep -o '"x_real_time": [0-9.e+-]*' build-bench/bench/bench_SimulatedMatch.json | head -1 | sed 's/.*: //')
printf 'simulated nine-inning match: %.0f x real time (goal: above 1000x)\n' "$speed"
rates=$(grep -o '"matches_per_s": [0-9.e+-]*' build-bench/bench/bench_ParallelMatches.json | sed 's/.*: //')
one=$(echo "$rates" | sed -n 1p)
all=$(echo "$rates" | sed -n 2p)
cores=$(nproc)
awk -v one="$one" -v all="$all" -v cores="$cores" 'BEGIN {
  printf "matches side by side: %.1f a second on one core, %.1f on %d cores: %.2f x (goal: at least %.1f x); a season of 2,430 matches in %.0f s\n",
    one, all, cores, all / one, 0.8 * cores, 2430 / all }'
for name in WindowPicture WindowIdPass; do
  ms=$(grep -A12 "\"name\": \"BM_$name" build-bench/bench/bench_WindowFrame.json | grep -o '"real_time": [0-9.e+-]*' | head -1 | sed 's/.*: //')
  printf 'window frame at 1280 x 720, %s: %.1f ms (goal: under 16 ms)\n' "$name" "${ms:-0}"
done
