// One whole nine-inning match (simulated, or against an AI team), headless at the fixed step, with the auto-player at the
// user's controls: from the first batter to the game end and the replay of a plate appearance.
// Start-up (patch flow, tables, sign-in) is outside the timing. Reported against the match's own
// game time: "x_real_time" is the game seconds played per second of wall time (the aim: above 1000).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/ClientRun.h"
#include "app/CommandLine.h"
#include "app/SimulatedMatch.h"
#include "bench/FreshRun.h"
#include "engine/time/Time.h"

namespace {

using namespace ballpark;

void BM_SimulatedNineInningMatch(benchmark::State& state) {
    const std::filesystem::path data = BALLPARK_BENCH_DATA_DIR;
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    for (auto _ : state) {
        app::CommandLine cl = bench::FreshRun(data, 1);
        std::ostringstream out;
        std::string stopped;
        const int rc = app::RunClient(cl, out, [&](app::ClientSession& ctx) {
            app::SimulatedMatch sim;
            std::string why;
            if (!sim.Start(ctx.host, 9, why, static_cast<TPMATCHPLAYER_TYPE>(state.range(0)))) {
                stopped = "not started: " + why;
                return 1;
            }
            const auto start = std::chrono::steady_clock::now();
            while (sim.Step()) {
            }
            const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            state.SetIterationTime(wall);
            wallSeconds += wall;
            gameSeconds += static_cast<double>(sim.STEPS()) * Time::fixedDeltaTime();
            stopped = sim.STOPPED();
            return stopped.empty() ? 0 : 1;
        });
        if (rc != 0) {
            state.SkipWithError(("the match did not play to its end: " + stopped).c_str());
            break;
        }
    }
    std::filesystem::remove_all(data);
    state.counters["game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
    state.counters["x_real_time"] = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
}
// One match a process: the client's registries live for the whole process, as in the game.
// Arg: the match-player type (10 the simulated match, 1 the AI match).
BENCHMARK(BM_SimulatedNineInningMatch)
    ->Arg(static_cast<int64_t>(TPMATCHPLAYER_TYPE::eTPMT_QRB9_SIM_PLAY))
    ->Arg(static_cast<int64_t>(TPMATCHPLAYER_TYPE::eTPMT_QRB9_AITEAM_PLAY))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
