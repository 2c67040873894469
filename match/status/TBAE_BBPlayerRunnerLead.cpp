// The runner's lead and what starts from it: the lead steps and their geometry, the reset and the
// shuffles; the steal wait; the quick and slow returns to the base; the pick-off wait and the dive
// back.
//
// A lead lies on the line from the runner's base toward the next one. Its distances come from the
// reposition rows of the lead motions: L the first lead (ePMT_R_LEAD), A a step out
// (ePMT_R_LEAD_ADD), B a step back (ePMT_R_LEAD_BACK). The lead point of level k with step length S
// is the base plus the unit vector along the line times (L + k S).
#include <algorithm>
#include <stdexcept>

#include "cards/PlayerCard.h"
#include "engine/enum/Enum.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/players/TBAEPlayer.h"
#include "match/status/TBAE_BBPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "tables/SIBatterRuleTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

namespace {

using S = TBA_STATUS;
using RS = RUNNER_STATE;
using BR = BASE_ROLE;
using PMT = PLAYER_MOTION_TYPE;
using DT = TBE_DATA_TYPE;
using LD = RUNNER_LEAD_DIST;

// The pick-off wait starts this long before the pitcher's throw motion ends.
constexpr float kPickOffWaitLead = 0.3f;
// The closing share of the dive, the follow-up status's length.
constexpr float kDiveEndRate = 0.33f;

Vector3 Base(BR eBRole) { return TBAEPlayer::GetBasePosition(eBRole); }

// The lead line of a run state: from his base toward the next one; both ends at the origin for a
// state with no lead.
struct LeadLine {
    Vector3 from;
    Vector3 to;
};

// A running state maps to the same line as the base state it came from, so eRRE_1B and eRRE_TO_2B
// both give first to second. The running-back states have no line here.
LeadLine LineOf(RS eRState) {
    switch (eRState) {
        case RS::eRRE_1B:
        case RS::eRRE_TO_2B: return {Base(BR::eBR_1BASE), Base(BR::eBR_2BASE)};
        case RS::eRRE_2B:
        case RS::eRRE_TO_3B: return {Base(BR::eBR_2BASE), Base(BR::eBR_3BASE)};
        case RS::eRRE_3B:
        case RS::eRRE_TO_HOME: return {Base(BR::eBR_3BASE), Base(BR::eBR_HOME_BASE)};
        default: return {Vector3::zero(), Vector3::zero()};
    }
}

// fDist is measured from line.from and is not limited by line.to. On a line from (0,0,0) toward
// (0,0,20), a distance of 4 gives (0,0,4).
Vector3 PointOnLine(const LeadLine& line, float fDist) { return line.from + (line.to - line.from).normalized() * fDist; }

// The levels before and after a step, false for a value with none.
bool Levels(LD eLead, int& before, int& after) {
    // A value names a step, not just a level: eRLD_F_2ST and eRLD_B_2ST both end at level 2, but
    // the first comes from level 1 and the second from level 3. When the answer is false, before
    // and after keep what the caller put in them.
    switch (eLead) {
        case LD::eRLD_B_NONE: before = 1; after = 0; return true;
        case LD::eRLD_F_1ST: before = 0; after = 1; return true;
        case LD::eRLD_F_2ST: before = 1; after = 2; return true;
        case LD::eRLD_F_3ST: before = 2; after = 3; return true;
        case LD::eRLD_B_2ST: before = 3; after = 2; return true;
        case LD::eRLD_B_1ST: before = 2; after = 1; return true;
        default: return false;
    }
}

// The lead line and the facing point of a runner standing on his base for the reset and the
// scripted placement; an error line and the origin for any other state.
LeadLine ResetLine(RS eRState, Vector3& v3Facing) {
    // Narrower than LineOf: the states of a runner already under way or running back fall into the
    // error case. It must therefore be called before the run state is changed. v3Facing is written
    // on every path, so callers may pass it in unset.
    switch (eRState) {
        case RS::eRRE_3B: v3Facing = Base(BR::eBR_2BASE); return {Base(BR::eBR_3BASE), Base(BR::eBR_HOME_BASE)};
        case RS::eRRE_2B: v3Facing = Base(BR::eBR_1BASE); return {Base(BR::eBR_2BASE), Base(BR::eBR_3BASE)};
        case RS::eRRE_1B: v3Facing = Vector3::zero(); return {Base(BR::eBR_1BASE), Base(BR::eBR_2BASE)};
        default:
            LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "핸들링 안되어있음!! 런스테이트 = " + Enum<RS>::ToString(eRState));
            v3Facing = Vector3::zero();
            return {Vector3::zero(), Vector3::zero()};
    }
}

