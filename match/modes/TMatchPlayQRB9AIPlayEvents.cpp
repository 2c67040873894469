// TMatchPlayQRB9AIPlay: the play events that move the state graph during a play, the turn-end check
// that closes a play, and the turn result, which stores the plate appearance and decides between next
// ball, next batter, run scored, change of inning and game end.
#include "cards/PlayerCard.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/MatchRecordBuilder.h"
#include "match/framework/ScoreBoardOutlet.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchDirector.h"
#include "match/framework/TMatchReplayer.h"
#include "match/framework/UmpireCrew.h"
#include "match/modes/InGameUIOutlet.h"
#include "match/modes/TMatchPlayQRB9AIPlay.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBHitBallObject.h"
#include "match/physics/GObjectManager.h"
#include "match/physics/TBParameter.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/PLAYER_AI.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "match/team/TBDTeam.h"

namespace ballpark {

using S = TMATCHPLAYER_STATE;
using E = PLAY_EVENT;
using TR = TURN_RESULT;

// The pointer form of any_cast gives null on a type mismatch instead of throwing, and it matches
// only the exact stored type. A TBAEPlayer* kept as such is therefore not found as a TBEObject*,
// and both must be tried. The result is null for an empty value and for an object that is not a
// player.
TBAEPlayer* TMatchPlayQRB9AIPlay::PlayerOf(const std::any& tbeObj) {
    if (const auto* p = std::any_cast<TBAEPlayer*>(&tbeObj)) return *p;
    if (const auto* o = std::any_cast<TBEObject*>(&tbeObj)) return dynamic_cast<TBAEPlayer*>(*o);
    return nullptr;
}

// ---------------------------------------------------------------- decisions

TMATCHPLAYER_STATE TMatchPlayQRB9AIPlay::TurnResultNext(TURN_RESULT eResult) {
    // Maps a result to the state that ApplyTurnResult pushes. A result without a case here gives
    // eTPS_NONE, which the caller takes as nothing to push.
    switch (eResult) {
        case TR::eTR_CHANGE_INNING: return S::eTPS_ACTION_CHANGE_INNING;
        case TR::eTR_GAME_END: return S::eTPS_ACTION_GAME_END;
        case TR::eTR_NEXT_BATTER: return S::eTPS_ACTION_BATTER_APP;
        case TR::eTR_GET_POINT: return S::eTPS_ACTION_GET_POINT;
        case TR::eTR_NEXT_BALL: return S::eTPS_ACTION_CHECK_TURN;
        default: return S::eTPS_NONE;
    }
}

bool TMatchPlayQRB9AIPlay::StoresPlateAppearance(TURN_RESULT eResult) {
    // These are the results of TurnResultNext without eTR_NEXT_BALL: after a next ball the same
    // plate appearance goes on, so there is nothing to store yet.
    return eResult == TR::eTR_CHANGE_INNING || eResult == TR::eTR_GAME_END || eResult == TR::eTR_NEXT_BATTER ||
           eResult == TR::eTR_GET_POINT;
}

// ---------------------------------------------------------------- play events

void TMatchPlayQRB9AIPlay::OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) {
    const auto event = static_cast<E>(ePlayEvent);
    const bool native = m_ePlayerMode == E_MATCHPLAYER_MODE::eMM_NATIVE;
    // Both pointers may be null. A case that needs one tests it itself, so an event can still play
    // its sound or reach the UI without them.
    TBAEPlayInfo* play = m_PlayInfo.get();
    UmpireCrew* umpires = m_UmpireManager.get();
    // The state is read once, on entry. The cases below test this copy and ask PushedState()
    // separately for a change already requested.
    const S state = State();
    switch (event) {
        case E::ePE_TBE_BASE_OUT:
        case E::ePE_TBE_STEALBASE_START:
        case E::ePE_TBE_HIT:
        case E::ePE_TBE_BUNT_HIT:
        case E::ePE_TBE_JUDGE_THROWBALL:
        case E::ePE_TBE_CALC_TURNEND:
        case E::ePE_TBE_DESTROY_ALL_ABALL:
        case E::ePE_TBE_CREATE_THROW_BALL:
        case E::ePE_TBO_STRIKE:
        case E::ePE_TBO_BALL:
        case E::ePE_TBO_STRIKE_OUT:
        case E::ePE_TBO_BASE_ON_BALLS:
        case E::ePE_TBO_HIT_BY_PITCH:
        case E::ePE_TBO_FOULBALL:
        case E::ePE_TBO_HITBALL_CREATE:
        case E::ePE_TBO_BASE_SAFE:
        case E::ePE_TBO_BASE_OUT:
            if (m_MatchDirector) {
                // The payload may hold a TBEObject* or a TBAEPlayer*. The first is passed on as it
                // is, the second goes through PlayerOf, and the director gets null if it is
                // neither.
                TBEObject* const* object = std::any_cast<TBEObject*>(&tbeObj);
                m_MatchDirector->OnPlayEvent(ePlayEvent, object ? *object : PlayerOf(tbeObj));
            }
            return;
        case E::ePE_TBA_BASE_SAFE: CallBaseSafe(ePlayEvent, tbeObj); return;
        case E::ePE_TBA_BASE_OUT: CallBaseOut(ePlayEvent, tbeObj); return;
        case E::ePE_TBA_PITCHER_THROW: PushState(ReleaseNext(state)); return;
        case E::ePE_TBA_BATTER_HIT_START:
        case E::ePE_TBA_BATTER_BUNT_HIT:
            if (!play) return;
            // The bat meets the ball only while the throw is still on. Once eTPS_ACTION_THROW_END
            // has been pushed, or in another state, the swing is marked late and handled as a
            // miss, even though the event is a hit start or bunt.
            if (state == S::eTPS_ACTION_THROW && PushedState() != S::eTPS_ACTION_THROW_END) {
                ProcessBatterHit(false);
            } else {
                play->SetBatterSwingJudge(BATTER_SWING_JUDGMENT::eBSJ_LATE);
                ProcessBatterHutSwing(false);
            }
            return;
        case E::ePE_TBA_STRIKE: CallStrike(ePlayEvent, tbeObj, true); return;
        case E::ePE_TBA_BALL:
            if (!play) return;
            Sound(AUDIO_CLIP::eff_call_ball_one);
            // Slot 0 is 1 when the user's team bats and 2 when it pitches. The slots are filled
            // before ReserveCommentary asks for the line that goes with them.
            Commentary(0, MyTeamAttack() ? 1 : 2);
            Commentary(1, play->BALL_COUNT());
            Commentary(2, play->STRIKE_COUNT());
            ReserveCommentary(COMMENTARY_TYPE::E_BALL_COUNT, 0.5f);
            if (umpires) umpires->UmpireJudge(BASE_ROLE::eBR_HOME_BASE, UMPIRE_JUDGE_TYPE::eUPJT_M_BALL);
            ToUI(ePlayEvent, tbeObj);
            return;
        case E::ePE_TBA_BASE_ON_BALLS:
            Sound(AUDIO_CLIP::eff_call_baseonballs);
            ReserveCommentary(COMMENTARY_TYPE::E_BASEONBALL, 0.5f);
            ToUI(ePlayEvent, tbeObj);
            return;
        case E::ePE_TBA_STRIKE_OUT: {
            if (!play) return;
            Sound(AUDIO_CLIP::eff_call_strikeout1);
            // The umpire's gesture depends on the outs: a count of 3 picks eUPJT_M_STRIKE_OUT1,
            // while 1 or 2 picks eUPJT_M_STRIKE2.
            if (umpires)
                umpires->UmpireJudge(BASE_ROLE::eBR_HOME_BASE, play->OUT_COUNT() > 2 ? UMPIRE_JUDGE_TYPE::eUPJT_M_STRIKE_OUT1
                                                                                      : UMPIRE_JUDGE_TYPE::eUPJT_M_STRIKE2);
            const int32_t inning = play->CURR_INNING();
            // CURR_INNING counts half-innings, as ScoreBoardRuns halves it to find an inning's
            // score. 17 and 19 are thus the same half of two successive innings (8 and 9 after
            // halving); 16 and 18 get the ordinary value 1.
            Commentary(0, inning == 17 || inning == 19 ? 2 : 1);
            Commentary(1, play->OUT_COUNT());
            Commentary(2, play->BALL_COUNT());
            // Slot 3 tells a strikeout with a swing (2) from one without (1).
            Commentary(3, play->BSWING_TYPE() != BATTER_SWING_TYPE::eBST_NONE ? 2 : 1);
            Commentary(4, PARAM()->BALL_TYPE());
            ReserveCommentary(COMMENTARY_TYPE::E_STRIKE_OUT, 0.5f);
            ToUI(ePlayEvent, tbeObj);
            return;
        }
        case E::ePE_TBA_HOMERUN_END:
            // Relies on ePE_UPIRE_CALL_HOME_RUN having set m_SIResult earlier in the play; with
            // another result the umpire makes no call here.
            if (umpires && native && m_SIResult == SI_RESULT::eSIH_HOMERUN) umpires->UmpireCallHomeRun();
            return;
        case E::ePE_TBA_BALL_BOUND:
            if (!native) return;
            // The landing mark is placed at the ball's first impact point, and only while a hit
            // ball exists and CheckUpdateImpact() is false.
            if (BBHitBallObject* hit = BALLS()->HIT_BALL(); hit && !hit->CheckUpdateImpact()) {
                if (GObjectManager* objects = R27_GLOBAL::PS_OBJMANAGER()) {
                    objects->SetObjectPosition(GOB::Mark, hit->GetFirstImpactPosition());
                    objects->SetActive(GOB::Mark, true);
                }
            }
            // This call too depends on m_SIResult, set by ePE_UPIRE_CALL_2BASE_RUN. A bounce that
            // comes before that event brings no two-base call.
            if (umpires && m_SIResult == SI_RESULT::eSIH_2BASE_RUN) umpires->UmpireCall2Base();
            return;
        case E::ePE_TBA_FOUL_BALL:
            Sound(AUDIO_CLIP::eff_call_foul_2);
            ToUI(ePlayEvent, tbeObj);
            return;
        case E::ePE_TBA_HIT_BY_PITCH:
            Sound(AUDIO_CLIP::eff_call_hitbypitch);
            ToUI(ePlayEvent, tbeObj);
            return;
        case E::ePE_TBA_FLYBALL_CATCH:
            Commentary(0, 0);
            // Slot 1 is set only while the outs are 2 or fewer. With a third out, or without play
            // info, the line is still reserved but this slot is not written here.
            if (play && play->OUT_COUNT() <= 2) Commentary(1, 9);
            ReserveCommentary(COMMENTARY_TYPE::E_HIT_JUDGMENT, 0.5f);
            return;
        case E::ePE_TBA_PICKOFF_1B_THROW: Camera(E_CAMERA_TYPE::eCT_PICK_OFF_1B_ZOOM); return;
        case E::ePE_TBA_PICKOFF_2B_THROW: Camera(E_CAMERA_TYPE::eCT_PICK_OFF_2B_ZOOM); return;
        case E::ePE_TBA_PICKOFF_3B_THROW: Camera(E_CAMERA_TYPE::eCT_PICK_OFF_3B_ZOOM); return;
        case E::ePE_TBA_PTHROW_UPDATE:
            if (play) OnPthrowUpdate();
            return;
        // The batter's out and an out at first are both signalled by the umpire at first base.
        case E::ePE_UPIRE_BATTER_OUT:
        case E::ePE_UPIRE_1BASE_OUT:
            if (umpires) umpires->UmpireJudge(BASE_ROLE::eBR_1BASE, UMPIRE_JUDGE_TYPE::eUPJT_S_BASE_OUT);
            return;
        case E::ePE_UPIRE_2BASE_OUT:
            if (umpires) umpires->UmpireJudge(BASE_ROLE::eBR_2BASE, UMPIRE_JUDGE_TYPE::eUPJT_S_BASE_OUT);
            return;
        case E::ePE_UPIRE_3BASE_OUT:
            if (umpires) umpires->UmpireJudge(BASE_ROLE::eBR_3BASE, UMPIRE_JUDGE_TYPE::eUPJT_S_BASE_OUT);
            return;
        case E::ePE_UPIRE_HOME_OUT:
            if (umpires) umpires->UmpireJudge(BASE_ROLE::eBR_HOME_BASE, UMPIRE_JUDGE_TYPE::eUPJT_S_BASE_OUT);
            return;
        case E::ePE_UPIRE_CALL_FOULBALL:
            // The call events only record the result; the matching CHANGE events further down move
            // the state. m_SIResult is later read by the home run and bounce events, by the replay
            // save and by the turn line.
            m_SIResult = SI_RESULT::eSI_FOULBALL;
            if (umpires) umpires->UmpireCallFoulBall();
            return;
        case E::ePE_UPIRE_CALL_HOME_RUN: m_SIResult = SI_RESULT::eSIH_HOMERUN; return;
        case E::ePE_UPIRE_CALL_2BASE_RUN: m_SIResult = SI_RESULT::eSIH_2BASE_RUN; return;
        case E::ePE_UPIRE_CHANGE_FOULBALL_STATE:
            // A foul needs the defence's own foul result as well as the hit-play state. The home
            // run and two-base changes below check the state alone. Outside hit play all three are
            // ignored.
            if (play && InState(state, S::eTPS_ACTION_HIT_PLAY) && play->DEFENSE_TEAM()->IS_FOUL_RESULT())
                PushState(S::eTPS_ACTION_FOULBALL);
            return;
        case E::ePE_UPIRE_CHANGE_HOMERUN_STATE:
            if (InState(state, S::eTPS_ACTION_HIT_PLAY)) PushState(S::eTPS_ACTION_HOMERUN_1);
            return;
        case E::ePE_UPIRE_CHANGE_2BASERUN_STATE:
            if (InState(state, S::eTPS_ACTION_HIT_PLAY)) PushState(S::eTPS_ACTION_2BASERUN);
            return;
        case E::ePE_TBA_CHECK_USERCONTROL:
            // The wait must not be pushed over a play that is ending or has ended, nor a second
            // time while already waiting. The pushed state is checked too, because the end may
            // have been requested but not yet entered.
            if (InState(state, S::eTPS_ACTION_HIT_END) || InState(state, S::eTPS_ACTION_HIT_COMPLETE) ||
                InState(state, S::eTPS_USER_CONTROL_WAIT) || InState(PushedState(), S::eTPS_ACTION_HIT_END))
                return;
            PushState(S::eTPS_USER_CONTROL_WAIT);
            return;
        case E::ePE_TBA_TURN_END:
            // CalcTurnEndMessage uses m_PlayInfo without a test, so the check belongs here. An
            // event without a player arrives there as null, which selects its other branch.
            if (play) CalcTurnEndMessage(PlayerOf(tbeObj));
            return;
        case E::ePE_DPLAYER_INFO_CALC_DEFENCE_PLAYER:
        case E::ePE_DPLAYER_INFO_RECV_PLAYER:
            if (InGameUIOutlet* ui = TINFO::INGAME_UI_OUTLET()) ui->ApplyFielderInfoLabel(PlayerOf(tbeObj));
            return;
        case E::ePE_CAMERA_LERP_COMPLETE: {
            // The second half of the camera move begun by the timer event: each rotating view
            // settles into its fixed first-base view once the blend is done. The type is read
            // once, so one event makes at most one step.
            const E_CAMERA_TYPE camera = CameraType();
            if (camera == E_CAMERA_TYPE::eCT_HIT_CENTER_ROT_1B) Camera(E_CAMERA_TYPE::eCT_HIT_CENTER_1B);
            if (camera == E_CAMERA_TYPE::eCT_HIT_RIGHT_ROT_1B) Camera(E_CAMERA_TYPE::eCT_HIT_RIGHT_1B);
            if (camera == E_CAMERA_TYPE::eCT_HIT_LEFT_ROT_1B) Camera(E_CAMERA_TYPE::eCT_HIT_LEFT_1B);
            return;
        }
        case E::ePE_CAMERA_TIMER_COMPLETE: {
            const E_CAMERA_TYPE camera = CameraType();
            // eCT_NONE stands for no change, so a timer that ends in another view leaves the
            // camera alone. From eCT_HIT_LEFT, the timer starts a blend to eCT_HIT_LEFT_ROT_1B,
            // and the lerp-complete event then switches to eCT_HIT_LEFT_1B.
            E_CAMERA_TYPE next = E_CAMERA_TYPE::eCT_NONE;
            if (camera == E_CAMERA_TYPE::eCT_HIT_LEFT) next = E_CAMERA_TYPE::eCT_HIT_LEFT_ROT_1B;
            if (camera == E_CAMERA_TYPE::eCT_HIT_RIGHT) next = E_CAMERA_TYPE::eCT_HIT_RIGHT_ROT_1B;
            if (camera == E_CAMERA_TYPE::eCT_HIT_CENTER) next = E_CAMERA_TYPE::eCT_HIT_CENTER_ROT_1B;
            if (next != E_CAMERA_TYPE::eCT_NONE) Camera(next, CAMERA_ACTION::eCA_LERP, 0.3f);
            return;
        }
        default: return;
    }
}

