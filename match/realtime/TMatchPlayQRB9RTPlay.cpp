// TMatchPlayQRB9RTPlay: set-up, the state table, the pre-game road with its two scenes, the
// half-inning and plate-appearance starts, the tenth inning and the game-end states.
#include "match/realtime/TMatchPlayQRB9RTPlay.h"

#include <stdexcept>

#include "cards/PlayerCard.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SoundOutlet.h"
#include "foundation/TINFO.h"
#include "foundation/UI_EVENT.h"
#include "match/framework/MatchUIOutlet.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchDirector.h"
#include "match/framework/TMatchReplayer.h"
#include "match/framework/TimeScaleManager.h"
#include "match/framework/UmpireCrew.h"
#include "match/modes/CommentaryOutlet.h"
#include "match/modes/InGameUIOutlet.h"
#include "match/physics/PitchTrack.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/PLAYER_AI.h"
#include "match/timeline/TBARecoder.h"
#include "net/PACKET_TYPE.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "tables/GameCameraOutlet.h"
#include "tables/SIMatchGradeTBL.h"
#include "tables/TBLManager.h"
#include "tables/TimeScaleOutlet.h"

namespace ballpark {

using S = TMATCHPLAYER_STATE;
using TR = TURN_RESULT;

namespace {

// Stands for "no ground found", so callers of GroundNumber get a value rather than a failure.
constexpr uint32_t kNoGradeGround = 10000;
constexpr float kCrowdForIntro = 50.0f;

// The results after which OnEnterRTCheckTurn either changes the half or calls up a batter.
// eTR_NEXT_BALL, eTR_GAME_END and eTR_NONE are not among them and keep the current batter.
bool BringsNextBatter(TR result) {
    return result == TR::eTR_CHANGE_INNING || result == TR::eTR_GAME_START || result == TR::eTR_NEXT_BATTER ||
           result == TR::eTR_GET_POINT;
}

void FixedFrame25() {
    if (TimeScaleManager* scale = TINFO::TIME_SCALE()) scale->SetFixedFrame(E_FIXED_FRAME::eFF_FRAME_25);
}

void SkipEnable(bool bOn) {
    if (InGameUIOutlet* ui = TINFO::INGAME_UI_OUTLET()) ui->SkipEnable(bOn);
}

void PushUIEvent(UI_EVENT eEvent) {
    if (MatchUIOutlet* ui = TINFO::UI_OUTLET()) ui->PushUIEvent(eEvent, 0);
}

void StopBGM() {
    if (SoundOutlet* sound = TINFO::SOUND()) sound->Stop(SOUND_TYPE::eST_BGM, 1.0f);
}

// The ground of the match level's grade row; kNoGradeGround without the row.
uint32_t GroundNumber(const MATCH_INFO* matchInfo) {
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIMatchGradeTBL* grades = tables ? tables->GetTable<SIMatchGradeTBL>(TBL::eTBL_SIMATCH_GRADE_TBL) : nullptr;
    if (!grades || !matchInfo) return kNoGradeGround;
    // Match levels count from 1 and rows from 0, so level 1 reads row 0.
    const MATCH_GRADE_DATA* row = grades->GetData(static_cast<int32_t>(matchInfo->m_MatchLv) - 1);
    return row ? row->m_GroundNo : kNoGradeGround;
}

}  // namespace

TMatchPlayQRB9RTPlay::TMatchPlayQRB9RTPlay() = default;

TMatchPlayQRB9RTPlay::~TMatchPlayQRB9RTPlay() = default;

// ---------------------------------------------------------------- set-up

bool TMatchPlayQRB9RTPlay::Initialize(TMatch* match, MATCH_INFO* matchInfo, TBDGameInfo* gameInfo) {
    TMatchPlayQRB9AIPlay::Initialize(match, matchInfo, gameInfo);
    // Clears readiness kept by the real-time manager, so that none from before this set-up counts
    // for the new match.
    if (RTPlayManager* rt = RT()) rt->ClearReady();
    m_ePlayerMode = E_MATCHPLAYER_MODE::eMM_NATIVE;
    m_bGameEndPending = false;
    return true;
}

void TMatchPlayQRB9RTPlay::Destroy() {
    // Dropped before the base class tears down, so no game-end report is still marked as waiting.
    m_bGameEndPending = false;
    TMatchPlayQRB9AIPlay::Destroy();
}

uint32_t TMatchPlayQRB9RTPlay::StadiumGround(const MATCH_INFO& matchInfo) const { return GroundNumber(&matchInfo); }

// ---------------------------------------------------------------- the state table

void TMatchPlayQRB9RTPlay::OnEnter(TMATCHPLAYER_STATE eState) {
    // OnEnterPlayState is asked first. A state it handles never reaches the switch, so a case
    // added below for such a state would have no effect.
    if (OnEnterPlayState(eState)) return;
    switch (eState) {
        case S::eTPS_QRB9_RTPLAY_PREPARE: OnEnterPrepare(); break;
        case S::eTPS_QRB9_RTPLAY_START_PREPARE: OnEnterStartPrepare(); break;
        case S::eTPS_QRB9_RTPLAY_START: OnEnterStart(); break;
        case S::eTPS_QRB9_RTPLAY_FIRST_TRANSITION_IN: Sound(SOUND_TYPE::eST_EFX, AUDIO_CLIP::eff_new_inning_change); break;
        case S::eTPS_QRB9_RTPLAY_FIRST_TRANSITION_IN_END: OnEnterFirstTransitionInEnd(); break;
        case S::eTPS_QRB9_RTPLAY_FIRST_TRANSITION_OUT: Camera(E_CAMERA_TYPE::eCT_PITCHER); break;
        // The scene has to be built and loaded before the push, since entering
        // eTPS_QRB9_DIRECTOR1_PLAY only calls Play() on the director.
        case S::eTPS_QRB9_RTPLAY_FIRSTT_TRANSITION_OUT_END:
            PrepareDirectorScene(true);
            PushState(S::eTPS_QRB9_DIRECTOR1_PLAY);
            break;
        case S::eTPS_QRB9_DIRECTOR1_PLAY:
        case S::eTPS_QRB9_DIRECTOR2_PLAY:
            if (m_MatchDirector) m_MatchDirector->Play();
            break;
        case S::eTPS_QRB9_DIRECTOR1_PLAY_END:
        case S::eTPS_QRB9_DIRECTOR2_PLAY_END: StopBGM(); break;
        // The finished scene is cleared before the server is told of it. No timed step in
        // ApplyRTStateRule leads out of this state.
        case S::eTPS_QRB9_DIRECTOR1_PLAY_END_WAIT:
            if (m_MatchDirector) m_MatchDirector->Clear();
            Send(PACKET_TYPE::R_BSERVER_RTPLAY_DIRECTOR1_COMPLETE, {}, [] { WatchSend(PACKET_TYPE::R_BSERVER_RTPLAY_DIRECTOR1_COMPLETE); });
            break;
        case S::eTPS_QRB9_DIRECTOR2_PLAY_END_WAIT:
            if (m_MatchDirector) m_MatchDirector->Clear();
            Send(PACKET_TYPE::R_BSERVER_RTPLAY_DIRECTOR2_COMPLETE, {}, [] { WatchSend(PACKET_TYPE::R_BSERVER_RTPLAY_DIRECTOR2_COMPLETE); });
            break;
        case S::eTPS_QRB9_RTPLAY_PITCHER_APP: OnEnterRTPitcherApp(); break;
        case S::eTPS_QRB9_RTPLAY_BATTER_APP: OnEnterRTBatterApp(); break;
        case S::eTPS_QRB9_RTPLAY_CHECK_TURN: OnEnterRTCheckTurn(); break;
        case S::eTPS_QRB9_RTPLAY_TURN_PREPARE: OnEnterRTTurnPrepare(); break;
        case S::eTPS_QRB9_RTPLAY_STRATEGY_TURN: OnEnterStrategyTurn(); break;
        case S::eTPS_QRB9_RTPLAY_ATTACK_TURN_COMPLETE: OnEnterAttackTurnComplete(); break;
        case S::eTPS_QRB9_RTPLAY_DEFENCE_STURN_COMPLETE: OnEnterDefenceTurnComplete(); break;
        case S::eTPS_QRB9_RTPLAY_THROWPOS_TURN: OnEnterThrowPosTurn(); break;
        case S::eTPS_QRB9_RTPLAY_THROWPOS_WAIT: OnEnterThrowPosWait(); break;
        case S::eTPS_QRB9_RTPLAY_THROWPOS_TURN_COMPLETE: OnEnterThrowPosTurnComplete(); break;
        case S::eTPS_QRB9_RTPLAY_CHANGE_INNING: OnEnterChangeInning(); break;
        case S::eTPS_QRB9_RTPLAY_SECOND_TRANSITION_IN: OnEnterSecondTransitionIn(); break;
        case S::eTPS_QRB9_RTPLAY_SECOND_TRANSITION_IN_END: OnEnterSecondTransitionInEnd(); break;
        case S::eTPS_QRB9_RTPLAY_SECOND_TRANSITION_OUT:
            HideTrackAim();
            Camera(E_CAMERA_TYPE::eCT_PITCHER);
            break;
        // Unlike the end of the first transition, this step calls no PrepareDirectorScene; the
        // director plays what it already holds.
        case S::eTPS_QRB9_RTPLAY_SECOND_TRANSITION_OUT_END: PushState(S::eTPS_QRB9_DIRECTOR2_PLAY); break;
        case S::eTPS_QRB9_RTPLAY_10INNING_SETTING: OnEnter10InningSetting(); break;
        case S::eTPS_QRB9_RTPLAY_GAME_END_READY: OnEnterGameEndReady(); break;
        case S::eTPS_QRB9_RTPLAY_GAME_END: OnEnterGameEnd(); break;
        // Leaves eMM_NATIVE, the mode Initialize set, for as long as the replay loop runs.
        case S::eTPS_QRB9_REPLAY_PLAY: m_ePlayerMode = E_MATCHPLAYER_MODE::eMM_REPLAY; break;
        default: break;
    }
}

// Scene, replay and simulated-hit states are driven here and return early, so AdvanceFrame does
// not run for them. The other states go through UpdateRTAction.
void TMatchPlayQRB9RTPlay::OnUpdate(TMATCHPLAYER_STATE eState) {
    switch (eState) {
        case S::eTPS_QRB9_DIRECTOR1_PLAY:
        case S::eTPS_QRB9_DIRECTOR2_PLAY:
            // A false from Update() means the scene has played out. With no director the test is
            // true at once, so the match moves on instead of hanging here.
            if (!m_MatchDirector || !m_MatchDirector->Update())
                PushState(eState == S::eTPS_QRB9_DIRECTOR1_PLAY ? S::eTPS_QRB9_DIRECTOR1_PLAY_END : S::eTPS_QRB9_DIRECTOR2_PLAY_END);
            return;
        case S::eTPS_QRB9_DIRECTOR1_PLAY_END:
        case S::eTPS_QRB9_DIRECTOR2_PLAY_END:
            // The director keeps updating during the wait, so the scene is still driven after its
            // end until the next state clears it.
            if (m_MatchDirector) m_MatchDirector->Update();
            m_Match->PassedTime(kScenePlayEndWait, eState == S::eTPS_QRB9_DIRECTOR1_PLAY_END ? S::eTPS_QRB9_DIRECTOR1_PLAY_END_WAIT
                                                                                           : S::eTPS_QRB9_DIRECTOR2_PLAY_END_WAIT);
            return;
        case S::eTPS_QRB9_REPLAY_PLAY: {
            // Without a replayer the state simply stays as it is; nothing here pushes another.
            if (!m_Replayer) return;
            m_Replayer->UpdateReplayEngine();
            // A replay with nothing recorded has played out at once.
            if (const TBARecoder* recorder = m_Replayer->RECORDER(); !recorder || recorder->PLAYED() || recorder->FINAL_LIST().empty())
                PushState(S::eTPS_QRB9_REPLAY_PLAY_END);
            return;
        }
        // Goes back to the replay state, so the replay repeats: play, wait kReplayEndWait, play
        // again.
        case S::eTPS_QRB9_REPLAY_PLAY_END: m_Match->PassedTime(kReplayEndWait, S::eTPS_QRB9_REPLAY_PLAY); return;
        // The simulated hit's playback drives the bodies; the play state takes no step of its own.
        case S::eTPS_QRB9_RTPLAY_SIM_HIT_PLAY:
            // Same rule as for the scenes: no director, or a playback that has ended, moves
            // straight on to the end state.
            if (!m_MatchDirector || !m_MatchDirector->Update()) PushState(S::eTPS_QRB9_RTPLAY_SIM_HIT_PLAY_END);
            return;
        case S::eTPS_QRB9_RTPLAY_SIM_HIT_PLAY_END:
            if (m_MatchDirector) m_MatchDirector->Update();
            // Both clients take the play's outcome from the timeline they have played, the same one
            // on both: the batting client does not copy its calculation's runners over, since the
            // calculation plays on past the play's end (after a third out its runners still run to
            // their bases and home), which the fielding client, playing the received timeline,
            // never sees.
            if (m_Match->WaitTime(1.0f)) PushState(TurnResultState());
            return;
        default: UpdateRTAction(eState); return;
    }
}

void TMatchPlayQRB9RTPlay::UpdateRTAction(TMATCHPLAYER_STATE eState) {
    // Without a play state neither the frame nor the timed rules run, which lets the code below
    // use m_PlayInfo untested.
    if (!m_PlayInfo) return;
    // The frame advances before the rule is applied, so the rule judges the play as it stands
    // after this step.
    AdvanceFrame();
    ApplyRTStateRule(eState);
}

// Holds the timed exits of the states. The opening runs 0.2 + 5.0 + 1.5 + 0.5 + 1.5 = 8.7, in
// PassedTime's units, from eTPS_QRB9_RTPLAY_START_PREPARE to the first scene, unless another push
// comes sooner. States without a case are left to UpdatePlayState.
void TMatchPlayQRB9RTPlay::ApplyRTStateRule(TMATCHPLAYER_STATE eState) {
    switch (eState) {
        case S::eTPS_QRB9_RTPLAY_START_PREPARE: m_Match->PassedTime(0.2f, S::eTPS_QRB9_RTPLAY_START); break;
        case S::eTPS_QRB9_RTPLAY_START: m_Match->PassedTime(5.0f, S::eTPS_QRB9_RTPLAY_FIRST_TRANSITION_IN); break;
        case S::eTPS_QRB9_RTPLAY_FIRST_TRANSITION_IN:
            m_Match->PassedTime(1.5f, S::eTPS_QRB9_RTPLAY_FIRST_TRANSITION_IN_END);
            break;
        case S::eTPS_QRB9_RTPLAY_FIRST_TRANSITION_IN_END:
            m_Match->PassedTime(0.5f, S::eTPS_QRB9_RTPLAY_FIRST_TRANSITION_OUT);
            break;
        case S::eTPS_QRB9_RTPLAY_FIRST_TRANSITION_OUT:
            m_Match->PassedTime(1.5f, S::eTPS_QRB9_RTPLAY_FIRSTT_TRANSITION_OUT_END);
            break;
        case S::eTPS_QRB9_RTPLAY_PITCHER_APP: m_Match->PassedTime(S::eTPS_QRB9_RTPLAY_BATTER_APP); break;
        case S::eTPS_QRB9_RTPLAY_BATTER_APP: m_Match->PassedTime(S::eTPS_QRB9_RTPLAY_CHECK_TURN); break;
        // This exit is for a batter who stays. When a new batter or a change of half is due,
        // OnEnterRTCheckTurn has already pushed another state.
        case S::eTPS_QRB9_RTPLAY_CHECK_TURN: m_Match->PassedTime(S::eTPS_QRB9_RTPLAY_TURN_PREPARE); break;
        case S::eTPS_QRB9_RTPLAY_STRATEGY_TURN: UpdateStrategyTurn(); break;
        case S::eTPS_QRB9_RTPLAY_THROWPOS_TURN: UpdateThrowPosTurn(); break;
        case S::eTPS_QRB9_RTPLAY_PICKOFF_1B_D_WAIT:
        case S::eTPS_QRB9_RTPLAY_PICKOFF_2B_D_WAIT:
        case S::eTPS_QRB9_RTPLAY_PICKOFF_3B_D_WAIT:
            // Relies on the order of TMATCHPLAYER_STATE: each of the three wait states must lie
            // exactly three places after the state it leads to. Inserting or moving an enumerator
            // between them would send the match to a wrong state.
            m_Match->PassedTime(0.5f, static_cast<S>(static_cast<int32_t>(eState) - 3));
            break;
        case S::eTPS_QRB9_RTPLAY_CHANGE_INNING:
            // CURR_INNING() is still the half just finished, because ChangeInning() runs only on
            // entering the next state. After kFirstNinthInning the second half follows with its
            // transition; after any other half the tenth-inning setting does.
            if (m_Match->WaitTime())
                PushState(m_PlayInfo->CURR_INNING() == kFirstNinthInning ? S::eTPS_QRB9_RTPLAY_SECOND_TRANSITION_IN
                                                                         : S::eTPS_QRB9_RTPLAY_10INNING_SETTING);
            break;
        case S::eTPS_QRB9_RTPLAY_SECOND_TRANSITION_IN:
            m_Match->PassedTime(1.5f, S::eTPS_QRB9_RTPLAY_SECOND_TRANSITION_IN_END);
            break;
        case S::eTPS_QRB9_RTPLAY_SECOND_TRANSITION_OUT:
            m_Match->PassedTime(1.5f, S::eTPS_QRB9_RTPLAY_SECOND_TRANSITION_OUT_END);
            break;
        case S::eTPS_QRB9_RTPLAY_GAME_END_READY:
            // A report the connection could not take goes out once the connection is back.
            if (m_bGameEndPending) ReportGameEnd();
            break;
        // States with no timing of their own here fall back to the shared play rules.
        default: UpdatePlayState(eState); break;
    }
}

// ---------------------------------------------------------------- the pre-game road

void TMatchPlayQRB9RTPlay::OnEnterPrepare() {
    m_PlayInfo->InitializeInning();
    // The crew is given the address of the play state's own context, so it works on the live match
    // data.
    m_UmpireManager = TINFO::UMPIRE_MAKER()->MakeUmpireCrew(&m_PlayInfo->CONTEXT());
    Send(PACKET_TYPE::R_BSERVER_RTPLAY_LOAD_READY, MatchIdBody(), [] { WatchSend(PACKET_TYPE::R_BSERVER_RTPLAY_LOAD_READY); });
}

void TMatchPlayQRB9RTPlay::OnEnterStartPrepare() {
    PushUIEvent(UI_EVENT::eUE_QRB9_RTPLAY_MATCH_START);
    // The comparison is strict: a crowd amount of exactly 50 takes eCT_INTRO_2.
    Camera(GAME_OPTION_MANAGER::CROWD_AMOUNT() > kCrowdForIntro ? E_CAMERA_TYPE::eCT_INTRO : E_CAMERA_TYPE::eCT_INTRO_2);
}

void TMatchPlayQRB9RTPlay::OnEnterStart() {
    R27_GLOBAL::SetFixedTime(0.0f);
    SkipEnable(true);
    // Actions left in the manager's list from before the start must not be carried into the new
    // match.
    if (RTPlayManager* rt = RT()) rt->ClearActionList();
    PushUIEvent(UI_EVENT::eUE_RTPLAY_GAME_START_UI);
    m_PlayInfo->DEFENSE_TEAM()->DefenseVisualInningChange2MyPosition();
    if (SoundOutlet* sound = TINFO::SOUND()) {
        sound->PlayBGM();
        sound->PlayCheerSong();
    }
    PlayCommentary(COMMENTARY_TYPE::E_GAME_INTRO);
}

void TMatchPlayQRB9RTPlay::OnEnterFirstTransitionInEnd() {
    PushUIEvent(UI_EVENT::eUE_RTPLAY_GAME_START_UI_END);
    m_PlayInfo->SetCurrInning(kFirstNinthInning);
    m_PlayInfo->SetBallCount(0, 0);
    // The half begins with one out already, so two more outs bring OUT_COUNT() to 3 and end it.
    m_PlayInfo->SetOutCount(1);
    // Makes the next turn check call up a batter, as if a plate appearance had just ended.
    m_eLastTurnResult = TR::eTR_NEXT_BATTER;
}

void TMatchPlayQRB9RTPlay::HideTrackAim() const {
    if (PitchTrack* track = TINFO::PITCH_TRACK()) {
        track->SetActive(E_SZONE_OBJECT::BContact, false);
        track->SetActive(E_SZONE_OBJECT::PitcherBallPos, false);
        track->SetActive(E_SZONE_OBJECT::StrikeZone, false);
    }
}

// Sets the field for a director scene and loads it. The director, the play state and both sides
// are used untested, so they must exist before the call. The order matters: old runners go before
// the batter is called up, and the start table is applied before defenders, runners and batter are
// placed.
void TMatchPlayQRB9RTPlay::PrepareDirectorScene(bool bHideTrack) {
    TBAEPlayInfo& play = *m_PlayInfo;
    const RTPlayManager* rt = RT();
    // Tells the director which scene to load; without a real-time manager the id is 0.
    m_MatchDirector->SendParameter(IPARAM_TYPE::eIPT_DIRECTOR_LOADTBL_UID, rt ? rt->DIRECTOR_UID() : 0);
    m_MatchDirector->PrepareBuild();
    TBAETeam* attack = play.ATTACK_TEAM();
    attack->ClearRunnerList();
    play.NextBatter();
    m_MatchDirector->APPLY_CAMERA(true);
    m_MatchDirector->ApplyStartTBL();
    play.DEFENSE_TEAM()->ResetDefensePosition(attack);
    attack->RunnerPrepare();
    attack->BatterResetPosition();
    // Director mode covers the load only; the mode is native again before the scene starts
    // playing.
    m_ePlayerMode = E_MATCHPLAYER_MODE::eMM_DIRECTOR;
    // A scene that cannot be loaded shows its message; the road goes on without it.
    m_MatchDirector->LoadFromResource();
    m_ePlayerMode = E_MATCHPLAYER_MODE::eMM_NATIVE;
    if (bHideTrack) HideTrackAim();
}

// Resets the match for a given half and sends it to the pitcher's appearance. Old scene and
// players are cleared first, then the inning is set before InitializeInning() runs, and only then
// are the batting orders and the director's end table applied.
void TMatchPlayQRB9RTPlay::StartHalfInning(int32_t inning, bool bDropQueued) {
    TBAEPlayInfo& play = *m_PlayInfo;
    if (TimeScaleOutlet* scale = TINFO::TIME_SCALE_OUTLET()) scale->ApplyTimeScale(E_TIME_SCALE::eTS_NORMAL);
    if (m_MatchDirector) m_MatchDirector->Clear();
    RTPlayManager* rt = RT();
    if (rt) rt->BATTLE_STATUS(E_BATTLE_STATUS::eBS_PLAY);
    play.ClearAllPlayer();
    play.SetCurrInning(inning);
    play.InitializeInning();
    // Both teams get the same order value, so it holds whichever side bats in this half; without a
    // manager it is 0.
    const int32_t order = rt ? rt->BAT_ORDER() : 0;
    play.AWAY_TEAM()->BATTING_ORDER(order);
    play.HOME_TEAM()->BATTING_ORDER(order);
    if (m_MatchDirector) m_MatchDirector->ApplyEndTBL();
    m_eLastTurnResult = TR::eTR_NEXT_BATTER;
    // The queue is emptied before the push; the other way round, the pitcher state just pushed
    // would be dropped with the rest.
    if (bDropQueued) m_Match->ForceClearPushedState();
    PushState(S::eTPS_QRB9_RTPLAY_PITCHER_APP);
}

void TMatchPlayQRB9RTPlay::OnEnterSecondTransitionIn() {
    TBAEPlayInfo& play = *m_PlayInfo;
    // Done before ChangeInning(), while ATTACK_TEAM() still answers the side that has just batted
    // and whose dead players are to go.
    play.ATTACK_TEAM()->ClearDeadPlayer();
    play.ChangeInning();
    play.InitializeInning();
    Sound(SOUND_TYPE::eST_EFX, AUDIO_CLIP::eff_new_inning_change);
}

void TMatchPlayQRB9RTPlay::OnEnterSecondTransitionInEnd() {
    PushUIEvent(UI_EVENT::eUE_RTPLAY_GAME_START_UI_END);
    m_PlayInfo->SetCurrInning(kSecondNinthInning);
    m_PlayInfo->SetBallCount(0, 0);
    // Set after InitializeInning() has run on entering the transition, so the second half also
    // begins with one out.
    m_PlayInfo->SetOutCount(1);
    m_eLastTurnResult = TR::eTR_NEXT_BATTER;
    Send(PACKET_TYPE::R_BSERVER_RTPLAY_INGAME_START1_END, MatchIdBody(),
         [] { WatchSend(PACKET_TYPE::R_BSERVER_RTPLAY_INGAME_START1_END); });
}

// ---------------------------------------------------------------- half-inning and plate appearance

void TMatchPlayQRB9RTPlay::OnEnterRTPitcherApp() {
    TBAEPlayInfo& play = *m_PlayInfo;
    FixedFrame25();
    // The skip offered since OnEnterStart ends here, as live play begins.
    SkipEnable(false);
    TBAETeam* defense = play.DEFENSE_TEAM();
    TBAEPlayer* pitcher = defense->CURR_PITCHER();
    ScoreBoardPlayer(pitcher, true);
    // Defenders lose any leftover status before they are put back to their positions, so none
    // starts the half still busy with an old play.
    defense->DefenderForceClearStatus();
    defense->ResetDefensePosition(play.ATTACK_TEAM());
    if (pitcher) pitcher->PlayAnimationForce(PLAYER_MOTION_TYPE::ePMT_P_APPEARANCE_01, 0.0f);
    Camera(E_CAMERA_TYPE::eCT_PAPP);
    if (SoundOutlet* sound = TINFO::SOUND()) sound->PlayCheerSong();
}

void TMatchPlayQRB9RTPlay::OnEnterRTBatterApp() {
    FixedFrame25();
    SkipEnable(false);
    // The rest of the batter's entrance is the shared one; only the frame rate and the skip are
    // set for this mode.
    OnEnterBatterApp();
}

// Decides between a new half, a new batter and another pitch to the same batter. With 2 outs and
// eTR_NEXT_BATTER, the next batter is called up and the result becomes eTR_NONE; the batter's
// appearance leads back here, and this time the turn goes on. With 3 outs the half changes
// instead.
void TMatchPlayQRB9RTPlay::OnEnterRTCheckTurn() {
    SkipEnable(false);
    TBAEPlayInfo& play = *m_PlayInfo;
    if (BringsNextBatter(m_eLastTurnResult)) {
        if (play.OUT_COUNT() >= 3) {
            PushState(S::eTPS_QRB9_RTPLAY_CHANGE_INNING);
            m_eLastTurnResult = TR::eTR_CHANGE_INNING;
        } else {
            play.ATTACK_TEAM()->ClearDeadPlayer();
            play.NextBatter();
            PushState(S::eTPS_QRB9_RTPLAY_BATTER_APP);
            // Without this reset the check after the batter's appearance would see the old result
            // again and call up batter after batter.
            m_eLastTurnResult = TR::eTR_NONE;
        }
        return;
    }
    // Reached only when the batter stays, since both branches above return.
    if (InGameUIOutlet* ui = TINFO::INGAME_UI_OUTLET()) ui->ShowCapturedBackground();
}

void TMatchPlayQRB9RTPlay::OnEnter10InningSetting() {
    TBAEPlayInfo& play = *m_PlayInfo;
    // Clears the side that has just batted. ATTACK_TEAM() is asked again below, after
    // ChangeInning(), so that the runners go to the side now batting.
    play.ATTACK_TEAM()->ClearDeadPlayer();
    play.ChangeInning();
    play.InitializeInning();
    // Follows InitializeInning(), so the one out is set on the fresh inning. The half starts with
    // one out and runners on second and third.
    play.SetOutCount(1);
    TBAETeam* attack = play.ATTACK_TEAM();
    attack->CreateAndAddRunner(SIPLAYER_ROLE::eSR_2ST_RUNNER);
    attack->CreateAndAddRunner(SIPLAYER_ROLE::eSR_3ST_RUNNER);
    attack->Set10InningBattingOrder();
    m_eLastTurnResult = TR::eTR_NEXT_BATTER;
    // Goes straight to the batter and leaves out the pitcher's appearance. With eTR_NEXT_BATTER
    // set, the turn check then calls NextBatter().
    PushState(S::eTPS_QRB9_RTPLAY_BATTER_APP);
}

// ---------------------------------------------------------------- game end

void TMatchPlayQRB9RTPlay::OnEnterGameEndReady() {
    TBAEPlayInfo& play = *m_PlayInfo;
    play.EndGameReady();
    // CURR_INNING() counts halves from 0, so the announced inning is half of it plus one: 16 and
    // 17 both give 9, and 18 gives 10.
    Commentary(0, play.CURR_INNING() / 2 + 1);
    // Passes the side that is batting when the game ends, home or away, as the second commentary
    // value.
    Commentary(1, static_cast<int32_t>(play.ATTACK_TEAM() == play.HOME_TEAM() ? TEAM_TYPE::eTM_HOME : TEAM_TYPE::eTM_AWAY));
    PlayCommentary(COMMENTARY_TYPE::E_GAME_END);
    if (SoundOutlet* sound = TINFO::SOUND()) sound->Stop(SOUND_TYPE::eST_CHEER_SONG1, 0.0f);
    // Raised before the first attempt, so that a report that does not get out is tried again by
    // ApplyRTStateRule while this state lasts.
    m_bGameEndPending = true;
    ReportGameEnd();
}

void TMatchPlayQRB9RTPlay::OnEnterGameEnd() {
    FixedFrame25();
    if (PitchTrack* track = TINFO::PITCH_TRACK()) track->ClearTrackDrawList();
    // The match does not stop here: it passes into the replay loop, with the pitch track's draw
    // list emptied first so old tracks do not show in it.
    PushState(S::eTPS_QRB9_REPLAY_PLAY);
}

}  // namespace ballpark
