// Loading all 101 tables from their binary form as the client does at start-up (through the
// resource facade, from the shipped assets/TBL_BIN), against a plain read of the same files' bytes.
// Each iteration does both, so they see the same warm file cache; the counters give each one's time
// per load and the ratio of the table load to the raw read, in wall time and in the thread's CPU
// time (user and system; steadier on a loaded machine, where the wall time also counts waits).
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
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

// The calling thread's CPU time, in seconds.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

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
    double rawCpu = 0.0;
    double loadCpu = 0.0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        // A fresh start: nothing cached from the last load.
        engine::Resources::UnloadUnusedAssets();
        const double c0 = ThreadSeconds();
        auto t0 = Clock::now();
        bytes = RawRead(files);
        auto t1 = Clock::now();
        const double c1 = ThreadSeconds();
        TBLManager tables;
        if (!tables.Initilaize(true)) state.SkipWithError("the tables did not load");
        auto t2 = Clock::now();
        const double c2 = ThreadSeconds();
        rawSeconds += std::chrono::duration<double>(t1 - t0).count();
        loadSeconds += std::chrono::duration<double>(t2 - t1).count();
        rawCpu += c1 - c0;
        loadCpu += c2 - c1;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["raw_ms"] = rawSeconds / n * 1e3;
    state.counters["load_ms"] = loadSeconds / n * 1e3;
    state.counters["load_to_raw"] = loadSeconds / rawSeconds;
    state.counters["raw_cpu_ms"] = rawCpu / n * 1e3;
    state.counters["load_cpu_ms"] = loadCpu / n * 1e3;
    state.counters["load_to_raw_cpu"] = loadCpu / rawCpu;
    state.counters["files"] = static_cast<double>(files.size());
    state.counters["bytes"] = static_cast<double>(bytes);
    engine::Resources::Reset();
    engine::Scene::Reset();
}
BENCHMARK(BM_TableLoadAgainstRawRead)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
