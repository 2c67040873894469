#pragma once
// PitcherAnimOverrider: the eleven clips of a side-arm ("Player/Override/PS") or under-arm
// ("Player/Override/PU") pitcher. They replace the clips of the over-arm states, which the animator
// keeps playing: only the length and release-point lookups use the side-arm and under-arm ids.
// The template type "PitcherAnimOverrider" reads the eleven clips by their field names ({"m_P_wait_1":
// clip, ...}), each as engine/anim/AnimTemplateTypes.h reads one; every one is needed.
#include <array>

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"
#include "foundation/PlayerTypes.h"

namespace ballpark {

class PitcherAnimOverrider : public Cloneable<PitcherAnimOverrider> {
public:
    static constexpr const char* kSideTemplate = "Player/Override/PS";
    static constexpr const char* kUnderTemplate = "Player/Override/PU";
    // The over-arm states whose clips are replaced, in the order of the clip fields.
    static constexpr std::array<const char*, 11> kOverArmStates = {
        "P_RO_wait_1",    "P_RO_wait_2",       "P_RO_throw_1",      "P_RO_throw_2",
        "P_RO_throw_end", "P_RO_return",       "P_RO_return_end_1", "P_RO_return_end_2",
        "P_RO_start1",    "P_RO_start2",       "P_RO_throw_end_wait",
    };

    PitcherAnimOverrider() = default;
    PitcherAnimOverrider(const PitcherAnimOverrider&) = default;

    void Awake() override { useGUILayout(false); }

    // The clip fields in the order of kOverArmStates, with their names.
    static constexpr std::array<const char*, 11> kClipFields = {
        "m_P_wait_1",    "m_P_wait_2",    "m_P_throw_1",   "m_P_throw_2",   "m_P_throw_end", "m_P_return",
        "m_P_return_end1", "m_P_return_end2", "m_P_start1", "m_P_start2",    "m_P_throw_end_wait",
    };
    std::array<engine::AnimationClip*, 11> Clips();
    std::array<const engine::AnimationClip*, 11> Clips() const;

    // Registers the template type (idempotent).
    static void RegisterTemplateType();
    // The template of a pitcher hand: side-arm or under-arm; none (nullptr) for the over-arm hands.
    static const char* TemplatePath(PITCHER_HAND eHand);
    // Sets the eleven clips as the replacements of the over-arm states.
    void Override(engine::AnimatorOverrideController& controller) const;

    engine::AnimationClip m_P_wait_1;
    engine::AnimationClip m_P_wait_2;
    engine::AnimationClip m_P_throw_1;
    engine::AnimationClip m_P_throw_2;
    engine::AnimationClip m_P_throw_end;
    engine::AnimationClip m_P_return;
    engine::AnimationClip m_P_return_end1;
    engine::AnimationClip m_P_return_end2;
    engine::AnimationClip m_P_start1;
    engine::AnimationClip m_P_start2;
    engine::AnimationClip m_P_throw_end_wait;

private:
    template <class Clip, class Self>
    static std::array<Clip*, 11> ClipsOf(Self& o) {
        return {&o.m_P_wait_1,    &o.m_P_wait_2,      &o.m_P_throw_1,     &o.m_P_throw_2,
                &o.m_P_throw_end, &o.m_P_return,      &o.m_P_return_end1, &o.m_P_return_end2,
                &o.m_P_start1,    &o.m_P_start2,      &o.m_P_throw_end_wait};
    }
};

}  // namespace ballpark