// t is held to 0..1, so a rate below 0 gives exactly a and one above 1 gives exactly b. The two
// ends may come in either order, since only their difference is used.
float Lerp01(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// A missing manager or table throws instead of yielding 0, so no wait is ever worked out from
// limits that were not loaded.
float BatterRule(BATTER_RULE eRow) {
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIBatterRuleTBL* table = tables ? tables->GetTable<SIBatterRuleTBL>(TBL::eTBL_SIBATTER_RULE_TBL) : nullptr;
    if (!table) throw std::runtime_error("runner: the table SIBatterRuleTBL is not loaded");
    return table->GetData(eRow);
}

// The runner's speed rate (stat - 60) / 40; 0 without a card.
float SpeedRate(const TBAEPlayer& runner) {
    // A result of 0 makes Lerp01 pick its first end, so a runner without a card waits for the MIN
    // row's time.
    const PlayerCard* card = runner.PLAYER_CARD();
    return card ? card->GetPhysicsStatRate(NMPLAYER_STAT::E_SPEED) : 0.0f;
}

// Start and end are the same point, so the move holds the runner where he stands for the length of
// the status. The payload is read, changed and set back so that its other fields survive.
void SetMoveInPlace(TBAStatus& s, const Vector3& v3Pos, PROCESS_ROLE ePRole) {
    TBE_MOVE move = s.D.Get<TBE_MOVE>();
    move.v3Start = v3Pos;
    move.v3End = v3Pos;
    move.ePRole = ePRole;
    s.D.Set(move);
}

// The running-back state of a runner role; false for another role.
bool BackStateOfRole(SIPLAYER_ROLE eRole, RS& eState, BR& eBase) {
    // It goes by the runner's role rather than his run state, so it also works once the run state
    // has changed. On false neither output is written, and the caller must not read them.
    switch (eRole) {
        case SIPLAYER_ROLE::eSR_3ST_RUNNER: eState = RS::eRRE_BACK_TO_3B; eBase = BR::eBR_3BASE; return true;
        case SIPLAYER_ROLE::eSR_2ST_RUNNER: eState = RS::eRRE_BACK_TO_2B; eBase = BR::eBR_2BASE; return true;
        case SIPLAYER_ROLE::eSR_1ST_RUNNER: eState = RS::eRRE_BACK_TO_1B; eBase = BR::eBR_1BASE; return true;
        default: return false;
    }
}

}  // namespace

// ---------------------------------------------------------------- step tables

RUNNER_LEAD_DIST TBAE_BBPlayer::AdjustNextLead(RUNNER_LEAD_DIST eLead) {
    // This is a closed round of six values, with end levels 1, 2, 3, 2, 1, 0 when started from
    // eRLD_B_NONE. Each value starts at the level where the one before it ended, so a change here
    // must keep matching the pairs in Levels or the runner will jump between steps.
    switch (eLead) {
        case LD::eRLD_B_NONE: return LD::eRLD_F_1ST;
        case LD::eRLD_F_1ST: return LD::eRLD_F_2ST;
        case LD::eRLD_F_2ST: return LD::eRLD_F_3ST;
        case LD::eRLD_F_3ST: return LD::eRLD_B_2ST;
        case LD::eRLD_B_2ST: return LD::eRLD_B_1ST;
        default: return LD::eRLD_B_NONE;
    }
}

