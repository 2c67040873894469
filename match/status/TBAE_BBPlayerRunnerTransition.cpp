// The status-end transitions of the batter's statuses (54 to 68) and the runner's (69 to 95, 120 to
// 124). They are the only branches that read the status replacing the finished one: a swing or a run
// cut short by the runner-out motion or by an arrival does not start its usual follow-on.
#include <any>

#include "engine/enum/Enum.h"
#include "foundation/BehaviourExt.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/MatchContext.h"
#include "match/physics/TBParameter.h"
#include "match/players/ATTACH_EQUIP.h"
#include "match/players/DefenseMath.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/TBAEPlayer.h"
#include "match/status/TBAE_BBPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "tables/TMATCHPLAYER_STATE.h"

namespace ballpark {

namespace {

using S = TBA_STATUS;
using RS = RUNNER_STATE;
using BR = BASE_ROLE;
using NC = NOTIFY_COMMAND;
using PMT = PLAYER_MOTION_TYPE;
using DT = TBE_DATA_TYPE;

// The arrival statuses after a lead return last this share of their motion.
constexpr float kReturnStepRate = 0.2f;
// The waits at home plate after a slide of either kind and after a stop.
constexpr float kHomeWaitSlide1 = 2.2f;
constexpr float kHomeWaitSlide2 = 1.1f;
constexpr float kHomeWaitStop = 0.5f;

Vector3 Base(BR eBRole) { return TBAEPlayer::GetBasePosition(eBRole); }

TBAETeam* DefenseTeam(const TBAE_BBPlayer& brain) {
    TBAEPlayInfo* play = brain.PLAY_INFO();
    return play ? play->DEFENSE_TEAM() : nullptr;
}

DTEAM_RESULT DefenseResult(const TBAE_BBPlayer& brain) {
    // Without a defense team the result reads as eDR_NORMAL, so none of the foul, home run or
    // pick-off branches is taken.
    const TBAETeam* defense = DefenseTeam(brain);
    return defense ? defense->DR_RESULT() : DTEAM_RESULT::eDR_NORMAL;
}

bool IsPickOffResult(DTEAM_RESULT eResult) {
    return eResult == DTEAM_RESULT::eDR_PICK_OFF_1B || eResult == DTEAM_RESULT::eDR_PICK_OFF_2B ||
           eResult == DTEAM_RESULT::eDR_PICK_OFF_3B;
}

// The base a returning runner goes back to: by his running-back state, the origin otherwise.
Vector3 ReturnBase(RS eRState) {
    // Only the three running-back states have a base here. A caller has to ask while the runner is
    // still in one of them, which is why the turn sets that state before any return step is
    // queued.
    switch (eRState) {
        case RS::eRRE_BACK_TO_1B: return Base(BR::eBR_1BASE);
        case RS::eRRE_BACK_TO_2B: return Base(BR::eBR_2BASE);
        case RS::eRRE_BACK_TO_3B: return Base(BR::eBR_3BASE);
        default: return Vector3::zero();
    }
}

// The last step of a lead return, on the base: the runner there in the return motion, the queued
// status's target payload the base and the motion.
void ReturnStep(TBAEPlayer& runner, TBAStatus& step, PMT ePMotion) {
    const Vector3 base = ReturnBase(runner.RUN_STATE());
    // The turn comes before the placement, since from the base itself there would be no direction
    // toward it.
    runner.LookAt(base, false);
    runner.SetPosition(base);
    runner.PlayAnimationForce(ePMotion, 0.0f);
    // The payload is read, changed and set back, so fields other than the motion and the target
    // keep their values.
    TBE_TARGET target = step.D.Get<TBE_TARGET>();
    target.ePMotion = ePMotion;
    target.v3Target = base;
    step.D.Set(target);
}

}  // namespace

void TBAE_BBPlayer::OnExitBatterStatus(const TBAStatus& tCurrent, const TBAStatus& tNext) {
    // The player is used without a test, so this may only be called with a player set. The same
    // holds for the runner's transitions.
    TBAEPlayer& player = *m_tPlayer;
    switch (tCurrent.m_eStatus) {
        case S::eTBA_BATTER_READY_WAIT: {
            // A batter who has squared to bunt stays in that pose: no ready status is queued and
            // the ready motion does not start.
            if (player.LAST_MOTION() == PMT::ePMT_B_BUNT_START) break;
            const float t = MotionTime(PMT::ePMT_B_READY);
            QueueStatus(S::eTBA_BATTER_READY, DT::eTDT_NO_BODY, t);
            // The ready motion ends as the pitch reaches the zone.
            const TBParameter* pitch = MatchContext::PARAMS(PLAY_CONTEXT());
            const float ztime = pitch ? pitch->ZTIME() : 0.0f;
            // The rate squeezes or stretches the motion to the pitch: with t = 1.2 and ztime = 0.6
            // it plays at rate 2 and is over in 0.6. Without a pitch, or with a time of 0, it
            // plays at its own speed and the division is avoided.
            player.PlayAnimationRate(PMT::ePMT_B_READY, ztime > 0.0f ? t / ztime : 1.0f, 0.0f);
            break;
        }
        case S::eTBA_HIT_START:
        case S::eTBA_SLASH_HIT: m_tPlayer->RaisePlayEvent(PLAY_EVENT::ePE_TBA_BATTER_HIT_START, nullptr); break;
        // The payload's target point, written when the status was queued, is handed on to the hit.
        case S::eTBA_SLASH_HIT_START: BatterSlashHit(tCurrent.D.Get<TBE_TARGET>().v3Target); break;
        case S::eTBA_HIT_SWING: {
            // The bat is put away before the test below, so this also happens when the out motion
            // replaces the swing.
            if (TBAEObject* body = player.POBJECT()) body->ActiveEquip(ATTACH_EQUIP::eAE_BAT, false);
            if (tNext.m_eStatus == S::eTBA_RUNNER_OUT_MOTION) break;
            const Vector3 from = tCurrent.D.MoveEnd();
            const Vector3 first = Base(BR::eBR_1BASE);
            const TBAETeam* defense = DefenseTeam(*this);
            const DTEAM_RESULT result = DefenseResult(*this);
            const TBAEPlayer* catcher = defense ? defense->CatchPlayer() : nullptr;
            // The team result is tested before the fielder, so a foul or a home run decides the
            // run whoever the catching player is. Otherwise an infielder means the straight run to
            // first, while an outfielder or no catching player means the rounded one.
            if (result == DTEAM_RESULT::eDR_CALL_FOUL_BALL)
                RunnerSlowRun(first);
            else if (result == DTEAM_RESULT::eDR_HOME_RUN)
                BatterHomeRunRun(from, first);
            else if (catcher && catcher->IS_INFIELDER())
                BatterBaseRun(from, first);
            else
                BatterRoundBaseRun(from, first);
            break;
        }
        case S::eTBA_BUNT_CANCEL_WAIT: BatterBuntCancel(); break;
        case S::eTBA_BUNT_HIT_START: m_tPlayer->RaisePlayEvent(PLAY_EVENT::ePE_TBA_BATTER_BUNT_HIT, nullptr); break;
        default: break;
    }
}

void TBAE_BBPlayer::OnExitRunnerStatus(const TBAStatus& tCurrent, const TBAStatus& tNext) {
    TBAEPlayer& player = *m_tPlayer;
    switch (tCurrent.m_eStatus) {
        case S::eTBA_BATTER_BASERUN:
        case S::eTBA_BATTER_ROUND_BASERUN:
        case S::eTBA_BASE_RUN:
        case S::eTBA_BASE_RUN_ROUND: {
            // A run that gives way to a slide has not arrived yet: SlideEnd deals with the base
            // later. A runner going into the out motion does not arrive at all.
            if (tNext.m_eStatus == S::eTBA_BASE_SLIDING || tNext.m_eStatus == S::eTBA_RUNNER_OUT_MOTION) break;
            switch (player.NCommand()) {
                // These commands end the whole transition without an arrival. A break would leave
                // only the inner switch and fall into the arrival code below, so this has to be a
                // return.
                case NC::eNC_ACTTION_STEALBASE:
                case NC::eNC_BACK_BASE:
                case NC::eNC_RUNNER_SLIDING1:
                case NC::eNC_RUNNER_SLIDING2:
                case NC::eNC_RUNNER_1B_FINISH:
                case NC::eNC_RUNNER_BASE_STOP:
                case NC::eNC_RUNNER_OUT: return;
                default: break;
            }
            TBAEPlayInfo* play = PLAY_INFO();
            // All three arrival methods get the same point, the planned end of the run. Without
            // play info the runner is handled as in a play that is not real-time.
            if (play && play->IsRTPlay()) {
                if (play->MustCalcRTPlay())
                    RTPlayerCalcBaseReach(tCurrent.D.MoveEnd());
                else
                    RTPlayerBaseReach(tCurrent.D.MoveEnd());
            } else {
                AIPlayerBaseReach(tCurrent.D.MoveEnd());
            }
            break;
        }
        case S::eTBA_STEALBASE_WAIT: StealBaseRunStart(); break;
        case S::eTBA_BASE_RUN_CAST: RunStartEnd(); break;
        case S::eTBA_BASE_SLIDING: SlideEnd(); break;
        case S::eTBA_POFF_LEAD_RETURN_WAIT: {
            const DTEAM_RESULT result = DefenseResult(*this);
            // The result is read when the wait ends, not when it began, so it decides here whether
            // he dives or goes back by the ordinary quick return.
            if (IsPickOffResult(result)) {
                PickOffLeadReturnStart();
                break;
            }
            LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED,
                                  " 픽오프인테 여기로 들어오면 안됨.!! 팀결과 = " + Enum<DTEAM_RESULT>::ToString(result));
            // Without a pick-off to dive back from, he returns from his lead as after a pitch, and
            // so takes his base again instead of waiting off it.
            BaseLeadReturnStart();
            break;
        }
        case S::eTBA_POFF_LEAD_RETURN: {
            TBAEPlayInfo* play = PLAY_INFO();
            // PickOffBaseLeadReturnStart has already put him on the base, so the reach is handled
            // now, before the closing share of the dive has played.
            const bool reached = play && player.ProcessReach(play);
            // An unfinished reach is expected for a runner who is out and is not logged. For
            // others it is only logged, and the closing status follows in both cases.
            if (!reached && player.PLAYER_ROLE() != SIPLAYER_ROLE::eSR_OUTER)
                LOG_MANAGER::LogError(COLOR_TYPE::eCT_YELLOW, "eTBA_LEAD_RETURN_END 오류!!");
            // The x coordinate holds a time, not a place: the closing 0.33 of the slide motion,
            // stored when the dive was queued.
            QueueStatus(S::eTBA_POFF_LEAD_RETURN_END, DT::eTDT_NO_BODY, tCurrent.D.Get<TBE_TARGET>().v3Target.x);
            break;
        }
        case S::eTBA_POFF_LEAD_RETURN_END:
            // The closing pose follows only if the dive is still the last motion played. If
            // something else has started meanwhile, it is left alone.
            if (player.LAST_MOTION() == PMT::ePMT_R_LEAD_SLIDING)
                PlayerMotionStatus(player.PLAYER_ROLE() == SIPLAYER_ROLE::eSR_OUTER ? PMT::ePMT_R_SLIDING_1_OUT
                                                                                     : PMT::ePMT_R_SLIDING_1_END,
                                   true);
            break;
        case S::eTBA_LEAD_RETURN_CAST: LeadReturnCastEnd(tCurrent); break;
        case S::eTBA_LEAD_RETURN:
            // He is first set to the end of his run, so that the turn inside ReturnStep is made
            // from there. ReturnStep then moves him the rest of the way onto the base.
            player.SetPosition(tCurrent.D.MoveEnd());
            ReturnStep(player,
                       QueueStatus(S::eTBA_LEAD_RETURN_END, DT::eTDT_TARGET,
                                   MotionTime(PMT::ePMT_R_LEAD_RETURN) * kReturnStepRate),
                       PMT::ePMT_R_LEAD_RETURN);
            break;
        case S::eTBA_LEAD_SLOW_RETURN:
            player.SetPosition(tCurrent.D.MoveEnd());
            ReturnStep(player,
                       QueueStatus(S::eTBA_LEAD_SLOW_RETURN_END, DT::eTDT_TARGET,
                                   MotionTime(PMT::ePMT_R_LEAD_RETURN_SLOW) * kReturnStepRate),
                       PMT::ePMT_R_LEAD_RETURN_SLOW);
            break;
        case S::eTBA_LEAD_RETURN_END:
        case S::eTBA_LEAD_SLOW_RETURN_END:
            // The base is reached here for the quick and the slow return alike, whether or not
            // LeadReturnCastEnd had him run part of the way first.
            if (TBAEPlayInfo* play = PLAY_INFO()) player.ProcessReach(play);
            break;
        case S::eTBA_RUNNER_WAIT: {
            const TBAEPlayInfo* play = PLAY_INFO();
            // Without play info or a team, home is false and he heads for the dugout on the third
            // base side.
            const bool home = play && player.PLAYER_TEAM() && player.PLAYER_TEAM() == play->HOME_TEAM();
            RunnerSlowRun(DefenseMath::ObjectPosition(home ? OBJECT_POSITION::eOP_DUGOUT_1ST
                                                           : OBJECT_POSITION::eOP_DUGOUT_3ST));
            break;
        }
        case S::eTBA_LEAD_ADD:
        case S::eTBA_LEAD_SUB:
            // The lead steps leave him at the start of the move, so this line is what makes the
            // new lead position real. Without it he would stand one step behind his lead value.
            player.SetPosition(tCurrent.D.MoveEnd());
            player.PlayAnimation(PMT::ePMT_R_LEAD_WAIT, 0.0f);
            break;
        case S::eTBA_RUNNER_OUT: RunnerSlowRun(DefenseMath::ObjectPosition(OBJECT_POSITION::eOP_DUGOUT_1ST)); break;
        case S::eTBA_RUNNER_OUT_BASE_SLIDING:
            if (tCurrent.D.Get<TBE_REPOSITION>().ePMotion == PMT::ePMT_R_SLIDING_2)
                player.PlayAnimation(PMT::ePMT_R_SLIDING_2_OUT, 0.0f);
            break;
        case S::eTBA_SLOW_RUN: {
            const TBAEPlayInfo* play = PLAY_INFO();
            if (play && player.PLAYER_TEAM() && player.PLAYER_TEAM() == play->DEFENSE_TEAM()) {
                // In the state eTPS_QRB9_RTPLAY_START a fielder gets no wait motion from here.
                // Without a play context the state reads as eTPS_NONE, and the motion is played.
                if ((PLAY_CONTEXT() ? PLAY_CONTEXT()->MatchState() : TMATCHPLAYER_STATE::eTPS_NONE) != TMATCHPLAYER_STATE::eTPS_QRB9_RTPLAY_START)
                    player.PlayAnimation(PMT::ePMT_DC_WAIT_00_C, 0.0f);
            } else {
                player.PlayAnimation(PMT::ePMT_R_WAIT, 0.0f);
            }
            break;
        }
        default: break;
    }
}