void TMatchPlayQRB9AIPlay::CallBaseSafe(int32_t ePlayEvent, const std::any& tbeObj) {
    Sound(AUDIO_CLIP::eff_call_safe2);
    ToUI(ePlayEvent, tbeObj);
}

// Without play info the whole call is dropped, including sound and UI. bCountCommentary leaves out
// only the spoken count; the umpire's gesture and the UI event follow either way.
void TMatchPlayQRB9AIPlay::CallStrike(int32_t ePlayEvent, const std::any& tbeObj, bool bCountCommentary) {
    const TBAEPlayInfo* play = m_PlayInfo.get();
    if (!play) return;
    Sound(AUDIO_CLIP::eff_call_strike3);
    if (m_UmpireManager) m_UmpireManager->UmpireJudge(BASE_ROLE::eBR_HOME_BASE, UMPIRE_JUDGE_TYPE::eUPJT_M_STRIKE1);
    if (bCountCommentary) {
        Commentary(0, play->BALL_COUNT());
        Commentary(1, play->STRIKE_COUNT());
        ReserveCommentary(COMMENTARY_TYPE::E_FULL_BALL_COUNT, 0.5f);
    }
    ToUI(ePlayEvent, tbeObj);
}

// Uses the same commentary type as a caught fly ball; slot 0 tells them apart, 6 here and 0 there.
// No play info is needed.
void TMatchPlayQRB9AIPlay::CallBaseOut(int32_t ePlayEvent, const std::any& tbeObj) {
    Sound(AUDIO_CLIP::eff_call_out2);
    Commentary(0, 6);
    ReserveCommentary(COMMENTARY_TYPE::E_HIT_JUDGMENT, 0.5f);
    ToUI(ePlayEvent, tbeObj);
}

