/*
 * Answers the tools' pointer and key questions from the current input state, keeping nothing
 * between calls.
 */
#include "match/physics/devtools/ToolPointer.h"

#include "engine/physics/Physics.h"
#include "engine/ui/EventSystem.h"

namespace ballpark {

bool ToolPointer::OverUI() {
    engine::EventSystem* events = engine::EventSystem::current();
    return events && events->IsPointerOverGameObject();
}

GameObject* ToolPointer::Pick(const engine::Camera* camera, float maxDistance, int layer) {
    if (!camera) return nullptr;
    const engine::Ray ray = camera->ScreenPointToRay(Position());
    engine::RaycastHit hit;
    // The ray is cast against all layers and the layer compared afterwards, so an object of
    // another layer in front blocks the pick. The layer is an index, not a mask.
    if (!engine::Physics::Raycast(ray.origin, ray.direction, maxDistance, engine::Physics::AllLayers, hit)) return nullptr;
    GameObject* object = hit.gameObject();
    return object && object->layer() == layer ? object : nullptr;
}

Vector3 ToolPointer::KeyVector(std::initializer_list<std::pair<engine::KeyCode, Vector3>> keys) {
    Vector3 sum = Vector3::zero();
    for (const auto& [key, step] : keys)
        if (engine::Input::GetKey(key)) sum = sum + step;
    return sum;
}

}  // namespace ballpark
