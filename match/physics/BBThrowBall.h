#pragma once
// BBThrowBall: the flight of a thrown ball (see BBBallFlight for the shared queries). Its arcs run at
// the given ball rate (the throw code passes BBMath::BALL_RATE(), 1.3); an arc that meets nothing
// that bounces it (result 2) ends the flight at its contact time, with no rolls.
#include "foundation/Engine.h"
#include "match/physics/BBBallFlight.h"

namespace ballpark {

class BBThrowBall : public BBBallFlight {
public:
    BBThrowBall() = default;

    // Thrown balls are built with a physical force (flag true). Always true.
    bool BuildBall(bool bPhysicForce, float fRate);
};

}  // namespace ballpark
