// The fielding side's judgement of the batted ball (foul, home run, ground-rule two-base ball) and
// the building of both sides' actions around the catch player: the formation and the fielders'
// first statuses, the runners' decisions, the timeline messages; the pick-off and steal covers, the
// throw-timing help of the throw decisions, the user's defence and run commands, and the stops.
#include <any>

#include "foundation/BehaviourExt.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBHitBall.h"
#include "match/physics/BBHitBallObject.h"
#include "match/physics/BBMath.h"
#include "match/physics/MatchContext.h"
#include "match/players/DefenseMath.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/TBAEObject.h"
#include "match/players/TBAEPlayer.h"
#include "match/players/TeamTimelineOutlet.h"
#include "match/team/PLAYER_AI.h"
#include "match/team/TBAETeam.h"

namespace ballpark {

namespace {

using R = SIPLAYER_ROLE;
using AC = ::ballpark::AI_COMMAND;

// An umpire call, with no event object, to the match of the team's play state. The foul call is
// handled at once: its timed umpire decision starts in this step. The others after the step.
void RaiseCall(const TBAETeam& team, PLAY_EVENT ePlayEvent) {
    const MatchContext* context = team.PLAY_CONTEXT();
    if (!context) return;
    if (ePlayEvent == PLAY_EVENT::ePE_UPIRE_CALL_FOULBALL)
        context->Send(static_cast<int32_t>(ePlayEvent));
    else
        context->Post(static_cast<int32_t>(ePlayEvent));
}

// Seconds the look at the batted ball holds before the IK lets go: the catcher at once, the
// infielders after a while, the outfielders longest.
float LookIKDelay(R eRole) {
    switch (eRole) {
        case R::eSR_CATCHER: return BBMath::cfCatcherIKAnimDelay;
        case R::eSR_LFMAN:
        case R::eSR_CFMAN:
        case R::eSR_RFMAN: return BBMath::cfDefOutFielderLookIKAnimDelay;
        default: return BBMath::cfDefInFieldderLookIKAnimDelay;
    }
}

}  // namespace

// ---------------------------------------------------------------- defence result

void TBAETeam::BuildTeamResult(const BBHitBall& ball, ::ballpark::BALL_RESULT eBallResult) {
    if (CalcFoulBall(ball)) {
        m_eDRResult = DTEAM_RESULT::eDR_FOUL_BALL;
        // A foul fly that will be caught is no foul call.
        if (eBallResult == ::ballpark::BALL_RESULT::eBR_FLY_RESULT) return;
        if (m_bUseTBEEngine)
            CallFoulBall(ball);
        else
            RaiseCall(*this, PLAY_EVENT::ePE_UPIRE_CALL_FOULBALL);
        return;
    }
    // A ball out of the park is called only when the catch player chases it along the ground.
    const bool chased = m_CalcResult.eAICommand == AC::eAC_GROUND_TRACE ||
                        m_CalcResult.eAICommand == AC::eAC_MID_GROUND_CATCH_RUN;
    if (BBMath::CheckHomeRun(ball)) {
        if (!chased) return;
        m_eDRResult = DTEAM_RESULT::eDR_HOME_RUN;
        if (!m_bUseTBEEngine) RaiseCall(*this, PLAY_EVENT::ePE_UPIRE_CALL_HOME_RUN);
        return;
    }
    if (BBMath::Check2BaseRun(ball)) {
        if (!chased) return;
        m_eDRResult = DTEAM_RESULT::eDR_2BASE;
        if (!m_bUseTBEEngine) RaiseCall(*this, PLAY_EVENT::ePE_UPIRE_CALL_2BASE_RUN);
        return;
    }
    m_eDRResult = DTEAM_RESULT::eDR_NORMAL;
}

void TBAETeam::CallFoulBall(const BBHitBall& ball) {
    TeamTimelineOutlet* timeline = TINFO::TEAM_TIMELINE();
    timeline->PushFoulBall(timeline->TIME_LINE() + static_cast<int32_t>(ball.GetFirstImpactTime() * 1000.0f));
}

bool TBAETeam::CalcHitBallEffect(const BBHitBallObject& ball) const {
    if (m_eDRResult == DTEAM_RESULT::eDR_HOME_RUN || m_eDRResult == DTEAM_RESULT::eDR_2BASE) return true;
    return ball.BLHDegree() >= 28.0f && ball.BLHDegree() < 45.0f && ball.BOForce() >= 300.0f;
}

bool TBAETeam::CalcSIMHIT(const BBHitBall& ball) {
    return !CalcFoulBall(ball) && !BBMath::CheckHomeRun(ball) && !BBMath::Check2BaseRun(ball);
}

// ---------------------------------------------------------------- action building

void TBAETeam::BuildDefenceAction(const BBHitBall& ball) {
    // Nobody goes for the ball: there is no defence to set up around him.
    const TBAEPlayer* catcher = CatchPlayer();
    if (!catcher) return;
    const AC command = m_CalcResult.eAICommand;
    switch (catcher->PLAYER_ROLE()) {
        case R::eSR_CATCHER: CATCHERFormation(ball); break;
        case R::eSR_PITCHER: PITCHERFormation(ball); break;
        case R::eSR_FBMAN: FBMANFormation(ball, command); break;
        case R::eSR_SBMAN: SBMANFormation(ball, command); break;
        case R::eSR_TBMAN: TBMANFormation(ball, command); break;
        case R::eSR_SSMAN: SSMANFormation(ball, command); break;
        case R::eSR_LFMAN: LFMANFormation(ball, command); break;
        case R::eSR_CFMAN: CFMANFormation(ball, command); break;
        case R::eSR_RFMAN: RFMANFormation(ball, command); break;
        default: return;
    }
    if (m_bUseTBEEngine) return;  // the timeline messages are written later (BuildMessage)
    BuildDefenceActionStatus();
    ActiveInfielderIK();
}

void TBAETeam::BuildDefenceActionStatus() {
    for (const auto& fielder : m_DefenderLineupList)
        if (fielder) fielder->BuildAction();
}

void TBAETeam::ActiveInfielderIK() {
    const BBBallManager* balls = MatchContext::BALLS(PLAY_CONTEXT());
    BBHitBallObject* ball = balls ? balls->HIT_BALL() : nullptr;
    Transform* node = ball ? ball->transform() : nullptr;
    for (const auto& fielder : m_DefenderLineupList) {
        TBAEObject* body = fielder ? fielder->POBJECT() : nullptr;
        if (!body) continue;
        if (fielder->PLAYER_ROLE() == R::eSR_CATCHER) body->SetPlayerHandIK(static_cast<Transform*>(nullptr), false);
        body->SetPlayerLookIK(node, true);
        body->ActiveIKAnimation(IKACTIVE_TYPE::eIKAT_DISABLE, LookIKDelay(fielder->PLAYER_ROLE()));
    }
}

void TBAETeam::BuildAttackAction(::ballpark::BALL_RESULT eBallResult) {
    m_RunnerManager.BuildAction(eBallResult);
    if (m_bUseTBEEngine) return;
    m_RunnerManager.BuildActionStatus();
    m_RunnerManager.AllATKPlayerHitballIK();
}

// ---------------------------------------------------------------- pick-off and steal covers

namespace {

void CoverBase(TBAETeam& team, R eRole, PROCESS_ROLE ePRole, BASE_ROLE eBase) {
    TBAEPlayer* fielder = team.GetDefenceLineup(eRole);
    if (!fielder) return;
    fielder->SetAction(ePRole, PLAYER_STATUS::ePS_DEF_STEALBASE_COVER);
    team.BASE_MANAGER()->RegistBasePlayer(eBase, fielder);
}

}  // namespace

void TBAETeam::BuildStealBaseAction(int32_t /*tLine*/) {
    CoverBase(*this, R::eSR_FBMAN, PROCESS_ROLE::ePR_BASE1, BASE_ROLE::eBR_1BASE);
    CoverBase(*this, R::eSR_SSMAN, PROCESS_ROLE::ePR_BASE2, BASE_ROLE::eBR_2BASE);
    CoverBase(*this, R::eSR_TBMAN, PROCESS_ROLE::ePR_BASE3, BASE_ROLE::eBR_3BASE);
}

// ---------------------------------------------------------------- throw timing and covers

void TBAETeam::CalcThrowData(TBAEPlayer* tThrower, BASE_ROLE eBRole, THROW_TYPE& eType, float& fWaitTime,
                             PLAYER_MOTION_TYPE& eMotion) const {
    eType = THROW_TYPE::eTT_BASE;
    fWaitTime = 0.0f;
    float t = 0.0f;
    if (!tThrower || !DefenseMath::CalcThrowTime2Base(*tThrower, eBRole, eMotion, t)) return;
    TBAEPlayer* cover = m_BaseManager.GetBasePlayer(eBRole);
    if (!cover || cover->NCommand() == NOTIFY_COMMAND::eNC_DEF_BASE_REACHED) return;
    const float c = DefenseMath::CalcRunTime2MyBase(*cover);
    if (t - c > kCoverManLead) return;
    eType = THROW_TYPE::eTT_WAIT;
    fWaitTime = c - MOTION_CONVERT::GetMotionTime(tThrower, eMotion);
}

namespace {

// The two fielders' run times to the base; false when either is missing.
bool RunTimes(const TBAETeam& team, SIPLAYER_ROLE eFirst, SIPLAYER_ROLE eSecond, BASE_ROLE eBRole, float& fFirst,
              float& fSecond) {
    TBAEPlayer* first = team.GetDefenceLineup(eFirst);
    TBAEPlayer* second = team.GetDefenceLineup(eSecond);
    if (!first || !second) return false;
    const Vector3 base = TBAEPlayer::GetBasePosition(eBRole);
    fFirst = PLAYER_AI::CalcRunTime(first, first->GetPosition(), base);
    fSecond = PLAYER_AI::CalcRunTime(second, second->GetPosition(), base);
    return true;
}

}  // namespace

bool TBAETeam::CalcFastPlayer(SIPLAYER_ROLE eFirst, SIPLAYER_ROLE eSecond, BASE_ROLE eBRole) const {
    float first = 0.0f, second = 0.0f;
    return RunTimes(*this, eFirst, eSecond, eBRole, first, second) && first < second;
}

bool TBAETeam::CalcHitTimeFastPlayer(SIPLAYER_ROLE eFirst, SIPLAYER_ROLE eSecond, BASE_ROLE eBRole) const {
    float first = 0.0f, second = 0.0f;
    if (!RunTimes(*this, eFirst, eSecond, eBRole, first, second)) return false;
    // The pitcher has his own work on the mound: he takes the base only when clearly faster.
    if (eFirst == R::eSR_PITCHER) return second - first > kPitcherCoverLead;
    return first < second;
}

// ---------------------------------------------------------------- user commands and stops

void TBAETeam::OnDefenceActionEVent(DEFENCE_THROW_EVENT eEvent) {
    m_DThrowEvent = eEvent;
    // The catch player holding the ball throws at once; otherwise his brain reads the command later.
    if (TBAEPlayer* holder = CatchPlayer(); holder && holder->IsBallAttached()) holder->CalcThrow();
}

void TBAETeam::OnAttackActionEVent(ATTACK_RUNNER_EVENT eEvent) {
    m_ARunEvent = eEvent;
    switch (eEvent) {
        case ATTACK_RUNNER_EVENT::eARE_RUN_TO_2B:
            m_RunnerManager.ActionAdvancePlayer(RUNNER_STATE::eRRE_TO_1B, RUNNER_STATE::eRRE_1B, eEvent);
            break;
        case ATTACK_RUNNER_EVENT::eARE_RUN_TO_3B:
            m_RunnerManager.ActionAdvancePlayer(RUNNER_STATE::eRRE_TO_2B, RUNNER_STATE::eRRE_2B, eEvent);
            break;
        case ATTACK_RUNNER_EVENT::eARE_RUN_TO_HOME:
            m_RunnerManager.ActionAdvancePlayer(RUNNER_STATE::eRRE_TO_3B, RUNNER_STATE::eRRE_3B, eEvent);
            break;
        case ATTACK_RUNNER_EVENT::eARE_BACK_TO_1B: m_RunnerManager.ActionReturnPlayer(RUNNER_STATE::eRRE_TO_2B, eEvent); break;
        case ATTACK_RUNNER_EVENT::eARE_BACK_TO_2B: m_RunnerManager.ActionReturnPlayer(RUNNER_STATE::eRRE_TO_3B, eEvent); break;
        case ATTACK_RUNNER_EVENT::eARE_BACK_TO_3B: m_RunnerManager.ActionReturnPlayer(RUNNER_STATE::eRRE_TO_HOME, eEvent); break;
        case ATTACK_RUNNER_EVENT::eARE_RUN_TO_ALL: m_RunnerManager.AllAdvance(); break;
        case ATTACK_RUNNER_EVENT::eARE_BACK_TO_ALL: m_RunnerManager.AllBackBase(); break;
        default: break;
    }
}

void TBAETeam::AllDEFPlayerStopAnimation() {
    for (const auto& fielder : m_DefenderLineupList)
        if (fielder) fielder->PlayAnimation(PLAYER_MOTION_TYPE::ePMT_DC_WAIT_00_C, 0.0f);
}

void TBAETeam::SetActiveDefesePlayer(bool bActive) {
    for (int i = static_cast<int>(R::eSR_FBMAN); i <= static_cast<int>(R::eSR_RFMAN); ++i) {
        TBAEPlayer* fielder = GetDefenceLineup(static_cast<R>(i));
        if (TBAEObject* body = fielder ? fielder->POBJECT() : nullptr) body->SetActive(bActive, 0.0f);
    }
}

}  // namespace ballpark
