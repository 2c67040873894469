// The eight sprite atlases as a start loads them (the sprite manager's packs 0 to 7 from the shipped
// assets, nothing cached from the last start), against decoding their pictures, which only the
// window's texture cache does as it uploads them. The counters give the load's time per start, the
// decode's, and the RGBA bytes a decode of all eight makes (what a start no longer holds).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/log/Console.h"
#include "engine/resources/Resources.h"
#include "ui/framework/SpriteManager.h"

namespace {

using namespace ballpark;

const std::string kAssets = BALLPARK_SOURCE_DIR "/assets";

void BM_EightAtlasesLoadAtStart(benchmark::State& state) {
    engine::Console::SetSink([](engine::LogLevel, const std::string&) {});
    engine::Resources::Reset();
    engine::Resources::root(kAssets);
    for (auto _ : state) {
        engine::Resources::UnloadUnusedAssets();
        SpriteManager sprites;
        for (int pack = 0; pack < SpriteManager::kPackCount; ++pack)
            if (!sprites.LoadSprite(static_cast<SPRITE_PACK>(pack))) state.SkipWithError("an atlas did not load");
        benchmark::DoNotOptimize(sprites.GetSprite(SPRITE_PACK::eSP_Q9_FIXED_A, "inning_3"));
    }
    engine::Resources::Reset();
}
BENCHMARK(BM_EightAtlasesLoadAtStart)->Unit(benchmark::kMillisecond);

void BM_EightAtlasPicturesDecode(benchmark::State& state) {
    engine::Console::SetSink([](engine::LogLevel, const std::string&) {});
    engine::Resources::Reset();
    engine::Resources::root(kAssets);
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (int pack = 0; pack < SpriteManager::kPackCount; ++pack) {
            const std::string path = SpriteManager::GetResourceString(static_cast<SPRITE_PACK>(pack));
            if (auto picture = engine::Resources::Load<engine::Texture2D>(path)) bytes += picture->GetPixels32().size();
        }
    }
    state.counters["rgba_bytes"] = static_cast<double>(bytes);
    engine::Resources::Reset();
}
BENCHMARK(BM_EightAtlasPicturesDecode)->Unit(benchmark::kMillisecond);

}  // namespace
