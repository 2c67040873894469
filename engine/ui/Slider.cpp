#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::minValue(float value) {
    m_min = value;
    Set(m_value, true);
}

void Slider::maxValue(float value) {
    m_max = value;
    Set(m_value, true);
}

void Slider::wholeNumbers(bool value) {
    m_wholeNumbers = value;
    Set(m_value, true);
}

void Slider::Set(float v, bool notify) {
    float lo = std::min(m_min, m_max);
    float hi = std::max(m_min, m_max);
    float next = v != v ? lo : std::clamp(v, lo, hi);
    if (m_wholeNumbers && std::ceil(lo) <= std::floor(hi)) next = std::clamp(std::round(next), std::ceil(lo), std::floor(hi));
    if (next == m_value) return;
    m_value = next;
    if (notify) m_onValueChanged.Invoke(m_value);
}

float Slider::normalizedValue() const {
    if (m_max == m_min) return 0.0f;
    return (m_value - m_min) / (m_max - m_min);
}

void Slider::normalizedValue(float t) {
    float clamped = t != t ? 0.0f : std::clamp(t, 0.0f, 1.0f);
    value(m_min + (m_max - m_min) * clamped);
}

bool Slider::SetValueFromInput(float v) {
    if (!IsInteractable()) return false;
    value(v);
    return true;
}

}  // namespace engine
