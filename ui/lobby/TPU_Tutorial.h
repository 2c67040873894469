#pragma once
// TPU_Tutorial: the lobby tutorial's overlay (template "UIPrefabs/UpperUITutorial" on the upper
// canvas, as its last child). It shows the panel of each step ("Step0".."Step16"), puts the pointing
// finger ("FingerAnimation") on the step's finger place (the first descendant named "FingerAni" of
// the step's panel, depth first) and has the commentary speak the steps that have a line. The UI
// manager keeps it for its whole life (LobbyGuideOutlet); while its instance exists it is the
// manager's TUTORIAL_UI, which the commentary reads for the step-1 line.
//
// A finger place whose parent sits at x > 160 and y < 400 (local) is itself moved to (50, 100, 0)
// and turned 45 degrees about z, so the finger points in from the side there.
//
// Each panel's dialog ("Step{n}/Dialog/Image/Text") is filled from the UI string table when the
// panel is shown: UI string 130 + n for step n, and 129 on panel 1 once its package was pressed.
#include <array>
#include <cstdint>
#include <string>

#include "engine/anim/Animator.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"
#include "ui/framework/TutorialGuideOutlet.h"

namespace ballpark {

class TPU_Tutorial : public TPUIObject, public TutorialGuideOutlet, public LobbyGuideOutlet {
public:
    static constexpr int32_t E_NONE = static_cast<int32_t>(TUTORIAL_UI_STEP::E_NONE);
    static constexpr int32_t kStepCount = static_cast<int32_t>(TUTORIAL_UI_STEP::E_MAX);
    static constexpr int kMoveStepCount = 6;
    static constexpr uint32_t kOpenPackTextStringID = 129;
    // The dialog text of step n's panel is UI string 130 + n (130 to 146).
    static constexpr uint32_t kStepTextFirstStringID = 130;

    TPU_Tutorial() = default;
    ~TPU_Tutorial() override;

    // TPUIObject: SetUIObject builds the overlay under the parent from its template.
    void SetUIObject(Transform* parent) override { Initialize(parent, TPUIManagerTemplate()); }
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_TUTORIAL; }

    // LobbyGuideOutlet.
    void Initialize(Transform* parent, const std::string& templateName) override;
    void Destroy() override;
    bool IsShown() const override;
    void SetActive_TutorialUI(int32_t step, bool bActive) override;
    void SetTutorialStep(int32_t step) override;
    void NextStep() override { SetTutorialStep(m_TutorialUIStep + 1); }
    int32_t CURRENT_STEP() const override { return m_TutorialUIStep; }
    void Setp1_OepnBTClick() override;
    void Step1_FingerActive() override;

    // TutorialGuideOutlet.
    bool OPEN_PACK_CLICK() const override { return m_isOpenPackClick; }

    void SetAsLastSibling();
    void SetSelectPos(int index, float x, float y, float z);
    void Step14_ActiveFingerObject();
    bool IsInitialized() const { return m_Initialize; }
    Transform* ROOT() const { return m_RootTR.get(); }
    Transform* FingerPlace(int32_t step) const;
    Transform* Finger() const;

private:
    static std::string TPUIManagerTemplate();
    void PlaceFinger(Transform* place);
    void SetDialogText(int32_t step, uint32_t stringID);
    static void PlayCommentary(int32_t value1);

    Ref<Transform> m_RootTR;
    int32_t m_TutorialUIStep = E_NONE;
    std::array<Ref<GameObject>, kStepCount> m_TutorialUI;
    Ref<GameObject> m_TutorialBG;
    std::array<Ref<Transform>, kMoveStepCount> m_MoveStep;
    bool m_Initialize = false;
    Ref<engine::Animator> m_FingerAni;
    Ref<GameObject> m_Finger;
    std::array<Ref<Transform>, kStepCount> m_FingerAniParent;
    Ref<GameObject> m_tutorialStep14;
    bool m_isOpenPackClick = false;
};

}  // namespace ballpark
