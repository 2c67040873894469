// The server double's start with one, two and four seats (game channels), as the online runs and
// the side-by-side tests start it: the shipped tables it answers from are read, its sockets opened
// on 127.0.0.1. The pack tables and the cards' grades are read once for the double, not once a
// seat, so a seat more costs its channel and its own answers only.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/log/Console.h"
#include "tools/server/ScriptedGameServer.h"

namespace {

void BM_ServerDoubleStart(benchmark::State& state) {
    engine::Console::SetSink([](engine::LogLevel, const std::string&) {});
    const int seats = static_cast<int>(state.range(0));
    for (auto _ : state) {
        ballpark::server::ScriptedGameServer server(BALLPARK_SOURCE_DIR "/assets", "", std::chrono::seconds(5), 0, seats);
        benchmark::DoNotOptimize(&server);
    }
}
BENCHMARK(BM_ServerDoubleStart)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
