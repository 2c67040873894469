// The timeline brain of the batter after his swing and of the runners: placing a runner at his
// lead, leads and lead shuffles, returns to the base, fly-ball leads and tag-ups, steal starts,
// straight and rounded base runs, the advance decision near each base, arrival, the wait on home
// plate and the jog off, and the stop at the half-inning's end.
#include <cmath>

#include "match/players/DefenseMath.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/DTEAM_RESULT.h"
#include "match/team/PLAYER_AI.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "match/timeline/TBEMatchLink.h"
#include "match/timeline/TBE_BBPlayer.h"
#include "match/timeline/TBE_Recorder.h"
#include "foundation/TINFO.h"
#include "match/physics/BBThrowBall.h"
#include "match/timeline/TimelineTime.h"
#include "tables/RuleTypes.h"

namespace ballpark {

namespace {

using M = TBE_MSG;
using RS = RUNNER_STATE;
using PMT = PLAYER_MOTION_TYPE;
using BR = BASE_ROLE;
using SR = SIPLAYER_ROLE;

Vector3 Base(BR eBase) { return TBAEPlayer::GetBasePosition(eBase); }

// The base a running state is bound for (second, third, home); the origin for any other state.
Vector3 RunTarget(RS eState) {
    // The run to first is not covered: the batter's swing-end handlers name first base themselves.
    switch (eState) {
        case RS::eRRE_TO_2B: return Base(BR::eBR_2BASE);
        case RS::eRRE_TO_3B: return Base(BR::eBR_3BASE);
        case RS::eRRE_TO_HOME: return Base(BR::eBR_HOME_BASE);
        default: return Vector3::zero();
    }
}

// The base a returning state goes back to; the origin for any other state.
Vector3 ReturnTarget(RS eState) {
    // Meant to be asked after TurnedBack has changed the state, as it knows just the returning
    // states.
    switch (eState) {
        case RS::eRRE_BACK_TO_1B: return Base(BR::eBR_1BASE);
        case RS::eRRE_BACK_TO_2B: return Base(BR::eBR_2BASE);
        case RS::eRRE_BACK_TO_3B: return Base(BR::eBR_3BASE);
        default: return Vector3::zero();
    }
}

// A running state turned round toward the base it left; any other state unchanged.
RS TurnedBack(RS eState) {
    // The batter on his way to first has no base behind him, so his state passes through
    // unchanged.
    switch (eState) {
        case RS::eRRE_TO_HOME: return RS::eRRE_BACK_TO_3B;
        case RS::eRRE_TO_3B: return RS::eRRE_BACK_TO_2B;
        case RS::eRRE_TO_2B: return RS::eRRE_BACK_TO_1B;
        default: return eState;
    }
}

// Leaves out the run to first, so RunToTarget never rounds on that leg.
bool RunsOnward(RS eState) { return eState == RS::eRRE_TO_2B || eState == RS::eRRE_TO_3B || eState == RS::eRRE_TO_HOME; }

// A runner ahead who meets this test no longer blocks the base in front of the one behind him.
bool HeadsHomeOrIsHome(const TBAEPlayer& runner) {
    return runner.RUN_STATE() == RS::eRRE_TO_HOME || runner.RUN_STATE() == RS::eRRE_HOME;
}

// A runner without a brain counts as not advancing, which holds back the runner behind him.
bool AdvanceFlagOf(const TBAEPlayer& runner) {
    const TBE_BBPlayer* brain = TBE_BBPlayer::Of(&runner);
    return brain && brain->ADVANCE();
}

// The curve spans of a rounding run: (4, 4) through a base on a later leg, (-0.5, 5) on the first.
void RoundSpans(SR eRole, RS eState, float& fDelta1, float& fDelta2) {
    // What counts as a later leg depends on where he started. A first-base runner bound for second
    // is on his first leg and gets (-0.5, 5); bound for third he gets (4, 4). The batter already
    // gets (4, 4) on his way to second, and a third-base runner has no later leg.
    bool later = false;
    switch (eRole) {
        case SR::eSR_BATTER: later = RunsOnward(eState); break;
        case SR::eSR_1ST_RUNNER: later = eState == RS::eRRE_TO_3B || eState == RS::eRRE_TO_HOME; break;
        case SR::eSR_2ST_RUNNER: later = eState == RS::eRRE_TO_HOME; break;
        default: break;
    }
    fDelta1 = later ? 4.0f : -0.5f;
    fDelta2 = later ? 4.0f : 5.0f;
}

}  // namespace

// ---- first messages

void TBE_BBPlayer::BuildRunnerMessage(PLAYER_STATUS eStatus, int32_t tLine) {
    // Places the runner or queues the first message for his status; OnEnterRunner carries the
    // chain on from there.
    switch (eStatus) {
        case PLAYER_STATUS::ePS_RUNNER_BASE_WAIT: SetRunnerPosition(); return;
        case PLAYER_STATUS::ePS_RUNNER_BASE_RUN_START:
            // He has to be placed before the start is queued, because the message records the
            // position he has at that moment.
            SetRunnerPosition();
            BaseRunStart(tLine);
            return;
        case PLAYER_STATUS::ePS_RUNNER_BACK_BASE_RUN_START: BackBaseTurn(); return;
        case PLAYER_STATUS::ePS_RUNNER_BASE_STAY:
        case PLAYER_STATUS::ePS_RUNNER_LEAD_RETURN: LeadBackBaseStart(); return;
        case PLAYER_STATUS::ePS_RUNNER_FLYBALL_LEAD: FlyBallLeadStart(); return;
        case PLAYER_STATUS::ePS_RUNNER_LEAD_SURFFLE: m_tPlayer->RunnerLeadSuffle(); return;
        // A steal only waits here. ActiveStealBase starts the run, and only while this wait is his
        // current message.
        case PLAYER_STATUS::ePS_RUNNER_STEAL_BASE: SendNoBody(tLine, M::eTMSG_RUN_STEALBASE_WAIT); return;
        default: return;
    }
}

// Starts from the base itself and adds the lead afterwards, so placing him twice gives the same
// spot and the lead does not add up. A runner who is not standing on first, second or third is
// left where he is.
void TBE_BBPlayer::SetRunnerPosition() {
    const Request request = Note("SetRunnerPosition");
    if (!m_tPlayer) return;
    switch (m_tPlayer->RUN_STATE()) {
        case RS::eRRE_1B:
            SetPosition(Base(BR::eBR_1BASE));
            LookAt(Vector3::zero());
            break;
        case RS::eRRE_2B:
            SetPosition(Base(BR::eBR_2BASE));
            LookAt(Base(BR::eBR_1BASE));
            break;
        case RS::eRRE_3B:
            SetPosition(Base(BR::eBR_3BASE));
            LookAt(Base(BR::eBR_2BASE));
            break;
        default: return;
    }
    m_tPlayer->ApplyAnimationReposition(PMT::ePMT_R_LEAD);
}

// ---- run starts

void TBE_BBPlayer::LeaveBaseForNext() {
    // Goes by the role, which names the base he held, and not by the running state. A role that is
    // not one of the three runners changes nothing. The base he leaves is cleared so that it no
    // longer counts as his.
    TBAERunnerManager* runners = AttackRunners();
    RS next;
    RUNNER_TYPE left;
    switch (m_tPlayer->PLAYER_ROLE()) {
        case SR::eSR_1ST_RUNNER: next = RS::eRRE_TO_2B, left = RUNNER_TYPE::eRT_1ST_BASE; break;
        case SR::eSR_2ST_RUNNER: next = RS::eRRE_TO_3B, left = RUNNER_TYPE::eRT_2ST_BASE; break;
        case SR::eSR_3ST_RUNNER: next = RS::eRRE_TO_HOME, left = RUNNER_TYPE::eRT_3ST_BASE; break;
        default: return;
    }
    m_tPlayer->RUN_STATE(next);
    if (runners) runners->ClearBaseRunner(m_tPlayer, left);
}

void TBE_BBPlayer::RunCast(int32_t tLine, TBE_MSG eMsg, const Vector3& v3From) {
    // The end of the move is his position now, so the caller must have applied the starting
    // motion's reposition first. The end message puts him there before the run begins.
    SendData(tLine, eMsg, MotionTime(PMT::ePMT_R_RUN_CAST_R), TBE_MOVE(v3From, GetPosition(), m_tPlayer->PR_ROLE()));
}

// The cast is queued before the state changes. By the time the cast ends, the state must already
// name the next base, since the run's target is looked up from it.
void TBE_BBPlayer::BaseRunStart(int32_t tLine, bool /*bFirstMove*/) {
    const Request request = Note("BaseRunStart", static_cast<int>(tLine));
    if (!m_tPlayer) return;
    PlayerReposition(PMT::ePMT_R_RUN_CAST_R);
    RunCast(tLine, M::eTMSG_BASE_RUN_CAST, GetPosition());
    LeaveBaseForNext();
}

// Uses the same starting motion as a real run, but its own cast message, which leads to a one-unit
// lead and a stop and not to a run to the next base.
void TBE_BBPlayer::FlyBallLeadStart() {
    const Request request = Note("FlyBallLeadStart");
    if (!m_tPlayer) return;
    PlayerReposition(PMT::ePMT_R_RUN_CAST_R);
    RunCast(Recorder().TIME_LINE(), M::eTMSG_FLYLEAD_CAST, GetPosition());
    LeaveBaseForNext();
}

void TBE_BBPlayer::RetouchStart() {
    const Request request = Note("RetouchStart");
    if (!m_tPlayer) return;
    // Taken before the reposition, so this cast covers the whole step from where he stood; the
    // other starts pass the position after it.
    const Vector3 from = GetPosition();
    PlayerReposition(PMT::ePMT_R_RUN_CAST_R);
    RunCast(Recorder().TIME_LINE(), M::eTMSG_BASE_RUN_CAST, from);
    LeaveBaseForNext();
    m_tPlayer->ProcessAdvance();
    // The command stays on the runner until the end of the cast resets it to none.
    m_tPlayer->NCommand(NOTIFY_COMMAND::eNC_RUNNER_REOUTCH);
    m_tPlayer->PlayAnimationAI(PMT::ePMT_R_RUN_CAST_R, 0.0f);
}

// The return value tells whether the steal began. A runner who is not in the steal wait is left
// untouched, so a caller may ask one who never planned to steal.
bool TBE_BBPlayer::ActiveStealBase(int tLine) {
    const Request request = Note("ActiveStealBase", tLine);
    if (!m_tPlayer || m_NowMessage.eTMsg != M::eTMSG_RUN_STEALBASE_WAIT) return false;
    SetRunnerPosition();
    BaseRunStart(tLine);
    return true;
}

// ---- leads and returns

void TBE_BBPlayer::LeadBackBaseStart() {
    // Sends the runner back to the base of his role. For another role the base stays unassigned,
    // and the function ends without touching his state or the base list.
    const Request request = Note("LeadBackBaseStart");
    if (!m_tPlayer) return;
    BR base;
    RS back;
    RUNNER_TYPE left;
    switch (m_tPlayer->PLAYER_ROLE()) {
        case SR::eSR_3ST_RUNNER: base = BR::eBR_3BASE, back = RS::eRRE_BACK_TO_3B, left = RUNNER_TYPE::eRT_3ST_BASE; break;
        case SR::eSR_2ST_RUNNER: base = BR::eBR_2BASE, back = RS::eRRE_BACK_TO_2B, left = RUNNER_TYPE::eRT_2ST_BASE; break;
        case SR::eSR_1ST_RUNNER: base = BR::eBR_1BASE, back = RS::eRRE_BACK_TO_1B, left = RUNNER_TYPE::eRT_1ST_BASE; break;
        default: base = BR::eBR_NONE, back = RS::eRRE_NONE, left = RUNNER_TYPE::eRT_NONE; break;
    }
    const Vector3 to = base == BR::eBR_NONE ? Vector3::zero() : Base(base);
    SendData(Recorder().TIME_LINE(), M::eTMSG_LEAD_BACK_START, MotionTime(PMT::ePMT_R_RUN_CAST_L),
             TBE_MOVE(GetPosition(), to, m_tPlayer->PR_ROLE()));
    if (left == RUNNER_TYPE::eRT_NONE) return;
    if (TBAERunnerManager* runners = AttackRunners()) runners->ClearBaseRunner(m_tPlayer, left);
    // The returning state holds until the end of the lead-back, where ProcessReach is asked to
    // settle him on the base.
    m_tPlayer->RUN_STATE(back);
}

void TBE_BBPlayer::RunnerLeadShuffle() {
    const Request request = Note("RunnerLeadShuffle");
    if (!m_tPlayer) return;
    // The step's length comes from the animation, so the shift on the field matches the feet.
    const float d = m_tPlayer->GetAnimationRepositionEndDist(PMT::ePMT_R_LEAD_SHUFFLE);
    const Vector3 p = GetPosition();
    Vector3 toward = Vector3::zero();
    Vector3 facing = Vector3::zero();
    switch (m_tPlayer->RUN_STATE()) {
        case RS::eRRE_3B: toward = Base(BR::eBR_HOME_BASE), facing = Base(BR::eBR_2BASE); break;
        case RS::eRRE_2B: toward = Base(BR::eBR_3BASE), facing = Base(BR::eBR_1BASE); break;
        case RS::eRRE_1B: toward = Base(BR::eBR_2BASE); break;
        default: break;
    }
    // A step of length d along the line to the next base. With d at 1.5 and the base 20 away, he
    // moves 1.5 units and has 18.5 left.
    const Vector3 e = p + (toward - p).normalized() * d;
    TBE_MOTION_MOVE shuffle;
    shuffle.v3Start = p;
    shuffle.v3End = e;
    shuffle.v3Target = facing;
    shuffle.ePMotion = PMT::ePMT_R_LEAD_SHUFFLE;
    // The move lasts only a share of the animation's full length.
    SendData(Recorder().TIME_LINE(), M::eTMSG_LEAD_SHUFFLE,
             MotionTime(PMT::ePMT_R_LEAD_SHUFFLE) * kLeadShuffleShare, shuffle);
}

void TBE_BBPlayer::BackBaseTurn() {
    const Request request = Note("BackBaseTurn");
    if (!m_tPlayer) return;
    const int32_t R = Recorder().TIME_LINE();
    // He may be in the middle of a run, so his position is brought up to now before it is recorded
    // as the turning point. His state turns round later, when the message is entered.
    UpdatePosition(R);
    SendData(R, M::eTMSG_BACKBASE_TURN_START, MotionTime(PMT::ePMT_R_TURN_BACK),
             TBE_RSTATE(GetPosition(), m_tPlayer->RUN_STATE()));
}

// Records the state he is still running in; the entry handler needs that one to choose the facing
// before it turns the state round.
void TBE_BBPlayer::FlyLeadTurnStart() {
    const Request request = Note("FlyLeadTurnStart");
    if (!m_tPlayer) return;
    SendData(Recorder().TIME_LINE(), M::eTMSG_FLYLEAD_TURN_START, MotionTime(PMT::ePMT_R_RUN_CAST_R),
             TBE_RSTATE(GetPosition(), m_tPlayer->RUN_STATE()));
}

// ---- base runs

void TBE_BBPlayer::QueueBaseRun(TBE_MSG eMsg, const Vector3& v3Target) {
    // The start, target and duration of the run are fixed here. The entry handler uses all three
    // to place the advance decision, so they have to describe the same leg.
    const Vector3 from = GetPosition();
    SendData(Recorder().TIME_LINE(), eMsg, PLAYER_AI::CalcRunTime(m_tPlayer, from, v3Target),
             TBE_MOVE(from, v3Target, m_tPlayer->PR_ROLE()));
}

void TBE_BBPlayer::BaseRun(const Vector3& v3Target) {
    const Request request = Note("BaseRun", v3Target);
    if (m_tPlayer) QueueBaseRun(M::eTMSG_BASE_RUN, v3Target);
}

// Differs from BaseRun just in the message kind; both are handled alike on entry.
void TBE_BBPlayer::BatterRoundRun(const Vector3& v3Target) {
    const Request request = Note("BatterRoundRun", v3Target);
    if (m_tPlayer) QueueBaseRun(M::eTMSG_BATTER_ROUND_RUN, v3Target);
}

void TBE_BBPlayer::BaseRunRound(const Vector3& v3Target) {
    const Request request = Note("BaseRunRound", v3Target);
    if (!m_tPlayer) return;
    float fDelta1 = 0.0f, fDelta2 = 0.0f;
    RoundSpans(m_tPlayer->PLAYER_ROLE(), m_tPlayer->RUN_STATE(), fDelta1, fDelta2);
    // The curve is queued before the run at the same time, so it is there when the run begins. The
    // run's duration is worked out by the same call as for a straight one.
    SendData(Recorder().TIME_LINE(), M::eTMSG_BUILD_MOVE_SPLINE, 0.0f,
             TBE_ROUND_MOVE(GetPosition(), v3Target, fDelta1, fDelta2, false));
    QueueBaseRun(M::eTMSG_BASE_ROUND_RUN, v3Target);
}

void TBE_BBPlayer::RunToTarget(const Vector3& v3Target) {
    TBAETeam* defense = DefenseTeam();
    // The choice depends on who fields the ball at the moment the leg begins, so one runner may
    // run one leg straight and round the next.
    const TBAEPlayer* catcher = defense ? defense->CatchPlayer() : nullptr;
    // The rounding run follows a ball fielded in the outfield; without a catch player the run is straight.
    if (catcher && !catcher->IS_INFIELDER() && RunsOnward(m_tPlayer->RUN_STATE()))
        BaseRunRound(v3Target);
    else
        BaseRun(v3Target);
}

// ---- the advance decision

bool TBE_BBPlayer::CalcRunnerAdvance2() { return CalcRunnerAdvance2(Recorder().TIME_LINE()); }

// Stops a runner when the ball goes to an infielder or when he is already bound for home; the
// outfielder calculation is asked just for the remaining cases. A missing player also means stop.
RUNNER_ADVANCE_TYPE TBE_BBPlayer::CalcBallCatchProcess(TBAEPlayer* tCatchPlayer, float fDeltaTime) {
    if (!m_tPlayer || !tCatchPlayer) return RUNNER_ADVANCE_TYPE::eRAT_STOP;
    if (tCatchPlayer->IS_INFIELDER() || m_tPlayer->RUN_STATE() == RS::eRRE_TO_HOME)
        return RUNNER_ADVANCE_TYPE::eRAT_STOP;
    return m_tPlayer->CalcNextRunnerAdvanceByOutFielder2(tCatchPlayer, fDeltaTime);
}

bool TBE_BBPlayer::AdvanceDistanceTest(int32_t tLine, TBAEPlayer* tRecv) const {
    TBEMatchLink* match = Match();
    const BBThrowBall* ball = match ? match->TBE_THROWBALL() : nullptr;
    // Without the thrown ball there is nothing to race: the runner holds.
    if (!ball || !tRecv) return false;
    // The ball is taken at the asked time and the receiver where he stands now, so positions
    // should have been updated to the same time. The advance needs a long enough gap and a runner
    // bound for third.
    const Vector3 at = ball->GetPosition(tLine);
    return Vector3::Distance(at, tRecv->GetPosition()) > kAdvanceThrowDist && m_tPlayer->RUN_STATE() == RS::eRRE_TO_3B;
}

// Decides whether he goes on past the base he is nearing. The tests split at the catch: before it
// the fielder's chances count, after it who holds the ball or where it is flying. The order of the
// tests matters, since later ones assume that the earlier ones failed.
bool TBE_BBPlayer::CalcRunnerAdvance2(int32_t tLine) {
    const Request request = Note("CalcRunnerAdvance2", static_cast<int>(tLine));
    if (!m_tPlayer) return false;
    // The distance tests below compare players and ball at this time, so positions come first.
    UpdateAllUserPosition(tLine);
    TBAETeam* defense = DefenseTeam();
    TBAEPlayer* c = defense ? defense->CatchPlayer() : nullptr;
    // Nobody is set to field the ball, so nothing holds the runner.
    if (!c) return true;
    const int32_t a = SecondsToTimeLine(defense->BallCatchTime());
    // Seconds left until the catch. A catch at 5200 asked about at 4700 gives 0.5; after the catch
    // the value is negative.
    const float delta = static_cast<float>(a - tLine) * 0.001f;
    const auto catchTest = [&] { return CalcBallCatchProcess(c, delta) == RUNNER_ADVANCE_TYPE::eRAT_ADVANCE; };

    TBAERunnerManager* runners = AttackRunners();
    // The runner ahead. He matters because two runners cannot end up on one base.
    TBAEPlayer* n = runners ? runners->FindNextBaseRunner(m_tPlayer) : nullptr;
    TBAEPlayer* th = defense->LAST_THROWPLAYER();
    TBAEPlayer* rc = defense->LAST_RECVPLAYER();
    TBEMatchLink* match = Match();
    const bool inFlight = match && match->TBE_THROWBALL_EXIST();

    // Before the catch two conditions must hold: the fielder leaves enough time, and the base
    // ahead will be free, because no one is there, or the runner ahead is advancing, or he is
    // bound for home or already home.
    if (tLine < a) {
        if (!catchTest()) return false;
        return !n || AdvanceFlagOf(*n) || HeadsHomeOrIsHome(*n);
    }
    // With a runner ahead after the catch, the ball's state decides. In flight, it must be going
    // to a fielder who does not cover a base and still be far from him; with no throw so far, the
    // catch test is asked again.
    if (n) {
        if (inFlight) return rc && !rc->IsBasePlayer() && AdvanceDistanceTest(tLine, rc);
        if (!th) return catchTest();
        // The thrower still has the ball: an infielder holds the runner, while an outfielder
        // leaves it to the distance test, which says no without a receiver.
        if (th->IsBallAttached()) return !th->IS_INFIELDER() && AdvanceDistanceTest(tLine, rc);
        // Past this point neither the flight nor the thrower has the ball. If the receiver does
        // not have it either, the runner goes.
        if (!rc || !rc->IsBallAttached()) return true;
        if (rc->IS_INFIELDER()) return false;
        return m_tPlayer->RUN_STATE() == RS::eRRE_TO_3B;
    }
    // No runner ahead and the fielder still holds the ball: go only if he is not an infielder and
    // stands farther than kAdvanceHolderDist from the field's origin.
    if (c->IsBallAttached()) return !c->IS_INFIELDER() && c->GetPosition().magnitude() > kAdvanceHolderDist;
    // Otherwise the runner needs a throw in the air to a fielder who does not cover a base;
    // without one he stays.
    if (!th || !inFlight || !rc || rc->IsBasePlayer()) return false;
    return AdvanceDistanceTest(tLine, rc);
}

// ---- arrival

void TBE_BBPlayer::RunnerBaseRunEnd(const TBEMessage& tMsg) {
    // A runner already out may still have a run end on the timeline, and it must not put him on a
    // base.
    if (m_tPlayer->PLAYER_ROLE() == SR::eSR_OUTER) return;
    SetPosition(tMsg.D.Get<TBE_MOVE>().v3End);
    TBAETeam* defense = DefenseTeam();
    // Once the defence's result is no longer the normal one, he is placed at the end of his run
    // but no base is awarded.
    if (defense && defense->DR_RESULT() != DTEAM_RESULT::eDR_NORMAL) return;
    if (!m_tPlayer->ProcessReach(m_tPlayer->PLAY_INFO())) return;
    // Looked up after ProcessReach, so the state names the base he has just reached and with it
    // the fielder who covers it.
    TBAEPlayer* cover = defense ? defense->BASE_MANAGER()->GetBasePlayer(m_tPlayer->RUN_STATE()) : nullptr;
    if (cover && cover->NCommand() == NOTIFY_COMMAND::eNC_TAG_COMPLETE) {
        m_tPlayer->ProcessOut(PLAYER_OUT_TYPE::ePOT_BASE, SI_RESULT::eSI_NONE);
        return;
    }
    // The flag was set when he neared the base. The runner ahead is checked again because he may
    // have stopped in the meantime.
    if (m_bAdance) {
        TBAERunnerManager* runners = AttackRunners();
        const TBAEPlayer* n = runners ? runners->FindNextBaseRunner(m_tPlayer) : nullptr;
        const bool goOn = !n || AdvanceFlagOf(*n) || HeadsHomeOrIsHome(*n);
        if (!goOn || !m_tPlayer->ProcessAdvance()) {
            m_bAdance = false;
        } else {
            // ProcessAdvance has moved the state to the next leg, so the target has to be read
            // after it and not before.
            RunToTarget(RunTarget(m_tPlayer->RUN_STATE()));
            if (runners) runners->RunnerRunStartEvent4Sim(m_tPlayer);
            // Cleared on both paths, because the decision holds for one base and the next leg
            // makes its own. Runners behind him read this flag through AdvanceFlagOf.
            m_bAdance = false;
        }
    }
    if (m_tPlayer->RUN_STATE() == RS::eRRE_HOME) RunnerBaseWait(kHomeWaitTime);
}

// ---- home plate and leaving the field

void TBE_BBPlayer::RunnerBaseWait(float fWaitTime) {
    // The waiting time in seconds travels in the x of the move's start vector, where the entry
    // handler reads it back; it is not a position.
    const Request request = Note("RunnerBaseWait", fWaitTime);
    TBE_MOVE wait;
    wait.v3Start.x = fWaitTime;
    SendData(Recorder().TIME_LINE(), M::eTMSG_RUNNER_BASE_WIAT, 0.0f, wait);
}

// Only the end of the move is filled in; the duration comes from the distance between his present
// position and the target.
void TBE_BBPlayer::RunnerSlowRun(const Vector3& v3Target) {
    const Request request = Note("RunnerSlowRun", v3Target);
    if (!m_tPlayer) return;
    TBE_MOVE jog;
    jog.v3End = v3Target;
    SendData(Recorder().TIME_LINE(), M::eTMSG_RUNNER_SLOW_RUN,
             TBAEPlayer::CalcSlowRunTime(Vector3::Distance(GetPosition(), v3Target)), jog);
}

void TBE_BBPlayer::RunnerInningEnd() {
    const Request request = Note("RunnerInningEnd");
    if (!m_tPlayer) return;
    const M now = m_NowMessage.eTMsg;
    // A runner who is not in one of the three base runs has nothing to stop, and his queued
    // messages stay.
    if (now != M::eTMSG_BASE_RUN && now != M::eTMSG_BATTER_ROUND_RUN && now != M::eTMSG_BASE_ROUND_RUN) return;
    TBE_Recorder& recorder = Recorder();
    // Drops the pending decision and run end, which would otherwise still bring him to the base.
    // It has to come before the stop is queued, or the stop would be removed with them.
    recorder.RemoveAllMessage(m_tPlayer->PLAYER_ROLE());
    SendNoBody(recorder.TIME_LINE(), M::eTMSG_BASE_RUN_STOP, MotionTime(PMT::ePMT_R_FINISH_OUT));
}

// ---- entering the runners' messages

void TBE_BBPlayer::OnEnterRunner(const TBEMessage& tMsg) {
    const int32_t T = tMsg.tLine;
    // Follow-ups are timed from three clocks: T is the entered message's time, R the recorder's
    // present time and N the time of the message the runner is currently in. Mixing them up would
    // shift a chain.
    const int32_t R = Recorder().TIME_LINE();
    const int32_t N = m_NowMessage.tLine;
    // Read once for the whole switch; it means something just in the cases whose message carries a
    // move.
    const TBE_MOVE move = tMsg.D.Get<TBE_MOVE>();
    switch (tMsg.eTMsg) {
        // Leads (no notification on the follow-ups).
        case M::eTMSG_LEAD_BACK_START:
            SendData(Later(T, tMsg.fDur), M::eTMSG_LEAD_BACK, MotionTime(PMT::ePMT_R_LEAD_RETURN) * kLeadReturnShare,
                     move, Notify::eNone);
            return;
        case M::eTMSG_LEAD_BACK: SendEnd<TBE_MOVE>(tMsg, M::eTMSG_LEAD_BACK_END, Notify::eNone); return;
        case M::eTMSG_LEAD_BACK_END:
            SetPosition(move.v3End);
            // Comes before the switch on his state: the facing is chosen by the standing states,
            // which he has only after reaching the base.
            m_tPlayer->ProcessReach(m_tPlayer->PLAY_INFO());
            switch (m_tPlayer->RUN_STATE()) {
                case RS::eRRE_1B: LookAt(Base(BR::eBR_HOME_BASE)); break;
                case RS::eRRE_2B: LookAt(Base(BR::eBR_1BASE)); break;
                case RS::eRRE_3B: LookAt(Base(BR::eBR_2BASE)); break;
                default: break;
            }
            return;
        case M::eTMSG_LEAD_SHUFFLE: SendEnd<TBE_MOTION_MOVE>(tMsg, M::eTMSG_LEAD_SHUFFLE_END, Notify::eNone); return;
        case M::eTMSG_LEAD_SHUFFLE_END: SetPosition(move.v3End); return;

        // Turning back.
        case M::eTMSG_BACKBASE_TURN_START: {
            const RS back = TurnedBack(m_tPlayer->RUN_STATE());
            m_tPlayer->RUN_STATE(back);
            // Removes what is left of the run onward, so that its end cannot arrive after he has
            // turned. The turn's end is queued afterwards and is therefore kept.
            Recorder().RemoveAllMessage(m_tPlayer->PLAYER_ROLE());
            SendData(Later(T, tMsg.fDur), M::eTMSG_BACKBASE_TURN_END, 0.0f, TBE_RSTATE(GetPosition(), back));
            return;
        }
        // Both kinds of turn end in a plain straight run back. The target comes from the returning
        // state that the turn's start has set.
        case M::eTMSG_BACKBASE_TURN_END:
        case M::eTMSG_FLYLEAD_TURN_END: BaseRun(ReturnTarget(m_tPlayer->RUN_STATE())); return;
        case M::eTMSG_FLYLEAD_TURN_START: {
            // Kept apart because the state is turned round below while the facing still depends on
            // the leg he was running.
            const RS state = m_tPlayer->RUN_STATE();
            Vector3 away;
            bool turns = true;
            switch (state) {
                // On a square diamond each direction is at right angles to the leg he was on: for
                // the run from first to second it is the line from third to second.
                case RS::eRRE_TO_HOME: away = Base(BR::eBR_HOME_BASE) - Base(BR::eBR_1BASE); break;
                case RS::eRRE_TO_3B: away = Base(BR::eBR_2BASE) - Base(BR::eBR_1BASE); break;
                case RS::eRRE_TO_2B: away = Base(BR::eBR_2BASE) - Base(BR::eBR_3BASE); break;
                default: turns = false; break;
            }
            // The point to look at lies one unit away from him in the chosen direction.
            const Vector3 look = turns ? GetPosition() + away.normalized() : Vector3::zero();
            if (turns) m_tPlayer->RUN_STATE(TurnedBack(state));
            LookAt(look);
            PlayerLookReposition(look, PMT::ePMT_R_RUN_CAST_R);
            Recorder().RemoveAllMessage(m_tPlayer->PLAYER_ROLE());
            SendData(Later(T, tMsg.fDur), M::eTMSG_FLYLEAD_TURN_END, 0.0f,
                     TBE_RSTATE(GetPosition(), m_tPlayer->RUN_STATE()));
            return;
        }

        // Fly-ball leads.
        case M::eTMSG_FLYLEAD_CAST:
            SendData(Later(R, tMsg.fDur), M::eTMSG_FLYLEAD_CASTEND, 0.0f, m_NowMessage.D.Get<TBE_MOVE>());
            return;
        case M::eTMSG_FLYLEAD_CASTEND: {
            SetPosition(move.v3End);
            m_tPlayer->NCommand(NOTIFY_COMMAND::eNC_NONE);
            // The lead is one unit long whatever the distance to the next base, because the
            // direction is normalized.
            const Vector3 lead = move.v3End + (RunTarget(m_tPlayer->RUN_STATE()) - move.v3End).normalized();
            SendData(R, M::eTMSG_FLYLEAD_RUN, 0.0f, TBE_MOVE(GetPosition(), lead, m_tPlayer->PR_ROLE()));
            LookAt(lead);
            return;
        }
        // The lead run was queued with a duration of zero, so the stop falls at the run's own
        // time.
        case M::eTMSG_FLYLEAD_RUN: SendData(Later(N, tMsg.fDur), M::eTMSG_FLYLEAD_STOP, 0.0f, move); return;
        case M::eTMSG_FLYLEAD_STOP:
            SetPosition(move.v3End);
            m_tPlayer->ApplyAnimationReposition(PMT::ePMT_R_FLYBALL_RUNSTOP);
            // Entering the wait queues nothing more. He stays there until a retouch or a turn back
            // is started for him.
            SendData(Later(N, MotionTime(PMT::ePMT_R_FLYBALL_RUNSTOP)), M::eTMSG_FLYLEAD_WAIT, 0.0f, move);
            return;

        // Base runs.
        case M::eTMSG_BASE_RUN_CAST:
            SendData(Later(R, tMsg.fDur), M::eTMSG_BASE_RUN_CAST_END, 0.0f, m_NowMessage.D.Get<TBE_MOVE>());
            return;
        case M::eTMSG_BASE_RUN_CAST_END:
            SetPosition(move.v3End);
            m_tPlayer->NCommand(NOTIFY_COMMAND::eNC_NONE);
            // The status changes from the run's start to the run itself before the leg is queued.
            m_tPlayer->PSTATUS(PLAYER_STATUS::ePS_RUNNER_BASE_RUN);
            RunToTarget(RunTarget(m_tPlayer->RUN_STATE()));
            return;
        case M::eTMSG_BASE_RUN:
        case M::eTMSG_BATTER_ROUND_RUN:
        case M::eTMSG_BASE_ROUND_RUN: {
            const float D = Vector3::Distance(move.v3Start, move.v3End);
            // Places the decision kAdvanceCalcDist before the base, assuming an even pace. If that
            // were 5 on a leg of 20 lasting 4 s, it would fall at (1 - 5/20) * 4 = 3 s into the
            // run. A leg of no length would divide by zero, so it decides at once.
            const int32_t at = D > 0.0f ? Later(N, (1.0f - kAdvanceCalcDist / D) * tMsg.fDur) : N;
            SendData(at, M::eTMSG_NOTIFY_BRUN_CALC, 0.0f, move);
            return;
        }
        case M::eTMSG_BUNT_SWING: SendData(Later(R, tMsg.fDur), M::eTMSG_BUNT_SWING_END, 0.0f, move); return;
        case M::eTMSG_HIT_SWING: SendData(Later(R, tMsg.fDur), M::eTMSG_HIT_SWING_END, 0.0f, move); return;
        // After a bunt the run to first is straight, whoever fields the ball.
        case M::eTMSG_BUNT_SWING_END:
            SetPosition(move.v3End);
            BaseRun(Base(BR::eBR_1BASE));
            return;
        // After a full swing the rounding run is used when the ball goes to a fielder who is not
        // an infielder; with no catch player set he runs straight.
        case M::eTMSG_HIT_SWING_END: {
            SetPosition(move.v3End);
            TBAETeam* defense = DefenseTeam();
            const TBAEPlayer* catcher = defense ? defense->CatchPlayer() : nullptr;
            if (catcher && !catcher->IS_INFIELDER())
                BatterRoundRun(Base(BR::eBR_1BASE));
            else
                BaseRun(Base(BR::eBR_1BASE));
            return;
        }
        case M::eTMSG_BASE_RUN_END: RunnerBaseRunEnd(tMsg); return;

        // Home plate and leaving the field.
        case M::eTMSG_RUNNER_BASE_WIAT: SendNoBody(Later(N, move.v3Start.x), M::eTMSG_RUNNER_BASE_WIAT_END); return;
        case M::eTMSG_RUNNER_BASE_WIAT_END: {
            const TBAETeam* team = m_tPlayer->PLAYER_TEAM();
            // A runner without a team is sent to the same dugout as the away side.
            const bool home = team && team->TEAM_TYPE() == TEAM_TYPE::eTM_HOME;
            RunnerSlowRun(DefenseMath::ObjectPosition(home ? OBJECT_POSITION::eOP_DUGOUT_1ST
                                                           : OBJECT_POSITION::eOP_DUGOUT_3ST));
            return;
        }
        default: return;  // the steal wait, the fly-lead wait, the jog, the stop and every other kind
    }
}

void TBE_BBPlayer::OnNotifyRunner(const TBEMessage& tMsg) {
    if (!m_tPlayer) return;
    const int32_t T = tMsg.tLine;
    switch (tMsg.eTMsg) {
        case M::eTMSG_NOTIFY_BRUN_CALC: {
            // Starts from no, so an earlier leg's answer cannot carry over when this state takes
            // no decision.
            m_bAdance = false;
            const RS s = m_tPlayer->RUN_STATE();
            // A runner bound for home or returning to a base takes no decision and goes straight
            // on to the ending motion.
            const bool decides = s == RS::eRRE_TO_1B || s == RS::eRRE_1B || s == RS::eRRE_TO_2B || s == RS::eRRE_2B ||
                                 s == RS::eRRE_TO_3B || s == RS::eRRE_3B;
            if (decides && CalcRunnerAdvance2(T)) m_bAdance = true;
            SendData(T, m_bAdance ? M::eTMSG_NOTIFY_BRUN_MOTIOMN_ADVANCE : M::eTMSG_NOTIFY_BRUN_MOTIOMN_END, 0.0f,
                     m_NowMessage.D.Get<TBE_MOVE>());
            return;
        }
        // He stops at this base: the run ends after a share of the slide, counted from the
        // decision, and not at the run's planned time.
        case M::eTMSG_NOTIFY_BRUN_MOTIOMN_END:
            SendData(Later(T, MotionTime(PMT::ePMT_R_SLIDING_1) * kSlideShare), M::eTMSG_BASE_RUN_END, 0.0f,
                     m_NowMessage.D.Get<TBE_MOVE>());
            return;
        // He goes on, so the run end keeps the time planned for the whole leg, the start of the
        // run plus its duration, and there is no slide. The next leg is queued there.
        case M::eTMSG_NOTIFY_BRUN_MOTIOMN_ADVANCE:
            SendData(Later(m_NowMessage.tLine, m_NowMessage.fDur), M::eTMSG_BASE_RUN_END, 0.0f,
                     m_NowMessage.D.Get<TBE_MOVE>());
            return;
        default: return;
    }
}

}  // namespace ballpark
