#pragma once
// A built batted-ball flight for tests: from the start point at v m/s, launch angle lh and heading
// lr (degrees; negative toward third). Over open ground unless the test builds a stadium first.
#include "match/physics/BBHitBall.h"
#include "match/physics/BBMath.h"

namespace ballpark::test {

inline BBHitBall BattedBall(float lh, float lr, float v, Vector3 start = {0, 1, 0}) {
    BBHitBall ball;
    ball.Initialize();
    ball.BLHDegree(lh);
    ball.BLRDegree(lr);
    ball.BHitPos(start);
    ball.BForce(v * BBMath::cfBallMass);
    ball.BuildBall(true);
    return ball;
}

}  // namespace ballpark::test
