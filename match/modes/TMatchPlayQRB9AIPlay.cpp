// TMatchPlayQRB9AIPlay: the mode's data, set-up, per-frame rules and the state graph from the match
// start to the game end and the replay.
#include "match/modes/TMatchPlayQRB9AIPlay.h"

#include "cards/PlayerCard.h"
#include "foundation/DBManager.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SoundOutlet.h"
#include "foundation/TINFO.h"
#include "match/framework/MatchUIOutlet.h"
#include "match/framework/OnlineMatchOutlet.h"
#include "match/framework/ScoreBoardOutlet.h"
#include "match/framework/StadiumOutlet.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchDirector.h"
#include "match/framework/TMatchReplayer.h"
#include "match/framework/UmpireCrew.h"
#include "match/modes/ActionPlayStrategy.h"
#include "match/modes/CommentaryOutlet.h"
#include "match/modes/InGameUIOutlet.h"
#include "match/modes/TutorialManager.h"
#include "match/players/RUNNER_LEAD_DIST.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBMath.h"
#include "match/physics/DefenceCommandParam.h"
#include "match/physics/GObjectManager.h"
#include "match/physics/PitchTrack.h"
#include "match/physics/TBParameter.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/TBAEObject.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/PLAYER_AI.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "match/team/TBDGameInfo.h"
#include "tables/GameCameraOutlet.h"
#include "tables/SIMatchGradeTBL.h"
#include "tables/SIRuleDefineTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

using S = TMATCHPLAYER_STATE;
using TR = TURN_RESULT;

namespace {

// The turn lists of the real-time report hold nothing of a local match.
void ClearTurnRecord() {
    if (OnlineMatchOutlet* online = TINFO::ONLINE_MATCH_OUTLET()) online->ClearTurnRecord();
}

// OnEnterBatterApp and OnEnterCheckTurn both ask this and both call NextBatter on a true answer,
// so each sets the last result to eTR_NONE afterwards. Without that, going from the check turn to
// the batter's appearance would move the batting order on twice.
bool BringsNextBatter(TR result) {
    return result == TR::eTR_CHANGE_INNING || result == TR::eTR_GAME_START || result == TR::eTR_NEXT_BATTER ||
           result == TR::eTR_GET_POINT;
}

}  // namespace

TMatchPlayQRB9AIPlay::TMatchPlayQRB9AIPlay() : m_SyncBuffer(kSyncBufferSize, 0) {}

// Destroy may already have run by now. It tests each owned part before releasing it, so a second
// run finds nothing left to free.
TMatchPlayQRB9AIPlay::~TMatchPlayQRB9AIPlay() { Destroy(); }

// ---------------------------------------------------------------- TMatchPlayer

TBAEPlayInfo* TMatchPlayQRB9AIPlay::TPLAY_INFO() const {
    // The real play state: the director's simulation works on a copy of its own.
    if (m_ePlayerMode == E_MATCHPLAYER_MODE::eMM_REPLAY) return m_Replayer ? m_Replayer->TPLAY_INFO() : nullptr;
    // Null before BuildPlayState has run and again after ReleasePlay, so a caller that can run
    // outside a match has to test the result.
    return m_PlayInfo.get();
}

TBARecoder* TMatchPlayQRB9AIPlay::RECORDER() const { return m_Replayer ? m_Replayer->RECORDER() : nullptr; }

TBAPlayer* TMatchPlayQRB9AIPlay::PLAYER() const { return m_Replayer ? m_Replayer->PLAYER() : nullptr; }

bool TMatchPlayQRB9AIPlay::Initialize(TMatch* match, MATCH_INFO* matchInfo, TBDGameInfo* gameInfo) {
    // The play state comes first because the score board and the director below are handed it.
    // Without match info the ground is 0, and InitializePlayState then leaves the stadium alone.
    InitializePlayState(match, matchInfo, gameInfo, matchInfo ? StadiumGround(*matchInfo) : 0);
    if (ScoreBoardOutlet* board = TINFO::SCORE_BOARD_OUTLET()) board->FillScoreBoard(*m_PlayInfo);
    InGameUIOutlet* ui = TINFO::INGAME_UI_OUTLET();

    m_MatchDirector = std::make_unique<TMatchDirector>();
    m_MatchDirector->Initialize(m_PlayInfo.get());
    m_Replayer = std::make_unique<TMatchReplayer>();
    m_Replayer->Initialize(false);
    // The replayer has a play state of its own, so the match's context has to be given to it
    // separately from the one BuildPlayState sets.
    if (match) m_Replayer->TPLAY_INFO()->CONTEXT(match->PLAY_CONTEXT());

    if (ui) ui->LoadFielderInfoLabel();
    // OnEnterReplayPlay picks its replay by a team key alone, so records kept from an earlier
    // match must be gone before this one starts recording.
    if (DBManager* db = R27_GLOBAL::DB_MANAGER()) db->ClearAllReplayData();
    ClearTurnRecord();
    return true;
}

uint32_t TMatchPlayQRB9AIPlay::StadiumGround(const MATCH_INFO& matchInfo) const { return TMatch::StadiumHomeTeamID(matchInfo); }

void TMatchPlayQRB9AIPlay::BuildPlayState(TMatch* match, MATCH_INFO* matchInfo, TBDGameInfo* gameInfo) {
    m_Match = match;
    // An existing play state is emptied and set up again in place, so its address survives a
    // rebuild; a new one is made only the first time or after ReleasePlay.
    if (m_PlayInfo)
        m_PlayInfo->Destroy();
    else
        m_PlayInfo = std::make_unique<TBAEPlayInfo>();
    m_PlayInfo->Initialize(false);
    m_PitcherLines.clear();
    m_PitchingChanges.clear();
    // The play state's objects reach this match through its context, as do the balls they play with.
    if (match) m_PlayInfo->CONTEXT(match->PLAY_CONTEXT());
    // The balls are shared and only point at this context. ReleasePlay takes the pointer back
    // before the play state goes away.
    if (BBBallManager* balls = BALLS()) balls->PLAY_CONTEXT(&m_PlayInfo->CONTEXT());
    m_PlayInfo->SetMatchInfo(matchInfo);
    if (gameInfo) m_PlayInfo->CreateTeam(*gameInfo);
    m_PlayInfo->AddTodayRecord();
}

void TMatchPlayQRB9AIPlay::InitializePlayState(TMatch* match, MATCH_INFO* matchInfo, TBDGameInfo* gameInfo,
                                               uint32_t stadiumHomeTeamID) {
    BuildPlayState(match, matchInfo, gameInfo);
    if (StadiumOutlet* stadium = TINFO::STADIUM_OUTLET()) {
        // Without match info neither the ground nor the dugout can be chosen, so the stadium keeps
        // what it shows.
        if (matchInfo) {
            stadium->InitializeFromHomeTeamUID(stadiumHomeTeamID);
            stadium->BuildDugout(*matchInfo, *m_PlayInfo, stadiumHomeTeamID);
        }
    }
}

void TMatchPlayQRB9AIPlay::Destroy() {
    // Cleared first: from here on PushState does nothing and State answers eTPS_NONE, so nothing
    // that runs during the release can move the match to another state.
    m_Match = nullptr;
    ReleasePlay();
    if (m_Replayer) {
        m_Replayer->Destroy();
        m_Replayer.reset();
    }
    if (InGameUIOutlet* ui = TINFO::INGAME_UI_OUTLET()) ui->DestroyFielderInfoLabel();
    ClearTurnRecord();
    if (PitchTrack* track = TINFO::PITCH_TRACK()) track->AllClear();
}