// ---------------------------------------------------------------- the turn-end check

void TMatchPlayQRB9AIPlay::CalcTurnEndMessage(TBAEPlayer* tPlayer) {
    // Both states are copied before anything is pushed, so the tests below do not see a push made
    // by this same call.
    const S state = State();
    const S pushed = PushedState();
    if (tPlayer) {
        // The defence is told of the player in every state, even when no state change follows.
        m_PlayInfo->DEFENSE_TEAM()->TURN_END_PALYER(tPlayer);
        const bool steals = InState(state, S::eTPS_ACTION_THROW_END_STEALBASE) || InState(state, S::eTPS_ACTION_PICKOFF_1B) ||
                            InState(state, S::eTPS_ACTION_PICKOFF_2B) || InState(state, S::eTPS_ACTION_PICKOFF_3B);
        // Steals and pickoffs close through eTPS_ACTION_HIT_END like a batted ball, so that they
        // reach the same ending. The pushed state is tested so that several players ending their
        // turn do not request it again.
        if (steals && !InState(pushed, S::eTPS_ACTION_HIT_END)) PushState(S::eTPS_ACTION_HIT_END);
        // Hit play also respects a pushed eTPS_ACTION_HIT_COMPLETE; otherwise a late fielder's
        // message would replace it with the earlier hit end.
        if (InState(state, S::eTPS_ACTION_HIT_PLAY) && !InState(pushed, S::eTPS_ACTION_HIT_END) && !InState(pushed, S::eTPS_ACTION_HIT_COMPLETE))
            PushState(S::eTPS_ACTION_HIT_END);
        return;
    }
    // From here on the event named no player. A finished home run goes straight to the turn
    // result, without passing through the hit end.
    if (InState(state, S::eTPS_ACTION_HOMERUN_END)) {
        PushState(S::eTPS_ACTION_TURN_RESULT);
        return;
    }
    // The play is already closing, so a repeated event must not enter the hit end again. In any
    // other state the push below closes the play.
    if (InState(state, S::eTPS_ACTION_HIT_END)) return;
    if (!InState(pushed, S::eTPS_ACTION_HIT_END)) PushState(S::eTPS_ACTION_HIT_END);
}

