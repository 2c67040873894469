/*
 * Eases the shown fill of an image towards a target: VALUE sets just the target, Update closes the
 * gap frame by frame, and VALUE_FORCE skips the motion.
 */
#include "ui/framework/UIBar.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace ballpark {

void UIBar::VALUE_FORCE(float value) {
    m_FillAmount = value;
    if (engine::Image* content = m_Content.get()) content->fillAmount(value);
}

float UIBar::Map(float value, float inMin, float inMax, float outMin, float outMax) {
    // An empty input range maps everything to the start of the output range.
    if (inMax == inMin) return outMin;
    // Nothing is clamped: Map(15, 0, 10, 0, 1) gives 1.5, past the output range.
    return (value - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}

void UIBar::Update() {
    engine::Image* content = m_Content.get();
    if (content == nullptr) return;
    const float shown = content->fillAmount();
    if (shown == m_FillAmount) return;
    content->fillAmount(Mathf::Lerp(shown, m_FillAmount, std::min(engine::Time::deltaTime() * m_LerpSpeed, 1.0f)));
}

}  // namespace ballpark