RUNNER_LEAD_DIST TBAE_BBPlayer::AdjustNextLeadAdd(RUNNER_LEAD_DIST eLead) {
    // The next step out depends on the level he stands at, not on the direction he came from:
    // eRLD_B_1ST stands at level 1, as eRLD_F_1ST does, so both lead to eRLD_F_2ST. At level 3 the
    // value stays eRLD_F_3ST, whose step runs from level 2 to level 3.
    switch (eLead) {
        case LD::eRLD_B_NONE: return LD::eRLD_F_1ST;
        case LD::eRLD_F_1ST: return LD::eRLD_F_2ST;
        case LD::eRLD_F_2ST:
        case LD::eRLD_F_3ST:
        case LD::eRLD_B_2ST: return LD::eRLD_F_3ST;
        case LD::eRLD_B_1ST: return LD::eRLD_F_2ST;
        default: return LD::eRLD_B_NONE;
    }
}

RUNNER_LEAD_DIST TBAE_BBPlayer::AdjustNextLeadSub(RUNNER_LEAD_DIST eLead) {
    // The mirror of AdjustNextLeadAdd: level 3 goes to eRLD_B_2ST, level 2 to eRLD_B_1ST, and
    // level 1 to eRLD_B_NONE. A runner already at eRLD_B_NONE keeps that value.
    switch (eLead) {
        case LD::eRLD_F_2ST: return LD::eRLD_B_1ST;
        case LD::eRLD_F_3ST: return LD::eRLD_B_2ST;
        case LD::eRLD_B_2ST: return LD::eRLD_B_1ST;
        default: return LD::eRLD_B_NONE;
    }
}

PLAYER_MOTION_TYPE TBAE_BBPlayer::AdjustNextLeadMotion(RUNNER_LEAD_DIST eLead) {
    // It expects the new lead value, after the step has been chosen. eRLD_B_NONE counts as a step
    // back because its step runs from level 1 to level 0.
    switch (eLead) {
        case LD::eRLD_B_NONE:
        case LD::eRLD_B_2ST:
        case LD::eRLD_B_1ST: return PMT::ePMT_R_LEAD_BACK;
        default: return PMT::ePMT_R_LEAD_ADD;
    }
}

float TBAE_BBPlayer::CalcRunnerLeadPosition(const Vector3& /*v3BasePos*/) const {
    // The result is a distance from the base, not a point, and PointOnLine turns it into one. It
    // uses the end level of the current lead and measures every level with A, even those reached
    // by stepping back. With L = 3 and A = 0.5, eRLD_F_3ST gives 3 + 1.5 = 4.5.
    if (!m_tPlayer) return 0.0f;
    const float L = m_tPlayer->GetAnimationRepositionEndDist(PMT::ePMT_R_LEAD);
    const float A = m_tPlayer->GetAnimationRepositionEndDist(PMT::ePMT_R_LEAD_ADD);
    switch (m_eRunnerLeadDist) {
        case LD::eRLD_B_NONE: return L;
        case LD::eRLD_F_1ST:
        case LD::eRLD_B_1ST: return L + A;
        case LD::eRLD_F_2ST:
        case LD::eRLD_B_2ST: return L + 2.0f * A;
        case LD::eRLD_F_3ST: return L + 3.0f * A;
        default: return 0.0f;
    }
}

// ---------------------------------------------------------------- lead steps

