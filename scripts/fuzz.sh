#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# into build-sanitize/, the folder `scripts/test.sh --sanitize` builds its tests in with the same
# options, and runs each one for SECONDS (default 60) on its seeds, made from assets/ by
# make_fuzz_seeds, and on the corpus it grows in build-sanitize/corpus/<target>. A crash, a hang
# (10 s on one input), a sanitizer report or more than 2 GB of memory fails that target; its log and
# the input that did it stay in build-sanitize/fuzz-logs/. Targets run side by side, BALLPARK_JOBS
# at a time.
#
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
case "$seconds" in ''|*[!0-9]*) echo "usage: scripts/fuzz.sh [SECONDS]" >&2; exit 2 ;; esac
jobs="${BALLPARK_JOBS:-$(nproc)}"
scripts/deps.sh
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
dir=build-sanitize
CC=clang CXX=clang++ cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBALLPARK_TESTS=ON \
  -DBALLPARK_SANITIZE=ON -DBALLPARK_FUZZ=ON -DBALLPARK_WERROR=ON "${launcher[@]}" >/dev/null
cmake --build "$dir" -j"$jobs" --target fuzzers

rm -rf "$dir"/seeds "$dir"/fuzz-logs
mkdir -p "$dir"/fuzz-logs "$dir"/corpus
"$dir"/fuzz/make_fuzz_seeds assets "$dir"/seeds

run_one() {
  local target="$1" seconds="$2" dir="$3"
  local name="${target#fuzz_}"
  mkdir -p "$dir/corpus/$name" "$dir/seeds/$name"
  if ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1" \
     UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
     "$dir/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$dir/fuzz-logs/$name-" -print_final_stats=1 \
       "$dir/corpus/$name" "$dir/seeds/$name" >"$dir/fuzz-logs/$name.log" 2>&1; then
    echo "fuzz: $name passed ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$dir/fuzz-logs/$name.log" | grep -o '[0-9]*$') runs)"
  else
    echo "fuzz: $name FAILED, see $dir/fuzz-logs/$name.log"
    tail -n 40 "$dir/fuzz-logs/$name.log" | sed "s/^/  $name: /"
    return 1
  fi
}
export -f run_one

targets=$(cd "$dir"/fuzz && ls fuzz_* | sort)
[ -n "$targets" ] || { echo "fuzz: no targets were built" >&2; exit 1; }
set +e
printf '%s\n' $targets | xargs -P "$jobs" -I{} bash -c 'run_one "$1" "$2" "$3"' _ {} "$seconds" "$dir" | tee "$dir"/fuzz-logs/summary
set -e
total=$(printf '%s\n' $targets | wc -l)
passed=$(grep -c ' passed ' "$dir"/fuzz-logs/summary || true)
echo "fuzz: $passed passed, $((total - passed)) failed"
[ "$passed" -eq "$total" ]
