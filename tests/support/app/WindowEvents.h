#pragma once
// SDL events as a window test pushes them onto the window's queue (the test executables that open
// windows link SDL), and where an interface element stands in window pixels.
#include <SDL.h>

#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace ballpark::test {

// A mouse motion, or a left button's press or release, at (x, y) in window pixels from the top left.
inline SDL_Event MouseEvent(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// The middle of an element's rectangle in window pixels from the top left, for a window `height`
// pixels high.
inline void WindowMiddle(const engine::Transform* t, int height, int& x, int& y) {
    const engine::Rect r = t->gameObject()->GetComponent<engine::RectTransform>()->rect();
    const engine::Vector3 middle = t->TransformPoint(engine::Vector3(r.center().x, r.center().y, 0.0f));
    x = static_cast<int>(middle.x);
    y = height - static_cast<int>(middle.y);
}

}  // namespace ballpark::test
