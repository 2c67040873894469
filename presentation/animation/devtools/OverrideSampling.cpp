/*
 * Tries out clips on a pitcher and a runner. The pitcher side swaps four clips into its controller
 * and poses a state at the slider's value. On the runner side OnMotion pushes states into
 * m_StateManager, whose callbacks, set in Awake, start the matching clip in OnEnter and advance
 * the slide in OnUpdate. OnValueChange scrubs a clip by hand and bypasses the states.
 */
#include "presentation/animation/devtools/OverrideSampling.h"

#include "engine/anim/AnimatorController.h"
#include "engine/log/Console.h"
#include "engine/math/Vector3.h"
#include "engine/text/Format.h"
#include "foundation/R27_GLOBAL.h"
#include "match/players/PitcherAnimOverrider.h"

namespace ballpark {
namespace {

using S = OverrideSampling::E_STATE;

std::string VectorText(const Vector3& v) { return engine::Format("({0:F1}, {1:F1}, {2:F1})", v.x, v.y, v.z); }

}  // namespace

const char* ToString(OverrideSampling::E_STATE eState) {
    switch (eState) {
        case S::eST_NONE: return "eST_NONE";
        case S::eST_RUN_CAST: return "eST_RUN_CAST";
        case S::eST_RUN_SLIDING: return "eST_RUN_SLIDING";
        case S::eST_RUN_SLIDING_END: return "eST_RUN_SLIDING_END";
        case S::eST_RUN_CAST_2: return "eST_RUN_CAST_2";
    }
    // Reached for a number outside the enum, which OnEnter's cast from int32 allows; an empty text
    // can be appended to its message, where a null pointer could not.
    return "";
}

void OverrideSampling::Awake() {
    R27_GLOBAL::Initilaize();
    m_StateManager.SetEventDelegate([this](int32_t s) { OnEnter(s); }, [this](int32_t s) { OnUpdate(s); });
}

float OverrideSampling::ScrollValue() const {
    const engine::Slider* bar = m_ScrollBar.get();
    return bar ? bar->value() : 0.0f;
}

void OverrideSampling::ReplaceAnimator() {
    engine::Animator* pitcher = m_PitcherAnimator.get();
    const PitcherAnimOverrider* clips = m_OverrideObject.get();
    // Checked together, so either all four clips are swapped or the animator is left alone.
    if (!pitcher || !clips || !pitcher->runtimeAnimatorController()) {
        engine::Console::LogError("OverrideSampling: the pitcher's animator with a controller and the override clips are needed");
        return;
    }
    engine::AnimatorOverrideController replaced(pitcher->runtimeAnimatorController());
    replaced.SetClip("P_RO_wait_1", clips->m_P_wait_1);
    replaced.SetClip("P_RO_wait_2", clips->m_P_wait_2);
    replaced.SetClip("P_RO_throw_1", clips->m_P_throw_1);
    replaced.SetClip("P_RO_throw_2", clips->m_P_throw_2);
    pitcher->runtimeAnimatorController(replaced);

    const Vector3 cameraForward = m_Camera ? m_Camera->transform()->forward() : Vector3::zero();
    const Vector3 pitcherForward = pitcher->transform()->forward();
    engine::Console::Log("카메라 디렉션 = " + VectorText(cameraForward));
    engine::Console::Log("오브젝트 디렉션 = " + VectorText(pitcherForward));
    engine::Console::Log("디렉션 앵글 = " + engine::Format("{0}", Vector3::Angle(cameraForward, pitcherForward)));
}

void OverrideSampling::PosePitcher(const char* state) {
    if (engine::Animator* pitcher = m_PitcherAnimator.get()) pitcher->Play(state, 0, ScrollValue());
}

void OverrideSampling::ToSlideEnd() {
    engine::Animator* runner = m_RunnerAnimator.get();
    if (!runner) return;
    const Vector3 end(kSlideX, 0.0f, kSlideZ);
    // The runner is turned before it is moved: once it stands on the point, there is no direction
    // left to face.
    runner->transform()->LookAt(end);
    runner->transform()->position(end);
}

void OverrideSampling::OnMotion(BUTTON_TYPE eType) {
    switch (eType) {
        case BUTTON_TYPE::eLEAD_WAIT: {
            engine::Animator* runner = m_RunnerAnimator.get();
            if (!runner) return;
            // The lead wait is posed directly, without pushing a state; a missing marker leaves
            // the runner where it stands.
            if (GameObject* marker = m_ObjectS.get()) {
                runner->transform()->position(marker->transform()->position());
                runner->transform()->localRotation(marker->transform()->localRotation());
            }
            runner->Play("R_lead_wait", 0, ScrollValue());
            break;
        }
        case BUTTON_TYPE::eLEAD_SLIDING: m_StateManager.PushState(static_cast<int32_t>(S::eST_RUN_SLIDING)); break;
        case BUTTON_TYPE::eRUN_CAST: m_StateManager.PushState(static_cast<int32_t>(S::eST_RUN_CAST_2)); break;
    }
}

void OverrideSampling::OnEnter(int32_t iState) {
    const S eState = static_cast<S>(iState);
    engine::Console::LogWarning(std::string("온 엔터 = ") + ToString(eState));
    engine::Animator* runner = m_RunnerAnimator.get();
    if (!runner) return;
    switch (eState) {
        case S::eST_RUN_SLIDING:
            ToSlideEnd();
            runner->Play("R_leadsliding", 0, m_fAdjust);
            break;
        case S::eST_RUN_SLIDING_END: runner->CrossFade("R_leadsliding_end", 0.1f); break;
        case S::eST_RUN_CAST_2: runner->Play("R_run_cast_L", 0, m_fAdjust); break;
        default: break;
    }
}

void OverrideSampling::OnUpdate(int32_t iState) {
    // Only the slide moves on by itself: after a wait of 1.0 it pushes its end state, whose
    // OnEnter fades to the end clip. The state is tested first, so WaitTime is asked only while
    // sliding.
    if (static_cast<S>(iState) == S::eST_RUN_SLIDING && m_StateManager.WaitTime(1.0f))
        m_StateManager.PushState(static_cast<int32_t>(S::eST_RUN_SLIDING_END));
}

void OverrideSampling::OnValueChange(float value) {
    engine::Animator* runner = m_RunnerAnimator.get();
    if (!runner) return;
    ToSlideEnd();
    // Speed 0 keeps the clip from running on, so the frame sampled at value holds after the call.
    runner->speed(0.0f);
    runner->Play("R_run_cast_L");
    // Each zero-time update makes the Play before it take effect at once: first R_run_cast_L, then
    // m_Clip at the given value.
    runner->Update(0.0f);
    runner->StopPlayback();
    runner->Play(m_Clip, 0, value);
    runner->Update(0.0f);
    runner->StopPlayback();
}

}  // namespace ballpark