// ---------------------------------------------------------------- the turn result

void TMatchPlayQRB9AIPlay::OnEnterTurnResult() {
    TBAEPlayInfo& play = *m_PlayInfo;
    ClearReplayStatus();
    if (InGameUIOutlet* ui = TINFO::INGAME_UI_OUTLET()) ui->ClearFielderInfoLabel();
    // The record must be taken before CloseTurn, which processes the result and then overwrites
    // m_CurrentOutCount, the out count this play started from.
    const TURN_RECORD_SUMMARY record = MatchRecordBuilder::CalcTurnRecord(play, static_cast<uint8_t>(m_CurrentOutCount));
    // While the user's team bats, the defence is the other side, so this check concerns the
    // opposing pitcher only.
    if (MyTeamAttack()) CheckPitcherChange();
    CloseTurn(record);
    CheckPitchersAtTurnEnd(record);
    // Comes last because it acts on m_eLastTurnResult, which CloseTurn sets, and because it pushes
    // the next state.
    ApplyTurnResult();
}

void TMatchPlayQRB9AIPlay::CloseTurn(const TURN_RECORD_SUMMARY& record) {
    BALLS()->DestroyAllBall();
    // The line is begun before ProcessTurnResult so that it holds the batter, pitcher, count and
    // outs as the play left them. NoteTurnLine adds the outcome afterwards.
    PLATE_APPEARANCE_LINE line = TurnLineBefore();
    line.record = record;
    int32_t runs = 0;
    m_eLastTurnResult = ProcessTurnResult(runs);
    // runs is filled by ProcessTurnResult through its reference; the board is touched only when
    // somebody scored.
    if (runs > 0) ScoreBoardRuns();
    NoteTurnLine(std::move(line), runs);
    // The next play's record counts its outs from here: a runner put out while the batter stays at
    // the plate is an out of this play, not of the next one too.
    m_CurrentOutCount = m_PlayInfo->OUT_COUNT();
}

