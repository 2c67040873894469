#pragma once
// TPU_VsRTPlay_SoundEvent: the matching animation's sound cues. It sits on the object of the
// matching lobby's animation state machine; the clips' animation events call VS_NormalMatching or
// VS_EventMatching by name with the name of a cue, which plays its effect sound once, without a
// fade, on the effect channel:
//     VNM_MY_TEAM_HIGHTLIGHT, VEM_MY_TEAM_HIGHTLIGHT   eff_matching4
//     VNM_COIN_BATTING                                 eff_matching5
//     VNM_VS_HIGHLIGHT, VEM_VS_HIGHLIGHT               eff_matching6
// A name that does not parse, the NONE and MAX values and any other function play nothing.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/enum/Enum.h"
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class TPU_VsRTPlay_SoundEvent : public Cloneable<TPU_VsRTPlay_SoundEvent>, public engine::AnimationEventReceiver {
public:
#define ENUM_TYPE eVS_NORMAL_MATCHING
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/lobby/eVS_NORMAL_MATCHING.def"
#define ENUM_NESTED 1
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE eVS_EVENT_MATCHING
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/lobby/eVS_EVENT_MATCHING.def"
#define ENUM_NESTED 1
#include "engine/enum/EnumDefine.inc"

    void VS_NormalMatching(const std::string& name);
    void VS_EventMatching(const std::string& name);
    void OnAnimationEvent(const engine::AnimationEvent& animationEvent) override;
};

}  // namespace ballpark