void TBAE_BBPlayer::SetRunnerLead(RUNNER_LEAD_DIST eDist) {
    const RequestScope request = Request("SetRunnerLead", eDist);
    // The lead is stored before the player check, so it is kept even when there is no runner to
    // place yet.
    m_eRunnerLeadDist = eDist;
    if (!m_tPlayer) return;
    TBAEPlayer& runner = *m_tPlayer;
    const LeadLine line = LineOf(runner.RUN_STATE());
    const float L = runner.GetAnimationRepositionEndDist(PMT::ePMT_R_LEAD);
    // Every level is measured with A here, also for the step-back values, which matches
    // CalcRunnerLeadPosition. LeadStep instead takes the length from the motion it plays.
    const float A = runner.GetAnimationRepositionEndDist(PMT::ePMT_R_LEAD_ADD);
    int before = 0;
    int after = 0;
    // These values stand when the lead has no levels: the move then goes from the origin to the
    // end of the line.
    Vector3 start = Vector3::zero();
    Vector3 end = line.to;
    if (Levels(eDist, before, after)) {
        start = PointOnLine(line, L + static_cast<float>(before) * A);
        end = PointOnLine(line, L + static_cast<float>(after) * A);
    }
    // The status has length 0. The runner is put at the start point below, and the eTBA_LEAD_ADD
    // branch of OnExitRunnerStatus later puts him at v3End, so both ends must be filled in.
    TBAStatus& step = QueueStatus(S::eTBA_LEAD_ADD, DT::eTDT_MOVE, 0.0f);
    TBE_MOVE move = step.D.Get<TBE_MOVE>();
    move.v3Start = start;
    move.v3End = end;
    step.D.Set(move);
    runner.SetPosition(start);
    runner.PlayAnimation(PMT::ePMT_R_LEAD_WAIT, 0.0f);
    // The list is updated last, when the payload, the position and the motion of the step are all
    // in place.
    UpdateStatusList();
}

namespace {

// One step of the lead with its motion: the status, the runner at the step's start, the motion.
void LeadStep(TBAE_BBPlayer& brain, TBAEPlayer& runner, RUNNER_LEAD_DIST eNew, bool bForce, TBAStatus& step) {
    // eNew is the value already stepped to, so both the motion and the two levels come from it.
    const PMT motion = TBAE_BBPlayer::AdjustNextLeadMotion(eNew);
    const LeadLine line = LineOf(runner.RUN_STATE());
    const float L = runner.GetAnimationRepositionEndDist(PMT::ePMT_R_LEAD);
    // Inside this function S is the step length and hides the file's alias S for TBA_STATUS. It is
    // A for a step out and B for a step back: with L = 3 and B = 0.4, eRLD_B_2ST goes from 4.2 to
    // 3.8.
    const float S = runner.GetAnimationRepositionEndDist(motion);
    int before = 0;
    int after = 0;
    Vector3 start = Vector3::zero();
    Vector3 end = line.to;
    if (Levels(eNew, before, after)) {
        start = PointOnLine(line, L + static_cast<float>(before) * S);
        end = PointOnLine(line, L + static_cast<float>(after) * S);
    }
    TBE_MOVE move = step.D.Get<TBE_MOVE>();
    move.v3Start = start;
    move.v3End = end;
    step.D.Set(move);
    // He is set to the start of the step, not the end. The exit of the status moves him to v3End,
    // after the motion has had its time.
    runner.SetPosition(start);
    // RunnerLeadAddSub forces the motion and RunnerLeadAdjust does not.
    if (bForce)
        runner.PlayAnimationForce(motion, 0.0f);
    else
        runner.PlayAnimation(motion, 0.0f);
    brain.UpdateStatusList();
}

}  // namespace

RUNNER_LEAD_DIST TBAE_BBPlayer::RunnerLeadAddSub(bool bAdd) {
    const RequestScope request = Request("RunnerLeadAddSub", bAdd);
    // The new value is stored first because the status length, the motion and the geometry below
    // are all taken from it.
    m_eRunnerLeadDist = bAdd ? AdjustNextLeadAdd(m_eRunnerLeadDist) : AdjustNextLeadSub(m_eRunnerLeadDist);
    if (!m_tPlayer) return m_eRunnerLeadDist;
    // The status is queued while the arguments are evaluated, so it exists before LeadStep writes
    // its payload. Its length is that of the motion LeadStep plays, and both come from
    // AdjustNextLeadMotion with the same value.
    LeadStep(*this, *m_tPlayer, m_eRunnerLeadDist, true,
             QueueStatus(S::eTBA_LEAD_ADD, DT::eTDT_MOVE, MotionTime(AdjustNextLeadMotion(m_eRunnerLeadDist))));
    return m_eRunnerLeadDist;
}

