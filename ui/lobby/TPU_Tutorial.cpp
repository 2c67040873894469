/*
 * Runs the tutorial overlay: one panel per step, a single finger object that moves between the
 * panels, and frames that are positioned at run time. Initialize loads the prefab, collects these
 * parts and registers the overlay with the UI manager; SetTutorialStep then drives each step's
 * text, panel, finger and speech. Parts that the prefab lacks are stored as null and skipped
 * later. Destroy clears the root and the flag, so that Initialize can load again.
 */
#include "ui/lobby/TPU_Tutorial.h"

#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/COMMENTARY_TYPE.h"
#include "presentation/sound/SBCommentaryManager.h"
#include "tables/NMStringTBL.h"
#include "ui/framework/TPUIGroup.h"
#include "ui/framework/TPUIManager.h"

namespace ballpark {

namespace {

// The highlight frames: the object, under the panel, placed at run time.
struct MoveStep {
    int32_t panel;
    const char* name;
};
// The position in this table is the index that SetSelectPos takes: index 3 is "Step6/Select", and
// panel 8 owns both 0 and 5. Reordering the rows would move the wrong frames.
constexpr std::array<MoveStep, TPU_Tutorial::kMoveStepCount> kMoveSteps{
    {{8, "Select"}, {11, "Select"}, {12, "Select"}, {6, "Select"}, {7, "Select"}, {8, "Select2"}}};

// The first descendant with the name, a child tested before its own children, children in order.
Transform* FindDescendant(Transform* parent, const std::string& name) {
    // Used for the finger places, whose depth differs from a fixed path; ObjectAt below needs the
    // exact path instead.
    if (!parent) return nullptr;
    for (int i = 0; i < parent->childCount(); ++i) {
        Transform* child = parent->GetChild(i);
        if (child->gameObject()->name() == name) return child;
        if (Transform* below = FindDescendant(child, name)) return below;
    }
    return nullptr;
}

GameObject* ObjectAt(Transform* root, const std::string& path) {
    Transform* found = root ? root->Find(path) : nullptr;
    return found ? found->gameObject() : nullptr;
}

}  // namespace

TPU_Tutorial::~TPU_Tutorial() = default;

std::string TPU_Tutorial::TPUIManagerTemplate() { return TPUIManager::kTutorialGuideTemplate; }

void TPU_Tutorial::Initialize(Transform* parent, const std::string& templateName) {
    TPUIManager* ui = TINFO::UI_MANAGER();
    // An overlay that is already loaded is only shown again: the team info group is locked, the
    // overlay comes to the front, and parent and template name are ignored.
    if (m_Initialize && m_RootTR) {
        SetActive(true);
        if (ui) {
            if (TPUIGroup* teamInfo = ui->FindUIGroup(TPUI_GROUP::eTG_TEAM_INFO)) teamInfo->SetLock(true);
        }
        SetAsLastSibling();
        return;
    }
    GameObject* go = TPUIGroup::LoadUIPrefab(templateName);
    // A failed load leaves the flag unset, so a later call tries again.
    if (!go) return;
    go->transform()->SetParent(parent, false);
    go->transform()->SetAsLastSibling();
    m_RootTR = go->transform();
    Transform* root = go->transform();
    m_TutorialBG = ObjectAt(root, "BG");
    for (int32_t i = 0; i < kStepCount; ++i) m_TutorialUI[i] = ObjectAt(root, Format("Step{0}", i));
    for (int i = 0; i < kMoveStepCount; ++i) {
        GameObject* frame = ObjectAt(root, Format("Step{0}/{1}", kMoveSteps[i].panel, kMoveSteps[i].name));
        m_MoveStep[i] = frame ? frame->transform() : nullptr;
    }
    m_Initialize = true;
    m_Finger = ObjectAt(root, "FingerAnimation");
    m_FingerAni = m_Finger ? m_Finger->GetComponent<engine::Animator>() : nullptr;
    // The finger starts hidden and appears once PlaceFinger gets a place.
    if (m_Finger) m_Finger->SetActive(false);
    for (int32_t i = 0; i < kStepCount; ++i) {
        GameObject* panel = m_TutorialUI[i].get();
        // A panel without a "FingerAni" object gives null, which hides the finger during that
        // step.
        m_FingerAniParent[i] = panel ? FindDescendant(panel->transform(), "FingerAni") : nullptr;
    }
    m_tutorialStep14 = ObjectAt(root, "Step14/Select");
    if (ui) ui->TUTORIAL_UI(this);
}

void TPU_Tutorial::SetActive(bool bActive) {
    if (Transform* root = m_RootTR.get()) root->gameObject()->SetActive(bActive);
}

bool TPU_Tutorial::IsShown() const {
    const Transform* root = m_RootTR.get();
    return root && root->gameObject()->activeSelf();
}

void TPU_Tutorial::Destroy() {
    if (Transform* root = m_RootTR.get()) engine::Object::Destroy(root->gameObject());
    m_RootTR = nullptr;
    m_Initialize = false;
    // The registration is withdrawn only if it still points to this object, so that another
    // tutorial registered since then is kept.
    if (TPUIManager* ui = TINFO::UI_MANAGER(); ui && ui->TUTORIAL_UI() == this) ui->TUTORIAL_UI(nullptr);
}

void TPU_Tutorial::SetAsLastSibling() {
    if (Transform* root = m_RootTR.get()) root->SetAsLastSibling();
}

void TPU_Tutorial::SetActive_TutorialUI(int32_t step, bool bActive) {
    if (step < 0 || step >= kStepCount) return;
    if (GameObject* panel = m_TutorialUI[step].get()) panel->SetActive(bActive);
}

void TPU_Tutorial::SetSelectPos(int index, float x, float y, float z) {
    if (index < 0 || index >= kMoveStepCount) return;
    if (Transform* frame = m_MoveStep[index].get()) frame->position({x, y, z});
}

// Null for a step out of range as well as for a panel without a place; PlaceFinger treats both as
// a request to hide.
Transform* TPU_Tutorial::FingerPlace(int32_t step) const {
    return step >= 0 && step < kStepCount ? m_FingerAniParent[step].get() : nullptr;
}

Transform* TPU_Tutorial::Finger() const { return m_Finger ? m_Finger->transform() : nullptr; }

void TPU_Tutorial::PlaceFinger(Transform* place) {
    GameObject* finger = m_Finger.get();
    if (!finger) return;
    if (!place) {
        finger->SetActive(false);
        return;
    }
    Transform* t = finger->transform();
    // The finger becomes a child of the place and its local transform is reset, so nothing carries
    // over from the previous step and it sits exactly on the place.
    t->SetParent(place, false);
    t->localPosition({0.0f, 0.0f, 0.0f});
    t->localRotation(Quaternion::identity());
    t->localScale({1.0f, 1.0f, 1.0f});
    finger->SetActive(true);
    if (Transform* parent = place->parent()) {
        const Vector3 at = parent->localPosition();
        // For a parent far to the right and low enough, the place itself is shifted and turned,
        // and the finger follows as its child. A parent at (200, 300) qualifies; one at (200, 400)
        // does not, since both comparisons are strict. The values are fixed, so repeating the call
        // gives the same result.
        if (at.x > 160.0f && at.y < 400.0f) {
            place->localPosition({50.0f, 100.0f, 0.0f});
            place->localRotation(Quaternion::Euler(0.0f, 0.0f, 45.0f));
        }
    }
}

void TPU_Tutorial::PlayCommentary(int32_t value1) {
    SBCommentaryManager* commentary = R27_GLOBAL::SB_COMMENTARY_MANAGER();
    if (!commentary) return;
    // Both values have to be set before the play call, which itself receives only the commentary
    // type.
    commentary->SetValue(0, 4);
    commentary->SetValue(1, value1);
    commentary->PlayCommentary(COMMENTARY_TYPE::E_TUTORIAL);
}

void TPU_Tutorial::SetDialogText(int32_t step, uint32_t stringID) {
    if (step < 0 || step >= kStepCount) return;
    GameObject* panel = m_TutorialUI[step].get();
    GameObject* text = panel ? ObjectAt(panel->transform(), "Dialog/Image/Text") : nullptr;
    if (auto* label = text ? text->GetComponent<engine::Text>() : nullptr) label->text(NMStringTBL::GetString(stringID));
}

void TPU_Tutorial::SetTutorialStep(int32_t step) {
    m_TutorialUIStep = step;
    if (step >= 0 && step < kStepCount) {
        // Entering step 1 again after the pack button was pressed keeps the text that belongs
        // after the press.
        const bool pressed = step == 1 && m_isOpenPackClick;
        SetDialogText(step, pressed ? kOpenPackTextStringID : kStepTextFirstStringID + static_cast<uint32_t>(step));
    }
    SetActive_TutorialUI(step, true);
    PlaceFinger(FingerPlace(step));
    // Only steps 4 to 16 hide the panel before them. On entering step 3, panel 2 stays as it is,
    // so the caller has to hide it.
    if (step >= 4 && step <= 16) SetActive_TutorialUI(step - 1, false);
    // Steps 7 to 9 and 12 to 15 are silent, as are those outside 1 to 16.
    const bool spoken = (step >= 1 && step <= 6) || step == 10 || step == 11 || step == 16;
    if (spoken) PlayCommentary(step);
}

void TPU_Tutorial::Setp1_OepnBTClick() {
    SetDialogText(1, kOpenPackTextStringID);
    if (m_Finger) m_Finger->SetActive(false);
    // Each press sets the text and hides the finger, but the flag lets only the first one speak.
    if (m_isOpenPackClick) return;
    m_isOpenPackClick = true;
    PlayCommentary(1);
}

// Brings the finger back after the press handler has hidden it. It uses the current step, so it
// points at step 1 only while that step is active.
void TPU_Tutorial::Step1_FingerActive() { PlaceFinger(FingerPlace(m_TutorialUIStep)); }

void TPU_Tutorial::Step14_ActiveFingerObject() {
    if (GameObject* select = m_tutorialStep14.get()) select->SetActive(true);
}

}  // namespace ballpark
