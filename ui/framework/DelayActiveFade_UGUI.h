#pragma once
// DelayActiveFade_UGUI: fades an image in, holds it and fades it out, then hides its object (the
// in-game emoticons). Times count in the registry's update steps (R27_GLOBAL::UPDATE_TIME), so the
// fade follows the match's clock.
#include "engine/enum/Enum.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "foundation/CustomTimer.h"
#include "foundation/Engine.h"

namespace ballpark {

class DelayActiveFade_UGUI : public Cloneable<DelayActiveFade_UGUI> {
public:
#define ENUM_TYPE E_STATE
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/framework/DelayActiveFade_UGUI_E_STATE.def"
#define ENUM_NESTED 1
#include "engine/enum/EnumDefine.inc"

    DelayActiveFade_UGUI() = default;

    Ref<engine::Image> m_Image;  // template setting; the object's own image when not set
    CustomTimer m_Timer;
    float m_fFadeInTime = 0.0f;
    float m_fKeepTime = 0.0f;
    float m_fFadeOutTime = 0.0f;
    E_STATE m_eState = E_STATE::eST_NONE;

    // Starts a fade: a hidden object is shown at alpha 0 and fades in; a shown one skips the
    // fade-in and holds.
    void SetFadeInOut(float fadeIn, float keep, float fadeOut);
    void SetActive(bool bActive);
    // The image's colour with the alpha `value` (fading in) or 1 - `value` (fading out).
    void ApplyColor(bool bFadeIn, float value);

    void Awake() override { useGUILayout(false); }
    void Start() override;
    void Update() override;

private:
    engine::Image* TargetImage();
};

}  // namespace ballpark
