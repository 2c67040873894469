#pragma once
// BBHitBall: the flight of a batted ball, computed at once when it is struck (see BBBallFlight for
// the shared queries). Every arc runs at ball rate 1; an arc that crosses the fence line and meets
// nothing that bounces it (result 2) bounces on as from the ground.
#include "foundation/Engine.h"
#include "match/physics/BBBallFlight.h"

namespace ballpark {

class BBHitBall : public BBBallFlight {
public:
    BBHitBall() = default;

    // Builds the flight; the batted ball's force is a game force (flag false) and is converted once.
    // Always true.
    bool BuildBall(bool bPhysicForce);
};

}  // namespace ballpark
