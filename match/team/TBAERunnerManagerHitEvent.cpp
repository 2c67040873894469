// The runners' decisions when a pitch is hit into play: each base runner, lead runner first, runs
// on, waits part-way under a fly, goes back, or keeps the run he started (a steal); and the judgement
// after a fly ball is caught, with the tag-ups it sends the runners to.
#include "foundation/TINFO.h"
#include "match/players/DefenseMath.h"
#include "match/players/RUNNER_RETURN_CASE.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/PLAYER_AI.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"

namespace ballpark {

namespace {

using PS = PLAYER_STATUS;
using RT = RUNNER_TYPE;
using BR = BASE_ROLE;

int32_t OutCount(const TBAEPlayInfo* play) { return play ? play->OUT_COUNT() : 0; }

TBAETeam* DefenseTeam(const TBAEPlayInfo* play) { return play ? play->DEFENSE_TEAM() : nullptr; }

bool IsInfielder(const TBAEPlayer* fielder) { return fielder && fielder->IS_INFIELDER(); }

// The outfielder's fastest throw from where the ball is caught to the base: directly when his arm
// carries it, else through the relay man at his starting point; false when neither can be timed.
bool TagUpThrowTime(TBAETeam& defense, TBAEPlayer& fielder, BR eBase, float& fTime) {
    if (fielder.CheckDirectThrowTime(&fielder, defense.BALL_CATCH_POS(), eBase, fTime)) return true;
    TBAEPlayer* relay = defense.GetRelayPlayer();
    if (!relay) return false;
    float startTime = 0.0f;
    Vector3 relayPos;
    PLAYER_AI::DefenceMoveStartPos(relay, &defense, startTime, relayPos);
    return DefenseMath::CalcThrowTime2BaseFromOutFielderBeforeCatch(fielder, &fielder, defense.BALL_CATCH_POS(),
                                                                     relayPos, eBase, fTime);
}

}  // namespace

PROCESS_ROLE TBAERunnerManager::RunnerProcessRole(SIPLAYER_ROLE eRole) {
    switch (eRole) {
        case SIPLAYER_ROLE::eSR_1ST_RUNNER: return PROCESS_ROLE::ePR_BASE1;
        case SIPLAYER_ROLE::eSR_2ST_RUNNER: return PROCESS_ROLE::ePR_BASE2;
        case SIPLAYER_ROLE::eSR_3ST_RUNNER: return PROCESS_ROLE::ePR_BASE3;
        default: return PROCESS_ROLE::ePR_NONE;
    }
}

void TBAERunnerManager::BuildAction(BALL_RESULT eBResult) {
    for (int slot = kSlotCount - 1; slot >= 1; --slot) {
        TBAEPlayer* runner = m_RunnerList[static_cast<std::size_t>(slot)];
        if (!runner) continue;
        const PROCESS_ROLE role = RunnerProcessRole(runner->PLAYER_ROLE());
        const PS status = runner->PSTATUS();
        if (status == PS::ePS_RUNNER_BASE_WAIT || status == PS::ePS_RUNNER_LEAD_SURFFLE) {
            PS decided = PS::ePS_NONE;
            CalcBaseRunByHitEventWait(runner, static_cast<RT>(slot), eBResult, decided);
            runner->SetAction(role, decided);
            continue;
        }
        // Already on the move (a steal): he keeps running or turns back.
        const PS fallBack = (status == PS::ePS_RUNNER_BASE_RUN || status == PS::ePS_RUNNER_BACK_BASE_RUN_START)
                                ? PS::ePS_RUNNER_BACK_BASE_RUN_START
                                : PS::ePS_RUNNER_LEAD_RETURN;
        if (!CalcBaseRunByHitEvent(runner, static_cast<RT>(slot), eBResult)) runner->SetAction(role, fallBack);
    }
}

void TBAERunnerManager::BuildActionStatus() {
    for (TBAEPlayer* player : m_RunnerList)
        if (player) player->BuildAction();
}

bool TBAERunnerManager::CalcBaseRunByHitEventWait(TBAEPlayer* tRunner, RUNNER_TYPE eRType, BALL_RESULT eBResult,
                                                  PLAYER_STATUS& ePStatus) {
    if (!tRunner) return false;
    TBAEPlayer& runner = *tRunner;
    const int32_t outs = OutCount(PLAY_INFO());
    TBAETeam* defense = DefenseTeam(PLAY_INFO());
    TBAEPlayer* fielder = defense ? defense->CatchPlayer() : nullptr;
    auto run = [&]() {
        ePStatus = PS::ePS_RUNNER_BASE_RUN_START;
        return true;
    };
    auto back = [&]() {
        ePStatus = PS::ePS_RUNNER_LEAD_RETURN;
        return false;
    };
    auto flyBack = [&]() {
        runner.RRCASE(RUNNER_RETURN_CASE::eRRC_FLYBALL);
        return back();
    };

    if (eBResult == BALL_RESULT::eBR_FLY_RESULT) {
        if (outs >= 2) return run();  // everybody runs on a fly with two out
        if (IsInfielder(fielder)) return flyBack();
        const SIPLAYER_ROLE role = runner.PLAYER_ROLE();
        if (role == SIPLAYER_ROLE::eSR_3ST_RUNNER || role == SIPLAYER_ROLE::eSR_2ST_RUNNER) {
            // He goes back to tag up when he would beat the outfielder's throw after the catch.
            const BR target = role == SIPLAYER_ROLE::eSR_3ST_RUNNER ? BR::eBR_HOME_BASE : BR::eBR_3BASE;
            float throwTime = 0.0f;
            if (!defense || !fielder || !TagUpThrowTime(*defense, *fielder, target, throwTime)) return flyBack();
            if (runner.CalcRunTime(kTagUpRunDist) < throwTime) return flyBack();
        }
        runner.RRCASE(RUNNER_RETURN_CASE::eRRC_FLYBALL);
        ePStatus = PS::ePS_RUNNER_FLYBALL_LEAD;
        return true;
    }

    if (IsForceOutRunner(eRType)) return run();
    switch (eRType) {
        case RT::eRT_3ST_BASE: {
            if (outs < 2 && IsInfielder(fielder)) {
                const float rate = runner.CalcRunnerReachRateByBallCatch(
                    Vector3::Distance(runner.GetPosition(), TBAEPlayer::GetBasePosition(BR::eBR_HOME_BASE)));
                if (rate >= kStayReachRate && outs == 0) return back();
            }
            return run();
        }
        case RT::eRT_2ST_BASE: {
            if (outs >= 2 || !IsInfielder(fielder)) return run();
            const SIPLAYER_ROLE role = fielder->PLAYER_ROLE();
            if (role != SIPLAYER_ROLE::eSR_FBMAN && role != SIPLAYER_ROLE::eSR_SBMAN) return back();
            // A ball to the right side: he goes with the runner on third, who has been decided
            // already, or by his own race to third.
            if (const TBAEPlayer* third = GetRunner(RT::eRT_3ST_BASE))
                return third->PSTATUS() == PS::ePS_RUNNER_BASE_RUN_START ? run() : back();
            const float rate = runner.CalcRunnerReachRateByBallCatch(
                Vector3::Distance(runner.GetPosition(), TBAEPlayer::GetBasePosition(BR::eBR_3BASE)));
            if (rate < kStayReachRate) return run();
            return outs == 0 ? back() : run();
        }
        default: return run();
    }
}

bool TBAERunnerManager::CalcBaseRunByHitEvent(TBAEPlayer* tRunner, RUNNER_TYPE eRType, BALL_RESULT eBResult) {
    if (!tRunner) return true;
    const int32_t outs = OutCount(PLAY_INFO());
    const TBAETeam* defense = DefenseTeam(PLAY_INFO());
    const TBAEPlayer* fielder = defense ? defense->CatchPlayer() : nullptr;
    if (eBResult == BALL_RESULT::eBR_FLY_RESULT) {
        if (outs >= 2) return true;
        if (IsInfielder(fielder) || tRunner->PLAYER_ROLE() == SIPLAYER_ROLE::eSR_3ST_RUNNER)
            tRunner->RRCASE(RUNNER_RETURN_CASE::eRRC_FLYBALL);
        return false;
    }
    if (eRType != RT::eRT_2ST_BASE || IsForceOutRunner(eRType) || outs >= 2 || !fielder) return true;
    const SIPLAYER_ROLE role = fielder->PLAYER_ROLE();
    const bool leftSide = role == SIPLAYER_ROLE::eSR_TBMAN || role == SIPLAYER_ROLE::eSR_SSMAN;
    return !(leftSide && defense->CatchPosition().magnitude() < kTurnBackFieldDist);
}

void TBAERunnerManager::OnFlyBallJudge(TBAEPlayer* catchPlayer) {
    TBAEPlayer* batter = GetPlayer(SIPLAYER_ROLE::eSR_BATTER);
    if (!batter) return;
    if (batter->PLAYER_ROLE() == SIPLAYER_ROLE::eSR_BATTER)
        batter->ProcessOut(PLAYER_OUT_TYPE::ePOT_FLY_BALL, SI_RESULT::eSI_NONE);
    TBAETeam* defense = DefenseTeam(PLAY_INFO());
    if (!defense && catchPlayer) defense = catchPlayer->PLAYER_TEAM();
    if (defense) defense->BallResult(BALL_RESULT::eBR_FLY_CATCH_RESULT);
    if (catchPlayer && !catchPlayer->IS_INFIELDER()) ActiveRetouch();
}

void TBAERunnerManager::ActiveRetouch() {
    for (TBAEPlayer* runner : m_RunnerList)
        if (runner && RunnerProcessRole(runner->PLAYER_ROLE()) != PROCESS_ROLE::ePR_NONE) runner->ActiveReTouch();
}

}  // namespace ballpark
