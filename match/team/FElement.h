#pragma once
// FElement: one catch candidate of the catch-player search, a value record: the fielder (not owned),
// his and the ball's reach times to the catch point, how he fields it, where he goes, where the ball
// is when he takes it, a catch motion, the hit point and a catch height. The fielding side keeps the
// chosen candidate as its catch result.
#include "engine/math/Vector3.h"
#include "foundation/Engine.h"
#include "match/physics/PLAYER_MOTION_TYPE.h"
#include "match/players/AI_COMMAND.h"

namespace ballpark {

class TBAEPlayer;

class FElement {
public:
    // Seconds an empty record's fielder and ball need: never.
    static constexpr float kNoReach = 1000.0f;

    // Empties the record: no fielder, both times kNoReach, no command, no motion, the points at the
    // origin, height 0.
    void Initialize() { *this = FElement(); }

    TBAEPlayer* tPlayer = nullptr;
    float fPlayerReachTime = kNoReach;
    float fBallReachTime = kNoReach;
    AI_COMMAND eAICommand = AI_COMMAND::eAC_NONE;
    Vector3 v3ResultPos = Vector3::zero();
    Vector3 v3BallPos = Vector3::zero();
    PLAYER_MOTION_TYPE ePMotion = PLAYER_MOTION_TYPE::ePMT_NONE;
    Vector3 v3HitPos = Vector3::zero();
    float fCatchHeight = 0.0f;
};

}  // namespace ballpark
