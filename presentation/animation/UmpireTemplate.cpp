/*
 * Builds the two umpire bodies in code and registers them as resources under the paths the Umpire
 * class names. One animator controller is made from the animation table and shared by both bodies;
 * each body then gets its own skeleton and dress before its components are added. The table must
 * be filled before AddBuiltIn runs, because the controller's states are read from it only then.
 */
#include "presentation/animation/UmpireTemplate.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/Mesh.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "match/players/DelayActive.h"
#include "match/players/PlayerIK.h"
#include "match/players/SmoothRotator.h"
#include "presentation/animation/PlayerBones.h"
#include "presentation/animation/Umpire.h"
#include "tables/SIAnimationNameTBL.h"

namespace ballpark {

namespace {

// The held motions loop: waiting, ready, standing and running.
bool Loops(int32_t motion) {
    for (int32_t held : {Umpire::kCU_ready, Umpire::kCU_wait, Umpire::kCU_stand, Umpire::kU_ready, Umpire::kU_wait,
                         Umpire::kU_run, Umpire::kU_stand})
        if (motion == held) return true;
    return false;
}

std::shared_ptr<engine::AnimatorController> UmpireController(const SIAnimationNameTBL& animations) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddLayer("Base Layer");
    // Both ends of the range are included. An id without a table row is skipped, so the controller
    // simply has no state for it.
    for (int32_t motion = Umpire::kFirstMotion; motion <= Umpire::kLastMotion; ++motion) {
        const SIAnimationNameData* row = nullptr;
        if (!animations.FindFromAnimIDTBL(motion, row) || !row) continue;
        // A state known by the row's state hash: the binary table form carries no clip names.
        controller->AddState(engine::AnimatorState(row->NameID, {row->AnimName, row->Length, Loops(motion), {}}));
    }
    return controller;
}

// The shipped skeleton and, on it, the umpire's dress: a copy of each skinned mesh of the dress
// template under "Parts", bound to the template's own bones by name (a copy of the umpire binds to
// its own copies of them).
void AddDress(GameObject* root) {
    // Without the skeleton there is nothing to bind to, so the figure stays undressed; AddTemplate
    // still gives it its animator and other components.
    if (!PlayerBones::AddToTemplate(root)) return;
    const auto dress = engine::Resources::Load<engine::TemplateAsset>(UmpireTemplate::kDressTemplate);
    Transform* worn = dress && dress->root() ? dress->root()->transform()->Find("Parts") : nullptr;
    if (!worn) return;
    Transform* skeleton = root->transform()->Find(PlayerBones::Name(PlayerBones::eRoot));
    GameObject* parts = GameObject::Create("Parts", root->transform());
    for (int i = 0; i < worn->childCount(); ++i) {
        const auto* source = worn->GetChild(i)->gameObject()->GetComponent<engine::SkinnedMeshRenderer>();
        if (!source || !source->sharedMesh()) continue;
        std::vector<Transform*> bones;
        for (Transform* bone : source->bones()) {
            // An empty bone keeps its slot, because a skinned mesh refers to its bones by index.
            // With the bones A, none, B, dropping the middle one would move B from index 2 to 1
            // and deform the mesh by the wrong bones.
            if (!bone) {
                bones.push_back(nullptr);
                continue;
            }
            const std::string& name = bone->gameObject()->name();
            // The skeleton's root is compared by name first, since it is the start of the
            // descendant search and not one of its own descendants.
            bones.push_back(name == skeleton->gameObject()->name() ? skeleton : skeleton->FindDescendant(name));
        }
        GameObject* part = GameObject::Create(worn->GetChild(i)->gameObject()->name(), parts->transform());
        auto* skin = part->AddComponent<engine::SkinnedMeshRenderer>();
        skin->bones(bones);
        skin->sharedMesh(source->sharedMesh());
        skin->sharedMaterials(source->sharedMaterials());
    }
}

void AddTemplate(const std::string& path, const std::shared_ptr<engine::AnimatorController>& controller) {
    // A template already registered under the path wins, and the test comes first so that no
    // figure is built in vain.
    if (engine::Resources::Exists(path)) return;
    // The figure is named by the last part of its path: "Player/Prefabs/CUmpire" gives "CUmpire".
    // For a path without a slash, rfind gives npos, which plus 1 wraps to 0, so the whole path is
    // the name.
    GameObject* root = GameObject::CreateTemplate(path.substr(path.rfind('/') + 1));
    AddDress(root);
    root->AddComponent<Animator>()->runtimeAnimatorController(controller);
    root->AddComponent<SmoothRotator>();
    root->AddComponent<DelayActive>();
    root->AddComponent<PlayerIK>();
    engine::Resources::Add(path, std::make_shared<engine::TemplateAsset>(path, root));
}

}  // namespace

void UmpireTemplate::AddBuiltIn(const SIAnimationNameTBL& animations) {
    const std::shared_ptr<engine::AnimatorController> controller = UmpireController(animations);
    AddTemplate(Umpire::kMainTemplate, controller);
    AddTemplate(Umpire::kBaseTemplate, controller);
}

}  // namespace ballpark
