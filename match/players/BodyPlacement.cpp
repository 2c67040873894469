/*
 * Drops a raised point to height 0 but keeps a negative height, then tests the mound box with that
 * lowered point.
 */
#include "match/players/BodyPlacement.h"

#include "engine/physics/Physics.h"
#include "match/physics/BBMath.h"
#include "match/physics/SCENE_LAYER.h"

namespace ballpark {

Vector3 BodyPlacement(const Vector3& v3Pos) {
    Vector3 point(v3Pos.x, v3Pos.y < 0.0f ? v3Pos.y : 0.0f, v3Pos.z);
    if (BBMath::CheckMoundPosition(point)) {
        RaycastHit hit;
        const int mask = 1 << static_cast<int>(SCENE_LAYER::eSL_MOUND);
        // The ray spans heights 100 to -100; a miss keeps the lowered point.
        if (Physics::Raycast(Vector3(point.x, 100.0f, point.z), Vector3(0.0f, -1.0f, 0.0f), 200.0f, mask, hit))
            point = hit.point;
    }
    return point;
}

}  // namespace ballpark