// True only if the player in the batter slot still has both the batter's role and the batter's run
// state. An empty slot gives false.
bool TMatchPlayQRB9AIPlay::BatterStaysAtPlate() const {
    const TBAETeam* attack = m_PlayInfo->ATTACK_TEAM();
    const TBAEPlayer* batter = attack->ATTACK_RUNNER()->GetRunner(RUNNER_TYPE::eRT_BATTER);
    return batter && batter->PLAYER_ROLE() == SIPLAYER_ROLE::eSR_BATTER && batter->RUN_STATE() == RUNNER_STATE::eRRE_BATTER;
}

void TMatchPlayQRB9AIPlay::CheckPitcherChange() {
    // The reason itself is not passed on: any reason other than E_NONE makes the defence check for
    // a required new pitcher.
    if (PitchingChangeRule::TurnResultCondition(*m_PlayInfo) != PITCHING_CHANGE_REASON::E_NONE)
        m_PlayInfo->DEFENSE_TEAM()->CHECK_CHANGE_PLAYER(CHANGED_PLAYER_TYPE::eCPT_PITCHER_REQUIRE);
}

// homeInPoint is an output: the number of runs the play brought in, which CloseTurn passes to the
// turn line.
TURN_RESULT TMatchPlayQRB9AIPlay::ProcessTurnResult(int32_t& homeInPoint) {
    return PLAYER_AI::ProcessTurnResult(*m_PlayInfo, homeInPoint);
}

