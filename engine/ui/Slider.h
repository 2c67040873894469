#pragma once
// Slider: a control with a value kept inside [minValue, maxValue] (0 to 1 unless set), as a gauge or
// a draggable control. With wholeNumbers the value is rounded to a whole number. Every change of the
// value, from code or from input, raises onValueChanged with the new value (SetValueWithoutNotify
// changes it silently). Input moves it through SetValueFromInput, which an uninteractable slider
// ignores (engine/ui/Selectable.h).
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Slider : public Cloneable<Slider, Selectable> {
public:
    Slider() = default;

    float minValue() const { return m_min; }
    void minValue(float value);
    float maxValue() const { return m_max; }
    void maxValue(float value);
    bool wholeNumbers() const { return m_wholeNumbers; }
    void wholeNumbers(bool value);
    // The value, clamped to the range when set (and when the range changes).
    float value() const { return m_value; }
    void value(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // The value's place in the range, 0 to 1.
    float normalizedValue() const;
    void normalizedValue(float t);
    UIEvent<float>& onValueChanged() { return m_onValueChanged; }

    // A value the user moved the slider to; true when the slider took it.
    bool SetValueFromInput(float v);

private:
    void Set(float v, bool notify);

    float m_min = 0.0f;
    float m_max = 1.0f;
    float m_value = 0.0f;
    bool m_wholeNumbers = false;
    UIEvent<float> m_onValueChanged;
};

}  // namespace engine
