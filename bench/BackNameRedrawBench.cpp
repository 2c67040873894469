// One frame of the back-name maker while its live preview is on and the text stays as it is: the
// frame's late update, which letters the name (shaping and drawing) when it must.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/log/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "ui/custom/NameSystem.h"

namespace {

using namespace ballpark;

void BM_BackNameLiveFrame(benchmark::State& state) {
    engine::Console::SetSink([](engine::LogLevel, const std::string&) {});
    engine::Scene::Reset();
    auto* maker = GameObject::Create("BacknameMaker")->AddComponent<NameSystem>(128, 64);
    maker->ApplyFont(0);
    maker->SetText("KIMCHULSOO");
    maker->ForceRender();  // starts the maker (its fonts), which leaves the camera off
    maker->SetActiveCamera(true);
    for (auto _ : state) maker->LateUpdate();
    engine::Scene::Reset();
}
BENCHMARK(BM_BackNameLiveFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
