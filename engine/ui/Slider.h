#pragma once
// Slider: a UI component with a value kept inside [minValue, maxValue] (0 to 1 unless set), as a
// gauge or a draggable control.
// It holds the range and the value; it has no handle, direction, whole-number mode or events.
#include "engine/scene/Behaviour.h"

namespace engine {

class Slider : public Cloneable<Slider> {
public:
    Slider() = default;

    float minValue() const { return m_min; }
    void minValue(float value);
    float maxValue() const { return m_max; }
    void maxValue(float value);
    // The value, clamped to the range when set (and when the range changes).
    float value() const { return m_value; }
    void value(float v);
    // The value's place in the range, 0 to 1.
    float normalizedValue() const;

private:
    float m_min = 0.0f;
    float m_max = 1.0f;
    float m_value = 0.0f;
};

}  // namespace engine
