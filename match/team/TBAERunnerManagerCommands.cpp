// The batting user's runner orders while a batted ball is in play (run on, go back, everybody on,
// everybody back) and the advance chains that start when a runner sets off for the next base: the
// runner behind him may go too.
#include <any>

#include "foundation/BehaviourExt.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/BBAttachBall.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/MatchContext.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/ST_RTPLAY_ACTION.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"

namespace ballpark {

namespace {

using RS = RUNNER_STATE;
using RAT = RUNNER_ADVANCE_TYPE;
using ARE = ATTACK_RUNNER_EVENT;
using BR = BASE_ROLE;

TBAETeam* DefenseTeam(const TBAEPlayInfo* play) { return play ? play->DEFENSE_TEAM() : nullptr; }

// The fielding side's chosen fielder covers a base: no order goes through (none chosen: it does not).
bool CatchPlayerCoversBase(const TBAEPlayInfo* play) {
    const TBAETeam* defense = DefenseTeam(play);
    const TBAEPlayer* catcher = defense ? defense->CatchPlayer() : nullptr;
    return catcher && catcher->IsBasePlayer();
}

// The order a chained runner was offered is done with.
void ClearAdvanceOrder(TBAEPlayer& runner) {
    runner.NCommand(NOTIFY_COMMAND::eNC_NONE);
    runner.R_ADVANCE(RAT::eRAT_NONE);
    runner.RaisePlayEvent(PLAY_EVENT::ePE_TBA_RUNNER_CLEAR_ADVANCE, &runner);
}

// The turn back of a runner with his returned flag.
void TurnBack(TBAEPlayer& runner) {
    runner.BackBaseStart();
    runner.IS_RETURNED_PLAYER(true);
}

}  // namespace

bool TBAERunnerManager::ActionAdvancePlayer(RUNNER_STATE eRTOState, RUNNER_STATE eRBaseState,
                                            ATTACK_RUNNER_EVENT eTarget) {
    TBAEPlayer* runner = GetExistRunner(eRBaseState);
    if (!runner) runner = GetExistRunner(eRTOState);
    if (!runner) return false;
    if (runner->IS_RETURNED_PLAYER()) return false;
    // The batter-runner who has just run through first base is not sent on.
    if (runner->RUN_STATE() == RS::eRRE_1B && runner->LAST_MOTION() == PLAYER_MOTION_TYPE::ePMT_R_FINISH) return false;
    if (CatchPlayerCoversBase(PLAY_INFO())) return false;
    const TBAETeam* defense = DefenseTeam(PLAY_INFO());
    if (defense && defense->BallResult() == BALL_RESULT::eBR_FLY_RESULT) {
        // A fly still in the air: a runner on second or third is told to tag up instead.
        if (runner->RUN_STATE() == RS::eRRE_3B || runner->RUN_STATE() == RS::eRRE_2B)
            runner->R_ADVANCE(RAT::eRAT_RETOUCH);
        return false;
    }
    switch (eTarget) {
        case ARE::eARE_RUN_TO_HOME:
            if (IsExistRunner(RS::eRRE_BACK_TO_3B)) return false;
            break;
        case ARE::eARE_RUN_TO_3B:
            if (IsExistRunner(RS::eRRE_3B, RS::eRRE_BACK_TO_3B)) return false;
            break;
        case ARE::eARE_RUN_TO_2B: {
            // A runner ahead who is himself ordered on does not block the way.
            const TBAEPlayer* ahead = GetExistRunner(RS::eRRE_2B, RS::eRRE_TO_2B, RS::eRRE_BACK_TO_2B);
            if (ahead && ahead->R_ADVANCE() != RAT::eRAT_ADVANCE) return false;
            break;
        }
        default: return false;
    }
    if (runner->RUN_STATE() != eRTOState) {
        runner->BaseRunStart();
        return true;
    }
    if (runner->R_ADVANCE() != RAT::eRAT_ADVANCE) {
        runner->NCommand(NOTIFY_COMMAND::eNC_ACTIVE_ADVANCE);
        runner->R_ADVANCE(RAT::eRAT_ADVANCE);
        runner->RaisePlayEvent(PLAY_EVENT::ePE_TBA_RUNNER_ACTIVE_ADVANCE, runner);
    }
    return true;
}

bool TBAERunnerManager::ActionReturnPlayer(RUNNER_STATE eRTOState, ATTACK_RUNNER_EVENT eTarget) {
    TBAEPlayer* runner = GetExistRunner(eRTOState);
    if (!runner || runner->IS_RETURNED_PLAYER()) return false;
    // The fielder holding the ball already covers the base the runner would go back to.
    const BBBallManager* balls = MatchContext::BALLS(PLAY_CONTEXT());
    const BBAttachBall* attached = balls ? balls->ATTACH_BALL() : nullptr;
    const TBAETeam* defense = DefenseTeam(PLAY_INFO());
    const TBAEPlayer* cover = defense ? defense->BASE_MANAGER()->GetBasePlayer(runner->RUN_STATE()) : nullptr;
    if (attached && cover && cover->IsBasePlayer() && attached->AttachedPlayer() == cover) return false;
    float turnDist = 0.0f;
    BR target = BR::eBR_NONE;
    switch (eTarget) {
        case ARE::eARE_BACK_TO_1B:
            if (IsExistRunner(RS::eRRE_TO_1B, RS::eRRE_1B)) return false;
            turnDist = kTurnBackDistTo2B;
            target = BR::eBR_2BASE;
            break;
        case ARE::eARE_BACK_TO_2B:
            if (IsExistRunner(RS::eRRE_TO_2B, RS::eRRE_2B)) return false;
            turnDist = kTurnBackDistTo3B;
            target = BR::eBR_3BASE;
            break;
        case ARE::eARE_BACK_TO_3B:
            if (IsExistRunner(RS::eRRE_TO_3B, RS::eRRE_3B)) return false;
            turnDist = kTurnBackDistToHome;
            target = BR::eBR_HOME_BASE;
            break;
        default: return false;
    }
    if (runner->PSTATUS() == PLAYER_STATUS::ePS_RUNNER_FLYBALL_LEAD) {
        runner->LeadReturnStart();
        runner->PSTATUS(PLAYER_STATUS::ePS_RUNNER_BASE_STAY);
        return true;
    }
    // Nearer his base than this he keeps running.
    if (runner->CalcRunnerReachDist(target) > turnDist) {
        TurnBack(*runner);
        CheckPrevRunnerStatus(runner);
    }
    return true;
}

void TBAERunnerManager::CheckPrevRunnerStatus(TBAEPlayer* tRunner) {
    while (tRunner) {
        switch (tRunner->RUN_STATE()) {
            case RS::eRRE_BACK_TO_3B:
                if (TBAEPlayer* behind = GetExistRunner(RS::eRRE_TO_3B)) {
                    TurnBack(*behind);
                    tRunner = behind;
                    continue;
                }
                if (TBAEPlayer* stop = GetExistRunner(RS::eRRE_2B) ? GetExistRunner(RS::eRRE_2B) : GetExistRunner(RS::eRRE_TO_2B))
                    stop->StopActionAdvance();
                return;
            case RS::eRRE_BACK_TO_2B:
                if (TBAEPlayer* behind = GetExistRunner(RS::eRRE_TO_2B)) {
                    TurnBack(*behind);
                    tRunner = behind;
                    continue;
                }
                if (TBAEPlayer* stop = GetExistRunner(RS::eRRE_1B) ? GetExistRunner(RS::eRRE_1B) : GetExistRunner(RS::eRRE_TO_1B))
                    stop->StopActionAdvance();
                return;
            default: return;
        }
    }
}

void TBAERunnerManager::AllAdvance() {
    ActionAdvancePlayer(RS::eRRE_TO_3B, RS::eRRE_3B, ARE::eARE_RUN_TO_HOME);
    ActionAdvancePlayer(RS::eRRE_TO_2B, RS::eRRE_2B, ARE::eARE_RUN_TO_3B);
    ActionAdvancePlayer(RS::eRRE_TO_1B, RS::eRRE_1B, ARE::eARE_RUN_TO_2B);
}

void TBAERunnerManager::AllBackBase() {
    ActionReturnPlayer(RS::eRRE_TO_2B, ARE::eARE_BACK_TO_1B);
    ActionReturnPlayer(RS::eRRE_TO_3B, ARE::eARE_BACK_TO_2B);
    ActionReturnPlayer(RS::eRRE_TO_HOME, ARE::eARE_BACK_TO_3B);
}

void TBAERunnerManager::RunnerRunStartEvent4Action(TBAEPlayer* tRunner) {
    if (!tRunner) return;
    TBAEPlayer* candidate = nullptr;
    switch (tRunner->RUN_STATE()) {
        case RS::eRRE_TO_HOME: candidate = GetExistRunner(RS::eRRE_2B); break;
        case RS::eRRE_TO_3B:
            candidate = GetExistRunner(RS::eRRE_1B);
            if (!candidate) {
                // Nobody on first: the batter-runner is ordered on when his decision says go.
                TBAEPlayer* batter = GetExistRunner(RS::eRRE_TO_1B);
                if (batter && batter->CheckAdance()) {
                    batter->NCommand(NOTIFY_COMMAND::eNC_ACTIVE_ADVANCE);
                    batter->R_ADVANCE(RAT::eRAT_ADVANCE);
                }
                return;
            }
            break;
        default: return;
    }
    if (!candidate || !candidate->CheckAdance()) return;
    if (candidate->ProcessAdvance()) {
        candidate->BaseRunAdvance();
        // The chain goes on from him, with his own team's manager.
        TBAERunnerManager* next = candidate->PLAYER_TEAM() ? candidate->PLAYER_TEAM()->ATTACK_RUNNER() : this;
        next->RunnerRunStartEvent4Action(candidate);
    }
    ClearAdvanceOrder(*candidate);
}

void TBAERunnerManager::RunnerRunStartEvent4RTPlayAction(TBAEPlayer* tRunner) {
    if (!tRunner) return;
    // The runner on a base behind him goes on when his decision says go, and the other client is
    // told so; the order is cleared either way.
    auto offer = [](TBAEPlayer* candidate) {
        if (!candidate || !candidate->CheckAdance()) return;
        if (candidate->ProcessAdvance()) {
            candidate->BaseRunAdvance();
            candidate->SendRTPlayAction(E_RTPLAY_ACTION::eRA_RUNNER_EVENT_ADVANCE, E_RTPLAY_ACTION_RESULT::eRAR_RUNNER_ADVANCE);
        }
        ClearAdvanceOrder(*candidate);
    };
    const RS state = tRunner->RUN_STATE();
    if (state == RS::eRRE_TO_HOME) offer(GetExistRunner(RS::eRRE_2B));
    if (state == RS::eRRE_TO_HOME || state == RS::eRRE_TO_3B) offer(GetExistRunner(RS::eRRE_1B));
}

void TBAERunnerManager::RunnerRunStartEvent4Sim(TBAEPlayer* tRunner) {
    const TBAETeam* defense = DefenseTeam(PLAY_INFO());
    const TBAEPlayer* catcher = defense ? defense->CatchPlayer() : nullptr;
    const bool outfield = catcher && !catcher->IS_INFIELDER();
    // Runs a candidate who decided to go to the base his new state points at.
    auto run = [&](TBAEPlayer& candidate) {
        Vector3 target = Vector3::zero();
        switch (candidate.RUN_STATE()) {
            case RS::eRRE_TO_HOME: target = TBAEPlayer::GetBasePosition(BR::eBR_HOME_BASE); break;
            case RS::eRRE_TO_3B: target = TBAEPlayer::GetBasePosition(BR::eBR_3BASE); break;
            case RS::eRRE_TO_2B: target = TBAEPlayer::GetBasePosition(BR::eBR_2BASE); break;
            default: break;
        }
        const RS state = candidate.RUN_STATE();
        if (outfield && (state == RS::eRRE_TO_2B || state == RS::eRRE_TO_3B || state == RS::eRRE_TO_HOME))
            candidate.BaseRunRound(target);
        else
            candidate.BaseRun(target);
    };
    auto decides = [](TBAEPlayer& candidate) { return candidate.CalcRunnerAdvance2() && candidate.ProcessAdvance(); };
    while (tRunner && tRunner->RUN_STATE() == RS::eRRE_TO_HOME) {
        TBAEPlayer* second = GetExistRunner(RS::eRRE_2B);
        if (!second || !decides(*second)) return;
        run(*second);
        tRunner = second;
    }
    if (!tRunner || tRunner->RUN_STATE() != RS::eRRE_TO_3B) return;
    if (TBAEPlayer* first = GetExistRunner(RS::eRRE_1B)) {
        if (decides(*first)) run(*first);
        return;
    }
    if (TBAEPlayer* batter = GetExistRunner(RS::eRRE_TO_1B))
        if (batter->CalcRunnerAdvance2()) batter->MarkTimelineAdvance(true);
}

void TBAERunnerManager::ActionBaseAdvanceEvent(TBAEPlayer* reachPlayer) {
    if (!reachPlayer || reachPlayer->RUN_STATE() != RS::eRRE_TO_HOME) return;
    if (TBAEPlayer* second = GetExistRunner(RS::eRRE_2B)) second->CalcRunnerAdvance();
}

bool TBAERunnerManager::CalcPossibleAdvanceContinue(TBAEPlayer* tPlayer) const {
    if (!tPlayer) return false;
    switch (tPlayer->RUN_STATE()) {
        case RS::eRRE_3B: return true;
        case RS::eRRE_HOME: return false;
        case RS::eRRE_1B:
            if (IsExistRunner(RS::eRRE_2B, RS::eRRE_TO_2B)) return false;
            break;
        case RS::eRRE_2B:
            if (IsExistRunner(RS::eRRE_3B, RS::eRRE_TO_3B)) return false;
            break;
        default:
            if (IsExistRunner(RS::eRRE_NONE)) return false;
            break;
    }
    return !CatchPlayerCoversBase(PLAY_INFO());
}

}  // namespace ballpark
