// Looking up built-in resources by name as the sound cache does for the play-by-play: the 321
// English commentary clips, of which the shipped data holds some, loaded afresh (no file kept from
// the last pass). Each name is looked for under every known extension.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/log/Console.h"
#include "engine/resources/Resources.h"

namespace {

using namespace engine;

void BM_CommentaryLookups(benchmark::State& state) {
    Console::SetSink([](LogLevel, const std::string&) {});
    Resources::Reset();
    Resources::root(BALLPARK_SOURCE_DIR "/assets");
    int found = 0;
    for (auto _ : state) {
        Resources::UnloadUnusedAssets();
        found = 0;
        for (int n = 1; n <= 321; ++n)
            if (Resources::Load<AudioClip>("sound/Commentary/en/" + std::to_string(n))) ++found;
    }
    state.counters["names"] = 321;
    state.counters["found"] = found;
    Resources::Reset();
}
BENCHMARK(BM_CommentaryLookups)->Unit(benchmark::kMillisecond);

// Names that are nowhere: each one a failed look-up.
void BM_MissingNames(benchmark::State& state) {
    Console::SetSink([](LogLevel, const std::string&) {});
    Resources::Reset();
    Resources::root(BALLPARK_SOURCE_DIR "/assets");
    int n = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Resources::Load("sound/Commentary/kr/missing" + std::to_string(n++ % 64)));
    Resources::Reset();
}
BENCHMARK(BM_MissingNames)->Unit(benchmark::kMicrosecond);

}  // namespace
