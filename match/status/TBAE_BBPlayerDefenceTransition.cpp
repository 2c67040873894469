// The status-end transitions of the fielders' moves and catches: a reaction wait ends in the start
// of his move, a run in his arrival, the arrival in a receive, a tag, a throw or the wait for the
// ball, a catch try in his next step, the catch player's approach in his catch-ready motion and the
// catch, the catch in its ending and the throw decision.
#include <any>

#include "foundation/BehaviourExt.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBHitBallObject.h"
#include "match/physics/MatchContext.h"
#include "match/players/TBAEObject.h"
#include "match/players/TBAEPlayer.h"
#include "match/status/TBAE_BBPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"

namespace ballpark {

namespace {

using S = TBA_STATUS;
using PMT = PLAYER_MOTION_TYPE;
using AC = AI_COMMAND;
using NC = NOTIFY_COMMAND;
using PR = PROCESS_ROLE;

// Does nothing when the play has no ball manager, so the callers' status changes go ahead without
// a ball being attached.
void AttachBall(TBAEPlayer& player, E_ATTACH_TYPE eType) {
    if (BBBallManager* balls = MatchContext::BALLS(player.PLAY_CONTEXT())) balls->DestroyAndAttachBall(&player, eType);
}

// These motions decide two things: a motion move ending in one of them puts the fielder on
// v3Target instead of v3End, and a fielder arriving at his base keeps such a pose instead of
// taking the plain wait.
bool IsForceMotion(PMT eMotion) {
    return eMotion == PMT::ePMT_DI_FORCEOUT || eMotion == PMT::ePMT_DI_FORCEPLAY_READY ||
           eMotion == PMT::ePMT_DI_FORCEOUT_SLOW;
}

}  // namespace

// Each case finishes the ended status, usually by placing the player, and queues the next one with
// the payload that status's own ending will read. Payload types must therefore agree between the
// two sides. Precondition: m_tPlayer is set.
void TBAE_BBPlayer::OnExitDefenceMoveStatus(const TBAStatus& tCurrent) {
    TBAEPlayer& player = *m_tPlayer;
    switch (tCurrent.m_eStatus) {
        case S::eTBA_DEF_MOVE_WAIT:
            // A stop command that came during the reaction wait cancels the move before it starts,
            // and nothing is queued in its place.
            if (player.NCommand() != NC::eNC_DEF_MOVE_STOP) DefenderMoveStart();
            break;
        case S::eTBA_DEF_MOTION_MOVE: {
            const TBE_MOTION_MOVE move = tCurrent.D.Get<TBE_MOTION_MOVE>();
            const PMT m = move.ePMotion;
            player.SetPosition(IsForceMotion(m) ? move.v3Target : move.v3End);
            player.PlayAnimationForce(m, 0.0f);
            // The arrival is handled well before most of these motions are over. Any motion other
            // than the two below takes 8 percent of the ePMT_DI_FORCEOUT length, whatever its own:
            // 0.08 seconds if that motion lasts 1.0. The slow force-out takes 16 percent of its
            // own length and the force-play ready all of it.
            float dur = Len(PMT::ePMT_DI_FORCEOUT) * 0.08f;
            if (m == PMT::ePMT_DI_FORCEOUT_SLOW) dur = Len(m) * 0.16f;
            else if (m == PMT::ePMT_DI_FORCEPLAY_READY) dur = Len(m);
            QueueStatus(S::eTBA_DEF_MOVE_END, TBE_DATA_TYPE::eTDT_MOTION_MOVE, dur).D.Set(move);
            break;
        }
        case S::eTBA_DEF_MOVE:
        case S::eTBA_DEF_SLOW_MOVE: {
            const TBE_MOVE move = tCurrent.D.Get<TBE_MOVE>();
            // DefMoveEnd reads a motion move, so the plain move is converted here. Both v3End and
            // v3Target are filled because the receive places the player on one or the other,
            // depending on his last motion.
            TBE_MOTION_MOVE end;
            if (player.NCommand() == NC::eNC_DEF_MOVE_STOP) {
                // Told to stop on the way: he arrives where he stands.
                end.v3Start = end.v3End = end.v3Target = player.GetPosition();
            } else {
                // Sets the exact end point, so a run that stopped slightly off it leaves no error
                // for the next step.
                player.SetPosition(move.v3End);
                end.v3Start = move.v3Start;
                end.v3End = end.v3Target = move.v3End;
            }
            end.ePMotion = WaitPose();
            QueueStatus(S::eTBA_DEF_MOVE_END, TBE_DATA_TYPE::eTDT_MOTION_MOVE, 0.0f).D.Set(end);
            break;
        }
        case S::eTBA_DEF_MOVE_END: DefMoveEnd(tCurrent); break;
        case S::eTBA_DEF_CATCHTRY_MOVE:
            player.SetPosition(tCurrent.D.MoveEnd());
            QueueStatus(S::eTBA_DEF_CATCHTRY_MOVE_END, TBE_DATA_TYPE::eTDT_NO_BODY, Len(PMT::ePMT_DC_RUNSTOP));
            player.PlayAnimation(PMT::ePMT_DC_RUNSTOP, 0.0f);
            break;
        // Every kind of catch try comes together here, where the fielder's next step is worked out
        // afresh.
        case S::eTBA_DEF_CATCHTRY_MOVE_END:
        case S::eTBA_DEF_CATCHTRY_GROUND_MOVE_MOTION_END:
        case S::eTBA_DEF_CATCHTRY_SLIDING_END:
        case S::eTBA_DEF_CATCHTRY_MOVE_WAIT_END: DefCalcNextAI(); break;
        case S::eTBA_DEF_CATCHTRY_GROUND_MOVE: {
            const TBE_MOTION_MOVE move = tCurrent.D.Get<TBE_MOTION_MOVE>();
            player.SetPosition(move.v3Target);
            // The motion is carried along in the payload because the next ending picks its side by
            // it.
            QueueStatus(S::eTBA_DEF_CATCHTRY_GROUND_MOVE_MOTION, TBE_DATA_TYPE::eTDT_TARGET, Len(move.ePMotion))
                .D.Set(TBE_TARGET(0, false, move.ePMotion, Vector3::zero()));
            player.PlayAnimationForce(move.ePMotion, 0.0f);
            break;
        }
        case S::eTBA_DEF_CATCHTRY_GROUND_MOVE_MOTION: {
            // Only the left miss is tested for; any other motion gets the right ending.
            const PMT ending = tCurrent.D.Get<TBE_TARGET>().ePMotion == PMT::ePMT_DI_RUNCATCHL_MISS_READY
                                   ? PMT::ePMT_DI_RUNCATCHL_MISS_END
                                   : PMT::ePMT_DI_RUNCATCHR_MISS_END;
            QueueStatus(S::eTBA_DEF_CATCHTRY_GROUND_MOVE_MOTION_END, TBE_DATA_TYPE::eTDT_NO_BODY, Len(ending));
            player.PlayAnimationForce(ending, 0.0f);
            break;
        }
        case S::eTBA_DEF_CATCHTRY_SLIDING_MOVE: {
            const TBE_MOTION_MOVE move = tCurrent.D.Get<TBE_MOTION_MOVE>();
            // The move is not copied into this status, since its ending reads no payload and plays
            // one fixed motion.
            QueueStatus(S::eTBA_DEF_CATCHTRY_SLIDING, TBE_DATA_TYPE::eTDT_MOTION_MOVE, Len(move.ePMotion));
            player.SetPosition(move.v3Target);
            player.PlayAnimationForce(move.ePMotion, 0.0f);
            break;
        }
        case S::eTBA_DEF_CATCHTRY_SLIDING:
            QueueStatus(S::eTBA_DEF_CATCHTRY_SLIDING_END, TBE_DATA_TYPE::eTDT_NO_BODY, Len(PMT::ePMT_DC_SLIDINGCATCH_L_END));
            player.PlayAnimation(PMT::ePMT_DC_SLIDINGCATCH_L_END, 0.0f);
            break;
        case S::eTBA_DEF_CATCHTRY_MOVE_WAIT:
            player.SetPosition(tCurrent.D.MoveEnd());
            // The waiting pose is faded in only when LookBall reports false; otherwise his motion
            // is left as LookBall made it.
            if (!player.LookBall()) CrossFadeTo(PMT::ePMT_DC_WAIT_00_C);
            // The blend run's parameter holds the length of the short wait that follows.
            QueueStatus(S::eTBA_DEF_CATCHTRY_MOVE_WAIT_END, TBE_DATA_TYPE::eTDT_BLEND_MOVE,
                        tCurrent.D.Get<TBE_BLEND_MOVE>().fParam);
            break;
        case S::eTBA_DEF_CATCH_MOTION_MOVE:
        case S::eTBA_DEF_OTF_CATCH_MOTION_MOVE:
        case S::eTBA_DEF_CATCH_MOVE_PIT: DefCatchApproachEnd(tCurrent); break;
        case S::eTBA_DEF_CATCH_WAIT: {
            const TBE_MOTION_MOVE move = tCurrent.D.Get<TBE_MOTION_MOVE>();
            // A grounder taken on the run skips the catch-ready motion and goes straight to the
            // final stage. The test uses the command stored with the move, not the team's present
            // one, which may have changed during the wait.
            if (move.eAICommand == AC::eAC_MID_GROUND_CATCH_RUN) {
                QueueStatus(S::eTBA_DEF_CATCH_LASTMOTION, TBE_DATA_TYPE::eTDT_MOTION_MOVE, 0.0f).D.Set(move);
                break;
            }
            player.PlayAnimation(move.ePMotion, 0.0f);
            TBAEObject* body = player.POBJECT();
            BBHitBallObject* ball = HitBall();
            if (ball && body && body->OBJECT()) {
                // Head on the ball, glove hand on the catch point, until the catch-ready motion ends.
                const PlayerCard* card = player.PLAYER_CARD();
                // A player without a card counts as right-handed.
                const bool leftHanded = card && card->IS_LEFT_DEFENDER();
                body->SetPlayerLookIK(ball->transform(), true);
                body->SetPlayerHandIK(m_PlayerTeam ? m_PlayerTeam->BALL_CATCH_POS() : Vector3::zero(), !leftHanded);
                body->ActiveIKAnimation(IKACTIVE_TYPE::eIKAT_DISABLE, Len(move.ePMotion));
            }
            // Lasts exactly as long as the ready motion begun above, so the ball is attached as
            // that motion ends.
            QueueStatus(S::eTBA_DEF_CATCH_IMT, TBE_DATA_TYPE::eTDT_MOTION_MOVE, Len(move.ePMotion)).D.Set(move);
            break;
        }
        case S::eTBA_DEF_LINEDRIVE_CATCH_WAIT: {
            const PMT m = tCurrent.D.Get<TBE_TARGET>().ePMotion;
            // No ball is attached on this path yet; the end of the queued status does it.
            QueueStatus(S::eTBA_DEF_CATCH_START_MOTION, TBE_DATA_TYPE::eTDT_NO_BODY, Len(m));
            player.PlayAnimation(m, 0.0f);
            break;
        }
        case S::eTBA_DEF_CATCH_IMT: {
            if (!m_PlayerTeam) break;
            // Comes before the command check, so it happens even when the catch is then dropped.
            m_PlayerTeam->DEFOutFielderStop(&player);
            // The command is read again at the moment of the catch. With one of the four below no
            // catch is made here: no ball is attached and no status queued.
            const AC command = m_PlayerTeam->AICOMMAND();
            if (command == AC::eAC_NONE || command == AC::eAC_MID_GROUND_CATCH_STAND || command == AC::eAC_GROUND_TRACE ||
                command == AC::eAC_POSITION_TRACE)
                break;
            m_PlayerTeam->SetCatchPlayer(&player, true);
            AttachBall(player, E_ATTACH_TYPE::eAT_FLYBALL_CATCH);
            // With no length of its own, this status passes straight on to the choice of the next
            // motion. As the ball is already attached by then, the receive attachment there is
            // skipped.
            QueueStatus(S::eTBA_DEF_CATCH_START_MOTION, TBE_DATA_TYPE::eTDT_NO_BODY, 0.0f);
            break;
        }
        case S::eTBA_DEF_CATCH_LASTMOTION: {
            if (m_PlayerTeam) m_PlayerTeam->SetCatchPlayer(&player, true);
            AttachBall(player, E_ATTACH_TYPE::eAT_NORMAL);
            if (!player.IS_INFIELDER() && m_PlayerTeam) m_PlayerTeam->DEFOutFielderStop(&player);
            PMT ending = PMT::ePMT_NONE;
            // The ending has to continue the motion he was last in. With any other motion the
            // return leaves him as catch player with the ball attached, but queues no ending and
            // so starts no throw from here.
            switch (player.LAST_MOTION()) {
                case PMT::ePMT_DC_WAIT_00:
                case PMT::ePMT_DC_RUN:
                case PMT::ePMT_DC_WAIT_00_C: ending = PMT::ePMT_DI_CATCH_NORMAL_END; break;
                case PMT::ePMT_DC_RUNCATCH1_READY: ending = PMT::ePMT_DC_RUNCATCH1_END; break;
                case PMT::ePMT_DI_CATCH_NORMAL_READY: ending = PMT::ePMT_DI_CATCH_NORMAL_THROW_READY; break;
                default: return;  // the catch ends here
            }
            // The end of this status is what releases him and decides the throw, so the throw
            // waits until the ending has played.
            QueueStatus(S::eTBA_DEF_CATCH_END_MOTION, TBE_DATA_TYPE::eTDT_REPOSITION, Len(ending))
                .D.Set(TBE_REPOSITION(ending, Vector3::zero()));
            player.PlayAnimation(ending, 0.0f);
            break;
        }
        case S::eTBA_DEF_CATCH: DefCatchEnd(tCurrent); break;
        case S::eTBA_DEF_CATCH_START_MOTION: {
            // A caught fly arrives here with its ball already attached, while a line drive does
            // not. The check keeps the first from being attached a second time as another type.
            if (!player.IsBallAttached()) AttachBall(player, E_ATTACH_TYPE::eAT_RECV);
            const PMT next = player.CalcNextMotion();
            if (player.IS_INFIELDER()) {
                // The last motion is tested before the next one is played below, since it is the
                // catch just made that decides whether the ending is reduced.
                if (CheckReduceModtion(player.LAST_MOTION()))
                    DefCatchEndReduce(next);
                else
                    DefCatchEndMotion(next);
            } else {
                // On this path the fly-ball out is worked out for outfielders only, and before
                // their ending is queued.
                player.CalcFlyBallOut();
                if (m_PlayerTeam) m_PlayerTeam->DEFOutFielderStop(&player);
                DefCatchEndMotion(next);
            }
            player.PlayAnimation(next, 0.0f);
            break;
        }
        case S::eTBA_DEF_CATCH_END_MOTION:
        case S::eTBA_DEF_CATCH_REDUCE_END:
            // A fielder who no longer holds the ball when his ending is over has nothing to throw
            // and stays as he is.
            if (player.IsBallAttached()) ReleaseAndThrow();
            break;
        case S::eTBA_DEF_CATCH_END_REDUCE: DefCatchReduce(); break;
        case S::eTBA_DEF_SLOWRUN_STOP: player.PlayAnimation(PMT::ePMT_DC_WAIT_00_C, 0.0f); break;
        default: break;
    }
}

// ---------------------------------------------------------------- the end of a fielder's move

void TBAE_BBPlayer::DefMoveEnd(const TBAStatus& tCurrent) {
    TBAEPlayer& player = *m_tPlayer;
    if (TBAEObject* body = player.POBJECT()) body->StopIK();
    const TBE_MOTION_MOVE move = tCurrent.D.Get<TBE_MOTION_MOVE>();
    const float clock = MatchContext::CLOCK(PLAY_CONTEXT());
    // The command decides first: an announced throw is received, a throw command is carried out,
    // and only then does his role in the play count. The first two return early, so they leave the
    // notice in place, which the code at the bottom deletes.
    const NC command = player.NCommand();

    if (command == NC::eNC_RECV_BALL) {
        // A throw is coming: he waits for it where he is, its arrival in the notice.
        const float arrival = m_TBANotifyStaus ? m_TBANotifyStaus->m_fTargetTime - clock : 0.0f;
        // Already stretched for the force play, he goes to the target and starts the catch motion
        // now. He neither turns to the thrower nor takes a new command.
        if (player.LAST_MOTION() == PMT::ePMT_DI_FORCEPLAY_READY) {
            player.SetPosition(move.v3Target);
            QueueStatus(S::eTBA_DEF_RECV, TBE_DATA_TYPE::eTDT_NO_BODY, arrival);
            player.PlayAnimation(PMT::ePMT_DI_FORCEPLAY_CATCH, 0.0f);
            return;
        }
        player.SetPosition(move.v3End);
        if (m_TBANotifyStaus && m_PlayerTeam) {
            // The notice names the thrower by role, so the player is looked up in the defence
            // lineup; if none is found, he keeps his facing.
            const auto thrower = static_cast<SIPLAYER_ROLE>(m_TBANotifyStaus->D.Get<TBE_RECV>().RoleIndex);
            if (TBAEPlayer* from = m_PlayerTeam->GetDefenceLineup(thrower)) player.LookAt(from->GetPosition(), false);
        }
        // Replaces the receive command, so a later arrival is not taken for another announced
        // throw.
        player.NCommand(player.IsBasePlayer() ? NC::eNC_DEF_BASE_REACHED : NC::eNC_DEF_REACHED);
        PMT ready = PMT::ePMT_DI_BASECATCH_READY_1;
        const TBAERunnerManager* runners = AttackRunners();
        // The double-play pose needs all three: he is a base player, his base is second, and a
        // runner is on his way to first.
        if (player.IsBasePlayer() && player.BaseRole() == BASE_ROLE::eBR_2BASE && runners &&
            runners->IsExistRunner(RUNNER_STATE::eRRE_TO_1B))
            ready = PMT::ePMT_DI_DOUBLEPLAY_READY;
        player.PlayAnimation(ready, 0.0f);
        TBE_MOTION_MOVE wait;
        wait.v3Start = move.v3End;
        wait.ePMotion = ready;
        QueueStatus(S::eTBA_DEF_RECV, TBE_DATA_TYPE::eTDT_MOTION_MOVE, arrival).D.Set(wait);
        return;
    }
    // A move ordered together with a throw ends directly in that throw, and the arrival commands
    // below are not set.
    switch (command) {
        case NC::eNC_DEF_MOVE_THROW_1B: InitThrow2BaseWithToss(BASE_ROLE::eBR_1BASE); return;
        case NC::eNC_DEF_MOVE_THROW_2B: InitThrow2BaseWithToss(BASE_ROLE::eBR_2BASE); return;
        case NC::eNC_DEF_MOVE_THROW_3B: InitThrow2BaseWithToss(BASE_ROLE::eBR_3BASE); return;
        case NC::eNC_DEF_MOVE_THROW_HOME: InitThrow2BaseWithToss(BASE_ROLE::eBR_HOME_BASE); return;
        default: break;
    }
    player.NCommand(player.IsBasePlayer() ? NC::eNC_DEF_BASE_REACHED : NC::eNC_DEF_REACHED);
    const PR role = player.PR_ROLE();
    switch (role) {
        case PR::ePR_BASE1:
        case PR::ePR_BASE2:
        case PR::ePR_BASE3:
        case PR::ePR_BASE_HOME: {
            // A fielder in a force pose keeps it; the plain wait would pull him out of the
            // stretch.
            if (!IsForceMotion(player.LAST_MOTION())) player.PlayAnimation(PMT::ePMT_DC_WAIT_00, 0.0f);
            // Without the ball there is nothing to judge on the base: he watches the ball, and the
            // notice is deleted below.
            if (!player.IsBallAttached()) {
                player.LookBall();
                break;
            }
            // On his base with the ball: a runner coming there is tagged, or judged on a force.
            const BASE_ROLE base = player.BaseRole();
            TBAERunnerManager* runners = AttackRunners();
            if (TBAEPlayer* runner = runners ? runners->GetExistRunner(base) : nullptr) {
                if (m_PlayerTeam) m_PlayerTeam->LAST_THROWPLAYER(&player);
                // With no force on this base the runner must be tagged, and the throw is left for
                // later. This path returns early, so it deletes the notice itself. On a force the
                // runner is judged on the base and the fielder goes on to the throw at once.
                if (!runners->CalcforceOutBase(base)) {
                    BaseTagStart(runner);
                    DeleteNotifStatus();
                    return;
                }
                runners->OnBaseJudge(&player);
            }
            ReleaseAndThrow();
            break;
        }
        case PR::ePR_RELAY:
        case PR::ePR_BACKUP_L:
        case PR::ePR_BACKUP_R:
            if (!player.LookBall()) CrossFadeTo(PMT::ePMT_DC_WAIT_00_C);
            break;
        case PR::ePR_CATCH_PLAYER: {
            player.SetPosition(move.v3End);
            const DTEAM_RESULT result = m_PlayerTeam ? m_PlayerTeam->DR_RESULT() : DTEAM_RESULT::eDR_NORMAL;
            // With these results there is no ball to catch. He takes the waiting pose and keeps
            // both his role and the notice.
            if (result == DTEAM_RESULT::eDR_HOME_RUN || result == DTEAM_RESULT::eDR_2BASE) {
                player.PlayAnimation(PMT::ePMT_DC_WAIT_00_C, 0.0f);
                return;
            }
            // A catch time of 8.0 at clock 7.4 leaves 0.6 seconds in the waiting pose. At clock
            // 8.2 the result is negative and becomes 0, and he keeps his last motion, by which the
            // status's ending then picks the catch ending.
            float wait = m_PlayerTeam ? m_PlayerTeam->BallCatchTime() - clock : 0.0f;
            if (wait > 0.0f)
                player.PlayAnimation(WaitPose(), 0.0f);
            else
                wait = 0.0f;
            QueueStatus(S::eTBA_DEF_CATCH_LASTMOTION, TBE_DATA_TYPE::eTDT_NO_BODY, wait);
            // The role is used up: a further arrival takes the default branch instead of queuing a
            // second catch.
            player.PR_ROLE(PR::ePR_NONE);
            break;
        }
        default:
            if (!player.LookBall()) CrossFadeTo(WaitPose());
            break;
    }
    DeleteNotifStatus();
}

// ---------------------------------------------------------------- the catch player's approach and catch

void TBAE_BBPlayer::DefCatchApproachEnd(const TBAStatus& tCurrent) {
    // Without a team there is neither a catch time nor a command, so the approach ends with
    // nothing queued.
    if (!m_PlayerTeam) return;
    TBAEPlayer& player = *m_tPlayer;
    TBAEObject* body = player.POBJECT();
    if (body) body->StopIK();
    const TBE_MOTION_MOVE move = tCurrent.D.Get<TBE_MOTION_MOVE>();
    const PMT m = move.ePMotion;
    const Vector3& t = move.v3Target;
    // Time until the ball can be caught, negative once that moment has passed.
    const float left = m_PlayerTeam->BallCatchTime() - MatchContext::CLOCK(PLAY_CONTEXT());
    const Vector2 catchPoint(0.0f, m_PlayerTeam->BALL_CATCH_Y());
    // Used when he is early. The move goes along in the payload, so the end of the wait can still
    // play its catch-ready motion.
    const auto wait = [&](float fDur, const Vector3& v3Look) {
        QueueStatus(S::eTBA_DEF_CATCH_WAIT, TBE_DATA_TYPE::eTDT_MOTION_MOVE, fDur).D.Set(move);
        player.LookAt(v3Look, false);
        player.PlayAnimation(PMT::ePMT_DC_WAIT_00_C, 0.0f);
    };
    // Used when the catch-ready motion must start now. The ball is not attached here but at the
    // end of this status, after the time left.
    const auto catchNow = [&]() {
        QueueStatus(S::eTBA_DEF_CATCH_IMT, TBE_DATA_TYPE::eTDT_MOTION_MOVE, left).D.Set(move);
    };
    const auto setCatchPoint = [&]() {
        if (body) body->SetIKCatchPos(catchPoint);
    };
    const AC command = m_PlayerTeam->AICOMMAND();

    if (tCurrent.m_eStatus == S::eTBA_DEF_CATCH_MOVE_PIT) {
        const bool runFly = command == AC::eAC_MID_FLY_CATCH_RUN || command == AC::eAC_FLY_CATCH_RUN;
        // The pitcher's approach handles running catches only; under any other command it queues
        // nothing.
        if (!runFly && command != AC::eAC_MID_GROUND_CATCH_RUN) return;
        // The pitcher waits out the whole time left, without taking off the length of the
        // catch-ready motion as the fielders below do.
        if (left > 0.0f) {
            BBHitBallObject* ball = HitBall();
            wait(left, ball ? ball->GetPosition() : t);
            return;
        }
        catchNow();
        if (runFly) {
            player.LookAt(t, false);
            setCatchPoint();
            player.PlayAnimationForce(m, 0.0f);
            player.SetPosition(t);
        } else {
            player.SetPosition(t);
            setCatchPoint();
            player.PlayAnimationForce(m, 0.0f);
        }
        return;
    }

    switch (command) {
        case AC::eAC_MID_FLY_CATCH_STAND:
        case AC::eAC_MID_FLY_CATCH_JUMP:
        case AC::eAC_FLY_CATCH_STAND: {
            player.SetPosition(move.v3End);
            // For these two motions he faces the origin; for the others he faces the catch target.
            const Vector3 look =
                m == PMT::ePMT_DC_FLYBALLCATCH_READY || m == PMT::ePMT_DC_JUMPCATCH_READY ? Vector3::zero() : t;
            // With 1.0 second left and a motion of 0.4 he waits 0.6, and the motion then ends as
            // the ball arrives. With only 0.3 left the motion starts at once, and the catch comes
            // after 0.3, before the motion has ended.
            const float w = left - Len(m);
            if (w > 0.0f) {
                wait(w, look);
            } else {
                catchNow();
                player.LookAt(look, false);
                setCatchPoint();
                player.PlayAnimationForce(m, 0.0f);
            }
            break;
        }
        case AC::eAC_MID_FLY_CATCH_RUN:
        case AC::eAC_FLY_CATCH_RUN:
        case AC::eAC_MID_GROUND_CATCH_RUN:
        case AC::eAC_MID_GROUND_CATCH_SLIDING: {
            const float e = left - Len(m);
            // A remainder of up to a thousandth of a second counts as none, so no wait is queued
            // for a rounding error.
            if (e > 0.001f) {
                wait(e, t);
                break;
            }
            catchNow();
            // He is turned while still short of the target; once he stands on t there is no
            // direction left to it.
            player.CatchReadyMotionLookAt(t, m);
            if (command == AC::eAC_MID_GROUND_CATCH_SLIDING) {
                player.SetPosition(t);
                setCatchPoint();
                player.PlayAnimationForce(m, 0.0f);
            } else {
                setCatchPoint();
                player.PlayAnimationForce(m, 0.0f);
                player.SetPosition(t);
            }
            break;
        }
        case AC::eAC_GROUND_TRACE: {
            // The pick-up starts from the target, and its motion goes into the payload because
            // DefCatchEnd chooses between a throw and a mere pick-up by it.
            TBE_MOTION_MOVE pickUp;
            pickUp.v3Start = t;
            pickUp.ePMotion = m;
            QueueStatus(S::eTBA_DEF_CATCH, TBE_DATA_TYPE::eTDT_MOTION_MOVE, Len(m)).D.Set(pickUp);
            player.SetPosition(t);
            player.PlayAnimation(m, 0.0f);
            break;
        }
        default: break;
    }
}

// Ends the pick-up or catch motion. Each branch makes him the catch player before the ball is
// attached, and they differ in what follows: an ending motion, a timed catch, a throw or the
// receive decision.
void TBAE_BBPlayer::DefCatchEnd(const TBAStatus& tCurrent) {
    if (!m_PlayerTeam) return;
    TBAEPlayer& player = *m_tPlayer;
    m_PlayerTeam->DEFOutFielderStop(&player);
    switch (m_PlayerTeam->AICOMMAND()) {
        case AC::eAC_MID_FLY_CATCH_STAND:
        case AC::eAC_MID_FLY_CATCH_RUN:
        case AC::eAC_MID_FLY_CATCH_JUMP:
        case AC::eAC_FLY_CATCH_RUN: {
            m_PlayerTeam->SetCatchPlayer(&player, true);
            AttachBall(player, E_ATTACH_TYPE::eAT_FLYBALL_CATCH);
            // All these catches share one ending, whatever motion led to them, and the throw is
            // decided when it is over.
            const PMT end = PMT::ePMT_DC_RUNCATCH3_END;
            QueueStatus(S::eTBA_DEF_CATCH_END_MOTION, TBE_DATA_TYPE::eTDT_REPOSITION, Len(end))
                .D.Set(TBE_REPOSITION(end, Vector3::zero()));
            player.PlayAnimation(end, 0.0f);
            break;
        }
        case AC::eAC_FLY_CATCH_STAND: {
            if (BBHitBallObject* ball = HitBall()) player.LookAt(ball->GetPosition(), false);
            const PMT ready = PMT::ePMT_DC_FLYBALLCATCH_READY;
            player.PlayAnimation(ready, 0.0f);
            const float left = m_PlayerTeam->BallCatchTime() - MatchContext::CLOCK(PLAY_CONTEXT());
            // Leaves room for the ready motion: 0.5 seconds left and a motion of 0.3 give 0.2. If
            // the motion no longer fits, the time left is used whole, so 0.2 left gives 0.2, and a
            // moment already past gives 0.
            float start = left - Len(ready);
            if (start < 0.0f) start = std::max(left, 0.0f);
            m_PlayerTeam->SetCatchPlayer(&player, true);
            AttachBall(player, E_ATTACH_TYPE::eAT_FLYBALL_CATCH);
            QueueStatus(S::eTBA_DEF_CATCH_START_MOTION, TBE_DATA_TYPE::eTDT_NO_BODY, start);
            break;
        }
        case AC::eAC_GROUND_TRACE:
            m_PlayerTeam->SetCatchPlayer(&player, true);
            // Only this pick-up leads straight to the throw. After any other motion he has the
            // ball, but no throw is started here.
            if (tCurrent.D.Get<TBE_MOTION_MOVE>().ePMotion == PMT::ePMT_DC_GROUNDCATCH_READY) {
                AttachBall(player, E_ATTACH_TYPE::eAT_NORMAL);
                ReleaseAndThrow();
            } else {
                AttachBall(player, E_ATTACH_TYPE::eAT_GROUNDBALL_CATCH);
            }
            break;
        default:
            m_PlayerTeam->SetCatchPlayer(&player, true);
            AttachBall(player, E_ATTACH_TYPE::eAT_NORMAL_CATCH);
            // Comes after the ball is attached, so the receive decision is made for a fielder who
            // already holds it.
            CalcRecv();
            break;
    }
}

// The shared last step of catches and base plays. The lock is cleared before the throw is worked
// out, so CalcThrow sees an unlocked player, and its result is passed back. Without a player the
// answer is false.
bool TBAE_BBPlayer::ReleaseAndThrow() {
    if (!m_tPlayer) return false;
    m_tPlayer->LOCKSTATE(LOCK_SATTE::eLS_NONE);
    return m_tPlayer->CalcThrow();
}

}  // namespace ballpark
