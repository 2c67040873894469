// TMatchPlayQRB9RTPlayAI: the local turn of each pitch (the turn preparation, the strategy turn 162
// and the throw-position turn 163 with the substitute's thinking delays), the substitute's
// decisions at their points, and the pitch, the swing and the hit played on this client.
#include "cards/PlayerCard.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SoundOutlet.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchDirector.h"
#include "match/framework/TMatchReplayer.h"
#include "match/framework/UmpireCrew.h"
#include "match/modes/InGameUIOutlet.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBPithcerThrowBall.h"
#include "match/physics/DefenceCommandParam.h"
#include "match/physics/GObjectManager.h"
#include "match/physics/MatchContext.h"
#include "match/physics/PitchTrack.h"
#include "match/physics/TBParameter.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/RUNNER_LEAD_DIST.h"
#include "match/players/TBAEPlayer.h"
#include "match/realtime/TMatchPlayQRB9RTPlayAI.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "tables/SIInGameUITBL.h"

namespace ballpark {

using S = TMATCHPLAYER_STATE;
using B = BTC_TYPE;
using BSM = BATTER_SWING_MODE;
using PMT = PLAYER_MOTION_TYPE;

namespace {

// A missing batter or a batter without a card counts as right-handed, so the camera choice that
// uses this has an answer even then.
bool BatterLeft(const TBAEPlayer* batter) { return batter && batter->PLAYER_CARD() && batter->PLAYER_CARD()->IS_LEFTHITTER(); }

bool BuntMode(BSM eMode) { return eMode == BSM::eBST_BUNT_SWING || eMode == BSM::eBST_BUNT_SUDDEN_SWING; }

// The substitute's thinking delay starts no sooner than these (a float in [low, high]).
constexpr float kStrategyDelayLow = 2.0f, kStrategyDelayHigh = 3.0f;
constexpr float kThrowDelayLow = 1.0f, kThrowDelayHigh = 2.0f;

}  // namespace

// Draws from the random source of the play's own context, so m_PlayInfo must be set before any
// caller gets here.
float TMatchPlayQRB9RTPlayAI::Draw(float lo, float hi) const { return MatchContext::RANDOM(&m_PlayInfo->CONTEXT()).Range(lo, hi); }

// ---------------------------------------------------------------- the substitute's decisions

void TMatchPlayQRB9RTPlayAI::CalcAIAttackStrategyTurn() {
    // The lead display is refreshed only when the decision call returns true; otherwise the UI
    // keeps what it shows.
    if (m_SideAI.CalcAIAttackStrategyTurn(*m_PlayInfo, *PARAM())) ToUI(static_cast<int32_t>(PLAY_EVENT::ePE_UPDATE_UI_RUNNER_LEAD));
}

// Decides for the fielding substitute while the user bats. The user's runner lead is an input, and
// without a realtime manager it goes in as no lead with value 0.
void TMatchPlayQRB9RTPlayAI::CalcAIDefenceStrategyTurn() {
    const RTPlayManager* rt = RT();
    m_SideAI.CalcAIDefenceStrategyTurn(*m_PlayInfo, *PARAM(), rt && rt->RUNNER_LEAD(), rt ? rt->RUNNER_LEAD_VALUE() : 0);
    // UpdateAIStrategyTurn switches on this copy to pick the next state, so it has to be taken
    // after the decision and before that switch.
    m_eDefenceOrder = m_SideAI.DEFENCE_ORDER();
}

// Serves both sides: the substitute's own pitch, and the user's pitch when his release time runs
// out.
void TMatchPlayQRB9RTPlayAI::CalcAIDefenceThrowPos() {
    TBParameter* param = PARAM();
    // A negative ball type means that no pitch is chosen yet. The default is built first because
    // the throw position is worked out from the same param.
    if (param->BALL_TYPE_ID() < 0)
        if (const TBAEPlayer* pitcher = m_PlayInfo->DEFENSE_TEAM()->CURR_PITCHER()) param->BuildDefaultBallType(*pitcher, 0);
    m_SideAI.CalcAIDefenceThrowPos(*m_PlayInfo, *param);
}

// Called once as the user's pitcher begins his throw, from OnEnterMyThrowStart; the decision
// during the flight is CalcAIAttackStrategyByThrow.
void TMatchPlayQRB9RTPlayAI::CalcAIAttackStrategyByThrowStart() { m_SideAI.CalcAIAttackStrategyByThrowStart(*m_PlayInfo); }

// Called on entering the flight, after OnEnterThrow, and only when the substitute bats.
void TMatchPlayQRB9RTPlayAI::CalcAIAttackStrategyByThrow() { m_SideAI.CalcAIAttackStrategyByThrow(*m_PlayInfo, *PARAM()); }

// ---------------------------------------------------------------- turn preparation

void TMatchPlayQRB9RTPlayAI::OnEnterAITurnPrepare() {
    TBAEPlayInfo& play = *m_PlayInfo;
    TBAETeam* attack = play.ATTACK_TEAM();
    TBAETeam* defense = play.DEFENSE_TEAM();
    TBParameter* param = PARAM();
    // Leftovers of the last pitch go first: the defence's action status and the attack's dead
    // players are cleared before the replayer copies the play info below.
    defense->ClearActionStatus();
    attack->ClearDeadPlayer();
    if (m_Replayer) {
        m_Replayer->CopyPlayInfo(play);
        m_Replayer->ClearBeforeTurn();
    }
    TBAERunnerManager* runners = attack->ATTACK_RUNNER();
    // Steal orders last for one pitch. Each occupied or empty base is switched off here, so an old
    // order cannot send a runner on the next pitch.
    for (RUNNER_TYPE base : {RUNNER_TYPE::eRT_1ST_BASE, RUNNER_TYPE::eRT_2ST_BASE, RUNNER_TYPE::eRT_3ST_BASE})
        runners->SetStealBaseOnOff(base, false);
    // Plain pitching is the starting order. If no decision replaces it, the switch in
    // UpdateAIStrategyTurn takes its default branch to the throw-position turn.
    m_eDefenceOrder = B::eBTC_ACTION_PITCHING;
    // Must come before ChangeFormation below, which reads the formation out of this param: the
    // fielders line up by the value that stands after the clearing.
    param->ClearData();
    if (RTPlayManager* rt = RT()) rt->ClearActionList();
    play.BSWING_TYPE(BATTER_SWING_TYPE::eBST_NONE);
    defense->ChangeFormation(static_cast<uint32_t>(param->DFS_COMMAND_PARAM().FORMATION()), attack, true);
    ResetTurnPlayers();
    if (BBBallManager* balls = BALLS(); balls && defense->CURR_PITCHER())
        balls->DestroyAndAttachBall(defense->CURR_PITCHER(), E_ATTACH_TYPE::eAT_NORMAL);
    // The two branches set up opposite roles: a batting user gets his contact display and fielders
    // under the AI animator setting, a fielding user gets a normal swing for the substitute and a
    // catcher getting ready to give his sign.
    if (MyTeamAttack()) {
        play.InitilaizeSwingMode(false);
        if (GObjectManager* objects = R27_GLOBAL::PS_OBJMANAGER(); objects && attack->CURR_BATTER())
            objects->ApplyBattercontact(true, *attack->CURR_BATTER()->PLAYER_CARD(), play.BSWING_MODE(), true);
        ShowCatcherAndMainUmpire(false);
        defense->ApplyAIAnimatorParam(true);
    } else {
        play.InitilaizeSwingMode(true);
        param->ATK_COMMAND_PARAM().SWING_TYPE(CP_SWING_TYPE::eCST_NORMAL_SWING);
        if (TBAEPlayer* catcher = defense->CURR_CATHER()) catcher->CatcherSighReady();
        defense->ApplyAIAnimatorParam(false);
    }
    if (SoundOutlet* sound = TINFO::SOUND()) sound->Stop(SOUND_TYPE::eST_BGM, 1.0f);
}

// ---------------------------------------------------------------- strategy (162)

void TMatchPlayQRB9RTPlayAI::OnEnterAIStrategyTurn() {
    TBAEPlayInfo& play = *m_PlayInfo;
    // The lead is reset in the realtime manager, on the runners and in the UI together, so the
    // three agree when the turn opens.
    if (RTPlayManager* rt = RT()) rt->SetRunnerLead(false, 0);
    play.ATTACK_TEAM()->ATTACK_RUNNER()->SetRunnerAllLeadDist(RUNNER_LEAD_DIST::eRLD_B_NONE);
    ToUI(static_cast<int32_t>(PLAY_EVENT::ePE_CLEAR_UI_RUNNER_LEAD));
    // The side the batter hits from picks the view. A fielding user sees it only with the batter
    // camera option on; otherwise he gets the pitcher camera.
    const E_CAMERA_TYPE batterCamera = BatterLeft(play.ATTACK_TEAM()->CURR_BATTER()) ? E_CAMERA_TYPE::eCT_BATTER_L : E_CAMERA_TYPE::eCT_BATTER_R;
    if (MyTeamAttack()) {
        Camera(batterCamera);
    } else if (!GAME_OPTION_MANAGER::USE_BATTER_CAMERA()) {
        Camera(E_CAMERA_TYPE::eCT_PITCHER);
    } else {
        ShowCatcherAndMainUmpire(false);
        Camera(batterCamera);
    }
    // The inner draw picks the earliest moment, the outer one the moment itself. If the turn limit
    // were 10 and the inner draw gave 2.4, the substitute would decide somewhere between 2.4 and
    // 10 seconds.
    m_fAIReadyTime = Draw(Draw(kStrategyDelayLow, kStrategyDelayHigh), AdjustRule(true));
    m_bIamReady = m_bAIReady = false;
}

// Runs on each update of the turn. The turn ends only when both flags are set: m_bAIReady by the
// substitute's delay, m_bIamReady by the user or by the time limit.
void TMatchPlayQRB9RTPlayAI::UpdateAIStrategyTurn() {
    ToUI(static_cast<int32_t>(PLAY_EVENT::ePE_MATCH_TIMER_CHANGE_SEC1));
    // The flag makes the decision run once, although the time condition stays true for the rest of
    // the turn.
    if (!m_bAIReady && m_Match->MD_STATE_TIME() >= m_fAIReadyTime) {
        if (MyTeamAttack())
            CalcAIDefenceStrategyTurn();
        else
            CalcAIAttackStrategyTurn();
        m_bAIReady = true;
    }
    if (!m_bIamReady && m_Match->WaitTime(AdjustRule(true))) {
        // A fielding user who chose nothing pitches the first pitch of his pitcher's style.
        TBParameter* param = PARAM();
        if (!MyTeamAttack() && param->BALL_TYPE_ID() < 0)
            if (const TBAEPlayer* pitcher = m_PlayInfo->DEFENSE_TEAM()->CURR_PITCHER()) param->BuildDefaultBallType(*pitcher, 0);
        m_bIamReady = true;
    }
    // A state already waiting in the match stops a second push; without this test, each further
    // update before the change would queue the next state again.
    if (!m_bIamReady || !m_bAIReady || m_Match->PendingStateCount() > 0) return;
    switch (m_eDefenceOrder) {
        case B::eBTC_ACTION_APICKOFF_1B: PushState(S::eTPS_QRB9_RTPLAY_PICKOFF_1B); break;
        case B::eBTC_ACTION_APICKOFF_2B: PushState(S::eTPS_QRB9_RTPLAY_PICKOFF_2B); break;
        case B::eBTC_ACTION_APICKOFF_3B: PushState(S::eTPS_QRB9_RTPLAY_PICKOFF_3B); break;
        case B::eBTC_ACTION_APITCH_OUT: PushState(S::eTPS_QRB9_RTPLAY_POUT_THROW_START); break;
        // No peer and no wire value stand in the way here: the order leads to the hit-by-pitch states.
        case B::eBTC_ACTION_AHIT_BY_PITCH: PushState(S::eTPS_QRB9_RTPLAY_DBALL_THROW_START); break;
        default: PushState(S::eTPS_QRB9_RTPLAY_AI_THROWPOS_TURN); break;
    }
}

// ---------------------------------------------------------------- throw position (163)

void TMatchPlayQRB9RTPlayAI::OnEnterAIThrowPosTurn() {
    TBAEPlayInfo& play = *m_PlayInfo;
    play.DEFENSE_TEAM()->PitcherStartReady(play.ATTACK_TEAM());
    // A batting substitute has nothing to decide in this turn, so it is ready at once and the turn
    // waits for the user's release alone.
    if (!MyTeamAttack()) {
        m_bIamReady = false;
        m_bAIReady = true;
        ShowPitchAim();
        if (PitchTrack* track = TINFO::PITCH_TRACK()) track->UpdateAimImage(AIM_IMAGE::eAI_PITCHER);
        return;
    }
    // Here the roles are swapped: the batting user is ready from the start and the substitute's
    // delay ends the turn.
    m_bIamReady = true;
    m_bAIReady = false;
    m_fAIReadyTime = Draw(Draw(kThrowDelayLow, kThrowDelayHigh), AdjustRule(false));
}

void TMatchPlayQRB9RTPlayAI::UpdateAIThrowPosTurn() {
    ToUI(static_cast<int32_t>(PLAY_EVENT::ePE_MATCH_TIMER_CHANGE_SEC2));
    // True once this turn is being left or has been left. The flags may still be updated then, but
    // no further state is pushed.
    const bool pending = State() != S::eTPS_QRB9_RTPLAY_AI_THROWPOS_TURN || m_Match->PendingStateCount() > 0;
    if (!MyTeamAttack()) {
        if (InGameUIOutlet* ui = TINFO::INGAME_UI_OUTLET()) ui->ForceUpdatePitcherAim();
        if (!m_bIamReady && m_Match->WaitTime(AdjustRule(false))) {
            // No release in time: a bad release at the marker's current point.
            TBParameter* param = PARAM();
            param->PITCH_RELEASE(PITCHER_RELEASE::ePR_BAD);
            if (const PitchTrack* track = TINFO::PITCH_TRACK()) {
                const Vector3 aim = track->GetObjectPosition(E_SZONE_OBJECT::PitcherBallPos);
                param->ADJ_PITCH_POS(Vector2(aim.x, aim.y));
            }
            // Comes after the release and the aim are stored, because it works on the param that
            // now holds them.
            CalcAIDefenceThrowPos();
            m_bIamReady = true;
        }
        if (m_bIamReady && !pending) PushState(S::eTPS_QRB9_RTPLAY_MY_THROW_START);
        return;
    }
    // Same pattern as in the strategy turn: wait for the drawn delay, decide once, then let the
    // flag open the way to the throw.
    if (!m_bAIReady && m_Match->MD_STATE_TIME() >= m_fAIReadyTime) {
        CalcAIDefenceThrowPos();
        m_bAIReady = true;
    }
    if (m_bAIReady && !pending) PushState(S::eTPS_QRB9_RTPLAY_AI_THROW_START);
}

// ---------------------------------------------------------------- the pitch starts (164, 165)

void TMatchPlayQRB9RTPlayAI::OnEnterMyThrowStart() {
    TBAEPlayInfo& play = *m_PlayInfo;
    TBAETeam* attack = play.ATTACK_TEAM();
    TBAETeam* defense = play.DEFENSE_TEAM();
    // With the batter camera on, the strategy turn has already set the camera and hidden the
    // catcher and umpire, so this view change is skipped.
    if (!GAME_OPTION_MANAGER::USE_BATTER_CAMERA()) {
        ShowCatcherAndMainUmpire(true);
        if (TBAEPlayer* catcher = defense->CURR_CATHER()) catcher->PlayAnimationForce(PMT::ePMT_C_CATCH_WAIT_5, 1.0f);
        if (m_UmpireManager) m_UmpireManager->PlayAnimation(UMPIRE_TYPE::eUPT_MAIN, kU_wait);
        Camera(E_CAMERA_TYPE::eCT_PITCHER);
    }
    defense->PitcherThrowWait(attack);
    attack->ATTACK_RUNNER()->AdjustStealBase();
    OnEnterCommonThrowStart();
    // Has no counterpart in OnEnterAIThrowStart, where the user bats and makes his own choices.
    CalcAIAttackStrategyByThrowStart();
    Commentary(0, attack->CalcRunnerCountExceptBatter());
    PlayCommentary(COMMENTARY_TYPE::E_PITCHER_THROW);
    if (PitchTrack* track = TINFO::PITCH_TRACK())
        track->SetActive(E_SZONE_OBJECT::StrikeZone, SIInGameUITBL::UIDefine(INGAME_UI_DEFINE::eIUD_STRIKE_ZONE, play.MatchLevel()));
    PARAM()->ATK_COMMAND_PARAM().BuildCommandStatus(play);
}

void TMatchPlayQRB9RTPlayAI::OnEnterAIThrowStart() {
    TBAEPlayInfo& play = *m_PlayInfo;
    TBAETeam* attack = play.ATTACK_TEAM();
    PitchTrack* track = TINFO::PITCH_TRACK();
    // Drops the drawn track of the previous pitch before the new one starts.
    if (track) track->ClearTrackDrawList();
    attack->ATTACK_RUNNER()->AdjustStealBase();
    play.DEFENSE_TEAM()->PitcherThrowWait(attack);
    OnEnterCommonThrowStart();
    Commentary(0, attack->CalcRunnerCountExceptBatter());
    PlayCommentary(COMMENTARY_TYPE::E_PITCHER_THROW);
    if (track) {
        track->SetActive(E_SZONE_OBJECT::StrikeZone, SIInGameUITBL::UIDefine(INGAME_UI_DEFINE::eIUD_STRIKE_ZONE, play.MatchLevel()));
        // A batter already in a bunt mode gets his contact marker as the pitch starts; for other
        // swing modes it is left as it is.
        if (BuntMode(play.BSWING_MODE())) track->SetActive(E_SZONE_OBJECT::BContact, true);
    }
    PARAM()->ATK_COMMAND_PARAM().BuildCommandStatus(play);
}

// ---------------------------------------------------------------- the ball flies (131, 128)

void TMatchPlayQRB9RTPlayAI::OnEnterAIThrow() {
    FixedFrame50();
    OnEnterThrow();
    if (!MyTeamAttack()) CalcAIAttackStrategyByThrow();
}

// The arrival may be reported more than once, and the test on the pushed state keeps the throw end
// from being queued twice.
void TMatchPlayQRB9RTPlayAI::OnPitchArrived() {
    if (PushedState() != S::eTPS_QRB9_RTPLAY_THROW_END) PushState(S::eTPS_QRB9_RTPLAY_THROW_END);
}

void TMatchPlayQRB9RTPlayAI::UpdatePOutThrow() {
    // The result is kept rather than acted on at once, so the objects still get their update for
    // the ball's last position before the throw end is pushed.
    const bool arrived = MovePitchedBall();
    if (GObjectManager* objects = R27_GLOBAL::PS_OBJMANAGER())
        if (BBBallManager* balls = BALLS(); balls && balls->PTHROW_BALL()) objects->OnUpdateThrow(*balls->PTHROW_BALL());
    if (arrived && PushedState() != S::eTPS_QRB9_RTPLAY_THROW_END) PushState(S::eTPS_QRB9_RTPLAY_THROW_END);
}

void TMatchPlayQRB9RTPlayAI::OnAIPthrowUpdate() {
    TBAEPlayInfo& play = *m_PlayInfo;
    if (MyTeamAttack()) {
        // The user's bunt meets the ball near the plate by itself.
        const BATTER_SWING_TYPE before = play.BSWING_TYPE();
        // This call may start the bunt. Comparing the swing type before and after it shows whether
        // that happened, and the stick is hidden only on the update where the type changes.
        PthrowUpdateMyTeamHit();
        if (before != play.BSWING_TYPE()) ToUI(static_cast<int32_t>(PLAY_EVENT::ePE_STICK_HIDE_BY_SWING));
        return;
    }
    BBBallManager* balls = BALLS();
    BBPithcerThrowBall* ball = balls ? balls->PTHROW_BALL() : nullptr;
    if (!ball) return;
    // The flight update comes before the match moves the ball on in this step, and the swing it starts
    // meets the ball where that step leaves it: the batter's timing is held against the flight time
    // after the step, as a swing the user starts between two steps is.
    m_SideAI.OnPthrowUpdate(play, *PARAM(), ball->GetPosition().z, ball->CUR_TIME() + R27_GLOBAL::UPDATE_TIME());
}

// A swing counts as a hit only while the pitch is in flight and its end is not yet queued. Any
// later one is played as a miss, and a batting user's is also judged late.
void TMatchPlayQRB9RTPlayAI::OnAIBatterSwingEvent(bool bBunt) {
    TBAEPlayInfo& play = *m_PlayInfo;
    if (State() == S::eTPS_QRB9_RTPLAY_THROW && PushedState() != S::eTPS_QRB9_RTPLAY_THROW_END) {
        ProcessBatterHit(bBunt);
        return;
    }
    if (MyTeamAttack()) play.SetBatterSwingJudge(BATTER_SWING_JUDGMENT::eBSJ_LATE);
    ProcessBatterHutSwing(false);
}

// The qualified name selects the hand-over of TMatchPlayQRB9AIPlay and bypasses virtual dispatch,
// which would otherwise call this method again.
void TMatchPlayQRB9RTPlayAI::HandOverHit() { TMatchPlayQRB9AIPlay::HandOverHit(); }

// With no current batter there is no contact.
bool TMatchPlayQRB9RTPlayAI::CheckPlayerContactInSide(const Vector2& v2Contact, const Vector2& v2Ball) const {
    const TBAEPlayer* batter = m_PlayInfo->ATTACK_TEAM()->CURR_BATTER();
    return batter && batter->CalcContactInside(v2Contact, v2Ball, ContactScale());
}

// Goes by the swing type, not the swing mode. The type is reset to none in the turn preparation,
// so a batter who has not swung gives false.
bool TMatchPlayQRB9RTPlayAI::FoulIsBunt() const {
    const BATTER_SWING_TYPE swing = m_PlayInfo->BSWING_TYPE();
    return swing == BATTER_SWING_TYPE::eBST_BUNT_SWING || swing == BATTER_SWING_TYPE::eBST_BUNT_SUDDEN_SWING;
}

// ---------------------------------------------------------------- pick-offs and the rewind

void TMatchPlayQRB9RTPlayAI::OnEnterAIPickOff(TMATCHPLAYER_STATE eState) {
    FixedFrame50();
    // The batter steps out before the shared pick-off entry runs; without a current batter only
    // this motion is skipped.
    if (TBAEPlayer* batter = m_PlayInfo->ATTACK_TEAM()->CURR_BATTER()) batter->PlayAnimationForce(PMT::ePMT_B_STEPBACK, 0.0f);
    OnEnterPickOff(eState);
}

void TMatchPlayQRB9RTPlayAI::OnEnterAIHitDirectorReset() {
    FixedFrame50();
    // Cleared ahead of the reset, so a home run call from the earlier run of the play does not
    // carry into what follows.
    m_bHomeRunCalled = false;
    OnEnterHitDirectorReset();
    // Set last, after the shared reset, so this camera choice is the one that stands when the
    // method returns.
    Camera(E_CAMERA_TYPE::eCT_PLAY2, CAMERA_ACTION::eCA_LERP, 0.01f);
}

}  // namespace ballpark
