#pragma once
// TPU_IGPracticeInput: the input panel of batting and pitching practice, on the practice group's
// child "ActionGroup". It is the in-game input switcher with two slots of its own: the steal/bunt
// slot holds only the ready button (TPU_IGPracticeSTBGroup on "STBGroup", shown by
// ActiveSTBGrounp, never by an input type) and the pitch-choice slot wraps the six pitch buttons
// (TPU_IGPracticeBallType on "BTGroup"). The hit stick, the pitch-position stick and the bunt stick
// are the switcher's own groups. Like the switcher it reports eTUIT_IG_INPUT, so a caller holds it
// by its field, never finds it by type.
//
//     input.SetUIObject(groupRoot->Find("ActionGroup"));
//     input.ActiveSTBGrounp();                  // the ready button before a pitch
//     input.OnEnterModule(static_cast<int32_t>(TMATCHPLAYER_STATE::eTPS_QRB9_PRACTICE_THROW_START));
#include <any>
#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "foundation/Engine.h"
#include "foundation/UI_EVENT.h"
#include "ui/framework/TPUIObject.h"
#include "ui/ingame/TPU_IGBallType.h"
#include "ui/ingame/TPU_IGBuntHitGroup.h"
#include "ui/ingame/TPU_IGInput.h"

namespace ballpark {

// The ready button "STB_Ready"; its press goes through the practice group to the match.
class TPU_IGPracticeSTBGroup : public TPUIObject {
public:
    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_PRACTICE_STB_GROUP; }

    void SetPosition(const Vector3&) {}
    void OnClick_Button(int32_t) {}
    void OnPlayEvent(int32_t, const std::any&) {}

    Transform* ROOT() const { return m_RootObj.get(); }
    engine::Button* READY() const { return m_Ready.get(); }

private:
    Ref<Transform> m_RootObj;
    Ref<engine::Button> m_Ready;
};

// The six pitch buttons of the practice panel, bound on its own root.
class TPU_IGPracticeBallType : public TPUIObject {
public:
    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_BALLTYPE_GROUP; }

    // The buttons show the pitches of the fielding team's current pitcher; unchanged without one.
    void BuildUIFromPlayInfo();
    void FillLeadStatus() {}
    void OnClick(int32_t) {}
    void OnPlayEvent(int32_t, const std::any&) {}

    Transform* ROOT() const { return m_RootObj.get(); }
    const TPU_IGBallType& BALL_TYPE_GROUP() const { return m_BallTypeGroup; }

private:
    Ref<Transform> m_RootObj;
    TPU_IGBallType m_BallTypeGroup;
};

class TPU_IGPracticeInput : public TPUIObject {
public:
    // Keeps the root and builds the five groups on "STBGroup", "HITManualGroup", "BTGroup",
    // "PITGroup" and "HITBuntGroup", in that order.
    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_INPUT; }

    // Shows the group of the type and hides the others, as the switcher does, except that type 1
    // leaves the ready button as it is; a value above 7 changes nothing.
    void ActiveInputTypeGroup(GAME_INPUT_TYPE eType);
    // Follows a state the practice match enters (a TMATCHPLAYER_STATE value).
    void OnEnterModule(int32_t eState);
    // Shows the ready button.
    void ActiveSTBGrounp();
    // Tells the online match's emoticon panel whether a stick group is on screen; a practice match
    // has no such panel.
    void SetEmoticon(bool bStickShown);

    void OnClick_Button(int32_t) {}
    void OnValueChange(int32_t, bool) {}
    void OnValueChange(int32_t, int32_t) {}
    void OnPlayEvent(int32_t, const std::any&) {}
    void OnUIEvent(UI_EVENT, uint32_t) {}

    Transform* ROOT() const { return m_RootObj.get(); }
    TPU_IGPracticeSTBGroup& STB_GROUP() { return m_STBGroup; }
    TPU_IGManualHit& MANUAL_HIT() { return m_ManHitGroup; }
    TPU_IGPracticeBallType& BALLTYPE_GROUP() { return m_BallTypeGroup; }
    TPU_IGPitPosGroup& PITPOS_GROUP() { return m_PitPosGroup; }
    TPU_IGBuntHitGroup& BUNTHIT_GROUP() { return m_BuntHitGroup; }

private:
    Ref<Transform> m_RootObj;
    TPU_IGPracticeSTBGroup m_STBGroup;
    TPU_IGManualHit m_ManHitGroup;
    TPU_IGPracticeBallType m_BallTypeGroup;
    TPU_IGPitPosGroup m_PitPosGroup;
    TPU_IGBuntHitGroup m_BuntHitGroup;
};

}  // namespace ballpark
