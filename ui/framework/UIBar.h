#pragma once
// UIBar: a filled image that moves smoothly to its target fill, each frame by the share
// min(frame time x m_LerpSpeed, 1) of the way left, on scaled frame time.
#include "engine/scene/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"

namespace ballpark {

class UIBar : public Cloneable<UIBar> {
public:
    UIBar() = default;

    float m_FillAmount = 0.0f;
    float m_LerpSpeed = 1.0f;
    Ref<engine::Image> m_Content;
    Ref<engine::Text> m_ValueText;  // not written by the bar

    // The target fill.
    void VALUE(float value) { m_FillAmount = value; }
    // Target and shown fill at once.
    void VALUE_FORCE(float value);
    // Maps a value of one range onto another; an empty input range gives outMin.
    static float Map(float value, float inMin, float inMax, float outMin, float outMax);

    void Awake() override { useGUILayout(false); }
    void Update() override;
};

}  // namespace ballpark
