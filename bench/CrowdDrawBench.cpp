// The shipped crowd drawn at full amount (every seat of a stadium's seat table kept) in a 1280 x 720
// hidden window on the machine's GL (Mesa's software renderer under scripts/bench.sh): the crowd's
// step (block culling and one submission per visible seat) and the picture of the stands through a
// wide camera high behind home plate, the seats batched by figure frame and palette. The aim: the
// picture well within the 16 ms frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/log/Console.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameMeshDrawer.h"
#include "engine/render/Graphics.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "foundation/DataReadManager.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/TINFO.h"
#include "presentation/stadium/CrowdGroupManager.h"
#include "presentation/stadium/CrowdTemplateTypes.h"

namespace {

using namespace ballpark;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// The shipped crowd with every seat of stadium 10000's table, drawn on, culled by `camera`.
CrowdGroupManager* FullStands(GameObject* camera) {
    engine::Resources::root(BALLPARK_SOURCE_DIR "/assets");
    GameObject::Create("DataReadManager")->AddComponent<DataReadManager>()->LOAD_BIN_TBL(false);
    CrowdTemplateTypes::Register();
    GameObject* object = TINFO::data() ? TINFO::data()->LoadObject("PreFabs/CrowdManager_1") : nullptr;
    CrowdGroupManager* crowd = object ? object->GetComponent<CrowdGroupManager>() : nullptr;
    if (!crowd) return nullptr;
    crowd->CULL_CAMERA(camera);
    crowd->Initialize();
    GAME_OPTION_MANAGER::CROWD_AMOUNT(100.0f);
    crowd->LoadFromTBL("TBL/SICrowdGroupTBL_10000");
    crowd->ACTIVE(true);
    return crowd;
}

enum class Part { Step, Picture };

void CrowdDraw(benchmark::State& state, Part part) {
    engine::Console::SetSink([](engine::LogLevel, const std::string&) {});
    engine::Scene::Reset();
    engine::Screen::SetResolution(kWidth, kHeight, false);
    std::string why;
    std::unique_ptr<engine::Window> window = engine::Window::Open(kWidth, kHeight, "CrowdDrawBench", why, true);
    if (!window) {
        state.SkipWithError(("the window cannot open: " + why).c_str());
        return;
    }
    {
        engine::SceneDrawer drawer;
        GameObject* eye = GameObject::Create("GameCamera");
        eye->transform()->position({0.0f, 40.0f, -70.0f});
        eye->transform()->rotation(engine::Quaternion::LookRotation(Vector3(0.0f, -40.0f, 130.0f)));
        engine::Camera* camera = eye->AddComponent<engine::Camera>();
        camera->fieldOfView(70.0f);
        CrowdGroupManager* crowd = FullStands(eye);
        if (!crowd) {
            state.SkipWithError("the crowd template is not shipped");
        } else {
            engine::Time::BeginFrame();
            crowd->Update();
            for (auto _ : state) {
                if (part == Part::Step) {
                    engine::Time::BeginFrame();  // a new frame: the last one's draws are dropped
                    crowd->Update();
                } else {
                    drawer.Draw(*camera, kWidth, kHeight);
                }
            }
            drawer.Draw(*camera, kWidth, kHeight);
            state.counters["seats drawn"] = static_cast<double>(drawer.frameMeshes().drawn());
            state.counters["draw calls"] = static_cast<double>(drawer.frameMeshes().drawCalls());
            if (part == Part::Picture) state.SetLabel("goal: <= 16 ms a picture");
        }
    }
    window.reset();
    engine::Scene::Reset();
    engine::Resources::Reset();
}

void BM_CrowdStep(benchmark::State& state) { CrowdDraw(state, Part::Step); }
void BM_CrowdPicture(benchmark::State& state) { CrowdDraw(state, Part::Picture); }
BENCHMARK(BM_CrowdStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CrowdPicture)->Unit(benchmark::kMillisecond);

}  // namespace
