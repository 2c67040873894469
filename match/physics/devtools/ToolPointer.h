#pragma once
// ToolPointer: what the ball tools ask of the pointer: whether it is over a UI element (the
// event system's ray cast), the object on a layer that a camera's ray through it hits first, and the
// vector of the movement keys held (each key's step summed, times nothing: the caller scales it).
#include <initializer_list>
#include <utility>

#include "engine/input/Input.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"

namespace ballpark {

struct ToolPointer {
    // The pointer's screen point.
    static Vector3 Position() { return engine::Input::mousePosition(); }
    // Over an element of the interface (false without an event system).
    static bool OverUI();
    // The object of the first collider that the camera's ray through the pointer meets within the
    // distance, when that object is on the layer; none otherwise (or without a camera).
    static GameObject* Pick(const engine::Camera* camera, float maxDistance, int layer);
    // The sum of the steps of the keys held.
    static Vector3 KeyVector(std::initializer_list<std::pair<engine::KeyCode, Vector3>> keys);
};

}  // namespace ballpark
