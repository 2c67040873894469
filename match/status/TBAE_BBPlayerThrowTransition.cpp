// The status-end transitions of the fielders' throws, receives, tags and positions: a throw start
// ends in the release and the follow-through, a receive notice in the receive motion timed to the
// ball and the catch, a tag in the out or safe call and the next throw, a blend run in the arrival,
// the first baseman's wait in his short jog before the pitch.
#include <any>

#include "foundation/BehaviourExt.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/MatchContext.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/TBAEObject.h"
#include "match/players/TBAEPlayer.h"
#include "match/status/TBAE_BBPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "tables/GameCameraOutlet.h"

namespace ballpark {

namespace {

using S = TBA_STATUS;
using PMT = PLAYER_MOTION_TYPE;
using NC = NOTIFY_COMMAND;
using DR = DTEAM_RESULT;

// A steal is not counted here, so DefTagStartEnd tests eDR_STEAL_BASE beside this call.
bool IsPickOff(DR eResult) {
    return eResult == DR::eDR_PICK_OFF_1B || eResult == DR::eDR_PICK_OFF_2B || eResult == DR::eDR_PICK_OFF_3B;
}

// The event of a pitcher's pick-off throw by its follow-through, or none.
PLAY_EVENT PickOffThrowEvent(PMT eFollowThrough) {
    switch (eFollowThrough) {
        case PMT::ePMT_P_PICKOFF1B_THROW: return PLAY_EVENT::ePE_TBA_PICKOFF_1B_THROW;
        case PMT::ePMT_P_PICKOFF2B_THROW: return PLAY_EVENT::ePE_TBA_PICKOFF_2B_THROW;
        case PMT::ePMT_P_PICKOFF3B_THROW: return PLAY_EVENT::ePE_TBA_PICKOFF_3B_THROW;
        default: return PLAY_EVENT::ePE_NONE;
    }
}

}  // namespace

// Works from the data of the status that has just ended: a branch reads its payload from
// tCurrent.D, acts, and often queues the next status with a fresh payload, so a throw or a catch
// advances as a chain of timed steps. m_tPlayer is dereferenced unchecked because OnExitStatus
// returns early when it is null.
void TBAE_BBPlayer::OnExitDefenceThrowStatus(const TBAStatus& tCurrent) {
    TBAEPlayer& player = *m_tPlayer;
    BBBallManager* balls = MatchContext::BALLS(PLAY_CONTEXT());
    switch (tCurrent.m_eStatus) {
        case S::eTBA_DEF_THROW_START: {
            // The balls in play are cleared before ThrowBall runs; the clear-throw branch keeps
            // the same order.
            if (balls) balls->DestroyAllBall();
            const TBE_THROW thr = tCurrent.D.Get<TBE_THROW>();
            TBAEPlayer* receiver =
                m_PlayerTeam ? m_PlayerTeam->GetDefenceLineup(static_cast<SIPLAYER_ROLE>(thr.RoleIndex)) : nullptr;
            ThrowBall(thr.eBSpeedType);
            const PMT follow = player.ThrowFinMotion();
            // The status gets only 15% of the follow-through's length, so a motion of length 2.0
            // gives 0.3 and the status can end while the animation still plays. Without a receiver
            // in the lineup the payload keeps the role index of the throw itself.
            QueueStatus(S::eTBA_DEF_THROW_FIN, TBE_DATA_TYPE::eTDT_TARGET, Len(follow) * 0.15f)
                .D.Set(TBE_TARGET(receiver ? static_cast<int32_t>(receiver->PLAYER_ROLE()) : thr.RoleIndex, false, follow,
                                  Vector3::zero()));
            // LAST_MOTION() is read here, before PlayAnimationForce starts the follow-through.
            if (receiver) player.ThrowMotionLookAtEnd(receiver->GetPosition(), player.LAST_MOTION());
            // The event goes out even when there is no receiver, carrying a null pointer. The cast
            // fixes the type inside the std::any: a listener must any_cast to TBEObject*, as a
            // cast to TBAEPlayer* would not match.
            if (const MatchContext* context = PLAY_CONTEXT())
                context->Post(static_cast<int32_t>(PLAY_EVENT::ePE_DPLAYER_INFO_RECV_PLAYER),
                              std::any(static_cast<TBEObject*>(receiver)));
            player.PlayAnimationForce(follow, 0.0f);
            // An ordinary follow-through maps to ePE_NONE and posts nothing more; a pick-off adds
            // its own event after the receiver's.
            if (const PLAY_EVENT pickOff = PickOffThrowEvent(follow); pickOff != PLAY_EVENT::ePE_NONE)
                if (const MatchContext* context = PLAY_CONTEXT()) context->Post(static_cast<int32_t>(pickOff));
            break;
        }
        case S::eTBA_DEF_THROW_FIN:
            // An infielder covers the base nearest him for a tag there.
            if (player.IS_INFIELDER()) player.CheckAndChangeBasemanForTag(player.CalcNearestBase());
            break;
        case S::eTBA_DEF_THROW_WAIT: {
            const TBE_THROW thr = tCurrent.D.Get<TBE_THROW>();
            ThrowStartMessage(thr.ePMotion, static_cast<SIPLAYER_ROLE>(thr.RoleIndex), thr.eTType, thr.fDistance);
            break;
        }
        // Both ends lead to the same throw. During a pick-off it goes through PickOffThrowStep,
        // which may also switch the camera; without a team the plain throw is taken.
        case S::eTBA_DEF_WAIT_THROW_CALC:
        case S::eTBA_DEF_RECV_END:
            if (m_PlayerTeam && IsPickOff(m_PlayerTeam->DR_RESULT()))
                PickOffThrowStep();
            else
                ReleaseAndThrow();
            break;
        case S::eTBA_DEF_MOVE_STOP:
            // Fills in only an empty command, so one already set, such as a base reached, is still
            // there when DefCalcNextAI runs.
            if (player.NCommand() == NC::eNC_NONE) player.NCommand(NC::eNC_DEF_MOVE_STOP);
            DefCalcNextAI();
            break;
        case S::eTBA_DEF_RECV_CALC: DefRecvCalcEnd(tCurrent); break;
        case S::eTBA_DEF_RECV_MOTION: DefRecvMotionEnd(tCurrent); break;
        case S::eTBA_DEF_RECV:
            // The catch is recorded and the ball attached to this player before CalcRecv works out
            // what follows.
            if (m_PlayerTeam) m_PlayerTeam->SetCatchPlayer(&player, true);
            if (balls) balls->DestroyAndAttachBall(&player, E_ATTACH_TYPE::eAT_RECV);
            if (TBAEObject* body = player.POBJECT()) body->StopIK();
            CalcRecv();
            break;
        case S::eTBA_DEF_TAG_START: DefTagStartEnd(); break;
        case S::eTBA_DEF_TAG_WAIT: {
            const PMT tag = tCurrent.D.Get<TBE_THROW>().ePMotion;
            // The throw payload passes on unchanged and the status lasts as long as the tag
            // motion, so DefTagStartEnd makes the call when the motion ends, not when it begins.
            QueueStatus(S::eTBA_DEF_TAG_START, TBE_DATA_TYPE::eTDT_THROW, Len(tag)).D.Set(tCurrent.D.Get<TBE_THROW>());
            player.PlayAnimation(tag, 0.0f);
            break;
        }
        case S::eTBA_DEF_TAG_END: player.CalcThrow(); break;
        case S::eTBA_DEF_OF_THROWREADY: {
            const TBE_TARGET target = tCurrent.D.Get<TBE_TARGET>();
            // iTarget is read as a DEFENSE_ROLE here, whereas the throw start above stores a
            // SIPLAYER_ROLE number in the same field.
            InitThrow2Infielder(static_cast<DEFENSE_ROLE>(target.iTarget), target.ePMotion,
                                THROW_BALL_SPEED_TYPE::eTBS_NORMAL);
            break;
        }
        case S::eTBA_DEF_CLEAR_THROW:
            if (balls) balls->DestroyAllBall();
            ThrowBall(THROW_BALL_SPEED_TYPE::eTBS_CATCHBALL_SPEED);
            player.PlayAnimation(PMT::ePMT_DC_OUT_THROW_END, 0.0f);
            if (GameCameraOutlet* cameras = TINFO::CAMERA_OUTLET()) cameras->ClearCameraType();
            break;
        case S::eTBA_DEF_BLEND_RUN:
        case S::eTBA_DEF_BLEND_SPLINE_RUN: {
            const Vector3 start = tCurrent.D.MoveStart(), end = tCurrent.D.MoveEnd();
            // Puts the player exactly on the end point, wherever the blend left him, before the
            // zero-length move end is queued with that point.
            player.SetPosition(end);
            QueueStatus(S::eTBA_DEF_MOVE_END, TBE_DATA_TYPE::eTDT_MOTION_MOVE, 0.0f)
                .D.Set(TBE_MOTION_MOVE(start, end, end, PROCESS_ROLE::ePR_NONE, WaitPose(), AI_COMMAND::eAC_NONE));
            break;
        }
        case S::eTBA_DEF_FBMAN_POSITION_WAIT: DEFFBManDefencePosition(); break;
        case S::eTBA_DEF_FBMAN_POSITION:
            player.SetPosition(tCurrent.D.MoveEnd());
            CrossFadeTo(PMT::ePMT_DI_DEFENSE_WAIT);
            player.LookAt(Vector3::zero(), true);
            break;
        default: break;
    }
}

void TBAE_BBPlayer::PickOffThrowStep() {
    // Read before ReleaseAndThrow, so the answer describes the state before the throw. The throw
    // is tried in either case; the camera changes if it went off or if the user controls the
    // defence, and stays as it is only when neither holds.
    const bool userControl = m_PlayerTeam && m_PlayerTeam->CheckDefenceWaitUserControl();
    const bool thrown = ReleaseAndThrow();
    if (!userControl && !thrown) return;
    if (GameCameraOutlet* cameras = TINFO::CAMERA_OUTLET())
        cameras->ActiveCamera(E_CAMERA_TYPE::eCT_HIT_PLAY, CAMERA_ACTION::eCA_INSTANCE, 0.0f, -1);
}

// ---------------------------------------------------------------- the receiver

void TBAE_BBPlayer::DefRecvCalcEnd(const TBAStatus& tCurrent) {
    TBAEPlayer& player = *m_tPlayer;
    TBAEPlayer* thrower = m_PlayerTeam ? m_PlayerTeam->LAST_THROWPLAYER() : nullptr;
    // A player already in the force-play pose keeps his facing; turning him would break the pose.
    if (player.LAST_MOTION() != PMT::ePMT_DI_FORCEPLAY_READY && thrower) player.LookAt(thrower->GetPosition(), false);
    // The receive motion is timed to end when the ball arrives (the notice's target time).
    const TBAStatus& notice = m_TBANotifyStaus ? *m_TBANotifyStaus : tCurrent;
    const TBE_RECV recv = notice.D.Get<TBE_RECV>();
    const PMT motion = player.CalcRecvMotion(recv.fCatchY);
    float t = Len(motion);
    const float flight = notice.DURATION();
    // The flight is split into a wait and the receive motion, which always add up to the flight.
    // With a flight of 1.2 and a motion of 0.5 he waits 0.7, then moves for 0.5. With a flight of
    // 0.3 the wait would be -0.2, so it becomes 0 and the motion's time is cut to 0.3.
    float lead = flight - t;
    if (lead <= 0.0f) {
        lead = 0.0f;
        t = flight;
    }
    TBAStatus& next = QueueStatus(S::eTBA_DEF_RECV_MOTION, TBE_DATA_TYPE::eTDT_RECV, 0.0f);
    // The wait counts from the notice's start, not from now; otherwise time already spent would
    // make the catch late by that much.
    next.m_fStartTime = notice.m_fStartTime;
    next.SetDuration(lead);
    next.D.Set(TBE_RECV(thrower ? static_cast<int32_t>(thrower->PLAYER_ROLE()) : recv.RoleIndex, t, false, motion,
                        recv.fCatchY));
    // Must stay last: the local notice may refer to the very status deleted here.
    DeleteNotifStatus();
}

void TBAE_BBPlayer::DefRecvMotionEnd(const TBAStatus& tCurrent) {
    TBAEPlayer& player = *m_tPlayer;
    const TBE_RECV recv = tCurrent.D.Get<TBE_RECV>();
    const bool forcePlay = player.LAST_MOTION() == PMT::ePMT_DI_FORCEPLAY_READY;
    // A baseman in the force-play pose keeps both his place and his pose. Another baseman is set
    // on his base only if his command says he reached it, so one still on the way does not jump
    // there; a player without a base just plays the motion.
    if (!(player.IsBasePlayer() && forcePlay)) {
        if (player.IsBasePlayer() &&
            (player.NCommand() == NC::eNC_DEF_BASE_REACHED || player.NCommand() == NC::eNC_DEF_REACHED))
            player.SetPosition(TBAEPlayer::GetBasePosition(player.BaseRole()));
        player.PlayAnimation(recv.ePMotion, 0.0f);
    }
    TBAEPlayer* thrower =
        m_PlayerTeam ? m_PlayerTeam->GetDefenceLineup(static_cast<SIPLAYER_ROLE>(recv.RoleIndex)) : nullptr;
    TBE_MOTION_MOVE catchMove;
    // The end point holds the thrower's position, not a place the receiver moves to, and is zero
    // when no thrower is found.
    catchMove.v3End = thrower ? thrower->GetPosition() : Vector3::zero();
    catchMove.ePMotion = recv.ePMotion;
    // The distance field holds the receive motion's time.
    QueueStatus(S::eTBA_DEF_RECV, TBE_DATA_TYPE::eTDT_MOTION_MOVE, recv.fDistance).D.Set(catchMove);
}

void TBAE_BBPlayer::DefTagStartEnd() {
    TBAEPlayer& player = *m_tPlayer;
    const bool realTime = InRealTimePlay();
    // In a real-time match only the deciding client judges the tag; the other takes its call.
    if (realTime && !RTPlayDecides()) {
        RTPlayTakeBaseResult();
        return;
    }
    const BASE_ROLE base = player.BaseRole();
    if (TBAERunnerManager* runners = AttackRunners()) {
        // A runner found by the first lookup is out, and the reached runner is asked for only when
        // there is none. If neither is found, no call is made or sent, yet the tag still completes
        // below.
        if (TBAEPlayer* runner = runners->GetExistRunner(base)) {
            runner->ProcessOut(PLAYER_OUT_TYPE::ePOT_BASE, static_cast<SI_RESULT>(-1));
            if (realTime) SendRTPlayAction(E_RTPLAY_ACTION::eRA_RECV_BASE_RESULT, E_RTPLAY_ACTION_RESULT::eRAR_RECV_BASE_RESULT_OUT);
        } else if (TBAEPlayer* safe = runners->GetExistReachRunner(base)) {
            safe->ProcessSafe();
            if (realTime) SendRTPlayAction(E_RTPLAY_ACTION::eRA_RECV_BASE_RESULT, E_RTPLAY_ACTION_RESULT::eRAR_RECV_BASE_RESULT_SAFE);
        }
    }
    player.NCommand(NC::eNC_TAG_COMPLETE);
    const DR result = m_PlayerTeam ? m_PlayerTeam->DR_RESULT() : DR::eDR_NORMAL;
    // A pick-off or steal ends here, so neither the lock release nor the catcher's rise below is
    // run.
    if (IsPickOff(result) || result == DR::eDR_STEAL_BASE) {
        PickOffThrowStep();
        return;
    }
    player.LOCKSTATE(LOCK_SATTE::eLS_NONE);
    // In a real-time match the catcher too throws at once, without the rising motion.
    if (realTime || player.PLAYER_ROLE() != SIPLAYER_ROLE::eSR_CATCHER) {
        player.CalcThrow();
        return;
    }
    // The catcher rises from his tag before he throws.
    const PMT next = player.CalcNextMotion();
    // Lasts as long as the rising motion; the tag-end branch of OnExitDefenceThrowStatus then
    // calls CalcThrow.
    QueueStatus(S::eTBA_DEF_TAG_END, TBE_DATA_TYPE::eTDT_TARGET, Len(next)).D.Set(TBE_TARGET(0, false, next, Vector3::zero()));
    player.PlayAnimation(next, 0.0f);
}

}  // namespace ballpark
