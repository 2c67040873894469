// TBAE_BBPlayer: the runner decisions of a real-time match. Both clients run the same play; the
// client whose own team bats decides each runner decision, applies it and sends it stamped with its
// match clock; the other client, reaching the same decision, takes the received action, or waits for
// it under the synchronisation time scale. Applying an action sets the match clock to the sender's
// stamp, so both go on from the same clock value.
//
// A received action whose stamp lies more than kRTPlaySyncWindow from this client's clock is refused
// (logged). A wait that lasts kRTPlayWaitTimeout of match clock is given up: the brain goes on as if
// the other client had stopped the runner (or left the base call open), and the turn-result
// agreement at the end of the turn takes over the deciding client's runners and count.
#include <cmath>
#include <string>

#include "engine/text/Format.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/MatchContext.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/TBAEPlayer.h"
#include "match/status/RTPlayActionOutlet.h"
#include "match/status/TBAE_BBPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "tables/TMATCHPLAYER_STATE.h"
#include "tables/TimeScaleOutlet.h"

namespace ballpark {

namespace {

using A = E_RTPLAY_ACTION;
using R = E_RTPLAY_ACTION_RESULT;
using RS = RUNNER_STATE;
using RAT = RUNNER_ADVANCE_TYPE;
using NC = NOTIFY_COMMAND;

// Without an outlet the scale stays as it is and the callers carry on.
void ApplyTimeScale(E_TIME_SCALE eScale) {
    if (TimeScaleOutlet* timeScale = TINFO::TIME_SCALE_OUTLET()) timeScale->ApplyTimeScale(eScale);
}

// True for a runner standing on first, second or third; one between bases gives false, which makes
// ProcessRTPlayAction put off an event advance.
bool OnBase(RS eState) { return eState == RS::eRRE_1B || eState == RS::eRRE_2B || eState == RS::eRRE_3B; }

}  // namespace

// Names the decision for the leg the runner is on. The leg to home has none, and
// CalcRTPlayRunnerAdvance reads that as a stop with no exchange between the clients; states off
// these legs share the general advance.
E_RTPLAY_ACTION TBAE_BBPlayer::LegAction(RUNNER_STATE eState) {
    switch (eState) {
        case RS::eRRE_TO_1B: return A::eRA_RUNNER_ADVANCE_TO_1B;
        case RS::eRRE_TO_2B: return A::eRA_RUNNER_ADVANCE_TO_2B;
        case RS::eRRE_TO_3B: return A::eRA_RUNNER_ADVANCE_TO_3B;
        case RS::eRRE_TO_HOME: return A::eRA_NONE;
        default: return A::eRA_RUNNER_ADVANCE;
    }
}

void TBAE_BBPlayer::SendRTPlayAction(E_RTPLAY_ACTION eAction, E_RTPLAY_ACTION_RESULT eResult) {
    const RequestScope request = Request("SendRTPlayAction", eAction, eResult);
    RTPlayActionOutlet* exchange = TINFO::RTPLAY_ACTION();
    // With no exchange nothing is sent and no error is raised; the caller still applies its own
    // decision.
    if (!exchange || !m_tPlayer) return;
    ST_RTPLAY_ACTION stAction;
    stAction.m_eAction = eAction;
    stAction.m_ePlayerRole = m_tPlayer->PLAYER_ROLE();
    stAction.m_eResult = eResult;
    // The stamp is the clock at sending, and the other client sets its own clock to this value
    // when it applies the action.
    stAction.m_SyncFixedTime = MatchContext::CLOCK(PLAY_CONTEXT());
    exchange->SEND_RTPLAY_ACTION(stAction);
}

void TBAE_BBPlayer::WaitRTPlayAction(E_RTPLAY_ACTION eAction) {
    // A wait already running is kept: a second request changes neither the awaited action nor the
    // start time.
    if (m_eRTPlayStatus != RTPLAY_PLAYER_STATUS::eRPS_CLEAR || !m_tPlayer) return;
    if (RTPlayActionOutlet* exchange = TINFO::RTPLAY_ACTION())
        exchange->AddRTPlayWaitAction(m_tPlayer->PLAYER_ROLE(), eAction);
    // The synchronisation scale stays on until ProcessRTPlayAction accepts an action other than an
    // event advance.
    ApplyTimeScale(E_TIME_SCALE::eTS_SYNC);
    m_eRTPlayStatus = RTPLAY_PLAYER_STATUS::eRPS_WATING;
    m_eRTPlayWaitAction = eAction;
    m_fRTPlayWaitStart = MatchContext::CLOCK(PLAY_CONTEXT());
}

// Returns true when an action was there and has been handed to ProcessRTPlayAction; false tells
// the caller that it may have to wait.
bool TBAE_BBPlayer::TakeRTPlayAction(E_RTPLAY_ACTION eAction) {
    RTPlayActionOutlet* exchange = TINFO::RTPLAY_ACTION();
    if (!exchange || !m_tPlayer) return false;
    const ST_RTPLAY_ACTION received = exchange->GetRecvRTPlayAction(m_tPlayer->PLAYER_ROLE(), eAction);
    if (received.IsNone()) return false;
    ProcessRTPlayAction(received);
    return true;
}

void TBAE_BBPlayer::CalcRTPlayRunnerAdvance() {
    if (!m_tPlayer) return;
    const A leg = LegAction(m_tPlayer->RUN_STATE());
    if (leg == A::eRA_NONE) {
        StopActionAdvance();
        return;
    }
    TBAEPlayInfo* play = PLAY_INFO();
    if (play && play->MustCalcRTPlay()) {
        const bool go = CalcAIRunnerAdvance();
        // The result is sent before it is applied here, so the stamp is the clock at the moment of
        // the decision.
        SendRTPlayAction(leg, go ? R::eRAR_RUNNER_ADVANCE : R::eRAR_RUNNER_STOP);
        if (go)
            ActiveActionAdvance();
        else
            StopActionAdvance();
        return;
    }
    // The other client's answer may have come in before this runner got here, so the received
    // actions are tried first and a wait starts only if there is none.
    if (!TakeRTPlayAction(leg)) WaitRTPlayAction(leg);
}

void TBAE_BBPlayer::ProcessRTPlayAction(const ST_RTPLAY_ACTION& stAction) {
    const RequestScope request = Request("ProcessRTPlayAction", stAction.m_eAction, stAction.m_ePlayerRole,
                                         stAction.m_eResult, stAction.m_SyncFixedTime);
    const A action = stAction.m_eAction;
    // Range check by enumerator value: leg, reach, event and base-result actions must all lie
    // between these two ends to be processed.
    if (action < A::eRA_RUNNER_ADVANCE || action > A::eRA_RECV_BASE_RESULT || !m_tPlayer) return;
    const float now = MatchContext::CLOCK(PLAY_CONTEXT());
    // The finite test is needed because a comparison with NaN is false, so such a stamp would pass
    // the window check and end up in the match clock.
    if (!std::isfinite(stAction.m_SyncFixedTime) || std::fabs(stAction.m_SyncFixedTime - now) > kRTPlaySyncWindow) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "ProcessRTPlayAction: refused " + stAction.ToString() +
                                                       ", its clock lies too far from this client's " +
                                                       engine::ToString(now));
        // Refusal comes before any state is changed, so a wait in progress goes on and can still
        // run into its timeout.
        return;
    }
    TBAEPlayer& player = *m_tPlayer;
    // An event advance is never what a brain here waits for, so it must not end a wait for a
    // different action or restore the normal time scale.
    if (action != A::eRA_RUNNER_EVENT_ADVANCE) {
        ApplyTimeScale(E_TIME_SCALE::eTS_NORMAL);
        m_eRTPlayStatus = RTPLAY_PLAYER_STATUS::eRPS_CLEAR;
        m_eRTPlayWaitAction = A::eRA_NONE;
    }
    // The clock is set before the action is applied, so that what follows starts from the sender's
    // time.
    R27_GLOBAL::SetFixedTime(stAction.m_SyncFixedTime);
    const bool advance = stAction.m_eResult == R::eRAR_RUNNER_ADVANCE;
    switch (action) {
        case A::eRA_RUNNER_REACH_ADVANCE:
            // An advance also needs ProcessAdvance to agree. The command and the advance order are
            // cleared either way, so a stopped runner keeps no old order.
            if (advance && player.ProcessAdvance()) BaseRunAdvance();
            player.NCommand(NC::eNC_NONE);
            player.R_ADVANCE(RAT::eRAT_NONE);
            return;
        case A::eRA_RUNNER_EVENT_ADVANCE:
            // A runner still on his way to his base takes it up when he reaches it.
            if (!advance || !OnBase(player.RUN_STATE())) return;
            if (player.ProcessAdvance()) BaseRunAdvance();
            player.NCommand(NC::eNC_NONE);
            player.R_ADVANCE(RAT::eRAT_NONE);
            // RTPlayerBaseReach asks for this same action, so it is removed once used; otherwise
            // it could send the runner on again at the next base.
            if (RTPlayActionOutlet* exchange = TINFO::RTPLAY_ACTION())
                exchange->RemoveRecvRTPlayAction(player.PLAYER_ROLE(), A::eRA_RUNNER_EVENT_ADVANCE);
            return;
        case A::eRA_RECV_BASE_RESULT: {
            TBAEPlayInfo* play = PLAY_INFO();
            TBAETeam* attack = play ? play->ATTACK_TEAM() : nullptr;
            TBAERunnerManager* runners = attack ? attack->ATTACK_RUNNER() : nullptr;
            TBAEPlayer* runner = runners ? runners->GetExistRunner(player.BaseRole()) : nullptr;
            // The runner may have arrived by the time the result is applied, so the reached runner
            // is the second choice.
            if (!runner && runners) runner = runners->GetExistReachRunner(player.BaseRole());
            // Only an out changes the runners; safe and no result both lead straight to the
            // fielder's next action.
            if (runner && stAction.m_eResult == R::eRAR_RECV_BASE_RESULT_OUT) {
                // The runner is taken off the base before the out is processed, while he is still
                // known by it.
                runners->ClearBaseRunner(runner);
                runner->ProcessOut(PLAYER_OUT_TYPE::ePOT_BASE, SI_RESULT::eSI_NONE);
            }
            CalcNextActionFromRecv();
            return;
        }
        default:  // the leg decisions
            if (advance)
                ActiveActionAdvance();
            else
                StopActionAdvance();
            return;
    }
}

