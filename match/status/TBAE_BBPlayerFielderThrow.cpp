// The throws, receives and tags of the action brain: starting a throw to a fielder or a base, a
// wait before it, the release (the thrown ball built and recorded, the receiver told when it will
// arrive), the receiver's decision when the ball has reached him, his closing motion, the tag of a
// runner, the out motion of a player put out, an outfielder's throw-ready, an infielder's next step
// after a catch try and the relay point.
#include <algorithm>

#include "engine/log/Verbose.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBHitBallObject.h"
#include "match/physics/BBMath.h"
#include "match/physics/BBThrowBall.h"
#include "match/physics/MatchContext.h"
#include "match/players/TBAEPlayer.h"
#include "match/status/TBAE_BBPlayer.h"
#include "match/team/PLAYER_AI.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"

namespace ballpark {

namespace {

using S = TBA_STATUS;
using PMT = PLAYER_MOTION_TYPE;
using PR = PROCESS_ROLE;
using BR = BASE_ROLE;
using RS = RUNNER_STATE;

// A throw between fielders is aimed at this height and measured from it, less this much.
constexpr float kAimHeight = 1.5f;
constexpr float kAimShort = 1.0f;
// Seconds the force-play out motion holds before the next throw is decided.
constexpr float kForcePlayOutTime = 0.3f;
// Metres a relay stands from home: near enough for third, far enough for home.
constexpr float kRelayDeepDist = 90.0f;

// ThrowStartMessage gives these three motions the maximum ball speed; a motion missing here goes
// out at normal speed.
bool IsPickOffMotion(PMT eMotion) {
    return eMotion == PMT::ePMT_P_PICKOFF1B || eMotion == PMT::ePMT_P_PICKOFF2B || eMotion == PMT::ePMT_P_PICKOFF3B;
}

// The test is a range over the enumerators' numeric values, so a result inserted between the two
// ends counts as a pick-off or steal, and CalcRecv then tags instead of judging the base.
bool IsPickOffOrSteal(DTEAM_RESULT eResult) {
    const int r = static_cast<int>(eResult);
    return r >= static_cast<int>(DTEAM_RESULT::eDR_PICK_OFF_1B) && r <= static_cast<int>(DTEAM_RESULT::eDR_STEAL_BASE);
}

// Without a play the count is zero, so RecvFinAction goes on as though the inning were still open.
int32_t OutCount(const TBAEPlayInfo* play) { return play ? play->OUT_COUNT() : 0; }

// The aim point at the receiver and the distance measured to it from the thrower at the same height,
// less a metre; a throw measured at or below nothing counts the least distance.
float AimAt(const Vector3& v3From, const Vector3& v3Receiver, Vector3& v3Aim) {
    // Both ends are put at the same height, so the distance is purely horizontal. A thrower at x
    // 0, z 0 and a receiver at x 3, z 4 are 5 apart, which gives 4 after the subtraction and
    // before the lower limit is applied.
    v3Aim = Vector3(v3Receiver.x, kAimHeight, v3Receiver.z);
    const Vector3 from(v3From.x, kAimHeight, v3From.z);
    return std::max(Vector3::Distance(from, v3Aim) - kAimShort, TBAE_BBPlayer::kMinThrowDist);
}

}  // namespace

// ---------------------------------------------------------------- starting a throw

PLAYER_MOTION_TYPE TBAE_BBPlayer::StartThrowTo(TBAEPlayer& tReceiver, int32_t targetRole, PLAYER_MOTION_TYPE ePMType,
                                               THROW_BALL_SPEED_TYPE eSpeed, Vector3& v3Aim) {
    // The player, the team and the receiver are used without a test here; both InitThrow2Infielder
    // forms check them before calling.
    TBAEPlayer& player = *m_tPlayer;
    const float dist = AimAt(player.GetPosition(), tReceiver.GetPosition(), v3Aim);
    // ePMT_NONE asks the player to choose a motion from the receiver's base, the aim and the
    // distance; any other value is taken as the caller's fixed choice.
    const PMT motion = ePMType == PMT::ePMT_NONE ? player.CalcThrowMotion(tReceiver.BaseRole(), v3Aim, dist) : ePMType;
    m_PlayerTeam->SetRecvPlayer(&tReceiver);
    // The status lasts exactly as long as the motion. The target role travels as a plain integer,
    // which lets the two overloads with their different role types share this step.
    QueueStatus(S::eTBA_DEF_THROW_START, TBE_DATA_TYPE::eTDT_THROW, Len(motion))
        .D.Set(TBE_THROW(targetRole, THROW_TYPE::eTT_PLAYER, motion, dist, eSpeed));
    // The turn needs both the aim and the final motion, so it comes after the choice above.
    // Playing the animation is left to the caller, which is why the motion is returned.
    player.ThrowMotionLookAt(v3Aim, motion);
    return motion;
}

// The receiver is looked up by player role. If the player, the team or the receiver is absent,
// nothing is queued and no one moves.
void TBAE_BBPlayer::InitThrow2Infielder(SIPLAYER_ROLE eTarget, PLAYER_MOTION_TYPE ePMType, THROW_BALL_SPEED_TYPE eSpeed) {
    Note("InitThrow2Infielder", eTarget, ePMType, eSpeed);
    TBAEPlayer* receiver = m_PlayerTeam ? m_PlayerTeam->GetDefenceLineup(eTarget) : nullptr;
    if (!m_tPlayer || !receiver) return;
    Vector3 aim;
    const PMT motion = StartThrowTo(*receiver, static_cast<int32_t>(eTarget), ePMType, eSpeed, aim);
    // The test is on the motion StartThrowTo returned, not on the one asked for, so a slow throw
    // picked by CalcThrowMotion is blended in as well.
    if (motion == PMT::ePMT_DC_THROW_SLOW)
        CrossFadeTo(motion);
    else
        m_tPlayer->PlayAnimation(motion, 0.0f);
    // A receiver who covers no base stops where he is to take it.
    if (!receiver->IsBasePlayer()) receiver->DEFMoveStop();
}

// Differs from the SIPLAYER_ROLE form in two ways: the motion is never cross-faded, and the
// receiver is stopped through a status pushed to his own brain instead of DEFMoveStop.
void TBAE_BBPlayer::InitThrow2Infielder(DEFENSE_ROLE eTarget, PLAYER_MOTION_TYPE ePMType, THROW_BALL_SPEED_TYPE eSpeed) {
    Note("InitThrow2Infielder", eTarget, ePMType, eSpeed);
    TBAEPlayer* receiver = m_PlayerTeam ? m_PlayerTeam->GetDefenceLineup(eTarget) : nullptr;
    if (!m_tPlayer || !receiver) return;
    Vector3 aim;
    m_tPlayer->PlayAnimation(StartThrowTo(*receiver, static_cast<int32_t>(eTarget), ePMType, eSpeed, aim), 0.0f);
    // Unless he already stands ready, the receiver stops at the aim point.
    TBAE_BBPlayer* brain = Of(receiver);
    if (!brain || receiver->NCommand() == NOTIFY_COMMAND::eNC_DEF_REACHED) return;
    // The receiver's brain creates the status and also gets it, because the stop belongs to his
    // sequence and not to the thrower's.
    std::unique_ptr<TBAStatus> stop =
        brain->NewStatus(S::eTBA_DEF_MOVE_STOP, TBA_STATUS_APPLY_TYPE::eTSAT_NORMAL, TBE_DATA_TYPE::eTDT_MOVE);
    // Start and end are the same point, so the payload describes a stop and no travel.
    stop->D.Set(TBE_MOVE(aim, aim, PR::ePR_NONE));
    // Ownership passes to the receiver's brain here; stop must not be used afterwards.
    brain->PushStatus(std::move(stop));
}

// The target is whoever is registered as covering the base at this moment, not a fixed fielding
// role; with no one registered the toss is dropped.
void TBAE_BBPlayer::InitThrow2BaseWithToss(BASE_ROLE eBRole) {
    Note("InitThrow2BaseWithToss", eBRole);
    TBAEPlayer* cover = m_PlayerTeam ? m_PlayerTeam->BASE_MANAGER()->GetBasePlayer(eBRole) : nullptr;
    if (!m_tPlayer || !cover) return;
    TBAEPlayer& player = *m_tPlayer;
    const Vector3 at = cover->GetPosition();
    // Unlike AimAt, this takes the full distance between the two positions with nothing
    // subtracted: players 3 metres apart on level ground measure 3 here and 2 there, before the
    // lower limit.
    const float dist = std::max(Vector3::Distance(player.GetPosition(), at), kMinThrowDist);
    const PMT motion = player.CalcThrowMotion(eBRole, at, dist);
    QueueStatus(S::eTBA_DEF_THROW_START, TBE_DATA_TYPE::eTDT_THROW, Len(motion))
        .D.Set(TBE_THROW(static_cast<int32_t>(cover->PLAYER_ROLE()), THROW_TYPE::eTT_PLAYER, motion, dist,
                         THROW_BALL_SPEED_TYPE::eTBS_NEAR_SPEED));
    player.LookAt(at, true);
    player.PlayAnimation(motion, 0.0f);
    // The pending command is cleared once the toss is under way, so it does not outlast the
    // decision that led here.
    player.NCommand(NOTIFY_COMMAND::eNC_NONE);
}

// Motion, type and distance come ready from the caller and are not recalculated. The status is
// queued even when no receiver is found; then only the turn towards him is left out.
void TBAE_BBPlayer::ThrowStartMessage(PLAYER_MOTION_TYPE ePMType, SIPLAYER_ROLE eTarget, THROW_TYPE eType, float fDist) {
    Note("ThrowStartMessage", ePMType, eTarget, eType, fDist);
    if (!m_tPlayer) return;
    TBAEPlayer& player = *m_tPlayer;
    const THROW_BALL_SPEED_TYPE speed =
        IsPickOffMotion(ePMType) ? THROW_BALL_SPEED_TYPE::eTBS_MAX_SPEED : THROW_BALL_SPEED_TYPE::eTBS_NORMAL;
    QueueStatus(S::eTBA_DEF_THROW_START, TBE_DATA_TYPE::eTDT_THROW, Len(ePMType))
        .D.Set(TBE_THROW(static_cast<int32_t>(eTarget), eType, ePMType, fDist, speed));
    if (TBAEPlayer* receiver = m_PlayerTeam ? m_PlayerTeam->GetDefenceLineup(eTarget) : nullptr)
        player.ThrowMotionLookAt(receiver->GetPosition(), ePMType);
    player.PlayAnimation(ePMType, 0.0f);
    // The lock is not released in this method. RecvFinAction is one place that sets a player's
    // lock back to none.
    player.LOCKSTATE(LOCK_SATTE::eLS_THROW_LOCK);
}

// Queues the pause before a throw. The motion is stored in the payload but not played, and the
// status lasts for the given wait and not for the motion's length.
void TBAE_BBPlayer::ThrowWaitMessage(PLAYER_MOTION_TYPE ePMType, SIPLAYER_ROLE eTarget, THROW_TYPE eType, float fDist,
                                     float fWaitTime) {
    Note("ThrowWaitMessage", ePMType, eTarget, eType, fDist, fWaitTime);
    if (!m_tPlayer) return;
    QueueStatus(S::eTBA_DEF_THROW_WAIT, TBE_DATA_TYPE::eTDT_THROW, fWaitTime)
        .D.Set(TBE_THROW(static_cast<int32_t>(eTarget), eType, ePMType, fDist, THROW_BALL_SPEED_TYPE::eTBS_NORMAL));
    TBAEPlayer* receiver = m_PlayerTeam ? m_PlayerTeam->GetDefenceLineup(eTarget) : nullptr;
    // The wait is already queued at this point, so a missing receiver costs only the team's record
    // of him and the turn to face him.
    if (!receiver) return;
    m_PlayerTeam->SetRecvPlayer(receiver);
    m_tPlayer->LookAt(receiver->GetPosition(), false);
}

// ---------------------------------------------------------------- the release

void TBAE_BBPlayer::ThrowBall(THROW_BALL_SPEED_TYPE eSpeed) {
    Note("ThrowBall", eSpeed);
    BBBallManager* balls = MatchContext::BALLS(PLAY_CONTEXT());
    // A current status is required as well as the player, team and balls, because the target and
    // the throw type are read from its payload.
    if (!m_tPlayer || !m_PlayerTeam || !m_TBAStaus || !balls) return;
    TBAEPlayer& player = *m_tPlayer;
    // The payload is copied, not referenced, so it stays valid when a further status is queued
    // below.
    const TBE_THROW thr = m_TBAStaus->D.Get<TBE_THROW>();
    TBAEPlayer* receiver = m_PlayerTeam->GetDefenceLineup(static_cast<SIPLAYER_ROLE>(thr.RoleIndex));
    // Receiver and thrower are recorded before the ball is created, so they are set even if
    // creation fails. RecvFinAction later reads the thrower to decide whether the first baseman
    // returns the ball.
    m_PlayerTeam->LAST_RECVPLAYER(receiver);
    m_PlayerTeam->LAST_THROWPLAYER(&player);
    BBThrowBallObject* ball = balls->CreateThrowBall(&player);
    if (!ball) return;
    BBThrowBall& path = *ball->BBall();
    // A throw measured at or below nothing is timed over the least distance.
    const float dist = std::max(PLAYER_AI::BuildThrowBall(path, &player, thr.eTType, receiver, eSpeed), kMinThrowDist);
    // This must follow BuildThrowBall, since the status copies its angles, forces and position out
    // of the finished path.
    BuildTHrowBallStatus(path, thr.RoleIndex);
    m_PlayerTeam->DefenderTHrowBallEvent();
    // The ball is activated once its path is complete, so it does not go live on an unbuilt one.
    ball->SetActive(true);
    // The height is sampled on the path at the same distance used for the arrival time, so both
    // values in the notice describe one point of the flight.
    const float height = path.GetPositionFromDistance(dist).y;
    TBAE_BBPlayer* brain = Of(receiver);
    if (!brain) return;  // no brain to warn: the throw is still made and recorded
    std::unique_ptr<TBAStatus> notice =
        brain->NewStatus(S::eTBA_NOTIFY_DEF_RECV, TBA_STATUS_APPLY_TYPE::eTSAT_NORMAL, TBE_DATA_TYPE::eTDT_RECV);
    // The role in the notice is the thrower's, not the receiver's: it tells the receiver where the
    // ball comes from.
    notice->D.Set(TBE_RECV(static_cast<int32_t>(player.PLAYER_ROLE()), dist, false, PMT::ePMT_NONE, height));
    // The duration is the flight time over dist, so the notice runs out when the ball has covered
    // that distance.
    notice->SetDuration(ball->GetReachTime(dist));
    // The notice goes in through PushNotify and not PushStatus, so it is kept apart from the
    // receiver's ordinary statuses while the ball flies.
    brain->PushNotify(std::move(notice));
}

void TBAE_BBPlayer::BuildTHrowBallStatus(const BBThrowBall& tBall, int32_t /*roleIndex*/) {
    QueueStatus(S::eTBA_CREATE_THROWBALL, TBE_DATA_TYPE::eTDT_BALL, 0.0f)
        .D.Set(TBE_BALL(TMSG_BALL_TTYPE::eTBT_NORMAL, tBall.BLHDegree(), tBall.BLRDegree(), tBall.BForce(), tBall.BHitPos(),
                        tBall.BEForce()));
}

void TBAE_BBPlayer::DefWaitThrowCalc(float fTime) {
    Note("DefWaitThrowCalc", fTime);
    // This is a pure delay: the status has no payload and no animation is started, so the player
    // keeps his present motion.
    if (m_tPlayer) QueueStatus(S::eTBA_DEF_WAIT_THROW_CALC, TBE_DATA_TYPE::eTDT_NO_BODY, fTime);
}

void TBAE_BBPlayer::DefOutFielderThrowReady(TBAEPlayer* tReceiver) {
    Note("DefOutFielderThrowReady", tReceiver);
    if (!m_tPlayer || !tReceiver) return;
    const PMT motion = PMT::ePMT_DO_RUNCATCH_THROW_READY;
    // The receiver is identified by role and the position is left at zero; his actual position is
    // used just for the turn below.
    QueueStatus(S::eTBA_DEF_OF_THROWREADY, TBE_DATA_TYPE::eTDT_TARGET, Len(motion))
        .D.Set(TBE_TARGET(static_cast<int32_t>(tReceiver->PLAYER_ROLE()), false, motion, Vector3::zero()));
    m_tPlayer->LookAt(tReceiver->GetPosition(), true);
    m_tPlayer->PlayAnimation(motion, 0.0f);
}

// ---------------------------------------------------------------- the receiver

bool TBAE_BBPlayer::InRealTimePlay() const {
    // With no play attached the answer is no, and CalcRecv then judges the base locally.
    const TBAEPlayInfo* play = PLAY_INFO();
    return play && play->IsRTPlay();
}

// The cases are tried in a fixed order: a fielder off base goes straight to his next action, a
// pick-off or steal is tagged, an unforced runner is tagged, and what remains is a base judgement,
// made by the real-time exchange or locally.
void TBAE_BBPlayer::CalcRecv() {
    Note("CalcRecv");
    if (!m_tPlayer) return;
    TBAEPlayer& player = *m_tPlayer;
    if (!player.IsBasePlayer()) {
        CalcNextActionFromRecv();
        return;
    }
    const BR base = player.BaseRole();
    TBAERunnerManager* runners = AttackRunners();
    // Two lookups are needed: runner is the one returned for this base by GetExistRunner, and
    // reached tells whether another lookup finds one who has already arrived. Either is enough for
    // a judgement, but a tag needs runner.
    TBAEPlayer* runner = runners ? runners->GetExistRunner(base) : nullptr;
    const bool force = runners && runners->CalcforceOutBase(base);
    const bool reached = runners && runners->GetExistReachRunner(base);
    // This comes before the force test, so on a pick-off or steal the runner is tagged even where
    // the base counts as forced.
    if (runner && m_PlayerTeam && IsPickOffOrSteal(m_PlayerTeam->DR_RESULT())) {
        BaseTagStart(runner);
        return;
    }
    // A runner coming to a base that is not forced is tagged.
    if (runner && !force) {
        BaseTagStart(runner);
        return;
    }
    // The real-time path makes or awaits the judgement and itself goes on to
    // CalcNextActionFromRecv, so falling through would run the next action twice.
    if (InRealTimePlay()) {
        RTPlayRecvBaseResult(runner || reached);
        return;
    }
    // The pointer needs no test here: both runner and reached can be set only if runners exists.
    if (runner || reached) runners->OnBaseJudge(&player);
    CalcNextActionFromRecv();
}

// Picks the follow-up from the last motion. A ready pose leads to its catch, and the status then
// lasts for that catch; any motion without an entry goes directly to CalcThrow.
void TBAE_BBPlayer::CalcNextActionFromRecv() {
    Note("CalcNextActionFromRecv");
    if (!m_tPlayer) return;
    TBAEPlayer& player = *m_tPlayer;
    PMT catchMotion = PMT::ePMT_NONE;
    switch (player.LAST_MOTION()) {
        case PMT::ePMT_DC_RELAYCATCH_READY: catchMotion = PMT::ePMT_DC_RELAYCATCH; break;
        case PMT::ePMT_DI_BASECATCH_READY_1: catchMotion = PMT::ePMT_DI_BASECATCH_1; break;
        case PMT::ePMT_DI_BASECATCH_READY_2: catchMotion = PMT::ePMT_DI_BASECATCH_2; break;
        case PMT::ePMT_DI_BASECATCH_READY_3: catchMotion = PMT::ePMT_DI_BASECATCH_3; break;
        // This entry and the next form a chain: a call after the ready pose plays the catch, and a
        // call whose last motion is that catch plays the out.
        case PMT::ePMT_DI_FORCEPLAY_CATCH: catchMotion = PMT::ePMT_DI_FORCEPLAY_OUT; break;
        case PMT::ePMT_DI_FORCEPLAY_READY: catchMotion = PMT::ePMT_DI_FORCEPLAY_CATCH; break;
        case PMT::ePMT_DI_DOUBLEPLAY_READY:
            // The pivot turns the double play when a second out is there to be made.
            if (player.CalcPossible2ThrowBasePlayer() != BASE_ROLE_CALCTHROW::eBRC_NONE) {
                const PMT end = PMT::ePMT_DI_DOUBLEPLAY_END;
                QueueStatus(S::eTBA_DEF_CATCH_END_MOTION, TBE_DATA_TYPE::eTDT_REPOSITION, Len(end))
                    .D.Set(TBE_REPOSITION(end, Vector3::zero()));
                player.PlayAnimation(end, 0.0f);
                return;
            }
            // With no second out to be had, catchMotion stays empty and the pivot goes on to
            // CalcThrow below.
            break;
        default: break;
    }
    if (catchMotion == PMT::ePMT_NONE) {
        player.CalcThrow();
        return;
    }
    player.PlayAnimation(catchMotion, 0.0f);
    // A force-play out is cut to 0.3 seconds so that the next throw is decided early; the other
    // catches hold for their full length.
    QueueStatus(S::eTBA_DEF_RECV_END, TBE_DATA_TYPE::eTDT_REPOSITION,
                catchMotion == PMT::ePMT_DI_FORCEPLAY_OUT ? kForcePlayOutTime : Len(catchMotion))
        .D.Set(TBE_REPOSITION(catchMotion, Vector3::zero()));
}

// Closes a reception in one of three ways: for a base player, for another fielder after the third
// out, and for another fielder while the inning is open. Each way out past the player check
// releases the lock.
void TBAE_BBPlayer::RecvFinAction() {
    Note("RecvFinAction");
    if (!m_tPlayer) return;
    TBAEPlayer& player = *m_tPlayer;
    // The last motion is read before anything new is played, because the relay choice and the
    // look-at step below need the catch motion itself.
    const PMT last = player.LAST_MOTION();
    PMT next = player.CalcNextMotion();
    if (player.IsBasePlayer()) {
        TBAEPlayer* thrower = m_PlayerTeam ? m_PlayerTeam->LAST_THROWPLAYER() : nullptr;
        // Only a throw from the third baseman or the shortstop counts; for any other thrower the
        // first baseman closes like the other base players.
        const bool fromLeftSide = thrower && (thrower->PLAYER_ROLE() == SIPLAYER_ROLE::eSR_TBMAN ||
                                              thrower->PLAYER_ROLE() == SIPLAYER_ROLE::eSR_SSMAN);
        if (player.BaseRole() == BR::eBR_1BASE && fromLeftSide) {
            if (OutCount(PLAY_INFO()) < 3) {
                // The first baseman throws the ball back to the infielder who got the out.
                const PMT back = PMT::ePMT_DC_OUT_THROW;
                QueueStatus(S::eTBA_DEF_CLEAR_THROW, TBE_DATA_TYPE::eTDT_THROW, Len(back))
                    .D.Set(TBE_THROW(static_cast<int32_t>(thrower->PLAYER_ROLE()), THROW_TYPE::eTT_PLAYER, back, 0.0f,
                                     THROW_BALL_SPEED_TYPE::eTBS_DEFAULT));
                player.LookAt(thrower->GetPosition(), false);
                player.PlayAnimation(back, 0.0f);
                // This branch returns early and so has to release the lock itself.
                player.LOCKSTATE(LOCK_SATTE::eLS_NONE);
                return;
            }
            // The third out's catch ends the play: no next motion is the expected case, so it is a
            // line for developers only.
            if (next == PMT::ePMT_NONE)
                engine::LogDebug("Next Motion == null, curr = " + std::string(Enum<PMT>::ToString(last)));
        }
        // A base player with nothing to play gets no closing status, unlike the fielders further
        // down, for whom DEFRecvFin is called even with an empty motion.
        if (next == PMT::ePMT_NONE) {
            player.LOCKSTATE(LOCK_SATTE::eLS_NONE);
            return;
        }
        player.PlayAnimation(next, 0.0f);
        DEFRecvFin(next, 0.0f);
    } else if (OutCount(PLAY_INFO()) >= 3) {
        // The closing status is queued even if there is no next motion; just the cross-fade
        // depends on having one.
        DEFRecvFin(next, 0.0f);
        if (next != PMT::ePMT_NONE) CrossFadeTo(next);
    } else {
        // After a relay catch the calculated motion is overruled: one live runner or more gives
        // the alert ending, none gives the walking one. Missing runner data counts as none.
        if (last == PMT::ePMT_DC_RELAYCATCH) {
            const TBAERunnerManager* runners = AttackRunners();
            next = runners && runners->CalcLiveRunnerCount() >= 1 ? PMT::ePMT_DC_RELAYCATCH_END
                                                                  : PMT::ePMT_DC_RELAYCATCH_WALKEND;
        }
        // The first call takes the catch just finished and the second the motion about to start,
        // so next must be final before this point.
        player.CatchMotionLookAtEnd(last);
        player.CatchEndMotionLookAtEnd(next);
        // The waiting pose is blended in, while other motions are forced so that they start from
        // the beginning of this step.
        if (next == PMT::ePMT_DC_WAIT_00_C)
            CrossFadeTo(next);
        else if (next != PMT::ePMT_NONE)
            player.PlayAnimationForce(next, 0.0f);
        DEFRecvFin(next, 0.0f);
    }
    player.LOCKSTATE(LOCK_SATTE::eLS_NONE);
}

// The duration is the caller's choice; RecvFinAction passes zero throughout, so its closing status
// does not wait for the animation.
void TBAE_BBPlayer::DEFRecvFin(PLAYER_MOTION_TYPE ePMotion, float fDur) {
    Note("DEFRecvFin", ePMotion, fDur);
    if (m_tPlayer)
        QueueStatus(S::eTBA_DEF_RECV_FIN, TBE_DATA_TYPE::eTDT_REPOSITION, fDur).D.Set(TBE_REPOSITION(ePMotion, Vector3::zero()));
}

// Sends a base player to take a throw on the move. He runs to the approach point for the
// force-play ready motion, not onto the base itself; the base travels along as the payload's third
// position.
void TBAE_BBPlayer::RecvMovingThrow() {
    Note("RecvMovingThrow");
    if (!m_tPlayer) return;
    TBAEPlayer& player = *m_tPlayer;
    const Vector3 base = TBAEPlayer::GetBasePosition(player.BaseRole());
    float startDist = 0.0f;
    const Vector3 approach = player.CalcMotionMovePosition(base, PMT::ePMT_DI_FORCEPLAY_READY, startDist);
    const Vector3 pos = player.GetPosition();
    // The status lasts for the running time from where he stands to the approach point, and it is
    // applied as a replacement instead of in the normal way.
    QueueStatus(S::eTBA_DEF_MOTION_MOVE, TBE_DATA_TYPE::eTDT_MOTION_MOVE, player.CalcRunTime(Vector3::Distance(pos, approach)),
                TBA_STATUS_APPLY_TYPE::eTSAT_REPLACE)
        .D.Set(TBE_MOTION_MOVE(pos, approach, base, PR::ePR_NONE, PMT::ePMT_DI_FORCEPLAY_READY, AI_COMMAND::eAC_NONE));
}

// The notice is moved to the cache and not destroyed here, so ownership leaves the member.
void TBAE_BBPlayer::DeleteNotifStatus() { PushStatusToCache(std::move(m_TBANotifyStaus)); }

// ---------------------------------------------------------------- tags and outs

void TBAE_BBPlayer::BaseTagStart(TBAEPlayer* tRunner) {
    Note("BaseTagStart", tRunner);
    if (!m_tPlayer || !tRunner) return;
    TBAEPlayer& player = *m_tPlayer;
    // The catcher keeps this motion whatever side the runner comes from; the side is worked out
    // for other fielders only.
    PMT tag = PMT::ePMT_C_TAG;
    if (player.PLAYER_ROLE() != SIPLAYER_ROLE::eSR_CATCHER) {
        // The tag is made on the side the runner comes from.
        Vector3 from = Vector3::zero();
        // The base chosen is the one the runner is leaving: a runner going to third comes from
        // second, and one going back to first also comes from second.
        switch (tRunner->RUN_STATE()) {
            case RS::eRRE_TO_2B:
            case RS::eRRE_2B: from = TBAEPlayer::GetBasePosition(BR::eBR_1BASE); break;
            case RS::eRRE_BACK_TO_1B:
            case RS::eRRE_TO_3B:
            case RS::eRRE_3B: from = TBAEPlayer::GetBasePosition(BR::eBR_2BASE); break;
            case RS::eRRE_BACK_TO_2B:
            case RS::eRRE_TO_HOME:
            case RS::eRRE_HOME: from = TBAEPlayer::GetBasePosition(BR::eBR_3BASE); break;
            // Remaining states keep the zero vector, which is home plate, as fits a batter running
            // to first.
            default: break;
        }
        tag = IsOnLeft(from) ? PMT::ePMT_DI_BASECATCH_TAGL : PMT::ePMT_DI_BASECATCH_TAGR;
    }
    const float reach = tRunner->CalcRunnerBaseReachTIme();
    const float len = Len(tag);
    const TBE_THROW payload(0, THROW_TYPE::eTT_NONE, tag, 0.0f, THROW_BALL_SPEED_TYPE::eTBS_NORMAL);
    // Two tag lengths are kept in reserve. With a reach time of 3.0 and a tag of 1.0 he waits 1.0;
    // with a reach time of 2.0 nothing is left and the tag starts at once.
    if (reach - 2.0f * len > 0.0f) {
        // The runner is still far: the fielder blocks the base and tags him later.
        player.NCommand(NOTIFY_COMMAND::eNC_TAG_BLOCK);
        // The tag motion is already in the payload, so the side chosen now is kept through the
        // wait.
        QueueStatus(S::eTBA_DEF_TAG_WAIT, TBE_DATA_TYPE::eTDT_THROW, reach - 2.0f * len).D.Set(payload);
        return;
    }
    player.NCommand(NOTIFY_COMMAND::eNC_TAG_START);
    QueueStatus(S::eTBA_DEF_TAG_START, TBE_DATA_TYPE::eTDT_THROW, len).D.Set(payload);
    player.PlayAnimation(tag, 0.0f);
}

// What happens depends on the player's current status: a swinging batter changes motion here, a
// runner is only marked as out, and other statuses are left alone.
void TBAE_BBPlayer::ProcessOutMotion() {
    Note("ProcessOutMotion");
    if (!m_tPlayer) return;
    switch (CURR_STATUS()) {
        case S::eTBA_HIT_SWING: {
            // The batter is out at once: the out motion replaces the swing through its transition,
            // which then does not send him to first base.
            const PMT out = PMT::ePMT_R_FINISH_OUT;
            QueueStatus(S::eTBA_RUNNER_OUT_MOTION, TBE_DATA_TYPE::eTDT_REPOSITION, 0.0f, TBA_STATUS_APPLY_TYPE::eTSAT_IGNORE_TIME)
                .D.Set(TBE_REPOSITION(out, Vector3::zero()));
            // The out status is queued after the zero-length motion status and carries the full
            // length of the animation.
            QueueStatus(S::eTBA_RUNNER_OUT, TBE_DATA_TYPE::eTDT_REPOSITION, Len(out)).D.Set(TBE_REPOSITION(out, Vector3::zero()));
            m_tPlayer->NCommand(NOTIFY_COMMAND::eNC_RUNNER_OUT);
            m_tPlayer->PlayAnimation(out, 0.0f);
            break;
        }
        case S::eTBA_BATTER_BASERUN:
        // A man already running gets just the command; no status is queued and his running
        // animation is not interrupted here.
        case S::eTBA_BASE_RUN: m_tPlayer->NCommand(NOTIFY_COMMAND::eNC_RUNNER_OUT); break;
        default: break;
    }
}

// ---------------------------------------------------------------- after a catch try

void TBAE_BBPlayer::DefCalcNextAI() {
    Note("DefCalcNextAI");
    if (!m_tPlayer || !m_PlayerTeam) return;
    TBAEPlayer& player = *m_tPlayer;
    const PR role = player.PR_ROLE();
    switch (role) {
        case PR::ePR_INFIELDER_BACKUP: {
            const BR empty = m_PlayerTeam->BASE_MANAGER()->GetEmptyBase();
            // With the bases covered a backup has nowhere to go and keeps his place.
            if (empty == BR::eBR_NONE) return;
            DefenderSlowMove(TBAEPlayer::GetBasePosition(empty));
            // Registering him makes the base count as covered, so the next backup who asks for an
            // empty base is not sent to the same one.
            m_PlayerTeam->BASE_MANAGER()->RegistBasePlayer(empty, &player);
            return;
        }
        case PR::ePR_IF_CATCHTRY_BASE_1B:
        case PR::ePR_IF_CATCHTRY_BASE_2B:
        case PR::ePR_IF_CATCHTRY_BASE_3B: {
            // The subtraction relies on both enumerations listing their bases in the same order,
            // with first base at zero: the role for second base is one past the role for first and
            // so gives the value 1.
            const auto base = static_cast<BR>(static_cast<int>(role) - static_cast<int>(PR::ePR_IF_CATCHTRY_BASE_1B));
            // A fielder already registered on a base takes up the matching base role and moves
            // there; otherwise a check decides whether he should replace the baseman for a tag.
            if (player.IsBasePlayer()) {
                player.PR_ROLE(TBAEPlayer::BaseProcessRole(base));
                BaseManMoveMyPos(base);
            } else {
                player.CheckAndChangeBasemanForTag(base);
            }
            return;
        }
        case PR::ePR_IF_CATCHTRY_RELAY_1B:
        case PR::ePR_IF_CATCHTRY_RELAY_2B:
        case PR::ePR_IF_CATCHTRY_RELAY_3B:
        case PR::ePR_IF_CATCHTRY_RELAY_HOME: {
            // Same arithmetic as above, with home as a fourth entry at offset 3, so the home role
            // has to stay directly after third.
            const auto base = static_cast<BR>(static_cast<int>(role) - static_cast<int>(PR::ePR_IF_CATCHTRY_RELAY_1B));
            // The relay man goes halfway between the base and the spot of the catch.
            DefenderSlowMove(BBMath::CalcRatePosition(TBAEPlayer::GetBasePosition(base), m_PlayerTeam->CatchPosition(), 0.5f));
            return;
        }
        default: return;
    }
}

Vector3 TBAE_BBPlayer::CalcRelayPosition() {
    // Without a team the result is the zero vector, which is also home plate, so a caller cannot
    // tell the two apart.
    if (!m_PlayerTeam) return Vector3::zero();
    const Vector3 catchPos = m_PlayerTeam->CatchPosition();
    const TBAERunnerManager* runners = AttackRunners();
    // The batter is left out of the count, so a hit with empty bases uses the nearer target base.
    const bool runnersOn = runners && runners->CalcRunnerCountExceptBatter() > 0;
    BR base;
    // The length of the position is its distance from home. A catch at 70 metres relays to third
    // with runners on and to second without; at 100 metres it is home with runners on and third
    // without.
    if (catchPos.magnitude() < kRelayDeepDist)
        base = runnersOn ? BR::eBR_3BASE : BR::eBR_2BASE;
    else
        base = runnersOn ? BR::eBR_HOME_BASE : BR::eBR_3BASE;
    return BBMath::CalcRatePosition(TBAEPlayer::GetBasePosition(base), catchPos, 0.5f);
}

}  // namespace ballpark