RUNNER_LEAD_DIST TBAE_BBPlayer::RunnerLeadAdjust() {
    const RequestScope request = Request("RunnerLeadAdjust");
    // Unlike the add and subtract form, this takes no direction. It goes round the cycle of
    // AdjustNextLead, and six calls bring the lead back to where it began.
    m_eRunnerLeadDist = AdjustNextLead(m_eRunnerLeadDist);
    if (!m_tPlayer) return m_eRunnerLeadDist;
    LeadStep(*this, *m_tPlayer, m_eRunnerLeadDist, false,
             QueueStatus(S::eTBA_LEAD_ADD, DT::eTDT_MOVE, MotionTime(AdjustNextLeadMotion(m_eRunnerLeadDist))));
    return m_eRunnerLeadDist;
}

// ---------------------------------------------------------------- placements in the lead

void TBAE_BBPlayer::RunnerLeadResetPosition() {
    const RequestScope request = Request("RunnerLeadResetPosition");
    if (!m_tPlayer) return;
    TBAEPlayer& runner = *m_tPlayer;
    Vector3 facing;
    const LeadLine line = ResetLine(runner.RUN_STATE(), facing);
    // The current lead level is kept: the runner goes to the point where that level ends, and the
    // level itself does not change.
    const Vector3 pos = PointOnLine(line, CalcRunnerLeadPosition(line.from));
    TBAStatus& reset = QueueStatus(S::eTBA_LEAD_RESET, DT::eTDT_TARGET, 0.0f);
    TBE_TARGET target = reset.D.Get<TBE_TARGET>();
    target.ePMotion = PMT::ePMT_R_LEAD_WAIT;
    target.v3Target = pos;
    reset.D.Set(target);
    runner.SetPosition(pos);
    // The turn comes after the placement, so that he faces the point as seen from his lead and not
    // from where he stood before.
    runner.LookAt(facing, false);
    runner.PlayAnimation(PMT::ePMT_R_LEAD_WAIT, 0.0f);
}

void TBAE_BBPlayer::RunnerLeadResetPosition_NoMotion() {
    const RequestScope request = Request("RunnerLeadResetPosition_NoMotion");
    if (!m_tPlayer) return;
    Vector3 facing;
    const LeadLine line = ResetLine(m_tPlayer->RUN_STATE(), facing);
    // Only the position changes: no status is queued and neither facing nor motion is touched.
    // PiackOffBaseLeadReturnWait relies on this to put him at his lead before it queues its own
    // wait.
    m_tPlayer->SetPosition(PointOnLine(line, CalcRunnerLeadPosition(line.from)));
}

void TBAE_BBPlayer::DirectorCalcRunnerPos() {
    const RequestScope request = Request("DirectorCalcRunnerPos");
    if (!m_tPlayer) return;
    Vector3 facing;
    const LeadLine line = ResetLine(m_tPlayer->RUN_STATE(), facing);
    // The facing point is found but not used here. DirectorRunnerLeadShuffle, which calls this
    // first, chooses its own.
    m_tPlayer->SetPosition(PointOnLine(line, CalcRunnerLeadPosition(line.from)));
}

void TBAE_BBPlayer::RunnerLeadShuffle() {
    const RequestScope request = Request("RunnerLeadShuffle");
    // The status is queued before the player check and lasts as long as the shuffle motion. Its
    // target is the runner's present position.
    TBAStatus& shuffle = QueueStatus(S::eTBA_LEAD_SHUFFLE, DT::eTDT_TARGET, MotionTime(PMT::ePMT_R_LEAD_SHUFFLE));
    TBE_TARGET target = shuffle.D.Get<TBE_TARGET>();
    target.ePMotion = PMT::ePMT_R_LEAD_SHUFFLE;
    target.v3Target = BodyPosition();
    shuffle.D.Set(target);
    if (m_tPlayer) m_tPlayer->PlayAnimation(PMT::ePMT_R_LEAD_SHUFFLE, 0.0f);
}

