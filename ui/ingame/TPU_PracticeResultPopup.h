#pragma once
// TPU_PracticeResultPopup: the result popup and the select menu of batting practice, on the practice
// screen's child "PracticeResultGroup". The popup ("ResultPopup") lists the set's results, one copy
// of the row template "ResultPopup/PracticeData" per entry in "ResultPopup/DataGroup", with the
// texts "ThrowCount", "BallType", "HitResult" and "FlyDistance"; the first, third, ... rows are
// tinted "F6F9FF". The select menu ("SelectMenuPopup") offers continue, new settings and exit.
//
//     popup.SetUIObject(groupRoot->Find("PracticeResultGroup"));
//     popup.ShowResultPopup(board->GetPracticeData());
//     popup.ShowSelectMenuPopup();
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"
#include "match/modes/PracticeData.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

// The component on the result popup that its animation calls to play the result sound.
class TPU_PracticeResult_SoundEvent : public Cloneable<TPU_PracticeResult_SoundEvent, Behaviour> {
public:
    void PracticeResultSoundPlay();
};

class TPU_PracticeResultPopup : public TPUIObject {
public:
    static constexpr const char* kEvenRowColour = "F6F9FF";

    void SetUIObject(Transform* root) override;
    // Shows or hides the whole group.
    void SetActive(bool bActive) override;
    void DelayActive(bool) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_PRACTICE_RESULT_POPUP; }

    // The list built anew from the entries, then the popup shown.
    void ShowResultPopup(const std::vector<PracticeData>& entries);
    void DisableResultPopup();
    // The popup hidden and the select menu shown.
    void ShowSelectMenuPopup();
    void DisableShowSelectMenuPopup();

    GameObject* ROOT() const { return m_root.get(); }
    Transform* RESULT_POPUP() const { return m_ResultPopupTr.get(); }
    Transform* DATA_GROUP() const { return m_DataGroupTr.get(); }
    GameObject* SELECT_MENU() const { return m_SelectMenuPopup.get(); }

private:
    Ref<GameObject> m_root;
    Ref<Transform> m_ResultPopupTr;
    Ref<Transform> m_DataGroupTr;
    Ref<GameObject> m_PracticeData;
    Ref<GameObject> m_SelectMenuPopup;
};

}  // namespace ballpark
