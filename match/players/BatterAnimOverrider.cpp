#include "match/players/BatterAnimOverrider.h"

namespace ballpark {

std::string BatterAnimOverrider::TemplatePath(int iFormType, bool bLeft) {
    if (iFormType != 1 && iFormType != 2) return {};
    return "Player/Override/BT" + std::to_string(iFormType) + (bLeft ? "_L" : "_R");
}

void BatterAnimOverrider::Override(engine::AnimatorOverrideController& controller, bool bLeft) const {
    controller.SetClip(bLeft ? "B_L_ready" : "B_R_ready", m_B_Ready);
    controller.SetClip(bLeft ? "B_L_wait" : "B_R_wait", m_B_Wait);
}

}  // namespace ballpark
