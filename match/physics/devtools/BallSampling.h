#pragma once
// Developer scene scripts that fire the game's own balls. NewBallSampling launches its batted ball
// and its thrown ball with the same direction, angle, start point, force and extra force (the batted
// ball with the game-force conversion, the thrown ball at time rate 1), so their flights can be
// compared. TBallSampling only holds its balls for the scene; its handlers do nothing.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"
#include "match/physics/BBHitBallObject.h"
#include "match/physics/devtools/BallBound.h"

namespace ballpark {

class NewBallSampling : public Cloneable<NewBallSampling> {
public:
    Vector3 v3HitPos;
    float LHValue = 0.0f;  // launch angle, degrees
    float LRValue = 0.0f;  // horizontal direction, degrees
    float HitForce = 0.0f;
    Vector3 v3StartVelocity;  // not used
    Vector3 v3Spin;           // the extra force
    Ref<BBHitBallObject> HitBall;
    Ref<BBThrowBallObject> ThrowBall;

    // Launches both balls that are set; false when neither is.
    bool OnHit();
};

class TBallSampling : public Cloneable<TBallSampling> {
public:
    Ref<BBThrowBallObject> HitBall;
    Ref<BBThrowBallObject> HitBall2;
    Ref<TBallBound> TBall;

    void OnHit() {}
    void OnCustomHitBall() {}
};

}  // namespace ballpark
