#pragma once
// PLAYER_AI: the static rules of the team play (game end, inning change, turn results, run times,
// the automatic batter, fielder start points, throw building).
// It computes the run time and the fence test that the player math calls; none of the other rules.
#include "engine/math/Vector3.h"
#include "foundation/Engine.h"

namespace ballpark {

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
};

}  // namespace ballpark
