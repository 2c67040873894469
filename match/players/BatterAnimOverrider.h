#pragma once
// BatterAnimOverrider: the ready and wait clips of a batting form, on the templates
// "Player/Override/BT1_L", "BT1_R", "BT2_L" and "BT2_R". A batter of form 1 or 2 loads the template
// of its form and side; its clips replace those of the states "B_L_ready" and "B_L_wait" (left) or
// "B_R_ready" and "B_R_wait" (right) in an override of the batter's controller.
// The template type "BatterAnimOverrider" reads {"m_B_Ready": clip, "m_B_Wait": clip}, each clip as
// engine/anim/AnimTemplateTypes.h reads one.
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class BatterAnimOverrider : public Cloneable<BatterAnimOverrider> {
public:
    BatterAnimOverrider() = default;
    BatterAnimOverrider(const BatterAnimOverrider&) = default;

    void Awake() override { useGUILayout(false); }

    // Registers the template type (idempotent).
    static void RegisterTemplateType();
    // The template path of a batting form (1 or 2) and side; empty for any other form.
    static std::string TemplatePath(int iFormType, bool bLeft);
    // Sets the two clips as the replacements of the side's ready and wait states.
    void Override(engine::AnimatorOverrideController& controller, bool bLeft) const;

    engine::AnimationClip m_B_Ready;
    engine::AnimationClip m_B_Wait;
};

}  // namespace ballpark
