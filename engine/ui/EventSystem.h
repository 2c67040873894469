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
// - Injected input (tests and the headless run): PointerDown, PointerMove and PointerUp at a screen
//   point, Submit to the selected object. A press goes to the nearest IPointerDownHandler at or above
//   the topmost hit, and selects the nearest Selectable there (or clears the selection). Once the
//   pointer has moved more than pixelDragThreshold pixels from the press, the nearest drag handler
//   above the pressed hit gets OnBeginDrag, then OnDrag at each move, and OnEndDrag at the release; a
//   release that ended a drag clicks nothing. A release without a drag gets OnPointerUp on the
//   pressed handler and OnPointerClick on the nearest click handler at the press, when the release
//   is over that same handler. Enter and exit go to the handlers the pointer moves onto and off.
// - No event goes to a handler whose canvas groups do not allow interaction (CanvasGroup.h), nor to
//   one that is disabled or on an inactive object.
// Main thread only.

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

class EventSystem;
class GameObject;
class GraphicRaycaster;

class PointerEventData {
public:
    enum class InputButton { Left, Right, Middle };

    explicit PointerEventData(EventSystem* eventSystem) : m_eventSystem(eventSystem) {}
    EventSystem* eventSystem() const { return m_eventSystem; }

    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;  // since the last event of this pointer
    int pointerId = -1;
    InputButton button = InputButton::Left;
    bool dragging = false;
    GameObject* pointerPress = nullptr;  // the object whose handler took the press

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

// What a component implements to take events of the event system.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit() = 0;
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

    // Pixels a pressed pointer moves before a drag begins (10 unless set; below 0 reads 0).
    int pixelDragThreshold() const { return m_pixelDragThreshold; }
    void pixelDragThreshold(int value) { m_pixelDragThreshold = value < 0 ? 0 : value; }
    // The selected object (a control pressed last, or set by code); null when none or destroyed.
    GameObject* currentSelectedGameObject() const;
    void SetSelectedGameObject(GameObject* selected);

    // Injected input of the one pointer (see the notes at the top).
    void PointerDown(const Vector2& position, PointerEventData::InputButton button = PointerEventData::InputButton::Left);
    void PointerMove(const Vector2& position);
    void PointerUp(const Vector2& position);
    // OnSubmit on the selected object's submit handlers.
    void Submit();
    // Whether a pointer is pressed.
    bool pointerPressed() const { return m_bPressed; }

    void OnEnable() override;
    void OnDisable() override;

private:
    GameObject* TopmostHit(const Vector2& position);

    int m_pixelDragThreshold = 10;
    Ref<GameObject> m_Selected;
    bool m_bPressed = false;
    PointerEventData::InputButton m_Button = PointerEventData::InputButton::Left;
    Vector2 m_PressPosition;
    Vector2 m_LastPosition;
    bool m_bDragging = false;
    Ref<GameObject> m_PressHit;    // the topmost hit at the press
    Ref<GameObject> m_PressTarget; // the object whose down handler took the press
    Ref<GameObject> m_ClickTarget; // the object whose click handler the press armed
    Ref<GameObject> m_DragTarget;
    Ref<GameObject> m_Hovered;
};

// The nearest object at or above go (go included) with an enabled component of type T on an active
// object whose canvas groups allow interaction; null when none.
template <class T>
GameObject* FindEventHandler(GameObject* go);
template <class T>
std::vector<T*> EventHandlersOn(GameObject* go);

// The handlers of type T on the object that may take events now.
template <class T>
std::vector<T*> EventHandlersOn(GameObject* go) {
    std::vector<T*> out;
    if (!go || !go->activeInHierarchy() || !CanvasGroup::AllowsInteraction(go)) return out;
    for (T* h : go->GetComponents<T>()) {
        auto* b = dynamic_cast<Behaviour*>(h);
        if (!b || b->enabled()) out.push_back(h);
    }
    return out;
}

template <class T>
GameObject* FindEventHandler(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (!EventHandlersOn<T>(t->gameObject()).empty()) return t->gameObject();
    return nullptr;
}

}  // namespace engine