void TBAE_BBPlayer::RunStartEnd() {
    TBAEPlayer& runner = *m_tPlayer;
    // After a foul call he only jogs toward the next base. This returns before the command and the
    // status change, so he is not marked as running the bases.
    if (DefenseResult(*this) == DTEAM_RESULT::eDR_CALL_FOUL_BALL) {
        Vector3 next = Vector3::zero();
        switch (runner.RUN_STATE()) {
            case RS::eRRE_3B: next = Base(BR::eBR_HOME_BASE); break;
            case RS::eRRE_2B: next = Base(BR::eBR_3BASE); break;
            case RS::eRRE_1B: next = Base(BR::eBR_2BASE); break;
            default: break;
        }
        RunnerSlowRun(next);
        return;
    }
    // A runner with eNC_RUNNER_REOUTCH keeps that command and skips the fly ball test, going
    // straight to the advance.
    if (runner.NCommand() != NC::eNC_RUNNER_REOUTCH) {
        // A steal goes from announced to under way, and any other command is cleared. If the steal
        // command is still set when the run ends, OnExitRunnerStatus returns there without
        // handling an arrival.
        runner.NCommand(runner.NCommand() == NC::eNC_ACTIVE_STEALBASE ? NC::eNC_ACTTION_STEALBASE : NC::eNC_NONE);
        runner.PSTATUS(PLAYER_STATUS::ePS_RUNNER_BASE_RUN);
        const TBAETeam* defense = DefenseTeam(*this);
        const TBAEPlayInfo* play = PLAY_INFO();
        // With 0 or 1 out he takes a lead and does not run through on a fly ball. With 2 outs the
        // test fails and he runs on.
        if (defense && play && defense->BallResult() == BALL_RESULT::eBR_FLY_RESULT && play->OUT_COUNT() < 2) {
            BaseRunFlyLead();
            return;
        }
    }
    BaseRunAdvance();
}

