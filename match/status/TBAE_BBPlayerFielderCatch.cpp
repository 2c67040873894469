// The catch plays of the action brain: the catch player's approach by his side's fielding command
// (a fly caught standing, jumping or running, a ground ball run at or slid for, a ball chased along
// its track, a plain run), the curved approach of the outfielders, the catch try of an infielder
// sent toward a ball another fielder fields, and the endings of a catch.
#include <algorithm>
#include <cmath>

#include "foundation/R27_GLOBAL.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBHitBallObject.h"
#include "match/physics/BBMath.h"
#include "match/physics/MatchContext.h"
#include "match/physics/TARGET_POS_TYPE.h"
#include "match/players/TBAEObject.h"
#include "match/players/TBAEPlayer.h"
#include "match/status/TBAE_BBPlayer.h"
#include "match/team/PLAYER_AI.h"
#include "match/team/TBAETeam.h"

namespace ballpark {

namespace {

using S = TBA_STATUS;
using PMT = PLAYER_MOTION_TYPE;
using AC = AI_COMMAND;
using PR = PROCESS_ROLE;

// Seconds: a move this short starts no run motion.
constexpr float kMotionlessMove = 0.1f;
// Metres: an infielder this near the ball takes it where he stands; a running fly catch this near
// its approach point starts no run.
constexpr float kStandingCatchDist = 2.2f;
constexpr float kRunApproachDist = 1.0f;
// Seconds: a ground-ball chaser who gets there this much before the ball runs to the spot.
constexpr float kEarlyTrace = 0.3f;
// Metres from the run-out point to the ball: a miss-ready try below the first, a slide below the
// second, a straight run or a blend wait beyond.
constexpr float kCatchTryMissDist = 4.0f;
constexpr float kCatchTrySlideDist = 5.0f;
// Seconds of the short wait after a blend-wait catch try.
constexpr float kCatchTryWait = 0.3f;

// CatchPlayerMidGroundCatchRun and CatchPlayerGroundTrace ask this first: on either result they
// queue a plain run to the spot with no catch motion attached. The two fly-catch methods do not
// ask.
bool LeavesPark(const TBAETeam& team) {
    return team.DR_RESULT() == DTEAM_RESULT::eDR_HOME_RUN || team.DR_RESULT() == DTEAM_RESULT::eDR_2BASE;
}

}  // namespace

// The point comes back through the last argument of DefenceMoveStartPos. Its time and its result
// are dropped here, so each caller works out a duration of its own.
Vector3 TBAE_BBPlayer::CatchTarget() {
    float time = 0.0f;
    Vector3 target;
    PLAYER_AI::DefenceMoveStartPos(m_tPlayer, m_PlayerTeam, time, target);
    return target;
}

// Time left before the ready motion has to start for it to end as the ball arrives. With the catch
// at 3.0, the clock at 1.0 and a motion of 0.5 the move may last 1.5; with the clock at 2.8 the
// sum is -0.3 and becomes 0, so no status gets a negative duration.
float TBAE_BBPlayer::CatchTimeLeft(PLAYER_MOTION_TYPE ePMotion) const {
    return std::max(0.0f, m_PlayerTeam->BallCatchTime() - MatchContext::CLOCK(PLAY_CONTEXT()) - Len(ePMotion));
}

// ---------------------------------------------------------------- the catch player's approach

void TBAE_BBPlayer::DefMoveStartCatchPlayer() {
    Note("DefMoveStartCatchPlayer");
    if (!m_tPlayer || !m_PlayerTeam) return;
    // Outfielders also follow the ball with the look IK. Both the body object and the batted ball
    // have to exist, but the approach below is chosen even when one of them is missing.
    if (!m_tPlayer->IS_INFIELDER()) {
        BBHitBallObject* ball = HitBall();
        if (TBAEObject* body = m_tPlayer->POBJECT(); body && ball) body->SetPlayerLookIK(ball->transform(), true);
    }
    // The team's command picks the approach, and the builders read the same command again, for
    // instance to tell a jump from a standing catch. It must therefore not change between this
    // switch and the call.
    switch (m_PlayerTeam->AICOMMAND()) {
        case AC::eAC_MID_FLY_CATCH_STAND:
        case AC::eAC_MID_FLY_CATCH_JUMP:
        case AC::eAC_FLY_CATCH_STAND: CatchPlayerFlyCatchStand(); break;
        case AC::eAC_MID_FLY_CATCH_RUN:
        case AC::eAC_FLY_CATCH_RUN: CatchPlayerFlyCatchRun(); break;
        case AC::eAC_MID_GROUND_CATCH_RUN:
        case AC::eAC_MID_GROUND_CATCH_SLIDING: CatchPlayerMidGroundCatchRun(); break;
        case AC::eAC_GROUND_TRACE: CatchPlayerGroundTrace(); break;
        // A command without a case still gets the player moving, as a plain run to the catch point
        // timed by his own speed.
        default: CatchPlayerPositionTrace(); break;
    }
}

void TBAE_BBPlayer::CatchPlayerFlyCatchStand() {
    Note("CatchPlayerFlyCatchStand");
    if (!m_tPlayer || !m_PlayerTeam) return;
    TBAEPlayer& player = *m_tPlayer;
    const Vector3 t = CatchTarget();
    // Standing commands from both groups share the fly-ball ready motion; just the jump command
    // has a motion of its own.
    const PMT motion =
        m_PlayerTeam->AICOMMAND() == AC::eAC_MID_FLY_CATCH_JUMP ? PMT::ePMT_DC_JUMPCATCH_READY : PMT::ePMT_DC_FLYBALLCATCH_READY;
    // The catch spot pushed outward, away from home plate, by the ready motion's own travel.
    const Vector3 spot = t + t.normalized() * player.CalcMotionMoveStartDist(motion);
    // The start distance is 0 because the motion's travel is already in the spot: a catch point 30
    // m from home and a travel of 2 m give a spot at 32 m. The duration runs to the player's reach
    // time, not to the ball's catch time, and is held at 0 or above.
    BuildOTFSplineMove(player.GetPosition(), spot, 0.0f, motion,
                       std::max(0.0f, m_PlayerTeam->PLAYER_REACHTIME() - MatchContext::CLOCK(PLAY_CONTEXT())));
    // He faces the catch point itself, not the spot pushed out behind it. This comes after the
    // curve is built, because the curve's bulge and side are measured from the facing he has
    // before the turn.
    player.LookAt(t, false);
    player.PlayAnimation(PMT::ePMT_DC_RUN, 0.0f);
}

void TBAE_BBPlayer::CatchPlayerFlyCatchRun() {
    Note("CatchPlayerFlyCatchRun");
    if (!m_tPlayer || !m_PlayerTeam) return;
    TBAEPlayer& player = *m_tPlayer;
    const Vector3 pos = player.GetPosition();
    const Vector3 t = CatchTarget();
    // The height of the ball at the catch takes part in the choice, so the ready motion can differ
    // for two balls that come down at the same point.
    const PMT motion = player.DEFCalcGroundRunCatchReadyMotion(pos, t, m_PlayerTeam->BALL_CATCH_Y());
    float startDist = 0.0f;
    // This call also fills startDist, the distance from the catch point at which the motion
    // begins, so it has to come before the comparison below.
    const Vector3 approach = player.CalcMotionMovePosition(t, motion, startDist);
    // There is room for a curved run just when he is farther out than the motion's start distance.
    // With a start distance of 3 m, a player 10 m away takes the curve, while one 2 m away moves
    // straight to the approach point. Both moves get the same duration.
    if (Vector3::Distance(pos, t) > startDist) {
        BuildOTFSplineMove(pos, t, startDist, motion, CatchTimeLeft(motion));
    } else {
        QueueStatus(S::eTBA_DEF_CATCH_MOTION_MOVE, TBE_DATA_TYPE::eTDT_MOTION_MOVE, CatchTimeLeft(motion))
            .D.Set(TBE_MOTION_MOVE(pos, approach, t, player.PR_ROLE(), motion, m_PlayerTeam->AICOMMAND()));
    }
    player.LookAt(t, false);
    // The distance is measured to the approach point, not to the catch point. Within 1 m he keeps
    // the motion he is in, since a run would hardly begin before the catch motion takes over.
    if (Vector3::Distance(pos, approach) > kRunApproachDist) player.PlayAnimation(PMT::ePMT_DC_RUN, 0.0f);
}

void TBAE_BBPlayer::CatchPlayerMidGroundCatchRun() {
    Note("CatchPlayerMidGroundCatchRun");
    if (!m_tPlayer || !m_PlayerTeam) return;
    TBAEPlayer& player = *m_tPlayer;
    const Vector3 pos = player.GetPosition();
    const Vector3 t = CatchTarget();
    const float clock = MatchContext::CLOCK(PLAY_CONTEXT());
    // With no catch to make, the run is timed by the player's reach time, and none of the catch
    // motions below is chosen.
    if (LeavesPark(*m_PlayerTeam)) {
        MoveTo(S::eTBA_DEF_MOVE, t, m_PlayerTeam->PLAYER_REACHTIME() - clock);
        player.PlayAnimation(PMT::ePMT_DC_RUN, 0.0f);
        return;
    }
    const float catchY = m_PlayerTeam->BALL_CATCH_Y();
    // An infielder closer than 2.2 m does not run. Both ways through this block return early, so
    // neither the turn nor the run motion at the end of the method is applied to him.
    if (player.IS_INFIELDER() && Vector3::Distance(pos, t) < kStandingCatchDist) {
        if (player.PLAYER_ROLE() == SIPLAYER_ROLE::eSR_PITCHER) {
            TBE_MOTION_MOVE wait;
            // Start, end and target are all his own position, which keeps the pitcher on the spot
            // while the status lasts.
            wait.v3Start = wait.v3End = wait.v3Target = pos;
            wait.ePMotion = PMT::ePMT_DI_CATCH_NORMAL_READY;
            // The stand command replaces the team's run or slide command in the status data, as he
            // makes no approach.
            wait.eAICommand = AC::eAC_MID_GROUND_CATCH_STAND;
            QueueStatus(S::eTBA_DEF_CATCH_WAIT, TBE_DATA_TYPE::eTDT_MOTION_MOVE,
                        CatchTimeLeft(PMT::ePMT_DI_CATCH_NORMAL_READY))
                .D.Set(wait);
            return;
        }
        const PMT motion = player.CalcLineDriveCatchReadyMotion(pos, t, catchY);
        // Unlike CatchTimeLeft this is not held at 0, since the sign decides what follows. With
        // the catch at 2.0 and a motion of 0.5, a clock of 1.0 leaves a wait of 0.5, while a clock
        // of 1.8 gives -0.3 and the motion starts at once.
        const float wait = m_PlayerTeam->BallCatchTime() - clock - Len(motion);
        if (wait <= 0.0f) {
            // The late case plays the motion right here, so its status has no length and no data.
            QueueStatus(S::eTBA_DEF_CATCH_START_MOTION, TBE_DATA_TYPE::eTDT_NO_BODY, 0.0f);
            player.PlayAnimation(motion, 0.0f);
        } else {
            // The early case leaves the present motion running and hands the ready motion to the
            // status, to be used when the wait is over.
            QueueStatus(S::eTBA_DEF_LINEDRIVE_CATCH_WAIT, TBE_DATA_TYPE::eTDT_TARGET, wait)
                .D.Set(TBE_TARGET(0, false, motion, Vector3::zero()));
        }
        return;
    }
    const PMT motion = player.DEFCalcGroundRunCatchReadyMotion(pos, t, catchY);
    float startDist = 0.0f;
    const Vector3 approach = player.CalcMotionMovePosition(t, motion, startDist);
    // Infielders go straight to the approach point; outfielders take a curve, which finds its own
    // end point from startDist. The duration is the same for both.
    if (player.IS_INFIELDER())
        QueueStatus(S::eTBA_DEF_CATCH_MOTION_MOVE, TBE_DATA_TYPE::eTDT_MOTION_MOVE, CatchTimeLeft(motion))
            .D.Set(TBE_MOTION_MOVE(pos, approach, t, player.PR_ROLE(), motion, m_PlayerTeam->AICOMMAND()));
    else
        BuildOTFSplineMove(pos, t, startDist, motion, CatchTimeLeft(motion));
    player.LookAt(t, false);
    player.PlayAnimation(PMT::ePMT_DC_RUN, 0.0f);
}

void TBAE_BBPlayer::CatchPlayerGroundTrace() {
    Note("CatchPlayerGroundTrace");
    if (!m_tPlayer || !m_PlayerTeam) return;
    TBAEPlayer& player = *m_tPlayer;
    const Vector3 pos = player.GetPosition();
    const Vector3 t = CatchTarget();
    const float c = m_PlayerTeam->BallCatchTime();
    const float r = m_PlayerTeam->PLAYER_REACHTIME();
    // The gap counts just when the player is first. If he arrives at 3.5 and the ball at 4.0, he
    // is 0.5 early and runs to the spot; with the ball at 3.7, or with him later than the ball, he
    // goes on to the ground-catch approach.
    if (LeavesPark(*m_PlayerTeam) || (std::fabs(c - r) > kEarlyTrace && c > r)) {
        // Well before the ball, or after a ball out of the park: a plain run to the spot.
        MoveTo(S::eTBA_DEF_MOVE, t, r - MatchContext::CLOCK(PLAY_CONTEXT()));
    } else {
        float startDist = 0.0f;
        const Vector3 approach = player.CalcMotionMovePosition(t, PMT::ePMT_DC_GROUNDCATCH_READY, startDist);
        // This approach lasts as long as his run to the approach point takes, not until the ball's
        // catch time, because here he is barely in time or late.
        QueueStatus(S::eTBA_DEF_CATCH_MOTION_MOVE, TBE_DATA_TYPE::eTDT_MOTION_MOVE,
                    player.CalcRunTime(Vector3::Distance(pos, approach)))
            .D.Set(TBE_MOTION_MOVE(pos, approach, t, player.PR_ROLE(), PMT::ePMT_DC_GROUNDCATCH_READY,
                                   m_PlayerTeam->AICOMMAND()));
    }
    player.LookAt(t, false);
    player.PlayAnimation(PMT::ePMT_DC_RUN, 0.0f);
}

void TBAE_BBPlayer::CatchPlayerPositionTrace() {
    Note("CatchPlayerPositionTrace");
    if (!m_tPlayer) return;
    TBAEPlayer& player = *m_tPlayer;
    const Vector3 t = CatchTarget();
    // The duration comes from his running speed alone; the clock and the ball's catch time play no
    // part.
    MoveTo(S::eTBA_DEF_MOVE, t, player.CalcRunTime(Vector3::Distance(player.GetPosition(), t)));
    player.PlayAnimation(PMT::ePMT_DC_RUN, 0.0f);
}

void TBAE_BBPlayer::BuildOTFSplineMove(const Vector3& v3Start, const Vector3& v3Target, float fStartDist,
                                       PLAYER_MOTION_TYPE ePMotion, float fDur) {
    Note("BuildOTFSplineMove", v3Start, v3Target, fStartDist, ePMotion, fDur);
    if (!m_tPlayer || !m_PlayerTeam) return;
    TBAEPlayer& player = *m_tPlayer;
    const float dist = Vector3::Distance(v3Start, v3Target);
    // Bulge and IsOnLeft read the player's present facing, so callers build the curve before they
    // call LookAt. Turned first, he would have almost no angle left to the target and the curve
    // would go flat. Callers pass his own position as the start, which matches the point those two
    // helpers measure from.
    const Vector3 end =
        player.B4SPLINE()->Initialize(v3Start, v3Target, fStartDist, 0.0f, dist * Bulge(v3Target), IsOnLeft(v3Target));
    // The status gets the end point the spline returns, with the real target kept beside it. The
    // run motion and the turn are left to the caller.
    QueueStatus(S::eTBA_DEF_OTF_CATCH_MOTION_MOVE, TBE_DATA_TYPE::eTDT_MOTION_MOVE, fDur)
        .D.Set(TBE_MOTION_MOVE(v3Start, end, v3Target, player.PR_ROLE(), ePMotion, m_PlayerTeam->AICOMMAND()));
}

// ---------------------------------------------------------------- an infielder's catch try

void TBAE_BBPlayer::DefCatchTry() {
    Note("DefCatchTry");
    if (!m_tPlayer || !m_PlayerTeam) return;
    BBHitBallObject* ballObject = HitBall();
    if (!ballObject) return;  // no batted ball to try for
    TBAEPlayer& player = *m_tPlayer;
    const BBHitBall& ball = *ballObject->BBall();
    const Vector3 pos = player.GetPosition();
    Vector3 near;
    float toNear = 0.0f;
    // Gives the point of the ball's track nearest to him and the time at which the ball is there.
    // That time counts from the hit, which is why elapsed is subtracted wherever the time left is
    // needed.
    BBMath::GetNearestPosition(ball, pos, near, toNear);
    const float elapsed = ballObject->BActionTime();
    const Vector3 firstBounce = ball.GetFirstImpactPosition();
    const Vector3 way = (near - pos).normalized();

    PMT run = PMT::ePMT_DC_RUN;
    float test = 0.0f;
    // Both lengths are distances from home plate, the origin. A first bounce at 20 m with the
    // nearest point at 30 m means a ball on the ground; a first bounce at 40 m means it is still
    // in the air there.
    if (firstBounce.magnitude() < near.magnitude()) {
        // The ball is on the ground when it gets to him.
        const bool left = IsOnLeft(near);
        const PMT miss = left ? PMT::ePMT_DI_RUNCATCHL_MISS_READY : PMT::ePMT_DI_RUNCATCHR_MISS_READY;
        // The run must leave room for the motion: a ball due at 2.0 with 0.6 gone and a motion of
        // 0.4 leaves 1.0 to run. If no time is left, the run-out point is his own position.
        const float runTime = std::max(0.0f, toNear - (Len(miss) + elapsed));
        const Vector3 out = pos + way * player.CalcRunDistByTime(runTime);
        const float gap = Vector3::Distance(out, near);
        if (gap < kCatchTryMissDist) {
            TBE_MOTION_MOVE move;
            move.v3Start = pos;
            move.v3End = out;
            // The end is where the run stops and the motion begins; the target lies beyond it by
            // the motion's own travel.
            move.v3Target = out + way * player.CalcMotionMoveStartDist(miss);
            move.ePMotion = miss;
            QueueStatus(S::eTBA_DEF_CATCHTRY_GROUND_MOVE, TBE_DATA_TYPE::eTDT_MOTION_MOVE, runTime).D.Set(move);
            test = toNear;
        } else if (gap < kCatchTrySlideDist) {
            const PMT slide = left ? PMT::ePMT_DC_SLIDINGCATCH_L_READY : PMT::ePMT_DC_SLIDINGCATCH_R_READY;
            // The slide has its own length, so the time and the run-out point are worked out
            // again. The gap that led here was measured with the miss motion.
            const float slideTime = std::max(0.0f, toNear - (Len(slide) + elapsed));
            const Vector3 slideOut = pos + way * player.CalcRunDistByTime(slideTime);
            TBE_MOTION_MOVE move;
            move.v3Start = pos;
            move.v3End = slideOut;
            move.v3Target = slideOut + way * player.CalcMotionMoveStartDist(slide);
            move.ePMotion = slide;
            QueueStatus(S::eTBA_DEF_CATCHTRY_SLIDING_MOVE, TBE_DATA_TYPE::eTDT_MOTION_MOVE, slideTime).D.Set(move);
            test = toNear;
        } else {
            const float wait = m_PlayerTeam->BallCatchTime() - MatchContext::CLOCK(PLAY_CONTEXT());
            const float time = player.CalcRunTime(Vector3::Distance(pos, near));
            // If he gets there before the ball he makes a blend run and then waits a little, with
            // the wait carried in fParam. Otherwise he makes a plain run for as long as it takes
            // him, even though the ball passes first.
            if (time < wait) {
                TBE_BLEND_MOVE blend;
                blend.BuildMinMaxData(pos, near, PR::ePR_NONE);
                blend.fParam = kCatchTryWait;
                QueueStatus(S::eTBA_DEF_CATCHTRY_MOVE_WAIT, TBE_DATA_TYPE::eTDT_BLEND_MOVE, time).D.Set(blend);
                run = PMT::ePMT_DC_RUN_BLEND;
            } else {
                MoveTo(S::eTBA_DEF_CATCHTRY_MOVE, near, time);
            }
            test = wait;
        }
    } else {
        // The ball is still in the air there: he runs only as far as he gets before it does.
        const float time = toNear - elapsed;
        // The nearest point is overwritten with the point he can reach, so the turn below faces
        // where he really runs.
        near = pos + way * player.CalcRunDistByTime(time);
        MoveTo(S::eTBA_DEF_CATCHTRY_MOVE, near, time);
        test = time;
    }
    player.LookAt(near, false);
    // Each branch sets its own test time, and the run starts here, after the turn. The motion is
    // the plain run unless the blend branch changed it.
    if (test > kMotionlessMove) player.PlayAnimation(run, 0.0f);
}

// ---------------------------------------------------------------- catch endings

void TBAE_BBPlayer::DefCatchEndMotion(PLAYER_MOTION_TYPE ePMotion) {
    Note("DefCatchEndMotion", ePMotion);
    // The status lasts exactly as long as the motion and carries it along with a zero vector.
    // Nothing is played here.
    if (m_tPlayer)
        QueueStatus(S::eTBA_DEF_CATCH_END_MOTION, TBE_DATA_TYPE::eTDT_REPOSITION, Len(ePMotion))
            .D.Set(TBE_REPOSITION(ePMotion, Vector3::zero()));
}

void TBAE_BBPlayer::DefCatchEndReduce(PLAYER_MOTION_TYPE ePMotion) {
    Note("DefCatchEndReduce", ePMotion);
    // Built like the plain ending, but under its own status, so that what follows a slowing catch
    // can differ.
    if (m_tPlayer)
        QueueStatus(S::eTBA_DEF_CATCH_END_REDUCE, TBE_DATA_TYPE::eTDT_REPOSITION, Len(ePMotion))
            .D.Set(TBE_REPOSITION(ePMotion, Vector3::zero()));
}

void TBAE_BBPlayer::DefCatchReduce() {
    Note("DefCatchReduce");
    if (!m_tPlayer) return;
    TBAEPlayer& player = *m_tPlayer;
    // The last motion has to be read before the cross-fade at the end, since the choice of stop
    // depends on which catch he has just finished.
    const PMT last = player.LAST_MOTION();
    PMT stop = PMT::ePMT_DC_RUNCATCH_STOP;
    if (last == PMT::ePMT_DC_RUNCATCH1L_END) {
        stop = PMT::ePMT_DC_RUNCATCH1L_STOP;
    } else if (last == PMT::ePMT_DC_RUNCATCH1R_END) {
        stop = PMT::ePMT_DC_RUNCATCH1R_STOP;
    } else if (player.IS_INFIELDER() &&
               (last == PMT::ePMT_DC_RUNCATCH2_END || last == PMT::ePMT_DC_RUNCATCH3_END ||
                last == PMT::ePMT_DC_RUNCATCH4_END) &&
               m_PlayerTeam && m_PlayerTeam->BallResult() != BALL_RESULT::eBR_FLY_RESULT) {
        // He stops turning toward home plate.
        const TARGET_POS_TYPE side = BBMath::CalcRelativePositionFBLR(player.GetForward(), (-player.GetPosition()).normalized());
        // Home plate on his left takes the R stop and on his right the L stop, so the letters are
        // crossed on purpose of the turn. Straight ahead or behind, he keeps the general stop, as
        // do outfielders and a player after a fly result.
        if (side == TARGET_POS_TYPE::eTPT_LEFT) stop = PMT::ePMT_DC_RUNCATCHR_STOP;
        else if (side == TARGET_POS_TYPE::eTPT_RIGHT) stop = PMT::ePMT_DC_RUNCATCHL_STOP;
    }
    QueueStatus(S::eTBA_DEF_CATCH_REDUCE_END, TBE_DATA_TYPE::eTDT_REPOSITION, Len(stop))
        .D.Set(TBE_REPOSITION(stop, Vector3::zero()));
    // The fade is skipped if the stop is already his last motion; the status queued above still
    // runs its full length.
    CrossFadeTo(stop);
}

// Accepts the ready motions of the run catches alone; standing, jumping and sliding ones fall to
// the default and give false.
bool TBAE_BBPlayer::CheckReduceModtion(PLAYER_MOTION_TYPE ePMotion) {
    switch (ePMotion) {
        case PMT::ePMT_DC_RUNCATCH1L_READY:
        case PMT::ePMT_DC_RUNCATCH1R_READY:
        case PMT::ePMT_DC_RUNCATCH2_READY:
        case PMT::ePMT_DC_RUNCATCH1_READY:
        case PMT::ePMT_DC_RUNCATCH3_READY:
        case PMT::ePMT_DC_RUNCATCH4_READY: return true;
        default: return false;
    }
}

}  // namespace ballpark