void TBAE_BBPlayer::DirectorRunnerLeadShuffle() {
    const RequestScope request = Request("DirectorRunnerLeadShuffle");
    if (!m_tPlayer) return;
    TBAEPlayer& runner = *m_tPlayer;
    // The lead point must be set before pos is read, because the shuffle distance is added to it.
    // Otherwise repeated calls would push the runner further out each time.
    DirectorCalcRunnerPos();
    const Vector3 pos = BodyPosition();
    const float D = runner.GetAnimationRepositionEndDist(PMT::ePMT_R_LEAD_SHUFFLE);
    // A runner on first keeps the origin as his facing point, the same one ResetLine gives him.
    Vector3 toward = Vector3::zero();
    Vector3 facing = Vector3::zero();
    switch (runner.RUN_STATE()) {
        case RS::eRRE_3B: toward = Base(BR::eBR_HOME_BASE); facing = Base(BR::eBR_2BASE); break;
        case RS::eRRE_2B: toward = Base(BR::eBR_3BASE); facing = Base(BR::eBR_1BASE); break;
        case RS::eRRE_1B: toward = Base(BR::eBR_2BASE); break;
        default: break;
    }
    // He is put straight where the shuffle would end, with no status queued. With a lead of 4.5
    // and D = 1 he stands 5.5 from his base.
    runner.SetPosition(pos + (toward - pos).normalized() * D);
    runner.LookAt(facing, false);
    runner.LastSampleAnimation(PMT::ePMT_R_LEAD_WAIT);
    runner.ProcessAdvance();
}

// ---------------------------------------------------------------- steals

void TBAE_BBPlayer::ChangeRunnerStateByStealbase() {
    if (!m_tPlayer) return;
    TBAEPlayer& runner = *m_tPlayer;
    RS next;
    // Only a runner standing on a base is changed. A second call finds him in a running state and
    // returns before it touches the base list.
    switch (runner.RUN_STATE()) {
        case RS::eRRE_1B: next = RS::eRRE_TO_2B; break;
        case RS::eRRE_2B: next = RS::eRRE_TO_3B; break;
        case RS::eRRE_3B: next = RS::eRRE_TO_HOME; break;
        default: return;
    }
    // He is cleared from the base list while his run state still names the base he is leaving. The
    // new state is set afterwards.
    if (TBAETeam* attack = runner.PLAYER_TEAM() ? runner.PLAYER_TEAM()->CurrentAttackTeam() : nullptr)
        attack->ATTACK_RUNNER()->ClearBaseRunner(&runner);
    runner.RUN_STATE(next);
}

void TBAE_BBPlayer::ChangeRunnerStateByLeadReturn() {
    if (!m_tPlayer) return;
    TBAEPlayer& runner = *m_tPlayer;
    RS back;
    // After this change ResetLine no longer has a line for him, so any placement in the lead has
    // to come first.
    switch (runner.RUN_STATE()) {
        case RS::eRRE_1B: back = RS::eRRE_BACK_TO_1B; break;
        case RS::eRRE_2B: back = RS::eRRE_BACK_TO_2B; break;
        case RS::eRRE_3B: back = RS::eRRE_BACK_TO_3B; break;
        default: return;
    }
    if (TBAETeam* attack = runner.PLAYER_TEAM() ? runner.PLAYER_TEAM()->CurrentAttackTeam() : nullptr)
        attack->ATTACK_RUNNER()->ClearBaseRunner(&runner);
    runner.RUN_STATE(back);
}

bool TBAE_BBPlayer::ActiveStealBase(int tLine) {
    const RequestScope request = Request("ActiveStealBase", tLine);
    // The command must already be eNC_ACTIVE_STEALBASE. The return value tells the caller whether
    // the steal was started.
    if (!m_tPlayer || m_tPlayer->NCommand() != NOTIFY_COMMAND::eNC_ACTIVE_STEALBASE) return false;
    StealBaseStart();
    return true;
}

void TBAE_BBPlayer::StealBaseStart() {
    const RequestScope request = Request("StealBaseStart");
    if (!m_tPlayer) return;
    TBAEPlayer& runner = *m_tPlayer;
    // This command outlives the wait: RunStartEnd reads it to tell a steal from an ordinary run
    // and then turns it into eNC_ACTTION_STEALBASE.
    runner.NCommand(NOTIFY_COMMAND::eNC_ACTIVE_STEALBASE);
    ChangeRunnerStateByStealbase();
    // The MIN row belongs to speed rate 0 and the MAX row to rate 1. With rows of 0.2 and 0.6, a
    // rate of 0.5 waits 0.4.
    const float wait = Lerp01(BatterRule(BATTER_RULE::eBR_STEALBASE_AI_WAIT_MIN),
                              BatterRule(BATTER_RULE::eBR_STEALBASE_AI_WAIT_MAX), SpeedRate(runner));
    SetMoveInPlace(QueueStatus(S::eTBA_STEALBASE_WAIT, DT::eTDT_MOVE, wait), BodyPosition(), runner.PR_ROLE());
}

