/*
 * Converts points on the zone plane into mitt-relative values and picks a low-ball catch from
 * them. The look point feeds the grid, and the grid feeds the motion choice.
 */
#include "match/players/CatcherMath.h"

namespace ballpark {

Vector2 CatcherMath::ConvertCatcherIKValue(const Vector2& v2PickerPos) {
    // A target at (0.13, 1.08) gives (-0.5, 0.85).
    return {-v2PickerPos.x / kMittHalfWidth, (v2PickerPos.y - kMittHeight) / kMittHalfHeight - 0.15f};
}

Vector3 CatcherMath::CalcCatchLookPoint(const Vector3& v3LastPos) {
    return Vector3::MoveTowards(v3LastPos, Vector3(0.0f, kMittHeight, v3LastPos.z), 0.1f);
}

Vector2 CatcherMath::CalcCatchGrid(const Vector3& v3LookPoint) {
    return {v3LookPoint.x / kMittHalfWidth, (v3LookPoint.y - kMittHeight) / kMittHalfHeight};
}

bool CatcherMath::CalcSingleCatchMotion(const Vector2& v2Grid, PLAYER_MOTION_TYPE& eMotion) {
    // At exactly -1.5 the motion is left untouched; x 0.23 takes the last branch.
    if (!(v2Grid.y < -1.5f)) return false;
    if (v2Grid.x < -0.23f) eMotion = PLAYER_MOTION_TYPE::ePMT_C_CATCH_12;
    else if (v2Grid.x < 0.23f) eMotion = PLAYER_MOTION_TYPE::ePMT_C_CATCH_11;
    else eMotion = PLAYER_MOTION_TYPE::ePMT_C_CATCH_10;
    return true;
}

}  // namespace ballpark
