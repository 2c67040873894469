#!/usr/bin/env bash
# Builds in Release and runs the benchmarks, then prints each figure beside its goal, and by how
# much a goal is missed:
#   - the whole `ballpark` process (start-up, the dummy audio driver as in a real run, the match, the
#     end) in game seconds per CPU second (goal: at least 10,000), and the match loop alone;
#   - wall time against CPU time (the process and the children it waited for) in each mode: sim,
#     ai, realtime, substitute, friend and --server (goal: at most 1.5);
#   - whole matches side by side on every core as a share of the cores times one core's rate
#     (goal: at least 0.8);
#   - the table load against a raw read of the same files (goal: at most 2);
#   - one window frame of a match at 1280 x 720 on the software renderer (its default threads, one
#     a core), the whole frame (goal: at most 33 ms), the picture (goal: at most 16 ms) and the
#     present apart, and the object-id pass (on a display of its own when none is set).
# --smoke runs each benchmark once, at its smallest, to show that they all run (no figure counts).
set -euo pipefail
cd "$(dirname "$0")/.."
smoke=0
[ "${1:-}" = "--smoke" ] && smoke=1
scripts/deps.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBALLPARK_TESTS=OFF -DBALLPARK_BENCH=ON >/dev/null
cmake --build build-bench -j"${BALLPARK_JOBS:-$(nproc)}"
# shellcheck source=scripts/display.sh
. scripts/display.sh
# The benchmarks run one at a time, so the software renderer draws on its own default, a thread a
# core, as in a user's window (the test suite holds it to two, for the window tests side by side).
unset LP_NUM_THREADS
for b in build-bench/bench/bench_*; do
  [ -x "$b" ] || continue
  if [ $smoke -eq 1 ]; then
    "$b" --benchmark_min_time=0 --benchmark_out="$b.json" --benchmark_out_format=json >/dev/null
  else
    "$b" --benchmark_out="$b.json" --benchmark_out_format=json
  fi
done
[ $smoke -eq 1 ] && { echo "bench: every benchmark ran (a smoke pass: no figure counts)"; exit 0; }

# The first value of a counter in a benchmark's JSON (after the line that names the benchmark, when
# a name is given).
counter() {  # FILE COUNTER [NAME-OR-LABEL]
  awk -v key="\"$2\":" -v at="${3:-}" '
    at == "" || index($0, "\"name\": \"" at) { armed = 1 }
    armed && index($0, key) { sub(/.*: /, ""); sub(/,$/, ""); print; exit }' "$1"
}
# A figure, its goal and, when the goal is missed, by how much.
goal() {  # TEXT VALUE GOAL most|least UNIT
  awk -v text="$1" -v v="$2" -v g="$3" -v side="$4" -v unit="$5" 'BEGIN {
    ok = (side == "most") ? v <= g : v >= g
    printf "%s: %s%s (goal: at %s %s%s)", text, (v >= 100 ? sprintf("%.0f", v) : sprintf("%.2f", v)), unit, side, g, unit
    if (!ok) printf ", missed by %.0f%%", (side == "most") ? (v / g - 1) * 100 : (1 - v / g) * 100
    printf "\n" }'
}

p=build-bench/bench/bench_WholeProcess.json
goal "whole process, the simulated match of seed 1" "$(counter $p game_per_cpu_s BM_WholeProcess/0/)" 10000 least " game s per CPU s"
goal "the match loop alone" "$(counter $p loop_game_per_cpu_s BM_WholeProcess/0/)" 10000 least " game s per CPU s"
i=0
for mode in sim ai realtime substitute friend server; do  # the order of the modes in the bench
  at="BM_WholeProcess/$i/"
  wall=$(counter $p wall_s "$at")
  cpu=$(counter $p cpu_s "$at")
  goal "$(printf 'wall / CPU, %-10s (%.2f s / %.2f s)' "$mode" "$wall" "$cpu")" "$(counter $p wall_per_cpu "$at")" 1.5 most " x"
  i=$((i + 1))
done

rates=$(grep -o '"matches_per_s": [0-9.e+-]*' build-bench/bench/bench_ParallelMatches.json | sed 's/.*: //')
one=$(echo "$rates" | sed -n 1p)
all=$(echo "$rates" | sed -n 2p)
cores=$(nproc)
share=$(awk -v one="$one" -v all="$all" -v cores="$cores" 'BEGIN { print all / (one * cores) }')
goal "$(printf 'matches side by side on %d cores (%.1f a second; one core %.1f)' "$cores" "$all" "$one")" "$share" 0.8 least " of cores x one core"

goal "table load against a raw read of the same files" "$(counter build-bench/bench/bench_TableLoad.json load_to_raw)" 2 most " x"

w=build-bench/bench/bench_WindowFrame.json
ms() { grep -A12 "\"name\": \"BM_$1/" $w | grep -o '"real_time": [0-9.e+-]*' | head -1 | sed 's/.*: //'; }
frame=$(ms WindowFrame)
picture=$(ms WindowPicture)
echo "window frame at 1280 x 720: the software renderer on its default threads, one a core ($(nproc))"
goal "window frame at 1280 x 720, the picture" "${picture:-0}" 16 most " ms"
goal "window frame at 1280 x 720, the picture with the crowd at its full amount" "$(ms WindowPictureFullCrowd)" 16 most " ms"
goal "window frame at 1280 x 720, the whole frame" "${frame:-0}" 33 most " ms"
awk -v f="${frame:-0}" -v p="${picture:-0}" -v i="$(ms WindowIdPass)" 'BEGIN {
  printf "window frame at 1280 x 720: of the whole frame the present (the copy to the window and the swap) %.2f ms; the object-id pass %.2f ms\n", f - p, i }'
