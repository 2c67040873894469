#pragma once
// PLAYER_AI: the static rules of the team play (game end, inning change, turn results, run times,
// the automatic batter, fielder start points, throw building).
// It computes the run time and the fence test that the player math calls; none of the other rules.
#include "engine/math/Vector3.h"
#include "foundation/Engine.h"
#include "match/physics/CP_SWING_TYPE.h"
#include "match/players/THROW_BALL_SPEED_TYPE.h"
#include "match/players/THROW_TYPE.h"
#include "match/team/AIBATTER_CALC_RESULT.h"
#include "match/team/AIBATTER_RESULT.h"

namespace ballpark {

class BBHitBall;
class BBThrowBall;
class TBAEPlayInfo;
class TBParameter;
class TBAEPlayer;
class TBAETeam;

class PLAYER_AI final {
public:
    PLAYER_AI() = delete;

    // Height above the ground at which the straight path is tested against the fence.
    static constexpr float kFenceTestHeight = 0.1f;

    // Seconds for the player to run from one point to the other: distance x 0.01 x his
    // E_MOVESPEED_TIME (0 without a player or match data).
    static float CalcRunTime(const TBAEPlayer* player, const Vector3& v3From, const Vector3& v3To);
    // True when the straight path from one point to the other, taken at the fence test height, does
    // not meet the outfield fence.
    static bool CalcFenceInterSection(const Vector3& v3From, const Vector3& v3To);
    // Where a fielder of the fielding side starts moving for his process role, and when. Not built:
    // throws NotBuilt.
    static bool DefenceMoveStartPos(TBAEPlayer* tPlayer, TBAETeam* tTeam, float& fTime, Vector3& v3Target);
    // A fielder's throw turned into the thrown ball (aimed at the receiver or his base); answers the
    // distance the flight is timed by. Not built: throws NotBuilt.
    static float BuildThrowBall(BBThrowBall& tBall, TBAEPlayer* tThrower, THROW_TYPE eTType, TBAEPlayer* tReceiver,
                                THROW_BALL_SPEED_TYPE eSpeedType);
    // The automatic batter's reaction to the pitch (take or swing) for a league level. Not built:
    // throws NotBuilt.
    static AIBATTER_CALC_RESULT BuildBatterResult(uint32_t uLevel, TBAEPlayInfo& playInfo, TBParameter& tbParam,
                                                  CP_SWING_TYPE eSwingType);
    // The automatic batter's swing at the pitch (a miss, a fair ball or a foul, with the hit values
    // and the batted ball's flight): not built, it throws NotBuilt.
    static AIBATTER_RESULT CalcBatterResultByBall(TBAEPlayInfo& playInfo, BBHitBall& hitBall, bool bBunt);

    // ---- fielding geometry
    // Height at which a fielder's way is tested against the fence.
    static constexpr float kFenceAdjustHeight = 0.2f;
    // The target unchanged when the straight way from the start does not meet the fence; otherwise
    // the point at that share of the way from the start to where it meets the fence, on the ground.
    static Vector3 CalcFenceAdjustPosition(const Vector3& v3Start, const Vector3& v3Target, float fRate);
};

}  // namespace ballpark
