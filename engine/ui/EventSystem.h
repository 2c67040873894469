#pragma once
// The event system of the interface: which elements a pointer is over.
//
//     EventSystem* es = EventSystem::current();
//     PointerEventData ped(es);
//     ped.position = Vector2(Input::mousePosition());
//     std::vector<RaycastResult> hits;
//     es->RaycastAll(ped, hits);                 // topmost first
//     if (es->IsPointerOverGameObject()) ...     // the mouse pointer is over an element
//
// - GraphicRaycaster, on a canvas object, hits the graphics drawn in that canvas (those whose nearest
//   canvas it is) that are ray cast targets on active objects and that the point falls on.
// - RaycastAll asks every enabled raycaster on an active object of the scene and orders the hits
//   topmost first: higher sorting order (of the root canvas) first, then the later canvas in the
//   scene's depth-first order, then the later drawn element (drawing order is the depth-first order
//   of the tree). Canvases take their screen layout first.
// - current(): the first enabled event system (in the order they were enabled), or null.
// - IsPointerOverGameObject(pointerId): a ray cast at the pointer's current position: -1 (the
//   default) is the mouse (Input::mousePosition), 0 and up the touch of that finger id (false when
//   that finger is not down).
// Main thread only.

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class EventSystem;
class GameObject;
class GraphicRaycaster;

class PointerEventData {
public:
    explicit PointerEventData(EventSystem* eventSystem) : m_eventSystem(eventSystem) {}
    EventSystem* eventSystem() const { return m_eventSystem; }

    Vector2 position;
    int pointerId = -1;

private:
    EventSystem* m_eventSystem;
};

struct RaycastResult {
    GameObject* gameObject = nullptr;
    GraphicRaycaster* module = nullptr;
    int sortingOrder = 0;  // of the root canvas
    int depth = 0;         // drawing order within the canvas
    Vector2 screenPosition;
};

class GraphicRaycaster : public Cloneable<GraphicRaycaster> {
public:
    GraphicRaycaster() = default;
    // Appends the hits of this canvas (no order promised; RaycastAll sorts).
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList);
};

class EventSystem : public Cloneable<EventSystem> {
public:
    EventSystem() = default;
    ~EventSystem() override;

    static EventSystem* current();

    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& raycastResults);
    bool IsPointerOverGameObject(int pointerId = -1);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