// ---------------------------------------------------------------- returns

namespace {

// No runner counts as running, so a false answer also means the pointer can be used.
// LeadSlowReturnStart depends on that when it reads the command.
bool RunningTheBases(const TBAEPlayer* runner) {
    return !runner || runner->PSTATUS() == PLAYER_STATUS::ePS_RUNNER_BASE_RUN;
}

}  // namespace

void TBAE_BBPlayer::LeadReturnStart() {
    const RequestScope request = Request("LeadReturnStart");
    if (!RunningTheBases(m_tPlayer)) BaseLeadReturnStart();
}

void TBAE_BBPlayer::LeadSlowReturnStart() {
    const RequestScope request = Request("LeadSlowReturnStart");
    if (RunningTheBases(m_tPlayer)) return;
    const NOTIFY_COMMAND command = m_tPlayer->NCommand();
    // A runner who is stealing or about to steal is not called back by the slow return. The quick
    // return has no such test.
    if (command == NOTIFY_COMMAND::eNC_ACTTION_STEALBASE || command == NOTIFY_COMMAND::eNC_ACTIVE_STEALBASE) return;
    BaseLeadSlowReturnStart();
}

void TBAE_BBPlayer::PickOffLeadReturnWait(float fThrowMotionTime) {
    const RequestScope request = Request("PickOffLeadReturnWait", fThrowMotionTime);
    if (!RunningTheBases(m_tPlayer)) PiackOffBaseLeadReturnWait(fThrowMotionTime);
}

void TBAE_BBPlayer::PickOffLeadReturnStart() {
    const RequestScope request = Request("PickOffLeadReturnStart");
    if (!RunningTheBases(m_tPlayer)) PickOffBaseLeadReturnStart();
}

namespace {

// The turn toward the base, with the return that is to follow named in the payload.
void LeadReturnCast(TBAE_BBPlayer& brain, TBAEPlayer& runner, TBAStatus& cast, TBA_STATUS eFollow) {
    TBE_TARGET target = cast.D.Get<TBE_TARGET>();
    // The follow-up status travels in iTarget. LeadReturnCastEnd compares it with eTBA_LEAD_RETURN
    // and takes any other value as the slow return.
    target.iTarget = static_cast<int32_t>(eFollow);
    target.ePMotion = PMT::ePMT_R_RUN_CAST_L;
    target.v3Target = brain.GetPosition();
    cast.D.Set(target);
    RS back;
    BR base;
    // The running-back state has to be set during the turn, because ReturnBase finds the base from
    // it when the turn ends. A role with no base leaves the state as it was.
    if (BackStateOfRole(runner.PLAYER_ROLE(), back, base)) runner.RUN_STATE(back);
    runner.PlayAnimation(PMT::ePMT_R_RUN_CAST_L, 0.0f);
}

}  // namespace

void TBAE_BBPlayer::BaseLeadReturnStart() {
    const RequestScope request = Request("BaseLeadReturnStart");
    // This start does not ask whether he is running the bases. The end of the pick-off wait calls
    // it directly, without the test in LeadReturnStart.
    if (!m_tPlayer) return;
    LeadReturnCast(*this, *m_tPlayer,
                   QueueStatus(S::eTBA_LEAD_RETURN_CAST, DT::eTDT_TARGET, MotionTime(PMT::ePMT_R_RUN_CAST_L)),
                   S::eTBA_LEAD_RETURN);
}

