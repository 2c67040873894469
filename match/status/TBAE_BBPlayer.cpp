/*
 * Runs one player's timed statuses. A builder takes a status from the pool, stamps it and queues
 * it; the step drains the queue into a single current slot, then works on the body by that
 * status's id and the share of its time gone by. A status has one owner at a time, passing from
 * pool to queue to current slot and on to the recorder or back to the pool. Transitions and entry
 * steps can reach back into the same queue and slot, so the order of moving, disposing and
 * entering matters throughout.
 */
#include "match/status/TBAE_BBPlayer.h"

#include <any>
#include <limits>

#include "engine/math/Vector2.h"
#include "foundation/BehaviourExt.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBMath.h"
#include "match/physics/MatchContext.h"
#include "match/physics/PitchTrack.h"
#include "match/players/DefenseMath.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/players/NOTIFY_COMMAND.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/TBAEPlayer.h"
#include "match/status/ITBAStatusRecorder.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"

namespace ballpark {

namespace {

using S = TBA_STATUS;

// The body's animator parameter, when the player has a body.
void SetBodyParam(TBAEPlayer& player, const char* name, float value) {
    if (TBAEObject* body = player.POBJECT()) body->AnimatorParam(name, value);
}

}  // namespace

TBAE_BBPlayer::~TBAE_BBPlayer() { ClearAllStatus(); }

Vector3 TBAE_BBPlayer::GetPosition() { return m_tPlayer ? m_tPlayer->GetPosition() : Vector3::zero(); }

// ---------------------------------------------------------------- binding and clearing

bool TBAE_BBPlayer::Initialize(TBAETeam* tTeam, TBAEPlayer* tPlayer) {
    // Binding changes nothing else: statuses, lead step and observer left from an earlier binding
    // stay unless Destroy has run first.
    m_PlayerTeam = tTeam;
    m_tPlayer = tPlayer;
    return true;
}

void TBAE_BBPlayer::Destroy() {
    ClearAllStatus();
    m_tPlayer = nullptr;
    m_PlayerTeam = nullptr;
    m_eRunnerLeadDist = RUNNER_LEAD_DIST::eRLD_B_NONE;
    m_Observer = nullptr;
}

void TBAE_BBPlayer::ClearPreData() {
    // Player, team and observer stay bound here, unlike in Destroy, so the brain can go on serving
    // the same player.
    ClearAllStatus();
    m_eRunnerLeadDist = RUNNER_LEAD_DIST::eRLD_B_NONE;
}

void TBAE_BBPlayer::ClearStatusList() {
    // The loop moves the statuses out but leaves their slots in the deque, so the clear has to
    // follow before the list counts as empty.
    for (auto& status : m_TBAStatusList) PushStatusToCache(std::move(status));
    m_TBAStatusList.clear();
}

// Runs no transition, so nothing is queued in place of what is dropped. Resetting the wait action
// also gives up a pending wait for the other client.
void TBAE_BBPlayer::ClearAllStatus() {
    PushStatusToCache(std::move(m_TBAStaus));
    PushStatusToCache(std::move(m_TBANotifyStaus));
    ClearStatusList();
    m_eRTPlayStatus = RTPLAY_PLAYER_STATUS::eRPS_CLEAR;
    m_eRTPlayWaitAction = E_RTPLAY_ACTION::eRA_NONE;
}

// ---------------------------------------------------------------- the machine

void TBAE_BBPlayer::UpdateAction() {
    // Draining first lets OnUpdate work on the newest status. A status of length 0 is applied and
    // ended within one call: applied in step N, it ends in step N, and what its transition queues
    // becomes current in step N+1.
    UpdateStatusList();
    OnUpdate();
    UpdateRTPlayWait();
}

void TBAE_BBPlayer::UpdateStatusList() {
    // Each head is taken out of the deque before it is applied, because the transition it triggers
    // may push to this deque or clear it. With A, B and C queued, A and B are entered and ended in
    // the same step without an OnUpdate of their own; only C gets one.
    while (!m_TBAStatusList.empty()) {
        std::unique_ptr<TBAStatus> head = std::move(m_TBAStatusList.front());
        m_TBAStatusList.pop_front();
        SetTBAStatus(std::move(head));
    }
}

void TBAE_BBPlayer::PushStatus(std::unique_ptr<TBAStatus> tStatus) {
    // Queuing leaves the current status alone until the next drain, so code that runs after a push
    // still sees the old CURR_STATUS.
    if (tStatus) m_TBAStatusList.push_back(std::move(tStatus));
}

void TBAE_BBPlayer::SetTBAStatus(std::unique_ptr<TBAStatus> tStatus) {
    // A null status leaves the current one running; ending it takes a blank status instead.
    if (!tStatus) return;
    if (m_TBAStaus) {
        if (tStatus->m_ApplyType != TBA_STATUS_APPLY_TYPE::eTSAT_REPLACE) {
            // The transition reads a copy: whatever it starts may clear the brain meanwhile.
            TBAStatus finished;
            finished.Copy(*m_TBAStaus);
            OnExitStatus(finished, *tStatus);
        }
        // The transition may already have emptied the slot, which is why DisposeCurrent accepts
        // having nothing to dispose of.
        DisposeCurrent();
    }
    m_TBAStaus = std::move(tStatus);
    // The entry step reads the live status, not a copy, so its cases must not clear or replace the
    // current status while they still need its payload.
    OnEnterStatus(*m_TBAStaus);
}

void TBAE_BBPlayer::DisposeCurrent() {
    std::unique_ptr<TBAStatus> current = std::move(m_TBAStaus);
    if (!current) return;
    // Worked out before the pointer is moved away below, since the id can't be read after that.
    const bool blank = current->m_eStatus == S::eTBA_NONE || current->m_eStatus == S::eTBA_CLEARED;
    if (ITBAStatusRecorder* recorder = blank ? nullptr : (PLAY_CONTEXT() ? PLAY_CONTEXT()->StatusRecorder() : nullptr))
        recorder->PushStatus(std::move(current));
    else
        PushStatusToCache(std::move(current));
}

std::unique_ptr<TBAStatus> TBAE_BBPlayer::NewStatus(TBA_STATUS eStatus, TBA_STATUS_APPLY_TYPE eApply,
                                                   TBE_DATA_TYPE eDType) const {
    std::unique_ptr<TBAStatus> status = PopStatusFromCache();
    status->m_eStatus = eStatus;
    // The clock is read when the status is built, not when it is applied, so time spent in the
    // queue counts. A status of 1 s built at 10.0 and first updated at 10.1 starts at a rate of
    // 0.1.
    status->m_fStartTime = MatchContext::CLOCK(PLAY_CONTEXT());
    // With target equal to start the length is 0; unless the builder sets a duration, OnUpdate
    // ends the status in the step that applies it.
    status->m_fTargetTime = status->m_fStartTime;
    status->m_PlayerKey = m_tPlayer ? m_tPlayer->PLAYER_KEY() : 0;
    status->m_ApplyType = eApply;
    status->eDType = eDType;
    return status;
}

void TBAE_BBPlayer::QueueMotion(TBA_STATUS eStatus, PLAYER_MOTION_TYPE ePMotion, float fDur, TBE_DATA_TYPE eDType,
                                TBA_STATUS_APPLY_TYPE eApply) {
    TBAStatus& status = QueueStatus(eStatus, eDType, fDur, eApply);
    // The payload is read into a local copy, so the Set below is needed for the motion to reach
    // the queued status. The other fields go back as they were read.
    TBE_TARGET target = status.D.Get<TBE_TARGET>();
    target.ePMotion = ePMotion;
    status.D.Set(target);
}

void TBAE_BBPlayer::SetSwingBlend(const Vector2& v2Rate) {
    if (!m_tPlayer) return;
    SetBodyParam(*m_tPlayer, "BLR", v2Rate.x);
    SetBodyParam(*m_tPlayer, "BLH", v2Rate.y);
}

TBAE_BBPlayer* TBAE_BBPlayer::Of(const TBAEPlayer* player) {
    // The cast also gives nullptr for a brain of another IActionBrain class, so callers have to
    // check the result.
    return player ? dynamic_cast<TBAE_BBPlayer*>(player->TBA_PLAYER()) : nullptr;
}

const MatchContext* TBAE_BBPlayer::PLAY_CONTEXT() const { return m_tPlayer ? m_tPlayer->PLAY_CONTEXT() : nullptr; }

TBAEPlayInfo* TBAE_BBPlayer::PLAY_INFO() const {
    const MatchContext* context = PLAY_CONTEXT();
    return context ? context->playInfo : nullptr;
}

void TBAE_BBPlayer::RaisePlayEvent(PLAY_EVENT ePlayEvent) const {
    const MatchContext* context = PLAY_CONTEXT();
    if (!context) return;
    // Handled after the step, the pitch's update included: the computer batter then judges his
    // swing against the pitch where this step has moved it, as the user's press does, and both
    // swings meet the ball in the next step.
    context->Post(static_cast<int32_t>(ePlayEvent));
}

bool TBAE_BBPlayer::InBuntStance() const {
    // Judged by the last motion rather than the current status, so the stance can outlast the
    // status that began it.
    const PLAYER_MOTION_TYPE last = m_tPlayer ? m_tPlayer->LAST_MOTION() : PLAYER_MOTION_TYPE::ePMT_NONE;
    return last == PLAYER_MOTION_TYPE::ePMT_B_BUNT_START || last == PLAYER_MOTION_TYPE::ePMT_B_BUNT_WAIT;
}

void TBAE_BBPlayer::OnEnterStatus(const TBAStatus& tStatus) {
    if (!m_tPlayer) return;
    TBAEPlayer& player = *m_tPlayer;
    switch (tStatus.m_eStatus) {
        case S::eTBA_DEF_MOVE:
        case S::eTBA_DEF_SLOW_MOVE:
        case S::eTBA_DEF_CATCHTRY_MOVE:
        case S::eTBA_DEF_CATCHTRY_SLIDING_MOVE:
            player.LookAt(tStatus.D.MoveEnd(), false);
            break;
        case S::eTBA_DEF_MOVE_STOP:
            // The body is put on the payload's end point before the stop motion starts, wherever
            // the run had brought it.
            player.SetPosition(tStatus.D.MoveEnd());
            player.PlayAnimation(PLAYER_MOTION_TYPE::ePMT_DC_RUNSTOP, 0.0f);
            break;
        case S::eTBA_BATTER_4BTHROW_READY:
            // Only the bunt start motion is spared, a narrower test than InBuntStance, which
            // accepts the bunt wait as well.
            if (player.LAST_MOTION() != PLAYER_MOTION_TYPE::ePMT_B_BUNT_START)
                player.PlayAnimation(PLAYER_MOTION_TYPE::ePMT_B_READY, 0.0f);
            break;
        case S::eTBA_BATTER_ROUND_BASERUN:
        case S::eTBA_BUILD_MOVE_SPLINE: {
            // The spline is set up on entry, ahead of OnUpdate's first ApplyBezierPos for this
            // run. The other ids moved by ApplyBezierPos have no case here, so their curve has to
            // be prepared elsewhere.
            const TBE_ROUND_MOVE round = tStatus.D.Get<TBE_ROUND_MOVE>();
            player.B4SPLINE()->Initialize(round.v3Start, round.v3End, round.fDelta1, round.fDelta2, round.bLeft);
            break;
        }
        case S::eTBA_BASE_RUN:
            player.LookAt(tStatus.D.MoveEnd(), false);
            player.PlayAnimation(PLAYER_MOTION_TYPE::ePMT_R_RUN, 0.0f);
            break;
        case S::eTBA_DIRECTOR_SET_POSITION: {
            const TBE_SETINFO info = tStatus.D.Get<TBE_SETINFO>();
            player.SetPosition(info.v3Pos);
            player.PlayAnimation(info.ePMotion, 0.0f);
            break;
        }
        default: break;
    }
}

void TBAE_BBPlayer::OnUpdate() {
    // A blank status has a target time of 0 or one soon passed; without this return each step
    // would end it and put another blank in its place.
    if (!m_TBAStaus || m_TBAStaus->m_eStatus == S::eTBA_NONE) return;
    const float now = MatchContext::CLOCK(PLAY_CONTEXT());
    // The end is tested before any movement, so a move is not placed at its full rate here. A 1 s
    // move in steps of 0.02 s is last placed at about 0.98; the exact end point is left to what
    // follows.
    if (now >= m_TBAStaus->m_fTargetTime) {
        // A blank status ends the current one; its successors become current in the next step.
        std::unique_ptr<TBAStatus> blank = PopStatusFromCache();
        blank->m_eStatus = S::eTBA_NONE;
        blank->m_fStartTime = 0.0f;
        blank->m_fTargetTime = 0.0f;
        // eTSAT_NORMAL is what lets the ending status's transition run; with eTSAT_REPLACE
        // SetTBAStatus would skip it and no successor would be queued.
        blank->m_ApplyType = TBA_STATUS_APPLY_TYPE::eTSAT_NORMAL;
        SetTBAStatus(std::move(blank));
        return;
    }
    // Placed after the time check, so statuses still run out on a brain without a player; only the
    // work on the body is skipped.
    if (!m_tPlayer) return;
    TBAEPlayer& player = *m_tPlayer;
    const TBAStatus& status = *m_TBAStaus;
    const float duration = status.DURATION();
    // A status whose start lies after the clock (the clock was set back) runs from its end.
    const float rate = duration > 0.0f ? (now - status.m_fStartTime) / duration : 1.0f;
    // For a status from 10.0 to 12.0 with the clock at 10.5, the rate is 0.25 and 1.5 s remain.
    const float remain = status.m_fTargetTime - now;
    auto lerp = [&]() {
        const Vector3 pos = Vector3::Lerp(status.D.MoveStart(), status.D.MoveEnd(), rate);
        player.SetPosition(pos);
        return pos;
    };
    switch (status.m_eStatus) {
        case S::eTBA_DEF_MOTION_MOVE:
        case S::eTBA_DEF_MOVE:
        case S::eTBA_DEF_SLOW_MOVE:
        case S::eTBA_DEF_WALK_MOVE:
        case S::eTBA_DEF_CATCHTRY_MOVE:
        case S::eTBA_DEF_CATCHTRY_GROUND_MOVE:
        case S::eTBA_DEF_CATCHTRY_SLIDING_MOVE:
        case S::eTBA_DEF_CATCHTRY_MOTION_MOVE:
        case S::eTBA_DEF_CATCH_MOTION_MOVE:
        case S::eTBA_DEF_CATCH_MOVE_PIT:
        case S::eTBA_DEF_FBMAN_POSITION:
        case S::eTBA_LEAD_RETURN:
        case S::eTBA_LEAD_SLOW_RETURN:
        case S::eTBA_SLOW_RUN:
        case S::eTBA_WALK:
            lerp();
            player.MoveRemain(remain);
            break;
        // The slide does not place the body from its payload; just the remaining time is passed
        // on.
        case S::eTBA_BASE_SLIDING: player.MoveRemain(remain); break;
        case S::eTBA_DEF_CATCHTRY_MOVE_WAIT:
        case S::eTBA_DEF_BLEND_RUN:
            lerp();
            player.MoveRemain(remain);
            SetBodyParam(player, "Speed", status.D.Get<TBE_BLEND_MOVE>().FindBlendMoveValue(rate));
            break;
        case S::eTBA_DEF_BLEND_SPLINE_RUN:
            player.ApplyBezierPos(rate);
            player.MoveRemain(remain);
            SetBodyParam(player, "Speed", status.D.Get<TBE_BLEND_MOVE>().FindBlendMoveValue(rate));
            break;
        case S::eTBA_DEF_OTF_CATCH_MOTION_MOVE:
            player.ApplyBezierPos(rate);
            player.MoveRemain(remain);
            break;
        case S::eTBA_BATTER_BASERUN:
        case S::eTBA_BATTER_HOMERUN_RUN:
        case S::eTBA_BATTER_HOMERUN_RUN2:
        case S::eTBA_BATTER_HOMERUN_RUN3:
        case S::eTBA_BASE_RUN: {
            const Vector3 pos = lerp();
            player.MoveRemain(remain);
            // Called after the placement and with the same point, so the sliding check measures
            // from where the body now stands.
            CalcRunnerSliding(rate, pos);
            break;
        }
        case S::eTBA_BATTER_ROUND_BASERUN:
        case S::eTBA_BASE_RUN_ROUND: {
            const Vector3 pos = player.ApplyBezierPos(rate);
            player.MoveRemain(remain);
            CalcRunnerSliding(rate, pos);
            break;
        }
        case S::eTBA_BASE_RUN_FLY_LEAD: lerp(); break;
        case S::eTBA_BATTER_READY:
        case S::eTBA_BUNT_START: {
            const BBBallManager* balls = MatchContext::BALLS(PLAY_CONTEXT());
            // Raised again in each step of the stance for as long as a pitched ball exists; before
            // the throw nothing is posted.
            if (balls && balls->PTHROW_BALL()) RaisePlayEvent(PLAY_EVENT::ePE_TBA_PTHROW_UPDATE);
            break;
        }
        case S::eTBA_HIT_START:
            // The contact point is read anew each step, so the blend follows it while the swing
            // plays. Other swing motions leave the blend values alone.
            if (player.LAST_MOTION() == PLAYER_MOTION_TYPE::ePMT_B_HIT_BLEND) {
                const PitchTrack* track = TINFO::PITCH_TRACK();
                const Vector3 contact = track ? track->GetObjectPosition(E_SZONE_OBJECT::BContact) : Vector3::zero();
                SetSwingBlend(BBMath::CalcSZoneRate(Vector2(contact.x, contact.y)));
            }
            break;
        // Listed so that they do nothing: falling to the default would call MoveRemain with 0 in
        // each step.
        case S::eTBA_BATTER_4BTHROW_READY:
        case S::eTBA_HIT_SWING:
        case S::eTBA_BASE_RUN_CAST:
        case S::eTBA_BACKBASE_TURN:
        case S::eTBA_LEAD_RETURN_CAST:
        case S::eTBA_LEAD_RETURN_END:
            break;
        default: player.MoveRemain(0.0f); break;
    }
}

void TBAE_BBPlayer::PushNotify(std::unique_ptr<TBAStatus> tStatus) {
    if (!tStatus) return;
    // A notice of another kind returns before the pending one is touched, so an earlier receive
    // notice survives it.
    if (tStatus->m_eStatus != S::eTBA_NOTIFY_DEF_RECV) {
        PushStatusToCache(std::move(tStatus));
        return;
    }
    if (m_tPlayer) {
        const NOTIFY_COMMAND command = m_tPlayer->NCommand();
        // A fielder with no status left stands where he is, ready, whatever his last command.
        const bool ready = command == NOTIFY_COMMAND::eNC_DEF_REACHED ||
                           command == NOTIFY_COMMAND::eNC_DEF_BASE_REACHED ||
                           command == NOTIFY_COMMAND::eNC_DEF_MOVE_STOP || CURR_STATUS() == S::eTBA_NONE;
        if (ready || CURR_STATUS() == S::eTBA_DEF_SLOW_MOVE) {
            // Standing ready, the receive is worked out at once; a slow move is cut off for it
            // without its transition.
            std::unique_ptr<TBAStatus> calc =
                NewStatus(S::eTBA_DEF_RECV_CALC,
                          ready ? TBA_STATUS_APPLY_TYPE::eTSAT_NORMAL : TBA_STATUS_APPLY_TYPE::eTSAT_REPLACE,
                          TBE_DATA_TYPE::eTDT_RECV);
            // The calculation gets its own copy of the payload, because the notice itself is kept
            // as the pending one at the end.
            calc->D.Set(tStatus->D.Get<TBE_RECV>());
            PushStatus(std::move(calc));
        } else {
            // Still on his way: the end of his move reads the command.
            m_tPlayer->NCommand(NOTIFY_COMMAND::eNC_RECV_BALL);
        }
    }
    // A notice kept from an earlier throw is done with: back to the pool.
    PushStatusToCache(std::move(m_TBANotifyStaus));
    // Kept whichever branch was taken, and even without a player, so NOTIFY_STATUS shows the
    // latest receive.
    m_TBANotifyStaus = std::move(tStatus);
}

void TBAE_BBPlayer::PlayerMotionStatus(PLAYER_MOTION_TYPE ePMotion, bool bUseForce) {
    Note("PlayerMotionStatus", ePMotion, bUseForce);
    PushMotionStatus(ePMotion, 0.0f, bUseForce);
    // The motion starts on the body now, while the status just queued takes effect at the next
    // drain.
    if (m_tPlayer) m_tPlayer->PlayAnimation(ePMotion, 0.0f);
}

void TBAE_BBPlayer::PlayerMotionStatus(PLAYER_MOTION_TYPE ePMotion, bool bUseMotionTime, bool bUseForce) {
    Note("PlayerMotionStatus", ePMotion, bUseMotionTime, bUseForce);
    PushMotionStatus(ePMotion, MOTION_CONVERT::GetMotionTime(m_tPlayer, ePMotion), bUseForce);
    // The forced play starts the motion over, keeping it in step with a status that lasts the
    // motion's full length from this moment.
    if (m_tPlayer) m_tPlayer->PlayAnimationForce(ePMotion, 0.0f);
}

void TBAE_BBPlayer::PushMotionStatus(PLAYER_MOTION_TYPE ePMotion, float fDur, bool bUseForce) {
    // SetTBAStatus singles out eTSAT_REPLACE alone, so an unforced motion also cuts the current
    // status short, but through its transition.
    std::unique_ptr<TBAStatus> status =
        NewStatus(S::eTBA_PLAYER_MOTION,
                  bUseForce ? TBA_STATUS_APPLY_TYPE::eTSAT_REPLACE : TBA_STATUS_APPLY_TYPE::eTSAT_IGNORE_TIME,
                  TBE_DATA_TYPE::eTDT_TARGET);
    status->D.Set(TBE_TARGET(0, false, ePMotion, Vector3::zero()));
    status->SetDuration(fDur);
    PushStatus(std::move(status));
}

void TBAE_BBPlayer::ForceClearStatus() {
    Note("ForceClearStatus");
    // Goes to the tail, behind anything already queued. Statuses that the ended one's transition
    // pushes are applied in the same drain, so the brain stays idle only when there are none.
    PushStatus(NewStatus(S::eTBA_NONE, TBA_STATUS_APPLY_TYPE::eTSAT_IGNORE_TIME, TBE_DATA_TYPE::eTDT_NO_BODY));
}

void TBAE_BBPlayer::ExecuteFoulballAction() {
    Note("ExecuteFoulballAction");
    // Having no current status at all ends the call, even with statuses queued; the queue's head
    // is consulted only behind a blank one.
    if (!m_TBAStaus) return;
    TBA_STATUS id = m_TBAStaus->m_eStatus;
    if (id == S::eTBA_NONE) {
        // Idle between two statuses: the one about to start decides.
        if (m_TBAStatusList.empty()) return;
        id = m_TBAStatusList.front()->m_eStatus;
    }
    switch (id) {
        case S::eTBA_DEF_MOVE_WAIT:
            // Forced, so the wait ends without its transition and the fielder does not set off.
            PlayerMotionStatus(PLAYER_MOTION_TYPE::ePMT_DI_DEFENSE_END, true);
            break;
        case S::eTBA_DEF_MOVE:
        case S::eTBA_DEF_CATCH_MOTION_MOVE:
        case S::eTBA_DEF_BLEND_RUN:
        case S::eTBA_DEF_BLEND_SPLINE_RUN: DEFMoveStop(); break;
        // With two arguments the true means forced, not motion time: the pose status has length 0
        // and the last catch motion's transition is skipped.
        case S::eTBA_DEF_CATCH_LASTMOTION: PlayerMotionStatus(PLAYER_MOTION_TYPE::ePMT_DC_WAIT_00, true); break;
        default: break;
    }
}

void TBAE_BBPlayer::SetPosition(const Vector3& v3Pos) {
    if (m_tPlayer) m_tPlayer->SetPosition(v3Pos);
}

void TBAE_BBPlayer::Copy2TBAStatus(TBAStatus& tStatus) const {
    if (m_TBAStaus) tStatus.Copy(*m_TBAStaus);
}

void TBAE_BBPlayer::CopyFromTBAStatus(const TBAStatus& tStatus) {
    if (!m_TBAStaus) m_TBAStaus = PopStatusFromCache();
    // Overwrites the current status in place, so its former content reaches neither the recorder
    // nor a transition.
    m_TBAStaus->Copy(tStatus);
}

TBA_STATUS TBAE_BBPlayer::CURR_STATUS() const { return m_TBAStaus ? m_TBAStaus->m_eStatus : S::eTBA_NONE; }

// ---------------------------------------------------------------- timing

float TBAE_BBPlayer::CalcTimeToMove(float fDist) const {
    if (!m_tPlayer) return 0.0f;
    float wait = 0.0f;
    // The id test also guarantees that the pointer is set. With the wait ending at 12.0, the clock
    // at 11.4 and a run of 2.0 s, the result is 2.6 s.
    if (CURR_STATUS() == S::eTBA_DEF_MOVE_WAIT) wait = m_TBAStaus->m_fTargetTime - MatchContext::CLOCK(PLAY_CONTEXT());
    return wait + DefenseMath::RunTimeByDist(*m_tPlayer, fDist);
}

float TBAE_BBPlayer::CalcRunnerReachRateByBallCatch(float fDist) const {
    TBAEPlayInfo* play = PLAY_INFO();
    const TBAETeam* defense = play ? play->DEFENSE_TEAM() : nullptr;
    // Without a play state or a fielding side the result is 0, which reads as a runner who arrives
    // in no time.
    if (!defense) return 0.0f;
    const float left = defense->BallCatchTime() - MatchContext::CLOCK(PLAY_CONTEXT());
    // No time left before the catch: the runner cannot get there first, whatever the distance.
    if (left <= 0.0f) return std::numeric_limits<float>::max();
    // Below 1 the runner arrives before the catch: a 3 s run with 2 s left gives 1.5, too late.
    // The check above keeps the divisor positive, since a negative one would make a late runner
    // look early.
    return (m_tPlayer ? DefenseMath::RunTimeByDist(*m_tPlayer, fDist) : 0.0f) / left;
}

}  // namespace ballpark
