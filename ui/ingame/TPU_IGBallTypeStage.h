#pragma once
// TPU_IGBallTypeStage: the input group of the fielding user before a pitch, on the switcher's child
// "BTGroup": the pitch buttons (TPU_IGBallType on the same root), the pick-off panel "PickOffGroup"
// (one button per base with the runner's speed, and the pick-offs used as n/3), the defensive-shift
// panel "FormationGroup" (five formation toggles and a small and a big picture of the shift), the
// batter-camera toggle and the switch "ToggleLGroup" between the two panels (0 pick-off, 1 shift).
// The in-game UI table decides, by match level, which of the two panels the stage offers. Its
// controls carry their button ids in the template; the stage sends nothing.
//
//     stage.SetUIObject(actionGroup->Find("BTGroup"));
//     stage.BuildUIFromPlayInfo();  // at the fielding turn
#include <any>
#include <array>
#include <cstdint>

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/framework/P_ToggleObject.h"
#include "ui/framework/TPUIObject.h"
#include "ui/ingame/TPU_IGBallType.h"

namespace ballpark {

class TBAERunnerManager;

struct PICK_OFF {
    Ref<engine::Button> m_PickOff;
    Ref<Transform> m_PlayerGroup;
    Ref<engine::Image> m_Player;
    Ref<engine::Text> m_Stat;
};

// The picture of the chosen shift: the small one on the root, a big one elsewhere.
struct FORM_VIEW {
    Ref<Transform> root;
    Ref<engine::Image> imageShift;
    Ref<engine::Image> imageShiftBig;

    void SetViewSmall();
    void SetViewBig();
    void HideView();
    // The sprite of a formation on both pictures; false (nothing changed) for a value that is not
    // one of the five shifts.
    bool SetFormation(uint32_t formation);
};

class TPU_IGBallTypeStage : public TPUIObject {
public:
    static constexpr int kFormations = 5;

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_BALLTYPE_GROUP; }

    // Rebuilds the whole stage from the current play state.
    void BuildUIFromPlayInfo();
    // Refills the pitch buttons for the fielding team's current pitcher.
    void RefreshBallTypeGroup();
    // Shows each occupied base's runner and speed with its button usable, greys out empty bases;
    // nothing when the pick-off panel is off.
    void FillPickOffGroup(const TBAERunnerManager& runners, bool bPickOff);
    // The picture and toggles of the fielding command's current formation.
    void FillFormationView();
    // The runner icons of occupied bases red while the online opponent's runner leads, else white.
    void FillRunnerState();
    void FillLeadStatus() {}

    void OnPlayEvent(int32_t ePlayEvent, const std::any& obj);
    void OnClick(int32_t) {}

    Transform* ROOT() const { return m_RootObj.get(); }
    Transform* FORMATION_GROUP() const { return m_FormationGroup.get(); }
    Transform* PICKOFF_GROUP() const { return m_PicOffGroup.get(); }
    const PICK_OFF& PickOff(int base) const { return m_PickOff[static_cast<size_t>(base)]; }
    engine::Text* PICKOFF_COUNT() const { return m_PickOffCount.get(); }
    P_ToggleMultiObject* TOGGLE_VIEW() const { return m_ToggleView.get(); }
    P_ToggleAddObject* Formation(int i) const { return m_Formation[static_cast<size_t>(i)].get(); }
    P_ToggleObject* CHANGE_CAMERA() const { return m_ChangeCameraView.get(); }
    const FORM_VIEW& FORMATION_VIEW() const { return m_FormationView; }
    const TPU_IGBallType& BALLTYPE_GROUP() const { return m_BallTypeGroup; }

private:
    Ref<Transform> m_RootObj;
    Ref<Transform> m_FormationGroup;
    Ref<Transform> m_PicOffGroup;
    std::array<PICK_OFF, 3> m_PickOff;
    Ref<engine::Text> m_PickOffCount;
    Ref<P_ToggleMultiObject> m_ToggleView;
    std::array<Ref<P_ToggleAddObject>, kFormations> m_Formation;
    Ref<P_ToggleObject> m_ChangeCameraView;
    FORM_VIEW m_FormationView;
    TPU_IGBallType m_BallTypeGroup;
};

}  // namespace ballpark
