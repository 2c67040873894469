// The fielder's builders of the action brain: the start of his action in a play, his runs, jogs,
// blend runs and curved runs, arrivals, wait poses and stops, the first baseman's place before a
// pitch, the jogs and walks between plays, the moves he hands to other fielders and his turn toward
// a throw.
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBMath.h"
#include "match/physics/MatchContext.h"
#include "match/physics/TARGET_POS_TYPE.h"
#include "match/players/DefenseMath.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/players/TBAEPlayer.h"
#include "match/status/TBAE_BBPlayer.h"
#include "match/team/PLAYER_AI.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"

namespace ballpark {

namespace {

using S = TBA_STATUS;
using PMT = PLAYER_MOTION_TYPE;
using PR = PROCESS_ROLE;

// Seconds: a move this short starts no run motion.
constexpr float kMotionlessMove = 0.1f;
// Metres: an infielder this near his start point simply arrives.
constexpr float kArriveDist = 0.3f;
// The first baseman's short jog before a pitch heads for this point.
const Vector3 kFirstBasemanLean(0.0f, 0.0f, 28.44f);
// The pitcher's plate.
const Vector3 kPitcherPlate(0.0f, 0.0f, 18.44f);
// A curved run bulges at most this share of its distance, reached at this turn.
constexpr float kMaxBulge = 0.3f;
constexpr float kFullBulgeTurn = 45.0f;

// DefenderTHrowBallEvent turns a fielder just from these poses. A motion added here will let a
// throw turn the body while that motion is the last one played.
bool IsStandingPose(PMT eMotion) {
    switch (eMotion) {
        case PMT::ePMT_DC_WAIT_00:
        case PMT::ePMT_DC_WAIT_01:
        case PMT::ePMT_DC_WAIT_00_C:
        case PMT::ePMT_DC_WAIT_01_C:
        case PMT::ePMT_DC_TURN_L:
        case PMT::ePMT_DC_TURN_R:
        case PMT::ePMT_DI_DEFENSE_END:
        case PMT::ePMT_DO_DEFENSE_END: return true;
        default: return false;
    }
}

}  // namespace

// Expects a player: m_tPlayer is used without a test, so callers check it first. The start is his
// position at the time of the call, and he is turned at once, but the motion is left to the caller
// because runs, jogs and walks all come through here.
TBAStatus& TBAE_BBPlayer::MoveTo(TBA_STATUS eStatus, const Vector3& v3Target, float fDur) {
    TBAStatus& status = QueueStatus(eStatus, TBE_DATA_TYPE::eTDT_MOVE, fDur);
    status.D.Set(TBE_MOVE(m_tPlayer->GetPosition(), v3Target, m_tPlayer->PR_ROLE()));
    m_tPlayer->LookAt(v3Target, false);
    return status;
}

// Null without a ball manager, and whatever the manager holds otherwise, so callers test the
// result before using the ball.
BBHitBallObject* TBAE_BBPlayer::HitBall() const {
    const BBBallManager* balls = MatchContext::BALLS(PLAY_CONTEXT());
    return balls ? balls->HIT_BALL() : nullptr;
}

// Each link from the play to the attacking team to its runners may be absent, and a gap anywhere
// gives null.
TBAERunnerManager* TBAE_BBPlayer::AttackRunners() const {
    TBAEPlayInfo* play = PLAY_INFO();
    TBAETeam* attack = play ? play->ATTACK_TEAM() : nullptr;
    return attack ? attack->ATTACK_RUNNER() : nullptr;
}

// Motion lengths are looked up for this player, so the same motion may last differently for
// another. Without a player the length is 0.
float TBAE_BBPlayer::Len(PLAYER_MOTION_TYPE ePMotion) const {
    return m_tPlayer ? MOTION_CONVERT::GetMotionTime(m_tPlayer, ePMotion) : 0.0f;
}

// The share grows evenly with the turn and is the same to both sides: 15 degrees gives 0.1, 45
// gives 0.3, 180 stays at 0.3, and 345, which is 15 to the other side, gives 0.1 again. A target
// straight ahead gives a straight run.
float TBAE_BBPlayer::Bulge(const Vector3& v3Target) const {
    const float turn = Turn(v3Target);
    if (turn < kFullBulgeTurn) return kMaxBulge * turn / kFullBulgeTurn;
    if (turn > 360.0f - kFullBulgeTurn) return kMaxBulge * (360.0f - turn) / kFullBulgeTurn;
    return kMaxBulge;
}

// The angle is taken from his facing to the direction of the target. Bulge reads it as a full
// circle, where values near 360 are small turns to the other side.
float TBAE_BBPlayer::Turn(const Vector3& v3Target) const {
    return BBMath::ContAngle(m_tPlayer->GetForward(), (v3Target - m_tPlayer->GetPosition()).normalized());
}

// Left is judged from his facing at the time of the call, so ask before turning him toward the
// target.
bool TBAE_BBPlayer::IsOnLeft(const Vector3& v3Target) const {
    return BBMath::CalcRelativePositionLR(m_tPlayer->GetForward(), (v3Target - m_tPlayer->GetPosition()).normalized()) ==
           TARGET_POS_TYPE::eTPT_LEFT;
}

void TBAE_BBPlayer::CrossFadeTo(PLAYER_MOTION_TYPE ePMotion) {
    // A motion that is already the last one played is left alone, so repeated calls do not start
    // it over.
    if (m_tPlayer && m_tPlayer->LAST_MOTION() != ePMotion) m_tPlayer->CrossFade(ePMotion, 0.2f, 0.0f);
}

// ---------------------------------------------------------------- the start of a fielder's action

void TBAE_BBPlayer::DefenderMoveStart() {
    Note("DefenderMoveStart");
    if (!m_tPlayer) return;
    TBAEPlayer& player = *m_tPlayer;
    const PR role = player.PR_ROLE();
    const int r = static_cast<int>(role);
    // Tests a range of the role enum, so each role declared between these two counts as a catch
    // try. Adding or moving enum values there changes who comes through here.
    if (r >= static_cast<int>(PR::ePR_IF_CATCHTRY_BASE_1B) && r <= static_cast<int>(PR::ePR_IF_CATCHTRY_COVER_3B)) {
        DefCatchTry();
        return;
    }
    if (role == PR::ePR_DEF_WAIT) {
        DEFWait();
        return;
    }
    // Stands before the catcher test, so a catcher who is the catch player goes for the ball
    // instead of taking his stand.
    if (role == PR::ePR_CATCH_PLAYER) {
        DefMoveStartCatchPlayer();
        return;
    }
    if (player.PLAYER_ROLE() == SIPLAYER_ROLE::eSR_CATCHER) {
        CatcherStand();
        return;
    }
    if (!m_PlayerTeam) return;
    float time = 0.0f;
    Vector3 target;
    // A false result means there is no place to go, so target must not be used. Players other than
    // the pitcher then get no new status.
    if (!PLAYER_AI::DefenceMoveStartPos(&player, m_PlayerTeam, time, target)) {
        // No base to cover after the dodge: the pitcher walks back to his plate.
        if (player.PLAYER_ROLE() == SIPLAYER_ROLE::eSR_PITCHER) DefenderSlowMove(kPitcherPlate);
        return;
    }
    // The jog order comes first and holds for infielders and outfielders alike. DefenderSlowMove
    // clears the command, so it serves for one move. Without it outfielders run a curve, and
    // infielders run straight or, within 0.3 m, are taken as arrived.
    if (player.NCommand() == NOTIFY_COMMAND::eNC_SLOW_MOVE)
        DefenderSlowMove(target);
    else if (!player.IS_INFIELDER())
        DefenderBlendSplineMove(target);
    else if (Vector3::Distance(player.GetPosition(), target) > kArriveDist)
        DefenderBlendMove(target);
    else
        DefenderMoveEnd(target);
}

// ---------------------------------------------------------------- moves

void TBAE_BBPlayer::DefenderMove(const Vector3& v3TargetPos) {
    Note("DefenderMove", v3TargetPos);
    if (!m_tPlayer) return;
    TBAEPlayer& player = *m_tPlayer;
    const float time = player.CalcRunTime(Vector3::Distance(player.GetPosition(), v3TargetPos));
    MoveTo(S::eTBA_DEF_MOVE, v3TargetPos, time);
    // A run of 0.1 seconds or less still queues its status, but the motion stays as it was, which
    // avoids a flicker of running on a tiny move.
    if (time > kMotionlessMove) player.PlayAnimation(PMT::ePMT_DC_RUN, 0.0f);
}

void TBAE_BBPlayer::DefenderSlowMove(const Vector3& v3TargetPos) {
    Note("DefenderSlowMove", v3TargetPos);
    if (!m_tPlayer) return;
    TBAEPlayer& player = *m_tPlayer;
    const float time = TBAEPlayer::CalcSlowRunTime(Vector3::Distance(player.GetPosition(), v3TargetPos));
    MoveTo(S::eTBA_DEF_SLOW_MOVE, v3TargetPos, time);
    if (time > kMotionlessMove) player.PlayAnimation(PMT::ePMT_DC_RUN_SLOW, 0.0f);
    // Clears the slow-move order that DefenderMoveStart tests; left set, it would make his next
    // start a jog as well.
    player.NCommand(NOTIFY_COMMAND::eNC_NONE);
}

void TBAE_BBPlayer::DefenderBlendMove(const Vector3& v3TargetPos) {
    Note("DefenderBlendMove", v3TargetPos);
    if (!m_tPlayer) return;
    TBAEPlayer& player = *m_tPlayer;
    const Vector3 pos = player.GetPosition();
    const float time = player.CalcRunTime(Vector3::Distance(pos, v3TargetPos));
    TBE_BLEND_MOVE blend;
    blend.BuildMinMaxData(pos, v3TargetPos, PR::ePR_NONE);
    QueueStatus(S::eTBA_DEF_BLEND_RUN, TBE_DATA_TYPE::eTDT_BLEND_MOVE, time).D.Set(blend);
    player.LookAt(v3TargetPos, false);
    // The run blend plays whatever the length of the move. DefenderMoveStart keeps very short
    // moves away from here with its 0.3 m test.
    player.PlayAnimation(PMT::ePMT_DC_RUN_BLEND, 0.0f);
}

void TBAE_BBPlayer::DefenderBlendSplineMove(const Vector3& v3TargetPos) {
    Note("DefenderBlendSplineMove", v3TargetPos);
    if (!m_tPlayer) return;
    TBAEPlayer& player = *m_tPlayer;
    const Vector3 pos = player.GetPosition();
    const float dist = Vector3::Distance(pos, v3TargetPos);
    // The time comes from the straight distance, although the path he follows may bulge to one
    // side.
    const float time = player.CalcRunTime(dist);
    // The curve is built when its status becomes current; the run then follows it.
    QueueStatus(S::eTBA_BUILD_MOVE_SPLINE, TBE_DATA_TYPE::eTDT_ROUND_MOVE, 0.0f)
        .D.Set(TBE_ROUND_MOVE(pos, v3TargetPos, 0.0f, dist * Bulge(v3TargetPos), IsOnLeft(v3TargetPos)));
    // Queued second, since the run needs the curve that the status before it builds. At a distance
    // of 20 m and a turn of 45 degrees that curve bulges by 0.3 of the way, which is 6 m.
    TBE_BLEND_MOVE blend;
    blend.BuildMinMaxData(pos, v3TargetPos, PR::ePR_NONE);
    QueueStatus(S::eTBA_DEF_BLEND_SPLINE_RUN, TBE_DATA_TYPE::eTDT_BLEND_MOVE, time).D.Set(blend);
    // Turning him has to wait until the bulge and the side are worked out above, as both are read
    // from his old facing.
    player.LookAt(v3TargetPos, false);
    player.PlayAnimation(PMT::ePMT_DC_RUN_BLEND, 0.0f);
}

void TBAE_BBPlayer::DefenderMoveEnd(const Vector3& v3Pos) {
    Note("DefenderMoveEnd", v3Pos);
    if (!m_tPlayer) return;
    TBE_MOTION_MOVE move;
    // All three points are the same, so the status moves him nowhere; it carries the arrival point
    // and the pose to take there.
    move.v3Start = move.v3End = move.v3Target = v3Pos;
    move.ePMotion = WaitPose();
    QueueStatus(S::eTBA_DEF_MOVE_END, TBE_DATA_TYPE::eTDT_MOTION_MOVE, 0.0f).D.Set(move);
}

PLAYER_MOTION_TYPE TBAE_BBPlayer::WaitPose() const {
    // The test for a player belongs to the condition as a whole, so without one the result is the
    // pose of a fielder who is not a base player.
    return m_tPlayer && m_tPlayer->IsBasePlayer() ? PMT::ePMT_DC_WAIT_00 : PMT::ePMT_DC_WAIT_00_C;
}

// Goes through the blend run even if he is already at the base; there is no distance test on this
// way.
void TBAE_BBPlayer::BaseManMoveMyPos(BASE_ROLE eBRole) { DefenderBlendMove(TBAEPlayer::GetBasePosition(eBRole)); }

// ---------------------------------------------------------------- waits and stops

void TBAE_BBPlayer::DEFWait() {
    Note("DEFWait");
    if (!m_tPlayer) return;
    TBAEPlayer& player = *m_tPlayer;
    const PMT last = player.LAST_MOTION();
    // A pitcher who has just finished a dodge is faded into the wait pose, and the return keeps
    // him from the forced defence-end motion below, which would cut the dodge off hard.
    if (player.PLAYER_ROLE() == SIPLAYER_ROLE::eSR_PITCHER &&
        (last == PMT::ePMT_P_DODGE_HIGHBALL_END || last == PMT::ePMT_P_DODGE_LOWBALL_END)) {
        QueueStatus(S::eTBA_DEF_WAIT, TBE_DATA_TYPE::eTDT_REPOSITION, Len(PMT::ePMT_DC_WAIT_00_C))
            .D.Set(TBE_REPOSITION(PMT::ePMT_DC_WAIT_00_C, Vector3::zero()));
        CrossFadeTo(PMT::ePMT_DC_WAIT_00_C);
        return;
    }
    const PMT motion = player.IS_INFIELDER() ? PMT::ePMT_DI_DEFENSE_END : PMT::ePMT_DO_DEFENSE_END;
    QueueStatus(S::eTBA_DEF_WAIT, TBE_DATA_TYPE::eTDT_REPOSITION, Len(motion)).D.Set(TBE_REPOSITION(motion, Vector3::zero()));
    // Played by force, unlike the cross-fade above, so the ending motion starts even when it is
    // the last one played.
    player.PlayAnimationForce(motion, 0.0f);
}

void TBAE_BBPlayer::DEFMoveStop() {
    Note("DEFMoveStop");
    if (!m_tPlayer) return;
    TBAEPlayer& player = *m_tPlayer;
    const PMT last = player.LAST_MOTION();
    // The stop depends on the last motion played: a full or blend run gets the stop with a length,
    // a jog gets one without, and after other motions nothing is queued and no command is set.
    if (last == PMT::ePMT_DC_RUN || last == PMT::ePMT_DC_RUN_BLEND) {
        // The run is cut off without its transition; on entering the stop the body stands still.
        const Vector3 pos = player.GetPosition();
        // Replaces instead of joining the queue, so the run does not go on to its end first. Start
        // and target are both his present position, which holds him there for the length of the
        // run-stop motion.
        QueueStatus(S::eTBA_DEF_MOVE_STOP, TBE_DATA_TYPE::eTDT_MOVE, Len(PMT::ePMT_DC_RUNSTOP),
                    TBA_STATUS_APPLY_TYPE::eTSAT_REPLACE)
            .D.Set(TBE_MOVE(pos, pos, PR::ePR_NONE));
        player.NCommand(NOTIFY_COMMAND::eNC_DEF_MOVE_STOP);
    } else if (last == PMT::ePMT_DC_RUN_SLOW) {
        // A jog is stopped by an ordinary status of no length, without replacing anything.
        QueueStatus(S::eTBA_DEF_SLOWRUN_STOP, TBE_DATA_TYPE::eTDT_NO_BODY, 0.0f);
        player.NCommand(NOTIFY_COMMAND::eNC_DEF_MOVE_STOP);
    }
}

// ---------------------------------------------------------------- the first baseman before a pitch

void TBAE_BBPlayer::DEFFBManDefencePosition_Wait() {
    Note("DEFFBManDefencePosition_Wait");
    // Holds him for half a second with no data and no new motion before whatever is queued next.
    if (m_tPlayer) QueueStatus(S::eTBA_DEF_FBMAN_POSITION_WAIT, TBE_DATA_TYPE::eTDT_NO_BODY, 0.5f);
}

void TBAE_BBPlayer::DEFFBManDefencePosition() {
    Note("DEFFBManDefencePosition");
    if (!m_tPlayer) return;
    TBAEPlayer& player = *m_tPlayer;
    TBAEPlayer* pitcher = m_PlayerTeam ? m_PlayerTeam->CURR_PITCHER() : nullptr;
    // He jogs for as long as the pitcher's delivery lasts.
    const float time = pitcher ? MOTION_CONVERT::GetMotionTime(pitcher, PMT::ePMT_P_THROW_1) : 0.0f;
    const Vector3 pos = player.GetPosition();
    // The lean point gives just the direction; how far he goes follows from the jog speed and the
    // length of the delivery.
    const Vector3 end = pos + (kFirstBasemanLean - pos).normalized() * TBAEPlayer::CalcSlowRunDistByTime(time);
    MoveTo(S::eTBA_DEF_FBMAN_POSITION, end, time);
    player.PlayAnimation(PMT::ePMT_DC_RUN_SLOW, 0.0f);
}

// ---------------------------------------------------------------- jogs and walks between plays

void TBAE_BBPlayer::DefenderSlowRun(const Vector3& v3TargetPos) {
    Note("DefenderSlowRun", v3TargetPos);
    if (!m_tPlayer) return;
    // Uses a status of its own, apart from the jog of DefenderSlowMove, and neither skips the
    // motion on short moves nor touches the player's command.
    MoveTo(S::eTBA_SLOW_RUN, v3TargetPos,
           TBAEPlayer::CalcSlowRunTime(Vector3::Distance(v3TargetPos, m_tPlayer->GetPosition())));
    m_tPlayer->PlayAnimationForceRandom(PMT::ePMT_DC_RUN_SLOW);
}

void TBAE_BBPlayer::DefenderWalk(const Vector3& v3TargetPos) {
    Note("DefenderWalk", v3TargetPos);
    if (!m_tPlayer) return;
    MoveTo(S::eTBA_WALK, v3TargetPos, TBAEPlayer::CalcWalkTime(Vector3::Distance(v3TargetPos, m_tPlayer->GetPosition())));
    // The 50 per cent draw gives both walks an even chance, and it is made with the player's own
    // MATCH_RANDOM.
    m_tPlayer->PlayAnimationForceRandom(BBMath::CalcRandomPer100(50.0f, m_tPlayer->MATCH_RANDOM()) ? PMT::ePMT_DC_WALK_1 : PMT::ePMT_DC_WALK_2);
}

void TBAE_BBPlayer::DefenderRunnerSlowRun(const Vector3& v3TargetPos, float fDist) {
    Note("DefenderRunnerSlowRun", v3TargetPos, fDist);
    if (!m_tPlayer) return;
    // The limit itself counts as near: with fDist at 5, a target 8 m away gives a jog and one at
    // exactly 5 m gives a walk.
    if (Vector3::Distance(v3TargetPos, m_tPlayer->GetPosition()) > fDist)
        DefenderSlowRun(v3TargetPos);
    else
        DefenderWalk(v3TargetPos);
}

void TBAE_BBPlayer::DEFSlowRun(const Vector3& v3TargetPos) {
    Note("DEFSlowRun", v3TargetPos);
    if (!m_tPlayer) return;
    MoveTo(S::eTBA_SLOW_RUN, v3TargetPos,
           TBAEPlayer::CalcSlowRunTime(Vector3::Distance(v3TargetPos, m_tPlayer->GetPosition())));
    // Same status and timing as DefenderSlowRun, but the jog is faded in, and a player already
    // jogging keeps his stride.
    CrossFadeTo(PMT::ePMT_DC_RUN_SLOW);
}

// ---------------------------------------------------------------- moves handed to other fielders

void TBAE_BBPlayer::SendMoveMessage(TBA_STATUS eStatus, SIPLAYER_ROLE eRole, float fDur, const Vector3& v3Start,
                                    const Vector3& v3Target) {
    Note("SendMoveMessage", eStatus, eRole, fDur, v3Start, v3Target);
    TBAEPlayer* receiver = m_PlayerTeam ? m_PlayerTeam->GetDefenceLineup(eRole) : nullptr;
    TBAE_BBPlayer* brain = Of(receiver);
    // With no team, or no brain for the fielder in that role, the message is dropped and the
    // sender is not told.
    if (!brain) return;
    // The status is made by the receiver's brain, not by the sender's, and ownership moves into
    // that brain when it is pushed. The pointer must not be used after that.
    std::unique_ptr<TBAStatus> status = brain->NewStatus(eStatus, TBA_STATUS_APPLY_TYPE::eTSAT_NORMAL, TBE_DATA_TYPE::eTDT_MOVE);
    status->D.Set(TBE_MOVE(v3Start, v3Target, PR::ePR_NONE));
    status->SetDuration(fDur);
    // A role change goes in as a notice and other statuses go in as moves, so the choice of status
    // also decides the way it is delivered.
    if (eStatus == S::eTBA_NOTIFY_ROLE_CHANGE)
        brain->PushNotify(std::move(status));
    else
        brain->PushStatus(std::move(status));
}

void TBAE_BBPlayer::SendMotionMoveMessage(TBA_STATUS eStatus, SIPLAYER_ROLE eRole, float fDur, const Vector3& v3Start,
                                          const Vector3& v3End, const Vector3& v3Target, PLAYER_MOTION_TYPE ePMType) {
    Note("SendMotionMoveMessage", eStatus, eRole, fDur, v3Start, v3End, v3Target, ePMType);
    TBAEPlayer* receiver = m_PlayerTeam ? m_PlayerTeam->GetDefenceLineup(eRole) : nullptr;
    TBAE_BBPlayer* brain = Of(receiver);
    if (!brain) return;
    std::unique_ptr<TBAStatus> status =
        brain->NewStatus(eStatus, TBA_STATUS_APPLY_TYPE::eTSAT_NORMAL, TBE_DATA_TYPE::eTDT_MOTION_MOVE);
    // The receiver gets the motion and its three points, but no role and no fielding command,
    // whatever the sender's own are.
    status->D.Set(TBE_MOTION_MOVE(v3Start, v3End, v3Target, PR::ePR_NONE, ePMType, AI_COMMAND::eAC_NONE));
    status->SetDuration(fDur);
    brain->PushStatus(std::move(status));
}

// ---------------------------------------------------------------- a throw seen by the others

void TBAE_BBPlayer::DefenderTHrowBallEvent(TBAEPlayer* tThrower, TBAEPlayer* tReceiver) {
    Note("DefenderTHrowBallEvent", tThrower, tReceiver);
    // Without a receiver there is nobody to look at. A fielder whose last motion was a run or a
    // catch is left alone, since a turn toward the receiver would swing him off his line.
    if (m_tPlayer && tReceiver && IsStandingPose(m_tPlayer->LAST_MOTION())) m_tPlayer->LookPlayer(tReceiver);
}

}  // namespace ballpark
