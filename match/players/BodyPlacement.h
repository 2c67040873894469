#pragma once
// Where a player body stands when it is put at a point: never above the ground plane, and on the
// mound surface (found by a ray down against the mound layer) inside the mound box. Both bodies
// place themselves this way.
#include "engine/math/Vector3.h"
#include "foundation/Engine.h"

namespace ballpark {

Vector3 BodyPlacement(const Vector3& v3Pos);

}  // namespace ballpark
