#pragma once
// UGUISample: the controller of the emoticon fade sample scene. It is the scene's play manager and
// takes no input or match notifications; its two buttons start a fade with and without a hold.
#include "foundation/BehaviourExt.h"
#include "ui/framework/DelayActiveFade_UGUI.h"

namespace ballpark {

class UGUISample : public Cloneable<UGUISample, BehaviourExt> {
public:
    UGUISample() = default;

    Ref<DelayActiveFade_UGUI> m_UGUI;  // scene setting

    // Registers itself as the play manager.
    void Awake() override;

    // Fade in 0.5 s, hold 5 s, fade out 0.5 s.
    void OnClickEmoticonFadeStart();
    // Fade in 0.5 s and straight out again in 0.5 s.
    void OnClickEmoticonFadeRevert();

    void OnClick(int32_t) override {}
    void OnClick(int32_t, int32_t) override {}
    void OnValueChange(int32_t, bool) override {}
    void OnValueChange(int32_t, int32_t) override {}
    void OnValueChange(int32_t, float) override {}
    void OnValueChange(int32_t, const std::string&) override {}
    void OnEnterModule(int32_t) override {}
    void OnPlayEvent(int32_t, const std::any&) override {}
    void OnStickChange(ZONESTICK_TYPE, const Vector2&) override {}
    void OnStickDownUPChange(ZONESTICK_TYPE, bool) override {}
};

}  // namespace ballpark
