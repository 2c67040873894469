#pragma once
// A batted ball launched from (0, 1, 0) at elevation lh and heading lr (degrees) at speed v (m/s),
// built as the swing gives it (a physical force), the manager's other balls removed first.
#include <gtest/gtest.h>

#include "match/physics/BBBallManager.h"
#include "match/physics/BBHitBallObject.h"
#include "match/physics/BBMath.h"

namespace ballpark::test {

inline BBHitBallObject* LaunchHitBall(BBBallManager& balls, float lh, float lr, float v) {
    balls.DestroyAllBall();
    BBHitBallObject* hit = balls.CreateHitBall();
    EXPECT_NE(hit, nullptr);
    if (!hit) return nullptr;
    hit->BLHDegree(lh);
    hit->BLRDegree(lr);
    hit->BHitPos({0, 1, 0});
    hit->BForce(v * BBMath::cfBallMass);
    EXPECT_TRUE(hit->BuildBall(true, BALL_UPDATE_TYPE::e_BUT_OUTSIDE));
    return hit;
}

}  // namespace ballpark::test
