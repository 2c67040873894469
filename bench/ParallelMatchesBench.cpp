// Whole simulated nine-inning matches (each with its replay) on one core and on every core at once:
// matches per second and how the rate scales. Each thread runs a client of its own (start-up and
// tables, in a client context of its own) and plays its matches on it one after another, as a
// season would be played; the threads' clients have different seeds. The aim: at least 0.8 x the
// cores' count times the one-core rate, so that a season of 2,430 matches plays in well under a
// minute.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/ClientRun.h"
#include "app/CommandLine.h"
#include "bench/FreshRun.h"
#include "foundation/ClientContext.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatchManager.h"

namespace {

using namespace ballpark;

constexpr int kMatchesPerThread = 12;

// Starts a client and plays the matches on it; the number of matches that did not play to their end.
int PlaySeason(uint32_t seed, int matches, const std::filesystem::path& data) {
    app::CommandLine cl = bench::FreshRun(data, seed);
    std::ostringstream out;
    int failed = matches;
    {
        app::Client client;
        if (client.Start(cl, out)) {
            ClientContext::Scope scope(client.Context());
            failed = 0;
            for (int i = 0; i < matches; ++i) {
                app::MatchJob match(*client.Session(), seed);
                bool ok = match.Start();
                while (ok && match.Step()) {
                }
                ok = ok && match.Finish() == 0;
                failed += ok ? 0 : 1;
                // The next match starts on a client with no match.
                if (TMatchManager* matches = TINFO::TMATCH_MANAGER())
                    while (matches->CURR_MATCH()) matches->DestoryCurrMatch();
                out.str({});
            }
        }
    }
    std::filesystem::remove_all(data);
    return failed;
}

void BM_SimulatedMatchesSideBySide(benchmark::State& state) {
    const int threads = static_cast<int>(state.range(0));
    const std::filesystem::path root = BALLPARK_BENCH_DATA_DIR;
    int64_t matches = 0;
    double wallSeconds = 0.0;
    uint32_t round = 0;
    for (auto _ : state) {
        std::atomic<int> failed{0};
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([&, t] {
                const uint32_t seed = 1 + round * static_cast<uint32_t>(threads) + static_cast<uint32_t>(t);
                failed += PlaySeason(seed, kMatchesPerThread, root / ("thread" + std::to_string(t)));
            });
        for (std::thread& w : workers) w.join();
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(wall);
        wallSeconds += wall;
        matches += static_cast<int64_t>(threads) * kMatchesPerThread;
        ++round;
        if (failed > 0) {
            state.SkipWithError((std::to_string(failed.load()) + " matches did not play to their end").c_str());
            break;
        }
    }
    std::filesystem::remove_all(root);
    state.counters["threads"] = threads;
    state.counters["matches_per_s"] = wallSeconds > 0.0 ? static_cast<double>(matches) / wallSeconds : 0.0;
}

int Cores() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

BENCHMARK(BM_SimulatedMatchesSideBySide)
    ->Arg(1)
    ->Arg(Cores())
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace
