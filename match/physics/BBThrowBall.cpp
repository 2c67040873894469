/*
 * Passes both arguments to BuildFlight, then reports true regardless.
 */
#include "match/physics/BBThrowBall.h"

namespace ballpark {

bool BBThrowBall::BuildBall(bool bPhysicForce, float fRate) {
    BuildFlight(bPhysicForce, fRate, true);
    return true;
}

}  // namespace ballpark