void TMatchPlayQRB9AIPlay::ReleasePlay() {
    // The director was given a pointer to the play state, so it goes before it. This method is
    // also called from OnEnterReplayPlay, which is why the replayer is left to Destroy: the replay
    // still needs it after the play has gone.
    if (m_MatchDirector) {
        m_MatchDirector->Destory();
        m_MatchDirector.reset();
    }
    // The umpires are timed by the play state's context: they leave before it.
    m_UmpireManager.reset();
    if (m_PlayInfo) {
        BBBallManager* balls = BALLS();
        // Taken back only while the balls still point at this play state. If another one has
        // claimed them since, its pointer must stay.
        if (balls && balls->PLAY_CONTEXT() == &m_PlayInfo->CONTEXT()) balls->PLAY_CONTEXT(nullptr);
        m_PlayInfo->Destroy();
        m_PlayInfo.reset();
    }
}

void TMatchPlayQRB9AIPlay::OnEnter(TMATCHPLAYER_STATE eState) {
    // A state without a case, such as eTPS_ACTION_HIT_END or eTPS_USER_CONTROL_WAIT, does no work
    // on entry and lives only through its rule in ApplyStateRule. A new state that needs both has
    // to be added in both places.
    switch (eState) {
        case S::eTPS_QRB9_AIPLAY_START: OnEnterAIPlayStart(S::eTPS_QRB9_AIPLAY_SETTING); break;
        case S::eTPS_QRB9_AIPLAY_SETTING: OnEnterPlaySetting(); break;
        case S::eTPS_QRB9_DIRECTOR1_PREPARE: OnEnterDirectorPrepare(); break;
        case S::eTPS_QRB9_DIRECTOR_CALC: OnEnterDirectorCalc(); break;
        case S::eTPS_QRB9_DIRECTOR1_PLAY: OnEnterDirectorPlay(); break;
        case S::eTPS_QRB9_DIRECTOR1_PLAY_END: OnEnterDirectorPlayEnd(); break;
        case S::eTPS_QRB9_AIPLAY_MAINPLAY_SETTING: OnEnterMainPlaySetting(); break;
        case S::eTPS_ACTION_LOADGAME: OnEnterLoadGame(); break;
        case S::eTPS_ACTION_BATTER_APP: OnEnterBatterApp(); break;
        case S::eTPS_ACTION_CHECK_TURN: OnEnterCheckTurn(); break;
        case S::eTPS_ACTION_TURN_PREPARE: OnEnterTurnPrepare(); break;
        case S::eTPS_ACTION_INNING_APP: OnEnterInningApp(); break;
        case S::eTPS_ACTION_PITCHER_APP: OnEnterPitcherApp(); break;
        case S::eTPS_ACTION_PITCHER_CHANGE_APP: OnEnterPitcherChangeApp(); break;
        case S::eTPS_ACTION_BATTER_CHANGE_APP: OnEnterBatterChangeApp(); break;
        case S::eTPS_ACTION_RUNNER_CHANGE_APP: OnEnterRunnerChangeApp(); break;
        case S::eTPS_ACTION_DEFENDER_CHANGE_APP: OnEnterDefenderChangeApp(); break;
        case S::eTPS_ACTION_CHANGE_INNING: OnEnterChangeInning(); break;
        case S::eTPS_ACTION_CHANGE_INNING_END: OnEnterChangeInningEnd(); break;
        case S::eTPS_ACTION_GAME_END: OnEnterActionGameEnd(); break;
        case S::eTPS_QRB9_REPLAY_PLAY: OnEnterReplayPlay(); break;
        case S::eTPS_ACTION_PTHROW_POS: OnEnterPThrowPos(); break;
        case S::eTPS_ACTION_THROW_START: OnEnterThrowStart(); break;
        case S::eTPS_ACTION_BUNT_THROW_START: OnEnterBuntThrowStart(); break;
        case S::eTPS_ACTION_THROW: OnEnterThrow(); break;
        case S::eTPS_ACTION_THROW_END: OnEnterThrowEnd(); break;
        case S::eTPS_ACTION_THROW_END_RESULT: OnEnterThrowEndResult(); break;
        case S::eTPS_ACTION_THROW_END_VISUAL1: OnEnterThrowVisual1(); break;
        case S::eTPS_ACTION_THROW_END_STEALBASE: OnEnterThrowEndStealBase(); break;
        case S::eTPS_ACTION_4BALL_THROW_START: OnEnter4BallThrowStart(); break;
        case S::eTPS_ACTION_4BALL_THROW_READY: OnEnter4BallThrowReady(); break;
        case S::eTPS_ACTION_4BALL_THROW: OnEnter4BallThrow(); break;
        case S::eTPS_ACTION_4BALL_THROW_END: OnEnter4BallThrowEnd(); break;
        case S::eTPS_ACTION_DEADBALL_THROW_START: OnEnterDeadBallThrowStart(); break;
        case S::eTPS_ACTION_DEADBALL_THROW: OnEnterDeadBallThrow(); break;
        case S::eTPS_ACTION_DEADBALL_THROW_END: OnEnterDeadBallThrowEnd(); break;
        case S::eTPS_ACTION_POUT_THROW_START: OnEnterPOutThrowStart(); break;
        case S::eTPS_ACTION_POUT_THROW: OnEnterPOutThrow(); break;
        // The three bases share one handler, which gets the state itself to tell them apart.
        case S::eTPS_ACTION_PICKOFF_1B:
        case S::eTPS_ACTION_PICKOFF_2B:
        case S::eTPS_ACTION_PICKOFF_3B: OnEnterPickOff(eState); break;
        case S::eTPS_ACTION_HIT_TIMEMACHINE_PLAY: OnEnterHitdirectorPlay(); break;
        case S::eTPS_ACTION_HIT_TIMEMACHINE_RESET: OnEnterHitDirectorReset(); break;
        case S::eTPS_ACTION_FOULBALL: OnEnterFoulBall(); break;
        case S::eTPS_ACTION_HOMERUN_1: OnEnterHomeRun1(); break;
        case S::eTPS_ACTION_HOMERUN_2: OnEnterHomeRun2(); break;
        case S::eTPS_ACTION_HOMERUN_3: OnEnterHomeRun3(); break;
        case S::eTPS_ACTION_HOMERUN_END: OnEnterHomeRunAdvance(); break;
        case S::eTPS_ACTION_2BASERUN: OnEnter2BaseAdvance(); break;
        case S::eTPS_ACTION_TURN_RESULT: OnEnterTurnResult(); break;
        case S::eTPS_ACTION_GET_POINT: OnEnterGetPoint(); break;
        case S::eTPS_QRB9_TUT_BATTER_START: OnEnterTUTBatterStart(); break;
        case S::eTPS_QRB9_TUT_BATTER_SETTING: OnEnterTUTBatterSetting(); break;
        case S::eTPS_QRB9_TUT_PITCHING_BALL_TYPE: OnEnterTUTPitchingBallType(); break;
        case S::eTPS_QRB9_TUT_PITCHING_THROW_POS: OnEnterTUTPithingThrowPos(); break;
        default: break;
    }
}

void TMatchPlayQRB9AIPlay::OnUpdate(TMATCHPLAYER_STATE eState) {
    // The director and replay states return before UpdateAction, so the real play state, the
    // umpires and the commentary are not advanced while a scene or a replay runs.
    switch (eState) {
        case S::eTPS_QRB9_DIRECTOR1_PLAY:
            // A false answer from the director's update ends the scene.
            if (m_MatchDirector && !m_MatchDirector->Update()) PushState(S::eTPS_QRB9_DIRECTOR1_PLAY_END);
            return;
        case S::eTPS_QRB9_DIRECTOR1_PLAY_END:
            if (m_Match->WaitTime(3.0f)) PushState(S::eTPS_QRB9_AIPLAY_MAINPLAY_SETTING);
            return;
        case S::eTPS_QRB9_DIRECTOR_CALC:
            if (m_Match->WaitTime(1.0f)) PushState(S::eTPS_QRB9_DIRECTOR1_PLAY);
            return;
        case S::eTPS_QRB9_REPLAY_PLAY:
            if (m_Replayer) m_Replayer->UpdateReplayEngine();
            return;
        default: UpdateAction(eState); return;
    }
}