// The deciding client's arrival at a base: the advance is tried locally first, and the result that
// was actually reached is what gets sent.
void TBAE_BBPlayer::RTPlayerCalcBaseReach(const Vector3& v3EndPos) {
    const RequestScope request = Request("RTPlayerCalcBaseReach", v3EndPos);
    // A false result ends the work here, before the player is used without a further test.
    if (!ReachWithAdvanceOrder(v3EndPos)) return;
    TBAEPlayer& runner = *m_tPlayer;
    TBAERunnerManager* runners = runner.PLAYER_TEAM() ? runner.PLAYER_TEAM()->ATTACK_RUNNER() : nullptr;
    if (runner.ProcessAdvance()) {
        BaseRunAdvance();
        SendRTPlayAction(A::eRA_RUNNER_REACH_ADVANCE, R::eRAR_RUNNER_ADVANCE);
        // The other runners hear of the start only when this one really goes.
        if (runners) runners->RunnerRunStartEvent4RTPlayAction(&runner);
    } else {
        SendRTPlayAction(A::eRA_RUNNER_REACH_ADVANCE, R::eRAR_RUNNER_STOP);
    }
    runner.NCommand(NC::eNC_NONE);
    runner.R_ADVANCE(RAT::eRAT_NONE);
    // The event is raised last, after the command and the order have been cleared, so listeners
    // see the runner without them.
    runner.RaisePlayEvent(PLAY_EVENT::ePE_TBA_RUNNER_CLEAR_ADVANCE, &runner);
}

