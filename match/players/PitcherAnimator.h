#pragma once
// PitcherAnimator: one animator controller per pitcher hand, set in the editor; nothing reads them.
#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class PitcherAnimator : public Cloneable<PitcherAnimator> {
public:
    PitcherAnimator() = default;
    PitcherAnimator(const PitcherAnimator&) = default;

    void Awake() override { useGUILayout(false); }

    std::shared_ptr<const engine::AnimatorController> m_RP_OVER;
    std::shared_ptr<const engine::AnimatorController> m_RP_SIDE;
    std::shared_ptr<const engine::AnimatorController> m_RP_UNDER;
    std::shared_ptr<const engine::AnimatorController> m_LP_OVER;
    std::shared_ptr<const engine::AnimatorController> m_LP_SIDE;
    std::shared_ptr<const engine::AnimatorController> m_LP_UNDER;
};

}  // namespace ballpark