void TMatchPlayQRB9AIPlay::ApplyTurnResult() {
    TBAEPlayInfo& play = *m_PlayInfo;
    // A half-inning that ends with the batter still at the plate (a runner put out for the third out,
    // on a play that may have scored a run first) leaves him to lead off his side's next one.
    const bool thirdOut = m_eLastTurnResult == TR::eTR_CHANGE_INNING || (m_eLastTurnResult == TR::eTR_GET_POINT && play.OUT_COUNT() > 2);
    // A scoring play reports eTR_GET_POINT even when it also ends the half-inning, so the outs
    // decide: a run with 3 outs counts as a third out, a run with 2 does not.
    if (thirdOut) {
        TBAETeam* attack = play.ATTACK_TEAM();
        const TBAEPlayer* batter = attack->CURR_BATTER();
        if (batter && batter->PLAYER_ROLE() == SIPLAYER_ROLE::eSR_BATTER && batter->RUN_STATE() == RUNNER_STATE::eRRE_BATTER)
            attack->SetBattingOrderSattus(BATTING_ORDER_STATUS::eBOS_CURR_BATTER);
    }
    // Saved before the next state is pushed, with both results as plain integers. A next ball
    // saves nothing.
    if (m_Replayer && StoresPlateAppearance(m_eLastTurnResult))
        m_Replayer->SaveReplayData(static_cast<int32_t>(m_SIResult), static_cast<int32_t>(m_eLastTurnResult));
    // The count is cleared here only for a next batter. After a next ball it has to stand, since
    // the same batter continues.
    if (m_eLastTurnResult == TR::eTR_NEXT_BATTER) {
        play.SetBallCount(0, 0);
        UIRefresh();
    }
    const S next = TurnResultNext(m_eLastTurnResult);
    if (next != S::eTPS_NONE) PushState(next);
}

