/*
 * Builds a canvas with a stick pad in each lower corner and finds the pads again by name. Build
 * first ensures an event system with an input module, then has Stick lay a knob and a ZoneStick on
 * flat Image rectangles made by Panel. No state is kept here, so the getters search the canvas the
 * caller passes back.
 */
#include "app/WindowSticks.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "match/physics/ZoneStick.h"

namespace ballpark::app {

namespace {

constexpr int kSortingOrder = 100;  // over the in-game screens

engine::RectTransform* Panel(const char* name, Transform* parent, const Vector2& size, const Color& color) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->sizeDelta(size);
    go->AddComponent<engine::Image>()->color(color);
    return rt;
}

ZoneStick* Stick(const char* name, Transform* canvas, float anchorX, ZONESTICK_TYPE eType) {
    engine::RectTransform* pad = Panel(name, canvas, {WindowSticks::kSize, WindowSticks::kSize}, Color(1, 1, 1, 0.18f));
    pad->anchorMin({anchorX, 0.0f});
    pad->anchorMax({anchorX, 0.0f});
    const float margin = WindowSticks::kSize * 0.5f + 24.0f;
    // The margin is 220 * 0.5 + 24 = 134: anchor 0 shifts the pad by +134, anchor 1 by -134, which
    // leaves 24 clear at the edges when the pivot is centred.
    pad->anchoredPosition({anchorX < 0.5f ? margin : -margin, margin});
    engine::RectTransform* knob = Panel("Knob", pad->transform(), {48, 48}, Color(1, 1, 1, 0.6f));
    // The knob lies over the pad, so it is kept out of raycasts and the pad itself takes the
    // press.
    knob->gameObject()->GetComponent<engine::Image>()->raycastTarget(false);
    auto* stick = pad->gameObject()->AddComponent<ZoneStick>();
    stick->STICK(knob);
    stick->m_v2MatchingSize = WindowSticks::kReach;
    stick->StickTypeString = std::string(Enum<ZONESTICK_TYPE>::GetName(eType));
    return stick;
}

}  // namespace

GameObject* WindowSticks::Build() {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) events = GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    if (!events->gameObject()->GetComponent<engine::StandaloneInputModule>())
        events->gameObject()->AddComponent<engine::StandaloneInputModule>();

    // Unlike the event system, the canvas is not looked up first: each call makes another.
    GameObject* canvas = GameObject::Create("TouchSticks");
    canvas->AddComponent<engine::Canvas>()->sortingOrder(kSortingOrder);
    canvas->AddComponent<engine::GraphicRaycaster>();
    Stick("PitchStick", canvas->transform(), 0.0f, ZONESTICK_TYPE::eZST_ACTION_THROW_POS);
    Stick("BatStick", canvas->transform(), 1.0f, ZONESTICK_TYPE::eZST_ACTION_BAT_POS);
    return canvas;
}

// Gives null for a null canvas or when no child has the name set in Build.
ZoneStick* WindowSticks::PITCH_STICK(GameObject* canvas) {
    Transform* t = canvas ? canvas->transform()->Find("PitchStick") : nullptr;
    return t ? t->gameObject()->GetComponent<ZoneStick>() : nullptr;
}

ZoneStick* WindowSticks::BAT_STICK(GameObject* canvas) {
    Transform* t = canvas ? canvas->transform()->Find("BatStick") : nullptr;
    return t ? t->gameObject()->GetComponent<ZoneStick>() : nullptr;
}

}  // namespace ballpark::app
