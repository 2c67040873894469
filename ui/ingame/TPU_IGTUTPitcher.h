#pragma once
// TPU_IGTUTPitcher: the 9 lesson panels of the pitching tutorial ("TPStep1" to "TPStep9" under the
// tutorial group's root), one shown at a time. Panel 1 holds the intro banner; panels 2, 3 and 6
// to 9 the pitch-type buttons ("BTGroup"), filled from the defending pitcher's card; panels 3 and 5
// a finger image. Panel 9's notice fades in, and the pitch track's aim display is hidden while it
// is shown. Panels the template lacks are skipped.
//
//     lesson.SetUIObject(groupRoot);
//     lesson.SetActiveTutStep(TUT_PITCHER_STEP::eTUTP_STEP2);
//     lesson.FillData(TUT_PITCHER_STEP::eTUTP_STEP2);
#include <array>
#include <cstdint>
#include <memory>

#include "engine/enum/Enum.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

#define ENUM_TYPE TUT_PITCHER_STEP
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/ingame/TUT_PITCHER_STEP.def"
#include "engine/enum/EnumDefine.inc"

// One lesson panel: its root, its dialog text, its finger image and the widget inside it (each none
// where the panel has none).
struct TUT_PSETP_OBJECT {
    Ref<Transform> root;
    Ref<engine::Text> dlgText;
    Ref<engine::Image> Finger;
    std::unique_ptr<TPUIObject> uiObject;
};

class TPU_IGTUTPitcher : public TPUIObject {
public:
    static constexpr int32_t kSteps = static_cast<int32_t>(TUT_PITCHER_STEP::eTUTP_STEP_MAX);

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool bActive) override { SetActive(bActive); }
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_TUT_BATTER; }

    // Shows the step's panel and hides every other. Leaving step 9 shows the aim display again;
    // entering it starts the notice's fade and hides the aim display.
    void SetActiveTutStep(TUT_PITCHER_STEP eStep);
    void SetDisableAllTutStep();
    void FillStep1();
    // The step's pitch-type buttons from the card of the defending team's current pitcher.
    void FillData(TUT_PITCHER_STEP eStep);
    // ePE_TUT_FINGER_HIDE hides the current step's finger image.
    void OnPlayEvent(int32_t ePlayEvent);

    TUT_PITCHER_STEP CURR_STEP() const { return m_eCurrStep; }
    const TUT_PSETP_OBJECT& STEP(int32_t index) const { return m_PitcherStep[static_cast<size_t>(index)]; }

private:
    Ref<Transform> m_RootObj;
    std::array<TUT_PSETP_OBJECT, kSteps> m_PitcherStep;
    TUT_PITCHER_STEP m_eCurrStep = TUT_PITCHER_STEP::eTUTP_STEP1;
};

}  // namespace ballpark