void TBAE_BBPlayer::RTPlayerBaseReach(const Vector3& v3EndPos) {
    const RequestScope request = Request("RTPlayerBaseReach", v3EndPos);
    if (!m_tPlayer) return;
    TBAEPlayer& runner = *m_tPlayer;
    TBAEPlayInfo* play = PLAY_INFO();
    const bool reached = play && runner.ProcessReach(play);
    // The position is set even when the reach is not accepted, so the runner ends exactly on the
    // given point.
    SetPosition(v3EndPos);
    if (!reached) return;
    // The event advance is tried first, and the short circuit means that at most one of the two is
    // taken for this arrival.
    if (TakeRTPlayAction(A::eRA_RUNNER_EVENT_ADVANCE) || TakeRTPlayAction(A::eRA_RUNNER_REACH_ADVANCE)) return;
    if ((PLAY_CONTEXT() ? PLAY_CONTEXT()->MatchState() : TMATCHPLAYER_STATE::eTPS_NONE) == TMATCHPLAYER_STATE::eTPS_QRB9_RTPLAY_HIT_PLAY)
        WaitRTPlayAction(A::eRA_RUNNER_REACH_ADVANCE);
}

bool TBAE_BBPlayer::RTPlayDecides() const {
    const TBAEPlayInfo* play = PLAY_INFO();
    // Without a play this client does not decide, which sends the base result down the receiving
    // path.
    return play && play->MustCalcRTPlay();
}

