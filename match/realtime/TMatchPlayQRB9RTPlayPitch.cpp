// TMatchPlayQRB9RTPlay: the pitch states of both clients (pitch start, flight and end; pick-offs,
// pitch-outs and hit-by-pitch pitches; the catcher's steal throw), the swing on both clients, the
// contact decision of the batting client and the two ways of playing a batted ball: an action hit
// played live on both from the same hit values and clock, and a simulated hit played back on both
// from the batting client's timeline.
#include <utility>

#include "cards/PlayerCard.h"
#include "engine/log/Verbose.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchDirector.h"
#include "match/framework/TimeScaleManager.h"
#include "match/framework/UmpireCrew.h"
#include "match/modes/InGameUIOutlet.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBHitBallObject.h"
#include "match/physics/BBPithcerThrowBall.h"
#include "match/physics/GObjectManager.h"
#include "match/physics/PitchTrack.h"
#include "match/physics/TBParameter.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/TBAEObject.h"
#include "match/players/TBAEPlayer.h"
#include "match/realtime/TMatchPlayQRB9RTPlay.h"
#include "match/team/PLAYER_AI.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "match/timeline/TBE_Recorder.h"
#include "tables/SIInGameUITBL.h"

namespace ballpark {

using S = TMATCHPLAYER_STATE;
using PMT = PLAYER_MOTION_TYPE;
using BSM = BATTER_SWING_MODE;
using NBR = NETWORK_BATTER_RESULT;
using RHT = RTPLAY_HIT_TYPE;

namespace {

// The two bunt modes count alike for the contact mark, the received swing's motion and the bunt
// flag of a received hit. The rewind of an action hit does not use this test and looks for the
// plain bunt mode alone.
bool BuntMode(BSM eMode) { return eMode == BSM::eBST_BUNT_SWING || eMode == BSM::eBST_BUNT_SUDDEN_SWING; }

}  // namespace

// ---------------------------------------------------------------- the mode's states

TMATCHPLAYER_STATE TMatchPlayQRB9RTPlay::ModeState(TMATCHPLAYER_STATE eActionState) const {
    // Turns a state of the action play into this mode's own, so that rules written for the action
    // play lead into the states handled below. The simulated hit's states are not reached through
    // this table: they are pushed directly where the hit is handed over or received.
    switch (eActionState) {
        case S::eTPS_ACTION_GAME_END: return S::eTPS_QRB9_RTPLAY_GAME_END_READY;
        case S::eTPS_ACTION_CHECK_TURN: return S::eTPS_QRB9_RTPLAY_CHECK_TURN;
        case S::eTPS_ACTION_CHANGE_INNING: return S::eTPS_QRB9_RTPLAY_CHANGE_INNING;
        case S::eTPS_ACTION_PITCHER_CHANGE_APP: return S::eTPS_QRB9_RTPLAY_PITCHER_CHANGE_APP;
        case S::eTPS_ACTION_BATTER_APP: return S::eTPS_QRB9_RTPLAY_BATTER_APP;
        case S::eTPS_ACTION_THROW_START: return S::eTPS_QRB9_RTPLAY_THROW_START;
        case S::eTPS_ACTION_BUNT_THROW_START: return S::eTPS_QRB9_RTPLAY_BUNT_THROW_START;
        case S::eTPS_ACTION_THROW: return S::eTPS_QRB9_RTPLAY_THROW;
        case S::eTPS_ACTION_THROW_END: return S::eTPS_QRB9_RTPLAY_THROW_END;
        case S::eTPS_ACTION_THROW_END_RESULT: return S::eTPS_QRB9_RTPLAY_THROW_END_RESULT;
        case S::eTPS_ACTION_THROW_END_VISUAL1: return S::eTPS_QRB9_RTPLAY_THROW_END_VISUAL1;
        case S::eTPS_ACTION_THROW_END_VISUAL2: return S::eTPS_QRB9_RTPLAY_THROW_END_VISUAL2;
        case S::eTPS_ACTION_BATTER_ACTION: return S::eTPS_QRB9_RTPLAY_BATTER_ACTION;
        case S::eTPS_ACTION_THROW_END_STEALBASE: return S::eTPS_QRB9_RTPLAY_THROW_END_STEALBASE;
        // The hit batter's pitch ends in the dead-ball action.
        case S::eTPS_ACTION_DEADBALL_THROW_START: return S::eTPS_QRB9_RTPLAY_DBALL_THROW_START;
        case S::eTPS_ACTION_DEADBALL_THROW: return S::eTPS_QRB9_RTPLAY_DBALL_THROW;
        case S::eTPS_ACTION_DEADBALL_THROW_END: return S::eTPS_QRB9_RTPLAY_DBALL_THROW_END;
        case S::eTPS_ACTION_POUT_THROW_START: return S::eTPS_QRB9_RTPLAY_POUT_THROW_START;
        case S::eTPS_ACTION_POUT_THROW: return S::eTPS_QRB9_RTPLAY_POUT_THROW;
        case S::eTPS_ACTION_PICKOFF_1B: return S::eTPS_QRB9_RTPLAY_PICKOFF_1B;
        case S::eTPS_ACTION_PICKOFF_2B: return S::eTPS_QRB9_RTPLAY_PICKOFF_2B;
        case S::eTPS_ACTION_PICKOFF_3B: return S::eTPS_QRB9_RTPLAY_PICKOFF_3B;
        // The one entry that depends on the side: the batting client goes on to send its result,
        // the fielding client to wait for it.
        case S::eTPS_ACTION_TURN_RESULT: return TurnResultState();
        case S::eTPS_ACTION_GET_POINT: return S::eTPS_QRB9_RTPLAY_GET_POINT;
        case S::eTPS_ACTION_HIT_TIMEMACHINE_PLAY: return S::eTPS_QRB9_RTPLAY_HIT_DIRECTOR_PLAY;
        case S::eTPS_ACTION_HIT_TIMEMACHINE_RESET: return S::eTPS_QRB9_RTPLAY_HIT_DIRECTOR_RESET;
        case S::eTPS_ACTION_HIT_PLAY: return S::eTPS_QRB9_RTPLAY_HIT_PLAY;
        case S::eTPS_ACTION_HIT_END: return S::eTPS_QRB9_RTPLAY_HIT_END;
        case S::eTPS_ACTION_HIT_COMPLETE: return S::eTPS_QRB9_RTPLAY_HIT_COMPLETE;
        case S::eTPS_ACTION_FOULBALL: return S::eTPS_QRB9_RTPLAY_FOULBALL;
        case S::eTPS_ACTION_HOMERUN_1: return S::eTPS_QRB9_RTPLAY_HOMERUN_1;
        case S::eTPS_ACTION_HOMERUN_2: return S::eTPS_QRB9_RTPLAY_HOMERUN_2;
        case S::eTPS_ACTION_HOMERUN_3: return S::eTPS_QRB9_RTPLAY_HOMERUN_3;
        case S::eTPS_ACTION_HOMERUN_END: return S::eTPS_QRB9_RTPLAY_HOMERUN_END;
        case S::eTPS_ACTION_2BASERUN: return S::eTPS_QRB9_RTPLAY_2BASERUN;
        // A state without a counterpart passes through unchanged, so a state that is already this
        // mode's own may be given here as well.
        default: return eActionState;
    }
}

// The way back for the states in which the user acts: four of this mode's states answer to the
// action play's name, and every other state is returned as it came.
TMATCHPLAYER_STATE TMatchPlayQRB9RTPlay::UserStep(TMATCHPLAYER_STATE eState) const {
    switch (eState) {
        case S::eTPS_QRB9_RTPLAY_STRATEGY_TURN: return S::eTPS_ACTION_TURN_PREPARE;
        case S::eTPS_QRB9_RTPLAY_THROWPOS_TURN: return S::eTPS_ACTION_PTHROW_POS;
        case S::eTPS_QRB9_RTPLAY_THROW: return S::eTPS_ACTION_THROW;
        // The pitch has reached the catcher: the batter may still swing, late.
        case S::eTPS_QRB9_RTPLAY_THROW_END: return S::eTPS_ACTION_THROW_END;
        default: return eState;
    }
}

TMATCHPLAYER_STATE TMatchPlayQRB9RTPlay::TurnResultState() const {
    // Decided by the side at bat at the time of the call, so it must be asked while the teams
    // still hold the sides of the turn being ended.
    return MyTeamAttack() ? S::eTPS_QRB9_RTPLAY_TURN_RESULT : S::eTPS_QRB9_RTPLAY_TURN_RESULT_WAIT;
}

void TMatchPlayQRB9RTPlay::FixedFrame50() const {
    if (TimeScaleManager* scale = TINFO::TIME_SCALE()) scale->SetFixedFrame(E_FIXED_FRAME::eFF_FRAME_50);
}

// Returns true when the state was entered here. False means nothing was done and the entry is left
// to the caller.
bool TMatchPlayQRB9RTPlay::OnEnterPlayState(TMATCHPLAYER_STATE eState) {
    switch (eState) {
        case S::eTPS_QRB9_RTPLAY_PICKOFF_1B:
        case S::eTPS_QRB9_RTPLAY_PICKOFF_2B:
        case S::eTPS_QRB9_RTPLAY_PICKOFF_3B: OnEnterRTPickOff(eState); return true;
        case S::eTPS_QRB9_RTPLAY_DBALL_THROW_START: OnEnterDeadBallThrowStart(); return true;
        case S::eTPS_QRB9_RTPLAY_DBALL_THROW: OnEnterDeadBallThrow(); return true;
        case S::eTPS_QRB9_RTPLAY_DBALL_THROW_END:
            OnEnterDeadBallThrowEnd();
            // Both clients end a hit batter's pitch by themselves, in the dead-ball action.
            m_Match->ForceClearPushedState();
            // The push has to follow the clear, which would drop it too. What
            // OnEnterDeadBallThrowEnd may have queued is gone by now, so the dead-ball action is
            // the state that comes next.
            PushState(S::eTPS_QRB9_RTPLAY_DBALL_ACTION);
            return true;
        case S::eTPS_QRB9_RTPLAY_POUT_THROW_START: OnEnterPOutThrowStart(); return true;
        case S::eTPS_QRB9_RTPLAY_POUT_THROW:
            FixedFrame50();
            OnEnterPOutThrow();
            // Pitch messages that were held back are handed out only after the entry has set the
            // pitch up, so they act on this pitch and not on the one before.
            DeliverHeldPitchMessages();
            return true;
        case S::eTPS_QRB9_RTPLAY_THROW_START: OnEnterRTThrowStart(); return true;
        case S::eTPS_QRB9_RTPLAY_THROW: OnEnterRTThrow(); return true;
        case S::eTPS_QRB9_RTPLAY_THROW_END: OnEnterRTThrowEnd(); return true;
        case S::eTPS_QRB9_RTPLAY_THROW_END_RESULT: OnEnterThrowEndResult(); return true;
        case S::eTPS_QRB9_RTPLAY_THROW_END_VISUAL1: OnEnterThrowVisual1(); return true;
        case S::eTPS_QRB9_RTPLAY_THROW_END_STEALBASE: OnEnterRTThrowEndStealBase(); return true;
        // Both kinds of hit enter their first pass in the same way. They part at its end, where
        // UpdatePlayState sends each to its own reset state.
        case S::eTPS_QRB9_RTPLAY_HIT_DIRECTOR_PLAY:
        case S::eTPS_QRB9_RTPLAY_SIM_HIT_DIRECTOR_PLAY:
            FixedFrame50();
            OnEnterHitdirectorPlay();
            return true;
        case S::eTPS_QRB9_RTPLAY_HIT_DIRECTOR_RESET: OnEnterRTHitDirectorReset(); return true;
        case S::eTPS_QRB9_RTPLAY_SIM_HIT_DIRECTOR_RESET: OnEnterSimHitDirectorReset(); return true;
        case S::eTPS_QRB9_RTPLAY_TURN_RESULT: OnEnterRTTurnResult(); return true;
        case S::eTPS_QRB9_RTPLAY_TURN_RESULT_WAIT: OnEnterTurnResultWait(); return true;
        case S::eTPS_QRB9_RTPLAY_GET_POINT: OnEnterRTGetPoint(); return true;
        case S::eTPS_QRB9_RTPLAY_HOMERUN_1: OnEnterRTHomeRun1(); return true;
        case S::eTPS_QRB9_RTPLAY_HOMERUN_2: OnEnterHomeRun2(); return true;
        case S::eTPS_QRB9_RTPLAY_HOMERUN_3: OnEnterHomeRun3(); return true;
        case S::eTPS_QRB9_RTPLAY_HOMERUN_END: OnEnterHomeRunAdvance(); return true;
        case S::eTPS_QRB9_RTPLAY_2BASERUN: OnEnter2BaseAdvance(); return true;
        case S::eTPS_QRB9_RTPLAY_FOULBALL: OnEnterFoulBall(); return true;
        case S::eTPS_QRB9_RTPLAY_PITCHER_CHANGE_APP:
            if (InGameUIOutlet* ui = TINFO::INGAME_UI_OUTLET()) ui->SkipEnable(true);
            OnEnterPitcherChangeApp();
            return true;
        default: return false;
    }
}

bool TMatchPlayQRB9RTPlay::UpdatePlayState(TMATCHPLAYER_STATE eState) {
    // Asked once for the whole update: the batter action, the dead-ball action and the completed
    // hit all end in this side's turn result state.
    const S turnEnd = TurnResultState();
    switch (eState) {
        case S::eTPS_QRB9_RTPLAY_DBALL_THROW:
            // The side is not asked here: each client ends this pitch when its own ball arrives,
            // without a message from the other.
            if (MovePitchedBall()) PushState(S::eTPS_QRB9_RTPLAY_DBALL_THROW_END);
            return true;
        case S::eTPS_QRB9_RTPLAY_POUT_THROW: {
            // The ball is moved first, so the object manager below works from this frame's ball
            // and not from the last one's.
            const bool arrived = MovePitchedBall();
            if (GObjectManager* objects = R27_GLOBAL::PS_OBJMANAGER())
                if (BBBallManager* balls = BALLS(); balls && balls->PTHROW_BALL()) objects->OnUpdateThrow(*balls->PTHROW_BALL());
            // Only the batting client ends the pitch-out by its own ball. On entering the pitch
            // end it notifies the other client, so the fielding client does not push the state
            // from here.
            if (arrived && MyTeamAttack()) PushState(S::eTPS_QRB9_RTPLAY_THROW_END);
            return true;
        }
        case S::eTPS_QRB9_RTPLAY_THROW:
            // Taken before UpdateThrow, so the snapshot shows the players as they stood before
            // this update changed anything.
            KeepPitchPlaces();
            UpdateThrow();
            return true;
        case S::eTPS_QRB9_RTPLAY_THROW_END: m_Match->PassedTime(S::eTPS_QRB9_RTPLAY_THROW_END_RESULT); return true;
        case S::eTPS_QRB9_RTPLAY_THROW_END_VISUAL1: m_Match->PassedTime(S::eTPS_QRB9_RTPLAY_THROW_END_VISUAL2); return true;
        case S::eTPS_QRB9_RTPLAY_THROW_END_VISUAL2: m_Match->PassedTime(S::eTPS_QRB9_RTPLAY_CHECK_TURN); return true;
        case S::eTPS_QRB9_RTPLAY_BATTER_ACTION:
        case S::eTPS_QRB9_RTPLAY_DBALL_ACTION:
        case S::eTPS_QRB9_RTPLAY_HIT_COMPLETE: m_Match->PassedTime(turnEnd); return true;
        case S::eTPS_QRB9_RTPLAY_HIT_DIRECTOR_PLAY:
            // The first pass lasts as long as m_fModuleChangeTime says. The simulated hit below
            // uses the same time but goes to another reset state.
            m_Match->PassedTime(m_fModuleChangeTime, S::eTPS_QRB9_RTPLAY_HIT_DIRECTOR_RESET);
            return true;
        case S::eTPS_QRB9_RTPLAY_SIM_HIT_DIRECTOR_PLAY:
            m_Match->PassedTime(m_fModuleChangeTime, S::eTPS_QRB9_RTPLAY_SIM_HIT_DIRECTOR_RESET);
            return true;
        // The end of a play and the wait for the user's control are the action play's.
        case S::eTPS_QRB9_RTPLAY_HIT_END: ApplyStateRule(S::eTPS_ACTION_HIT_END); return true;
        case S::eTPS_USER_CONTROL_WAIT: ApplyStateRule(S::eTPS_USER_CONTROL_WAIT); return true;
        case S::eTPS_QRB9_RTPLAY_HOMERUN_END:
        case S::eTPS_QRB9_RTPLAY_2BASERUN:
            // The turn is worked out only after the waiting time of the advance. No state is
            // pushed here; the turn's end is left to CalcTurnEndMessage.
            if (m_Match->WaitTime()) CalcTurnEndMessage(nullptr);
            return true;
        case S::eTPS_QRB9_RTPLAY_HOMERUN_1: m_Match->PassedTime(S::eTPS_QRB9_RTPLAY_HOMERUN_2); return true;
        case S::eTPS_QRB9_RTPLAY_HOMERUN_2: m_Match->PassedTime(S::eTPS_QRB9_RTPLAY_HOMERUN_3); return true;
        case S::eTPS_QRB9_RTPLAY_HOMERUN_3: m_Match->PassedTime(S::eTPS_QRB9_RTPLAY_HOMERUN_END); return true;
        case S::eTPS_QRB9_RTPLAY_GET_POINT:
            // The game end is asked for after the score has been shown, because the runs just
            // added may have decided the game. Otherwise the next turn is checked as usual.
            if (m_Match->WaitTime())
                PushState(PLAYER_AI::CheckGameEnd(*m_PlayInfo) ? S::eTPS_QRB9_RTPLAY_GAME_END_READY : S::eTPS_QRB9_RTPLAY_CHECK_TURN);
            return true;
        case S::eTPS_QRB9_RTPLAY_PITCHER_CHANGE_APP: m_Match->PassedTime(S::eTPS_QRB9_RTPLAY_CHECK_TURN); return true;
        default: return false;
    }
}

// ---------------------------------------------------------------- the pitch

void TMatchPlayQRB9RTPlay::OnEnterRTThrowStart() {
    TBAEPlayInfo& play = *m_PlayInfo;
    TBAETeam* attack = play.ATTACK_TEAM();
    TBAETeam* defense = play.DEFENSE_TEAM();
    // The fielding client without the batter camera looks on from the pitcher's side, where
    // catcher and umpire are in view. They are therefore made visible and put into their waiting
    // motions before the camera is set.
    if (!MyTeamAttack() && !GAME_OPTION_MANAGER::USE_BATTER_CAMERA()) {
        ShowCatcherAndMainUmpire(true);
        if (TBAEPlayer* catcher = defense->CURR_CATHER()) catcher->PlayAnimationForce(PMT::ePMT_C_CATCH_WAIT_5, 1.0f);
        if (m_UmpireManager) m_UmpireManager->PlayAnimation(UMPIRE_TYPE::eUPT_MAIN, kU_wait);
        Camera(E_CAMERA_TYPE::eCT_PITCHER);
    }
    if (PitchTrack* track = TINFO::PITCH_TRACK()) track->ClearTrackDrawList();
    // These three belong to one pitch. A result left from the last pitch would be played as this
    // one's swing, and a flag left set would suppress the swing or the arrival of the new pitch.
    m_NetBatterResult = NBR::eNBR_NONE;
    m_bPitchArrived = false;
    m_bRecvSwingPlayed = false;
    attack->ATTACK_RUNNER()->AdjustStealBase();
    OnEnterCommonThrowStart();
    // The runner count goes into the commentary's slot 0 before the line is played, as the line
    // can only use values that are already there.
    Commentary(0, attack->CalcRunnerCountExceptBatter());
    PlayCommentary(COMMENTARY_TYPE::E_PITCHER_THROW);
    if (PitchTrack* track = TINFO::PITCH_TRACK()) {
        // Whether the strike zone is drawn depends on the match level's entry in the UI table. The
        // bunt contact mark is added only when the batter is set to bunt.
        track->SetActive(E_SZONE_OBJECT::StrikeZone, SIInGameUITBL::UIDefine(INGAME_UI_DEFINE::eIUD_STRIKE_ZONE, play.MatchLevel()));
        if (BuntMode(play.BSWING_MODE())) track->SetActive(E_SZONE_OBJECT::BContact, true);
    }
}

void TMatchPlayQRB9RTPlay::OnEnterRTThrow() {
    FixedFrame50();
    // The clocks and places of the last pitch must go before the first update of this one, or
    // RestorePitchPlaces could pick a frame from the wrong pitch.
    m_PitchPlaces.clear();
    OnEnterThrow();
    // Comes after OnEnterThrow for the same reason as in the pitch-out: a message delivered
    // earlier would meet a pitch that is not set up yet.
    DeliverHeldPitchMessages();
}

void TMatchPlayQRB9RTPlay::KeepPitchPlaces() {
    // Only the fielding client needs the history, since it alone replays a contact that happened
    // earlier on the other client. The batting client keeps its list empty.
    if (MyTeamAttack()) return;
    PitchPlaces frame;
    frame.m_fClock = R27_GLOBAL::FIXED_TIME();
    const TBAETeam& defense = *m_PlayInfo->DEFENSE_TEAM();
    // Starts at the first baseman, so roles that come before him in the enumeration are not kept,
    // and RestorePitchPlaces leaves them where they are.
    for (int role = static_cast<int>(DEFENSE_ROLE::eDR_FBMAN); role < TBAETeam::kFielderCount; ++role)
        if (TBAEPlayer* fielder = defense.GetDefenceLineup(static_cast<DEFENSE_ROLE>(role)))
            frame.m_Places.emplace_back(fielder, fielder->GetPosition());
    for (TBAEPlayer* runner : m_PlayInfo->ATTACK_TEAM()->ATTACK_RUNNER()->RUNNER_LIST())
        if (runner) frame.m_Places.emplace_back(runner, runner->GetPosition());
    // Frames are added in the order of the updates, so their clocks rise through the list.
    // RestorePitchPlaces relies on this.
    m_PitchPlaces.push_back(std::move(frame));
}

void TMatchPlayQRB9RTPlay::RestorePitchPlaces(float fClock) {
    // The last frame kept at or before the contact clock (half a frame's slack for the clock's sums).
    const PitchPlaces* found = nullptr;
    // The loop does not stop at the first match, so the last fitting frame wins. With frames at
    // 1.00, 1.01 and 1.02 and a contact at 1.01 the limit is 1.015, and the frame at 1.01 is
    // taken.
    for (const PitchPlaces& frame : m_PitchPlaces)
        if (frame.m_fClock <= fClock + 0.005f) found = &frame;
    // A contact before the first kept frame, or an empty list, leaves all players where they stand
    // now.
    if (!found) return;
    // Only positions are put back. Motions and action states stay as they are at the time of the
    // call.
    for (const auto& [player, place] : found->m_Places) player->SetPosition(place);
}

void TMatchPlayQRB9RTPlay::OnPitchArrived() {
    // The batting client ends the pitch by itself. The fielding client only notes the arrival,
    // because a swing result may still be on its way.
    if (MyTeamAttack()) {
        PushState(S::eTPS_QRB9_RTPLAY_THROW_END);
        return;
    }
    // Later calls for the same pitch end here, so a hit waiting for its swing is started by the
    // first arrival alone. A missed swing is not started by the arrival; it waits for the contact
    // event of its motion.
    if (std::exchange(m_bPitchArrived, true)) return;
    // A hit that came while the ball flew and whose swing has not reached it yet is played now.
    if (m_NetBatterResult == NBR::eNBR_SWING || m_NetBatterResult == NBR::eNBR_SIM_SWING) OnBatterSwingEvent(BuntMode(m_PlayInfo->BSWING_MODE()));
}

void TMatchPlayQRB9RTPlay::PrepareBatterForPitch(TBAEPlayer& tBatter, bool /*bMyAttack*/) {
    // Both clients draw the batter's swing timing, so their random streams stay alike.
    tBatter.CalcBatterHitTimming(PARAM());
}

void TMatchPlayQRB9RTPlay::OnEnterRTThrowEnd() {
    // The finer step is needed only while the ball flies. States that need it again, such as the
    // steal throw and the hit passes, set it back to 50 on entry.
    if (TimeScaleManager* scale = TINFO::TIME_SCALE()) scale->SetFixedFrame(E_FIXED_FRAME::eFF_FRAME_25);
    // Sent by the batting client alone, as its clock decides when the pitch is over.
    if (MyTeamAttack()) NOTIFY_BSERVER_RTPLAY_ATHROW_END();
    OnEnterThrowEnd();
}

void TMatchPlayQRB9RTPlay::OnEnterRTPickOff(TMATCHPLAYER_STATE eState) {
    FixedFrame50();
    // The batter leaves his stance before the pick-off begins, and the aim marks of the pitch are
    // hidden because no pitch follows from this state.
    if (TBAEPlayer* batter = m_PlayInfo->ATTACK_TEAM()->CURR_BATTER()) batter->PlayAnimationForce(PMT::ePMT_B_STEPBACK, 0.0f);
    HideTrackAim();
    OnEnterPickOff(eState);
}

void TMatchPlayQRB9RTPlay::OnEnterRTThrowEndStealBase() {
    FixedFrame50();
    OnEnterThrowEndStealBase();
    HideTrackAim();
}

// ---------------------------------------------------------------- the swing

void TMatchPlayQRB9RTPlay::OnBatterSwingEvent(bool bBunt) {
    // The same event serves both sides. On the batting client the contact is decided here and then
    // sent; on the fielding client the result already received is played, and nothing is decided.
    TBAEPlayInfo& play = *m_PlayInfo;
    if (!MyTeamAttack()) {
        // One received swing a pitch: its contact event, or the ball's arrival before it.
        if (std::exchange(m_bRecvSwingPlayed, true)) return;
        switch (m_NetBatterResult) {
            case NBR::eNBR_HUTSWING: ProcessBatterHutSwingRecv(); return;
            case NBR::eNBR_SWING: ProcessBatterHitFromRecv(false); return;
            case NBR::eNBR_SIM_SWING: ProcessBatterHitFromRecv(true); return;
            default:
                // Nothing has been received yet, so the mark set above is taken back. Otherwise a
                // result that comes later in this pitch could no longer be played.
                m_bRecvSwingPlayed = false;
                LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED,
                                      " 여기로 들어오면 안됨 배터결과 = " + Enum<NBR>::ToString(m_NetBatterResult));
                return;
        }
    }
    // The swing is late when the pitch state is over or its end is already queued. It becomes a
    // miss without any contact being worked out, and the other client is told so.
    if (State() != S::eTPS_QRB9_RTPLAY_THROW || PushedState() == S::eTPS_QRB9_RTPLAY_THROW_END) {
        play.SetBatterSwingJudge(BATTER_SWING_JUDGMENT::eBSJ_LATE);
        ProcessBatterHutSwing(false);
        NOTIFY_BSERVER_RTPLAY_AHUTSWING();
        return;
    }
    // A miss is assumed first. HandOverHit overwrites this with the kind of hit, so if the contact
    // does not get that far, the switch below reports a miss.
    m_eHitType = RHT::eRHT_HUTSWING;
    // Kept in a member because HandOverHit takes no arguments and needs it for the swing type of
    // the simulated hit.
    m_bBuntContact = bBunt;
    ProcessBatterHit(bBunt);
    // The message goes out after ProcessBatterHit, since only then are the kind of hit and its
    // values known.
    switch (m_eHitType) {
        case RHT::eRHT_ACTION_HIT: NOTIFY_BSERVER_RTPLAY_AHIT(); break;
        case RHT::eRHT_SIM_HIT: NOTIFY_BSERVER_RTPLAY_SHIM_HIT(play.BSWING_MODE()); break;
        default: NOTIFY_BSERVER_RTPLAY_AHUTSWING(); break;
    }
}

