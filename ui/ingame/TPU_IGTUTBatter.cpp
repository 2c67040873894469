/*
 * Runs the panels of the batting lesson: one panel per step, with a pointing finger and a timer
 * message shared between them. SetUIObject binds the panels from a table and leaves finger, timer
 * and step 16's anchor hidden. SetActiveTutStep then shows one panel, hides the others and moves
 * the finger to that step's anchor. The current step it records is what OnPlayEvent later consults
 * to decide whether to hide the finger.
 */
#include "ui/ingame/TPU_IGTUTBatter.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "foundation/COLOR_TYPE.h"
#include "foundation/LOG_MANAGER.h"
#include "match/players/PLAY_EVENT.h"
#include "ui/ingame/IGWidgetParts.h"
#include "ui/ingame/TPU_IGAddScore.h"
#include "ui/ingame/TPU_IGTUT_Count.h"

namespace ballpark {

namespace {

// Per panel: the dialog text and the finger anchor, as paths below the panel ("" for none). Step
// 16's anchor is inside the stick panel, not inside its own panel.
struct StepParts {
    // Use "" and not null for an absent part: SetUIObject reads the first character to test for
    // it.
    const char* dialog;
    const char* finger;
};

constexpr const char* kInBoxText = "Dialog/InBox/Text";

// Entry i belongs to panel "TBStep" plus i + 1, so entry 3 describes TBStep4 and its finger path
// becomes "TBStep4/STB_Contact/Finger". Inserting an entry shifts the panels after it.
const std::array<StepParts, TPU_IGTUTBatter::kSteps> kParts{{
    {"Dialog/Text", ""},
    {kInBoxText, ""},
    {kInBoxText, ""},
    {"", "STB_Contact/Finger"},
    {kInBoxText, "BattingMode/Finger"},
    {kInBoxText, ""},
    {kInBoxText, ""},
    {kInBoxText, ""},
    {kInBoxText, ""},
    {"", "STB_Ready/Finger"},
    {kInBoxText, ""},
    {"", ""},
    {kInBoxText, ""},
    {kInBoxText, ""},
    {"", "STB_Ready/Finger"},
    {"", ""},
    {kInBoxText, ""},
}};

// Step values double as indexes into m_BatterStep, so the enum has to count in the same order as
// the panels.
constexpr int32_t kStep15 = static_cast<int32_t>(TUT_BATTER_STEP::eTUT_STEP15);
constexpr int32_t kStep16 = static_cast<int32_t>(TUT_BATTER_STEP::eTUT_STEP16);

Transform* Find(Transform* root, const std::string& path) { return root ? root->Find(path) : nullptr; }

}  // namespace

void TPU_IGTUTBatter::SetUIObject(Transform* root) {
    m_RootObj = root;
    for (int32_t i = 0; i < kSteps; ++i) {
        const std::string panel = "TBStep" + std::to_string(i + 1);
        TUT_SETP_OBJECT& step = m_BatterStep[static_cast<size_t>(i)];
        step.root = Find(root, panel);
        if (root != nullptr && step.root.get() == nullptr)
            LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "the batting lesson's template has no panel " + panel);
        const StepParts& parts = kParts[static_cast<size_t>(i)];
        if (*parts.dialog) step.dlgText = IGComponentAt<engine::Text>(root, panel + "/" + parts.dialog);
        if (*parts.finger) step.FingerPar = Find(root, panel + "/" + parts.finger);
    }
    // Set after the loop, from a path that starts at the lesson's root; the table's own entry for
    // this step is "".
    m_BatterStep[kStep16].FingerPar = Find(root, kStep16Anchor);
    // Bound before it is moved into the step, which then owns it; FillStep1 gets the concrete type
    // back with a cast.
    auto intro = std::make_unique<TPU_IGGameStart>();
    intro->SetUIObject(Find(root, "TBStep1/TBIntro"));
    m_BatterStep[0].uiObject = std::move(intro);