// ---------------------------------------------------------------- per frame

void TMatchPlayQRB9AIPlay::UpdateAction(TMATCHPLAYER_STATE eState) {
    // The play state is gone once the replay has been entered, and neither the frame step nor the
    // rules can work without it.
    if (!m_PlayInfo) return;
    // The frame is advanced before the rule is applied, so the rule judges the play as it stands
    // after this frame's movement.
    AdvanceFrame();
    ApplyStateRule(eState);
}

void TMatchPlayQRB9AIPlay::AdvanceFrame() {
    // Reads the flag and clears it in one go, so a rewind replaces the normal update for exactly
    // one frame. If the flag stayed set, the play state would never be updated again.
    if (std::exchange(m_bRewoundInStep, false))
        FinishContactStep();
    else
        m_PlayInfo->UpdateAction();
    if (m_UmpireManager) m_UmpireManager->Update();
    if (CommentaryOutlet* commentary = TINFO::COMMENTARY_OUTLET()) commentary->UpdateCommentary();
}

void TMatchPlayQRB9AIPlay::ApplyStateRule(TMATCHPLAYER_STATE eState) {
    // Two kinds of timed rule are used: PassedTime where the next state is fixed, and WaitTime
    // where the state to follow depends on the play once the time is up. A state without a rule
    // stays until something else pushes another.
    switch (eState) {
        case S::eTPS_ACTION_INNING_APP: m_Match->PassedTime(S::eTPS_ACTION_PITCHER_APP); break;
        case S::eTPS_ACTION_PITCHER_APP:
        case S::eTPS_ACTION_PITCHER_CHANGE_APP:
        case S::eTPS_ACTION_BATTER_CHANGE_APP:
        case S::eTPS_ACTION_RUNNER_CHANGE_APP:
        case S::eTPS_ACTION_DEFENDER_CHANGE_APP:
        case S::eTPS_ACTION_BATTER_APP: m_Match->PassedTime(S::eTPS_ACTION_CHECK_TURN); break;
        case S::eTPS_ACTION_PTHROW_POS:
            // The aim is the user's only while his team fields; when it bats, the computer has
            // already placed the pitch.
            if (InGameUIOutlet* ui = TINFO::INGAME_UI_OUTLET(); ui && !MyTeamAttack()) ui->ForceUpdatePitcherAim();
            break;
        case S::eTPS_QRB9_TUT_PITCHING_THROW_POS:
            if (InGameUIOutlet* ui = TINFO::INGAME_UI_OUTLET()) ui->ForceUpdatePitcherAim();
            break;
        case S::eTPS_ACTION_CHECK_TURN:
            // An ordinary match goes on to the turn. In a tutorial only the pick-off lesson goes
            // on from here, back to its setting state for the next step; the other lessons stay in
            // this state.
            if (m_Match->WaitTime()) {
                if (!IsTutorialType())
                    PushState(S::eTPS_ACTION_TURN_PREPARE);
                else if (TutorialManager* tutorial = TINFO::TUT_MANAGER();
                         tutorial && tutorial->TUT_PARAM() == E_TUT_PARAM::eTP_PICK_OFF)
                    PushState(S::eTPS_QRB9_TUT_BATTER_SETTING);
            }
            break;
        case S::eTPS_QRB9_AIPLAY_MAINPLAY_SETTING: m_Match->PassedTime(0.1f, S::eTPS_ACTION_BATTER_APP); break;
        case S::eTPS_ACTION_CHANGE_INNING: m_Match->PassedTime(S::eTPS_ACTION_CHANGE_INNING_END); break;
        case S::eTPS_ACTION_THROW: UpdateThrow(); break;
        case S::eTPS_ACTION_THROW_END: m_Match->PassedTime(S::eTPS_ACTION_THROW_END_RESULT); break;
        case S::eTPS_ACTION_THROW_END_VISUAL1: m_Match->PassedTime(S::eTPS_ACTION_THROW_END_VISUAL2); break;
        case S::eTPS_ACTION_THROW_END_VISUAL2:
        case S::eTPS_ACTION_BATTER_ACTION: m_Match->PassedTime(S::eTPS_ACTION_TURN_RESULT); break;
        case S::eTPS_ACTION_4BALL_THROW_START:
            // Uses m_fModuleChangeTime as the length of the state, where most of the rules here
            // rely on the match's own state time.
            m_Match->PassedTime(m_fModuleChangeTime, S::eTPS_ACTION_4BALL_THROW_READY);
            break;
        case S::eTPS_ACTION_4BALL_THROW:
            // MovePitchedBall moves the ball one step and answers true once it has arrived, so it
            // must be called once per frame: a second call would move the ball twice.
            if (MovePitchedBall()) PushState(S::eTPS_ACTION_4BALL_THROW_END);
            break;
        case S::eTPS_ACTION_DEADBALL_THROW:
            if (MovePitchedBall()) PushState(S::eTPS_ACTION_DEADBALL_THROW_END);
            break;
        case S::eTPS_ACTION_POUT_THROW: {
            // The result is kept and acted on last, so the object manager still gets the ball at
            // its final position in the frame in which it arrives.
            const bool arrived = MovePitchedBall();
            if (GObjectManager* objects = R27_GLOBAL::PS_OBJMANAGER())
                if (BBBallManager* balls = BALLS(); balls && balls->PTHROW_BALL())
                    objects->OnUpdateThrow(*balls->PTHROW_BALL());
            if (arrived) PushState(S::eTPS_ACTION_THROW_END);
            break;
        }
        case S::eTPS_ACTION_GET_POINT:
            if (m_Match->WaitTime())
                PushState(PLAYER_AI::CheckGameEnd(*m_PlayInfo) ? S::eTPS_ACTION_GAME_END : S::eTPS_ACTION_CHECK_TURN);
            break;
        case S::eTPS_ACTION_HIT_TIMEMACHINE_PLAY:
            m_Match->PassedTime(m_fModuleChangeTime, S::eTPS_ACTION_HIT_TIMEMACHINE_RESET);
            break;
        case S::eTPS_ACTION_HIT_END:
            if (m_Match->WaitTime()) {
                TBAETeam* defense = m_PlayInfo->DEFENSE_TEAM();
                TBAETeam* attack = m_PlayInfo->ATTACK_TEAM();
                TBAEPlayer* last = defense ? defense->TURN_END_PALYER() : nullptr;
                // The computer's last fielder may throw again only while the user's team bats and
                // a runner is still out. The order of the tests matters: CalcAIThrow is asked
                // last, so it is not called when the play is over anyway. With no runner left, the
                // count of 0 fails the test and the hit is complete.
                const bool again = MyTeamAttack() && attack && attack->ATTACK_RUNNER()->CalcRuunerCount() >= 1 && last &&
                                   last->CalcAIThrow();
                PushState(again ? S::eTPS_ACTION_HIT_PLAY : S::eTPS_ACTION_HIT_COMPLETE);
            }
            break;
        case S::eTPS_ACTION_HIT_COMPLETE: m_Match->PassedTime(S::eTPS_ACTION_TURN_RESULT); break;
        case S::eTPS_ACTION_HOMERUN_1: m_Match->PassedTime(S::eTPS_ACTION_HOMERUN_2); break;
        case S::eTPS_ACTION_HOMERUN_2: m_Match->PassedTime(S::eTPS_ACTION_HOMERUN_3); break;
        case S::eTPS_ACTION_HOMERUN_3: m_Match->PassedTime(S::eTPS_ACTION_HOMERUN_END); break;
        case S::eTPS_ACTION_HOMERUN_END:
        case S::eTPS_ACTION_2BASERUN:
            // Running the bases has no single player to report, so the turn end is worked out with
            // a null player.
            if (m_Match->WaitTime()) CalcTurnEndMessage(nullptr);
            break;
        case S::eTPS_USER_CONTROL_WAIT:
            if (m_Match->WaitTime()) {
                const TBAETeam* attack = m_PlayInfo->ATTACK_TEAM();
                // The turn ends only when no runner is left on the way. With one or more, the
                // state time starts over and the question is asked again after the next full wait.
                if (!attack || attack->ATTACK_RUNNER()->CalcRuunerCount() < 1)
                    CalcTurnEndMessage(nullptr);
                else
                    m_Match->ResetStateTime();
            }
            break;
        default: break;
    }
}

