/*
 * Solves a batted ball's whole flight through the shared flight builder.
 */
#include "match/physics/BBHitBall.h"

#include "match/physics/BBMath.h"

namespace ballpark {

bool BBHitBall::BuildBall(bool bPhysicForce) {
    BuildFlight(bPhysicForce, BBMath::cfHitBallRate, false);
    return true;
}

}  // namespace ballpark
