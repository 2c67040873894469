#pragma once
// OverrideSampling: the trial scene of the pitcher's replacement clips and the runner's lead and
// slide motions. Its object runs the registry's first-stage start-up when created and steps a
// timed state queue at each fixed step.
//
// - ReplaceAnimator gives the pitcher's animator its controller with the four clips "P_RO_wait_1",
//   "P_RO_wait_2", "P_RO_throw_1" and "P_RO_throw_2" replaced by the override object's first and
//   second wait and throw clips, and logs the camera's and the pitcher's forward vectors and the
//   angle between them.
// - OnP_wait_1 .. OnP_throw_2 pose the pitcher in that state at the scroll bar's value (a
//   normalised time; the scene's scroll bar is a 0..1 slider here).
// - OnMotion: the lead stance at the marker m_ObjectS, or the slide (which ends itself after 1 s)
//   or the cast queued. Sliding and casting start at normalised time m_fAdjust, the runner turned
//   toward (19.15, 0, 19.44) and put there.
// - OnValueChange scrubs: the runner stopped in the cast's first pose, then in m_Clip at the value.
#include <cstdint>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "foundation/Engine.h"
#include "match/framework/TimeStateManager.h"

namespace ballpark {

class PitcherAnimOverrider;

class OverrideSampling : public Cloneable<OverrideSampling> {
public:
    enum class E_STATE : int32_t {
        eST_NONE = 0,
        eST_RUN_CAST = 1,
        eST_RUN_SLIDING = 2,
        eST_RUN_SLIDING_END = 3,
        eST_RUN_CAST_2 = 4,
    };
    enum class BUTTON_TYPE : int32_t { eLEAD_WAIT = 0, eLEAD_SLIDING = 1, eRUN_CAST = 2 };

    // Where the runner slides to.
    static constexpr float kSlideX = 19.15f, kSlideZ = 19.44f;

    Ref<PitcherAnimOverrider> m_OverrideObject;
    Ref<engine::Animator> m_PitcherAnimator;
    Ref<engine::Animator> m_RunnerAnimator;
    Ref<engine::Camera> m_Camera;
    Ref<engine::Slider> m_ScrollBar;
    Ref<GameObject> m_ObjectS;
    float m_fAdjust = 0.0f;
    std::string m_Clip = "R_leadsliding";
    TimeStateManager m_StateManager;

    // The first-stage start-up and the state queue's callbacks.
    void Awake() override;
    void FixedUpdate() override { m_StateManager.FixedUpdate(); }

    void ReplaceAnimator();
    void OnP_wait_1() { PosePitcher("P_RO_wait_1"); }
    void OnP_wait_2() { PosePitcher("P_RO_wait_2"); }
    void OnP_throw_1() { PosePitcher("P_RO_throw_1"); }
    void OnP_throw_2() { PosePitcher("P_RO_throw_2"); }
    void OnMotion(BUTTON_TYPE eType);
    void OnValueChange(float value);

    void OnEnter(int32_t iState);
    void OnUpdate(int32_t iState);

private:
    float ScrollValue() const;
    void PosePitcher(const char* state);
    // The runner turned toward the slide's end and put there.
    void ToSlideEnd();
};

const char* ToString(OverrideSampling::E_STATE eState);

}  // namespace ballpark