// ---------------------------------------------------------------- match start

void TMatchPlayQRB9AIPlay::OnEnterAIPlayStart(TMATCHPLAYER_STATE eNext) {
    if (InGameUIOutlet* ui = TINFO::INGAME_UI_OUTLET()) ui->SkipEnable(false);
    m_PlayInfo->InitializeInning();
    // The crew is timed by this play state's context, so it has to be made for the current play
    // state and released before it, as ReleasePlay does.
    m_UmpireManager = TINFO::UMPIRE_MAKER()->MakeUmpireCrew(&m_PlayInfo->CONTEXT());
    PushState(eNext);
}

void TMatchPlayQRB9AIPlay::OnEnterPlaySetting() {
    m_PlayInfo->SetCurrInning(0);
    m_PlayInfo->SetBallCount(0, 0);
    m_PlayInfo->SetOutCount(0);
    // This result is what makes OnEnterBatterApp call up the first batter; with eTR_NONE it would
    // set the scene without moving the batting order.
    m_eLastTurnResult = TR::eTR_NEXT_BATTER;
    // With the director, the opening scene runs first and OnEnterMainPlaySetting sets the counts
    // again afterwards. Both ways meet at the batter's appearance.
    PushState(m_bUseMatchDirector ? S::eTPS_QRB9_DIRECTOR1_PREPARE : S::eTPS_ACTION_BATTER_APP);
}

void TMatchPlayQRB9AIPlay::OnEnterMainPlaySetting() {
    TBAEPlayInfo& play = *m_PlayInfo;
    // The opening scene was played on this same play state, so its players are removed and the
    // inning, count and outs are set anew before the match proper begins.
    play.ClearAllPlayer();
    play.SetCurrInning(0);
    play.SetBallCount(0, 0);
    play.SetOutCount(0);
    play.InitializeInning();
    TBAETeam* attack = play.ATTACK_TEAM();
    // Added after InitializeInning, so that the inning's set-up cannot remove them. Play then
    // begins with runners on second and third.
    attack->CreateAndAddRunner(SIPLAYER_ROLE::eSR_2ST_RUNNER);
    attack->CreateAndAddRunner(SIPLAYER_ROLE::eSR_3ST_RUNNER);
    m_eLastTurnResult = TR::eTR_NEXT_BATTER;
}

// Nothing pushes this state: its entry takes the next batter of a restored match, whose saved
// runners the play state does not keep.
void TMatchPlayQRB9AIPlay::OnEnterLoadGame() {
    m_eLastTurnResult = TR::eTR_NEXT_BATTER;
    PushState(S::eTPS_ACTION_BATTER_APP);
}

// ---------------------------------------------------------------- the director's opening scene

void TMatchPlayQRB9AIPlay::OnEnterDirectorPrepare() {
    TBAEPlayInfo& play = *m_PlayInfo;
    m_MatchDirector->PrepareBuild();
    m_MatchDirector->SendParameter(IPARAM_TYPE::eIPT_DIRECTOR_LOADTBL_UID, kOpeningSceneID);
    m_MatchDirector->Initialize(&play);
    m_MatchDirector->ApplyStartTBL();
    UIRefresh();
    // The scene does not pass through OnEnterBatterApp, so the batter is called up here, before
    // the fielders, the runners and he are put in their places.
    play.NextBatter();
    TBAETeam* attack = play.ATTACK_TEAM();
    play.DEFENSE_TEAM()->ResetDefensePosition(attack);
    attack->RunnerPrepare();
    attack->BatterResetPosition();
    Camera(E_CAMERA_TYPE::eCT_PITCHER);
    PushState(S::eTPS_QRB9_DIRECTOR_CALC);
}

void TMatchPlayQRB9AIPlay::OnEnterDirectorCalc() {
    m_MatchDirector->PreparePlayForLoadResource();
    // Any mode other than eMM_REPLAY keeps TPLAY_INFO on the real play state.
    m_ePlayerMode = E_MATCHPLAYER_MODE::eMM_NATIVE;
}

void TMatchPlayQRB9AIPlay::OnEnterDirectorPlay() { m_MatchDirector->Play(); }

void TMatchPlayQRB9AIPlay::OnEnterDirectorPlayEnd() { m_MatchDirector->Clear(); }

// ---------------------------------------------------------------- tutorial settings

bool TMatchPlayQRB9AIPlay::IsTutorialType() const {
    // Without a match or its info the answer is false, so the ordinary rules apply.
    const MATCH_INFO* info = m_Match ? m_Match->MINFO() : nullptr;
    return info && (info->m_eMatchPlayerType == TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_BATTER ||
                    info->m_eMatchPlayerType == TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_PITCHER);
}

void TMatchPlayQRB9AIPlay::OnEnterTUTBatterStart() {
    if (InGameUIOutlet* ui = TINFO::INGAME_UI_OUTLET()) ui->SkipEnable(false);
    m_UmpireManager = TINFO::UMPIRE_MAKER()->MakeUmpireCrew(&m_PlayInfo->CONTEXT());
    PushState(S::eTPS_QRB9_TUT_BATTER_SETTING);
}

void TMatchPlayQRB9AIPlay::TutorialNinthScene() {
    TBAEPlayInfo& play = *m_PlayInfo;
    play.SetCurrInning(16);
    play.AddScore(TEAM_TYPE::eTM_HOME, 1);
    play.InitializeInning();
    m_eLastTurnResult = TR::eTR_NEXT_BATTER;
    play.NextBatter();
    TBAETeam* attack = play.ATTACK_TEAM();
    // The old runner on first goes before the new one is made, so building the scene again does
    // not leave two on the same base.
    attack->RemoveAndClearRunner(RUNNER_TYPE::eRT_1ST_BASE);
    attack->CreateAndAddRunnerToggle(RUNNER_TYPE::eRT_1ST_BASE, false);
    // The count and outs come last, after InitializeInning and NextBatter, so that nothing those
    // calls do to them can undo the lesson's situation.
    play.SetBallCount(2, 0);
    play.SetOutCount(2);
}

void TMatchPlayQRB9AIPlay::OnEnterTUTBatterSetting() {
    TutorialManager* tutorial = TINFO::TUT_MANAGER();
    // Without a tutorial manager, or in a lesson not listed below, no state is pushed and the
    // match stays here.
    if (!tutorial) return;
    switch (tutorial->TUT_PARAM()) {
        case E_TUT_PARAM::eTP_PITCHING:
        case E_TUT_PARAM::eTP_CHANGE_FORMATION:
            TutorialNinthScene();
            PushState(S::eTPS_QRB9_TUT_PITCHING_BALL_TYPE);
            return;
        case E_TUT_PARAM::eTP_PICK_OFF: {
            // The pick-off lesson passes through here twice. At eTS_START the scene is built with
            // the eRLD_F_1ST lead and the step becomes eTS_PICK_OFF_STEP1; when the check turn
            // leads back, the scene is kept, the lead becomes eRLD_F_3ST and the step
            // eTS_PICK_OFF_STEP2.
            const bool first = tutorial->TUT_STEP() == E_TUT_STEP::eTS_START;
            if (first) TutorialNinthScene();
            const RUNNER_LEAD_DIST lead = first ? RUNNER_LEAD_DIST::eRLD_F_1ST : RUNNER_LEAD_DIST::eRLD_F_3ST;
            // The lead is held by the runner manager and by the match's lead state. Both are
            // written before the UI is told, so that whichever it reads is up to date.
            m_PlayInfo->ATTACK_TEAM()->ATTACK_RUNNER()->SetRunnerAllLeadDist(lead);
            if (OnlineMatchOutlet* online = TINFO::ONLINE_MATCH_OUTLET())
                online->SetRunnerLead(true, static_cast<int32_t>(lead));
            ToUI(static_cast<int32_t>(PLAY_EVENT::ePE_UPDATE_UI_RUNNER_LEAD));
            tutorial->TUT_STEP(first ? E_TUT_STEP::eTS_PICK_OFF_STEP1 : E_TUT_STEP::eTS_PICK_OFF_STEP2);
            PushState(S::eTPS_QRB9_TUT_PITCHING_BALL_TYPE);
            return;
        }
        default: return;
    }
}

