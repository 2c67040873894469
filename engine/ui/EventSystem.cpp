/*
 * Turns pointer positions into hits on graphics, and hits into handler calls. GraphicRaycaster
 * gathers the hits of one canvas, RaycastAll merges and sorts those of the whole scene, and
 * TopmostHit takes the first. PointerDown stores the targets of a press, PointerMove and PointerUp
 * act on them, and PointerUp clears them, so a gesture runs down, moves, up. Handlers are looked
 * up again at each send, so one that is disabled during a gesture gets no further events.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/context/EngineContext.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

// Held by the current engine context, in the order the systems were enabled; the front entry is
// the one current() returns.
struct EnabledEventSystems {
    std::vector<Ref<EventSystem>> list;
};

std::vector<Ref<EventSystem>>& Enabled() {
    std::vector<Ref<EventSystem>>& list = EngineContext::Current().Get<EnabledEventSystems>().list;
    // Drops entries whose event system is gone, so callers can use front() without testing the
    // reference.
    std::erase_if(list, [](const Ref<EventSystem>& r) { return !r; });
    return list;
}

// Adds an object's graphics before those of its children, so an index in out is the drawing order.
// An inactive object or a nested canvas cuts off its whole subtree.
void CollectGraphics(GameObject* go, const Canvas* canvas, std::vector<Graphic*>& out) {
    if (!go->activeInHierarchy()) return;
    if (Canvas::Of(go) != canvas) return;  // a nested canvas draws its own part
    for (Graphic* g : go->GetComponents<Graphic>()) out.push_back(g);
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) CollectGraphics(t->GetChild(i)->gameObject(), canvas, out);
}

}  // namespace

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) {
    if (!isActiveAndEnabled()) return;
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isActiveAndEnabled() || canvas->rootCanvas()->renderMode() == RenderMode::WorldSpace) return;
    // Done before the hit tests so that the graphics are tested where the present screen size and
    // canvas settings put them.
    canvas->rootCanvas()->LayOutOnScreen();
    std::vector<Graphic*> graphics;
    CollectGraphics(gameObject(), canvas, graphics);
    int order = canvas->rootCanvas()->sortingOrder();
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        if (!graphics[i]->Raycast(eventData.position)) continue;
        RaycastResult hit;
        hit.gameObject = graphics[i]->gameObject();
        hit.module = this;
        hit.sortingOrder = order;
        // The index counts graphics that were missed too: if the second and fifth are hit, their
        // depths are 1 and 4. Only the relative order matters to the sort.
        hit.depth = static_cast<int>(i);
        hit.screenPosition = eventData.position;
        resultAppendList.push_back(hit);
    }
}

EventSystem::~EventSystem() {
    auto& list = Enabled();
    std::erase_if(list, [this](const Ref<EventSystem>& r) { return r.get() == this; });
}

EventSystem* EventSystem::current() {
    auto& list = Enabled();
    return list.empty() ? nullptr : list.front().get();
}

// Joins at the end, so a system that is disabled and enabled again goes behind the others and is
// no longer current while one of them remains.
void EventSystem::OnEnable() { Enabled().push_back(Ref<EventSystem>(this)); }

void EventSystem::OnDisable() {
    std::erase_if(Enabled(), [this](const Ref<EventSystem>& r) { return r.get() == this; });
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& raycastResults) {
    struct Hit {
        int canvasOrder;  // later canvases of the scene are drawn over earlier ones
        RaycastResult result;
    };
    std::vector<Hit> hits;
    std::vector<RaycastResult> found;
    int canvasOrder = 0;
    for (GameObject* root : Scene::GetRootGameObjects())
        for (GraphicRaycaster* raycaster : root->GetComponentsInChildren<GraphicRaycaster>()) {
            found.clear();
            raycaster->Raycast(eventData, found);
            for (const RaycastResult& r : found) hits.push_back(Hit{canvasOrder, r});
            // Counted even when nothing was hit, so the number follows scene order alone.
            ++canvasOrder;
        }
    // Topmost first on all three keys: sorting order 5 beats 0, then canvas 2 beats canvas 1, then
    // depth 4 beats depth 1.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.result.sortingOrder != b.result.sortingOrder) return a.result.sortingOrder > b.result.sortingOrder;
        if (a.canvasOrder != b.canvasOrder) return a.canvasOrder > b.canvasOrder;
        return a.result.depth > b.result.depth;
    });
    // Unlike Raycast, which appends, this replaces whatever the caller's vector held.
    raycastResults.clear();
    for (const Hit& h : hits) raycastResults.push_back(h.result);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    PointerEventData ped(this);
    ped.pointerId = pointerId;
    // Any negative id is taken as the mouse, not just -1.
    if (pointerId < 0) {
        ped.position = Vector2(Input::mousePosition());
    } else {
        bool found = false;
        for (int i = 0; i < Input::touchCount(); ++i) {
            Touch t = Input::GetTouch(i);
            if (t.fingerId == pointerId) {
                ped.position = t.position;
                found = true;
                break;
            }
        }
        if (!found) return false;
    }
    std::vector<RaycastResult> hits;
    RaycastAll(ped, hits);
    return !hits.empty();
}

GameObject* EventSystem::currentSelectedGameObject() const { return m_Selected.get(); }

void EventSystem::SetSelectedGameObject(GameObject* selected) { m_Selected = selected; }

GameObject* EventSystem::TopmostHit(const Vector2& position) {
    PointerEventData ped(this);
    ped.position = position;
    std::vector<RaycastResult> hits;
    RaycastAll(ped, hits);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

namespace {

// The delta is position minus last, so a caller that wants the movement must build the event
// before it overwrites m_LastPosition.
PointerEventData MakeEvent(EventSystem* es, const Vector2& position, const Vector2& press, const Vector2& last,
                           PointerEventData::InputButton button, bool dragging, GameObject* pressed) {
    PointerEventData ped(es);
    ped.position = position;
    ped.pressPosition = press;
    ped.delta = position - last;
    ped.button = button;
    ped.dragging = dragging;
    ped.pointerPress = pressed;
    return ped;
}

// The handler list is complete before the first call, and a null object simply yields an empty
// one.
template <class T, class Call>
void Send(GameObject* go, Call call) {
    for (T* h : EventHandlersOn<T>(go)) call(h);
}

}  // namespace

void EventSystem::PointerDown(const Vector2& position, PointerEventData::InputButton button) {
    // A second press while one is held first finishes the old one where the pointer last was, so
    // its handlers still get their release.
    if (m_bPressed) PointerUp(m_LastPosition);
    m_bPressed = true;
    m_bDragging = false;
    m_Button = button;
    // Both points are set before PointerMove runs, so the distance from the press is 0 and this
    // move cannot start a drag.
    m_PressPosition = m_LastPosition = position;
    PointerMove(position);  // enter and exit first
    // Cast after the enter and exit handlers have run, so changes they make to the interface count
    // for the press.
    GameObject* hit = TopmostHit(position);
    m_PressHit = hit;
    GameObject* down = FindEventHandler<IPointerDownHandler>(hit);
    m_ClickTarget = FindEventHandler<IPointerClickHandler>(hit);
    // Without a down handler the click target stands in, so it is reported as pointerPress and
    // gets OnPointerUp at the release.
    m_PressTarget = down ? down : m_ClickTarget.get();
    m_DragTarget = nullptr;
    GameObject* selectable = FindEventHandler<Selectable>(hit);
    // Selection changes before OnPointerDown is sent, so a down handler sees the new selection and
    // may replace it.
    SetSelectedGameObject(selectable);
    PointerEventData ped = MakeEvent(this, position, position, position, button, false, m_PressTarget.get());
    if (down) Send<IPointerDownHandler>(down, [&](IPointerDownHandler* h) { h->OnPointerDown(ped); });
}

void EventSystem::PointerMove(const Vector2& position) {
    PointerEventData ped = MakeEvent(this, position, m_PressPosition, m_LastPosition, m_Button, m_bDragging,
                                     m_PressTarget.get());
    m_LastPosition = position;
    GameObject* hovered = FindEventHandler<IPointerEnterHandler>(TopmostHit(position));
    // Compares handler objects, not graphics: moving between two children of one enter handler
    // sends neither exit nor enter.
    if (hovered != m_Hovered.get()) {
        if (GameObject* old = m_Hovered.get())
            Send<IPointerExitHandler>(old, [&](IPointerExitHandler* h) { h->OnPointerExit(ped); });
        m_Hovered = hovered;
        if (hovered) Send<IPointerEnterHandler>(hovered, [&](IPointerEnterHandler* h) { h->OnPointerEnter(ped); });
    }
    if (!m_bPressed) return;
    // Measured from the press point and strictly greater: with a threshold of 10, a move of
    // exactly 10 pixels is no drag yet, while 11 starts one.
    if (!m_bDragging && (position - m_PressPosition).magnitude() > static_cast<float>(m_pixelDragThreshold)) {
        // Set even if no drag handler is found, so a release after a long move never clicks.
        m_bDragging = true;
        ped.dragging = true;
        GameObject* drag = FindEventHandler<IDragHandler>(m_PressHit.get());
        m_DragTarget = drag;
        if (drag) Send<IBeginDragHandler>(drag, [&](IBeginDragHandler* h) { h->OnBeginDrag(ped); });
    }
    // Not an else branch: the move that begins a drag also delivers the first OnDrag.
    if (m_bDragging)
        if (GameObject* drag = m_DragTarget.get()) Send<IDragHandler>(drag, [&](IDragHandler* h) { h->OnDrag(ped); });
}

void EventSystem::PointerUp(const Vector2& position) {
    if (!m_bPressed) return;
    // Brings hover and drag up to the release point first. A release far from the press can thus
    // start a drag here, which then ends below instead of clicking.
    if (position != m_LastPosition) PointerMove(position);
    m_bPressed = false;
    PointerEventData ped = MakeEvent(this, position, m_PressPosition, m_LastPosition, m_Button, m_bDragging,
                                     m_PressTarget.get());
    if (GameObject* pressed = m_PressTarget.get())
        Send<IPointerUpHandler>(pressed, [&](IPointerUpHandler* h) { h->OnPointerUp(ped); });
    if (m_bDragging) {
        if (GameObject* drag = m_DragTarget.get())
            Send<IEndDragHandler>(drag, [&](IEndDragHandler* h) { h->OnEndDrag(ped); });
    } else if (GameObject* click = m_ClickTarget.get()) {
        // Cast again after OnPointerUp, so a handler that hides or disables the target there
        // cancels the click.
        if (FindEventHandler<IPointerClickHandler>(TopmostHit(position)) == click)
            Send<IPointerClickHandler>(click, [&](IPointerClickHandler* h) { h->OnPointerClick(ped); });
    }
    m_bDragging = false;
    m_PressHit = m_PressTarget = m_ClickTarget = m_DragTarget = nullptr;
}

void EventSystem::Submit() {
    if (GameObject* selected = m_Selected.get()) Send<ISubmitHandler>(selected, [](ISubmitHandler* h) { h->OnSubmit(); });
}

}  // namespace engine
