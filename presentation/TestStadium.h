#pragma once
// TestStadium: a stadium built in code, for headless runs and tests, with the tagged colliders the
// ball flight looks for (MeshType markers on the scene layers 8 to 11). Deterministic: the same
// objects, in the same order, every time.
//
// Field frame: home plate at the origin, the field toward +z, +x to the right. Headings in degrees
// from +z toward +x; the foul lines run at -45 and +45.
// - Outfield fence (layer 10, eMT_FENCE): 3 m high, 0.3 m thick, in 5-degree straight sections from
//   foul pole to foul pole; its line lies FenceRadius(heading) from home plate: 100 m at the poles,
//   111 m in the power alleys, 122 m in centre field.
// - Home-run wall (layer 9, eMT_HOMERUN_WALL): on the fence line from the fence top to 30 m, as thick
//   as the fence, so it covers the fence's whole top: no part of it is open to the sky, and a ball that comes
//   down at the top of the fence meets the wall (it leaves the park) rather than bouncing on the fence.
// - Stands (layer 8, eMT_STAND): sloped seating decks that rise away from the field, from 2 m behind
//   the wall in front of them at 3 m (the wall's top) up to 32 m behind it at 18 m (DeckHeight):
//   two outfield decks behind the fence for headings 10 to 45 degrees on either side, measured along
//   the heading from the fence line (centre field between -10 and +10 is open: the batter's eye),
//   and in foul territory one deck along each foul wall and one behind the backstop, measured square
//   to the wall, with the deck carried round the outside of each foul pole and backstop corner, so the
//   stands close round the park from one side of the batter's eye to the other.
// - Foul-territory walls (layer 10, eMT_FENCE): from each foul pole to the backstop corners
//   (+-22, -15), and the backstop along z = -15; above the backstop a net (layer 8, eMT_WIRE) up to 12 m.
//   No deck lies inside them or the fence.
// - Mound (layer 11, eMT_MOUND): a low box 6 x 0.25 x 6 m around the pitcher's plate, z 15 to 21.
// The ground itself is no collider: the flight takes it as the plane y = 0.
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"

namespace ballpark {

class TestStadium final {
public:
    TestStadium() = delete;

    static constexpr float kFoulPoleDistance = 100.0f;
    static constexpr float kCenterFieldDistance = 122.0f;
    static constexpr float kFenceHeight = 3.0f;
    static constexpr float kFenceThickness = 0.3f;
    static constexpr float kHomeRunWallTop = 30.0f;
    static constexpr float kHomeRunWallThickness = kFenceThickness;
    static constexpr float kStandNear = 2.0f;    // behind the fence line
    static constexpr float kStandFar = 32.0f;
    static constexpr float kStandLow = 3.0f;
    static constexpr float kStandHigh = 18.0f;
    static constexpr float kBattersEyeHalfAngle = 10.0f;
    static constexpr float kSectionDegrees = 5.0f;
    static constexpr float kBackstopZ = -15.0f;
    static constexpr float kBackstopHalfWidth = 22.0f;
    static constexpr float kBackstopNetTop = 12.0f;

    // Builds the stadium under a new root object "TestStadium" and returns the root.
    static GameObject* Build();

    // The seating decks' height `behind` metres behind the wall in front of them (kStandNear to kStandFar).
    static float DeckHeight(float behind);

    // The fence line's distance from home plate at a heading of -45..45 degrees on the section
    // corners (111 + 11 cos 4h); between corners the straight sections lie slightly inside it.
    static float FenceRadius(float headingDegrees);
};

}  // namespace ballpark
