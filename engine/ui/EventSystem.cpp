#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/context/EngineContext.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

struct EnabledEventSystems {
    std::vector<Ref<EventSystem>> list;
};

std::vector<Ref<EventSystem>>& Enabled() {
    std::vector<Ref<EventSystem>>& list = EngineContext::Current().Get<EnabledEventSystems>().list;
    std::erase_if(list, [](const Ref<EventSystem>& r) { return !r; });
    return list;
}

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
            ++canvasOrder;
        }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.result.sortingOrder != b.result.sortingOrder) return a.result.sortingOrder > b.result.sortingOrder;
        if (a.canvasOrder != b.canvasOrder) return a.canvasOrder > b.canvasOrder;
        return a.result.depth > b.result.depth;
    });
    raycastResults.clear();
    for (const Hit& h : hits) raycastResults.push_back(h.result);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    PointerEventData ped(this);
    ped.pointerId = pointerId;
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

}  // namespace engine
