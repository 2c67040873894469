#pragma once
// PLAYER_AI: the static rules of play that the match flow asks about: whether the game is over,
// whether the half-inning changes, what a finished turn amounts to, how long a player needs to run
// somewhere, how an automatic batter reacts to a pitch and what a simulated at-bat gives; and the
// geometry of fielding: targets pulled inside the fence and fielders' throws turned into thrown
// balls. It keeps no state: every answer comes from the play state, the teams in play, the data
// tables and the pitch parameters.
#include <cstdint>

#include "engine/math/Vector3.h"
#include "foundation/Engine.h"
#include "match/physics/CP_SWING_TYPE.h"
#include "match/players/SI_RESULT.h"
#include "match/players/THROW_BALL_SPEED_TYPE.h"
#include "match/team/AIBATTER_CALC_RESULT.h"
#include "match/team/AIBATTER_RESULT.h"
#include "match/team/CHANGED_PLAYER_TYPE.h"
#include "match/team/STRIKE_BALL_TYPE.h"
#include "match/team/TURN_RESULT.h"

namespace ballpark {

class BBThrowBall;
class TBAEPlayInfo;
class TBAEPlayer;

class PLAYER_AI final {
public:
    PLAYER_AI() = delete;

    // Height above the ground at which the straight path is tested against the fence.
    static constexpr float kFenceTestHeight = 0.1f;
    // The last half-inning counter a game can reach: the bottom of the tenth. A game set to more
    // than nine innings still ends at its third out.
    static constexpr int32_t kLastHalfInning = 19;

    // ---- game flow
    // Whether the game is over, for the innings the match is set to (0 stands for nine): it ends
    // when the home side leads after the top of its last inning, as soon as it leads in the bottom
    // of its last inning, when that bottom half ends with the away side ahead, and in a game
    // shorter than nine innings at the third out of its last bottom half whatever the score. A tie
    // after nine innings plays one extra inning: the home side taking the lead ends it at once, and
    // the third out of its bottom half ends the game whatever the score (a tie can stand).
    // std::logic_error when a team is not in play.
    static bool CheckGameEnd(const TBAEPlayInfo& playInfo);
    // More than two outs.
    static bool CheckChangeInning(const TBAEPlayInfo& playInfo);
    // What a finished turn amounts to: the batting side settles its runners and counts the runs
    // (written into homeInPoint), the play state books them, then: with a run, the game end or a
    // point (also when the same play made the third out: the caller shows the point and then
    // finds the inning change); without, the game end, the inning change, the next pitch to the
    // batter still at bat, or the next batter. std::logic_error when no team bats.
    static TURN_RESULT ProcessTurnResult(TBAEPlayInfo& playInfo, int32_t& homeInPoint);
    static TURN_RESULT ProcessTurnResult(TBAEPlayInfo& playInfo);
    // The fielding side's pending change (eCPT_NONE without a fielding side).
    static CHANGED_PLAYER_TYPE CheckChangePitcher(const TBAEPlayInfo& playInfo);

    // ---- running
    // Seconds for the player to run from one point to the other: distance x 0.01 x his
    // E_MOVESPEED_TIME (0 without a player or match data); or x the given speed time.
    static float CalcRunTime(const TBAEPlayer* player, const Vector3& v3From, const Vector3& v3To);
    static float CalcRunTime(const Vector3& v3From, const Vector3& v3To, float fSpeedTime);

    // ---- the automatic batter
    // The count as one value: 0 to 3 balls with no strike, one strike, two strikes or more; eSBT_NONE
    // for a ball count outside 0 to 3 or a negative strike count.
    static STRIKE_BALL_TYPE CalcBatterStrikeZone(int32_t strikeCount, int32_t ballCount);
    // Whether the batter swings at a pitch in his zone: a percentage draw at the batter-rule rate of
    // the count; false without a draw for more than two strikes, a negative count or a ball count
    // outside 0 to 3. std::runtime_error without the batter-rule table.
    static bool CalcHitByBallCount(int32_t strikeCount, int32_t ballCount);
    // A quick simulated at-bat by the runners on base: with three or more, half are outs (swinging
    // or looking, even) and the rest hits; with fewer, a quarter are outs (60 % swinging), then 90 %
    // of the rest hits, 90 % of what remains walks, the rest hit batsmen.
    static SI_RESULT BuildSIResult(int32_t runnerCount);

    // ---- fielding geometry
    // The target, or, when the straight path from the start crosses the fence (tested at 0.2 above
    // the ground), the point that fraction of the way from the start to the crossing, on the
    // ground. Callers use the fraction 0.8.
    static Vector3 CalcFenceAdjustPosition(const Vector3& v3Start, const Vector3& v3Target, float fRate);
    // True when the straight path from one point to the other, taken at the fence test height, does
    // not meet the outfield fence.
    static bool CalcFenceInterSection(const Vector3& v3From, const Vector3& v3To);
    // A plain throw's speed by its distance: near below 8, medium below 20, else the fastest; any
    // other speed type unchanged.
    static THROW_BALL_SPEED_TYPE CalcThrowTypeByDist(THROW_BALL_SPEED_TYPE eType, float fDist);
    // An underhand toss over a distance: power from 30 % to 35 % of the thrower's converted infield
    // arm and angle from 20 to 10 degrees as the distance grows to 8.
    static void CalcTossAnglePowerByDist(const TBAEPlayer* tThrower, float fDist, float& fAngle, float& fPower);
    // A dead-ball throw: the ball reset and launched along the direction from the start point at that
    // angle (degrees) and power, built at the ball rate.
    static void BuildThrowBall(BBThrowBall& tBall, const Vector3& v3Start, const Vector3& v3Dir, float fLHDegree,
                               float fPower);
};

}  // namespace ballpark
