#!/usr/bin/env bash
# Installs what is missing, builds the client and every test, and runs them through CTest, with a
# display for the window tests (Xvfb, started for the run when none is set: scripts/display.sh).
# A run in which no test ran fails.
#
#   scripts/test.sh             in build/
#   scripts/test.sh --sanitize  in build-sanitize/ (clang), under AddressSanitizer and
#                               UndefinedBehaviorSanitizer; the first report fails its test. The
#                               same folder builds the fuzz targets (scripts/fuzz.sh runs them), so
#                               the instrumented tree is compiled once for both.
#   scripts/test.sh --tsan      in build-tsan/ (clang), under ThreadSanitizer: the tests that run
#                               clients, contexts and connections on several threads, the server
#                               doubles' own tests (every suite of tests/tools/server) and the friend
#                               road run as the program with its server program; the first report
#                               fails its test. It builds only what these tests need: their
#                               executables, the programs they start and the binary tables.
set -euo pipefail
cd "$(dirname "$0")/.."
# Every configuration builds with warnings as errors, so a new warning fails the run (and CI).
configure=(-DBALLPARK_TESTS=ON -DBALLPARK_WERROR=ON)
select=()
case "${1:-}" in
  "") export BALLPARK_BUILD_DIR=build; configure+=(-DBALLPARK_SANITIZE=OFF -DBALLPARK_BENCH=ON) ;;
  --sanitize)
    export BALLPARK_BUILD_DIR=build-sanitize
    export CC=clang CXX=clang++
    configure+=(-DBALLPARK_SANITIZE=ON -DBALLPARK_FUZZ=ON)
    export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:strict_string_checks=1"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
    export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp"
    ;;
  --tsan)
    export BALLPARK_BUILD_DIR=build-tsan
    export CC=clang CXX=clang++
    configure+=(-DBALLPARK_TSAN=ON)
    export BALLPARK_TARGET="${BALLPARK_TARGET:-table_bin test_app test_engine_context test_net test_tools_server}"
    export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
    server_suites=$(sed -nE 's/^TEST(_F|_P)?\(([A-Za-z0-9_]+),.*/\2/p' tests/tools/server/*Test.cpp | sort -u | paste -sd'|')
    select=(-R "^(ClientsSideBySideTest|FriendBattleJobTest|EngineContextTest|ORTCPClientTest|NetworkClient[A-Za-z]*Test|TPClientNetworkTest|${server_suites})\.")
    ;;
  *) echo "usage: scripts/test.sh [--sanitize|--tsan]" >&2; exit 2 ;;
esac
scripts/build.sh "${configure[@]}"
# The window tests run two at a time, each on a display of its own (two Xvfb servers, the software
# renderer on two threads each: more at once slow the timed network tests of the rest of the suite
# past their bounds on a loaded machine). BALLPARK_DISPLAYS=N runs N at once; on a display of the
# caller's own they take it in turn.
export BALLPARK_DISPLAYS="${BALLPARK_DISPLAYS:-2}"
# shellcheck source=scripts/display.sh
. scripts/display.sh
if [ -z "${display_resources:-}" ]; then
  display_resources=$(mktemp /tmp/ballpark-displays-XXXXXX.json)
  trap 'stop_displays' EXIT
  echo '{"version": {"major": 1, "minor": 0}, "local": [{"displays": [{"id": "dshared", "slots": 1}]}]}' > "$display_resources"
fi
resources=(--resource-spec-file "$display_resources")
root=$PWD
cd "$BALLPARK_BUILD_DIR"
# A fresh build folder has no record of how long each test takes, and CTest would start the long
# ones (whole matches, the window's road) last, where they stretch the run's end: tests/ctest-costs.txt
# (the tests over two seconds, from a run's Testing/Temporary/CTestCostData.txt) makes them start
# first. A folder that has run the tests keeps its own record.
if [ ! -s Testing/Temporary/CTestCostData.txt ]; then
  mkdir -p Testing/Temporary
  cp "$root/tests/ctest-costs.txt" Testing/Temporary/CTestCostData.txt
fi
status=0
ctest --output-on-failure --no-tests=error -j"${BALLPARK_JOBS:-$(nproc)}" "${resources[@]}" "${select[@]}" || status=$?
if [ "$status" -ne 0 ] && [ -s Testing/Temporary/LastTestsFailed.log ]; then
  # The failed tests' outputs again, each cut to its last lines, after the summary: a long run's
  # log is often read from its end, where they would otherwise be far above.
  cut -d: -f2- Testing/Temporary/LastTestsFailed.log | while IFS= read -r name; do
    echo "---- the end of what ${name} printed"
    awk -v name="$name" '
      $0 ~ /^[0-9]+\/[0-9]+ Test: / { sub(/^[0-9]+\/[0-9]+ Test: /, ""); inside = ($0 == name); next }
      inside && /^<end of output>$/ { inside = 0 }
      inside && shown { print }
      inside && /^Output:$/ { getline; shown = 1 }
      !inside { shown = 0 }' Testing/Temporary/LastTest.log | tail -n 40
  done
fi
exit "$status"
