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
#include "match/players/THROW_TYPE.h"
#include "match/team/AIBATTER_CALC_RESULT.h"
#include "match/team/AIBATTER_RESULT.h"
#include "match/team/CHANGED_PLAYER_TYPE.h"
#include "match/team/STRIKE_BALL_TYPE.h"
#include "match/team/TURN_RESULT.h"

namespace ballpark {

class BBHitBall;
class BBThrowBall;
class TBParameter;
class TBAEPlayInfo;
class TBAEPlayer;
class TBAETeam;

class PLAYER_AI final {
public:
    PLAYER_AI() = delete;

    // Height above the ground at which the straight path is tested against the fence.
    static constexpr float kFenceTestHeight = 0.1f;
    // Height at which a fielder's way is tested against the fence before it is pulled back inside.
    static constexpr float kFenceAdjustHeight = 0.2f;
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
    // The automatic batter's reaction to a pitch (the pitch parameters' final position and ball type):
    // he takes a pitch outside his zone (the strike zone scaled by the batter-AI percentage of the
    // count at the league level and the pitcher's pitch rate, an edge counting as outside); in the
    // zone a bunt swings (a looking command looks) and any other swing swings when the count's draw
    // passes, else only a power, push or pull swing does. std::runtime_error without the tables or
    // a row for the level (std::out_of_range for a level above 10), std::logic_error without a
    // pitcher.
    static AIBATTER_CALC_RESULT BuildBatterResult(uint32_t leagueLevel, const TBAEPlayInfo& playInfo,
                                                  const TBParameter& param, CP_SWING_TYPE eSwingType);
    // The outcome of the current batter's automatic swing at the pitch: a miss, or the hit ball built
    // from the current pitch parameters and then a foul or a fair ball. The predicted contact point
    // goes to the scene's object manager for display.
    static AIBATTER_RESULT CalcBatterResultByBall(const TBAEPlayInfo& playInfo, BBHitBall& hitBall, bool bBunt);
    // A simulated at-bat pitch by pitch with automatic pitches and the attack command's swing type,
    // adding the balls and strikes to the play state: a walk, a strike-out looking or swinging, or a
    // fair ball (in hitBall); fouls add strikes up to two. std::runtime_error for an at-bat that
    // does not end within 500 pitches.
    static SI_RESULT BuildSIResultFromBallByBall(uint32_t leagueLevel, TBAEPlayInfo& playInfo, BBHitBall& hitBall,
                                                 bool bBunt);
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
    // Where a fielder starts moving when the defence starts, by his process role, relative to the
    // fielding side's catch result: base roles to their base, relays between the base and the catch
    // point, backups behind the catch point, the catch player to the catch point (pulled inside the
    // fence for a home run or a ground-rule double), cover men just beyond their base. The relay
    // man's target is on the way to second base's relay point only for an outfield catch; in engine
    // mode he is timed to the catch (time and target then follow his run). False, with the origin
    // and time 0, only for a dodging fielder whose next role covers no base. std::invalid_argument
    // without a fielder or a side.
    static bool DefenceMoveStartPos(TBAEPlayer* tPlayer, TBAETeam* tTeam, float& fTime, Vector3& v3Target);
    // A plain throw's speed by its distance: near below 8, medium below 20, else the fastest; any
    // other speed type unchanged.
    static THROW_BALL_SPEED_TYPE CalcThrowTypeByDist(THROW_BALL_SPEED_TYPE eType, float fDist);
    // An underhand toss over a distance: power from 30 % to 35 % of the thrower's converted infield
    // arm and angle from 20 to 10 degrees as the distance grows to 8.
    static void CalcTossAnglePowerByDist(const TBAEPlayer* tThrower, float fDist, float& fAngle, float& fPower);
    // A fielder's throw to the receiver (eTT_PLAYER) or to the receiver's base (any other type, the
    // origin for no base): aimed from the throwing hand, arriving at a height drawn for the kind of
    // throw, with the force and launch angle of the speed type (a plain throw's by its distance).
    // Infielders (first to third base and short stop) throw the default and the plain catch-ball
    // types at catch-ball speed, so that the ball carries; the catcher and the pitcher throw as the
    // outfielders do. The ball is built and leaves the thrower's hand; the distance for the flight
    // timing is returned. std::invalid_argument without a thrower.
    static float BuildThrowBall(BBThrowBall& tBall, TBAEPlayer* tThrower, THROW_TYPE eThrowType, TBAEPlayer* tReceiver,
                                THROW_BALL_SPEED_TYPE eSpeedType);
    // A dead-ball throw: the ball reset and launched along the direction from the start point at that
    // angle (degrees) and power, built at the ball rate.
    static void BuildThrowBall(BBThrowBall& tBall, const Vector3& v3Start, const Vector3& v3Dir, float fLHDegree,
                               float fPower);
};

}  // namespace ballpark