void TMatchPlayQRB9RTPlay::HandOverHit() {
    TBAEPlayInfo& play = *m_PlayInfo;
    BBHitBallObject* hit = BALLS()->HIT_BALL();
    if (!hit || !TBAETeam::CalcSIMHIT(*hit->BBall())) {
        // A foul, a home run or a ground-rule double: the hit time machine on both clients.
        m_eHitType = RHT::eRHT_ACTION_HIT;
        // The action play's own hand-over does the rest. The type is set before it, so it is
        // already right for anything that runs inside.
        TMatchPlayQRB9AIPlay::HandOverHit();
        return;
    }
    m_eHitType = RHT::eRHT_SIM_HIT;
    BuildAfterHitCommon();
    // No fielder is chosen yet to take the ball; one left from an earlier play must not enter the
    // build below.
    play.DEFENSE_TEAM()->SetRecvPlayer(nullptr);
    TBParameter* param = PARAM();
    AttackCommandParam& command = param->ATK_COMMAND_PARAM();
    // The command makes the simulation repeat the contact already made instead of working out a
    // new one: the hit is forced, with the same point, angle values and power. It has to be
    // complete before Build.
    command.SWING_TYPE(m_bBuntContact ? CP_SWING_TYPE::eCST_BUNT_1B_SWING : CP_SWING_TYPE::eCST_NORMAL_SWING);
    command.SWING_RESULT(CP_SWING_RESULT_TYPE::eCSRT_FORCE_HIT);
    command.SetForceHit(param->HIT_POS(), param->HIT_LHVALUE(), param->HIT_LRVALUE(), param->HIT_POWER());
    // Only the batting client builds here. ProcessBatterHitFromRecv enters the same play state
    // without a build of its own.
    m_MatchDirector->Build();
    PushState(S::eTPS_QRB9_RTPLAY_SIM_HIT_DIRECTOR_PLAY);
    StartHitPlayPresentation();
}

