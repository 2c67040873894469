// The runner's arrival at the end of a leg: the computer's decision whether he goes on to the next
// base or stops, its record on the runner, the base reach at the end of the run, and the check in
// the last 9.3 m of a leg that asks for the decision and then replaces the run with a slide, a stop
// or a run-through onto the base.
#include <any>

#include "foundation/BehaviourExt.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBHitBallObject.h"
#include "match/physics/MatchContext.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/TBAEPlayer.h"
#include "match/status/TBAE_BBPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"

namespace ballpark {

namespace {

using S = TBA_STATUS;
using RS = RUNNER_STATE;
using BR = BASE_ROLE;
using RAT = RUNNER_ADVANCE_TYPE;
using NC = NOTIFY_COMMAND;
using PMT = PLAYER_MOTION_TYPE;

// A direct throw beats the runner unless it takes this much longer than his over-run.
constexpr float kThrowRaceRatio = 1.1f;
// A catch player holding the ball this far from home plate or nearer stops the runner.
constexpr float kDeepCatchDist = 100.0f;
// A thrown ball this far from its receiver leaves the runner time when no direct throw follows.
constexpr float kFarThrowDist = 30.0f;
// The arrival windows (metres from the base) once less than kCheckDist of the leg is left.
constexpr float kCheckDist = 9.3f;
constexpr float kSlideFar = 6.2f;
constexpr float kSlideNear = 4.0f;
constexpr float kRunThroughDist = 3.0f;
constexpr float kStopDist = 1.7f;
// The outfielder-only decision: the defence's time is stretched by this, and a standing runner
// needs this much to spare.
constexpr float kOutfielderTimeScale = 1.5f;
constexpr float kOutfielderSpare = 0.5f;

// The next base (for the throw) and the over-run base of a run state; false for a state with none.
bool NextAndOverRun(RS eRState, BR& eNext, BR& eOverRun) {
    switch (eRState) {
        case RS::eRRE_TO_1B:
        case RS::eRRE_1B: eNext = BR::eBR_2BASE; eOverRun = BR::eBR_1BASE; return true;
        case RS::eRRE_TO_2B:
        case RS::eRRE_2B: eNext = BR::eBR_3BASE; eOverRun = BR::eBR_2BASE; return true;
        case RS::eRRE_TO_3B:
        case RS::eRRE_3B: eNext = BR::eBR_HOME_BASE; eOverRun = BR::eBR_3BASE; return true;
        default: return false;
    }
}

bool IsHomeBound(RS eRState) { return eRState == RS::eRRE_TO_HOME || eRState == RS::eRRE_HOME; }

// The race of the last receiver's throw from where he stands to the next base against the runner's
// over-run: advance when the throw takes more than 1.1 times as long; bNoDirect when his throw does
// not carry there.
bool ThrowRace(TBAEPlayer& runner, TBAEPlayer& receiver, BR eNext, BR eOverRun, bool bNoDirect) {
    const Vector3 at = receiver.GetPosition();
    if (!receiver.CheckDirectThrow2Base(&receiver, at, eNext)) return bNoDirect;
    float t = 0.0f;
    if (!receiver.CheckDirectThrowTime(&receiver, at, eNext, t)) return false;
    const float o = runner.CalcRunnerOverRunTime(eOverRun);
    return o > 0.0f ? t / o > kThrowRaceRatio : true;
}

}  // namespace

// ---------------------------------------------------------------- the decision

bool TBAE_BBPlayer::CalcAIRunnerAdvance() {
    if (!m_tPlayer) return false;
    TBAEPlayer& runner = *m_tPlayer;
    if (runner.PLAYER_ROLE() == SIPLAYER_ROLE::eSR_OUTER) return false;
    TBAEPlayInfo* play = PLAY_INFO();
    TBAETeam* defense = play ? play->DEFENSE_TEAM() : nullptr;
    TBAETeam* attack = play ? play->ATTACK_TEAM() : nullptr;
    if (!defense || !attack) return false;
    const float now = MatchContext::CLOCK(PLAY_CONTEXT());
    const float catchTime = defense->BallCatchTime();
    const float d = catchTime - now;
    const RS state = runner.RUN_STATE();
    TBAEPlayer* ahead = attack->ATTACK_RUNNER()->FindNextBaseRunner(&runner);
    const bool aheadOrdered = ahead && ahead->R_ADVANCE() == RAT::eRAT_ADVANCE;
    BR next = BR::eBR_NONE;
    BR overRun = BR::eBR_NONE;
    const bool hasNext = NextAndOverRun(state, next, overRun);
    const BBBallManager* balls = MatchContext::BALLS(PLAY_CONTEXT());
    BBThrowBallObject* thrown = balls ? balls->THROW_BALL() : nullptr;
    TBAEPlayer* receiver = defense->LAST_RECVPLAYER();

    // The ball is still on its way to the fielder: only the outfielder's lost race lets him go, and
    // only when the runner ahead is going too.
    if (now < catchTime) {
        if (runner.CalcBallCatchProcess(d) != RAT::eRAT_ADVANCE) return false;
        return !ahead || aheadOrdered || IsHomeBound(ahead->RUN_STATE());
    }
    if (ahead) {
        if (thrown) {
            if (!receiver || receiver->IsBasePlayer() || !hasNext) return false;
            return ThrowRace(runner, *receiver, next, overRun, true);
        }
        if (!aheadOrdered) return false;
        TBAEPlayer* holder = nullptr;
        TBAEPlayer* thrower = defense->LAST_THROWPLAYER();
        if (!thrower) return runner.CalcBallCatchProcess(d) == RAT::eRAT_ADVANCE;
        if (thrower->IsBallAttached()) {
            holder = thrower;
        } else {
            if (!receiver) return runner.CalcBallCatchProcess(d) == RAT::eRAT_ADVANCE;
            if (receiver->IsBallAttached()) holder = receiver;
        }
        if (holder) return !holder->IS_INFIELDER() && state == RS::eRRE_TO_3B;
        if (!hasNext) return true;
        return ThrowRace(runner, *receiver, next, overRun, true);
    }
    TBAEPlayer* catcher = defense->CatchPlayer();
    if (catcher && catcher->IsBallAttached()) {
        if (catcher->IS_INFIELDER()) return false;
        if (catcher->GetPosition().magnitude() <= kDeepCatchDist) return false;
        return !IsHomeBound(state);
    }
    if (!defense->LAST_THROWPLAYER() || !thrown || !receiver || receiver->IsBasePlayer() || !hasNext) return false;
    const bool far = Vector3::Distance(receiver->GetPosition(), thrown->GetPosition()) > kFarThrowDist;
    return ThrowRace(runner, *receiver, next, overRun, far);
}

bool TBAE_BBPlayer::CheckAdance() {
    const RequestScope request = Request("CheckAdance");
    return CalcAIRunnerAdvance();
}

void TBAE_BBPlayer::CalcRunnerAdvance() {
    const RequestScope request = Request("CalcRunnerAdvance");
    TBAEPlayInfo* play = PLAY_INFO();
    if (play && play->IsRTPlay()) {
        CalcRTPlayRunnerAdvance();
        return;
    }
    if (CalcAIRunnerAdvance())
        ActiveActionAdvance();
    else
        StopActionAdvance();
}

void TBAE_BBPlayer::ActiveActionAdvance() {
    const RequestScope request = Request("ActiveActionAdvance");
    if (!m_tPlayer) return;
    m_tPlayer->NCommand(NC::eNC_ACTIVE_ADVANCE);
    m_tPlayer->R_ADVANCE(RAT::eRAT_ADVANCE);
    TBAEPlayInfo* play = PLAY_INFO();
    if (play && play->MY_TEAM() && play->MY_TEAM() == play->ATTACK_TEAM())
        m_tPlayer->RaisePlayEvent(PLAY_EVENT::ePE_TBA_RUNNER_ACTIVE_ADVANCE, m_tPlayer);
}

void TBAE_BBPlayer::StopActionAdvance() {
    const RequestScope request = Request("StopActionAdvance");
    if (!m_tPlayer) return;
    m_tPlayer->NCommand(NC::eNC_ACTIVE_ADVANCE_STOP);
    m_tPlayer->R_ADVANCE(RAT::eRAT_NONE);
}

bool TBAE_BBPlayer::CalcRunner1BAdvanceStop() const {
    TBAEPlayInfo* play = PLAY_INFO();
    const TBAETeam* defense = play ? play->DEFENSE_TEAM() : nullptr;
    const TBAEPlayer* catcher = defense ? defense->CatchPlayer() : nullptr;
    return catcher && catcher->IS_INFIELDER();
}

bool TBAE_BBPlayer::ReachWithAdvanceOrder(const Vector3& v3EndPos) {
    if (!m_tPlayer) return false;
    TBAEPlayer& runner = *m_tPlayer;
    TBAEPlayInfo* play = PLAY_INFO();
    const bool reached = play && runner.ProcessReach(play);
    SetPosition(v3EndPos);
    if (!reached || runner.R_ADVANCE() != RAT::eRAT_ADVANCE) return false;
    const TBAERunnerManager* runners = runner.PLAYER_TEAM() ? runner.PLAYER_TEAM()->ATTACK_RUNNER() : nullptr;
    // The runner ahead who stands still holds the order up until he goes.
    const TBAEPlayer* ahead = runners ? runners->FindNextBaseRunner(&runner) : nullptr;
    return !ahead || ahead->R_ADVANCE() == RAT::eRAT_ADVANCE || IsHomeBound(ahead->RUN_STATE());
}

void TBAE_BBPlayer::AIPlayerBaseReach(const Vector3& v3EndPos) {
    const RequestScope request = Request("AIPlayerBaseReach", v3EndPos);
    if (!ReachWithAdvanceOrder(v3EndPos)) return;
    TBAEPlayer& runner = *m_tPlayer;
    TBAERunnerManager* runners = runner.PLAYER_TEAM() ? runner.PLAYER_TEAM()->ATTACK_RUNNER() : nullptr;
    if (runner.ProcessAdvance()) {
        BaseRunAdvance();
        if (runners) runners->RunnerRunStartEvent4Action(&runner);
    }
    runner.NCommand(NC::eNC_NONE);
    runner.R_ADVANCE(RAT::eRAT_NONE);
    runner.RaisePlayEvent(PLAY_EVENT::ePE_TBA_RUNNER_CLEAR_ADVANCE, &runner);
}

void TBAE_BBPlayer::CalcNoneNextRunnerAdvanceByOutfielder() {
    const RequestScope request = Request("CalcNoneNextRunnerAdvanceByOutfielder");
    if (!m_tPlayer) return;
    TBAEPlayer& runner = *m_tPlayer;
    TBAEPlayInfo* play = PLAY_INFO();
    TBAETeam* defense = play ? play->DEFENSE_TEAM() : nullptr;
    TBAEPlayer* catcher = defense ? defense->CatchPlayer() : nullptr;
    const float t0 = defense ? defense->BallCatchTime() - MatchContext::CLOCK(PLAY_CONTEXT()) : 0.0f;
    const RS state = runner.RUN_STATE();
    const bool running = state == RS::eRRE_TO_1B || state == RS::eRRE_TO_2B || state == RS::eRRE_TO_3B;
    const bool standing = state == RS::eRRE_1B || state == RS::eRRE_2B || state == RS::eRRE_3B;
    if (!running && !standing) {
        StopActionAdvance();
        return;
    }
    if (standing && defense &&
        (defense->BallResult() == BALL_RESULT::eBR_FLY_RESULT || defense->BallResult() == BALL_RESULT::eBR_FLY_CATCH_RESULT)) {
        // Under a fly ball he stays, without the play event of a recorded decision.
        runner.NCommand(NC::eNC_ACTIVE_ADVANCE_STOP);
        runner.R_ADVANCE(RAT::eRAT_NONE);
        return;
    }
    BR next = BR::eBR_NONE;
    float r = runner.CalcNextBaseReachTime(next);
    if (running) r += runner.CalcRunnerBaseReachTIme();
    float w = 0.0f;
    if (!catcher || !catcher->CalcThrowTime2BaseFromOutFielder(next, w)) {
        ActiveActionAdvance();
        return;
    }
    const float T = (t0 + w) * kOutfielderTimeScale;
    const bool go = running ? r < T : (r < T && T - r > kOutfielderSpare);
    if (go)
        ActiveActionAdvance();
    else
        StopActionAdvance();
}

// ---------------------------------------------------------------- the arrival

bool TBAE_BBPlayer::CheckNeedSliding() const {
    if (!m_tPlayer) return false;
    const TBAEPlayer& runner = *m_tPlayer;
    const RS state = runner.RUN_STATE();
    if (state == RS::eRRE_TO_1B) return true;
    if (runner.PLAYER_ROLE() == SIPLAYER_ROLE::eSR_OUTER) return state != RS::eRRE_OUT_T_1B;
    if (state == RS::eRRE_1B || state == RS::eRRE_2B || state == RS::eRRE_3B || state == RS::eRRE_HOME) return false;
    TBAEPlayInfo* play = PLAY_INFO();
    TBAETeam* defense = play ? play->DEFENSE_TEAM() : nullptr;
    if (!defense) return false;
    const TBAEPlayer* catcher = defense->CatchPlayer();
    const TBAEPlayer* receiver = defense->LAST_RECVPLAYER();
    if (state == RS::eRRE_TO_2B && ((catcher && catcher->IS_INFIELDER()) || (receiver && receiver->IS_INFIELDER())))
        return true;
    const TBAEPlayer* cover = defense->BASE_MANAGER()->GetBasePlayer(state);
    return cover && (cover->IsBallAttached() || cover == receiver);
}

void TBAE_BBPlayer::CalcRunnerSliding(float fRate, const Vector3& v3Pos) {
    if (!m_tPlayer || !m_TBAStaus) return;
    TBAEPlayer& runner = *m_tPlayer;
    const Vector3 end = m_TBAStaus->D.MoveEnd();
    const float L = Vector3::Distance(m_TBAStaus->D.MoveStart(), end);
    if (L - L * fRate >= kCheckDist) return;
    const float e = Vector3::Distance(end, v3Pos);

    // Queues the arrival status (its motion and the base point), sets the notification, and sets the
    // body on the base in the arrival motion.
    auto arrive = [&](S id, PMT motion, float rate, const NC* command) {
        TBAStatus& arrival = QueueStatus(id, TBE_DATA_TYPE::eTDT_REPOSITION, rate * MotionTime(motion));
        TBE_REPOSITION rep = arrival.D.Get<TBE_REPOSITION>();
        rep.ePMotion = motion;
        rep.v3Pos = end;
        arrival.D.Set(rep);
        if (command) runner.NCommand(*command);
        runner.SetPosition(end);
        runner.PlayAnimation(motion, 0.0f);
    };
    static constexpr NC kStop = NC::eNC_RUNNER_BASE_STOP;
    static constexpr NC kThrough = NC::eNC_RUNNER_1B_FINISH;
    static constexpr NC kSlide1 = NC::eNC_RUNNER_SLIDING1;
    static constexpr NC kSlide2 = NC::eNC_RUNNER_SLIDING2;
    auto stop = [&]() {
        if (e < kStopDist) arrive(S::eTBA_BASE_SLIDING, PMT::ePMT_R_BASE_STOP, 0.16f, &kStop);
    };

    switch (runner.NCommand()) {
        case NC::eNC_ACTIVE_ADVANCE: return;  // he runs on; the base is taken when the run ends
        case NC::eNC_ACTIVE_ADVANCE_STOP:
        case NC::eNC_RUNNER_REOUTCH:
            if (!CheckNeedSliding()) {
                stop();
            } else if (runner.RUN_STATE() == RS::eRRE_TO_1B) {
                if (!CalcRunner1BAdvanceStop())
                    stop();
                else if (e < kRunThroughDist)
                    arrive(S::eTBA_BASE_SLIDING, PMT::ePMT_R_FINISH, 0.09f, &kThrough);
            } else if (e > kSlideNear && e < kSlideFar) {
                runner.LookAt(end, false);
                arrive(S::eTBA_BASE_SLIDING, PMT::ePMT_R_SLIDING_1, 0.58f, &kSlide1);
            } else {
                stop();
            }
            return;
        case NC::eNC_RUNNER_OUT:
            switch (runner.RUN_STATE()) {
                case RS::eRRE_OUT_T_1B:
                    if (e < kRunThroughDist) arrive(S::eTBA_RUNNER_OUT_BASE_SLIDING, PMT::ePMT_R_FINISH, 0.0f, nullptr);
                    break;
                case RS::eRRE_OUT_T_2B:
                case RS::eRRE_OUT_T_3B:
                    if (e > kSlideNear && e < kSlideFar)
                        arrive(S::eTBA_RUNNER_OUT_BASE_SLIDING, PMT::ePMT_R_SLIDING_2, 1.0f, nullptr);
                    break;
                default: break;
            }
            return;
        case NC::eNC_RUNNER_SLIDING1_ACTION:
            if (e < kSlideFar) arrive(S::eTBA_BASE_SLIDING, PMT::ePMT_R_SLIDING_1, 0.58f, &kSlide1);
            return;
        case NC::eNC_RUNNER_SLIDING2_ACTION:
            if (e < kSlideFar) arrive(S::eTBA_BASE_SLIDING, PMT::ePMT_R_SLIDING_2, 0.98f, &kSlide2);
            return;
        default: CalcRunnerAdvance(); return;
    }
}

}  // namespace ballpark
