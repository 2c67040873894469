/*
 * Turns a player's status and the messages processed for him into further timeline messages, and
 * places him along his current move. ProcessMessage sends notices to their own handlers and makes
 * any other kind the current message before EnterMessage dispatches it; BuildMessage is the second
 * entry, driven by the player's status. What they schedule through NewMessage and Send returns by
 * way of the recorder's queue. The current message is shared state: UpdatePosition interpolates
 * over it, and ReceiveThrowNotice uses it to tell a moving player from a standing one. Time lines
 * count thousandths of a second, while durations are in seconds.
 */
#include "match/timeline/TBE_BBPlayer.h"

#include <algorithm>
#include <any>
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"
#include "foundation/BehaviourExt.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/BBThrowBall.h"
#include "match/physics/MatchContext.h"
#include "match/players/DefenseMath.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/players/PlayerTables.h"
#include "match/players/TBAEObject.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "match/timeline/TBEMatchLink.h"
#include "match/timeline/TBE_Recorder.h"
#include "match/timeline/TimelineTime.h"

namespace ballpark {

namespace {

using M = TBE_MSG;
using PS = PLAYER_STATUS;

// The moves a player can be placed on by interpolation.
bool IsInterpolatedMove(M eMsg) {
    // For these kinds UpdatePosition reads a start and an end from the payload. A kind left out of
    // the list does not move the player there, so a new move message has to be added here too.
    switch (eMsg) {
        case M::eTMSG_DEF_MOVE:
        case M::eTMSG_DEF_MOVE_AF:
        case M::eTMSG_DEF_MOVE_AF_MOTION:
        case M::eTMSG_DEF_MOTION_MOVE:
        case M::eTMSG_DEF_CATCH_MOTION_MOVE:
        case M::eTMSG_DEF_SLOW_MOVE:
        case M::eTMSG_DEF_BLEND_MOVE:
        case M::eTMSG_DEF_BLEND_SPLINE_MOVE:
        case M::eTMSG_DEF_FBMAN_POSITION:
        case M::eTMSG_BASE_RUN:
        case M::eTMSG_LEAD_BACK:
        case M::eTMSG_BATTER_ROUND_RUN:
        case M::eTMSG_BASE_ROUND_RUN: return true;
        default: return false;
    }
}

// Compares enum numbers, both ends included. The order of the TBE_MSG enumerators therefore
// decides which handler EnterMessage picks, and inserting or moving one can change the routing.
bool In(M eMsg, M first, M last) {
    return static_cast<int32_t>(eMsg) >= static_cast<int32_t>(first) &&
           static_cast<int32_t>(eMsg) <= static_cast<int32_t>(last);
}

}  // namespace

TBE_BBPlayer::TBE_BBPlayer() { m_NowMessage.Blank(); }

TBE_BBPlayer* TBE_BBPlayer::Of(const TBAEPlayer* player) {
    // Gives null both for a null player and for a player whose timeline object is of another type.
    return player ? dynamic_cast<TBE_BBPlayer*>(player->TBE_PLAYER()) : nullptr;
}

Vector3 TBE_BBPlayer::GetPosition() { return m_tPlayer ? m_tPlayer->GetPosition() : Vector3::zero(); }

bool TBE_BBPlayer::IS_INFIELDER() const { return m_tPlayer && m_tPlayer->IS_INFIELDER(); }

void TBE_BBPlayer::Initialize(TBAEPlayer* tPlayer) {
    m_tPlayer = tPlayer;
    // NewMessage stamps its messages with this stored slot instead of asking the player each time.
    m_RoleIndex = tPlayer ? static_cast<int32_t>(tPlayer->PLAYER_ROLE()) : TBEMessage::kNoSlot;
}

void TBE_BBPlayer::Destroy() {
    m_eMOCommand = MO_COMMAND::eMC_NONE;
    m_tPlayer = nullptr;
    m_QRotate = Quaternion::identity();
    m_Observer = nullptr;
}

void TBE_BBPlayer::ClearPrevData() {
    m_QRotate = Quaternion::identity();
    m_eMOCommand = MO_COMMAND::eMC_NONE;
    // Only the kind is replaced. Since eTMSG_CLEAR is not an interpolated move, the next
    // UpdatePosition leaves the player where he stands and sets his remaining move time to 0.
    m_NowMessage.eTMsg = M::eTMSG_CLEAR;
    m_bAdance = false;
}

// ---- scheduling

TBE_Recorder& TBE_BBPlayer::Recorder() const {
    // Scheduling cannot go on without a queue, so a missing recorder throws here, whereas Match()
    // answers the same case with null.
    TBE_Recorder* recorder = TBE_Recorder::OF(m_tPlayer ? m_tPlayer->PLAY_CONTEXT() : nullptr);
    if (!recorder) throw std::logic_error("TBE_BBPlayer: there is no timeline recorder to schedule on");
    return *recorder;
}

TBEMatchLink* TBE_BBPlayer::Match() const {
    TBE_Recorder* recorder = TBE_Recorder::OF(m_tPlayer ? m_tPlayer->PLAY_CONTEXT() : nullptr);
    return recorder ? recorder->MATCH_LINK() : nullptr;
}

int32_t TBE_BBPlayer::Later(int32_t base, float fSeconds) { return base + SecondsToTimeLine(fSeconds); }

int32_t TBE_BBPlayer::LaterF(int32_t base, float fSeconds) {
    // The sum is formed in float and cut toward zero once: base 1000 and 0.0625 s give 62.5 + 1000
    // = 1062.5, which becomes 1062.
    return static_cast<int32_t>(fSeconds * 1000.0f + static_cast<float>(base));
}

std::unique_ptr<TBEMessage> TBE_BBPlayer::NewMessage(int32_t tLine, TBE_MSG eMsg, TBE_DATA_TYPE eDType, float fDur,
                                                     Notify eNotify) const {
    TBE_Recorder& recorder = Recorder();
    std::unique_ptr<TBEMessage> msg = recorder.PopFromCache();
    // A message before the time line being processed, or of negative length, would be taken again
    // in the same pass before what already happened: it starts now and lasts nothing instead.
    msg->tLine = std::max(tLine, recorder.TIME_LINE());
    // The test is written so that a NaN duration also ends up as 0, since it fails the comparison.
    msg->fDur = fDur > 0.0f ? fDur : 0.0f;
    msg->eTMsg = eMsg;
    // The command is read when the message is made, not when it is processed, so a caller that
    // also changes the player's state must choose the order of the two. ProcessAdvance depends on
    // this.
    msg->eNotify = eNotify == Notify::ePlayer && m_tPlayer ? m_tPlayer->NCommand() : NOTIFY_COMMAND::eNC_NONE;
    msg->RoleIndex = m_RoleIndex;
    // This only names the payload's type. The payload itself is still zero from the pool until the
    // caller sets it.
    msg->eDType = eDType;
    return msg;
}

void TBE_BBPlayer::SendNoBody(int32_t tLine, TBE_MSG eMsg, float fDur, Notify eNotify) const {
    Send(NewMessage(tLine, eMsg, TBE_DATA_TYPE::eTDT_NO_BODY, fDur, eNotify));
}

void TBE_BBPlayer::Send(std::unique_ptr<TBEMessage> tMsg) const { Recorder().PushMessage(std::move(tMsg)); }

float TBE_BBPlayer::MotionTime(PLAYER_MOTION_TYPE ePMType) const {
    return MOTION_CONVERT::GetMotionTime(m_tPlayer, ePMType);
}

// The std::any holds exactly a TBEObject*, so a receiver has to cast to that type and not to a
// derived one. The pointer is lent: for a notice it is the message being processed.
void TBE_BBPlayer::MatchEvent(PLAY_EVENT ePlayEvent, TBEObject* tbeObj) const {
    if (const MatchContext* context = m_tPlayer ? m_tPlayer->PLAY_CONTEXT() : nullptr)
        context->Send(static_cast<int32_t>(ePlayEvent), std::any(tbeObj));
}

TBAETeam* TBE_BBPlayer::DefenseTeam() const {
    TBAEPlayInfo* play = m_tPlayer ? m_tPlayer->PLAY_INFO() : nullptr;
    return play ? play->DEFENSE_TEAM() : nullptr;
}

TBAETeam* TBE_BBPlayer::AttackTeam() const {
    TBAEPlayInfo* play = m_tPlayer ? m_tPlayer->PLAY_INFO() : nullptr;
    return play ? play->ATTACK_TEAM() : nullptr;
}

TBAERunnerManager* TBE_BBPlayer::AttackRunners() const {
    TBAETeam* attack = AttackTeam();
    return attack ? attack->ATTACK_RUNNER() : nullptr;
}

void TBE_BBPlayer::UpdateAllUserPosition(int32_t tLine) const {
    // Fielders and runners are brought to the same time line; a side that is missing is skipped.
    if (TBAETeam* defense = DefenseTeam()) defense->UpdateAllDefenceTBEUserPosition(tLine);
    if (TBAERunnerManager* runners = AttackRunners()) runners->UpdateAllUserPosition(tLine);
}

// ---- messages

void TBE_BBPlayer::ProcessMessage(TBEMessage* tMsg) {
    if (!tMsg) return;
    // Notices return before the copy below, so they do not replace the current message. A player
    // told of a throw in mid-run thus still has his move as current, which ReceiveThrowNotice
    // checks.
    if (TBEMessage::IsNotify(tMsg->eTMsg)) {
        OnNotifyMessage(*tMsg);
        return;
    }
    // A copy is kept because the recorder owns the original and moves it on to its final list. It
    // is made even when there is no player, in which case EnterMessage does nothing further.
    m_NowMessage.Copy(*tMsg);
    EnterMessage(*tMsg);
}

void TBE_BBPlayer::EnterMessage(const TBEMessage& tMsg) {
    if (!m_tPlayer) return;
    const M k = tMsg.eTMsg;
    // The tests run from top to bottom and the first range that holds the kind wins.
    if (k == M::eTMSG_LOOK_AT) {
        LookAt(tMsg.D.Get<TBE_MOVE>().v3End);
    } else if (In(k, M::eTMSG_PIT_TBPARAM, M::eTMSG_PIT_PICKOFF_START) ||
               In(k, M::eTMSG_CAT_ITN_4BALL_STAND, M::eTMSG_CAT_ITN_4BALL_STAND_END) ||
               In(k, M::eTMSG_BAT_HIT_START, M::eTMSG_SUDDEN_BUNT) ||
               In(k, M::eTMSG_PIT_DODGE_WAIT, M::eTMSG_PIT_DODGE_FIN)) {
        OnEnterPitch(tMsg);
    } else if (In(k, M::eTMSG_DEF_MOVE_WAIT, M::eTNSG_DEF_SLOWRUN_STOP) ||
               In(k, M::eTMSG_DEF_SLOW_MOVE, M::eTMSG_DEF_BLEND_SPLINE_MOVE_END) ||
               In(k, M::eTMSG_DEF_FBMAN_POSITION_WAIT, M::eTMSG_CAT_STAND_END)) {
        OnEnterDefenseMove(tMsg);
    } else if (In(k, M::eTMSG_DEF_CATCH_WAIT, M::eTMSG_DEF_CATCH_END_MOTION_END) ||
               In(k, M::eTMSG_DEF_CATCHTRY_MOVE, M::eTMSG_DEF_CATCHTRY_GROUND_MOTION_MOVE_FIN_END) ||
               In(k, M::eTMSG_DEF_LINEDRIVE_CATCH_WAIT, M::eTMSG_DEF_CATCH_START_MOTION_END)) {
        OnEnterCatch(tMsg);
    } else if (In(k, M::eTMSG_DEF_THROW_WAIT, M::eTMSG_DEF_THROW_FINEND_WAIT_END)) {
        OnEnterThrow(tMsg);
    } else if (In(k, M::eTMSG_DEF_NEXT_THROW_CALC, M::eTMSG_DEF_NEXT_THROW_CALC_END) ||
               In(k, M::eTMSG_DEF_RECV, M::eTMSG_DEF_RECV_END) || In(k, M::eTMSG_DEF_TAG_WAIT, M::eTMSG_DEF_TAG_END)) {
        OnEnterRecvTag(tMsg);
    } else {
        // The runners' kinds; every other kind (control, ball, catch-info) only becomes current.
        OnEnterRunner(tMsg);
    }
}

void TBE_BBPlayer::BuildMessage(int32_t tLine) {
    if (!m_tPlayer) return;
    // A status works as a request. Where ClearPlayerStatus follows the builder, the request is
    // used up and a second call builds nothing; the clearing comes last, so it also overwrites a
    // status the builder may have set.
    const PS eStatus = m_tPlayer->PSTATUS();
    switch (eStatus) {
        // Sets the run state without queuing a message, and the status stays, so each further call
        // does the same again.
        case PS::ePS_BATTER_WAIT: m_tPlayer->RUN_STATE(RUNNER_STATE::eRRE_BATTER); return;
        case PS::ePS_CATCHER_ITN_4BALL:
        case PS::ePS_PITCHER_THOW_START:
        case PS::ePS_PITCHER_PICK_OFF_1B:
        case PS::ePS_PITCHER_PICK_OFF_2B:
        case PS::ePS_PITCHER_PICK_OFF_3B:
        case PS::ePS_BUNT_START:
        case PS::ePS_HIT_WAIT:
        case PS::ePS_BUNT_WAIT:
            BuildPitchMessage(eStatus, tLine);
            ClearPlayerStatus();
            return;
        case PS::ePS_PITCHER_DODGE_CALC:
            DEFPithcerDodgeCalc(tLine);
            ClearPlayerStatus();
            return;
        // The status is not cleared here, nor for the runner statuses grouped at the end of the
        // switch; for them this method leaves it to the code it calls.
        case PS::ePS_CALC_DEF_MOVE_WAIT: DEFWaitForReaction(tLine); return;
        case PS::ePS_DEF_STEALBASE_COVER:
            DefenderMoveStart(tLine);
            ClearPlayerStatus();
            return;
        case PS::ePS_RUNNER_BASE_RUN_START:
        case PS::ePS_RUNNER_STEAL_BASE:
            BuildRunnerMessage(eStatus, tLine);
            ClearPlayerStatus();
            return;
        case PS::ePS_RUNNER_BASE_WAIT:
        case PS::ePS_RUNNER_BACK_BASE_RUN_START:
        case PS::ePS_RUNNER_BASE_STAY:
        case PS::ePS_RUNNER_LEAD_RETURN:
        case PS::ePS_RUNNER_FLYBALL_LEAD:
        case PS::ePS_RUNNER_LEAD_SURFFLE: BuildRunnerMessage(eStatus, tLine); return;
        default: return;  // ePS_NONE, the waits and any other status build nothing
    }
}

void TBE_BBPlayer::OnNotifyMessage(TBEMessage& tMsg) {
    switch (tMsg.eTMsg) {
        case M::eTMSG_NOTIFY_DEF_RECV: ReceiveThrowNotice(tMsg); return;
        case M::eTMSG_NOTIFY_ROLE_CHANGE:
            if (m_tPlayer) {
                // The base role is reset along with the new role, so a base duty from the former
                // role does not carry over.
                m_tPlayer->PR_ROLE(tMsg.D.Get<TBE_MOVE>().ePRole);
                m_tPlayer->BaseRole(BASE_ROLE::eBR_NONE);
            }
            return;
        // Here the event carries the notice itself, while the events sent by Notice carry the
        // player.
        case M::eTMSG_NOTIFY_STEALBASE_START: MatchEvent(PLAY_EVENT::ePE_TBE_STEALBASE_START, &tMsg); return;
        case M::eTMSG_NOTIFY_BRUN_CALC:
        case M::eTMSG_NOTIFY_BRUN_MOTIOMN_END:
        case M::eTMSG_NOTIFY_BRUN_MOTIOMN_ADVANCE: OnNotifyRunner(tMsg); return;
        case M::eTMSG_NOTIFY_PITCHER_THROW: NotifyPitcherThrow(tMsg); return;
        default: return;  // the other notices only stay in the processed list
    }
}

void TBE_BBPlayer::ReceiveThrowNotice(const TBEMessage& tMsg) {
    if (!m_tPlayer) return;
    TBE_Recorder& recorder = Recorder();
    TBEMatchLink* match = recorder.MATCH_LINK();
    // Checked before anything is cancelled or scheduled, so the throw below leaves the queue and
    // the player untouched.
    const BBThrowBall* ball = match ? match->TBE_THROWBALL() : nullptr;
    if (!ball) throw std::logic_error("TBE_BBPlayer: a throw is announced while the simulation has no thrown ball");

    const TBE_RECV notice = tMsg.D.Get<TBE_RECV>();
    LookAt(ball->BHitPos());
    // The ball is sampled at the announced distance along its path: its height there selects the
    // receiving motion, and reach is the time in seconds it needs to get there.
    const float y = ball->GetPositionFromDistance(notice.fDistance).y;
    const float reach = ball->GetReachTime(notice.fDistance);
    const PLAYER_MOTION_TYPE m = m_tPlayer->CalcRecvMotion(y);

    const int32_t T = tMsg.tLine;
    int32_t start = T;
    const M now = m_NowMessage.eTMsg;
    // Only these three kinds count as a move to break off. With any other current kind the
    // player's pending messages stay queued and the start is worked out from the motion length.
    if (now == M::eTMSG_DEF_MOVE || now == M::eTMSG_DEF_MOVE_AF || now == M::eTMSG_DEF_SLOW_MOVE) {
        // Stopped where the move has brought him, his pending messages cancelled: he receives at once.
        UpdatePosition(recorder.TIME_LINE());
        // Must come before the two sends below, or the new receive messages would be cancelled
        // together with the old ones.
        recorder.RemoveAllMessage(m_tPlayer->PLAYER_ROLE());
    } else {
        // Standing: the receiving motion ends when the ball arrives, or starts at once when longer.
        const float lead = reach - MotionTime(m);
        // With T 5000, reach 1.25 and a motion of 0.5 s, lead is 0.75 and the motion starts at
        // 5750, ending at 6250 as the ball arrives. A motion of 1.5 s gives lead -0.25, so the
        // start stays at 5000.
        if (lead > 0.0f) start = LaterF(T, lead);
    }
    const bool basePlayer = m_tPlayer->IsBasePlayer();
    std::unique_ptr<TBEMessage> recvStart = NewMessage(start, M::eTMSG_DEF_RECV_START, TBE_DATA_TYPE::eTDT_RECV);
    TBE_RECV payload = recvStart->D.Get<TBE_RECV>();
    payload.RoleIndex = notice.RoleIndex;
    payload.bBasePlayer = basePlayer;
    payload.ePMotion = m;
    recvStart->D.Set(payload);
    Send(std::move(recvStart));

    m_tPlayer->PlayAnimationAI(m, 0.0f);

    // Timed from T and reach whichever branch chose the start, so the arrival is at 6250 in the
    // example above. It carries the motion that follows the receiving one.
    std::unique_ptr<TBEMessage> recv = NewMessage(LaterF(T, reach), M::eTMSG_DEF_RECV, TBE_DATA_TYPE::eTDT_RECV);
    TBE_RECV after = recv->D.Get<TBE_RECV>();
    after.bBasePlayer = basePlayer;
    after.ePMotion = m_tPlayer->CalcNextMotion(m);
    recv->D.Set(after);
    Send(std::move(recv));
}

// ---- positions

void TBE_BBPlayer::UpdatePosition(int32_t time) {
    if (!m_tPlayer) return;
    if (!IsInterpolatedMove(m_NowMessage.eTMsg)) {
        m_tPlayer->MoveRemain(0.0f);
        return;
    }
    // For a move from 1000 lasting 2 s, time 1500 gives elapsed 0.5, f 0.25 and 1.5 s remaining.
    // At 4000 f is held at 1 and the player stays at the end, but the remaining time is not
    // clamped and becomes -1. Before the start, f is held at 0.
    const float elapsed = static_cast<float>(time - m_NowMessage.tLine) * 0.001f;
    const float fDur = m_NowMessage.fDur;
    // A move of no duration is at its end as soon as it has started.
    const float f = fDur > 0.0f ? Mathf::Clamp(elapsed / fDur, 0.0f, 1.0f) : (elapsed >= 0.0f ? 1.0f : 0.0f);
    const Vector3 start = m_NowMessage.D.MoveStart();
    const Vector3 end = m_NowMessage.D.MoveEnd();
    m_tPlayer->SetPosition(start + (end - start) * f);
    m_tPlayer->MoveRemain(fDur - elapsed);
}

void TBE_BBPlayer::ClearPlayerStatus() {
    if (m_tPlayer) m_tPlayer->PSTATUS(PS::ePS_NONE);
}

void TBE_BBPlayer::SetPosition(const Vector3& v3Pos) {
    if (m_tPlayer) m_tPlayer->SetPosition(v3Pos);
}

void TBE_BBPlayer::LookAt(const Vector3& v3Pos) {
    if (m_tPlayer) m_tPlayer->LookAt(v3Pos, false);
}

void TBE_BBPlayer::PlayerReposition(PLAYER_MOTION_TYPE ePMType) {
    if (!m_tPlayer) return;
    const SIRepositionTBL* table = PlayerTables::Reposition();
    const SIRepositionData* row = nullptr;
    // The lookup key is the motion data the player has for this motion type. Without a table or a
    // matching row the body is left where it is.
    if (!table || !table->FindFromTBL(m_tPlayer->GetMotionData(ePMType), row) || !row) return;
    if (TBAEObject* body = m_tPlayer->POBJECT()) body->ApplyReposition(row->v3EndPosition);
}

void TBE_BBPlayer::PlayerLookReposition(const Vector3& v3Pos, PLAYER_MOTION_TYPE ePMType) {
    LookAt(v3Pos);
    PlayerReposition(ePMType);
}

// ---- umpire calls and notices

void TBE_BBPlayer::Notice(TBE_MSG eMsg, int32_t delay, PLAY_EVENT ePlayEvent) {
    // The message waits in the queue for its time line, but the play event below is sent at once,
    // so listeners hear of the call before the notice is processed. A missing recorder throws
    // here, before the event goes out.
    SendNoBody(Recorder().TIME_LINE() + delay, eMsg);
    if (const MatchContext* context = m_tPlayer ? m_tPlayer->PLAY_CONTEXT() : nullptr)
        context->Send(static_cast<int32_t>(ePlayEvent), std::any(static_cast<TBEObject*>(m_tPlayer)));
}

void TBE_BBPlayer::CallStrike() {
    // Bound to a named local so that it lives until the notice is queued and the event sent.
    const Request request = Note("CallStrike");
    Notice(M::eTMSG_NOTIFY_CALL_STRIKE, kCallDelay, PLAY_EVENT::ePE_TBE_STRIKE);
}

void TBE_BBPlayer::CallBall() {
    const Request request = Note("CallBall");
    Notice(M::eTMSG_NOTIFY_CALL_BALL, kCallDelay, PLAY_EVENT::ePE_TBE_BALL);
}

void TBE_BBPlayer::ProcessOut() {
    const Request request = Note("ProcessOut");
    // The player has already taken his out state.
    const bool batter = m_tPlayer && m_tPlayer->RUN_STATE() == RUNNER_STATE::eRRE_OUT_BATTER;
    // A delay of 0 puts the notice at the current time line, so a pass that is still running takes
    // it up as well, within its message limit.
    if (batter)
        Notice(M::eTMSG_NOTIFY_BATTER_OUT, 0, PLAY_EVENT::ePE_TBE_STRIKE_OUT);
    else
        Notice(M::eTMSG_NOTIFY_RUNNER_OUT, 0, PLAY_EVENT::ePE_TBE_BASE_OUT);
}

void TBE_BBPlayer::ProcessSafe() {
    const Request request = Note("ProcessSafe");
    Notice(M::eTMSG_NOTIFY_RUNNER_SAFE, 0, PLAY_EVENT::ePE_TBE_BASE_SAFE);
}

void TBE_BBPlayer::NotifyHomeIn() {
    const Request request = Note("NotifyHomeIn");
    Notice(M::eTMSG_NOTIFY_RUNNER_HOME_IN, 0, PLAY_EVENT::ePE_TBE_HOME_IN);
}

void TBE_BBPlayer::ProcessAdvance(TBE_MSG eMsg, RUNNER_STATE eRState) {
    const Request request = Note("ProcessAdvance", eMsg, eRState);
    // The notice carries the notification the player had before his state changes.
    std::unique_ptr<TBEMessage> msg = NewMessage(Recorder().TIME_LINE(), eMsg, TBE_DATA_TYPE::eTDT_TARGET);
    // Changed only after NewMessage has read the notification command. The notice then holds the
    // earlier command in eNotify and the new state's number in iTarget.
    if (m_tPlayer) m_tPlayer->RUN_STATE(eRState);
    TBE_TARGET target = msg->D.Get<TBE_TARGET>();
    target.iTarget = static_cast<int32_t>(eRState);
    msg->D.Set(target);
    // Sent last, because ownership passes to the queue here and the payload can no longer be
    // filled in through msg.
    Send(std::move(msg));
}

}  // namespace ballpark
