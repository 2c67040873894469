#pragma once
// AIBuildParam: the scratch values of a fielder's catch decision, owned by TBParameter: the fielder's
// position, the batted ball, the nearest point he can reach, where he ends, the ball's position there,
// and the fielder's and the ball's reach times (seconds).
#include "engine/math/Vector3.h"
#include "foundation/Engine.h"
#include "match/physics/BBHitBall.h"

namespace ballpark {

class AIBuildParam {
public:
    Vector3 v3PlayerPos = Vector3::zero();
    BBHitBall hitBall;
    Vector3 v3NearestPosition = Vector3::zero();
    Vector3 v3EndPlayerPos = Vector3::zero();
    Vector3 v3BallPos = Vector3::zero();
    float fPlayerReachTime = 0.0f;
    float fBallReachTime = 0.0f;
};

}  // namespace ballpark
