#pragma once
// TPU_IGInput: the in-game input switcher on the in-game group's child "ActionGroup". It owns the
// five input groups of a match (steal/bunt buttons, the hit stick, the pitch choice stage, the
// pitch-position stick and the bunt stick) and keeps exactly one of them, or none, on screen, as the
// match state, the play events and a few buttons ask. It sends no game input: the sticks talk to the
// match themselves and the buttons reach the match through the in-game group.
//
// The same file holds the two stick groups the switcher builds (TPU_IGManualHit on "HITManualGroup",
// TPU_IGPitPosGroup on "PITGroup") and the attack-play group TPU_IGAttackPlay, which no in-game group
// places.
//
//     input.SetUIObject(groupRoot->Find("ActionGroup"));
//     input.OnEnterModule(static_cast<int32_t>(TMATCHPLAYER_STATE::eTPS_ACTION_TURN_PREPARE));
#include <any>
#include <cstdint>

#include "engine/enum/Enum.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Engine.h"
#include "foundation/UI_EVENT.h"
#include "ui/framework/TPUIObject.h"
#include "ui/ingame/TPU_IGBallTypeStage.h"
#include "ui/ingame/TPU_IGBuntHitGroup.h"
#include "ui/ingame/TPU_IGSTBGroup.h"

namespace ballpark {

// The input group on screen.
#define ENUM_TYPE GAME_INPUT_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/ingame/GAME_INPUT_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// The hit stick "HitStick" (background and knob) and the bunt-mode button "BuntMode", which the
// in-game UI table offers only from the bunt level of the current match on.
class TPU_IGManualHit : public TPUIObject {
public:
    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_MANUAL_HIT; }

    // Shows the stick where the player last left it.
    void ActiveHitStick();

    Transform* ROOT() const { return m_RootObj.get(); }
    GameObject* HIT_STICK() const { return m_HitStick.get(); }
    engine::Button* BUNT_BUTTON() const { return m_BuntButton.get(); }

private:
    Ref<Transform> m_RootObj;
    Ref<GameObject> m_HitStick;
    Ref<RectTransform> m_HitStickBack;
    Ref<RectTransform> m_HitStickFront;
    Ref<engine::Button> m_BuntButton;
};

// The pitch-position stick "PitStick" (background and knob).
class TPU_IGPitPosGroup : public TPUIObject {
public:
    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_PITPOS_GROUP; }

    // Puts the stick's knob and background back at their start point.
    void ResetStickPosition();
    void OnClick_Button(int32_t) {}

    Transform* ROOT() const { return m_RootObj.get(); }
    RectTransform* STICK_BACK() const { return m_PitStickBack.get(); }
    RectTransform* STICK_FRONT() const { return m_PitStickFront.get(); }

private:
    Ref<Transform> m_RootObj;
    Ref<GameObject> m_PitStick;
    Ref<RectTransform> m_PitStickBack;
    Ref<RectTransform> m_PitStickFront;
};

// The left and right groups "LGroup" and "RGroup" of the attack play; shown by no input type.
class TPU_IGAttackPlay : public TPUIObject {
public:
    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_ATTACK_PLAY; }

private:
    Ref<Transform> m_RootObj;
    Ref<Transform> m_LeftGroup;
    Ref<Transform> m_RightGroup;
};

// Builds a switcher's five input groups on "STBGroup", "HITManualGroup", "BTGroup", "PITGroup" and
// "HITBuntGroup" under its root, in that order.
template <class StealBuntGroup, class PitchChoiceGroup>
void BindInputGroups(Transform* root, StealBuntGroup& stb, TPU_IGManualHit& hit, PitchChoiceGroup& pitches,
                     TPU_IGPitPosGroup& pitPos, TPU_IGBuntHitGroup& bunt) {
    stb.SetUIObject(root ? root->Find("STBGroup") : nullptr);
    hit.SetUIObject(root ? root->Find("HITManualGroup") : nullptr);
    pitches.SetUIObject(root ? root->Find("BTGroup") : nullptr);
    pitPos.SetUIObject(root ? root->Find("PITGroup") : nullptr);
    bunt.SetUIObject(root ? root->Find("HITBuntGroup") : nullptr);
}

class TPU_IGInput : public TPUIObject {
public:
    // Keeps the root and builds the five groups on "STBGroup", "HITManualGroup", "BTGroup",
    // "PITGroup" and "HITBuntGroup", in that order.
    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_INPUT; }

    // Shows the group of the type and hides the others; a value above 7 changes nothing.
    void ActiveInputTypeGroup(GAME_INPUT_TYPE eType);
    // Follows a state the match enters (a TMATCHPLAYER_STATE value).
    void OnEnterModule(int32_t eState);
    // A button the in-game group does not handle itself (a BTC_TYPE value).
    void OnClick_Button(int32_t eButton);
    void OnValueChange(int32_t, bool) {}
    // The batter-camera switch: the option set from the value, saved, and the pitch buttons redrawn.
    void OnValueChange(int32_t iControl, int32_t iValue);
    void OnPlayEvent(int32_t ePlayEvent, const std::any& obj);
    void OnUIEvent(UI_EVENT eEvent, uint32_t uiParam);
    // Tells the online match's emoticon panel whether a stick group is on screen.
    void SetEmoticon(bool bStickShown);

    Transform* ROOT() const { return m_RootObj.get(); }
    TPU_IGSTBGroup& STB_GROUP() { return m_STBGroup; }
    TPU_IGManualHit& MANUAL_HIT() { return m_ManHitGroup; }
    TPU_IGBallTypeStage& BALLTYPE_GROUP() { return m_BallTypeGroup; }
    TPU_IGPitPosGroup& PITPOS_GROUP() { return m_PitPosGroup; }
    TPU_IGBuntHitGroup& BUNTHIT_GROUP() { return m_BuntHitGroup; }

private:
    // Type 2 with the hit stick shown, or type 3 while the swing mode is bunt (state 113, event 127).
    void ShowAttackTurnInput();

    Ref<Transform> m_RootObj;
    TPU_IGSTBGroup m_STBGroup;
    TPU_IGManualHit m_ManHitGroup;
    TPU_IGBallTypeStage m_BallTypeGroup;
    TPU_IGPitPosGroup m_PitPosGroup;
    TPU_IGBuntHitGroup m_BuntHitGroup;
};

}  // namespace ballpark
