// TMatchPlayQRB9TUTPlay: set-up, the entries and per-frame rules of both tutorial scripts, the check
// turn's routing by sub-step, the turn result by the batting script's step and the game end.
#include "match/modes/TMatchPlayQRB9TUTPlay.h"

#include "cards/PlayerCard.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchDirector.h"
#include "match/framework/UmpireCrew.h"
#include "match/modes/InGameUIOutlet.h"
#include "match/physics/GObjectManager.h"
#include "match/physics/PitchTrack.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/PLAYER_AI.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "tables/SIInGameUITBL.h"

namespace ballpark {

using S = TMATCHPLAYER_STATE;
using TP = E_TUT_PARAM;
using TR = TURN_RESULT;

// ---------------------------------------------------------------- decisions

E_TUT_PARAM TMatchPlayQRB9TUTPlay::UpdateTUTParam(E_TUT_PARAM eParam) {
    // Both the opening and the running value of a lesson collapse to its completed one, so the
    // caller need not know how far the lesson had got. Completed and view values fall to the
    // default: eTP_CONTINUE_PITCHING gives eTP_COMPLETE_PITCHING, and a second call leaves that as
    // it is.
    switch (eParam) {
        case TP::eTP_PREPARE_PREDICT_BATTING:
        case TP::eTP_CONTINUE_PREDICT_BATTING: return TP::eTP_COMPLETE_PREDICT_BATTING;
        case TP::eTP_PREPARE_MOVE_BATTING:
        case TP::eTP_CHNAGED_MOVE_BATTING:
        case TP::eTP_CONTINUE_MOVE_BATTING: return TP::eTP_COMPLETE_MOVE_BATTING;
        case TP::eTP_PREPARE_PITCHING:
        case TP::eTP_CONTINUE_PITCHING: return TP::eTP_COMPLETE_PITCHING;
        default: return eParam;
    }
}

// A pure decision: OnUpdate asks it once the check turn's table time has passed, then does the
// count reset and the state push itself. The same sub-step can lead to different places in the two
// tutorials, so bPitching is tested first.
TMATCHPLAYER_STATE TMatchPlayQRB9TUTPlay::CheckTurnNext(bool bPitching, E_TUT_PARAM eParam, bool& bResetCount) {
    // Cleared before the switch because the pitching branch leaves it alone: strikes must add up
    // across the pitches of that lesson, which ends at two of them.
    bResetCount = false;
    if (bPitching) {
        switch (eParam) {
            // The pitching lesson is still open, so another pitch is prepared with the count kept.
            case TP::eTP_PREPARE_PITCHING:
            case TP::eTP_CONTINUE_PITCHING: return S::eTPS_ACTION_TURN_PREPARE;
            case TP::eTP_COMPLETE_PITCHING: return S::eTPS_QRB9_TUT_PITCHER_STEP6;
            // eTPS_NONE makes OnUpdate return without a push, so the match stays in the check turn
            // and is asked again on the next frame.
            default: return S::eTPS_NONE;
        }
    }
    switch (eParam) {
        // The count goes back to zero here, and step 5 then sets eTP_PREPARE_MOVE_BATTING, so the
        // next check turn takes the case below instead of this one.
        case TP::eTP_COMPLETE_PREDICT_BATTING: bResetCount = true; return S::eTPS_QRB9_TUT_BATTER_STEP5;
        // After the predict-batting lesson the move-batting lesson is started from the turn
        // preparation, so this sub-step leads there too rather than waiting for ever.
        case TP::eTP_PREPARE_MOVE_BATTING:
        // An unfinished lesson is simply played again. The count is cleared each time, so missed
        // pitches do not add up to a strikeout while the user is still practising.
        case TP::eTP_PREPARE_PREDICT_BATTING:
        case TP::eTP_CONTINUE_PREDICT_BATTING:
        case TP::eTP_CHNAGED_MOVE_BATTING:
        case TP::eTP_CONTINUE_MOVE_BATTING:
        case TP::eTP_COMPLETE_MOVE_BATTING: bResetCount = true; return S::eTPS_ACTION_TURN_PREPARE;
        default: return S::eTPS_NONE;
    }
}

// The order of the tests is the rule here: step-specific cases come first, then the ordinary order
// of game end, run scored and change of inning. With step 9, one run and the game over the result
// is eTR_GAME_END, since that test precedes the one for runs.
TURN_RESULT TMatchPlayQRB9TUTPlay::TurnResultByStep(int32_t step, int32_t runs, bool bGameOver, bool bInningOver,
                                                     bool bBatterAtPlate) {
    // The result for play that simply goes on: the same batter sees another ball while he is still
    // at the plate, otherwise the next one comes up.
    const TR again = bBatterAtPlate ? TR::eTR_NEXT_BALL : TR::eTR_NEXT_BATTER;
    if (step == 11 || step == 12) {
        // A run here does not end the match even when bGameOver is set, because the script still
        // has steps to show. Step 11 with one run and the game over gives the next ball or batter,
        // not eTR_GAME_END.
        if (runs > 0) return again;
        if (bGameOver) return TR::eTR_GAME_END;
        return bInningOver ? TR::eTR_CHANGE_INNING : again;
    }
    // The last batting step is decided by runs alone. Without one the user keeps trying, whatever
    // bGameOver and bInningOver say.
    if (step == 16) return runs > 0 ? TR::eTR_GAME_END : again;
    if (bGameOver) return TR::eTR_GAME_END;
    if (runs > 0) return TR::eTR_GET_POINT;
    return bInningOver ? TR::eTR_CHANGE_INNING : again;
}

// ---------------------------------------------------------------- set-up

bool TMatchPlayQRB9TUTPlay::Initialize(TMatch* match, MATCH_INFO* matchInfo, TBDGameInfo* gameInfo) {
    // This has to come before the director is set up, which is handed a raw pointer to m_PlayInfo.
    // The play info stays owned by this mode and must outlive the director's use of it.
    InitializePlayState(match, matchInfo, gameInfo, kTutorialStadiumHomeTeamID);
    m_MatchDirector = std::make_unique<TMatchDirector>();
    m_MatchDirector->Initialize(m_PlayInfo.get());
    if (InGameUIOutlet* ui = TINFO::INGAME_UI_OUTLET()) ui->LoadFielderInfoLabel();
    TINFO::BuildMatchGrade();
    // This start value suits the batting tutorial; OnEnterPitcherStart replaces it with
    // eTP_PREPARE_PITCHING for the other one.
    m_eTUTParam = TP::eTP_PREPARE_PREDICT_BATTING;
    m_PlayInfo->SetBallCount(0, 0);
    return true;
}

bool TMatchPlayQRB9TUTPlay::IsPitchingTutorial() const {
    // Without a match or its info the answer is false, so callers then follow the batting rules.
    const MATCH_INFO* info = m_Match ? m_Match->MINFO() : nullptr;
    return info && info->m_eMatchPlayerType == TPMATCHPLAYER_TYPE::eTPMT_QRB9_TUTPLAY_PITCHER;
}

// ---------------------------------------------------------------- entries

void TMatchPlayQRB9TUTPlay::OnEnter(TMATCHPLAYER_STATE eState) {
    // A case that returns without calling the base class replaces the AI match's entry completely.
    // Two cases, the throw-end result and the time machine reset, run that entry first and add a
    // tutorial rule after it.
    switch (eState) {
        case S::eTPS_ACTION_GAME_END: OnEnterTutGameEnd(); return;
        case S::eTPS_ACTION_CHECK_TURN: OnEnterTutCheckTurn(); return;
        // The batter comes up without the score board and the commentary.
        case S::eTPS_ACTION_BATTER_APP: OnEnterBatterApp(false); return;
        case S::eTPS_ACTION_THROW_START: OnEnterTutThrowStart(); return;
        case S::eTPS_ACTION_THROW_END_RESULT:
            TMatchPlayQRB9AIPlay::OnEnter(eState);
            // The AI match's entry runs first, so the strike count read below is the one after it.
            // The second strike completes the pitching lesson, and the check turn then leads to
            // pitcher step 6. The sub-step test keeps later pitches from counting as part of the
            // lesson.
            if (IsPitchingTutorial() &&
                (m_eTUTParam == TP::eTP_PREPARE_PITCHING || m_eTUTParam == TP::eTP_CONTINUE_PITCHING) &&
                m_PlayInfo->STRIKE_COUNT() == 2)
                UpdateTUTParam();
            return;
        case S::eTPS_ACTION_TURN_RESULT: OnEnterTutTurnResult(); return;
        case S::eTPS_ACTION_HIT_TIMEMACHINE_RESET:
            TMatchPlayQRB9AIPlay::OnEnter(eState);
            // Reaching this state means a ball was put in play, which is what a batting lesson
            // asks for. For example eTP_CONTINUE_PREDICT_BATTING becomes
            // eTP_COMPLETE_PREDICT_BATTING, and the check turn sends that to batter step 5.
            UpdateTUTParam();
            return;
        case S::eTPS_QRB9_TUT_BATTER_START: OnEnterBatterStart(); return;
        case S::eTPS_QRB9_TUT_BATTER_SETTING: OnEnterBatterSetting(); return;
        case S::eTPS_QRB9_TUT_BATTER_STEP1:
        case S::eTPS_QRB9_TUT_BATTER_STEP3:
        case S::eTPS_QRB9_TUT_BATTER_STEP5:
        case S::eTPS_QRB9_TUT_BATTER_STEP6:
        case S::eTPS_QRB9_TUT_BATTER_STEP8:
        case S::eTPS_QRB9_TUT_BATTER_STEP9:
        case S::eTPS_QRB9_TUT_BATTER_STEP10:
        case S::eTPS_QRB9_TUT_BATTER_STEP11:
        case S::eTPS_QRB9_TUT_BATTER_STEP15:
        case S::eTPS_QRB9_TUT_BATTER_STEP16: OnEnterBatterStep(eState); return;
        case S::eTPS_QRB9_TUT_PITCHER_START: OnEnterPitcherStart(); return;
        case S::eTPS_QRB9_TUT_PITCHER_SETTING: OnEnterPitcherSetting(); return;
        case S::eTPS_QRB9_TUT_PITCHER_STEP1:
        case S::eTPS_QRB9_TUT_PITCHER_STEP2:
        case S::eTPS_QRB9_TUT_PITCHER_STEP4:
        case S::eTPS_QRB9_TUT_PITCHER_STEP5:
        case S::eTPS_QRB9_TUT_PITCHER_STEP6:
        case S::eTPS_QRB9_TUT_PITCHER_STEP7:
        case S::eTPS_QRB9_TUT_PITCHER_STEP8:
        case S::eTPS_QRB9_TUT_PITCHER_STEP9:
        case S::eTPS_QRB9_TUT_PITCHING_THROW_POS: OnEnterPitcherStep(eState); return;
        // The AI match's own start, setting, opening-scene and tutorial-setting states are not this
        // mode's; every other state is entered as the AI match enters it.
        case S::eTPS_QRB9_AIPLAY_START:
        case S::eTPS_QRB9_AIPLAY_SETTING:
        case S::eTPS_QRB9_AIPLAY_MAINPLAY_SETTING:
        case S::eTPS_QRB9_DIRECTOR1_PREPARE:
        case S::eTPS_QRB9_DIRECTOR_CALC:
        case S::eTPS_QRB9_DIRECTOR1_PLAY:
        case S::eTPS_QRB9_DIRECTOR1_PLAY_END:
        case S::eTPS_QRB9_REPLAY_PLAY:
        case S::eTPS_QRB9_TUT_PITCHING_BALL_TYPE: return;
        default: TMatchPlayQRB9AIPlay::OnEnter(eState); return;
    }
}

// The entry just puts up the captured background. Where the turn leads is decided in OnUpdate
// through CheckTurnNext.
void TMatchPlayQRB9TUTPlay::OnEnterTutCheckTurn() {
    if (InGameUIOutlet* ui = TINFO::INGAME_UI_OUTLET()) ui->ShowCapturedBackground();
}

void TMatchPlayQRB9TUTPlay::OnEnterTutThrowStart() {
    OnEnterThrowStart();
    PitchTrack* track = TINFO::PITCH_TRACK();
    // Hidden for both sides, hence ahead of the test that leaves when the user's team is in the
    // field.
    if (track) track->SetActive(E_SZONE_OBJECT::PitcherBallPos, false);
    if (!MyTeamAttack()) return;
    // The match level's table value decides whether the aim control is shown. The aim direction
    // below does not depend on it and is switched on for every pitch the user bats against.
    if (SIInGameUITBL::UIDefine(INGAME_UI_DEFINE::eIUD_AIM_GUARD, m_PlayInfo->MatchLevel()))
        if (InGameUIOutlet* ui = TINFO::INGAME_UI_OUTLET()) ui->ShowAimControl();
    if (track) track->SetAimDirection(true);
}

void TMatchPlayQRB9TUTPlay::OnEnterTutTurnResult() {
    int32_t runs = 0;
    // The result is stored in the shared field before ApplyTurnResult, which receives no argument.
    // The run count is of no further use here, as the play info has already been given it.
    m_eLastTurnResult = ProcessTutTurnResult(runs);
    ApplyTurnResult();
}

// The order matters: the runners are moved first and yield the runs, the play info then takes
// those runs, and the game-end and inning checks read the updated play info. Checking earlier
// would judge the turn by the old score.
TURN_RESULT TMatchPlayQRB9TUTPlay::ProcessTutTurnResult(int32_t& runs) {
    TBAEPlayInfo& play = *m_PlayInfo;
    TBAETeam* attack = play.ATTACK_TEAM();
    runs = 0;
    attack->UpdateRunners(runs);
    play.UpdateTurnResult(runs);
    return TurnResultByStep(m_nBatterStep, runs, PLAYER_AI::CheckGameEnd(play), PLAYER_AI::CheckChangeInning(play),
                            attack->IsExistRunner(RUNNER_TYPE::eRT_BATTER));
}

void TMatchPlayQRB9TUTPlay::OnEnterTutGameEnd() {
    TBAEPlayInfo& play = *m_PlayInfo;
    if (PitchTrack* track = TINFO::PITCH_TRACK()) track->AllClear();
    Camera(E_CAMERA_TYPE::eCT_TUT_PITCHER_GAMEEND);
    play.DEFENSE_TEAM()->DefenseVisualInningChange2DugOut();
    play.ATTACK_TEAM()->AttackVisualInningChange();
    // The pitching lesson's camera button switches the batter camera on. It is switched off before
    // the save, so that the stored options do not carry the tutorial's view into later matches.
    GAME_OPTION_MANAGER::USE_BATTER_CAMERA(false);
    GAME_OPTION_MANAGER::SaveGameOptionData();
}

// Slot 0 selects the script, 1 for batting and 3 for pitching in the calls here, and slot 1
// carries the state's number. Both must be filled before the commentary is played, and renumbering
// the states would change which line is asked for.
void TMatchPlayQRB9TUTPlay::Narration(int32_t slot0, TMATCHPLAYER_STATE eState) const {
    Commentary(0, slot0);
    Commentary(1, static_cast<int32_t>(eState));
    PlayCommentary(COMMENTARY_TYPE::E_TUTORIAL);
}

void TMatchPlayQRB9TUTPlay::IntroCamera() const {
    // The test is strict: a crowd amount of exactly 50 takes eCT_INTRO_2.
    Camera(GAME_OPTION_MANAGER::CROWD_AMOUNT() > 50.0f ? E_CAMERA_TYPE::eCT_INTRO : E_CAMERA_TYPE::eCT_INTRO_2);
    GAME_OPTION_MANAGER::SaveGameOptionData();
    m_PlayInfo->DEFENSE_TEAM()->ResetDefensePosition(m_PlayInfo->ATTACK_TEAM());
}

void TMatchPlayQRB9TUTPlay::MakeUmpires() {
    if (InGameUIOutlet* ui = TINFO::INGAME_UI_OUTLET()) ui->SkipEnable(false);
    // The crew is kept in m_UmpireManager, which the safe call in OnPlayEvent uses to signal. It
    // is built from the play context, so it needs the play info that Initialize set up.
    m_UmpireManager = TINFO::UMPIRE_MAKER()->MakeUmpireCrew(&m_PlayInfo->CONTEXT());
}

// ---------------------------------------------------------------- the batting script

void TMatchPlayQRB9TUTPlay::OnEnterBatterStart() {
    // The sub-step is not set here, as Initialize has already left it at the first batting lesson.
    MakeUmpires();
    PushState(S::eTPS_QRB9_TUT_BATTER_SETTING);
}

void TMatchPlayQRB9TUTPlay::OnEnterBatterSetting() {
    TBAEPlayInfo& play = *m_PlayInfo;
    // Index 17 is the bottom of the ninth, counting half innings from zero: 17 / 2 = 8 is the
    // ninth inning and the remainder 1 its second half.
    play.SetCurrInning(17);
    play.InitializeInning();
    TBAETeam* attack = play.ATTACK_TEAM();
    attack->CreateAndAddRunnerToggle(RUNNER_TYPE::eRT_2ST_BASE, true);
    // No turn has been played yet, so the result is set by hand to what would bring up a new
    // batter.
    m_eLastTurnResult = TR::eTR_NEXT_BATTER;
    play.NextBatter();
    attack->RunnerPrepare();
    attack->BatterResetPosition();
}

void TMatchPlayQRB9TUTPlay::OnEnterBatterStep(TMATCHPLAYER_STATE eState) {
    TBAEPlayInfo& play = *m_PlayInfo;
    // The step numbers stored below are read by TurnResultByStep, so a step that does not store
    // one is judged by the previous value. The sub-steps set here choose what the ready button,
    // the contact release and the check turn do next.
    switch (eState) {
        case S::eTPS_QRB9_TUT_BATTER_STEP1:
            IntroCamera();
            Narration(1, eState);
            return;
        case S::eTPS_QRB9_TUT_BATTER_STEP3: m_eTUTParam = TP::eTP_CONTINUE_PREDICT_BATTING; return;
        case S::eTPS_QRB9_TUT_BATTER_STEP5:
            m_nBatterStep = 5;
            OnEnterTurnPrepare();
            // The check turn and the turn preparation see a lesson that is waiting to start. Step
            // 6 later moves it on to eTP_CHNAGED_MOVE_BATTING.
            m_eTUTParam = TP::eTP_PREPARE_MOVE_BATTING;
            return;
        case S::eTPS_QRB9_TUT_BATTER_STEP6: {
            m_nBatterStep = 6;
            m_eTUTParam = TP::eTP_CHNAGED_MOVE_BATTING;
            const TBAEPlayer* batter = play.ATTACK_TEAM()->CURR_BATTER();
            // With no batter or no card the right-handed view is used.
            const bool left = batter && batter->PLAYER_CARD() && batter->PLAYER_CARD()->IS_LEFTHITTER();
            Camera(left ? E_CAMERA_TYPE::eCT_BATTER_L : E_CAMERA_TYPE::eCT_BATTER_R);
            ShowCatcherAndMainUmpire(false);
            if (GObjectManager* objects = R27_GLOBAL::PS_OBJMANAGER()) objects->OnEnterTurnPrepare(play);
            Narration(1, eState);
            return;
        }
        case S::eTPS_QRB9_TUT_BATTER_STEP8:
            // The bat and the control point move to show the lesson's swing.
            if (PitchTrack* track = TINFO::PITCH_TRACK()) track->TweenPositionActive(true);
            m_nBatterStep = 8;
            // From here the ready button throws the pitch instead of leading back to this step,
            // and a ball that is hit takes the predict-batting values.
            m_eTUTParam = TP::eTP_CONTINUE_MOVE_BATTING;
            Narration(1, eState);
            return;
        case S::eTPS_QRB9_TUT_BATTER_STEP9:
            if (PitchTrack* track = TINFO::PITCH_TRACK()) {
                // Undoes step 8: the demonstration movement is stopped first and the bat then put
                // back, so the movement cannot carry it away again.
                track->TweenPositionActive(false);
                track->SetBatOriginPosition();
            }
            m_nBatterStep = 9;
            Narration(1, eState);
            return;
        case S::eTPS_QRB9_TUT_BATTER_STEP10: m_nBatterStep = 10; return;
        case S::eTPS_QRB9_TUT_BATTER_STEP11:
            m_nBatterStep = 11;
            Narration(1, eState);
            // The free batting from this step starts with an empty count, whatever the lessons
            // left behind.
            play.SetBallCount(0, 0);
            return;
        case S::eTPS_QRB9_TUT_BATTER_STEP15: m_nBatterStep = 15; return;
        case S::eTPS_QRB9_TUT_BATTER_STEP16:
            m_nBatterStep = 16;
            // The final pitch is thrown straight away, with no button. TurnResultByStep ends the
            // match if it brings in a run.
            PushState(S::eTPS_ACTION_THROW_START);
            return;
        default: return;
    }
}

// ---------------------------------------------------------------- the pitching script

void TMatchPlayQRB9TUTPlay::OnEnterPitcherStart() {
    MakeUmpires();
    // Replaces the batting value that Initialize set. Without it the pitch-type buttons would push
    // no state and the check turn would find no case for the pitching tutorial.
    m_eTUTParam = TP::eTP_PREPARE_PITCHING;
    PushState(S::eTPS_QRB9_TUT_PITCHER_SETTING);
}

void TMatchPlayQRB9TUTPlay::OnEnterPitcherSetting() {
    TBAEPlayInfo& play = *m_PlayInfo;
    GAME_OPTION_MANAGER::USE_BATTER_CAMERA(false);
    play.SetCurrInning(17);
    play.InitializeInning();
    play.ATTACK_TEAM()->CreateAndAddRunnerToggle(RUNNER_TYPE::eRT_3ST_BASE, true);
    m_eLastTurnResult = TR::eTR_NEXT_BATTER;
    play.NextBatter();
    // The scene is a tight finish: a run for the fielding side, a runner on third and two outs, so
    // a single further out closes the inning.
    play.DEFENSE_TEAM()->TOTAL_SCORE(1);
    play.SetOutCount(2);
    play.SetBallCount(1, 0);
}

void TMatchPlayQRB9TUTPlay::OnEnterPitcherStep(TMATCHPLAYER_STATE eState) {
    TBAEPlayInfo& play = *m_PlayInfo;
    switch (eState) {
        case S::eTPS_QRB9_TUT_PITCHER_STEP1:
            IntroCamera();
            Narration(3, eState);
            return;
        case S::eTPS_QRB9_TUT_PITCHER_STEP2:
            OnEnterTurnPrepare();
            if (GObjectManager* objects = R27_GLOBAL::PS_OBJMANAGER()) objects->OnEnterTurnPrepare(play);
            Narration(3, eState);
            return;
        case S::eTPS_QRB9_TUT_PITCHER_STEP4:
        case S::eTPS_QRB9_TUT_PITCHING_THROW_POS:
            // The lesson's aim: the pitch marker and aim ring, the batter told to swing and miss.
            OnEnterTUTPithingThrowPos();
            // From this sub-step the batter's swing is made to miss, strikes count towards the end
            // of the lesson, and further pitch-type buttons lead to step 5 instead of back here.
            m_eTUTParam = TP::eTP_CONTINUE_PITCHING;
            // Both states share one narration line, so the step 4 number is passed rather than
            // eState.
            Narration(3, S::eTPS_QRB9_TUT_PITCHER_STEP4);
            return;
        case S::eTPS_QRB9_TUT_PITCHER_STEP5: OnEnterTUTPithingThrowPos(); return;
        case S::eTPS_QRB9_TUT_PITCHER_STEP6:
            OnEnterTurnPrepare();
            // While this value stands a pitch-type button pushes no state. The user has to press
            // the camera button, which leads to step 8, and that step sets the value that lets
            // pitching go on.
            m_eTUTParam = TP::eTP_PREPARE_PITCHING_VIEW;
            Narration(3, eState);
            return;
        case S::eTPS_QRB9_TUT_PITCHER_STEP7:
        case S::eTPS_QRB9_TUT_PITCHER_STEP9: Narration(3, eState); return;
        case S::eTPS_QRB9_TUT_PITCHER_STEP8:
            m_eTUTParam = TP::eTP_COMPLETE_PITCHING_VIEW;
            Narration(3, eState);
            return;
        default: return;
    }
}

// ---------------------------------------------------------------- per frame

void TMatchPlayQRB9TUTPlay::OnUpdate(TMATCHPLAYER_STATE eState) {
    switch (eState) {
        // These states take the AI match's whole update and leave before AdvanceFrame below is
        // called.
        case S::eTPS_NONE:
        case S::eTPS_QRB9_DIRECTOR1_PLAY:
        case S::eTPS_QRB9_DIRECTOR1_PLAY_END:
        case S::eTPS_QRB9_DIRECTOR_CALC: TMatchPlayQRB9AIPlay::OnUpdate(eState); return;
        default: break;
    }
    if (!m_PlayInfo) return;
    AdvanceFrame();
    switch (eState) {
        case S::eTPS_ACTION_CHECK_TURN: {
            // Until the table time has passed nothing is decided, so the captured background stays
            // up for that long.
            if (!m_Match->WaitTime()) return;
            bool reset = false;
            const S next = CheckTurnNext(IsPitchingTutorial(), m_eTUTParam, reset);
            if (next == S::eTPS_NONE) return;
            // The count is cleared before the push, so the next state is entered with it already
            // at zero.
            if (reset) m_PlayInfo->SetBallCount(0, 0);
            PushState(next);
            return;
        }
        // The opening runs by time alone, from the setting to step 1 and on to step 6, where the
        // script waits for a button. The pitching script below does the same up to step 2.
        case S::eTPS_QRB9_TUT_BATTER_SETTING: m_Match->PassedTime(S::eTPS_QRB9_TUT_BATTER_STEP1); return;
        case S::eTPS_QRB9_TUT_BATTER_STEP1: m_Match->PassedTime(S::eTPS_QRB9_TUT_BATTER_STEP6); return;
        case S::eTPS_QRB9_TUT_BATTER_STEP3: m_Match->PassedTime(S::eTPS_ACTION_THROW_START); return;
        // No button of the script leaves this state: it goes on to the turn preparation, from which
        // the move-batting lesson starts.
        case S::eTPS_QRB9_TUT_BATTER_STEP5: m_Match->PassedTime(S::eTPS_ACTION_TURN_PREPARE); return;
        case S::eTPS_QRB9_TUT_PITCHER_SETTING: m_Match->PassedTime(S::eTPS_QRB9_TUT_PITCHER_STEP1); return;
        case S::eTPS_QRB9_TUT_PITCHER_STEP1: m_Match->PassedTime(S::eTPS_QRB9_TUT_PITCHER_STEP2); return;
        case S::eTPS_QRB9_TUT_PITCHER_STEP5:
            // The aim is refreshed on every frame of this step while the user's team is in the
            // field. The step has no timed exit: the pitch starts when the stick is released or
            // the throw button is pressed.
            if (!MyTeamAttack())
                if (InGameUIOutlet* ui = TINFO::INGAME_UI_OUTLET()) ui->ForceUpdatePitcherAim();
            return;
        case S::eTPS_QRB9_TUT_PITCHER_STEP6: m_Match->PassedTime(S::eTPS_QRB9_TUT_PITCHER_STEP7); return;
        case S::eTPS_QRB9_TUT_PITCHER_STEP8: m_Match->PassedTime(S::eTPS_QRB9_TUT_PITCHER_STEP9); return;
        // States without a rule of their own use the shared ones, so an ordinary play between two
        // lessons runs on to its end.
        default: ApplyStateRule(eState); return;
    }
}

}  // namespace ballpark
