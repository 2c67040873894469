#include "presentation/animation/PlayerTemplate.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/scene/GameObject.h"
#include "foundation/ObjectFinder.h"
#include "match/players/DelayActive.h"
#include "match/players/IKCatchPoint.h"
#include "match/players/PlayerIK.h"
#include "match/players/SmoothRotator.h"
#include "presentation/animation/PlayerBones.h"
#include "presentation/animation/Umpire.h"
#include "tables/SIAnimationNameTBL.h"

namespace ballpark {

namespace {

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The held motions loop: waiting, standing, running and walking.
bool Loops(const std::string& clip) {
    return Contains(clip, "wait") || Contains(clip, "Wait") || Contains(clip, "stand") || clip == "DC_Run" ||
           clip == "DC_Run_slow" || clip == "DC_Run_Blend" || Contains(clip, "DC_Walk_") || clip == "R_run" ||
           clip == "R_run_slow";
}

bool IsUmpireMotion(int32_t animID) { return animID >= Umpire::kFirstMotion && animID <= Umpire::kLastMotion; }

std::shared_ptr<engine::AnimatorController> PlayerController(const SIAnimationNameTBL& animations) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddLayer("Base Layer");
    for (const auto& [animID, row] : animations.m_AnimID_TBL) {
        if (!row || IsUmpireMotion(animID)) continue;
        // A state known by the row's state hash: the binary table form carries no clip names.
        controller->AddState(engine::AnimatorState(row->NameID, {row->AnimName, row->Length, Loops(row->AnimName), {}}));
    }
    // The catcher's two blend trees: the waiting stance and the catch, steered by CLR and CLH. They
    // are states of the controller, not clips of the animation table.
    controller->AddState(engine::AnimatorState("C_Catch_Wait_Blend", {"C_Catch_Wait_Blend", 1.0f, true, {}}));
    controller->AddState(engine::AnimatorState("C_Catch_Blend", {"C_Catch_Blend", 1.0f, false, {}}));
    // The swing's, the catcher's catch and the blended run's blends, and the computer-player flag.
    for (const char* parameter : {"BLR", "BLH", "CLR", "CLH", "Speed"})
        controller->AddParameter(parameter, engine::AnimatorControllerParameterType::Float);
    controller->AddParameter("AIPlayer", engine::AnimatorControllerParameterType::Bool);
    return controller;
}

GameObject* Part(GameObject* root, const char* name, const Vector3& v3Local) {
    GameObject* part = GameObject::Create(name, root->transform());
    part->transform()->localPosition(v3Local);
    return part;
}

void AddTemplate(const std::string& path, const std::shared_ptr<engine::AnimatorController>& controller) {
    if (engine::Resources::Exists(path)) return;
    GameObject* root = GameObject::CreateTemplate(path.substr(path.rfind('/') + 1));
    root->AddComponent<Animator>()->runtimeAnimatorController(controller);
    // The parts in the standing pose, in metres from the feet: the hands at shoulder height for the
    // throw and at chest height in front for the catch.
    Part(root, "Bip001 Pelvis", Vector3(0.0f, 1.0f, 0.0f));
    Part(root, "RThrow", Vector3(0.3f, 1.6f, -0.1f));
    Part(root, "LThrow", Vector3(-0.3f, 1.6f, -0.1f));
    Part(root, "RCatch", Vector3(0.35f, 1.2f, 0.3f));
    Part(root, "LCatch", Vector3(-0.35f, 1.2f, 0.3f));
    Part(root, "PShadow", Vector3(0.0f, 0.01f, 0.0f));
    Part(root, "IKCatchPoint", Vector3::zero())->AddComponent<IKCatchPoint>();
    // The skeleton the parts bind to, indexed with the rest by the body's object finder.
    PlayerBones::AddToTemplate(root);
    root->AddComponent<ObjectFinder>();
    root->AddComponent<SmoothRotator>();
    root->AddComponent<PlayerIK>();
    root->AddComponent<DelayActive>();
    engine::Resources::Add(path, std::make_shared<engine::TemplateAsset>(path, root));
}

}  // namespace

void PlayerTemplate::AddBuiltIn(const SIAnimationNameTBL& animations) {
    static constexpr const char* kPaths[] = {"Player/Prefabs/MBatter_L", "Player/Prefabs/MBatter_R",
                                             "Player/Prefabs/MDefender_L", "Player/Prefabs/MDefender_R",
                                             "Player/Prefabs/PlayerE"};
    // The controller is built from the whole animation table: only when a template is still missing.
    if (std::all_of(std::begin(kPaths), std::end(kPaths), [](const char* path) { return engine::Resources::Exists(path); }))
        return;
    const std::shared_ptr<engine::AnimatorController> controller = PlayerController(animations);
    for (const char* path : kPaths) AddTemplate(path, controller);
}

}  // namespace ballpark
