// The window's bodies posed for one frame: 20 bodies (the two sides' players on the field and the
// umpires), each sampled from the players' motion clips. The window looks the shipped clip set up
// once and keeps it; beside it, the same poses with the set looked up through the resource cache
// for every body, as each frame did before.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/log/Console.h"
#include "engine/resources/Resources.h"
#include "presentation/animation/PlayerBones.h"
#include "presentation/animation/PlayerMotionSet.h"

namespace {

using namespace ballpark;

constexpr int kBodies = 20;
const char* const kMotions[] = {"ePMT_B_SWING", "ePMT_P_THROW", "ePMT_D_RUN", "ePMT_C_WAIT", "ePMT_D_CATCH_FLY"};

void Open() {
    engine::Console::SetSink([](engine::LogLevel, const std::string&) {});
    engine::Resources::Reset();
    engine::Resources::root(BALLPARK_SOURCE_DIR "/assets");
}

void BM_PoseBodiesFromTheKeptSet(benchmark::State& state) {
    Open();
    const auto motions = PlayerMotionSet::Shipped();
    float t = 0.0f;
    for (auto _ : state) {
        for (int b = 0; b < kBodies; ++b)
            benchmark::DoNotOptimize(PlayerBones::Sample(*motions, kMotions[b % 5], t, b % 2 == 0));
        t += 0.01f;
    }
    engine::Resources::Reset();
}
BENCHMARK(BM_PoseBodiesFromTheKeptSet)->Unit(benchmark::kMicrosecond);

void BM_PoseBodiesLookingTheSetUpEachTime(benchmark::State& state) {
    Open();
    float t = 0.0f;
    for (auto _ : state) {
        for (int b = 0; b < kBodies; ++b)
            benchmark::DoNotOptimize(PlayerBones::Sample(*PlayerMotionSet::Shipped(), kMotions[b % 5], t, b % 2 == 0));
        t += 0.01f;
    }
    engine::Resources::Reset();
}
BENCHMARK(BM_PoseBodiesLookingTheSetUpEachTime)->Unit(benchmark::kMicrosecond);

}  // namespace
