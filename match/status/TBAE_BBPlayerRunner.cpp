// The runner's base runs: the run start from a base or a lead, the tag-up and steal starts, the turn
// back, the short fly-ball lead, the run to the next base (straight or rounding), the batter's run to
// first base, the scripted and replay placements; and the jogs: the slow run, the home-run trot and
// the wait at home plate.
//
// Every builder takes a status from the pool stamped with the clock and the runner's key, writes only
// the payload fields its readers use (the rest of the storage keeps what it holds), queues it, and
// then acts on the body at once: facing, position, motion.
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/BBMath.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/players/TBAEPlayer.h"
#include "match/status/TBAE_BBPlayer.h"
#include "match/team/PLAYER_AI.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"

namespace ballpark {

namespace {

using S = TBA_STATUS;
using RS = RUNNER_STATE;
using BR = BASE_ROLE;
using PMT = PLAYER_MOTION_TYPE;
using DT = TBE_DATA_TYPE;

// A run of the batter-runner or a runner shorter than this shows the wait pose, not the run.
constexpr float kStandStillRunTime = 0.05f;
// The short lead under a fly ball goes this share of the way to the next base.
constexpr float kFlyLeadRate = 0.3f;
// The curve of a rounding leg: from the base the runner stood on, and from a base he just passed.
constexpr float kFirstLegDelta1 = -0.5f;
constexpr float kFirstLegDelta2 = 5.0f;
constexpr float kPassedBaseDelta = 4.0f;

Vector3 Base(BR eBRole) { return TBAEPlayer::GetBasePosition(eBRole); }

// Where a runner turned sideways to the base path faces: the origin when bound for second, first base
// when bound for third, second base when bound for home.
bool LeadFacingPoint(RS eRState, Vector3& v3Point) {
    switch (eRState) {
        case RS::eRRE_TO_HOME: v3Point = Base(BR::eBR_2BASE); return true;
        case RS::eRRE_TO_3B: v3Point = Base(BR::eBR_1BASE); return true;
        case RS::eRRE_TO_2B: v3Point = Vector3::zero(); return true;
        // v3Point is left untouched on this path, so a caller has to test the result before
        // reading it. The states for standing on a base, turning back or running to first all end
        // here, and BaseRunStart then leaves the facing as it is.
        default: return false;
    }
}

// The base the run state points the runner at, the origin for any other state.
Vector3 AdvanceTarget(RS eRState) {
    // A standing state looks ahead and a moving state looks at the end of its leg: eRRE_1B,
    // eRRE_TO_2B and eRRE_BACK_TO_2B all give second base. A new run state has to be added here as
    // well, or its runner is sent to the origin.
    switch (eRState) {
        case RS::eRRE_BACK_TO_1B: return Base(BR::eBR_1BASE);
        case RS::eRRE_1B:
        case RS::eRRE_TO_2B:
        case RS::eRRE_BACK_TO_2B: return Base(BR::eBR_2BASE);
        case RS::eRRE_2B:
        case RS::eRRE_TO_3B:
        case RS::eRRE_BACK_TO_3B: return Base(BR::eBR_3BASE);
        case RS::eRRE_3B:
        case RS::eRRE_TO_HOME: return Base(BR::eBR_HOME_BASE);
        default: return Vector3::zero();
    }
}

// The leg to first base does not count as forward here, so BaseRunAdvance sends a runner in
// eRRE_TO_1B straight, and BaseRunFlyLead gives him no shortened lead.
bool IsRunningForward(RS eRState) {
    return eRState == RS::eRRE_TO_2B || eRState == RS::eRRE_TO_3B || eRState == RS::eRRE_TO_HOME;
}

// Payload records written field by field: the fields a builder leaves out keep what the storage holds.
void SetMove(TBAStatus& s, const Vector3& v3Start, const Vector3& v3End, const PROCESS_ROLE* ePRole) {
    // The record is copied out, changed and stored back whole, which is what preserves the fields
    // not named here. A null ePRole keeps the stored role. CalcRunnerSliding measures the
    // remaining leg from the start and end of the current status, so both must be the true ends of
    // the run.
    TBE_MOVE move = s.D.Get<TBE_MOVE>();
    move.v3Start = v3Start;
    move.v3End = v3End;
    if (ePRole) move.ePRole = *ePRole;
    s.D.Set(move);
}

void SetTargetMotion(TBAStatus& s, PMT ePMotion, const Vector3& v3Target) {
    TBE_TARGET target = s.D.Get<TBE_TARGET>();
    target.ePMotion = ePMotion;
    target.v3Target = v3Target;
    s.D.Set(target);
}

// With a null v3Pos only the motion is written and the position keeps its old storage value;
// RunnerBasewWait relies on this.
void SetReposition(TBAStatus& s, PMT ePMotion, const Vector3* v3Pos) {
    TBE_REPOSITION rep = s.D.Get<TBE_REPOSITION>();
    rep.ePMotion = ePMotion;
    if (v3Pos) rep.v3Pos = *v3Pos;
    s.D.Set(rep);
}

// Returns null when there is no play info, so callers check the team before asking it for a
// player.
TBAETeam* DefenseTeam(const TBAE_BBPlayer& brain) {
    TBAEPlayInfo* play = brain.PLAY_INFO();
    return play ? play->DEFENSE_TEAM() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- common steps

TBAStatus& TBAE_BBPlayer::QueueStatus(TBA_STATUS eStatus, TBE_DATA_TYPE eDType, float fDur,
                                      TBA_STATUS_APPLY_TYPE eApply) {
    // The reference is taken before the move because the unique_ptr is empty afterwards. Builders
    // fill the payload through it once this has returned, so PushStatus must keep the object
    // alive, and code running inside PushStatus sees the payload before the builder has written
    // it.
    std::unique_ptr<TBAStatus> status = NewStatus(eStatus, eApply, eDType);
    status->SetDuration(fDur);
    TBAStatus& queued = *status;
    PushStatus(std::move(status));
    return queued;
}

// Without a body this gives the origin, which lets the replay builders queue a status even when
// m_tPlayer is null.
Vector3 TBAE_BBPlayer::BodyPosition() const { return m_tPlayer ? m_tPlayer->GetPosition() : Vector3::zero(); }

float TBAE_BBPlayer::MotionTime(PLAYER_MOTION_TYPE ePMotion) const {
    return MOTION_CONVERT::GetMotionTime(m_tPlayer, ePMotion);
}

// ---------------------------------------------------------------- run starts

void TBAE_BBPlayer::BaseRunStart() {
    const RequestScope request = Request("BaseRunStart");
    if (!m_tPlayer) return;
    TBAEPlayer& runner = *m_tPlayer;
    // The status lasts as long as the cast motion itself, and its target is the spot where he
    // already stands, so the record holds a start in place and not a move.
    SetTargetMotion(QueueStatus(S::eTBA_BASE_RUN_CAST, DT::eTDT_TARGET, MotionTime(PMT::ePMT_R_RUN_CAST_R)),
                    PMT::ePMT_R_RUN_CAST_R, BodyPosition());
    // The facing below is chosen from the run state as it stands after this call; reading the
    // state first would turn him by the leg he had before the advance was processed.
    runner.ProcessAdvance();
    Vector3 facing;
    if (LeadFacingPoint(runner.RUN_STATE(), facing)) runner.LookAt(facing, false);
    runner.PlayAnimation(PMT::ePMT_R_RUN_CAST_R, 0.0f);
}

void TBAE_BBPlayer::RetouchStart() {
    const RequestScope request = Request("RetouchStart");
    // Only a runner whose order is eRAT_RETOUCH gets a tag-up start; for any other order nothing
    // is queued and the body is left alone.
    if (!m_tPlayer || m_tPlayer->R_ADVANCE() != RUNNER_ADVANCE_TYPE::eRAT_RETOUCH) return;
    TBAEPlayer& runner = *m_tPlayer;
    SetTargetMotion(QueueStatus(S::eTBA_BASE_RUN_CAST, DT::eTDT_TARGET, MotionTime(PMT::ePMT_R_RUN_CAST_R)),
                    PMT::ePMT_R_RUN_CAST_R, BodyPosition());
    runner.LookAt(Base(BR::eBR_2BASE), false);
    runner.ProcessAdvance();
    // CalcRunnerSliding treats this command like a stop order: near the base he slides, stops or
    // runs through without a new decision being asked for. It is set after ProcessAdvance so that
    // it is the command left standing.
    runner.NCommand(NOTIFY_COMMAND::eNC_RUNNER_REOUTCH);
    runner.PlayAnimation(PMT::ePMT_R_RUN_CAST_R, 0.0f);
}

void TBAE_BBPlayer::StealBaseRunStart() {
    const RequestScope request = Request("StealBaseRunStart");
    if (!m_tPlayer) return;
    const Vector3 pos = BodyPosition();
    const PROCESS_ROLE role = m_tPlayer->PR_ROLE();
    // Start and end are the same point because the cast covers no ground. Unlike BaseRunStart,
    // this neither processes an advance nor turns the body, and it carries the role in a move
    // record in place of a target motion.
    SetMove(QueueStatus(S::eTBA_BASE_RUN_CAST, DT::eTDT_MOVE, MotionTime(PMT::ePMT_R_RUN_CAST_R)), pos, pos, &role);
    m_tPlayer->PlayAnimation(PMT::ePMT_R_RUN_CAST_R, 0.0f);
}

void TBAE_BBPlayer::BackBaseStart() {
    const RequestScope request = Request("BackBaseStart");
    if (!m_tPlayer) return;
    TBAEPlayer& runner = *m_tPlayer;
    const Vector3 pos = BodyPosition();
    const PROCESS_ROLE role = runner.PR_ROLE();
    SetMove(QueueStatus(S::eTBA_BASE_RUN_CAST, DT::eTDT_MOVE, MotionTime(PMT::ePMT_R_TURN_BACK)), pos, pos, &role);
    runner.NCommand(NOTIFY_COMMAND::eNC_BACK_BASE);
    // Turning the state round is what sends him back: a runner in eRRE_TO_3B becomes
    // eRRE_BACK_TO_2B, for which AdvanceTarget gives second base. Backward states also fail
    // IsRunningForward, so BaseRunAdvance takes the return leg straight. A runner on the way to
    // first, or standing, keeps his state.
    switch (runner.RUN_STATE()) {
        case RS::eRRE_TO_HOME: runner.RUN_STATE(RS::eRRE_BACK_TO_3B); break;
        case RS::eRRE_TO_3B: runner.RUN_STATE(RS::eRRE_BACK_TO_2B); break;
        case RS::eRRE_TO_2B: runner.RUN_STATE(RS::eRRE_BACK_TO_1B); break;
        default: break;
    }
    runner.PlayAnimation(PMT::ePMT_R_TURN_BACK, 0.0f);
}

// ---------------------------------------------------------------- runs

void TBAE_BBPlayer::BaseRunFlyLead() {
    const RequestScope request = Request("BaseRunFlyLead");
    if (!m_tPlayer) return;
    TBAEPlayer& runner = *m_tPlayer;
    const Vector3 pos = BodyPosition();
    const RS state = runner.RUN_STATE();
    S id = S::eTBA_BASE_RUN;
    Vector3 target;
    if (IsRunningForward(state)) {
        id = S::eTBA_BASE_RUN_FLY_LEAD;
        // The share is taken from where he stands now, not from the base he left. With 20 m to go
        // he is sent 6 m on, leaving 14 m; a second call from there would add only 4.2 m.
        target = BBMath::CalcRatePosition(pos, AdvanceTarget(state), kFlyLeadRate);
    } else {
        // A runner going back keeps the plain base run status and covers the whole distance to his
        // base, with no share applied.
        switch (state) {
            case RS::eRRE_BACK_TO_3B: target = Base(BR::eBR_3BASE); break;
            case RS::eRRE_BACK_TO_2B: target = Base(BR::eBR_2BASE); break;
            case RS::eRRE_BACK_TO_1B: target = Base(BR::eBR_1BASE); break;
            default: target = Vector3::zero(); break;
        }
    }
    const PROCESS_ROLE role = runner.PR_ROLE();
    // The duration is worked out for the chosen target, so a forward lead lasts only as long as
    // its shortened stretch.
    SetMove(QueueStatus(id, DT::eTDT_MOVE, PLAYER_AI::CalcRunTime(&runner, pos, target)), pos, target, &role);
    runner.LookAt(target, false);
    runner.PlayAnimation(PMT::ePMT_R_RUN, 0.0f);
}

void TBAE_BBPlayer::BaseRunAdvance() {
    const RequestScope request = Request("BaseRunAdvance");
    if (!m_tPlayer) return;
    // AIPlayerBaseReach calls this right after ProcessAdvance, so the target follows from the
    // state that the advance left behind.
    const RS state = m_tPlayer->RUN_STATE();
    const Vector3 target = AdvanceTarget(state);
    const TBAETeam* defense = DefenseTeam(*this);
    const TBAEPlayer* catcher = defense ? defense->CatchPlayer() : nullptr;
    // He rounds only when the fielder on the ball is not an infielder and the leg is a forward
    // one. With no defence team or no catch player he runs straight.
    if (catcher && !catcher->IS_INFIELDER() && IsRunningForward(state))
        BaseRunRound(target);
    else
        BaseRun(target);
}

void TBAE_BBPlayer::BaseRun(const Vector3& v3TargetPos) {
    const RequestScope request = Request("BaseRun", v3TargetPos);
    if (!m_tPlayer) return;
    TBAEPlayer& runner = *m_tPlayer;
    const Vector3 pos = BodyPosition();
    // The time is kept in a variable because it sets both the length of the status and the motion
    // chosen at the end.
    const float dur = PLAYER_AI::CalcRunTime(&runner, pos, v3TargetPos);
    const PROCESS_ROLE role = runner.PR_ROLE();
    SetMove(QueueStatus(S::eTBA_BASE_RUN, DT::eTDT_MOVE, dur), pos, v3TargetPos, &role);
    runner.LookAt(v3TargetPos, false);
    runner.SetPosition(pos);
    // A run of 0.03 s shows the wait pose, while one of exactly 0.05 s already shows the run. The
    // status is queued either way, so even a run of no length leaves its record.
    runner.PlayAnimation(dur < kStandStillRunTime ? PMT::ePMT_R_WAIT : PMT::ePMT_R_RUN, 0.0f);
}

void TBAE_BBPlayer::BaseRunRound(const Vector3& v3TargetPos) {
    const RequestScope request = Request("BaseRunRound", v3TargetPos);
    if (!m_tPlayer) return;
    TBAEPlayer& runner = *m_tPlayer;
    const Vector3 pos = BodyPosition();
    // A leg that starts from a base the runner has just passed curves wider than his first leg.
    const SIPLAYER_ROLE role = runner.PLAYER_ROLE();
    const RS state = runner.RUN_STATE();
    // Passed means the leg does not start from the base he held when the play began. The runner
    // from first gets -0.5 and 5 on his way to second, then 4 and 4 towards third and home. The
    // runner from third has no such later leg and is not listed.
    const bool passed = (role == SIPLAYER_ROLE::eSR_BATTER && IsRunningForward(state)) ||
                        (role == SIPLAYER_ROLE::eSR_1ST_RUNNER && (state == RS::eRRE_TO_3B || state == RS::eRRE_TO_HOME)) ||
                        (role == SIPLAYER_ROLE::eSR_2ST_RUNNER && state == RS::eRRE_TO_HOME);
    const float delta1 = passed ? kPassedBaseDelta : kFirstLegDelta1;
    const float delta2 = passed ? kPassedBaseDelta : kFirstLegDelta2;
    runner.B4SPLINE()->Initialize(pos, v3TargetPos, delta1, delta2, false);
    // The curve travels in its own status of zero length, queued ahead of the run, because the
    // move record below holds only the two ends and the role. Its deltas and side must match those
    // given to the spline above, or the record describes another curve than the one he runs.
    TBAStatus& spline = QueueStatus(S::eTBA_BUILD_MOVE_SPLINE, DT::eTDT_ROUND_MOVE, 0.0f);
    TBE_ROUND_MOVE round = spline.D.Get<TBE_ROUND_MOVE>();
    round.v3Start = pos;
    round.v3End = v3TargetPos;
    round.fDelta1 = delta1;
    round.fDelta2 = delta2;
    round.bLeft = false;
    spline.D.Set(round);
    const PROCESS_ROLE prole = runner.PR_ROLE();
    SetMove(QueueStatus(S::eTBA_BASE_RUN_ROUND, DT::eTDT_MOVE, PLAYER_AI::CalcRunTime(&runner, pos, v3TargetPos)), pos,
            v3TargetPos, &prole);
    runner.LookAt(v3TargetPos, false);
    runner.SetPosition(pos);
    runner.PlayAnimation(PMT::ePMT_R_RUN, 0.0f);
}

void TBAE_BBPlayer::BatterBaseRun(const Vector3& v3StartPos, const Vector3& v3TargetPos) {
    const RequestScope request = Request("BatterBaseRun", v3StartPos, v3TargetPos);
    if (!m_tPlayer) return;
    TBAEPlayer& batter = *m_tPlayer;
    const PROCESS_ROLE role = batter.PR_ROLE();
    // Time and record are measured from the given start, not from where the body stands; the body
    // is then put on that start so that the two agree.
    SetMove(QueueStatus(S::eTBA_BATTER_BASERUN, DT::eTDT_MOVE, PLAYER_AI::CalcRunTime(&batter, v3StartPos, v3TargetPos)),
            v3StartPos, v3TargetPos, &role);
    batter.LookAt(v3TargetPos, false);
    batter.SetPosition(v3StartPos);
    batter.PlayAnimation(PMT::ePMT_R_RUN, 0.0f);
}

void TBAE_BBPlayer::BatterRoundBaseRun(const Vector3& v3StartPos, const Vector3& v3TargetPos) {
    const RequestScope request = Request("BatterRoundBaseRun", v3StartPos, v3TargetPos);
    if (!m_tPlayer) return;
    TBAEPlayer& batter = *m_tPlayer;
    // Here one status holds both the run and its curve, so no separate spline status is queued,
    // and no role is written. The first-leg deltas are used whatever the run state is.
    TBAStatus& run = QueueStatus(S::eTBA_BATTER_ROUND_BASERUN, DT::eTDT_ROUND_MOVE,
                                 PLAYER_AI::CalcRunTime(&batter, v3StartPos, v3TargetPos));
    TBE_ROUND_MOVE round = run.D.Get<TBE_ROUND_MOVE>();
    round.v3Start = v3StartPos;
    round.v3End = v3TargetPos;
    round.fDelta1 = kFirstLegDelta1;
    round.fDelta2 = kFirstLegDelta2;
    round.bLeft = false;
    run.D.Set(round);
    batter.LookAt(v3TargetPos, false);
    batter.SetPosition(v3StartPos);
    batter.PlayAnimation(PMT::ePMT_R_RUN, 0.0f);
    // These arguments repeat the values stored in the record above; a change to one has to be made
    // to both.
    batter.B4SPLINE()->Initialize(v3StartPos, v3TargetPos, kFirstLegDelta1, kFirstLegDelta2, false);
}

void TBAE_BBPlayer::RunnerHomeReach() {
    const RequestScope request = Request("RunnerHomeReach");
    // The status is a bare mark with no payload and no duration, and it is queued even when there
    // is no body.
    QueueStatus(S::eTBA_RUNNER_HOME_REACH, DT::eTDT_NO_BODY, 0.0f);
}

// ---------------------------------------------------------------- placements

void TBAE_BBPlayer::RunnerSetPosition(const Vector3& v3Pos, PLAYER_MOTION_TYPE epMotion) {
    const RequestScope request = Request("RunnerSetPosition", v3Pos, epMotion);
    // The body is not touched here: position and motion exist only in the queued status until it
    // is applied. It asks for eTSAT_REPLACE where most builders leave the apply type at its
    // default.
    SetReposition(QueueStatus(S::eTBA_DIRECTOR_SET_POSITION, DT::eTDT_REPOSITION, 0.0f,
                              TBA_STATUS_APPLY_TYPE::eTSAT_REPLACE),
                  epMotion, &v3Pos);
}

void TBAE_BBPlayer::RunnerPrepare4Replay() {
    const RequestScope request = Request("RunnerPrepare4Replay");
    const Vector3 pos = BodyPosition();
    // Place and last motion are stored as they are at this moment. Without a body the record holds
    // the origin and ePMT_NONE.
    SetReposition(QueueStatus(S::eTBA_SET_POSITION, DT::eTDT_REPOSITION, 0.0f),
                  m_tPlayer ? m_tPlayer->LAST_MOTION() : PMT::ePMT_NONE, &pos);
}

void TBAE_BBPlayer::RunnerClearReplay() {
    const RequestScope request = Request("RunnerClearReplay");
    QueueStatus(S::eTBA_NONE, DT::eTDT_NO_BODY, 0.0f, TBA_STATUS_APPLY_TYPE::eTSAT_IGNORE_TIME);
}

void TBAE_BBPlayer::DefencePrepare4Replay() {
    const RequestScope request = Request("DefencePrepare4Replay");
    // The steps are the same as in RunnerPrepare4Replay, so a change to what a replay start
    // records belongs in both.
    const Vector3 pos = BodyPosition();
    SetReposition(QueueStatus(S::eTBA_SET_POSITION, DT::eTDT_REPOSITION, 0.0f),
                  m_tPlayer ? m_tPlayer->LAST_MOTION() : PMT::ePMT_NONE, &pos);
}

void TBAE_BBPlayer::DefenceClearReplay() {
    const RequestScope request = Request("DefenceClearReplay");
    QueueStatus(S::eTBA_NONE, DT::eTDT_NO_BODY, 0.0f, TBA_STATUS_APPLY_TYPE::eTSAT_IGNORE_TIME);
}

// ---------------------------------------------------------------- jogs and waits

void TBAE_BBPlayer::RunnerSlowRun(const Vector3& v3TargetPos) {
    const RequestScope request = Request("RunnerSlowRun", v3TargetPos);
    if (!m_tPlayer) return;
    const Vector3 pos = BodyPosition();
    const PROCESS_ROLE role = m_tPlayer->PR_ROLE();
    // The jog time depends on distance alone, since the runner is not passed in as he is to
    // CalcRunTime; two runners with the same distance to cover jog for the same time. The run
    // starts from where he stands, so no position is set.
    SetMove(QueueStatus(S::eTBA_SLOW_RUN, DT::eTDT_MOVE, TBAEPlayer::CalcSlowRunTime(Vector3::Distance(pos, v3TargetPos)),
                        TBA_STATUS_APPLY_TYPE::eTSAT_REPLACE),
            pos, v3TargetPos, &role);
    m_tPlayer->LookAt(v3TargetPos, true);
    m_tPlayer->PlayAnimation(PMT::ePMT_R_RUN_SLOW, 0.0f);
}

void TBAE_BBPlayer::BatterHomeRunRun(const Vector3& v3StartPos, const Vector3& v3TargetPos) {
    const RequestScope request = Request("BatterHomeRunRun", v3StartPos, v3TargetPos);
    if (!m_tPlayer) return;
    const PROCESS_ROLE role = m_tPlayer->PR_ROLE();
    // The start comes from the caller, so the distance, the record and the body's placement all
    // use v3StartPos and not the current position.
    SetMove(QueueStatus(S::eTBA_BATTER_HOMERUN_RUN, DT::eTDT_MOVE,
                        TBAEPlayer::CalcSlowRunTime(Vector3::Distance(v3StartPos, v3TargetPos))),
            v3StartPos, v3TargetPos, &role);
    m_tPlayer->LookAt(v3TargetPos, false);
    m_tPlayer->SetPosition(v3StartPos);
    m_tPlayer->PlayAnimation(PMT::ePMT_R_RUN_SLOW, 0.0f);
}

void TBAE_BBPlayer::BatterHomeRunAdvance(TBA_STATUS eStatus, const Vector3& v3Start, const Vector3& v3Target) {
    const RequestScope request = Request("BatterHomeRunAdvance", eStatus, v3Start, v3Target);
    if (!m_tPlayer) return;
    const PROCESS_ROLE role = m_tPlayer->PR_ROLE();
    // The caller chooses the status, so one builder can serve different parts of the trot.
    // Whichever status is passed, its payload is a move record, and its readers must expect that
    // type.
    SetMove(QueueStatus(eStatus, DT::eTDT_MOVE, TBAEPlayer::CalcSlowRunTime(Vector3::Distance(v3Start, v3Target))),
            v3Start, v3Target, &role);
    m_tPlayer->SetPosition(v3Start);
    m_tPlayer->LookAt(v3Target, false);
    m_tPlayer->PlayAnimation(PMT::ePMT_R_RUN_SLOW, 0.0f);
}

void TBAE_BBPlayer::RunnerHomeRunEnd(const Vector3& v3Pos, const Vector3& v3Dir) {
    const RequestScope request = Request("RunnerHomeRunEnd", v3Pos, v3Dir);
    // The place and direction are only recorded, and the body is neither moved nor turned here.
    // The status is queued without a body too; only the motion needs one.
    TBAStatus& end = QueueStatus(S::eTBA_BATTER_HOMERUN_RUN_END, DT::eTDT_SETINFO, 0.0f);
    TBE_SETINFO info = end.D.Get<TBE_SETINFO>();
    info.ePMotion = PMT::ePMT_R_HOMEIN_1;
    info.v3Pos = v3Pos;
    info.v3Forward = v3Dir;
    end.D.Set(info);
    if (m_tPlayer) m_tPlayer->PlayAnimationForce(PMT::ePMT_R_HOMEIN_1, 0.0f);
}

void TBAE_BBPlayer::RunnerBasewWait(float fTime, PLAYER_MOTION_TYPE ePMotion) {
    const RequestScope request = Request("RunnerBasewWait", fTime, ePMotion);
    // Only the motion and the time are set. The record's position is whatever the storage held
    // before, so a reader of this status cannot take it as the waiting place. The motion is not
    // played here either.
    SetReposition(QueueStatus(S::eTBA_RUNNER_WAIT, DT::eTDT_REPOSITION, fTime), ePMotion, nullptr);
}

}  // namespace ballpark
