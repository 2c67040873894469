#include "engine/ui/Slider.h"

#include <algorithm>

namespace engine {

void Slider::minValue(float value) {
    m_min = value;
    this->value(m_value);
}

void Slider::maxValue(float value) {
    m_max = value;
    this->value(m_value);
}

void Slider::value(float v) {
    float lo = std::min(m_min, m_max);
    float hi = std::max(m_min, m_max);
    m_value = v != v ? lo : std::clamp(v, lo, hi);
}

float Slider::normalizedValue() const {
    if (m_max == m_min) return 0.0f;
    return (m_value - m_min) / (m_max - m_min);
}

}  // namespace engine
