// One step of the 3D crowd with no window: the crowd manager's update with the stands full (a
// stadium's seat table, every seat kept) and the game camera at home plate looking out to the
// field. Without a renderer nothing that the step prepares is seen; with one (a frame viewer) the
// step culls the blocks and queues a draw per seat in view.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/anim/BakedMeshAnimation.h"
#include "engine/log/Console.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "foundation/DataReadManager.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "presentation/stadium/CROWD_MOTION.h"
#include "presentation/stadium/CrowdGroupManager.h"
#include "presentation/stadium/CrowdMaterialList.h"

namespace {

using namespace ballpark;

constexpr int kKinds = 4;

CrowdGroupManager* FullStands() {
    engine::Resources::root(BALLPARK_SOURCE_DIR "/assets");
    GameObject::Create("DataReadManager")->AddComponent<DataReadManager>()->LOAD_BIN_TBL(false);
    auto* crowd = GameObject::Create("CrowdManager_1")->AddComponent<CrowdGroupManager>();
    crowd->m_FigureObject.resize(kKinds);
    for (int i = 0; i < kKinds; ++i) {
        const std::string figure = "BenchCrowd/Figure" + std::to_string(i);
        const std::string list = "BenchCrowd/Materials" + std::to_string(i);
        GameObject* f = GameObject::CreateTemplate(figure);
        auto* animation = f->AddComponent<BakedMeshAnimation>();
        for (int m = 0; m < static_cast<int>(CROWD_MOTION::eCM_MAX); ++m) {
            const std::string clip = Enum<CROWD_MOTION>::ToString(static_cast<CROWD_MOTION>(m));
            animation->AddClip({clip, {std::make_shared<Mesh>(figure + clip + "0"), std::make_shared<Mesh>(figure + clip + "1")}});
        }
        engine::Resources::Add(figure, std::make_shared<TemplateAsset>(figure, f));
        GameObject* l = GameObject::CreateTemplate(list);
        l->AddComponent<CrowdMaterialList>()->m_MaterialList.push_back(std::make_shared<Material>(nullptr));
        engine::Resources::Add(list, std::make_shared<TemplateAsset>(list, l));
        crowd->m_strFigureObject.push_back(figure);
        crowd->m_strMaterialList.push_back(list);
    }
    GameObject* camera = GameObject::Create("GameCamera");
    camera->AddComponent<Camera>();
    camera->transform()->position(Vector3(0.0f, 2.0f, -5.0f));
    crowd->CULL_CAMERA(camera);
    crowd->Initialize();
    GAME_OPTION_MANAGER::CROWD_AMOUNT(100.0f);
    crowd->LoadFromTBL("TBL/SICrowdGroupTBL_10000");
    crowd->PlayAnimation(CROWD_MOTION::Stand_Idle01);
    crowd->ACTIVE(true);
    return crowd;
}

void BM_HeadlessCrowdStep(benchmark::State& state) {
    engine::Console::SetSink([](engine::LogLevel, const std::string&) {});
    engine::Scene::Reset();
    CrowdGroupManager* crowd = FullStands();
    std::size_t seats = 0;
    for (const auto& kind : crowd->m_CrowdManagerList) seats += kind->m_PlayerList.size();
    if (seats == 0) state.SkipWithError("the seat table gave no seat");
    for (auto _ : state) crowd->Update();
    state.counters["seats"] = static_cast<double>(seats);
    engine::Scene::Reset();
    engine::Resources::Reset();
}
BENCHMARK(BM_HeadlessCrowdStep)->Unit(benchmark::kMicrosecond);

// The same step while a camera draws the frames (a window's renderer lives): the seats are culled
// and queued.
void BM_DrawnCrowdStep(benchmark::State& state) {
    engine::Console::SetSink([](engine::LogLevel, const std::string&) {});
    engine::Scene::Reset();
    engine::Graphics::FrameViewer viewer;
    CrowdGroupManager* crowd = FullStands();
    for (auto _ : state) {
        engine::Time::BeginFrame();  // a new frame: the last one's draws are dropped
        crowd->Update();
    }
    state.counters["draws"] = static_cast<double>(engine::Graphics::FrameDraws().size());
    engine::Scene::Reset();
    engine::Resources::Reset();
}
BENCHMARK(BM_DrawnCrowdStep)->Unit(benchmark::kMicrosecond);

}  // namespace