void TBAE_BBPlayer::BaseLeadSlowReturnStart() {
    const RequestScope request = Request("BaseLeadSlowReturnStart");
    if (!m_tPlayer) return;
    LeadReturnCast(*this, *m_tPlayer,
                   QueueStatus(S::eTBA_LEAD_RETURN_CAST, DT::eTDT_TARGET, MotionTime(PMT::ePMT_R_RUN_CAST_L)),
                   S::eTBA_LEAD_SLOW_RETURN);
}

// ---------------------------------------------------------------- pick-off returns

float TBAE_BBPlayer::PickOffStartRate(RUNNER_LEAD_DIST eLead) {
    // The rate is the share of the dive motion that is skipped. The further out he stands, the
    // less is skipped: 0.3 at level 0, but only 0.05 at level 3, so a long lead makes for a longer
    // way back.
    switch (eLead) {
        case LD::eRLD_B_NONE: return 0.3f;
        case LD::eRLD_F_1ST:
        case LD::eRLD_B_1ST: return 0.25f;
        case LD::eRLD_F_2ST:
        case LD::eRLD_B_2ST: return 0.15f;
        case LD::eRLD_F_3ST: return 0.05f;
        default: return 0.0f;
    }
}

void TBAE_BBPlayer::PiackOffBaseLeadReturnWait(float fThrowMotionTime) {
    const RequestScope request = Request("PiackOffBaseLeadReturnWait", fThrowMotionTime);
    if (!m_tPlayer) return;
    TBAEPlayer& runner = *m_tPlayer;
    // The order matters: the placement needs a standing state such as eRRE_1B, and the next call
    // replaces it with eRRE_BACK_TO_1B.
    RunnerLeadResetPosition_NoMotion();
    ChangeRunnerStateByLeadReturn();
    // With a throw motion of 1.2 and a rule value of 0.1 he waits 0.9 + 0.1 = 1.0. As with the
    // steal, speed rate 0 takes the MIN row and rate 1 the MAX row.
    const float wait = (fThrowMotionTime - kPickOffWaitLead) + Lerp01(BatterRule(BATTER_RULE::eBR_PICOFF_WAIT_MIN),
                                                                      BatterRule(BATTER_RULE::eBR_PICOFF_WAIT_MAX),
                                                                      SpeedRate(runner));
    SetMoveInPlace(QueueStatus(S::eTBA_POFF_LEAD_RETURN_WAIT, DT::eTDT_MOVE, wait), BodyPosition(), runner.PR_ROLE());
}

void TBAE_BBPlayer::PickOffBaseLeadReturnStart() {
    const RequestScope request = Request("PickOffBaseLeadReturnStart");
    if (!m_tPlayer) return;
    TBAEPlayer& runner = *m_tPlayer;
    const float m = MotionTime(PMT::ePMT_R_LEAD_SLIDING);
    const float r = PickOffStartRate(m_eRunnerLeadDist);
    // The length leaves out the skipped opening and the closing share. With m = 1.0 and r = 0.25
    // it is 1.0 - 0.25 - 0.33 = 0.42. The follow-up status adds 0.33, and the two together make
    // 0.75, the part of the motion that is really played.
    TBAStatus& dive = QueueStatus(S::eTBA_POFF_LEAD_RETURN, DT::eTDT_TARGET, m - m * r - kDiveEndRate * m);
    // The closing share of the dive rides in the target point's first coordinate.
    TBE_TARGET target = dive.D.Get<TBE_TARGET>();
    target.iTarget = static_cast<int32_t>(S::eTBA_POFF_LEAD_RETURN_WAIT);
    target.v3Target.x = kDiveEndRate * m;
    dive.D.Set(target);
    RS back;
    BR base;
    if (BackStateOfRole(runner.PLAYER_ROLE(), back, base)) {
        runner.RUN_STATE(back);
        // He turns before he is moved: once he stands on the base, the base no longer gives him a
        // direction to face.
        runner.LookAt(Base(base), false);
        runner.SetPosition(Base(base));
    }
    // The motion must start at the same r that shortened the status above, or the motion and the
    // two statuses would not end together.
    runner.PlayAnimationForce(PMT::ePMT_R_LEAD_SLIDING, r);
}

}  // namespace ballpark
