// Loading all 101 tables from their binary form as the client does at start-up (through the
// resource facade, from the shipped assets/TBL_BIN), against a plain read of the same files' bytes.
// Each iteration does both, so they see the same warm file cache; the counters give each one's time
// per load and the ratio of the table load to the raw read.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/io/Application.h"
#include "engine/io/File.h"
#include "engine/log/Console.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "foundation/DataReadManager.h"
#include "foundation/TINFO.h"
#include "tables/TBLManager.h"
#include "tables/TBLSource.h"

namespace {

using namespace ballpark;
using Clock = std::chrono::steady_clock;

const std::string kAssets = BALLPARK_SOURCE_DIR "/assets";

// The files the binary load reads, as found on disk.
std::vector<std::string> TableFiles() {
    TBLFolderSource folder(kAssets);
    std::vector<std::string> files;
    for (int i = 0; i < TBL_COUNT; ++i) {
        const std::string name = TBLManager::GetBinName(static_cast<TBL>(i));
        for (const char* suffix : {"", "_KR", "_JP", "_EN", "_CN"})
            if (std::optional<std::string> file = folder.FindFile(name + suffix)) files.push_back(*file);
    }
    return files;
}

// The plain read: each file's bytes into memory, nothing more.
std::size_t RawRead(const std::vector<std::string>& files) {
    std::size_t bytes = 0;
    for (const std::string& file : files) {
        std::vector<std::uint8_t> content = engine::File::ReadAllBytes(file);
        bytes += content.size();
        benchmark::DoNotOptimize(content.data());
    }
    return bytes;
}

void BM_TableLoadAgainstRawRead(benchmark::State& state) {
    engine::Console::SetSink([](engine::LogLevel, const std::string&) {});
    engine::Scene::Reset();
    engine::Application::streamingAssetsPath(kAssets);
    engine::Resources::root(kAssets);
    engine::GameObject::Create("DataReadManager")->AddComponent<DataReadManager>();
    const std::vector<std::string> files = TableFiles();
    double rawSeconds = 0.0;
    double loadSeconds = 0.0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        // A fresh start: nothing cached from the last load.
        engine::Resources::UnloadUnusedAssets();
        auto t0 = Clock::now();
        bytes = RawRead(files);
        auto t1 = Clock::now();
        TBLManager tables;
        if (!tables.Initilaize(true)) state.SkipWithError("the tables did not load");
        auto t2 = Clock::now();
        rawSeconds += std::chrono::duration<double>(t1 - t0).count();
        loadSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["raw_ms"] = rawSeconds / n * 1e3;
    state.counters["load_ms"] = loadSeconds / n * 1e3;
    state.counters["load_to_raw"] = loadSeconds / rawSeconds;
    state.counters["files"] = static_cast<double>(files.size());
    state.counters["bytes"] = static_cast<double>(bytes);
    engine::Resources::Reset();
    engine::Scene::Reset();
}
BENCHMARK(BM_TableLoadAgainstRawRead)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