void TMatchPlayQRB9AIPlay::ClearReplayStatus() {
    TBAEPlayInfo& play = *m_PlayInfo;
    TBAETeam* defense = play.DEFENSE_TEAM();
    TBAETeam* attack = play.ATTACK_TEAM();
    // On each side the replay data is cleared first and the action updated after, so the update
    // starts from the cleared status.
    defense->DefenseClearReplay();
    defense->UpdateDefenceAction();
    attack->RunnerClearReplay();
    attack->UpdateAttackAction();
    if (m_UmpireManager) m_UmpireManager->UmpireClearReplay();
}

void TMatchPlayQRB9AIPlay::ScoreBoardRuns() const {
    const TBAEPlayInfo& play = *m_PlayInfo;
    const TBAETeam* attack = play.ATTACK_TEAM();
    ScoreBoardOutlet* board = TINFO::SCORE_BOARD_OUTLET();
    // The board is optional, and without team data there is no inning score to show; the update is
    // then skipped.
    if (!board || !attack || !attack->TEAM_DATA()) return;
    // The board gets the half-inning number itself, but the team's score is looked up by inning:
    // half-innings 4 and 5 both read index 2.
    board->UpdateScore(play.CURR_INNING(), play.CURR_ATTACK_TEAM_TYPE(), attack->TOTAL_SCORE(),
                       attack->TEAM_DATA()->GetInningScore(play.CURR_INNING() / 2));
}