void TMatchPlayQRB9AIPlay::OnEnterTUTPitchingBallType() {
    TBAEPlayInfo& play = *m_PlayInfo;
    TBAETeam* defense = play.DEFENSE_TEAM();
    // The same preparation as an ordinary turn, but no strategy turn follows: the lesson decides
    // what the batter does, in OnEnterTUTPithingThrowPos.
    TurnPrepareCommon();
    play.InitilaizeSwingMode(true);
    if (TBAEPlayer* catcher = defense->CURR_CATHER()) catcher->CatcherSighReady();
    defense->ApplyAIAnimatorParam(false);
    ApplyStrategyCamera();
}

void TMatchPlayQRB9AIPlay::OnEnterTUTPithingThrowPos() {
    ShowPitchAim();
    AttackCommandParam& command = PARAM()->ATK_COMMAND_PARAM();
    command.SWING_TYPE(CP_SWING_TYPE::eCST_NORMAL_SWING);
    // Fixes the outcome in advance, so the lesson's pitch cannot turn into a hit that would lead
    // out of the tutorial.
    command.SWING_RESULT(CP_SWING_RESULT_TYPE::eCSRT_FORCE_MISS);
}

// ---------------------------------------------------------------- batter appearance and check turn

void TMatchPlayQRB9AIPlay::OnEnterBatterApp(bool bReport) {
    TBAEPlayInfo& play = *m_PlayInfo;
    TBAETeam* attack = play.ATTACK_TEAM();
    TBAETeam* defense = play.DEFENSE_TEAM();
    attack->ClearDeadPlayer();
    m_CurrentOutCount = play.OUT_COUNT();
    if (BringsNextBatter(m_eLastTurnResult)) {
        // Asked before the batting order moves. When a change starts, the early return leaves
        // m_eLastTurnResult as it was, so the next batter is still owed and comes up when the flow
        // gets back to a batter check.
        if (StartPitchingChange()) return;
        play.NextBatter();
        m_eLastTurnResult = TR::eTR_NONE;
    }
    if (TBParameter* param = PARAM()) param->ClearData();
    if (GObjectManager* objects = R27_GLOBAL::PS_OBJMANAGER()) objects->OnEnterBatterApp();
    play.ClearPickOffCount();
    if (TBAEPlayer* pitcher = defense->CURR_PITCHER(); pitcher && pitcher->PLAYER_CARD())
        pitcher->PLAYER_CARD()->BuildPitcherBallMixData();
    TBAEPlayer* batter = attack->CURR_BATTER();
    if (bReport) ScoreBoardPlayer(batter, false);

    // The fielding side still holds the throw event, result and receiver of the last play. They
    // are cleared before the fielders go back to their places, so that the new batter does not
    // start with an old play's outcome.
    defense->DTHROW_EVENT(DEFENCE_THROW_EVENT::eDTE_NONE);
    defense->DR_RESULT(DTEAM_RESULT::eDR_NORMAL);
    defense->SetRecvPlayer(nullptr);
    defense->ClearResult();
    defense->ResetDefensePosition(attack);
    defense->ChangeFormation(kNormalFormation, attack, true);

    attack->RunnerPrepare();
    attack->BatterResetPosition();
    if (m_UmpireManager) m_UmpireManager->ResetPosition();
    play.ClearTurnVariable();

    // Chooses the camera on the batter's side. A batter without a card counts as right-handed.
    const bool left = batter && batter->PLAYER_CARD() && batter->PLAYER_CARD()->IS_LEFTHITTER();
    if (batter) batter->PlayAnimationForce(PLAYER_MOTION_TYPE::ePMT_B_APPEARANCE_1, 0.0f);
    Camera(left ? E_CAMERA_TYPE::eCT_BAPP_L : E_CAMERA_TYPE::eCT_BAPP_R);
    ShowCatcherAndMainUmpire(true);
    if (TBAEPlayer* catcher = defense->CURR_CATHER()) catcher->PlayAnimation(PLAYER_MOTION_TYPE::ePMT_C_SITDOWN, 0.0f);
    // With bReport false the field is set in full but nothing is announced: the score board call
    // above and the commentary below are both left out.
    if (!bReport) return;

    const TBAETeam* mine = play.MY_TEAM();
    const TBAETeam* other = mine == play.HOME_TEAM() ? play.AWAY_TEAM() : play.HOME_TEAM();
    // PlayCommentary takes no values of its own, so the slots are filled before it is called; set
    // afterwards, they would still describe the previous situation.
    Commentary(0, play.OUT_COUNT());
    Commentary(1, attack->IsExistRunner(RUNNER_TYPE::eRT_1ST_BASE) ? 1 : 0);
    Commentary(2, attack->IsExistRunner(RUNNER_TYPE::eRT_2ST_BASE) ? 1 : 0);
    Commentary(3, attack->IsExistRunner(RUNNER_TYPE::eRT_3ST_BASE) ? 1 : 0);
    Commentary(4, MyTeamAttack() ? 1 : 0);
    // The difference is seen from the user's team: 2 runs against 5 gives -3. It is 0 when either
    // team is missing.
    Commentary(5, mine && other ? mine->TOTAL_SCORE() - other->TOTAL_SCORE() : 0);
    PlayCommentary(COMMENTARY_TYPE::E_BATTER_APP);
}

void TMatchPlayQRB9AIPlay::OnEnterCheckTurn() {
    TBAEPlayInfo& play = *m_PlayInfo;
    // A run that scored while the batter stayed at the plate (a steal of home) leaves him batting.
    if (m_eLastTurnResult == TR::eTR_GET_POINT && play.OUT_COUNT() <= 2 && BatterStaysAtPlate())
        m_eLastTurnResult = TR::eTR_NONE;
    if (BringsNextBatter(m_eLastTurnResult)) {
        // Three outs close the half inning. The result is set to eTR_CHANGE_INNING so that the
        // check turn entered after the change still answers yes to BringsNextBatter and calls up
        // the other side's batter.
        if (play.OUT_COUNT() > 2) {
            PushState(S::eTPS_ACTION_CHANGE_INNING);
            m_eLastTurnResult = TR::eTR_CHANGE_INNING;
        } else {
            // As in OnEnterBatterApp, a pitching change goes first and leaves the result alone, so
            // this branch is taken again afterwards and the batter is not lost.
            if (StartPitchingChange()) return;
            play.ATTACK_TEAM()->ClearDeadPlayer();
            play.NextBatter();
            PushState(S::eTPS_ACTION_BATTER_APP);
            m_eLastTurnResult = TR::eTR_NONE;
        }
        return;
    }
    // Reached when the same batter goes on. No state is pushed here; the rule in ApplyStateRule
    // starts the next turn once the wait is over.
    if (InGameUIOutlet* ui = TINFO::INGAME_UI_OUTLET()) ui->ShowCapturedBackground();
}

// ---------------------------------------------------------------- turn preparation

