// The real-time in-game screen's tables of match states and play events: each row shows, hides,
// fades or fills widgets; every state then reaches the input switcher.
#include <cmath>

#include "foundation/AUDIO_CLIP.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SoundOutlet.h"
#include "foundation/TINFO.h"
#include "match/framework/ScoreBoardOutlet.h"
#include "match/framework/StadiumOutlet.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/physics/PitchTrack.h"
#include "match/physics/TBParameter.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/CHANGED_PLAYER_TYPE.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "match/team/TBDTeam.h"
#include "match/physics/TBEObject.h"
#include "tables/RuleTypes.h"
#include "tables/SIAdjustRuleTBL.h"
#include "tables/TBLManager.h"
#include "cards/PlayerRecordManager.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/ingame/IGWidgetParts.h"
#include "ui/ingame/TPUIGroup_QRB9RTPlayInGame.h"

namespace ballpark {

namespace {

using S = TMATCHPLAYER_STATE;
using P = PLAY_EVENT;

// Gives null both when there is no match manager and when the manager has no match running, so
// each caller tests the result once.
const TMatch* CurrentMatch() {
    const TMatchManager* matches = TINFO::TMATCH_MANAGER();
    return matches ? matches->CURR_MATCH() : nullptr;
}

// False covers two cases: the other side is batting, or there is no play info at all. Code that
// must act only for a defending player needs its own test for play.
bool MyTeamAttacks() {
    const TBAEPlayInfo* play = CurrentPlayInfo();
    return play && play->IsMyTeamAttack();
}

void PlayEffect(AUDIO_CLIP eClip) {
    if (SoundOutlet* sound = TINFO::SOUND()) sound->Play(SOUND_TYPE::eST_EFX, eClip, 0.0f, false);
}

void GroundDisplay(bool bHomerun) {
    if (StadiumOutlet* stadium = TINFO::STADIUM_OUTLET()) stadium->ActionDisplay(bHomerun);
}


}  // namespace

// Closes the input groups but leaves the m_GameInput widget itself switched as it was, so a later
// state can open a group without reactivating the widget.
void TPUIGroup_QRB9RTPlayInGame::HideAllInput() { m_GameInput.ActiveInputTypeGroup(GAME_INPUT_TYPE::eIT_DEACTIVE_ALL); }

// Shared by the throw, pickoff and other throw-start rows: once the ball is on its way no input
// may stay open and the turn timer goes away.
void TPUIGroup_QRB9RTPlayInGame::ThrowStarted() {
    HideAllInput();
    m_TImerMessage.DelayActive(false);
}

// Takes the batting side's total from the match rather than adding runs to the number on screen,
// so entering the state twice shows the same score. Input closes before the team test, so it is
// closed even when no team is found.
void TPUIGroup_QRB9RTPlayInGame::ScoringState() {
    const TBAEPlayInfo* play = CurrentPlayInfo();
    const TBAETeam* attack = play ? play->ATTACK_TEAM() : nullptr;
    HideAllInput();
    if (attack == nullptr) return;
    // The attacking side's enum value serves directly as the score index, so it has to agree with
    // the 0 for away and 1 for home that the other rows use.
    m_InGameScore.SetTeamScore(static_cast<int32_t>(play->CURR_ATTACK_TEAM_TYPE()), attack->TOTAL_SCORE());
    m_InGameScore.DelayActive(true);
    ChangeGameState(S::eTPS_QRB9_RTPLAY_GET_POINT);
    m_RunnerBoard.SetActive(false);
    IGShowScoring(*play, m_AddScore);
}

// Shows the whole seconds left of a turn as the rule's limit minus the time already spent in the
// state. Nothing changes when the rule table or the match is absent.
void TPUIGroup_QRB9RTPlayInGame::TurnCountdown(ADJUST_RULE eRule) {
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIAdjustRuleTBL* rules = tables ? tables->GetTable<SIAdjustRuleTBL>(TBL::eTBL_SIADJUST_RULE_TBL) : nullptr;
    const TMatch* match = CurrentMatch();
    if (rules == nullptr || match == nullptr) return;
    // Both times lose their fraction before the subtraction, so the number drops exactly when the
    // state time passes a whole second. A limit of 15 at 3.7 seconds gives 15 - 3 = 12; cutting
    // the difference 11.3 instead would give 11.
    const int32_t remain = static_cast<int32_t>(std::trunc(rules->GetData(eRule))) -
                           static_cast<int32_t>(std::trunc(match->MD_STATE_TIME()));
    // Zero is still shown. Past the limit the result is negative and the counter keeps its last
    // number.
    if (remain >= 0) m_TImerMessage.FillCounter(remain);
}

// ---- the table of states

void TPUIGroup_QRB9RTPlayInGame::OnEnterModule(int32_t eState) {
    // Everything the rows share is looked up once here, and each pointer may be null: a row skips
    // the part that needs it and still does the rest. Rows must leave by break, never by return,
    // because the call after the switch is meant for every state.
    TPUIManager* ui = TINFO::UI_MANAGER();
    TBAEPlayInfo* play = CurrentPlayInfo();
    TBAETeam* attack = play ? play->ATTACK_TEAM() : nullptr;
    TBAETeam* defence = play ? play->DEFENSE_TEAM() : nullptr;
    const S state = static_cast<S>(eState);
    switch (state) {
        case S::eTPS_QRB9_RTPLAY_START:
            SetActiveExitBtn(false);
            m_Emoticon.SetActive(false);
            if (ui) ui->UpdateSkipInfo();
            m_Replay.SetActive(false);
            break;
        case S::eTPS_QRB9_RTPLAY_FIRST_TRANSITION_OUT:
        case S::eTPS_QRB9_RTPLAY_SECOND_TRANSITION_OUT:
            // Both transitions report the state, but only the second one brings the score bar back
            // and takes the next-batter panel away.
            if (state == S::eTPS_QRB9_RTPLAY_SECOND_TRANSITION_OUT) {
                m_InGameScore.DelayActive(true);
                m_NextBatter.SetActive(false);
            }
            ChangeGameState(state);
            break;
        case S::eTPS_QRB9_RTPLAY_FIRSTT_TRANSITION_OUT_END:
        case S::eTPS_QRB9_RTPLAY_SECOND_TRANSITION_OUT_END:
            ChangeGameState(state);
            if (play) {
                // Reads inning and scores afresh from the match, with index 1 for home and 0 for
                // away. A missing team shows 0 instead of leaving an old number standing.
                m_InGameScore.SetCurrentInning(play->CURR_INNING());
                m_InGameScore.SetTeamScore(1, play->HOME_TEAM() ? play->HOME_TEAM()->TOTAL_SCORE() : 0);
                m_InGameScore.SetTeamScore(0, play->AWAY_TEAM() ? play->AWAY_TEAM()->TOTAL_SCORE() : 0);
            }
            m_HighLight.FillData();
            if (ui) ui->UpdateSkipInfo();
            break;
        case S::eTPS_QRB9_RTPLAY_SECOND_TRANSITION_IN_END:
            m_InGameScore.SetActive(false);
            m_NextBatter.SetActive(false);
            break;
        case S::eTPS_QRB9_RTPLAY_SETTING:
        case S::eTPS_QRB9_RTPLAY_9INNING_TOP_SETTING:
            // The widget is switched on here, yet HideAllInput a few lines down leaves it with no
            // group open. This also brings input back after the replay row has switched it off.
            m_GameInput.SetActive(true);
            m_Replay.SetActive(false);
            m_TImerMessage.SetActive(false);
            HideAllInput();
            break;
        case S::eTPS_QRB9_RTPLAY_THROW_END_VISUAL1: HideAllInput(); break;
        case S::eTPS_QRB9_RTPLAY_BATTER_APP: {
            ChangeGameState(state);
            m_InGameScore.DelayActive(true);
            HideAllInput();
            m_RunnerBoard.DelayActive(false);
            m_PitchingResult.DelayActive(false);
            m_NextBatter.SetActive(false);
            // A missing team or batter becomes a null card, and the panel is still filled and
            // shown, so FillBatter has to accept null.
            const TBAEPlayer* batter = attack ? attack->CURR_BATTER() : nullptr;
            m_PlayerInfo.FillBatter(static_cast<int32_t>(RECORD_TYPE::eRT_INSTANCE_RECORD),
                                    static_cast<int32_t>(CHANGE_PLAYER_TYPE::E_BATTER), batter ? batter->PLAYER_CARD() : nullptr);
            // Contents and layout are set before the panel is activated, so it does not come up
            // with the previous player on it. The pitcher row below keeps the same order.
            m_PlayerInfo.ActiveInfoTypeBatter();
            m_PlayerInfo.DelayActive(true);
            m_AddScore.SetActive(false);
            RefreshScoreboard();
            break;
        }
        case S::eTPS_QRB9_RTPLAY_10INNING_SETTING:
        case S::eTPS_QRB9_DIRECTOR1_PREPARE:
        case S::eTPS_QRB9_DIRECTOR2_PREPARE: RefreshScoreboard(); break;
        case S::eTPS_QRB9_RTPLAY_PITCHER_APP: {
            ChangeGameState(state);
            m_InGameScore.DelayActive(true);
            // The highlight panel that the director rows switch on is taken away here before the
            // pitcher's card appears.
            m_HighLight.DelayActive(false);
            const TBAEPlayer* pitcher = defence ? defence->CURR_PITCHER() : nullptr;
            m_PlayerInfo.FillPitcher(static_cast<int32_t>(RECORD_TYPE::eRT_INSTANCE_RECORD),
                                     pitcher ? pitcher->PLAYER_CARD() : nullptr);
            m_PlayerInfo.ActiveInfoTypePitcher();
            m_PlayerInfo.DelayActive(true);
            RefreshScoreboard();
            break;
        }
        case S::eTPS_QRB9_RTPLAY_TURN_PREPARE: {
            // The transition event is pushed only while the background tween is active; otherwise
            // the turn is prepared without one.
            if (ui && ui->GetActiveBGWteen()) PushUIEvent(UI_EVENT::eUE_GAME_SCREEN_TRANSITION, 0);
            RefreshScoreboard();
            HideAllInput();
            m_RunnerBoard.DelayActive(false);
            m_PitchingResult.DelayActive(false);
            m_PlayerInfo.DelayActive(false);
            const TBAEPlayer* batter = attack ? attack->CURR_BATTER() : nullptr;
            // Slot 0 of the board belongs to the batter. A null card is passed when there is none,
            // so the last batter does not linger there.
            m_RunnerBoard.SetInfo(0, batter ? batter->PLAYER_CARD() : nullptr);
            // The order matters: all kPins pins go back to their places and lose their out or
            // advance marks first, and only then are the attacking team's runners applied.
            // Clearing afterwards would wipe the new turn's marks.
            for (int32_t slot = 0; slot < TPU_IGRunnerBoard::kPins; ++slot) m_RunnerBoard.ResetPosition(slot);
            m_RunnerBoard.SetAllRunner2Normal();
            m_RunnerBoard.UpdateActionRunners(attack);
            break;
        }
        case S::eTPS_QRB9_RTPLAY_STRATEGY_TURN:
        case S::eTPS_QRB9_RTPLAY_AI_STRATEGY_TURN:
            // The strategy turn is the one place in this table that offers the exit button; the
            // start, inning-change and game-end rows take it away.
            SetActiveExitBtn(true);
            m_InGameScore.DelayActive(true);
            m_RunnerBoard.DelayActive(false);
            m_PitchingResult.DelayActive(false);
            m_PlayerInfo.DelayActive(false);
            // The batting player's timer comes in through DelayActive, while the defending side
            // gets it through SetActive. With no play info the second branch runs.
            if (MyTeamAttacks())
                m_TImerMessage.DelayActive(true);
            else
                m_TImerMessage.SetActive(true);
            // With emoticons turned off in the options, ChangeGameState is not told of this turn;
            // the input switcher still receives the state after the switch.
            if (GAME_OPTION_MANAGER::USE_EMOTICON()) ChangeGameState(state);
            break;
        case S::eTPS_QRB9_RTPLAY_THROW_START:
        case S::eTPS_QRB9_RTPLAY_MY_THROW_START:
            // Testing play itself matters here: MyTeamAttacks() is also false without play info,
            // and its negation would let a null play through to MATCH_PARAM.
            if (play && !play->IsMyTeamAttack()) {
                if (const TBParameter* param = TBAEPlayInfo::MATCH_PARAM(play)) m_ReleaseCall.AciveCall(param->PITCH_RELEASE());
                // The aim marker is handled apart from the release call, so it goes off even when
                // there is no match parameter to judge the release by.
                if (PitchTrack* track = TINFO::PITCH_TRACK(); track && track->AIM_CONTROL()) track->AIM_CONTROL()->SetActiveAim(false);
            }
            ThrowStarted();
            break;
        case S::eTPS_QRB9_RTPLAY_PICKOFF_1B:
        case S::eTPS_QRB9_RTPLAY_PICKOFF_2B:
        case S::eTPS_QRB9_RTPLAY_PICKOFF_3B:
        case S::eTPS_QRB9_RTPLAY_DBALL_THROW_START:
        case S::eTPS_QRB9_RTPLAY_POUT_THROW_START: ThrowStarted(); break;
        case S::eTPS_QRB9_RTPLAY_THROW_END_RESULT:
            m_PitchingResult.DelayActive(true);
            HideAllInput();
            m_PitchingResult.FillData();
            m_InGameScore.FillBallSpeed();
            break;
        case S::eTPS_QRB9_RTPLAY_THROW_END_STEALBASE: m_PitchingResult.DelayActive(false); break;
        case S::eTPS_QRB9_RTPLAY_HIT_DIRECTOR_RESET:
            m_InGameScore.DelayActive(true);
            HideAllInput();
            break;
        case S::eTPS_QRB9_RTPLAY_SIM_HIT_PLAY:
        // The runner board comes on only when the ball is in play. Turn preparation, the strategy
        // turn, scoring, a home run and the inning change each take it off again.
        case S::eTPS_QRB9_RTPLAY_HIT_PLAY: m_RunnerBoard.DelayActive(true); break;
        case S::eTPS_QRB9_RTPLAY_TURN_RESULT:
            if (play) {
                m_InGameScore.SetBallCount(play->STRIKE_COUNT(), play->BALL_COUNT());
                m_InGameScore.SetOutCount(play->OUT_COUNT());
            }
            break;
        case S::eTPS_QRB9_RTPLAY_GET_POINT: ScoringState(); break;
        case S::eTPS_QRB9_RTPLAY_GAME_END:
            if (ui) ui->TRANSITION()->DeActiveTransition();
            HideAllInput();
            m_InGameScore.DelayActive(false);
            m_PitchingResult.DelayActive(false);
            m_RunnerBoard.DelayActive(false);
            m_Emoticon.DelayActive(false);
            m_Emoticon.SetActive(true);
            SetActiveExitBtn(false);
            // The result page is filled before it is activated.
            m_GameEnd.ShowData();
            m_GameEnd.DelayActive(true);
            break;
        case S::eTPS_QRB9_RTPLAY_HOMERUN_1:
            // The score bar, the stadium board, the ground display and the sound are each guarded
            // on their own, so one missing outlet does not silence the others.
            if (play) m_InGameScore.PlayHomerunAni(static_cast<int32_t>(play->CURR_ATTACK_TEAM_TYPE()));
            if (ScoreBoardOutlet* board = TINFO::SCORE_BOARD_OUTLET()) board->PlayHRAni();
            GroundDisplay(true);
            PlayEffect(AUDIO_CLIP::eff_hr_sign);
            HideAllInput();
            m_RunnerBoard.DelayActive(false);
            break;
        // Ends the ground display begun in the first home run state; no other row switches it off.
        case S::eTPS_QRB9_RTPLAY_HOMERUN_END: GroundDisplay(false); break;
        case S::eTPS_QRB9_RTPLAY_CHANGE_INNING:
            HideAllInput();
            m_RunnerBoard.DelayActive(false);
            m_PitchingResult.DelayActive(false);
            m_AddScore.SetActive(false);
            m_InGameScore.DelayActive(true);
            ChangeGameState(state);
            // The cleared count, outs and bases are written as constants, not read from the match,
            // so the bar is empty whether or not the match has already reset its own counts.
            m_InGameScore.SetBallCount(0, 0);
            m_InGameScore.SetOutCount(0);
            m_InGameScore.SetRunner(false, false, false);
            // The next-batter panel is filled before it is activated and stays until the end of
            // the inning change or another row that closes it.
            m_NextBatter.FillData();
            m_NextBatter.DelayActive(true);
            SetActiveExitBtn(false);
            break;
        case S::eTPS_QRB9_RTPLAY_CHANGE_INNING_END:
            m_InGameScore.DelayActive(true);
            // The inning number waits for this state, so during the change itself the bar still
            // shows the half just finished.
            if (play) m_InGameScore.SetCurrentInning(play->CURR_INNING());
            m_NextBatter.DelayActive(false);
            m_PitchingResult.DelayActive(false);
            break;
        case S::eTPS_QRB9_RTPLAY_PITCHER_CHANGE_APP: m_InGameScore.DelayActive(true); break;
        case S::eTPS_QRB9_RTPLAY_AI_THROW_START: m_TImerMessage.DelayActive(false); break;
        case S::eTPS_QRB9_DIRECTOR1_PLAY:
        case S::eTPS_QRB9_DIRECTOR2_PLAY:
            m_InGameScore.DelayActive(true);
            ChangeGameState(state);
            m_HighLight.DelayActive(true);
            break;
        case S::eTPS_QRB9_REPLAY_PLAY:
            // Clears the playing widgets off the screen before the replay panel comes on. The
            // timer, the emoticons and the game-end page are not in this list and keep their
            // state.
            m_InGameScore.DelayActive(false);
            m_GameInput.DelayActive(false);
            m_AddScore.DelayActive(false);
            m_NextBatter.DelayActive(false);
            m_RunnerBoard.DelayActive(false);
            m_PitchingResult.DelayActive(false);
            m_PlayerInfo.DelayActive(false);
            m_Judgement.DelayActive(false);
            m_HighLight.DelayActive(false);
            m_ReleaseCall.DelayActive(false);
            m_TimeMenu.DelayActive(false);
            ChangeGameState(state);
            m_Replay.DelayActive(true);
            break;
        // A state without a row changes no widget here but still goes on to the input switcher.
        default: break;
    }
    // Runs last on purpose: a group opened for this state would be closed again if a row's
    // HideAllInput came after it.
    m_GameInput.OnEnterModule(eState);
}

// ---- the table of play events

void TPUIGroup_QRB9RTPlayInGame::OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) {
    // Unlike the state table, each row here returns on its own, and an event reaches m_GameInput
    // or m_GameEnd only where its row passes it on.
    const TBAEPlayInfo* play = CurrentPlayInfo();
    // Refreshes strikes, balls and outs from the match for the rows that need it. It holds a copy
    // of the play pointer, so it is good only within this call.
    auto counts = [this, play] {
        if (play == nullptr) return;
        m_InGameScore.SetBallCount(play->STRIKE_COUNT(), play->BALL_COUNT());
        m_InGameScore.SetOutCount(play->OUT_COUNT());
    };
    switch (static_cast<P>(ePlayEvent)) {
        case P::ePE_TBO_BASE_OUT:
        case P::ePE_TBA_BASE_OUT: {
            counts();
            // A negative slot means the event's object has no place on the board. The out is then
            // still called, just with no pin marked.
            if (const int32_t slot = IGRunnerSlotOf(tbeObj); slot >= 0) m_RunnerBoard.SetRunnerOut(slot);
            m_Judgement.AciveCall(E_UI_JUDGE_CALL::eUJC_OUT);
            return;
        }
        case P::ePE_TBA_UPDATE_COUNT: counts(); return;
        case P::ePE_TBA_RUNNER_CLEAR_ADVANCE:
            if (const int32_t slot = IGRunnerSlotOf(tbeObj); slot >= 0) m_RunnerBoard.SetRunnerNormal(slot);
            return;
        case P::ePE_TBA_RUNNER_ACTIVE_ADVANCE:
            if (const int32_t slot = IGRunnerSlotOf(tbeObj); slot >= 0) m_RunnerBoard.SetRunnerAdvance(slot);
            return;
        case P::ePE_FORMATION_CHANGE:
        case P::ePE_FORMATION_SETTING:
        case P::ePE_FORMATION_SETTING_CLOSE:
        case P::ePE_CLEAR_UI_RUNNER_LEAD:
        case P::ePE_UPDATE_UI_RUNNER_LEAD:
        case P::ePE_UPDATE_UI_HIT_TO_BUNT:
        case P::ePE_STICK_HIDE_BY_SWING:
        case P::ePE_UPDATE_UI_SWITCH_BATTING_MODE:
        case P::ePE_RTPLAY_AI_ATTACK_TURN_COMPLETE: m_GameInput.OnPlayEvent(ePlayEvent, tbeObj); return;
        case P::ePE_TBA_SUDDEN_BUNT_START:
            // The bunt buttons open only for the player whose side is batting; on defence the
            // event changes nothing.
            if (MyTeamAttacks()) m_GameInput.ActiveInputTypeGroup(GAME_INPUT_TYPE::eIT_BUNT_HIT_GROUP);
            return;
        case P::ePE_TBA_FROCE_UPDATE:
            counts();
            // A full resync of the bar: scores and inning are overwritten from the match, with 0
            // for a team that is missing.
            if (play) {
                m_InGameScore.SetTeamScore(0, play->AWAY_TEAM() ? play->AWAY_TEAM()->TOTAL_SCORE() : 0);
                m_InGameScore.SetTeamScore(1, play->HOME_TEAM() ? play->HOME_TEAM()->TOTAL_SCORE() : 0);
                m_InGameScore.SetCurrentInning(play->CURR_INNING());
            }
            return;
        case P::ePE_MATCH_TIMER_CHANGE_SEC: {
            const TMatch* match = CurrentMatch();
            // With no match the state becomes eTPS_NONE, which fits neither test, so a stray tick
            // does nothing. The state picks which of the two time limits is counted down.
            const S state = match ? match->MD_STATE() : S::eTPS_NONE;
            if (state == S::eTPS_QRB9_RTPLAY_STRATEGY_TURN || state == S::eTPS_QRB9_RTPLAY_AI_STRATEGY_TURN)
                TurnCountdown(ADJUST_RULE::eAR_STRATEGY_TIME);
            else if (state == S::eTPS_QRB9_RTPLAY_THROWPOS_TURN || state == S::eTPS_QRB9_RTPLAY_AI_THROWPOS_TURN)
                TurnCountdown(ADJUST_RULE::eAR_THROWPOS_TIME);
            return;
        }
        // This tick and the next name their time limit themselves, so the match state is not
        // consulted.
        case P::ePE_MATCH_TIMER_CHANGE_SEC1: TurnCountdown(ADJUST_RULE::eAR_STRATEGY_TIME); return;
        case P::ePE_MATCH_TIMER_CHANGE_SEC2: TurnCountdown(ADJUST_RULE::eAR_THROWPOS_TIME); return;
        // Index 0 is the away side and 1 the home side. These two rows also close that side's
        // emoticon list, while the NETWORK rows show the emoticon and leave the list alone.
        case P::ePE_UPDATE_AWAY_EMOTICON_TYPE:
            m_Emoticon.ActiveEmoticon(0);
            m_Emoticon.CloseTeamTypeEmoticonList(0);
            return;
        case P::ePE_UPDATE_HOME_EMOTICON_TYPE:
            m_Emoticon.ActiveEmoticon(1);
            m_Emoticon.CloseTeamTypeEmoticonList(1);
            return;
        case P::ePE_NETWORK_UPDATE_AWAY_EMOTICON_TYPE: m_Emoticon.ActiveEmoticon(0); return;
        case P::ePE_NETWORK_UPDATE_HOME_EMOTICON_TYPE: m_Emoticon.ActiveEmoticon(1); return;
        case P::ePE_RTPLAY_REMATCH_IAM_READY:
        case P::ePE_RTPLAY_REMATCH_OUSER_READY:
        case P::ePE_RTPLAY_REMATCH_OUSER_EXIT: m_GameEnd.OnPlayEvent(ePlayEvent, tbeObj); return;
        case P::ePE_RTPLAY_GIVEUP_ALARM:
            if (GameObject* notice = m_GiveUpPopup.get()) ShowObject(notice->transform(), true);
            return;
        default:
            // Any event without a row may still be an umpire's call. The base-out events have
            // their own row because they also update the counts and mark the runner.
            if (const E_UI_JUDGE_CALL call = TPU_IGJudgement::CallOfPlayEvent(ePlayEvent); call != E_UI_JUDGE_CALL::eUJC_NONE)
                m_Judgement.AciveCall(call);
            return;
    }
}

}  // namespace ballpark
