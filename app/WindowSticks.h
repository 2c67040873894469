#pragma once
// WindowSticks: the touch sticks of the match in a window, on a canvas of their own over the in-game
// screens (whose stick widgets are not built): the pitch stick at the bottom left (its drag aims the
// pitch, its release throws) and the bat stick at the bottom right (its drag places the contact
// point, its release swings). Each is a ZoneStick of the play manager; the axis, -1..1 across the
// stick, is sent scaled to the strike zone's reach (x by kReach.x and y by kReach.y metres from the
// zone's middle). They are stand-ins for the screens' layout: flat rectangles, no pictures.
//
// Build also gives the scene's event system (made when there is none) the module that hands it the
// window's mouse and touches, so a click or a drag reaches the sticks and the buttons of the UI.
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"

namespace ballpark {
class ZoneStick;
}

namespace ballpark::app {

class WindowSticks {
public:
    static constexpr Vector2 kReach{0.35f, 0.45f};
    static constexpr float kSize = 220.0f;  // each stick's side in pixels

    // The canvas with the two sticks.
    static GameObject* Build();
    static ZoneStick* PITCH_STICK(GameObject* canvas);
    static ZoneStick* BAT_STICK(GameObject* canvas);
};

}  // namespace ballpark::app
