// TBAEPlayer: the catch judgements on a batted ball, the receiving motion of a throw, the body turns
// around a catch and the ready motion of a running catch.
#include <functional>

#include "cards/PlayerCard.h"
#include "engine/math/Quaternion.h"
#include "foundation/TINFO.h"
#include "match/physics/BBHitBall.h"
#include "match/physics/BBMath.h"
#include "match/physics/BBThrowBall.h"
#include "match/players/CatchMath.h"
#include "match/players/DefenseMath.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/PLAYER_AI.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"

namespace ballpark {

namespace {

using AC = AI_COMMAND;
using PMT = PLAYER_MOTION_TYPE;
using TPT = TARGET_POS_TYPE;

// Fly catch: how late at the landing point still counts, the height of the standing catch point
// and the time to spare above which a catch there, or in the descent, is made standing.
constexpr float kFlyLateTolerance = 0.001f;
constexpr float kFlyCatchHeight = 2.0f;
constexpr float kFlyStandSpare = 0.2f;
constexpr float kFlyScanStandSpare = 0.3f;
// Short fly: the highest jump catch, the fielder's distance from the catch point below which he
// takes it standing (or jumping), and the height from which a standing fielder jumps.
constexpr float kJumpCatchHeight = 3.3f;
constexpr float kMidFlyStandDist = 1.7f;
constexpr float kMidFlyJumpHeight = 2.2f;
// Ground balls: the time to spare up to which the fielder slides; two ball times this close are
// the same instant.
constexpr float kSlideSpare = 0.13f;
constexpr float kSameTimeTolerance = 0.001f;
// Running catch: the height bands and the distances of the infielder's running catches.
constexpr float kRunCatchBand4Height = 1.5f;
constexpr float kRunCatchBand3Height = 1.15f;
constexpr float kRunCatchBand2Height = 0.45f;
constexpr float kRunCatchForwardDist = 6.0f;
constexpr float kRunCatchSideDist = 5.0f;

// Used for the spot where a fielder has to stand, while the ball point beside it keeps its height.
Vector3 Ground(const Vector3& p) { return {p.x, 0.0f, p.z}; }

// Height is ignored: a ball 3 m up, straight over the fielder, counts as 0 m away.
float HorizontalDistance(const Vector3& a, const Vector3& b) { return Vector3::Distance(Ground(a), Ground(b)); }

// Reach time to a point, the reaction included.
float ReachTime(const TBAEPlayer& player, const Vector3& v3From, const Vector3& v3To) {
    return DefenseMath::PreCalcReachTime(player, v3From, v3To, true);
}

float JumpHeight(const TBAEPlayer& player) {
    return DefenseMath::AIStatOf(player, SI_PLAYER_AI_STAT::E_JUMPCATCH_HEIGHT);
}

bool CardAllows(const TBAEPlayer& player, DEFENSE_ACTION_TYPE eAction) {
    const PlayerCard* card = player.PLAYER_CARD();
    // A player without a card is refused the action, so the catch judgements fall back to his
    // plain stat height and the running motions to a catch without a slide.
    return card && card->IsPossibleDefAction(eAction);
}

// The line from the fielder to the point stays clear of the outfield fence.
bool ClearOfFence(const Vector3& v3From, const Vector3& v3To) { return PLAYER_AI::CalcFenceInterSection(v3From, v3To); }

// The sample clock of the scans: stops when the step no longer moves the time (a huge start time) so
// that no input can keep a scan going for ever.
bool Advance(float& t, float fStep) {
    const float next = t + fStep;
    // At a start time of 16777216 a float can no longer hold a step of 0.1, so next equals t and
    // the scan ends. The negated comparison also ends it when the time is NaN.
    if (!(next > t)) return false;
    t = next;
    return true;
}

// The ball's reach time is not among the values reset. Callers that need it zeroed do so
// themselves, so after a failed judgement it may still hold a time and only the returned command
// tells whether there is a catch.
void Clear(Vector3& rPlayerPos, Vector3& rBallPos, float& fPlayerReachTime) {
    rPlayerPos = Vector3::zero();
    rBallPos = Vector3::zero();
    fPlayerReachTime = 0.0f;
}

// Ground scan of the bound, roll and impact judgements: the first sample from fStart (while below
// fEnd) where the ball is at or below the jump height and the fielder is there first. A sample the
// filter refuses is passed over. eAC_NONE (outs untouched) when nothing is found.
AI_COMMAND GroundScan(const TBAEPlayer& player, const Vector3& v3PlayerPos, const BBBallFlight& ball, float fStart,
                      float fEnd, float fStep, float fJumpHeight, Vector3& rPlayerPos, Vector3& rBallPos,
                      float& fPlayerReachTime, float& fBallReachTime,
                      const std::function<bool(const Vector3&)>& accept = nullptr) {
    // Negated so that a NaN step is refused together with zero and negative ones, none of which
    // could bring t up to fEnd.
    if (!(fStep > 0.0f)) return AC::eAC_NONE;
    // fStart and fEnd are copies, so a caller may pass the same variables as bounds and as
    // outputs, as CalcMiddleCatchingBoundBall does with both reach times.
    for (float t = fStart; t < fEnd;) {
        const Vector3 p = ball.GetPosition(t);
        // A ball exactly at the jump height is still in reach; one above it is skipped, and the
        // scan goes on because the ball may come down later.
        if (!(p.y > fJumpHeight)) {
            const float r = ReachTime(player, v3PlayerPos, p);
            // Arriving together with the ball is too late. With a reach time of 1.4 s at both
            // samples, 1.3 s is passed over and 1.5 s is taken. The filter comes last, so it sees
            // nothing but points he can make in time.
            if (t > r && (!accept || accept(p))) {
                rPlayerPos = Ground(p);
                rBallPos = p;
                fPlayerReachTime = r;
                fBallReachTime = t;
                // Up to 1 m from where he is he stays standing: 0.8 m gives the standing catch,
                // 1.2 m the running one.
                return Vector3::Distance(rPlayerPos, v3PlayerPos) <= 1.0f ? AC::eAC_MID_GROUND_CATCH_STAND
                                                                          : AC::eAC_MID_GROUND_CATCH_RUN;
            }
        }
        if (!Advance(t, fStep)) break;
    }
    return AC::eAC_NONE;
}

// A share of the span keeps the number of samples steady: a rate of 0.05 over 2 s gives steps of
// 0.1 s, about twenty samples. The floor of 0.01 s keeps short spans from being cut too finely and
// still gives a positive step when the span is zero or negative.
float ScanStep(float fRate, float fSpan) { return Mathf::Max(fRate * fSpan, 0.01f); }

bool IsRelayRole(PROCESS_ROLE ePRole) {
    // Both tests are ranges over the enum's numeric values, so a role inserted between the ends of
    // either range becomes a relay role as well.
    const int r = static_cast<int>(ePRole);
    return (r >= static_cast<int>(PROCESS_ROLE::ePR_RELAY) && r <= static_cast<int>(PROCESS_ROLE::ePR_RELAY_HOME)) ||
           (r >= static_cast<int>(PROCESS_ROLE::ePR_IF_CATCHTRY_RELAY_1B) &&
            r <= static_cast<int>(PROCESS_ROLE::ePR_IF_CATCHTRY_RELAY_HOME));
}

// The base-catch ready motion by the height of the ball.
PMT BaseCatchByHeight(float fY) {
    // The bounds are exclusive and the motion numbers do not rise with the height: 2.4 m gives
    // READY_3, exactly 2.0 m gives READY_1 and exactly 1.3 m gives READY_2.
    if (fY > 2.0f) return PMT::ePMT_DI_BASECATCH_READY_3;
    if (fY > 1.3f) return PMT::ePMT_DI_BASECATCH_READY_1;
    return PMT::ePMT_DI_BASECATCH_READY_2;
}

// Null as soon as the team, its attacking team or the runner manager is absent; RunnerIn reads
// that as no runner, so callers need no check of their own.
const TBAERunnerManager* AttackRunners(const TBAEPlayer& self) {
    const TBAETeam* team = self.PLAYER_TEAM();
    const TBAETeam* attack = team ? team->CurrentAttackTeam() : nullptr;
    return attack ? attack->ATTACK_RUNNER() : nullptr;
}

bool RunnerIn(const TBAERunnerManager* runners, RUNNER_STATE eState) {
    return runners && runners->IsExistRunner(eState);
}

// The command is read from the team, not from the player. Without a team it is eAC_NONE, which
// matches none of the run or slide branches and ends in the default motions.
AI_COMMAND CatchCommand(const TBAEPlayer& player) {
    const TBAETeam* team = player.PLAYER_TEAM();
    return team ? team->AICOMMAND() : AC::eAC_NONE;
}

// Covers the two fly-ball runs. The run for a ground ball, eAC_MID_GROUND_CATCH_RUN, is tested
// separately by the callers because it picks its motion by side.
bool IsRunCommand(AI_COMMAND eCommand) {
    return eCommand == AC::eAC_MID_FLY_CATCH_RUN || eCommand == AC::eAC_FLY_CATCH_RUN;
}

PMT SlidingCatch(const Vector3& v3Forward, const Vector3& v3Dir) {
    // Whatever is not clearly to the right, a ball dead ahead included, is taken on the left.
    return BBMath::CalcRelativePositionLR(v3Forward, v3Dir) == TPT::eTPT_RIGHT ? PMT::ePMT_DC_SLIDINGCATCH_R_READY
                                                                              : PMT::ePMT_DC_SLIDINGCATCH_L_READY;
}

// Left, right, and the side of a catch point behind by the clockwise angle.
PMT BySide(TPT side, float fAngle, PMT eLeft, PMT eRight, PMT eForward) {
    switch (side) {
        case TPT::eTPT_LEFT: return eLeft;
        case TPT::eTPT_RIGHT: return eRight;
        // Behind him he turns the shorter way: an angle of 150 goes to the right motion, 210 to
        // the left, and exactly 180 to the left.
        case TPT::eTPT_BACKWARD: return fAngle < 180.0f ? eRight : eLeft;
        default: return eForward;
    }
}

}  // namespace

// ---------------------------------------------------------------- fly catch

AI_COMMAND TBAEPlayer::CheckFlyCatching(const Vector3& v3PlayerPos, const BBHitBall& ball, Vector3& rPlayerPos,
                                        float& fPlayerReachTime, float& fBallReachTime, Vector3& rBallPos) {
    const auto fail = [&] {
        Clear(rPlayerPos, rBallPos, fPlayerReachTime);
        fBallReachTime = 0.0f;
        return AC::eAC_NONE;
    };
    const BBThrowBallBound& first = ball.Bound(0);
    // A flight whose first bound touches the fence or goes over it is dropped before any timing is
    // done.
    if (first.BImpactFense() || first.BOverFence()) return fail();

    const Vector3 impact = ball.GetFirstImpactPosition();
    fBallReachTime = ball.GetFirstImpactTime();
    fPlayerReachTime = ReachTime(*this, v3PlayerPos, impact);
    // The landing point is the latest chance in the air, so missing it rules out the earlier
    // catches too. A reach time of 3.0005 s against a landing at 3.0 s still passes, 3.002 s does
    // not.
    if (!(fPlayerReachTime - fBallReachTime <= kFlyLateTolerance)) return fail();

    // Under the ball while it is still 2 m up.
    float t2 = 0.0f;
    const Vector3 p2 = ball.GetFirstReachYPosition(kFlyCatchHeight, t2);
    const float r2 = ReachTime(*this, v3PlayerPos, Ground(p2));
    if (t2 > r2) {
        // These values stay in place even when the fence test below refuses the point. The descent
        // scan then works from this earlier pair of times and looks at moments before t2, not
        // before the landing.
        fBallReachTime = t2;
        fPlayerReachTime = r2;
        rPlayerPos = Ground(p2);
        rBallPos = p2;
        // With the ball at 2 m after 3.0 s, a fielder there in 2.7 s has 0.3 s to spare and
        // stands; one who needs 2.9 s has 0.1 s and catches on the run.
        if (ClearOfFence(v3PlayerPos, p2))
            return t2 - r2 > kFlyStandSpare ? AC::eAC_FLY_CATCH_STAND : AC::eAC_FLY_CATCH_RUN;
    }

    // The descent: the first point low enough that he is there before the ball.
    const float margin = fBallReachTime - fPlayerReachTime;
    // At most the last second before the ball time is scanned. A ball time of 4.0 s and a margin
    // of 2.5 s start at 3.0 s in steps of 0.1 s; a margin of 0.5 s starts at his own 3.5 s in
    // steps of 0.05 s. A margin of zero or just below, which the tolerance lets in, starts at or
    // after the end, so the loop is skipped.
    const float start = margin > 1.0f ? fBallReachTime - 1.0f : fPlayerReachTime;
    const float step = margin > 1.0f ? 0.1f : Mathf::Max(margin * 0.1f, 0.01f);
    const float jump = JumpHeight(*this);
    for (float t = start; t < fBallReachTime;) {
        const Vector3 p = ball.GetPosition(t);
        // Strictly below the jump height, whereas GroundScan also takes a ball exactly at it.
        if (p.y < jump) {
            const float r = ReachTime(*this, v3PlayerPos, p);
            if (t > r) {
                fPlayerReachTime = r;
                fBallReachTime = t;
                rPlayerPos = Ground(p);
                rBallPos = p;
                // The first sample he can reach is the one put to the fence test; if it is
                // refused, later samples are not tried and the landing point decides. Since t is
                // above r here, the absolute difference is his spare time: 2.5 s against 2.9 s
                // leaves 0.4 s, a standing catch.
                if (ClearOfFence(v3PlayerPos, rPlayerPos))
                    return Mathf::Abs(r - t) > kFlyScanStandSpare ? AC::eAC_FLY_CATCH_STAND : AC::eAC_FLY_CATCH_RUN;
                break;  // the scan ends at the updated ball time
            }
        }
        if (!Advance(t, step)) break;
    }

    // At the landing point.
    rPlayerPos = impact;
    rBallPos = ball.GetPosition(fBallReachTime);
    // Spare time is not weighed at the landing point: a clear line always means a catch on the
    // run. On eAC_NONE the outputs keep their values here, unlike after fail(), so the caller has
    // to go by the command.
    return ClearOfFence(v3PlayerPos, impact) ? AC::eAC_FLY_CATCH_RUN : AC::eAC_NONE;
}

// ---------------------------------------------------------------- short fly

AI_COMMAND TBAEPlayer::CheckMiddleFlyCatching(AIBuildParam* /*param*/, const Vector3& v3PlayerPos,
                                              const BBHitBall& ball, Vector3& rPlayerPos, Vector3& rBallPos,
                                              float& fPlayerReachTime, float& fBallReachTime,
                                              PLAYER_MOTION_TYPE& eCatchMotion) {
    // Set before the first return, so that a refused catch leaves no motion from an earlier
    // judgement behind.
    eCatchMotion = PMT::ePMT_NONE;
    rBallPos = Vector3::zero();
    // The pitcher takes no short fly. His refusal also zeroes the ball time, which the fail lambda
    // further down leaves alone.
    if (m_PlayerRole == SIPLAYER_ROLE::eSR_PITCHER) {
        Clear(rPlayerPos, rBallPos, fPlayerReachTime);
        fBallReachTime = 0.0f;
        return AC::eAC_NONE;
    }
    const auto fail = [&] {
        Clear(rPlayerPos, rBallPos, fPlayerReachTime);
        return AC::eAC_NONE;
    };

    const Vector3 nearest = BBMath::GetFirstNearestPosition(ball, v3PlayerPos, fBallReachTime);
    // Distances here are along the ground: the point of the flight has its height, the fielder his.
    const Vector3 home = Vector3::zero();
    // Home plate is the origin. A nearest point farther out than the first landing is taken to lie
    // after the bounce, where the ball is no longer a fly: nearest at 32 m with a landing at 28 m
    // is refused.
    if (HorizontalDistance(home, nearest) > HorizontalDistance(home, ball.GetFirstImpactPosition())) return fail();

    const bool canJump = CardAllows(*this, DEFENSE_ACTION_TYPE::E_JUMP_CATCH);
    // The card's jump raises the ceiling to 3.3 m and makes the jump the starting choice; without
    // it his own stat height is the ceiling and the starting choice is the standing catch. The
    // distance test below may still change either.
    const float limit = canJump ? kJumpCatchHeight : JumpHeight(*this);
    AI_COMMAND command = canJump ? AC::eAC_MID_FLY_CATCH_JUMP : AC::eAC_MID_FLY_CATCH_STAND;

    fPlayerReachTime = ReachTime(*this, v3PlayerPos, nearest);
    const Vector3 at = ball.GetPosition(fBallReachTime);
    // Arriving at the same instant as the ball is enough here, while the scans demand that he is
    // there earlier.
    if (!(fPlayerReachTime <= fBallReachTime) || at.y > limit) return fail();

    rPlayerPos = nearest;
    rBallPos = at;
    // Within 1.7 m the height decides. A ball at 2.6 m keeps the jump for a fielder whose card
    // allows it; for one without, the command is already the standing catch. At 2.2 m or lower
    // both stand. From 1.7 m on he runs, whatever the height.
    if (HorizontalDistance(v3PlayerPos, nearest) < kMidFlyStandDist) {
        if (!(at.y > kMidFlyJumpHeight)) command = AC::eAC_MID_FLY_CATCH_STAND;
    } else {
        command = AC::eAC_MID_FLY_CATCH_RUN;
    }
    // Has to follow the choice above, since the motion is looked up by the final command and by
    // the time he has to spare.
    eCatchMotion = CatchMath::FindMidCatchMotion(*this, command, fBallReachTime - fPlayerReachTime);
    return command;
}

// ---------------------------------------------------------------- bounding ball

AI_COMMAND TBAEPlayer::CalcMiddleCatchingBoundBall(const BBHitBall& ball, Vector3& rPlayerPos, Vector3& rBallPos,
                                                   float& fPlayerReachTime, float& fBallReachTime) {
    const auto fail = [&] {
        Clear(rPlayerPos, rBallPos, fPlayerReachTime);
        return AC::eAC_NONE;
    };
    fBallReachTime = 0.0f;
    const Vector3 from = GetPosition();
    const float jump = JumpHeight(*this);
    Vector3 nearest;
    // Gives both the point and the ball's time there; everything below is measured against that
    // pair.
    if (!BBMath::GetNearestPosition(ball, from, nearest, fBallReachTime)) return fail();

    // If the nearest point comes at the very end of the ball's live time, the ball keeps coming
    // closer until it stops. One point then says little, so the hops are judged one after the
    // other, provided he can make the last bounce.
    if (Mathf::Abs(fBallReachTime - ball.BLiveTime()) <= kSameTimeTolerance) {
        if (!CalcPlayerFasterThanLastImpact(ball)) return fail();
        return CalcGroundImpactCatchingResult(ball, jump, fPlayerReachTime, fBallReachTime, rPlayerPos, rBallPos);
    }

    fPlayerReachTime = ReachTime(*this, from, nearest);
    // He has to be there before the last bounce as well as before the ball; after that bounce the
    // ball rolls and is no matter for this judgement.
    if (ball.GetLastImpactTime() < fPlayerReachTime || fPlayerReachTime > fBallReachTime) return fail();

    const float spare = fBallReachTime - fPlayerReachTime;
    const int role = static_cast<int>(m_PlayerRole);
    // Sliding is for the roles numbered 0 to 5 without the pitcher, so it depends on the order of
    // the role enum. With 0.10 s to spare such a fielder slides and the others run; with 0.20 s
    // the scan below decides.
    const bool slide = spare <= kSlideSpare && role >= 0 && role < 6 && m_PlayerRole != SIPLAYER_ROLE::eSR_PITCHER;

    int index = -1;
    // The bound lookup must come first: index is -1 until it succeeds, and the && keeps Bound from
    // being asked with it. The ball is out of reach when its hop peaks above his jump height and
    // it is also above it at the moment of the catch.
    if (ball.CalcBoundIndex(fBallReachTime, index) && ball.Bound(index).CalcMaxBoudPositionY() > jump &&
        ball.GetPosition(fBallReachTime).y > jump)
        return fail();

    if (spare <= kSlideSpare) {
        rPlayerPos = nearest;
        rBallPos = ball.GetPosition(fPlayerReachTime);
        return slide ? AC::eAC_MID_GROUND_CATCH_SLIDING : AC::eAC_MID_GROUND_CATCH_RUN;
    }
    // With time in hand he looks for an earlier catch than the nearest point. A reach time of 1.2
    // s and a ball time of 2.2 s scan that second in steps of 0.05 s. A scan without result leaves
    // the outputs as they were, and fail() then clears them.
    const AI_COMMAND found = GroundScan(*this, from, ball, fPlayerReachTime, fBallReachTime, ScanStep(0.05f, spare),
                                        jump, rPlayerPos, rBallPos, fPlayerReachTime, fBallReachTime);
    return found == AC::eAC_NONE ? fail() : found;
}

bool TBAEPlayer::CalcPlayerFasterThanLastImpact(const BBHitBall& ball) {
    // A tie counts as in time. The point is that of the last bounce, and his time to it includes
    // the reaction.
    return !(ball.GetLastImpactTime() < ReachTime(*this, GetPosition(), ball.GetLastImpactPosition()));
}

AI_COMMAND TBAEPlayer::CalcGroundImpactCatchingResult(const BBHitBall& ball, float fJumpHeight, float& fPReachTime,
                                                      float& fBReachTime, Vector3& rPlayerPos, Vector3& rBallPos) {
    const Vector3 from = GetPosition();
    // Capped by the shared limit and by the bounces the ball really has, so the index stays valid
    // for both.
    const int count = Mathf::Min(BBMath::CLASS_VALUES().ciBallImpactCount, ball.BoundCount());
    // Starts at 1 because a hop is scanned from the bounce before it.
    for (int i = 1; i < count; ++i) {
        // Finds the first bounce he reaches before the ball. With bounces at 1.0, 1.8 and 2.4 s
        // and reach times of 2.0 s to the second and 1.9 s to the third, the hop from 1.8 to 2.4 s
        // is scanned in steps of 0.06 s.
        if (!(ReachTime(*this, from, ball.GetImpactPosition(i)) < ball.GetImpactTime(i))) continue;
        const float t0 = ball.GetImpactTime(i - 1);
        const float t1 = ball.GetImpactTime(i);
        const AI_COMMAND found = GroundScan(*this, from, ball, t0, t1, ScanStep(0.1f, t1 - t0), fJumpHeight,
                                            rPlayerPos, rBallPos, fPReachTime, fBReachTime);
        if (found != AC::eAC_NONE) return found;
        // That one hop settles it: if nothing in it is low enough in time, later bounces are not
        // tried.
        break;
    }
    Clear(rPlayerPos, rBallPos, fPReachTime);
    fBReachTime = 0.0f;
    return AC::eAC_NONE;
}

// ---------------------------------------------------------------- rolling ball

AI_COMMAND TBAEPlayer::CalcMiddleCatchingRolllBall(const Vector3& v3PlayerPos, const BBHitBall& ball,
                                                   Vector3& rPlayerPos, Vector3& rBallPos, float& fPlayerReachTime,
                                                   float& fBallReachTime) {
    const auto fail = [&] {
        Clear(rPlayerPos, rBallPos, fPlayerReachTime);
        return AC::eAC_NONE;
    };
    fBallReachTime = 0.0f;
    const float jump = JumpHeight(*this);
    const float stop = ball.BLiveTime();
    const float lastImpact = ball.GetLastImpactTime();
    Vector3 nearest;
    float nearTime = 0.0f;
    const bool found = BBMath::GetNearestPosition(ball, v3PlayerPos, nearest, nearTime);

    AI_COMMAND result = AC::eAC_NONE;
    // Both cases are judged by the resting point: no nearest point was found, or it is where the
    // ball stops.
    if (!found || Mathf::Abs(nearTime - stop) <= kSameTimeTolerance) {
        // Where the ball comes to rest.
        fBallReachTime = found ? nearTime : stop;
        rBallPos = ball.GetLastPosition();
        fPlayerReachTime = ReachTime(*this, v3PlayerPos, rBallPos);
        // He must be at the resting point by the time the ball stops. The scan that follows then
        // looks for an earlier pickup along the roll and replaces this point with it.
        if (fPlayerReachTime > stop) return fail();
        result = GroundScan(*this, v3PlayerPos, ball, lastImpact, stop, ScanStep(0.1f, stop - lastImpact), jump,
                            rPlayerPos, rBallPos, fPlayerReachTime, fBallReachTime);
    } else {
        // Left empty for fielders other than the pitcher, which GroundScan takes as accepting each
        // sample. For the pitcher a refused point is passed over and the scan goes on along the
        // roll. The lambda holds references to the parameters, which is fine as it does not
        // outlive this call.
        std::function<bool(const Vector3&)> accept;
        if (m_PlayerRole == SIPLAYER_ROLE::eSR_PITCHER)
            accept = [&](const Vector3& p) { return CatchMath::CalcPitcherCatchRoll(ball, v3PlayerPos, p); };
        result = GroundScan(*this, v3PlayerPos, ball, lastImpact, stop, ScanStep(0.05f, stop - lastImpact), jump,
                            rPlayerPos, rBallPos, fPlayerReachTime, fBallReachTime, accept);
    }
    return result == AC::eAC_NONE ? fail() : result;
}

AI_COMMAND TBAEPlayer::CalcGroundRollCatchingResult(const BBThrowBall& ball, float fJumpHeight, float& fPReachTime,
                                                    float& fBReachTime, Vector3& rPlayerPos, Vector3& rBallPos) {
    const Vector3 from = GetPosition();
    const float stop = ball.BLiveTime();
    const float lastImpact = ball.GetLastImpactTime();
    // Floored like the other scans: a ball that stops at its last impact would give no step at all.
    const float step = ScanStep(0.1f, stop - lastImpact);
    float t = lastImpact;
    // The clock moves before the first sample, so the scan begins one step after the last impact,
    // and a sample exactly at the stop still counts. Having the advance in the condition is also
    // what lets the continue statements below move on instead of repeating the same moment.
    while (Advance(t, step) && !(t > stop)) {
        const Vector3 p = ball.GetPosition(t);
        if (p.y > fJumpHeight) continue;
        const float r = ReachTime(*this, from, p);
        // As in GroundScan, being there at the same instant is not enough.
        if (!(t > r)) continue;
        rPlayerPos = Ground(p);
        rBallPos = p;
        fPReachTime = r;
        fBReachTime = t;
        return Vector3::Distance(rPlayerPos, from) <= 1.0f ? AC::eAC_MID_GROUND_CATCH_STAND
                                                           : AC::eAC_MID_GROUND_CATCH_RUN;
    }
    Clear(rPlayerPos, rBallPos, fPReachTime);
    fBReachTime = 0.0f;
    return AC::eAC_NONE;
}

// ---------------------------------------------------------------- receiving a throw

PLAYER_MOTION_TYPE TBAEPlayer::CalcRecvMotion(float fY) {
    const int base = static_cast<int>(m_BaseRole);
    // A fielder whose base role is none of the four bases is either a relay man or gets the plain
    // base catch; the height is ignored for him.
    if (base < 0 || base > 3)
        return IsRelayRole(m_eProcessRole) ? PMT::ePMT_DC_RELAYCATCH_READY : PMT::ePMT_DI_BASECATCH_READY_1;
    if (m_BaseRole == BASE_ROLE::eBR_2BASE) {
        const TBAEPlayInfo* info = PLAY_INFO();
        const TBAERunnerManager* runners = AttackRunners(*this);
        // The pivot at second is prepared with at most one out, since with two the next out ends
        // the half inning, and with runners on the way to both first and second. Without play info
        // it falls back to the catch by height.
        if (info && info->OUT_COUNT() <= 1 && RunnerIn(runners, RUNNER_STATE::eRRE_TO_1B) &&
            RunnerIn(runners, RUNNER_STATE::eRRE_TO_2B))
            return PMT::ePMT_DI_DOUBLEPLAY_READY;
    }
    return BaseCatchByHeight(fY);
}

PLAYER_MOTION_TYPE TBAEPlayer::CalcRecvMotion(float fY, PROCESS_ROLE ePRole) {
    const int r = static_cast<int>(ePRole);
    // This overload goes by the role passed in, not by the player's own. The range relies on the
    // base roles following one another in the enum.
    if (r >= static_cast<int>(PROCESS_ROLE::ePR_BASE1) && r <= static_cast<int>(PROCESS_ROLE::ePR_BASE_HOME)) {
        // Here a runner on the way to first is enough for the double-play motion; neither the outs
        // nor a runner going to second are looked at.
        if (ePRole == PROCESS_ROLE::ePR_BASE2 && RunnerIn(AttackRunners(*this), RUNNER_STATE::eRRE_TO_1B))
            return PMT::ePMT_DI_DOUBLEPLAY_READY;
        return BaseCatchByHeight(fY);
    }
    if (ePRole == PROCESS_ROLE::ePR_RELAY) return PMT::ePMT_DC_RELAYCATCH_READY;
    return PMT::ePMT_DI_BASECATCH_READY_1;
}

// ---------------------------------------------------------------- catch turns

void TBAEPlayer::CatchReadyMotionLookAt(const Vector3& v3Target, PLAYER_MOTION_TYPE ePMotion) {
    // Other motions simply face the target; the two side-on catches ignore it and take their
    // facing from home plate.
    if (ePMotion != PMT::ePMT_DI_CATCH_NORMALR_READY && ePMotion != PMT::ePMT_DI_CATCH_NORMALL_READY) {
        LookAt(v3Target, false);
        return;
    }
    // Side-on to home plate, the glove side toward the ball.
    const Vector3 position = GetPosition();
    const Vector3 forward = GetForward();
    // Flattened so that a difference in height cannot tilt the turn.
    const Vector3 toHome = Ground(Vector3::zero() - position);
    const float side = ePMotion == PMT::ePMT_DI_CATCH_NORMALR_READY ? 90.0f : -90.0f;
    // The turn is counted from his present facing: with home at an angle of 30, the R motion turns
    // him by 120 and the L motion by -60, each a quarter turn off the line to home.
    const float angle = BBMath::ContAngle(forward, toHome) + side;
    const Vector3 facing = Quaternion::AngleAxis(angle, Vector3::up()) * forward;
    // LookAt takes a point, so the direction is added to his position.
    LookAt(position + facing, true);
}

void TBAEPlayer::CatchMotionLookAtEnd(PLAYER_MOTION_TYPE ePMotion) {
    // Undoes the quarter turn of CatchReadyMotionLookAt once the catch is over, facing him to home
    // plate at the origin; other motions keep their facing.
    if (ePMotion == PMT::ePMT_DI_CATCH_NORMALL_END || ePMotion == PMT::ePMT_DI_CATCH_NORMALR_END)
        LookAt(Vector3::zero(), false);
}

void TBAEPlayer::CatchEndMotionLookAtEnd(PLAYER_MOTION_TYPE ePMotion) {
    if (ePMotion == PMT::ePMT_DC_FLYBALLCATCH_CATCH_INNINGCHANGE) LookAt(Vector3::zero(), false);
}

// ---------------------------------------------------------------- running catch ready motion

PLAYER_MOTION_TYPE TBAEPlayer::DEFCalcGroundRunCatchReadyMotion(Vector3 v3MyPos, Vector3 v3TargetPos, float fY) {
    // The limits are exclusive, tested from the top down: 1.8 m goes to the fourth motion, 1.5 m
    // and 1.2 m to the third, 0.8 m to the second, 0.45 m and below to the first.
    if (fY > kRunCatchBand4Height) return CalcRunCatch4Motion(v3MyPos, v3TargetPos);
    if (fY > kRunCatchBand3Height) return CalcRunCatch3Motion(v3MyPos, v3TargetPos);
    if (fY > kRunCatchBand2Height) return CalcRunCatch2Motion(v3MyPos, v3TargetPos);
    return CalcRunCatch1Motion(v3MyPos, v3TargetPos);
}

PLAYER_MOTION_TYPE TBAEPlayer::CalcRunCatch1Motion(Vector3 v3MyPos, Vector3 v3TargetPos) {
    const Vector3 forward = GetForward();
    // The direction is taken from the player's present position, while the distance further down
    // uses the position passed in.
    const Vector3 dir = (v3TargetPos - GetPosition()).normalized();
    const AI_COMMAND command = CatchCommand(*this);
    if (DefenseMath::IsOutFielder(*this)) {
        const TPT k = BBMath::CalcRelativePosition60FBMinLR(forward, dir);
        // A fly ball this low is met with a slide unless it is behind him, whatever his card says;
        // the second band does ask the card.
        if (IsRunCommand(command))
            return k == TPT::eTPT_BACKWARD ? PMT::ePMT_DI_CATCH_NORMAL_READY : PMT::ePMT_DC_SLIDINGCATCH_READY;
        if (command == AC::eAC_MID_GROUND_CATCH_RUN) {
            switch (k) {
                case TPT::eTPT_LEFT: return PMT::ePMT_DO_RUNCATCH1L_READY;
                case TPT::eTPT_RIGHT: return PMT::ePMT_DO_RUNCATCH1R_READY;
                case TPT::eTPT_BACKWARD: return PMT::ePMT_DI_CATCH_NORMAL_READY;
                default: return PMT::ePMT_DO_RUNCATCH1_READY;
            }
        }
        if (command == AC::eAC_MID_GROUND_CATCH_SLIDING) return SlidingCatch(forward, dir);
        // Reached by commands that are neither a run nor a slide, such as the standing catches.
        return PMT::ePMT_DC_RUNCATCH1_READY;
    }
    // Tested before side and distance, so a sliding infielder goes left or right even for a ball
    // close by.
    if (command == AC::eAC_MID_GROUND_CATCH_SLIDING) return SlidingCatch(forward, dir);

    const float r = Vector3::Distance(v3MyPos, v3TargetPos);
    switch (BBMath::CalcRelativePositionFBLR(forward, dir)) {
        case TPT::eTPT_FORWARD:
            // Beyond 6 m ahead there is room for a running catch. Closer in, a second and
            // differently divided side test chooses between the plain, right and left catches: a
            // ball at 4 m that it puts on the right gives CATCH_NORMALR.
            if (r > kRunCatchForwardDist) return PMT::ePMT_DI_RUNCATCH1_READY;
            switch (BBMath::CalcRelativePositionMinFBMaxLR(forward, dir)) {
                case TPT::eTPT_RIGHT: return PMT::ePMT_DI_CATCH_NORMALR_READY;
                case TPT::eTPT_LEFT: return PMT::ePMT_DI_CATCH_NORMALL_READY;
                default: return PMT::ePMT_DI_CATCH_NORMAL_READY;
            }
        case TPT::eTPT_LEFT:
            // To the side the running catch starts beyond 5 m; at exactly 5 m he still takes the
            // normal catch on that side.
            return r > kRunCatchSideDist ? PMT::ePMT_DI_RUNCATCH1L_READY : PMT::ePMT_DI_CATCH_NORMALL_READY;
        case TPT::eTPT_RIGHT:
            return r > kRunCatchSideDist ? PMT::ePMT_DI_RUNCATCH1R_READY : PMT::ePMT_DI_CATCH_NORMALR_READY;
        default:
            // Behind him the distance does not matter; he turns the shorter way, as in BySide.
            return BBMath::ContAngle(forward, dir) < 180.0f ? PMT::ePMT_DI_RUNCATCH1R_READY
                                                            : PMT::ePMT_DI_RUNCATCH1L_READY;
    }
}

PLAYER_MOTION_TYPE TBAEPlayer::CalcRunCatch2Motion(Vector3 /*v3MyPos*/, Vector3 v3TargetPos) {
    const Vector3 forward = GetForward();
    const Vector3 dir = (v3TargetPos - GetPosition()).normalized();
    if (DefenseMath::IsOutFielder(*this)) {
        const AI_COMMAND command = CatchCommand(*this);
        const TPT k = BBMath::CalcRelativePosition60FBMinLR(forward, dir);
        if (IsRunCommand(command)) {
            // The slide needs both a ball that is not behind him and a card that allows it;
            // otherwise he stays on his feet with the straight running catch, even for a ball
            // behind.
            if (k != TPT::eTPT_BACKWARD && CardAllows(*this, DEFENSE_ACTION_TYPE::E_SLIDING_CATCH))
                return PMT::ePMT_DC_SLIDINGCATCH_READY;
            return PMT::ePMT_DO_RUNCATCH2_READY;
        }
        if (command == AC::eAC_MID_GROUND_CATCH_RUN) {
            switch (k) {
                case TPT::eTPT_LEFT: return PMT::ePMT_DO_RUNCATCH2L_READY;
                case TPT::eTPT_RIGHT: return PMT::ePMT_DO_RUNCATCH2R_READY;
                case TPT::eTPT_BACKWARD: return PMT::ePMT_DI_CATCH_NORMAL_READY;
                default: return PMT::ePMT_DO_RUNCATCH2_READY;
            }
        }
        if (command == AC::eAC_MID_GROUND_CATCH_SLIDING) return SlidingCatch(forward, dir);
        return PMT::ePMT_DO_RUNCATCH2_READY;
    }
    // An infielder's motion at this height depends on the side alone; the team's command and the
    // distance play no part.
    return BySide(BBMath::CalcRelativePositionFBLR(forward, dir), BBMath::ContAngle(forward, dir),
                  PMT::ePMT_DI_RUNCATCH2L_READY, PMT::ePMT_DI_RUNCATCH2R_READY, PMT::ePMT_DI_RUNCATCH2_READY);
}

PLAYER_MOTION_TYPE TBAEPlayer::CalcRunCatch3Motion(Vector3 /*v3MyPos*/, Vector3 v3TargetPos) {
    const Vector3 forward = GetForward();
    const Vector3 dir = (v3TargetPos - GetPosition()).normalized();
    // At this height the side alone decides for both groups, but the outfielder takes a ball
    // behind him with the normal catch, while the infielder turns to one side.
    if (DefenseMath::IsOutFielder(*this)) {
        switch (BBMath::CalcRelativePosition60FBMinLR(forward, dir)) {
            case TPT::eTPT_LEFT: return PMT::ePMT_DO_RUNCATCH3L_READY;
            case TPT::eTPT_RIGHT: return PMT::ePMT_DO_RUNCATCH3R_READY;
            case TPT::eTPT_BACKWARD: return PMT::ePMT_DI_CATCH_NORMAL_READY;
            default: return PMT::ePMT_DO_RUNCATCH3_READY;
        }
    }
    return BySide(BBMath::CalcRelativePositionFBLR(forward, dir), BBMath::ContAngle(forward, dir),
                  PMT::ePMT_DI_RUNCATCH3L_READY, PMT::ePMT_DI_RUNCATCH3R_READY, PMT::ePMT_DI_RUNCATCH3_READY);
}

PLAYER_MOTION_TYPE TBAEPlayer::CalcRunCatch4Motion(Vector3 v3MyPos, Vector3 v3TargetPos) {
    // The top band shares the motions of the third, so the 1.5 m limit makes no visible difference
    // as long as this call stands.
    return CalcRunCatch3Motion(v3MyPos, v3TargetPos);
}

PLAYER_MOTION_TYPE TBAEPlayer::CalcLineDriveCatchReadyMotion(Vector3 /*v3MyPos*/, Vector3 v3TargetPos, float /*fY*/) {
    const Vector3 dir = (v3TargetPos - GetPosition()).normalized();
    switch (BBMath::CalcRelativePositionMinFBMaxLR(GetForward(), dir)) {
        case TPT::eTPT_FORWARD: return PMT::ePMT_DI_LINEDRIVECATCH_READY;
        case TPT::eTPT_LEFT: return PMT::ePMT_DI_LINEDRIVECATCHL_READY;
        case TPT::eTPT_RIGHT: return PMT::ePMT_DI_LINEDRIVECATCHR_READY;
        // The caller has to be ready for ePMT_NONE.
        default: return PMT::ePMT_NONE;  // no line-drive catch from behind
    }
}

}  // namespace ballpark
