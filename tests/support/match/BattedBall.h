#pragma once
// Batted balls for tests: a built flight from the start point at v m/s, launch angle lh and heading
// lr (degrees; negative toward third), over open ground unless the test builds a stadium first; and
// the same launched as the ball manager's batted ball.
#include <gtest/gtest.h>

#include "match/physics/BBBallManager.h"
#include "match/physics/BBHitBall.h"
#include "match/physics/BBHitBallObject.h"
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

// The manager's batted ball from (0, 1, 0), built as the swing gives it; the manager's other balls
// are removed first.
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
