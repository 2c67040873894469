#pragma once
// CameraAnimationSample: the sampler component of a developer scene for trying camera clips: plays
// the animator state named in an input field, and stops the animator's playback.
#include "engine/anim/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/InputField.h"
#include "foundation/Engine.h"

namespace ballpark {

class CameraAnimationSample : public Cloneable<CameraAnimationSample> {
public:
    CameraAnimationSample() { useGUILayout(false); }

    // Plays the state named in m_AniName.
    void OnPlay();
    // Stops the animator's playback; the camera holds its pose.
    void Reset();

    Ref<Animator> m_Animator;
    Ref<InputField> m_AniName;
};

}  // namespace ballpark