void TMatchPlayQRB9AIPlay::TurnPrepareCommon() {
    TBAEPlayInfo& play = *m_PlayInfo;
    TBAETeam* attack = play.ATTACK_TEAM();
    TBAETeam* defense = play.DEFENSE_TEAM();
    defense->ClearActionStatus();
    attack->ClearDeadPlayer();

    if (m_Replayer) {
        // Copied before the formation, the pitcher and the players are reset below, so the
        // replayer starts from the play as the last turn left it.
        m_Replayer->CopyPlayInfo(play);
        m_Replayer->ClearBeforeTurn();
    }

    TBParameter* param = PARAM();
    param->DFS_COMMAND_PARAM().FORMATION(E_DFORMATION::eDF_NORMAL);
    defense->ChangeFormation(kNormalFormation, attack, true);
    ToUI(static_cast<int32_t>(PLAY_EVENT::ePE_FORMATION_CHANGE));

    defense->PitcherReady(attack);
    // Wipes the pitch parameters, so callers must make their strategy choices after this method; a
    // pitch chosen earlier would be lost here.
    param->ClearData();
    ResetTurnPlayers();
}

void TMatchPlayQRB9AIPlay::ResetTurnPlayers() {
    TBAEPlayInfo& play = *m_PlayInfo;
    TBAETeam* attack = play.ATTACK_TEAM();
    TBAETeam* defense = play.DEFENSE_TEAM();
    if (GObjectManager* objects = R27_GLOBAL::PS_OBJMANAGER()) objects->OnEnterTurnPrepare(play);
    defense->SetRecvPlayer(nullptr);
    defense->ClearResult();
    TBAERunnerManager* runners = attack->ATTACK_RUNNER();
    // The runners' states are put back first and their bases registered next; only then are they
    // moved to their lead positions.
    runners->ResetOriginalRunnerState();
    runners->UpdateRegistBaseRunner();
    // The runner list can also hold the batter. He is skipped because he belongs at the plate,
    // where BatterResetPosition puts him.
    for (TBAEPlayer* runner : runners->RUNNER_LIST())
        if (runner && runner->PLAYER_ROLE() != SIPLAYER_ROLE::eSR_BATTER) runner->RunnerLeadResetPosition();
    attack->BatterResetPosition();
    play.CheckAllPlayerSkill(SKILL_CHECK_TIMING_TYPE::E_DEFAULT, true);
    if (TBAEPlayer* batter = attack->CURR_BATTER(); batter && batter->POBJECT())
        batter->POBJECT()->ActiveEquip(ATTACH_EQUIP::eAE_BAT, true);
    if (m_UmpireManager) m_UmpireManager->ResetPosition();
    // Asks TPLAY_INFO and not play, so in replay mode it is the replayer's play state that gets
    // its turn variables cleared.
    if (TBAEPlayInfo* current = TPLAY_INFO()) current->ClearTurnVariable();
    play.BSWING_TYPE(BATTER_SWING_TYPE::eBST_NONE);
}

void TMatchPlayQRB9AIPlay::OnEnterTurnPrepare() {
    TBAEPlayInfo& play = *m_PlayInfo;
    TBAETeam* attack = play.ATTACK_TEAM();
    TBAETeam* defense = play.DEFENSE_TEAM();
    TurnPrepareCommon();
    // The computer takes whichever side the user does not: it chooses the pitch while he bats and
    // the batting strategy while he fields.
    if (MyTeamAttack()) {
        play.InitilaizeSwingMode(false);
        if (GObjectManager* objects = R27_GLOBAL::PS_OBJMANAGER(); objects && attack->CURR_BATTER())
            objects->ApplyBattercontact(true, *attack->CURR_BATTER()->PLAYER_CARD(), play.BSWING_MODE(), true);
        ShowCatcherAndMainUmpire(false);
        defense->ApplyAIAnimatorParam(true);
        CalcAIDefenceStrategyTurn();
    } else {
        play.InitilaizeSwingMode(true);
        // The turn's default. The strategy turn below may replace it with a bunt, so it has to
        // come first; in a match that is not a whole local one that call returns at once and the
        // normal swing stands.
        PARAM()->ATK_COMMAND_PARAM().SWING_TYPE(CP_SWING_TYPE::eCST_NORMAL_SWING);
        if (TBAEPlayer* catcher = defense->CURR_CATHER()) catcher->CatcherSighReady();
        defense->ApplyAIAnimatorParam(false);
        CalcAIAttackStrategyTurn();
    }
    play.Save_DaliyData_Base();
    ApplyStrategyCamera();
}

bool TMatchPlayQRB9AIPlay::IsWholeLocalMatch() const {
    // A match without info is not a whole local one.
    const MATCH_INFO* info = m_Match ? m_Match->MINFO() : nullptr;
    return info && (info->m_eMatchPlayerType == TPMATCHPLAYER_TYPE::eTPMT_QRB9_AITEAM_PLAY ||
                    info->m_eMatchPlayerType == TPMATCHPLAYER_TYPE::eTPMT_QRB9_SIM_PLAY);
}

void TMatchPlayQRB9AIPlay::CalcAIAttackStrategyTurn() {
    if (!IsWholeLocalMatch()) return;
    TBAEPlayInfo& play = *m_PlayInfo;
    // Planning and applying are separate: PlanAttack picks from the play as it stands, and
    // ApplyAttack then writes the choice into the play state and the parameters.
    ActionPlayStrategy::ApplyAttack(ActionPlayStrategy::PlanAttack(play, ActionPlayStrategy::ComputerPlays()), play, *PARAM());
}

void TMatchPlayQRB9AIPlay::CalcAIDefenceStrategyTurn() {
    TBAEPlayInfo& play = *m_PlayInfo;
    TBParameter* param = PARAM();
    int slot = 0, typeID = 0;
    // Fills slot and typeID. The aim below depends on the slot and the release, so the three are
    // chosen in this order: ball, release, position.
    param->RTPlayAICalcThrowBallType(play, slot, typeID);
    TBAEPlayer* pitcher = play.DEFENSE_TEAM()->CURR_PITCHER();
    // Without a pitcher or his card there is nothing to draw a release from, so a nice release is
    // assumed.
    const PITCHER_RELEASE release =
        pitcher && pitcher->PLAYER_CARD() ? pitcher->PLAYER_CARD()->CalcPitcherRandomRelease() : PITCHER_RELEASE::ePR_NICE;
    param->ADJ_PITCH_POS(param->RTPlayAICalcThrowPos(play, slot, release));
    param->BALL_TYPE(slot);
    param->BALL_TYPE_ID(typeID);
    param->PITCH_RELEASE(release);
    param->DFS_COMMAND_PARAM().FORMATION(E_DFORMATION::eDF_NORMAL);
}

// ---------------------------------------------------------------- appearance scenes

void TMatchPlayQRB9AIPlay::OnEnterInningApp() {
    // Counts as a result that brings the next batter, so the lead-off batter comes up once the
    // appearance scenes are over.
    m_eLastTurnResult = TR::eTR_GAME_START;
    Camera(E_CAMERA_TYPE::eCT_LINE_UP);
    m_PlayInfo->DEFENSE_TEAM()->DefenseVisualInningChange2MyPosition();
    if (SoundOutlet* sound = TINFO::SOUND()) sound->PlayCheerSongPeople();
}

