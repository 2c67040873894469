#include "match/players/PitcherAnimOverrider.h"

#include "match/players/MOTION_CONVERT.h"

namespace ballpark {

const char* PitcherAnimOverrider::TemplatePath(PITCHER_HAND eHand) {
    MOTION_POSTYPE type = MOTION_POSTYPE::eMP_PITCHER_OVER;
    if (!MOTION_CONVERT::PositionTypeOf(eHand, type)) return nullptr;
    return type == MOTION_POSTYPE::eMP_PITCHER_UNDER ? kUnderTemplate : kSideTemplate;
}

void PitcherAnimOverrider::Override(engine::AnimatorOverrideController& controller) const {
    const engine::AnimationClip* clips[] = {&m_P_wait_1,    &m_P_wait_2,      &m_P_throw_1,     &m_P_throw_2,
                                            &m_P_throw_end, &m_P_return,      &m_P_return_end1, &m_P_return_end2,
                                            &m_P_start1,    &m_P_start2,      &m_P_throw_end_wait};
    for (std::size_t i = 0; i < kOverArmStates.size(); ++i) controller.SetClip(kOverArmStates[i], *clips[i]);
}

}  // namespace ballpark