    m_TutHit = Find(root, "TutHit");
    m_FingerAni = IGComponentAt<engine::Animator>(root, "FingerAnimation");
    SetFingerAniParent(nullptr);
    m_TImerMessage = nullptr;
    if (Transform* timer = Find(root, "TimerMsgGroup")) {
        GameObject* go = timer->gameObject();
        m_TImerMessage = go->GetComponent<TPU_IGTUT_Count>();
        // An existing component is reused, so binding the same template again does not add a
        // second timer.
        if (m_TImerMessage == nullptr) m_TImerMessage = go->AddComponent<TPU_IGTUT_Count>();
        m_TImerMessage->SetUIObject(timer);
        m_TImerMessage->SetActive(false);
    }
    IGSetActive(Find(root, kStep16Anchor), false);
}

void TPU_IGTUTBatter::SetActive(bool bActive) { IGSetActive(m_RootObj.get(), bActive); }

// A step outside the range hides the panels and leaves the recorded step unchanged.
void TPU_IGTUTBatter::SetActiveTutStep(TUT_BATTER_STEP eStep) {
    const int32_t wanted = static_cast<int32_t>(eStep);
    for (int32_t i = 0; i < kSteps; ++i) {
        const TUT_SETP_OBJECT& step = m_BatterStep[static_cast<size_t>(i)];
        if (i != wanted) {
            IGSetActive(step.root.get(), false);
            continue;
        }
        m_eCurrStep = eStep;
        IGSetActive(step.root.get(), true);
        Transform* anchor = step.FingerPar.get();
        // Without an anchor the finger stays under its previous parent and is not hidden here.
        if (anchor == nullptr) continue;
        if (i == kStep16) {
            IGSetActive(m_TutHit.get(), true);
            // The anchor is hidden at binding and after the step; the finger shows only with it.
            IGSetActive(anchor, true);
        }
        SetFingerAniParent(anchor);
    }
    // Step 16 leaves the timer as it is, step 15 clears its m_Batter without changing its
    // visibility, and the other steps hide it.
    if (m_TImerMessage == nullptr || wanted == kStep16) return;
    if (wanted == kStep15)
        m_TImerMessage->m_Batter = nullptr;
    else
        m_TImerMessage->SetActive(false);
}

// Just the panels are hidden: the recorded step, the finger and the timer keep their state.
void TPU_IGTUTBatter::SetDisableAllTutStep() {
    for (const TUT_SETP_OBJECT& step : m_BatterStep) IGSetActive(step.root.get(), false);
}

void TPU_IGTUTBatter::FillStep1() {
    if (auto* intro = dynamic_cast<TPU_IGGameStart*>(m_BatterStep[0].uiObject.get())) intro->FillTutorialData();
}

// Undoes the anchor part of step 16, taking a finger parented there out of view; entering the step
// again shows the anchor anew.
void TPU_IGTUTBatter::SetTut16B() {
    IGSetActive(m_BatterStep[kStep16].FingerPar.get(), false);
    if (m_TImerMessage) m_TImerMessage->Disable();
}

void TPU_IGTUTBatter::OnPlayEvent(int32_t ePlayEvent) {
    if (ePlayEvent != static_cast<int32_t>(PLAY_EVENT::ePE_TUT_FINGER_HIDE)) return;
    if (m_BatterStep[static_cast<size_t>(m_eCurrStep)].FingerPar.get() != nullptr) SetFingerAniParent(nullptr);
}

// A null parent hides the finger but leaves it attached where it was.
void TPU_IGTUTBatter::SetFingerAniParent(Transform* parent) {
    engine::Animator* finger = m_FingerAni.get();
    if (finger == nullptr) return;
    Transform* t = finger->gameObject()->transform();
    if (parent == nullptr) {
        IGSetActive(t, false);
        return;
    }
    t->SetParent(parent, false);
    IGSetActive(t, true);
    // Position and rotation are zeroed after the move, because the finger keeps its local values
    // from the previous anchor and would sit offset from the new one. Scale is left alone.
    t->localPosition(Vector3(0, 0, 0));
    t->localRotation(Quaternion::identity());
}

}  // namespace ballpark
