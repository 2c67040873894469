/*
 * Brings a developer tool up in two steps: the first sets the folders and loads the tables, the
 * second builds the costume scene from named game objects and runs one frame of it. The window
 * tool takes the first step before it builds a scene. A missing body ends the second step with an
 * exception, so a returned sample has one.
 */
#include "tools/devtools/ToolScenes.h"

#include <iostream>
#include <stdexcept>

#include "engine/io/Application.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "foundation/DataReadManager.h"
#include "foundation/R27_GLOBAL.h"
#include "match/players/MOTION_CONVERT.h"
#include "presentation/animation/PlayerTemplate.h"
#include "ui/custom/EmblemSystem.h"
#include "ui/custom/NameSystem.h"
#include "ui/custom/devtools/CostumeSample.h"

namespace ballpark {

void StartToolPrograms(const std::string& assets, const std::string& dataDir) {
    if (!dataDir.empty()) engine::Application::persistentDataPath(dataDir);
    engine::Resources::root(assets);
    R27_GLOBAL::Initilaize();
    // The table load stands between the registry's two stages; keep these three calls in this
    // order.
    engine::GameObject::Create("DataReadManager")->AddComponent<DataReadManager>()->LOAD_BIN_TBL(false);
    R27_GLOBAL::After_Patch_Initilaize();
    // A null animation table adds no templates and raises no error here.
    if (const SIAnimationNameTBL* animations = MOTION_CONVERT::AnimationTable()) PlayerTemplate::AddBuiltIn(*animations);
}

CostumeSample* BuildCostumeScene(const std::string& program) {
    // Makers, camera and pages come before the sample, so they exist when its first frame runs.
    engine::GameObject::Create("EmblemSystem")->AddComponent<EmblemSystem>(256, 256);
    engine::GameObject::Create("NameSystem")->AddComponent<NameSystem>(256, 64);
    engine::GameObject::Create("3DCamera")->AddComponent<engine::Camera>();
    for (const char* page : {"CustomPanel", "EmblemPanel", "NamePanel"}) engine::GameObject::Create(page);
    auto* sample = engine::GameObject::Create("CostumeSample")->AddComponent<CostumeSample>();
    engine::PlayerLoop::RunFrame();  // the sample's set-up
    if (!sample->Player().POBJECT())
        throw std::runtime_error("no model: " + std::string(CostumePlayer::kModelTemplate) + " is not there");
    std::cerr << program
              << ": the face, hair, beard and uniform parts are original model assets the client does not ship; "
                 "the body stands bare\n";
    return sample;
}

}  // namespace ballpark