void TBAE_BBPlayer::SlideEnd() {
    TBAEPlayer& runner = *m_tPlayer;
    // The command is read before ProcessReach, so the switch below works with the one the slide
    // ended on, whatever happens in between.
    const NC command = runner.NCommand();
    // A runner who is out only gets the out pose that fits his slide. He returns before
    // ProcessReach, so the slide does not give him the base.
    if (runner.PLAYER_ROLE() == SIPLAYER_ROLE::eSR_OUTER) {
        if (command == NC::eNC_RUNNER_SLIDING1)
            runner.PlayAnimation(PMT::ePMT_R_SLIDING_1_OUT, 0.0f);
        else if (command == NC::eNC_RUNNER_SLIDING2)
            runner.PlayAnimation(PMT::ePMT_R_SLIDING_2_OUT, 0.0f);
        return;
    }
    TBAEPlayInfo* play = PLAY_INFO();
    if (!play || !runner.ProcessReach(play)) {
        runner.PlayAnimation(runner.CalcNextMotion(), 0.0f);
        return;
    }
    // The state is read after ProcessReach, so a change made there counts. Only a runner at home
    // gets the extra wait; on the other bases the end pose is enough.
    const bool home = runner.RUN_STATE() == RS::eRRE_HOME;
    switch (command) {
        case NC::eNC_ACTIVE_ADVANCE: BaseRunStart(); break;
        case NC::eNC_RUNNER_SLIDING1:
            runner.PlayAnimation(PMT::ePMT_R_SLIDING_1_END, 0.0f);
            if (home) RunnerBasewWait(kHomeWaitSlide1, PMT::ePMT_R_SLIDING_1_END);
            break;
        case NC::eNC_RUNNER_SLIDING2:
            runner.PlayAnimation(PMT::ePMT_R_SLIDING_2_END, 0.0f);
            if (home) RunnerBasewWait(kHomeWaitSlide2, PMT::ePMT_R_SLIDING_2_END);
            break;
        case NC::eNC_RUNNER_BASE_STOP:
            // The stop is used up here: with the command and the advance both cleared, it cannot
            // act again on his next move.
            runner.NCommand(NC::eNC_NONE);
            runner.R_ADVANCE(RUNNER_ADVANCE_TYPE::eRAT_NONE);
            if (home) RunnerBasewWait(kHomeWaitStop, PMT::ePMT_NONE);
            break;
        default: break;
    }
}

