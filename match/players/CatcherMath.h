#pragma once
// CatcherMath: the catcher's share of a pitch: the mitt's blend values for a target on the zone
// plane, and the point and motion with which he catches the pitch where it arrives.
//
// Mitt frame: centre height 0.75 m, half extents 0.26 m across and 0.33 m in height.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundation/Engine.h"
#include "match/physics/PLAYER_MOTION_TYPE.h"

namespace ballpark {

class CatcherMath final {
public:
    CatcherMath() = delete;

    static constexpr float kMittHeight = 0.75f;
    static constexpr float kMittHalfWidth = 0.26f;
    static constexpr float kMittHalfHeight = 0.33f;

    // The waiting mitt's blend values of a target (x, y): (-x / 0.26, (y - 0.75) / 0.33 - 0.15).
    static Vector2 ConvertCatcherIKValue(const Vector2& v2PickerPos);
    // Where the catcher looks: the pitch's last point moved 0.1 m toward (0, 0.75, its z).
    static Vector3 CalcCatchLookPoint(const Vector3& v3LastPos);
    // That point in the mitt frame: (x / 0.26, (y - 0.75) / 0.33).
    static Vector2 CalcCatchGrid(const Vector3& v3LookPoint);
    // A ball far below the mitt (gy < -1.5) is caught with a single motion chosen by gx (right,
    // middle, left, split at -0.23 and 0.23): true and the motion. Otherwise false: the blend-tree
    // catch with (-gx, gy).
    static bool CalcSingleCatchMotion(const Vector2& v2Grid, PLAYER_MOTION_TYPE& eMotion);
};

}  // namespace ballpark