void TBAE_BBPlayer::RTPlayRecvBaseResult(bool bJudge) {
    if (!m_tPlayer) return;
    if (!RTPlayDecides()) {
        RTPlayTakeBaseResult();
        return;
    }
    // The result is sent even when there is no runner to judge, because the other client would
    // otherwise wait for it until the timeout.
    R result = R::eRAR_RECV_BASE_RESULT_NONE;
    if (bJudge) {
        TBAERunnerManager* runners = AttackRunners();
        result = runners && runners->OnBaseJudge(m_tPlayer) ? R::eRAR_RECV_BASE_RESULT_OUT : R::eRAR_RECV_BASE_RESULT_SAFE;
    }
    SendRTPlayAction(A::eRA_RECV_BASE_RESULT, result);
    CalcNextActionFromRecv();
}

void TBAE_BBPlayer::RTPlayTakeBaseResult() {
    if (!TakeRTPlayAction(A::eRA_RECV_BASE_RESULT)) WaitRTPlayAction(A::eRA_RECV_BASE_RESULT);
}

void TBAE_BBPlayer::UpdateRTPlayWait() {
    if (m_eRTPlayStatus != RTPLAY_PLAYER_STATUS::eRPS_WATING || !m_tPlayer) return;
    if (MatchContext::CLOCK(PLAY_CONTEXT()) - m_fRTPlayWaitStart < kRTPlayWaitTimeout) return;
    // Kept in a local, since ProcessRTPlayAction clears the member when it ends the wait.
    const A action = m_eRTPlayWaitAction;
    if (RTPlayActionOutlet* exchange = TINFO::RTPLAY_ACTION())
        exchange->GetWaitRTPlayAction(m_tPlayer->PLAYER_ROLE(), action);
    ST_RTPLAY_ACTION fallback;
    fallback.m_eAction = action;
    fallback.m_ePlayerRole = m_tPlayer->PLAYER_ROLE();
    fallback.m_eResult = action == A::eRA_RECV_BASE_RESULT ? R::eRAR_RECV_BASE_RESULT_NONE : R::eRAR_RUNNER_STOP;
    // Stamped with this client's own clock, the substitute differs from it by nothing, so it
    // passes the window check and does not shift the time.
    fallback.m_SyncFixedTime = MatchContext::CLOCK(PLAY_CONTEXT());
    LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_YELLOW, "ProcessRTPlayAction: no " + Enum<A>::ToString(action) + " of " +
                                                        Enum<SIPLAYER_ROLE>::ToString(fallback.m_ePlayerRole) +
                                                        " from the other client; the turn result decides");
    // Using the normal path restores the time scale, clears the wait and lets the runner or
    // fielder go on, just as a received action would.
    ProcessRTPlayAction(fallback);
}

}  // namespace ballpark