void TMatchPlayQRB9AIPlay::OnEnterPitcherApp() {
    TBAEPlayInfo& play = *m_PlayInfo;
    TBAETeam* defense = play.DEFENSE_TEAM();
    TBAEPlayer* pitcher = defense->CURR_PITCHER();
    ScoreBoardPlayer(pitcher, true);
    // The fielders are still in the walk to their places from the line-up scene. That status is
    // dropped first so that it does not carry on after they have been put in position.
    defense->DefenderForceClearStatus();
    defense->ResetDefensePosition(play.ATTACK_TEAM());
    // Picks one of two introductions at random: a plain appearance, or a practice throw with the
    // umpire and the catcher taking part.
    if (BBMath::CalcRandomPer100(50)) {
        if (pitcher) pitcher->PlayAnimationForce(PLAYER_MOTION_TYPE::ePMT_P_APPEARANCE_01, 0.0f);
        Camera(E_CAMERA_TYPE::eCT_PAPP);
    } else {
        Camera(E_CAMERA_TYPE::eCT_PIT_PRACTICE);
        if (pitcher) {
            // The pitcher's throw positions come before the practice pitch is built, as they do
            // for a pitch in play. The pitch is built for ePMT_P_THROW_2, and the delayed throw
            // below must name the same motion.
            pitcher->CalcPitcherThrowPos(false);
            PARAM()->CalcPracticeThrow(play, PLAYER_MOTION_TYPE::ePMT_P_THROW_2);
            pitcher->PlayAnimationForce(PLAYER_MOTION_TYPE::ePMT_P_WAIT_2, 0.0f);
            pitcher->PitcherPracticeThrowWait(0.5f, PLAYER_MOTION_TYPE::ePMT_P_THROW_2);
        }
        if (m_UmpireManager) m_UmpireManager->MainUmpirePractice();
        if (TBAEPlayer* catcher = defense->CURR_CATHER())
            catcher->PlayAnimationForce(PLAYER_MOTION_TYPE::ePMT_C_CATCH_READY_5, 0.0f);
    }
    if (SoundOutlet* sound = TINFO::SOUND()) sound->PlayCheerSong();
}

void TMatchPlayQRB9AIPlay::OnEnterPitcherChangeApp() {
    m_PlayInfo->ATTACK_TEAM()->ClearDeadPlayer();
    TBAEPlayer* pitcher = m_PlayInfo->DEFENSE_TEAM()->CURR_PITCHER();
    // The new pitcher is already CURR_PITCHER when this state is entered; the scene only presents
    // him and changes no line-up.
    ScoreBoardPlayer(pitcher, true);
    if (pitcher) pitcher->PlayAnimationForce(PLAYER_MOTION_TYPE::ePMT_P_APPEARANCE_01, 0.0f);
    Camera(E_CAMERA_TYPE::eCT_PAPP);
}

void TMatchPlayQRB9AIPlay::OnEnterBatterChangeApp() {
    m_PlayInfo->ATTACK_TEAM()->ClearDeadPlayer();
    // Only presents the batter who is already current. NextBatter must not be called here, since a
    // substitute takes over the same turn at bat.
    TBAEPlayer* batter = m_PlayInfo->ATTACK_TEAM()->CURR_BATTER();
    ScoreBoardPlayer(batter, false);
    if (batter) batter->PlayAnimationForce(PLAYER_MOTION_TYPE::ePMT_B_APPEARANCE_1, 0.0f);
    const bool left = batter && batter->PLAYER_CARD() && batter->PLAYER_CARD()->IS_LEFTHITTER();
    Camera(left ? E_CAMERA_TYPE::eCT_BAPP_L : E_CAMERA_TYPE::eCT_BAPP_R);
}

void TMatchPlayQRB9AIPlay::OnEnterRunnerChangeApp() {
    TBAETeam* attack = m_PlayInfo->ATTACK_TEAM();
    attack->ClearDeadPlayer();
    // Only the camera depends on the base. For any other change the current camera stays.
    switch (attack->CHECK_CHANGE_PLAYER()) {
        case CHANGED_PLAYER_TYPE::eCPT_RUNNER_1B: Camera(E_CAMERA_TYPE::eCT_RUNNER_CHANGE_1B); break;
        case CHANGED_PLAYER_TYPE::eCPT_RUNNER_2B: Camera(E_CAMERA_TYPE::eCT_RUNNER_CHANGE_2B); break;
        case CHANGED_PLAYER_TYPE::eCPT_RUNNER_3B: Camera(E_CAMERA_TYPE::eCT_RUNNER_CHANGE_3B); break;
        default: break;
    }
}

void TMatchPlayQRB9AIPlay::OnEnterDefenderChangeApp() {
    TBAETeam* defense = m_PlayInfo->DEFENSE_TEAM();
    m_PlayInfo->ATTACK_TEAM()->ClearDeadPlayer();
    const int change = static_cast<int>(defense->CHECK_CHANGE_PLAYER());
    const int first = static_cast<int>(CHANGED_PLAYER_TYPE::eCPT_DEFENCE_CATCHER);
    const int last = static_cast<int>(CHANGED_PLAYER_TYPE::eCPT_DEFENCE_RF);
    // Both tables are indexed by the distance of the change from eCPT_DEFENCE_CATCHER, so their
    // order has to follow that enum. A change two past the catcher gives k = 2, which is role 3
    // and the second-base camera. Role 1 does not appear.
    static constexpr std::array<int, 8> kRoles = {0, 2, 3, 4, 5, 6, 7, 8};
    static constexpr std::array<E_CAMERA_TYPE, 8> kCameras = {
        E_CAMERA_TYPE::eCT_CHANGE_DEFENDER_CATCHER, E_CAMERA_TYPE::eCT_CHANGE_DEFENDER_FB,
        E_CAMERA_TYPE::eCT_CHANGE_DEFENDER_SB,      E_CAMERA_TYPE::eCT_CHANGE_DEFENDER_TB,
        E_CAMERA_TYPE::eCT_CHANGE_DEFENDER_SS,      E_CAMERA_TYPE::eCT_CHANGE_DEFENDER_LF,
        E_CAMERA_TYPE::eCT_CHANGE_DEFENDER_CF,      E_CAMERA_TYPE::eCT_CHANGE_DEFENDER_RF};
    const bool known = change >= first && change <= last;
    // An index outside the tables cannot occur: a change outside the range uses entry 0 for the
    // fielder, and the last line of this method gives it the first-base runner camera.
    const std::size_t k = known ? static_cast<std::size_t>(change - first) : 0;
    TBAEPlayer* fielder = defense->GetDefenceLineup(static_cast<DEFENSE_ROLE>(kRoles[k]));
    ScoreBoardPlayer(fielder, false);
    // The new fielder walks in, the other fielders wait, and so do the batter and the runners.
    defense->ActionDefenderChange(kRoles[k]);
    defense->ActionDefenseChangeOtherPlayer(kRoles[k]);
    if (TBAERunnerManager* runners = m_PlayInfo->ATTACK_TEAM()->ATTACK_RUNNER()) runners->ActionDefenderChangeRunnerWait();
    Camera(known ? kCameras[k] : E_CAMERA_TYPE::eCT_RUNNER_CHANGE_1B);
}

// ---------------------------------------------------------------- inning change

void TMatchPlayQRB9AIPlay::OnEnterChangeInning() {
    TBAEPlayInfo& play = *m_PlayInfo;
    TBAETeam* defense = play.DEFENSE_TEAM();
    // Chosen by the side leaving the field. That is still the fielding team here, because the
    // sides are swapped only in OnEnterChangeInningEnd.
    Camera(defense == play.HOME_TEAM() ? E_CAMERA_TYPE::eCT_INNING_CHANGE_HOME : E_CAMERA_TYPE::eCT_INNING_CHANGE_AWAY);
    if (TBAEPlayer* catcher = defense->CURR_CATHER()) catcher->StopIK();
    ShowCatcherAndMainUmpire(true);
    if (m_UmpireManager) m_UmpireManager->UmpireReturnPosition();
    play.ClearCount();
    // The two sides leave differently: the fielders go to the dugout, while the batting team has
    // its own scene. Both calls rely on the sides not having been swapped yet.
    defense->DefenseVisualInningChange2DugOut();
    play.ATTACK_TEAM()->AttackVisualInningChange();
    PlayCommentary(COMMENTARY_TYPE::E_INNING_APP);
    if (GObjectManager* objects = R27_GLOBAL::PS_OBJMANAGER()) objects->ActivePlayObject(false);
}

