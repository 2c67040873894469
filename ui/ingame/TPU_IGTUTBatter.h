#pragma once
// TPU_IGTUTBatter: the 17 lesson panels of the batting tutorial ("TBStep1" to "TBStep17" under the
// tutorial group's root), of which one is shown at a time, with the shared pointing finger
// ("FingerAnimation") placed under the shown panel's finger anchor, the countdown badge on
// "TimerMsgGroup" and the stick panel's root "TutHit". Panel 1 holds the lesson's intro banner.
// The lesson texts stand in the template: the code writes none.
//
//     lesson.SetUIObject(groupRoot);
//     lesson.SetActiveTutStep(TUT_BATTER_STEP::eTUT_STEP4);   // "TBStep4", finger on the contact button
#include <array>
#include <cstdint>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/enum/Enum.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class TPU_IGTUT_Count;

#define ENUM_TYPE TUT_BATTER_STEP
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/ingame/TUT_BATTER_STEP.def"
#include "engine/enum/EnumDefine.inc"

// One lesson panel: its root, its dialog text, the anchor the finger is placed under and the widget
// inside it (each none where the panel has none).
struct TUT_SETP_OBJECT {
    Ref<Transform> root;
    Ref<engine::Text> dlgText;
    Ref<Transform> FingerPar;
    std::unique_ptr<TPUIObject> uiObject;
};

class TPU_IGTUTBatter : public TPUIObject {
public:
    static constexpr int32_t kSteps = static_cast<int32_t>(TUT_BATTER_STEP::eTUT_STEP_MAX);
    static constexpr const char* kStep16Anchor = "TutHit/TBStep16_figer_rot";

    // Binds the panels; hides the finger animation, the countdown badge (its component is added to
    // "TimerMsgGroup" when the template lacks it) and the step-16 finger anchor.
    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool bActive) override { SetActive(bActive); }
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_TUT_BATTER; }

    // Shows the step's panel and hides every other; places the finger under the step's anchor (a
    // step without one leaves the finger where it was; step 16 shows the stick panel as well). The
    // badge: step 16 leaves it, step 15 forgets its tutorial mode, any other step hides it.
    void SetActiveTutStep(TUT_BATTER_STEP eStep);
    void SetDisableAllTutStep();
    // The intro banner with the tutorial's league text, flags and team names.
    void FillStep1();
    // The end of lesson step 16: its finger anchor hidden, the badge disabled.
    void SetTut16B();
    // ePE_TUT_FINGER_HIDE hides the finger when the current step has an anchor.
    void OnPlayEvent(int32_t ePlayEvent);
    // None hides the finger; otherwise it goes under the transform, shown, at its origin.
    void SetFingerAniParent(Transform* parent);

    TUT_BATTER_STEP CURR_STEP() const { return m_eCurrStep; }
    const TUT_SETP_OBJECT& STEP(int32_t index) const { return m_BatterStep[static_cast<size_t>(index)]; }
    TPU_IGTUT_Count* TIMER_MESSAGE() const { return m_TImerMessage; }
    engine::Animator* FINGER_ANI() const { return m_FingerAni.get(); }

private:
    Ref<Transform> m_RootObj;
    std::array<TUT_SETP_OBJECT, kSteps> m_BatterStep;
    TUT_BATTER_STEP m_eCurrStep = TUT_BATTER_STEP::eTUT_STEP1;
    TPU_IGTUT_Count* m_TImerMessage = nullptr;
    Ref<Transform> m_TutHit;
    Ref<engine::Animator> m_FingerAni;
};

}  // namespace ballpark
