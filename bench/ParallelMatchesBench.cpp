// Whole simulated nine-inning matches, each a client of its own (start-up, tables, the match and its
// replay), on one core and on every core at once: matches per second and how the rate scales. Each
// thread plays its matches one after another, each in a client context of its own; the matches of a
// round have different seeds. The aim: at least 0.8 x the cores' count times the one-core rate, so
// that a season of 2,430 matches plays in well under a minute.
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

namespace {

using namespace ballpark;

constexpr int kMatchesPerThread = 3;

// Plays one match in a client of its own; false when it did not play to its end.
bool PlayOne(uint32_t seed, const std::filesystem::path& data) {
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    app::CommandLine cl;
    cl.assetsDir = BALLPARK_SOURCE_DIR "/assets";
    cl.dataDir = data.string();
    cl.seed = seed;
    std::ostringstream out;
    const bool ok = app::RunClient(cl, out) == 0;
    std::filesystem::remove_all(data);
    return ok;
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
                for (int i = 0; i < kMatchesPerThread; ++i) {
                    const uint32_t seed = 1 + (round * threads + static_cast<uint32_t>(t)) * kMatchesPerThread + i;
                    if (!PlayOne(seed, root / ("thread" + std::to_string(t)))) ++failed;
                }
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
