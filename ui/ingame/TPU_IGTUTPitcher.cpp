/*
 * Runs the lesson panels of the pitching tutorial from a table that says which parts each panel
 * has. SetUIObject reads the table to bind texts and fingers and to create the panel widgets;
 * before it there are no panels to show or fill. SetActiveTutStep picks the visible panel and
 * records it as the current step, which OnPlayEvent and the next step change rely on. Filling a
 * panel is separate from showing it, and FillData looks up the pitcher when it is called.
 */
#include "ui/ingame/TPU_IGTUTPitcher.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "foundation/TINFO.h"
#include "match/physics/PitchTrack.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "ui/framework/UGUITweener.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/ingame/IGWidgetParts.h"
#include "ui/ingame/TPU_IGAddScore.h"
#include "ui/ingame/TPU_IGBallType.h"

namespace ballpark {

namespace {

// Per panel: the dialog text, the finger image and whether it holds the pitch-type buttons.
struct StepParts {
    const char* dialog;
    const char* finger;
    bool ballType;
};

constexpr const char* kInBoxText = "Dialog/InBox/Text";
constexpr const char* kNotice = "BTGroup/Text_Notice";
constexpr int32_t kLastStep = static_cast<int32_t>(TUT_PITCHER_STEP::eTUTP_STEP9);

// Entry i describes panel "TPStep{i+1}", so the order must follow the step enum. An absent part is
// written as an empty string and not left out: SetUIObject reads the first character of each
// string, which a null pointer would break.
const std::array<StepParts, TPU_IGTUTPitcher::kSteps> kParts{{
    {kInBoxText, "", false},
    {kInBoxText, "", true},
    {"", "BTGroup/BType0/Finger", true},
    {kInBoxText, "", false},
    {"", "PITGroup/PitStick/Finger", false},
    {kInBoxText, "", true},
    {kInBoxText, "", true},
    {kInBoxText, "", true},
    {kNotice, "", true},
}};

void ShowAimDisplay(bool bShow) {
    PitchTrack* track = TINFO::PITCH_TRACK();
    if (AimController* aim = track ? track->AIM_CONTROL() : nullptr) aim->SetActiveAim(bShow);
}

}  // namespace

void TPU_IGTUTPitcher::SetUIObject(Transform* root) {
    m_RootObj = root;
    for (int32_t i = 0; i < kSteps; ++i) {
        const std::string panel = "TPStep" + std::to_string(i + 1);
        const StepParts& parts = kParts[static_cast<size_t>(i)];
        TUT_PSETP_OBJECT& step = m_PitcherStep[static_cast<size_t>(i)];
        step.root = root ? root->Find(panel) : nullptr;
        if (*parts.dialog) step.dlgText = IGComponentAt<engine::Text>(root, panel + "/" + parts.dialog);
        if (*parts.finger) step.Finger = IGComponentAt<engine::Image>(root, panel + "/" + parts.finger);
        if (i == 0) {
            auto intro = std::make_unique<TPU_IGGameStart>();
            intro->SetUIObject(root ? root->Find(panel + "/TBIntro") : nullptr);
            step.uiObject = std::move(intro);
        } else if (parts.ballType) {
            auto buttons = std::make_unique<TPU_IGBallType>();
            buttons->SetUIObject(root ? root->Find(panel + "/BTGroup") : nullptr);
            step.uiObject = std::move(buttons);
        }
    }
}

void TPU_IGTUTPitcher::SetActive(bool bActive) { IGSetActive(m_RootObj.get(), bActive); }

void TPU_IGTUTPitcher::SetActiveTutStep(TUT_PITCHER_STEP eStep) {
    // Tests the step being left, so it must run before the loop changes m_eCurrStep. Asking for
    // step 9 again shows the aim here and hides it once more at the end.
    if (m_eCurrStep == TUT_PITCHER_STEP::eTUTP_STEP9) ShowAimDisplay(true);
    const int32_t wanted = static_cast<int32_t>(eStep);
    for (int32_t i = 0; i < kSteps; ++i) {
        Transform* panel = m_PitcherStep[static_cast<size_t>(i)].root.get();
        // A step whose panel is absent does not become the current step, though the other panels
        // are still hidden.
        if (panel == nullptr) continue;
        if (i == wanted) m_eCurrStep = eStep;
        IGSetActive(panel, i == wanted);
    }
    if (wanted != kLastStep) return;
    if (engine::Text* notice = m_PitcherStep[kLastStep].dlgText.get()) {
        // Only the alpha is changed, so the notice keeps its tint; it is set before the fade is
        // enabled.
        Color colour = notice->color();
        colour.a = 1.0f;
        notice->color(colour);
        if (auto* fade = notice->gameObject()->GetComponent<UGUITweenAlpha>()) fade->enabled(true);
    }
    ShowAimDisplay(false);
}

void TPU_IGTUTPitcher::SetDisableAllTutStep() {
    for (const TUT_PSETP_OBJECT& step : m_PitcherStep) IGSetActive(step.root.get(), false);
}

void TPU_IGTUTPitcher::FillStep1() {
    // The cast gives null before SetUIObject has made the banner, and the call then does nothing.
    if (auto* intro = dynamic_cast<TPU_IGGameStart*>(m_PitcherStep[0].uiObject.get())) intro->FillTutorialData();
}

void TPU_IGTUTPitcher::FillData(TUT_PITCHER_STEP eStep) {
    const int32_t index = static_cast<int32_t>(eStep);
    if (index < 0 || index >= kSteps) return;
    const TUT_PSETP_OBJECT& step = m_PitcherStep[static_cast<size_t>(index)];
    TPUIObject* widget = step.uiObject.get();
    // The type tag must match before the static_cast below. Panels without a widget, such as step
    // 4, stop here as well.
    if (step.root.get() == nullptr || widget == nullptr || widget->GetUIType() != TPUI_TYPE::eTUIT_IG_BALLTYPE) return;
    const TBAEPlayInfo* play = CurrentPlayInfo();
    const TBAETeam* defence = play ? play->DEFENSE_TEAM() : nullptr;
    const TBAEPlayer* pitcher = defence ? defence->CURR_PITCHER() : nullptr;
    if (pitcher && pitcher->PLAYER_CARD()) static_cast<TPU_IGBallType*>(widget)->FillData(*pitcher->PLAYER_CARD());
}

void TPU_IGTUTPitcher::OnPlayEvent(int32_t ePlayEvent) {
    if (ePlayEvent != static_cast<int32_t>(PLAY_EVENT::ePE_TUT_FINGER_HIDE)) return;
    if (engine::Image* finger = m_PitcherStep[static_cast<size_t>(m_eCurrStep)].Finger.get())
        IGSetActive(finger->gameObject()->transform(), false);
}

}  // namespace ballpark
