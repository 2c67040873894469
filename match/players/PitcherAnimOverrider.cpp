/*
 * Fills a component with replacement clips from a template and hands them to an override
 * controller. The template reader and Override both go through Clips(), so field names, clip
 * members and state names are matched purely by array position.
 */
#include "match/players/PitcherAnimOverrider.h"

#include "engine/anim/AnimTemplateTypes.h"
#include "engine/resources/TemplateAsset.h"
#include "match/players/MOTION_CONVERT.h"

namespace ballpark {

const char* PitcherAnimOverrider::TemplatePath(PITCHER_HAND eHand) {
    MOTION_POSTYPE type = MOTION_POSTYPE::eMP_PITCHER_OVER;
    if (!MOTION_CONVERT::PositionTypeOf(eHand, type)) return nullptr;
    return type == MOTION_POSTYPE::eMP_PITCHER_UNDER ? kUnderTemplate : kSideTemplate;
}

std::array<engine::AnimationClip*, 11> PitcherAnimOverrider::Clips() { return ClipsOf<engine::AnimationClip>(*this); }

std::array<const engine::AnimationClip*, 11> PitcherAnimOverrider::Clips() const {
    return ClipsOf<const engine::AnimationClip>(*this);
}

void PitcherAnimOverrider::RegisterTemplateType() {
    if (engine::TemplateAsset::IsComponentRegistered("PitcherAnimOverrider")) return;
    engine::TemplateAsset::RegisterComponent("PitcherAnimOverrider", [](GameObject* go, const engine::TemplateSettings& s) {
        auto* overrider = go->AddComponent<PitcherAnimOverrider>();
        // These pointers lead to the component's own members, so the loop below fills it in place.
        const std::array<engine::AnimationClip*, 11> clips = overrider->Clips();
        for (std::size_t i = 0; i < clips.size(); ++i) {
            if (!s.Has(kClipFields[i])) s.Fail(kClipFields[i], "missing");
            *clips[i] = engine::ReadAnimationClip(s.Child(kClipFields[i]));
        }
    });
}

void PitcherAnimOverrider::Override(engine::AnimatorOverrideController& controller) const {
    const std::array<const engine::AnimationClip*, 11> clips = Clips();
    // Index 2 puts m_P_throw_1 on P_RO_throw_1; reordering one of the arrays alone would attach
    // clips to the wrong states.
    for (std::size_t i = 0; i < kOverArmStates.size(); ++i) controller.SetClip(kOverArmStates[i], *clips[i]);
}

}  // namespace ballpark
