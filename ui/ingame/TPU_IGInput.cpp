/*
 * Turns match states, play events and button clicks into one decision: which input group is on
 * screen. The public handlers end mostly in ActiveInputTypeGroup, which shows one group and hides
 * the rest, and some then rebuild or reset the group just shown. Which side the player is on and
 * how the batter swings are read from the current play info at each call, not stored here, so a
 * handler follows the match as it stands at that moment. SetUIObject has to run first, since the
 * groups act on the objects it binds.
 */
#include "ui/ingame/TPU_IGInput.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/physics/BATTER_SWING_MODE.h"
#include "match/physics/PLAYER_MOTION_TYPE.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "net/TAccountManager.h"
#include "tables/TMATCHPLAYER_STATE.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/ingame/TPUIGroup_QRB9RTPlayInGame.h"

namespace ballpark {

namespace {

// Whether the local player's team bats; false without a running match.
bool PlayerAttacks() {
    const TBAEPlayInfo* play = CurrentPlayInfo();
    const TBAETeam* mine = play ? play->MY_TEAM() : nullptr;
    return mine && mine->IS_ATTACK_TEAM();
}

// Not the opposite of PlayerAttacks: without play info or a team of the player's own, both return
// false. A handler that tests PlayerAttacks therefore takes its else branch when there is no
// match, and one that tests PlayerDefends does the same.
bool PlayerDefends() {
    const TBAEPlayInfo* play = CurrentPlayInfo();
    const TBAETeam* mine = play ? play->MY_TEAM() : nullptr;
    return mine && mine->IS_DEFENSE_TEAM();
}

// Without play info this reports a normal swing, which leads ShowAttackTurnInput to the hit stick
// rather than the bunt stick.
BATTER_SWING_MODE SwingMode() {
    const TBAEPlayInfo* play = CurrentPlayInfo();
    return play ? play->BSWING_MODE() : BATTER_SWING_MODE::eBST_NORMAL_SWING;
}

}  // namespace

// ---------------------------------------------------------------- stick groups

void TPU_IGManualHit::SetUIObject(Transform* root) {
    m_RootObj = root;
    m_HitStick = ObjectAt(root, "HitStick");
    m_HitStickBack = ComponentAt<RectTransform>(root, "HitStick/BackGround");
    m_HitStickFront = ComponentAt<RectTransform>(root, "HitStick/Graphic");
    m_BuntButton = ComponentAt<engine::Button>(root, "BuntMode");
    // The button's visibility is decided here, once per binding, from the level of the match that
    // is current at that time. A missing manager, match or match info leaves allowed false, so the
    // button is hidden rather than left as the scene had it.
    if (engine::Button* bunt = m_BuntButton.get()) {
        TMatchManager* matches = TINFO::TMATCH_MANAGER();
        TMatch* match = matches ? matches->CURR_MATCH() : nullptr;
        const MATCH_INFO* info = match ? match->MINFO() : nullptr;
        const bool allowed = info && InGameUIAllows(INGAME_UI_DEFINE::eIUD_BUNT, info->m_MatchLv, "bunt-mode button");
        ShowObject(bunt->transform(), allowed);
    }
}

void TPU_IGManualHit::SetActive(bool bActive) { ShowObject(m_RootObj.get(), bActive); }

// The stick has its own active flag below the group's root. Showing the group does not bring back
// a stick that was switched off by itself, so callers show the group first and then call this.
void TPU_IGManualHit::ActiveHitStick() {
    if (GameObject* stick = m_HitStick.get(); stick && !stick->activeSelf()) stick->SetActive(true);
}

void TPU_IGPitPosGroup::SetUIObject(Transform* root) {
    m_RootObj = root;
    m_PitStick = ObjectAt(root, "PitStick");
    m_PitStickBack = ComponentAt<RectTransform>(root, "PitStick/BackGround");
    m_PitStickFront = ComponentAt<RectTransform>(root, "PitStick/Graphic");
}

void TPU_IGPitPosGroup::SetActive(bool bActive) { ShowObject(m_RootObj.get(), bActive); }

void TPU_IGPitPosGroup::ResetStickPosition() {
    // Knob and background are both children of "PitStick", so the same local position brings them
    // together and the stick starts without a deflection. Each is moved on its own, so one that
    // was not found does not stop the other.
    const Vector3 start(179.0f, -345.0f, 0.0f);
    if (RectTransform* knob = m_PitStickFront.get()) knob->transform()->localPosition(start);
    if (RectTransform* back = m_PitStickBack.get()) back->transform()->localPosition(start);
}

void TPU_IGAttackPlay::SetUIObject(Transform* root) {
    m_RootObj = root;
    m_LeftGroup = root ? root->Find("LGroup") : nullptr;
    m_RightGroup = root ? root->Find("RGroup") : nullptr;
}

void TPU_IGAttackPlay::SetActive(bool bActive) { ShowObject(m_RootObj.get(), bActive); }

// ---------------------------------------------------------------- the switcher

void TPU_IGInput::SetUIObject(Transform* root) {
    m_RootObj = root;
    BindInputGroups(root, m_STBGroup, m_ManHitGroup, m_BallTypeGroup, m_PitPosGroup, m_BuntHitGroup);
}

void TPU_IGInput::SetActive(bool bActive) { ShowObject(m_RootObj.get(), bActive); }

// Every accepted call sets all five groups, so no earlier group can stay on screen beside the new
// one. A type that names none of the five makes every comparison false and hides them all, which
// is what callers want from eIT_DEACTIVE_ALL. A value outside 0 to 7 returns before anything
// changes, so the current group stays.
void TPU_IGInput::ActiveInputTypeGroup(GAME_INPUT_TYPE eType) {
    const int32_t type = static_cast<int32_t>(eType);
    if (type < 0 || type > 7) return;
    m_STBGroup.SetActive(eType == GAME_INPUT_TYPE::eIT_STB_GROUP);
    m_ManHitGroup.SetActive(eType == GAME_INPUT_TYPE::eIT_MANUAL_HIT_GROUP);
    // Only the hit stick and the pitch-position stick count as a shown stick; the bunt group
    // reports false.
    SetEmoticon(eType == GAME_INPUT_TYPE::eIT_MANUAL_HIT_GROUP || eType == GAME_INPUT_TYPE::eIT_PTHROWPOS_GROUP);
    m_BallTypeGroup.SetActive(eType == GAME_INPUT_TYPE::eIT_BALLTYPE_GROUP);
    m_PitPosGroup.SetActive(eType == GAME_INPUT_TYPE::eIT_PTHROWPOS_GROUP);
    m_BuntHitGroup.SetActive(eType == GAME_INPUT_TYPE::eIT_BUNT_HIT_GROUP);
}

// Only eBST_BUNT_SWING leads to the bunt group here. With eBST_BUNT_SUDDEN_SWING the hit stick is
// shown, whereas the eTPS_QRB9_RTPLAY_THROW_START case accepts both bunt modes.
void TPU_IGInput::ShowAttackTurnInput() {
    if (SwingMode() == BATTER_SWING_MODE::eBST_BUNT_SWING) {
        ActiveInputTypeGroup(GAME_INPUT_TYPE::eIT_BUNT_HIT_GROUP);
        return;
    }
    ActiveInputTypeGroup(GAME_INPUT_TYPE::eIT_MANUAL_HIT_GROUP);
    m_ManHitGroup.ActiveHitStick();
}

// A state without a case leaves the groups as they are, so a new state that must clear the screen
// needs its own entry.
void TPU_IGInput::OnEnterModule(int32_t eState) {
    using S = TMATCHPLAYER_STATE;
    switch (static_cast<S>(eState)) {
        case S::eTPS_ACTION_TURN_PREPARE:
        case S::eTPS_QRB9_RTPLAY_STRATEGY_TURN:
        case S::eTPS_QRB9_RTPLAY_AI_STRATEGY_TURN:
            // The groups live as long as the switcher and are reused from turn to turn, so the one
            // shown is built again from the play info on each entry. The else branch also serves
            // the case without play info.
            if (PlayerAttacks()) {
                ActiveInputTypeGroup(GAME_INPUT_TYPE::eIT_STB_GROUP);
                m_STBGroup.BuildUIFromPlayInfo();
            } else {
                ActiveInputTypeGroup(GAME_INPUT_TYPE::eIT_BALLTYPE_GROUP);
                m_BallTypeGroup.BuildUIFromPlayInfo();
            }
            break;
        // The tutorial state shows the pitch choice without asking which side the player is on.
        case S::eTPS_QRB9_TUT_PITCHING_BALL_TYPE:
            ActiveInputTypeGroup(GAME_INPUT_TYPE::eIT_BALLTYPE_GROUP);
            m_BallTypeGroup.BuildUIFromPlayInfo();
            break;
        case S::eTPS_ACTION_PTHROW_POS:
            ActiveInputTypeGroup(GAME_INPUT_TYPE::eIT_PTHROWPOS_GROUP);
            m_PitPosGroup.ResetStickPosition();
            break;
        // The swing mode is not consulted here: a bunt has its own state,
        // eTPS_ACTION_BUNT_THROW_START, handled below.
        case S::eTPS_ACTION_THROW_START:
            if (PlayerAttacks()) {
                ActiveInputTypeGroup(GAME_INPUT_TYPE::eIT_MANUAL_HIT_GROUP);
                m_ManHitGroup.ActiveHitStick();
            } else {
                ActiveInputTypeGroup(GAME_INPUT_TYPE::eIT_DEACTIVE_ALL);
            }
            break;
        case S::eTPS_ACTION_BUNT_THROW_START:
            ActiveInputTypeGroup(PlayerAttacks() ? GAME_INPUT_TYPE::eIT_BUNT_HIT_GROUP : GAME_INPUT_TYPE::eIT_DEACTIVE_ALL);
            break;
        // These states clear the input for both sides, so no side check is needed.
        case S::eTPS_ACTION_CHANGE_INNING:
        case S::eTPS_QRB9_RTPLAY_DEFENCE_STURN_COMPLETE:
        case S::eTPS_QRB9_RTPLAY_MY_THROW_START:
        case S::eTPS_ACTION_4BALL_THROW_START:
        case S::eTPS_ACTION_DEADBALL_THROW_START:
        case S::eTPS_ACTION_POUT_THROW_START:
        case S::eTPS_ACTION_PICKOFF_1B:
        case S::eTPS_ACTION_PICKOFF_2B:
        case S::eTPS_ACTION_PICKOFF_3B:
        case S::eTPS_ACTION_HIT_PLAY:
            ActiveInputTypeGroup(GAME_INPUT_TYPE::eIT_DEACTIVE_ALL);
            break;
        // An attacker gets the stick that fits the swing mode, while a defender gets the
        // pitch-position stick, put back to its start so the last pitch's aim does not carry over.
        case S::eTPS_QRB9_RTPLAY_THROWPOS_TURN:
        case S::eTPS_QRB9_RTPLAY_AI_THROWPOS_TURN:
            if (PlayerAttacks()) {
                ShowAttackTurnInput();
            } else {
                ActiveInputTypeGroup(GAME_INPUT_TYPE::eIT_PTHROWPOS_GROUP);
                m_PitPosGroup.ResetStickPosition();
            }
            break;
        case S::eTPS_QRB9_RTPLAY_ATTACK_TURN_COMPLETE:
            ShowAttackTurnInput();
            break;
        case S::eTPS_QRB9_RTPLAY_THROW_START:
            if (!PlayerAttacks()) {
                ActiveInputTypeGroup(GAME_INPUT_TYPE::eIT_DEACTIVE_ALL);
            } else {
                const BATTER_SWING_MODE mode = SwingMode();
                // A sudden bunt counts too. For example, a click on eBTC_ACTION_SUDDEN_BUNT sets
                // eBST_BUNT_SUDDEN_SWING and shows the bunt group; entering this state afterwards
                // finds that mode and keeps the bunt group instead of swapping in the hit stick.
                const bool bunt = mode == BATTER_SWING_MODE::eBST_BUNT_SWING || mode == BATTER_SWING_MODE::eBST_BUNT_SUDDEN_SWING;
                ActiveInputTypeGroup(bunt ? GAME_INPUT_TYPE::eIT_BUNT_HIT_GROUP : GAME_INPUT_TYPE::eIT_MANUAL_HIT_GROUP);
            }
            break;
        case S::eTPS_QRB9_RTPLAY_BUNT_THROW_START:
            if (PlayerAttacks()) {
                ActiveInputTypeGroup(GAME_INPUT_TYPE::eIT_BUNT_HIT_GROUP);
                m_BuntHitGroup.BuildUIFromPlayInfo();
            } else {
                ActiveInputTypeGroup(GAME_INPUT_TYPE::eIT_DEACTIVE_ALL);
            }
            break;
        // Shows the stick without resetting it, so knob and background stay where they were.
        case S::eTPS_QRB9_TUT_PITCHING_THROW_POS:
            ActiveInputTypeGroup(GAME_INPUT_TYPE::eIT_PTHROWPOS_GROUP);
            break;
        default:
            break;
    }
}

void TPU_IGInput::OnClick_Button(int32_t eButton) {
    switch (static_cast<BTC_TYPE>(eButton)) {
        case BTC_TYPE::eBTC_ACTION_BUNT_CANCEL:
            ActiveInputTypeGroup(GAME_INPUT_TYPE::eIT_MANUAL_HIT_GROUP);
            break;
        case BTC_TYPE::eBTC_ACTION_SUDDEN_BUNT: {
            TBAEPlayInfo* play = CurrentPlayInfo();
            // A sudden bunt can start only from a normal swing. The first click changes the mode,
            // so a second click stops here and neither restarts the motion nor overwrites a bunt
            // chosen earlier.
            if (play == nullptr || play->BSWING_MODE() != BATTER_SWING_MODE::eBST_NORMAL_SWING) break;
            play->BSWING_MODE(BATTER_SWING_MODE::eBST_BUNT_SUDDEN_SWING);
            ActiveInputTypeGroup(GAME_INPUT_TYPE::eIT_BUNT_HIT_GROUP);
            TBAETeam* attack = play->ATTACK_TEAM();
            // The motion is optional: without an attacking team or a current batter, the mode and
            // the group have already changed and only the animation is skipped.
            if (TBAEPlayer* batter = attack ? attack->CURR_BATTER() : nullptr)
                batter->PlayAnimation(PLAYER_MOTION_TYPE::ePMT_B_BUNT_START, 0.0f);
            break;
        }
        case BTC_TYPE::eBTC_ACTION_CHANGE_PITCH:
        case BTC_TYPE::eBTC_ACTION_FORMATION_0:
        case BTC_TYPE::eBTC_ACTION_FORMATION_1:
        case BTC_TYPE::eBTC_ACTION_FORMATION_2:
        case BTC_TYPE::eBTC_ACTION_FORMATION_3:
        case BTC_TYPE::eBTC_ACTION_FORMATION_4:
            m_BallTypeGroup.OnClick(eButton);
            break;
        default:
            break;
    }
}

// The value has to be passed as int32_t to arrive here; a bool argument selects the empty overload
// of the class. Any value other than zero turns the batter camera on. The option is set before the
// save and the refresh, so both work with the new value.
void TPU_IGInput::OnValueChange(int32_t iControl, int32_t iValue) {
    if (iControl != static_cast<int32_t>(BTC_TYPE::eBTC_ACTION_CAMERA)) return;
    GAME_OPTION_MANAGER::USE_BATTER_CAMERA(iValue != 0);
    GAME_OPTION_MANAGER::SaveGameOptionData();
    m_BallTypeGroup.RefreshBallTypeGroup();
}

void TPU_IGInput::OnPlayEvent(int32_t ePlayEvent, const std::any& obj) {
    switch (static_cast<PLAY_EVENT>(ePlayEvent)) {
        // Both button groups hear of a formation change, while the setting events below go to the
        // pitch choice alone.
        case PLAY_EVENT::ePE_FORMATION_CHANGE:
            m_BallTypeGroup.OnPlayEvent(ePlayEvent, obj);
            m_STBGroup.OnPlayEvent(ePlayEvent, obj);
            break;
        case PLAY_EVENT::ePE_FORMATION_SETTING:
        case PLAY_EVENT::ePE_FORMATION_SETTING_CLOSE:
            m_BallTypeGroup.OnPlayEvent(ePlayEvent, obj);
            break;
        case PLAY_EVENT::ePE_CLEAR_UI_RUNNER_LEAD:
        case PLAY_EVENT::ePE_UPDATE_UI_RUNNER_LEAD:
            // Exactly one group receives the runner-lead events: the pitch choice for a defender,
            // the steal and bunt buttons otherwise, including when there is no play info.
            if (PlayerDefends())
                m_BallTypeGroup.OnPlayEvent(ePlayEvent, obj);
            else
                m_STBGroup.OnPlayEvent(ePlayEvent, obj);
            break;
        case PLAY_EVENT::ePE_UPDATE_UI_BUNT_TO_HIT:
            ActiveInputTypeGroup(GAME_INPUT_TYPE::eIT_MANUAL_HIT_GROUP);
            m_ManHitGroup.ActiveHitStick();
            break;
        case PLAY_EVENT::ePE_UPDATE_UI_HIT_TO_BUNT:
            ActiveInputTypeGroup(GAME_INPUT_TYPE::eIT_BUNT_HIT_GROUP);
            break;
        // Hides the two batting sticks directly instead of through ActiveInputTypeGroup, so the
        // other three groups keep their state. That path is also what normally informs the
        // emoticon panel, so the panel has to be told here by hand.
        case PLAY_EVENT::ePE_STICK_HIDE_BY_SWING:
            m_ManHitGroup.SetActive(false);
            SetEmoticon(false);
            m_BuntHitGroup.SetActive(false);
            break;
        case PLAY_EVENT::ePE_RTPLAY_AI_ATTACK_TURN_COMPLETE:
            if (PlayerAttacks())
                ShowAttackTurnInput();
            else
                ActiveInputTypeGroup(GAME_INPUT_TYPE::eIT_DEACTIVE_ALL);
            break;
        default:
            break;
    }
}

void TPU_IGInput::OnUIEvent(UI_EVENT eEvent, uint32_t) {
    if (eEvent == UI_EVENT::eUE_QRB9_RTPLAY_STURN_READY) ActiveInputTypeGroup(GAME_INPUT_TYPE::eIT_DEACTIVE_ALL);
}

void TPU_IGInput::SetEmoticon(bool bStickShown) {
    // The panel belongs to the real-time match's in-game group; a match against the computer has none.
    if (TPU_IGEmoticon* emoticon = TPUIGroup_QRB9RTPlayInGame::RTPlayEmoticon()) emoticon->ManHitGroupShow(bStickShown);
}

}  // namespace ballpark