void TBAE_BBPlayer::LeadReturnCastEnd(const TBAStatus& tCurrent) {
    TBAEPlayer& runner = *m_tPlayer;
    // The turn stored its follow-up status in iTarget, and any value other than eTBA_LEAD_RETURN
    // is treated as the slow return.
    const bool quick = tCurrent.D.Get<TBE_TARGET>().iTarget == static_cast<int32_t>(S::eTBA_LEAD_RETURN);
    const PMT motion = quick ? PMT::ePMT_R_LEAD_RETURN : PMT::ePMT_R_LEAD_RETURN_SLOW;
    const Vector3 p = BodyPosition();
    const Vector3 b = ReturnBase(runner.RUN_STATE());
    const float D = Vector3::Distance(p, b);
    // s is the distance the return motion covers by itself, so the run has to end that far from
    // the base.
    const float s = runner.GetAnimationRepositionStartDist(motion);
    // With D = 4.5 and s = 1.5 he runs 3.0 and leaves 1.5 for the motion. With D = 1.0 there is
    // nothing to run and he goes to the end status at once. Equal values give a run of length 0.
    if (D < s) {
        // Closer than the motion carries him: the return motion at once, on the base.
        ReturnStep(runner,
                   QueueStatus(quick ? S::eTBA_LEAD_RETURN_END : S::eTBA_LEAD_SLOW_RETURN_END, DT::eTDT_TARGET,
                               MotionTime(motion) * kReturnStepRate),
                   motion);
        return;
    }
    // He first runs the part of the way the motion does not cover.
    const Vector3 e = p + (b - p).normalized() * (D - s);
    // Both returns cover the same stretch from p to e. They differ only in the status, the run
    // time and the motion.
    auto setMove = [&](TBAStatus& s2) {
        TBE_MOVE move = s2.D.Get<TBE_MOVE>();
        move.v3Start = p;
        move.v3End = e;
        s2.D.Set(move);
    };
    if (quick) {
        runner.LookAt(b, false);
        setMove(QueueStatus(S::eTBA_LEAD_RETURN, DT::eTDT_MOVE, runner.CalcRunTime(D - s)));
        runner.PlayAnimationForce(PMT::ePMT_R_RUN, 0.0f);
    } else {
        setMove(QueueStatus(S::eTBA_LEAD_SLOW_RETURN, DT::eTDT_MOVE, TBAEPlayer::CalcSlowRunTime(D - s)));
        // e lies on the way from p to the base, so looking at it turns him the same way as looking
        // at the base.
        runner.LookAt(e, false);
        runner.PlayAnimation(PMT::ePMT_R_RUN_SLOW, 0.0f);
    }
}

}  // namespace ballpark