void TMatchPlayQRB9RTPlay::ProcessBatterHutSwingRecv() {
    // Plays just the motion of the miss. The count is not touched here.
    if (TBAEPlayer* batter = m_PlayInfo->ATTACK_TEAM()->CURR_BATTER()) PlaySwingMiss(*batter);
}

void TMatchPlayQRB9RTPlay::ProcessBatterHitFromRecv(bool bSim) {
    TBAEPlayInfo& play = *m_PlayInfo;
    engine::LogDebug("받은 스윙모드 = " + Enum<BSM>::ToString(play.BSWING_MODE()));
    // The clock is set back to the batting client's contact before the ball is hit, so the ball's
    // flight starts from the same time on both clients. The swing type used next must have been
    // set by StartRecvSwing.
    R27_GLOBAL::SetFixedTime(m_fSyncFixedTime);
    BatterHit(play.BSWING_TYPE());
    if (!bSim) {
        // The hit time machine from this client's own runners and fielders, placed as they were at
        // the batting client's clock.
        RestorePitchPlaces(m_fSyncFixedTime);
        // Must follow the restore above, because the play is built from the places the players
        // have at this moment.
        BuildHitAfterAction();
        return;
    }
    // The simulated hit needs neither the old places nor a build: its players follow the batting
    // client's timeline.
    BuildAfterHitCommon();
    PushState(S::eTPS_QRB9_RTPLAY_SIM_HIT_DIRECTOR_PLAY);
    StartHitPlayPresentation();
}

