/*
 * Supplies a batting form's ready and wait clips: the registered reader fills them from a
 * template, and Override puts them into a controller.
 */
#include "match/players/BatterAnimOverrider.h"

#include "engine/anim/AnimTemplateTypes.h"
#include "engine/resources/TemplateAsset.h"

namespace ballpark {

void BatterAnimOverrider::RegisterTemplateType() {
    // Lets several callers ask for the registration without registering the name twice.
    if (engine::TemplateAsset::IsComponentRegistered("BatterAnimOverrider")) return;
    engine::TemplateAsset::RegisterComponent("BatterAnimOverrider", [](GameObject* go, const engine::TemplateSettings& s) {
        auto* overrider = go->AddComponent<BatterAnimOverrider>();
        overrider->m_B_Ready = engine::ReadAnimationClip(s.Child("m_B_Ready"));
        overrider->m_B_Wait = engine::ReadAnimationClip(s.Child("m_B_Wait"));
    });
}

std::string BatterAnimOverrider::TemplatePath(int iFormType, bool bLeft) {
    // Callers must expect the empty path; form 1 on the left gives "Player/Override/BT1_L".
    if (iFormType != 1 && iFormType != 2) return {};
    return "Player/Override/BT" + std::to_string(iFormType) + (bLeft ? "_L" : "_R");
}

void BatterAnimOverrider::Override(engine::AnimatorOverrideController& controller, bool bLeft) const {
    // Only the chosen side's two states are set, so the other side keeps its clips.
    controller.SetClip(bLeft ? "B_L_ready" : "B_R_ready", m_B_Ready);
    controller.SetClip(bLeft ? "B_L_wait" : "B_R_wait", m_B_Wait);
}

}  // namespace ballpark
