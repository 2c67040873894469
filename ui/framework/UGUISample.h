#pragma once
// UGUISample: the controller of the emoticon fade sample scene. It is the scene's play manager and
// takes no input or match notifications; its two buttons start a fade with and without a hold.
#include "foundation/SampleBehaviour.h"
#include "ui/framework/DelayActiveFade_UGUI.h"

namespace ballpark {

class UGUISample : public Cloneable<UGUISample, SampleBehaviour> {
public:
    UGUISample() = default;

    Ref<DelayActiveFade_UGUI> m_UGUI;  // scene setting

    // Fade in 0.5 s, hold 5 s, fade out 0.5 s.
    void OnClickEmoticonFadeStart();
    // Fade in 0.5 s and straight out again in 0.5 s.
    void OnClickEmoticonFadeRevert();
};

}  // namespace ballpark