// Starts only the motion. The result is played later, when the motion's contact event or the
// ball's arrival calls OnBatterSwingEvent. A bunt does not use the given point.
void TMatchPlayQRB9RTPlay::StartRecvSwing(const Vector3& v3Point) {
    TBAEPlayInfo& play = *m_PlayInfo;
    TBAEPlayer* batter = play.ATTACK_TEAM()->CURR_BATTER();
    if (BuntMode(play.BSWING_MODE())) {
        // Set even when there is no current batter, since ProcessBatterHitFromRecv passes this
        // type on to the hit.
        play.BSWING_TYPE(BATTER_SWING_TYPE::eBST_BUNT_SWING);
        if (batter) batter->BatterBuntHit();
        return;
    }
    play.BSWING_TYPE(BATTER_SWING_TYPE::eBST_SWING);
    if (batter) batter->BatterSwingStart(v3Point);
}

// ---------------------------------------------------------------- the rewinds

void TMatchPlayQRB9RTPlay::OnEnterRTHitDirectorReset() {
    FixedFrame50();
    // The play runs again from the contact, so a home run call noted in the first pass must not
    // keep the second one from being called.
    m_bHomeRunCalled = false;
    OnEnterHitDirectorReset();
    // After the reset a bunting batter is put back into the bunt motion, so the replay does not
    // start from another stance.
    if (m_PlayInfo->BSWING_MODE() == BSM::eBST_BUNT_SWING)
        if (TBAEPlayer* batter = m_PlayInfo->ATTACK_TEAM()->CURR_BATTER()) batter->PlayAnimationForce(PMT::ePMT_B_BUNT_START, 0.0f);
    Camera(E_CAMERA_TYPE::eCT_PLAY2, CAMERA_ACTION::eCA_LERP, 0.01f);
}

