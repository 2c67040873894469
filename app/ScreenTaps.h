#pragma once
// The main job's taps on a screen's controls: through the event system as the user's finger when
// the client has one (a window), else the press of the object's button or the switch of its toggle,
// which run the same bindings.
#include <string>

#include "engine/scene/Transform.h"
#include "foundation/Engine.h"

namespace ballpark::app {

// The scene path of an object, root first, as UiInput finds it.
std::string PathOf(const Transform* t);
void Tap(const Transform* t);
// A tap on the child at that path under the root, when there is one.
void TapIn(Transform* root, const std::string& child);
// The text at a path below a screen's root, "-" where there is none or it is hidden.
std::string TextAt(Transform* root, const std::string& path);

}  // namespace ballpark::app