void TMatchPlayQRB9AIPlay::OnEnterChangeInningEnd() {
    TBAEPlayInfo& play = *m_PlayInfo;
    // Done before ChangeInning, while ATTACK_TEAM is still the side whose half has ended;
    // afterwards the call would reach the other team.
    play.ATTACK_TEAM()->ClearDeadPlayer();
    play.ChangeInning();
    play.InitializeInning();
    // The line-up and pitcher scenes belong to the start of the game, so an inning value of 1
    // still gets them. From 2 on the check turn follows directly, where the eTR_CHANGE_INNING
    // result brings up the batter.
    PushState(play.CURR_INNING() > 1 ? S::eTPS_ACTION_CHECK_TURN : S::eTPS_ACTION_INNING_APP);
    if (SoundOutlet* sound = TINFO::SOUND()) sound->Stop(SOUND_TYPE::eST_EFX_CALL, 0.0f);
}

// ---------------------------------------------------------------- game end and replay

void TMatchPlayQRB9AIPlay::OnEnterActionGameEnd() {
    // The pitch marks and the turn record are cleared now, so that they do not show during the
    // replay that follows.
    if (PitchTrack* track = TINFO::PITCH_TRACK()) track->AllClear();
    ClearTurnRecord();
    PushState(S::eTPS_QRB9_REPLAY_PLAY);
}

void TMatchPlayQRB9AIPlay::OnEnterReplayPlay() {
    // From here on TPLAY_INFO answers with the replayer's play state, so code that asks for the
    // current play follows the replay.
    m_ePlayerMode = E_MATCHPLAYER_MODE::eMM_REPLAY;
    if (!m_Replayer) return;
    m_Replayer->Clear();
    // The play state is released at the first entry; a later entry replays the same team.
    if (!m_bReplayTeamChosen && m_PlayInfo && m_PlayInfo->AWAY_TEAM() && m_PlayInfo->HOME_TEAM()) {
        const TBAETeam* away = m_PlayInfo->AWAY_TEAM();
        const TBAETeam* home = m_PlayInfo->HOME_TEAM();
        // The replay shows the winner, and a tie goes to the away team: 4 to 3 for home takes the
        // home index, 3 to 3 the away index.
        m_ReplayTeamKey = home->TOTAL_SCORE() > away->TOTAL_SCORE() ? home->GAME_INDEX() : away->GAME_INDEX();
        m_bReplayTeamChosen = true;
    }
    if (m_bReplayTeamChosen) m_Replayer->BuildReplayFromDB(m_ReplayTeamKey);
    // Comes last because the scores and team indexes above are read from the play state. The
    // chosen key is kept in a member, so a later entry can build the replay again without it.
    ReleasePlay();
}

// ---------------------------------------------------------------- helpers

BBBallManager* TMatchPlayQRB9AIPlay::BALLS() const { return TBAEPlayInfo::MATCH_BALLS(m_PlayInfo.get()); }
TBParameter* TMatchPlayQRB9AIPlay::PARAM() const { return TBAEPlayInfo::MATCH_PARAM(m_PlayInfo.get()); }

bool TMatchPlayQRB9AIPlay::MyTeamAttack() const { return m_PlayInfo && m_PlayInfo->IsMyTeamAttack(); }

void TMatchPlayQRB9AIPlay::PushState(TMATCHPLAYER_STATE eState) {
    // The state goes through ModeState first, so what reaches the match may differ from what the
    // caller asked for. Handlers should push through here and not on the match directly, or that
    // mapping is skipped.
    if (m_Match) m_Match->PushState(ModeState(eState), true);
}

TMATCHPLAYER_STATE TMatchPlayQRB9AIPlay::State() const { return m_Match ? m_Match->MD_STATE() : S::eTPS_NONE; }

TMATCHPLAYER_STATE TMatchPlayQRB9AIPlay::PushedState() const {
    // The pushed state is kept apart from the running one that State reports, so code that must
    // know whether a change is already waiting has to ask here.
    return m_Match ? m_Match->PUSHED_MD_STATE() : S::eTPS_NONE;
}

// A plain cut: the instant action with no blend time.
void TMatchPlayQRB9AIPlay::Camera(E_CAMERA_TYPE eType) const { Camera(eType, CAMERA_ACTION::eCA_INSTANCE, 0.0f); }

void TMatchPlayQRB9AIPlay::Camera(E_CAMERA_TYPE eType, CAMERA_ACTION eAction, float fActionTime) const {
    if (GameCameraOutlet* cameras = TINFO::CAMERA_OUTLET()) cameras->ActiveCamera(eType, eAction, fActionTime, -1);
}

E_CAMERA_TYPE TMatchPlayQRB9AIPlay::CameraType() const {
    const GameCameraOutlet* cameras = TINFO::CAMERA_OUTLET();
    return cameras ? cameras->CURR_CAMERA_TYPE() : E_CAMERA_TYPE::eCT_NONE;
}

// Uses the call channel, the same one OnEnterChangeInningEnd stops, so a clip started here does
// not run on into the new inning.
void TMatchPlayQRB9AIPlay::Sound(AUDIO_CLIP eClip) const { Sound(SOUND_TYPE::eST_EFX_CALL, eClip); }

void TMatchPlayQRB9AIPlay::Sound(SOUND_TYPE eChannel, AUDIO_CLIP eClip) const {
    if (SoundOutlet* sound = TINFO::SOUND()) sound->Play(eChannel, eClip, 0.0f, false);
}

void TMatchPlayQRB9AIPlay::Commentary(int32_t slot, int32_t value) const {
    if (CommentaryOutlet* commentary = TINFO::COMMENTARY_OUTLET()) commentary->SetCommentaryValue(slot, value);
}

void TMatchPlayQRB9AIPlay::PlayCommentary(COMMENTARY_TYPE eType) const {
    if (CommentaryOutlet* commentary = TINFO::COMMENTARY_OUTLET()) commentary->PlayCommentary(eType);
}

void TMatchPlayQRB9AIPlay::ReserveCommentary(COMMENTARY_TYPE eType, float fDelay) const {
    if (CommentaryOutlet* commentary = TINFO::COMMENTARY_OUTLET()) commentary->ReserveCommentary(eType, fDelay);
}

void TMatchPlayQRB9AIPlay::ShowCatcherAndMainUmpire(bool bShow) const {
    // Can be called without a play state: the catcher is then skipped, and the umpire follows if
    // there is a crew.
    const TBAETeam* defense = m_PlayInfo ? m_PlayInfo->DEFENSE_TEAM() : nullptr;
    if (TBAEPlayer* catcher = defense ? defense->CURR_CATHER() : nullptr; catcher && catcher->POBJECT())
        catcher->POBJECT()->SetActive(bShow, 0.0f);
    if (m_UmpireManager) m_UmpireManager->ShowMainUmpire(bShow);
}

float TMatchPlayQRB9AIPlay::RuleDefine(SI_RULE_DEFINE eRow) {
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIRuleDefineTBL* rules = tables ? tables->GetTable<SIRuleDefineTBL>(TBL::eTBL_SIRULE_DEFINE_TBL) : nullptr;
    // Without the rule table the answer is 1, not 0, so a caller that multiplies by the value is
    // left with its own number unchanged.
    return rules ? rules->GetData(eRow) : 1.0f;
}

void TMatchPlayQRB9AIPlay::ToUI(int32_t ePlayEvent, const std::any& tbeObj) const {
    if (MatchUIOutlet* ui = TINFO::UI_OUTLET()) ui->OnPlayEvent(ePlayEvent, tbeObj);
}

void TMatchPlayQRB9AIPlay::ScoreBoardPlayer(const TBAEPlayer* player, bool bPitcher) const {
    // Skipped without a play state, which the board needs along with the player. The player may be
    // null, as when a team has no current pitcher, and is passed on as it is.
    if (ScoreBoardOutlet* board = TINFO::SCORE_BOARD_OUTLET(); board && m_PlayInfo)
        board->SetPlayerInfo(*m_PlayInfo, player, bPitcher);
}

}  // namespace ballpark