void TMatchPlayQRB9RTPlay::OnEnterSimHitDirectorReset() {
    FixedFrame50();
    TBAEPlayInfo& play = *m_PlayInfo;
    // Both teams lose the actions left from the first pass before the timeline is played, or a
    // player could begin the replay in the middle of an old one.
    play.DEFENSE_TEAM()->ClearActionStatus();
    for (TBAEPlayer* runner : play.ATTACK_TEAM()->ATTACK_RUNNER()->RUNNER_LIST())
        if (runner) runner->ClearActionStatus();
    ShowCatcherAndMainUmpire(true);
    // The replay starts at the contact, where the batter must be holding the bat again.
    if (TBAEPlayer* batter = play.ATTACK_TEAM()->CURR_BATTER())
        if (TBAEObject* body = batter->POBJECT()) body->ActiveEquip(ATTACH_EQUIP::eAE_BAT, true);
    if (m_MatchDirector) m_MatchDirector->PlayFromHit();
    Camera(E_CAMERA_TYPE::eCT_PLAY2, CAMERA_ACTION::eCA_LERP, 0.01f);
    // The director already plays from the hit, so this state has nothing to wait for and hands
    // over at once.
    PushState(S::eTPS_QRB9_RTPLAY_SIM_HIT_PLAY);
}

void TMatchPlayQRB9RTPlay::OnEnterRTHomeRun1() {
    // The outfielders stop chasing first, as the ball can no longer be caught. The later home run
    // states follow by time alone, up to the advance of the runners.
    m_PlayInfo->DEFENSE_TEAM()->DEFOutFielderStop(nullptr);
    PlayCommentary(COMMENTARY_TYPE::E_HOMERUN_START);
    Sound(SOUND_TYPE::eST_EFX_SPECIAL, AUDIO_CLIP::cheer_People4);
    Camera(E_CAMERA_TYPE::eCT_NONE, CAMERA_ACTION::eCA_CLEAR, 0.0f);
}

}  // namespace ballpark
