/*
 * Gives two balls of different types the same launch values and starts each one that is set.
 */
#include "match/physics/devtools/BallSampling.h"


namespace ballpark {

namespace {

// A template, because it relies only on both ball types having these setter names; OnHit runs it
// before BuildBall.
template <class Ball>
void Aim(Ball& ball, const NewBallSampling& sample) {
    ball.BLRDegree(sample.LRValue);
    ball.BLHDegree(sample.LHValue);
    ball.BHitPos(sample.v3HitPos);
    ball.BForce(sample.HitForce);
    ball.BEForce(sample.v3Spin);
}

}  // namespace

bool NewBallSampling::OnHit() {
    BBHitBallObject* hit = HitBall.get();
    BBThrowBallObject* thrown = ThrowBall.get();
    if (hit) {
        Aim(*hit, *this);
        hit->BuildBall(false, BALL_UPDATE_TYPE::e_BUT_NORMAL);
    }
    if (thrown) {
        Aim(*thrown, *this);
        thrown->BuildBall(false, 1.0f, BALL_UPDATE_TYPE::e_BUT_NORMAL);
    }
    return hit || thrown;
}

}  // namespace ballpark
