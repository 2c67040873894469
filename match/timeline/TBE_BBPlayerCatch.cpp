// The timeline brain's catching: the catch player's approach by the fielding team's catch command
// (standing and running fly catches, the running ground catch and the line drive, the chase, the
// plain run), the catch motion timed to the ball's arrival, the catch, the follow-up motion and the
// hand-over to the throw decision; and the infielders' catch tries with their next assignment.
#include "match/physics/B4Spline.h"
#include "match/physics/BBHitBall.h"
#include "match/physics/BBMath.h"
#include "match/players/TBAEBasePlayerManager.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/DTEAM_RESULT.h"
#include "match/team/PLAYER_AI.h"
#include "match/team/TBAETeam.h"
#include "match/timeline/TBEMatchLink.h"
#include "match/timeline/TBE_BBPlayer.h"
#include "match/timeline/TBE_Recorder.h"

namespace ballpark {

namespace {

using M = TBE_MSG;
using PR = PROCESS_ROLE;
using PMT = PLAYER_MOTION_TYPE;
using AC = AI_COMMAND;

// CatchMotionMoveEnd uses these two tests to pick the timing at the end of the run. The groups
// match the cases of DefMoveStartCatchPlayer, so a command added there for a fly or running catch
// needs a place in one of them. The ground trace belongs to neither and has its own branch.
bool IsStandingCatch(AC c) {
    return c == AC::eAC_MID_FLY_CATCH_STAND || c == AC::eAC_MID_FLY_CATCH_JUMP || c == AC::eAC_FLY_CATCH_STAND;
}
bool IsRunningCatch(AC c) {
    return c == AC::eAC_MID_FLY_CATCH_RUN || c == AC::eAC_FLY_CATCH_RUN || c == AC::eAC_MID_GROUND_CATCH_RUN;
}

// The kind that follows a kind of a catch-try chain.
M NextKind(M eMsg) { return static_cast<M>(static_cast<int32_t>(eMsg) + 1); }

// The point pushed out along the line from home plate through the target by the motion's start distance.
Vector3 PushedOut(const Vector3& v3Target, float fDist) { return v3Target + v3Target.normalized() * fDist; }

}  // namespace

// ---- approaches

void TBE_BBPlayer::DefMoveStartCatchPlayer(int32_t tLine) {
    // The named object must live until the method returns. While it does, the approach methods
    // called below count as part of this request, and the observer hears only of the outermost
    // one.
    const Request request = Note("DefMoveStartCatchPlayer", static_cast<int>(tLine));
    TBAETeam* defense = DefenseTeam();
    if (!m_tPlayer || !defense) return;
    // The approach follows the team's command, not a property of the player. A command without a
    // case falls to the plain run, which schedules no catch motion.
    const AC cmd = defense->AICOMMAND();
    switch (cmd) {
        case AC::eAC_MID_FLY_CATCH_STAND:
        case AC::eAC_MID_FLY_CATCH_JUMP:
        case AC::eAC_FLY_CATCH_STAND: CatchPlayerFlyCatchStand(tLine, cmd); return;
        case AC::eAC_MID_FLY_CATCH_RUN:
        case AC::eAC_FLY_CATCH_RUN: CatchPlayerFlyCatchRun(tLine, cmd); return;
        case AC::eAC_MID_GROUND_CATCH_RUN: CatchPlayerMidGroundCatchRun(tLine, cmd); return;
        case AC::eAC_GROUND_TRACE: CatchPlayerGroundTrace(tLine, cmd); return;
        default: CatchPlayerPositionTrace(tLine, cmd); return;
    }
}

void TBE_BBPlayer::CatchPlayerFlyCatchStand(int32_t tLine, AI_COMMAND eAICommand) {
    TBAETeam* defense = DefenseTeam();
    if (!m_tPlayer || !defense) return;
    const PMT m = eAICommand == AC::eAC_MID_FLY_CATCH_JUMP ? PMT::ePMT_DC_JUMPCATCH_READY : PMT::ePMT_DC_FLYBALLCATCH_READY;
    // The offset runs along the line from home plate at the origin. A target of (30, 0, 40) with a
    // start distance of 0.5 gives (30.3, 0, 40.4).
    const Vector3 v = PushedOut(DefenceMoveTarget(), m_tPlayer->GetAnimationRepositionStartDist(m));
    const float dur = defense->PLAYER_REACHTIME() - static_cast<float>(tLine) / 1000.0f;
    // The pushed-out point is passed both as the end of the run and as the final point, so the
    // arrival leaves him there and not on the raw move target.
    BuildOTFSplineMove(tLine, m, GetPosition(), v, v, dur > 0.0f ? dur : 0.0f);
}

void TBE_BBPlayer::CatchPlayerFlyCatchRun(int32_t tLine, AI_COMMAND eAICommand) {
    TBAETeam* defense = DefenseTeam();
    if (!m_tPlayer || !defense) return;
    const Vector3 p = GetPosition();
    const Vector3 target = DefenceMoveTarget();
    const float now = static_cast<float>(tLine) / 1000.0f;
    // More than a metre away he catches on the run. The run is timed so that the ready motion
    // finishes as the ball arrives: a catch time of 4.0 s, a current time of 1.0 s and a 0.6 s
    // motion leave 2.4 s of running.
    if (Vector3::Distance(p, target) > kFlyCatchNearDist) {
        const PMT m = m_tPlayer->DEFCalcGroundRunCatchReadyMotion(p, target, defense->BALL_CATCH_Y());
        float startDist = 0.0f;
        // The run ends at s, where the motion has to begin for its own movement to bring him to
        // the target. The position depends on the motion, so the motion is chosen first.
        const Vector3 s = m_tPlayer->CalcMotionMovePosition(target, m, startDist);
        // Left unclamped by the play math; a negative time starts the catch motion at once.
        SendData(tLine, M::eTMSG_DEF_CATCH_MOTION_MOVE, defense->BallCatchTime() - now - MotionTime(m),
                 TBE_MOTION_MOVE_SIM(p, s, target, defense->BALL_CATCH_POS(), m_tPlayer->PR_ROLE(), m, eAICommand));
        return;
    }
    // Close to the catch point he uses the standing motion and the player's reach time instead of
    // the ball's arrival. The team's command is still a running one, so CatchMotionMoveEnd takes
    // its running branch and places him on the target.
    const PMT m = PMT::ePMT_DC_FLYBALLCATCH_READY;
    const Vector3 v = PushedOut(target, m_tPlayer->GetAnimationRepositionStartDist(m));
    const float dur = defense->PLAYER_REACHTIME() - now;
    SendData(tLine, M::eTMSG_DEF_CATCH_MOTION_MOVE, dur > 0.0f ? dur : 0.0f,
             TBE_MOTION_MOVE_SIM(p, v, target, defense->BALL_CATCH_POS(), m_tPlayer->PR_ROLE(), m, eAICommand));
}

void TBE_BBPlayer::BuildOTFSplineMove(int32_t tLine, PLAYER_MOTION_TYPE ePMType, const Vector3& v3MyPos,
                                      const Vector3& v3TargetPos, const Vector3& v3FinPos, float fDuration) {
    TBAETeam* defense = DefenseTeam();
    if (!m_tPlayer || !defense) return;
    const float d = Vector3::Distance(v3MyPos, v3TargetPos);
    float span = 0.0f;
    bool bLeft = false;
    CurveOf(v3TargetPos, d, span, bLeft);
    if (B4Spline* curve = m_tPlayer->B4SPLINE()) {
        curve->Initialize(v3MyPos, v3TargetPos, 0.0f, span, bLeft);
        curve->Destroy();
    }
    // The curve and the move are two messages at the same time line. The curve carries the
    // geometry with no duration, and the move after it carries the run time and the catch data
    // that CatchMotionMoveEnd needs.
    SendData(tLine, M::eTMSG_BUILD_MOVE_SPLINE, 0.0f, TBE_ROUND_MOVE(v3MyPos, v3TargetPos, 0.0f, span, bLeft));
    SendData(tLine, M::eTMSG_DEF_OTF_CATCH_MOTION_MOVE, fDuration,
             TBE_MOTION_MOVE_SIM(v3MyPos, v3TargetPos, v3FinPos, defense->BALL_CATCH_POS(), m_tPlayer->PR_ROLE(),
                                 ePMType, defense->AICOMMAND()));
}

void TBE_BBPlayer::CatchPlayerMidGroundCatchRun(int32_t tLine, AI_COMMAND eAICommand) {
    TBAETeam* defense = DefenseTeam();
    if (!m_tPlayer || !defense) return;
    const Vector3 p = GetPosition();
    const Vector3 target = DefenceMoveTarget();
    // The seconds left until the ball is at the catch point. Both branches subtract the length of
    // their ready motion from this value, so the motion must be chosen before the wait or run time
    // is known.
    const float r = defense->BallCatchTime() - static_cast<float>(tLine) / 1000.0f;
    const float y = defense->BALL_CATCH_Y();
    if (m_tPlayer->IS_INFIELDER() && Vector3::Distance(p, target) < kLineDriveDist) {
        TBE_TARGET ready;
        ready.ePMotion = m_tPlayer->CalcLineDriveCatchReadyMotion(p, target, y);
        // With 0.9 s left and a 0.4 s motion he waits 0.5 s, then LINEDRIVE_CATCH_WAIT_END plays
        // the motion, which ends as the ball arrives.
        const float g = r - MotionTime(ready.ePMotion);
        if (g > 0.0f) {
            SendData(tLine, M::eTMSG_DEF_LINEDRIVE_CATCH_WAIT, g, ready);
        } else {
            // With no time to wait, the step that would have played the motion is skipped, so it
            // is played here. The catch-start message does not play it.
            m_tPlayer->PlayAnimationAI(ready.ePMotion, 0.0f);
            SendData(tLine, M::eTMSG_DEF_CATCH_START_MOTION, 0.0f, ready);
        }
    } else {
        const PMT m = m_tPlayer->DEFCalcGroundRunCatchReadyMotion(p, target, y);
        float startDist = 0.0f;
        const Vector3 s = m_tPlayer->CalcMotionMovePosition(target, m, startDist);
        const float dur = r - MotionTime(m);
        // An infielder runs straight to the start of the motion and an outfielder takes the curved
        // path. The run time is the same for both.
        if (m_tPlayer->IS_INFIELDER())
            SendData(tLine, M::eTMSG_DEF_CATCH_MOTION_MOVE, dur > 0.0f ? dur : 0.0f,
                     TBE_MOTION_MOVE_SIM(p, s, target, defense->BALL_CATCH_POS(), m_tPlayer->PR_ROLE(), m, eAICommand));
        else
            BuildOTFSplineMove(tLine, m, p, s, target, dur > 0.0f ? dur : 0.0f);
    }
    // The turn comes after the approach is built, because CurveOf derives the bend from how far
    // the body is turned away from the target. Facing the target first would flatten an
    // outfielder's curve.
    LookAt(target);
}

void TBE_BBPlayer::CatchPlayerGroundTrace(int32_t tLine, AI_COMMAND eAICommand) {
    TBAETeam* defense = DefenseTeam();
    if (!m_tPlayer || !defense) return;
    const Vector3 p = GetPosition();
    const Vector3 target = DefenceMoveTarget();
    const DTEAM_RESULT result = defense->DR_RESULT();
    // With these results he only runs to the target. The move carries no catch motion, so
    // CatchMotionMoveEnd is not prepared for.
    if (result == DTEAM_RESULT::eDR_HOME_RUN || result == DTEAM_RESULT::eDR_2BASE) {
        SendData(tLine, M::eTMSG_DEF_MOVE, PLAYER_AI::CalcRunTime(m_tPlayer, p, target),
                 TBE_MOVE(p, target, m_tPlayer->PR_ROLE()));
    } else {
        // This motion matters beyond its looks: DEF_CATCH_END recognises a fielded ground ball by
        // finding it as the last motion, and then goes straight to the throw decision.
        const PMT m = PMT::ePMT_DC_GROUNDCATCH_READY;
        float startDist = 0.0f;
        const Vector3 s = m_tPlayer->CalcMotionMovePosition(target, m, startDist);
        // The duration is his own running time to s, not the time left to the ball. In a chase the
        // catch follows his arrival, one motion length later.
        SendData(tLine, M::eTMSG_DEF_CATCH_MOTION_MOVE, PLAYER_AI::CalcRunTime(m_tPlayer, p, s),
                 TBE_MOTION_MOVE_SIM(p, s, target, defense->BALL_CATCH_POS(), m_tPlayer->PR_ROLE(), m, eAICommand));
    }
    LookAt(target);
    m_tPlayer->PlayAnimationAI(PMT::ePMT_DC_RUN, 0.0f);
}

void TBE_BBPlayer::CatchPlayerPositionTrace(int32_t tLine, AI_COMMAND /*eAICommand*/) {
    if (!m_tPlayer) return;
    const Vector3 p = GetPosition();
    const Vector3 target = DefenceMoveTarget();
    // The payload holds only a move and a role, so nothing in this approach leads to a catch
    // message.
    SendData(tLine, M::eTMSG_DEF_MOVE, PLAYER_AI::CalcRunTime(m_tPlayer, p, target),
             TBE_MOVE(p, target, m_tPlayer->PR_ROLE()));
    LookAt(target);
    m_tPlayer->PlayAnimationAI(PMT::ePMT_DC_RUN, 0.0f);
}

// ---- catch timing and the catch

void TBE_BBPlayer::CatchMotionMoveEnd(const TBEMessage& tMsg) {
    TBAETeam* defense = DefenseTeam();
    if (!defense) return;
    const TBE_MOTION_MOVE_SIM move = tMsg.D.Get<TBE_MOTION_MOVE_SIM>();
    // The command is read from the team again at arrival. If it changed during the run, the new
    // one decides the timing, not the one stored in the message.
    const AC cmd = defense->AICOMMAND();
    const int32_t T = tMsg.tLine;
    const float r = defense->BallCatchTime() - static_cast<float>(T) / 1000.0f;
    const float m = MotionTime(move.ePMotion);
    // The wait that makes the motion end with the ball's arrival. For a catch time of 5.0 s, T of
    // 4200 and a 0.5 s motion, r is 0.8 and w is 0.3: he waits until 4500, plays the motion, and
    // DEF_CATCH falls at 5000.
    const float w = r - m;
    if (IsStandingCatch(cmd)) {
        SetPosition(move.v3Target);
        // When the ball comes sooner than the motion lasts, the motion starts now and the catch is
        // put at the arrival. With r of 0.3 and m of 0.5, DEF_CATCH_IMT lasts 0.3 s.
        if (w > kCatchWaitMin)
            SendData(T, M::eTMSG_DEF_CATCH_WAIT, w, move);
        else
            SendData(T, M::eTMSG_DEF_CATCH_IMT, r > m ? w : r, move);
    } else if (IsRunningCatch(cmd)) {
        // He turns before he is moved, since the direction is taken from where he stands. Once
        // placed on the target there would be no direction left to face.
        LookAt(move.v3Target);
        SetPosition(move.v3Target);
        // Unlike the standing catch, a running catch without time to wait delays the whole step to
        // the ball's arrival and gives it no duration, so the motion and the catch fall together.
        if (w > kCatchWaitMin)
            SendData(T, M::eTMSG_DEF_CATCH_WAIT, w, move);
        else
            SendData(Later(T, r), M::eTMSG_DEF_CATCH_IMT, 0.0f, move);
    } else if (cmd == AC::eAC_GROUND_TRACE) {
        // The chase has no arrival time to meet: the motion starts on the spot and the catch comes
        // when it is over. DEF_CATCH needs no payload, because its handler only passes on to
        // DEF_CATCH_END.
        SetPosition(move.v3Target);
        m_tPlayer->PlayAnimationAI(move.ePMotion, 0.0f);
        SendNoBody(Later(T, m), M::eTMSG_DEF_CATCH);
    }
}

void TBE_BBPlayer::TakeBallAndDecide(int32_t tLine) {
    // The ball becomes his before the event that destroys the balls in play, and everybody is
    // placed at this time line before the caller asks for the throw, so the decision works from
    // current positions. CalcThrow itself is left to the caller.
    m_tPlayer->IsBallAttached(true);
    MatchEvent(PLAY_EVENT::ePE_TBE_DESTROY_ALL_ABALL, nullptr);
    UpdateAllUserPosition(tLine);
    m_tPlayer->LOCKSTATE(LOCK_SATTE::eLS_NONE);
}

void TBE_BBPlayer::DefCatchEndMotion(int32_t tLine, const Vector3& v3Pos, PLAYER_MOTION_TYPE ePMotion) {
    const Request request = Note("DefCatchEndMotion", static_cast<int>(tLine), v3Pos, ePMotion);
    // This only schedules the follow-up. The motion is played and its displacement worked out when
    // the message is entered, and its length decides when the throw can be considered.
    SendData(tLine, M::eTMSG_DEF_CATCH_END_MOTION, MotionTime(ePMotion), TBE_REPOSITION(ePMotion, v3Pos),
             Notify::eNone);
}

void TBE_BBPlayer::CatchTryGroundMiss(const TBEMessage& tMsg) {
    PMT miss;
    // The end of the miss must continue the ready motion he is in, so it is chosen by the last
    // motion played. The left-hand running miss is the default.
    switch (m_tPlayer->LAST_MOTION()) {
        case PMT::ePMT_DC_SLIDINGCATCH_L_READY: miss = PMT::ePMT_DC_SLIDINGCATCH_L_END; break;
        case PMT::ePMT_DC_SLIDINGCATCH_R_READY: miss = PMT::ePMT_DC_SLIDINGCATCH_R_END; break;
        case PMT::ePMT_DI_RUNCATCHR_MISS_READY: miss = PMT::ePMT_DI_RUNCATCHR_MISS_END; break;
        default: miss = PMT::ePMT_DI_RUNCATCHL_MISS_END; break;
    }
    const Vector3 at = m_tPlayer->SetAdjustPosition(m_tPlayer->GetAnimationRepositionEndDist(miss));
    SetPosition(at);
    TBE_TARGET fin;
    fin.ePMotion = miss;
    fin.v3Target = at;
    SendData(tMsg.tLine, M::eTMSG_DEF_CATCHTRY_GROUND_MOTION_MOVE_FIN, MotionTime(miss), fin, Notify::eNone);
}

void TBE_BBPlayer::OnEnterCatch(const TBEMessage& tMsg) {
    TBAETeam* defense = DefenseTeam();
    const int32_t T = tMsg.tLine;
    // Both records are read before the kind is known. A case may use only the one its sender
    // packed: move for the approach and catch-try steps, target for the line drive, the end
    // motion's end and the final miss step.
    const TBE_MOTION_MOVE_SIM move = tMsg.D.Get<TBE_MOTION_MOVE_SIM>();
    const TBE_TARGET target = tMsg.D.Get<TBE_TARGET>();
    switch (tMsg.eTMsg) {
        case M::eTMSG_DEF_CATCH_WAIT: SendEnd<TBE_MOTION_MOVE_SIM>(tMsg, M::eTMSG_DEF_CATCH_WAIT_END, Notify::eNone); return;
        case M::eTMSG_DEF_CATCH_WAIT_END:
            m_tPlayer->PlayAnimationAI(move.ePMotion, 0.0f);
            SendData(Later(T, MotionTime(move.ePMotion)), M::eTMSG_DEF_CATCH, 0.0f, move, Notify::eNone);
            return;
        case M::eTMSG_DEF_CATCH_IMT:
            SetPosition(move.v3Target);
            m_tPlayer->PlayAnimationAI(move.ePMotion, 0.0f);
            SendEnd<TBE_MOTION_MOVE_SIM>(tMsg, M::eTMSG_DEF_CATCH_IMT_END);
            return;
        case M::eTMSG_DEF_CATCH_IMT_END: SendData(T, M::eTMSG_DEF_CATCH, 0.0f, move, Notify::eNone); return;
        case M::eTMSG_DEF_CATCH: SendNoBody(T, M::eTMSG_DEF_CATCH_END, 0.0f, Notify::eNone); return;
        case M::eTMSG_DEF_CATCH_END:
            // A ground ball has no follow-up motion and goes to the throw decision at once. Flies
            // and liners first play one and decide at its end.
            if (m_tPlayer->LAST_MOTION() == PMT::ePMT_DC_GROUNDCATCH_READY) {
                // A fielded ground ball: straight to the throw decision.
                TakeBallAndDecide(T);
                m_tPlayer->CalcThrow();
                return;
            }
            // A caught fly or liner.
            if (!m_tPlayer->IS_INFIELDER()) m_tPlayer->CalcFlyBallOut();
            DefCatchEndMotion(T, GetPosition(), m_tPlayer->CalcNextMotion(m_tPlayer->LAST_MOTION()));
            if (defense) defense->DEFOutFielderStop(m_tPlayer);
            return;
        case M::eTMSG_DEF_CATCH_END_MOTION: {
            const TBE_REPOSITION follow = tMsg.D.Get<TBE_REPOSITION>();
            m_tPlayer->PlayAnimationAI(follow.ePMotion, 0.0f);
            TBE_TARGET end;
            // The end point is fixed now from his current place plus the motion's displacement,
            // but applied only when the motion is over. From (10, 0, 40) a displacement of (0, 0,
            // 0.8) puts him at (10, 0, 40.8).
            end.v3Target = GetPosition() + m_tPlayer->GetAnimationReposition(follow.ePMotion);
            SendData(Later(T, tMsg.fDur), M::eTMSG_DEF_CATCH_END_MOTION_END, 0.0f, end, Notify::eNone);
            return;
        }
        case M::eTMSG_DEF_CATCH_END_MOTION_END:
            // He is moved to the end of the motion before the throw is decided, so distances are
            // taken from where he really stands. If no throw comes of it, the waiting message
            // follows.
            SetPosition(target.v3Target);
            TakeBallAndDecide(T);
            if (!m_tPlayer->CalcThrow()) SendData(T, M::eTMSG_DEF_CATCH_END_WAIT, 0.0f, TBE_TARGET(), Notify::eNone);
            return;

        // The line drive.
        case M::eTMSG_DEF_LINEDRIVE_CATCH_WAIT: {
            TBE_TARGET motion;
            motion.ePMotion = target.ePMotion;
            SendData(Later(T, tMsg.fDur), M::eTMSG_DEF_LINEDRIVE_CATCH_WAIT_END, 0.0f, motion, Notify::eNone);
            return;
        }
        case M::eTMSG_DEF_LINEDRIVE_CATCH_WAIT_END: {
            m_tPlayer->PlayAnimationAI(target.ePMotion, 0.0f);
            TBE_TARGET motion;
            motion.ePMotion = target.ePMotion;
            SendData(T, M::eTMSG_DEF_CATCH_START_MOTION, MotionTime(target.ePMotion), motion, Notify::eNone);
            return;
        }
        case M::eTMSG_DEF_CATCH_START_MOTION: {
            TBE_TARGET motion;
            motion.ePMotion = target.ePMotion;
            SendData(Later(T, tMsg.fDur), M::eTMSG_DEF_CATCH_START_MOTION_END, 0.0f, motion, Notify::eNone);
            return;
        }
        case M::eTMSG_DEF_CATCH_START_MOTION_END: {
            if (!m_tPlayer->IS_INFIELDER() && defense) defense->DEFOutFielderStop(m_tPlayer);
            // The follow-up is looked up from the last motion, so it must be taken before the new
            // animation is played. From here the line drive shares the end-motion steps of the
            // other catches, without having passed through DEF_CATCH.
            const PMT next = m_tPlayer->CalcNextMotion(m_tPlayer->LAST_MOTION());
            DefCatchEndMotion(T, GetPosition(), next);
            m_tPlayer->PlayAnimationAI(next, 0.0f);
            return;
        }

        // Catch tries: the try on the run (47-50) and on the ground (51-54) step alike, each kind's
        // next one following it.
        case M::eTMSG_DEF_CATCHTRY_MOVE:
        case M::eTMSG_DEF_CATCHTRY_GROUND_MOVE:
            LookAt(move.v3Target);
            // NextKind adds one to the message value, so the four steps of each chain must stay
            // consecutive and in order: 47 leads to 48, 49 and 50, and 51 to 52, 53 and 54. A kind
            // inserted between them would break both chains.
            SendEnd<TBE_MOTION_MOVE_SIM>(tMsg, NextKind(tMsg.eTMsg), Notify::eNone);
            return;
        case M::eTMSG_DEF_CATCHTRY_MOVE_END:
        case M::eTMSG_DEF_CATCHTRY_GROUND_MOVE_END:
            SendData(T, NextKind(tMsg.eTMsg), MotionTime(move.ePMotion), move, Notify::eNone);
            return;
        case M::eTMSG_DEF_CATCHTRY_MOTION_MOVE:
        case M::eTMSG_DEF_CATCHTRY_GROUND_MOTION_MOVE: {
            // A run stop on the run ends where the run did.
            const bool stops = tMsg.eTMsg == M::eTMSG_DEF_CATCHTRY_MOTION_MOVE && move.ePMotion == PMT::ePMT_DC_RUNSTOP;
            // Other motions put him on their target as they begin. A run stop starts at the end of
            // the run, and the step's end message moves him to the target.
            SetPosition(stops ? move.v3End : move.v3Target);
            m_tPlayer->PlayAnimationForce(move.ePMotion, 0.0f);
            SendEnd<TBE_MOTION_MOVE_SIM>(tMsg, NextKind(tMsg.eTMsg), Notify::eNone);
            return;
        }
        case M::eTMSG_DEF_CATCHTRY_MOTION_MOVE_END:
            SetPosition(move.v3Target);
            DefCalcNextAI();
            return;
        // The ground try makes no test for a catch: its end is the miss motion, after which
        // DefCalcNextAI gives him his next duty.
        case M::eTMSG_DEF_CATCHTRY_GROUND_MOTION_MOVE_END: CatchTryGroundMiss(tMsg); return;
        case M::eTMSG_DEF_CATCHTRY_GROUND_MOTION_MOVE_FIN:
            m_tPlayer->PlayAnimationAI(target.ePMotion, 0.0f);
            SendNoBody(Later(T, tMsg.fDur), M::eTMSG_DEF_CATCHTRY_GROUND_MOTION_MOVE_FIN_END, 0.0f, Notify::eNone);
            return;
        case M::eTMSG_DEF_CATCHTRY_GROUND_MOTION_MOVE_FIN_END: DefCalcNextAI(); return;
        default: return;  // the catch-end wait is the playback's
    }
}

// ---- catch tries

void TBE_BBPlayer::DefCatchTry(int32_t tLine) {
    const Request request = Note("DefCatchTry", static_cast<int>(tLine));
    TBEMatchLink* match = Match();
    const BBHitBall* ball = match ? match->TBE_HITBALL() : nullptr;
    // Without a batted ball there is nothing to cut off: he keeps his place.
    if (!m_tPlayer || !ball) return;
    const Vector3 p = GetPosition();
    Vector3 n = Vector3::zero();
    float tb = 0.0f;
    // n is the point of the ball's path nearest to him and tb the ball's time there. Both tb and a
    // are on the ball's own clock, so tb - a is the time he has left.
    BBMath::GetNearestPosition(*ball, p, n, tb);
    const float a = ball->CalcActionTime(tLine);
    const Vector3 u = (n - p).normalized();
    const PR role = m_tPlayer->PR_ROLE();
    TBE_MOTION_MOVE_SIM run;
    run.v3Start = p;

    // Distances from home plate are compared: a first bounce at 18 m with the nearest point at 25
    // m means that the ball reaches him off the ground.
    if (ball->GetFirstImpactPosition().magnitude() < n.magnitude()) {
        // It bounces before it reaches him: a try on the ground.
        const bool left = BBMath::CalcRelativePositionLR(m_tPlayer->GetForward(), u) == TARGET_POS_TYPE::eTPT_LEFT;
        const PMT m1 = left ? PMT::ePMT_DI_RUNCATCHL_MISS_READY : PMT::ePMT_DI_RUNCATCHR_MISS_READY;
        // Running time after the miss motion is reserved. With tb at 1.8, a at 0.5 and a 0.4 s
        // motion he can run for 0.9 s.
        const float d = tb - (MotionTime(m1) + a);
        const Vector3 r = p + u * m_tPlayer->CalcRunDistByTime(d);
        // The gap still open after the run selects the attempt: under 4 m the running miss, from 4
        // m to under 5 m the slide, and from 5 m on only a run stop.
        const float e = Vector3::Distance(r, n);
        if (e < kCatchTryRunByDist) {
            LookAt(n);
            m_tPlayer->PlayAnimationAI(PMT::ePMT_DC_RUN, 0.0f);
            run.v3End = r;
            run.v3Target = r + u * m_tPlayer->CalcMotionMoveStartDist(m1);
            run.ePMotion = m1;
            SendData(tLine, M::eTMSG_DEF_CATCHTRY_GROUND_MOVE, d, run);
            return;
        }
        if (e < kCatchTrySlideDist) {
            const PMT m2 = left ? PMT::ePMT_DC_SLIDINGCATCH_L_READY : PMT::ePMT_DC_SLIDINGCATCH_R_READY;
            // The slide has its own length, so the running time and the end of the run are worked
            // out again instead of reusing d and r.
            const float d2 = tb - (a + MotionTime(m2));
            const Vector3 h = p + u * m_tPlayer->CalcRunDistByTime(d2 > 0.0f ? d2 : 0.0f);
            LookAt(n);
            m_tPlayer->PlayAnimationAI(PMT::ePMT_DC_RUN, 0.0f);
            run.v3End = h;
            run.v3Target = h + u * m_tPlayer->CalcMotionMoveStartDist(m2);
            run.ePMotion = m2;
            SendData(tLine, M::eTMSG_DEF_CATCHTRY_GROUND_MOVE, d2 > 0.0f ? d2 : 0.0f, run);
            return;
        }
        const Vector3 stop = p + u * m_tPlayer->CalcRunDistByTime(tb - a);
        run.v3End = stop;
        run.v3Target = stop + u * m_tPlayer->GetAnimationRepositionEndDist(PMT::ePMT_DC_RUNSTOP);
        run.ePRole = role;
        run.ePMotion = PMT::ePMT_DC_RUNSTOP;
        run.eAICommand = AC::eAC_NONE;
        SendData(tLine, M::eTMSG_DEF_CATCHTRY_MOVE, d, run);
    } else {
        // He meets the ball in the air.
        const float b = tb - a;
        const float reach = m_tPlayer->CalcRunDistByTime(b);
        const float g = Vector3::Distance(p, n);
        // If he can reach the point he stops there, otherwise he runs until the ball has passed.
        // With a reach of 9 m, a point 7 m away is reached in its own run time, while for one 12 m
        // away he stops after 9 m.
        const bool gets = reach >= g;
        const Vector3 stop = p + u * (gets ? g : reach);
        run.v3End = stop;
        run.v3Target = stop + u * m_tPlayer->CalcMotionMoveEndDist(PMT::ePMT_DC_RUNSTOP);
        run.ePRole = role;
        run.ePMotion = PMT::ePMT_DC_RUNSTOP;
        run.eAICommand = AC::eAC_NONE;
        SendData(tLine, M::eTMSG_DEF_CATCHTRY_MOVE, gets ? m_tPlayer->CalcRunTime(g) : b, run);
    }
    m_tPlayer->PlayAnimationAI(PMT::ePMT_DC_RUN, 0.0f);
}

void TBE_BBPlayer::DefCalcNextAI() {
    const Request request = Note("DefCalcNextAI");
    TBAETeam* defense = DefenseTeam();
    if (!m_tPlayer || !defense) return;
    TBAEBasePlayerManager* bases = defense->BASE_MANAGER();
    switch (m_tPlayer->PR_ROLE()) {
        case PR::ePR_INFIELDER_BACKUP: {
            const BASE_ROLE base = bases->GetEmptyBase();
            // With no base left empty he keeps his backup role and gets no new move.
            if (base == BASE_ROLE::eBR_NONE) return;
            DefenderSlowMove(TBAEPlayer::GetBasePosition(base));
            // The backup place, the base's registration and his process role change together.
            // Updating only some of them would leave the base manager and the player disagreeing
            // about who covers the base.
            bases->INF_BACKUP(nullptr);
            bases->RegistBasePlayer(base, m_tPlayer);
            m_tPlayer->PR_ROLE(TBAEPlayer::BaseProcessRole(base));
            return;
        }
        case PR::ePR_IF_CATCHTRY_BASE_1B:
        case PR::ePR_IF_CATCHTRY_BASE_2B:
        case PR::ePR_IF_CATCHTRY_BASE_3B: {
            // The offset in the role enum serves as the base, so the catch-try roles must stay
            // consecutive and in the order of BASE_ROLE. The 2B role gives 1, which has to be
            // second base there.
            const int k = static_cast<int>(m_tPlayer->PR_ROLE()) - static_cast<int>(PR::ePR_IF_CATCHTRY_BASE_1B);
            const auto base = static_cast<BASE_ROLE>(k);
            // A player who is already a base man takes the base's role back and runs there at full
            // speed from the current time line. Anyone else goes through the check for changing
            // the base man.
            if (m_tPlayer->IsBasePlayer()) {
                m_tPlayer->PR_ROLE(TBAEPlayer::BaseProcessRole(base));
                DefenderBlendMove(Recorder().TIME_LINE(), TBAEPlayer::GetBasePosition(base));
            } else {
                m_tPlayer->CheckAndChangeBasemanForTag(base);
            }
            return;
        }
        case PR::ePR_IF_CATCHTRY_RELAY_1B:
        case PR::ePR_IF_CATCHTRY_RELAY_2B:
        case PR::ePR_IF_CATCHTRY_RELAY_3B:
        case PR::ePR_IF_CATCHTRY_RELAY_HOME: {
            const int k = static_cast<int>(m_tPlayer->PR_ROLE()) - static_cast<int>(PR::ePR_IF_CATCHTRY_RELAY_1B);
            const Vector3 base = TBAEPlayer::GetBasePosition(static_cast<BASE_ROLE>(k));
            // The relay spot is halfway between the base and the catch position: a base at (20, 0,
            // 20) and a catch at (60, 0, 40) send him to (40, 0, 30). His role is unchanged.
            DefenderSlowMove((base + defense->CatchPosition()) * 0.5f);
            return;
        }
        default: return;
    }
}

}  // namespace ballpark