void TMatchPlayQRB9AIPlay::OnEnterGetPoint() { Camera(E_CAMERA_TYPE::eCT_SCORE); }

PLATE_APPEARANCE_LINE TMatchPlayQRB9AIPlay::TurnLineBefore() const {
    const TBAEPlayInfo& play = *m_PlayInfo;
    PLATE_APPEARANCE_LINE line;
    line.inning = play.CURR_INNING();
    const TBAETeam* attack = play.ATTACK_TEAM();
    const TBAETeam* defense = play.DEFENSE_TEAM();
    // The batter slot among the runners comes first; the batting order's current batter serves
    // only when that slot is empty.
    const TBAEPlayer* batter = attack->ATTACK_RUNNER()->GetRunner(RUNNER_TYPE::eRT_BATTER);
    if (!batter) batter = attack->CURR_BATTER();
    // Without a batter or a card the batter fields keep their defaults, and the line is still
    // produced.
    if (const PlayerCard* card = batter ? batter->PLAYER_CARD() : nullptr) {
        line.batterCardID = card->TBL_CARD_ID();
        line.batterName = card->BASE_INFO() ? card->BASE_INFO()->m_Name : std::string();
        line.batterState = batter->RUN_STATE();
    }
    if (const PlayerCard* card = defense->CURR_PITCHER() ? defense->CURR_PITCHER()->PLAYER_CARD() : nullptr) {
        line.pitcherCardID = card->TBL_CARD_ID();
        line.pitcherName = card->BASE_INFO() ? card->BASE_INFO()->m_Name : std::string();
    }
    // A defence with an AI command is taken as the sign that the ball was put in play. The flag
    // also adds one pitch below: 3 counted pitches and then a hit make 4.
    line.batted = defense->AICOMMAND() != AI_COMMAND::eAC_NONE;
    // m_CurrentOutCount still holds the outs from before this play. If a runner is put out with
    // nobody out, outsBefore is 0 and outs becomes 1, and the next play starts from 1.
    line.outsBefore = m_CurrentOutCount;
    // The count holds the balls, strikes and fouls; a ball put in play is one pitch more.
    line.pitches = play.GetBallCount(BALL_COUNT_TYPE::E_PITCHING_1TURN) + (line.batted ? 1 : 0);
    line.fouls = play.GetBallCount(BALL_COUNT_TYPE::E_FOUL);
    return line;
}

void TMatchPlayQRB9AIPlay::NoteTurnLine(PLATE_APPEARANCE_LINE line, int32_t runs) {
    // A pitch after which the batter stays is noted only for what the runners made of it.
    if (m_eLastTurnResult == TR::eTR_NEXT_BALL && line.record.runnerPlays.empty()) return;
    // By now the result has been processed, so the outs and both scores read here are those after
    // the play.
    const TBAEPlayInfo& play = *m_PlayInfo;
    line.siResult = m_SIResult;
    line.turnResult = m_eLastTurnResult;
    line.runs = runs;
    line.outs = play.OUT_COUNT();
    line.awayScore = play.AWAY_TEAM()->TOTAL_SCORE();
    line.homeScore = play.HOME_TEAM()->TOTAL_SCORE();
    // Must run before the push below, which moves the line away and leaves its strings unusable.
    NotePitcherLine(line);
    m_TurnLines.push_back(std::move(line));
}

}  // namespace ballpark
