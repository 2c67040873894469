#pragma once
// A fresh scene (screen 800 x 600, stepped clock) with an event system that drags from the first
// pixel and a canvas "UI" holding a 300 x 200 scroll view "View" (a hit image and the scroll view
// component T) whose content "Content" is anchored along the view's top edge, stretched across, of
// no height; tests reach the view by the path "UI/View". Reset clears the scene again.
//
//     auto scene = test::ScrollViewScene::Make<ListScrollRect>();
//     scene.view->RebuildContent(...);
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace ballpark::test {

template <class T>
struct ScrollViewScene {
    engine::GameObject* canvas = nullptr;
    T* view = nullptr;
    engine::RectTransform* content = nullptr;

    static ScrollViewScene Make() {
        engine::Scene::Reset();
        engine::Time::Reset();
        engine::Screen::SetResolution(800, 600, true);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>()->pixelDragThreshold(0);
        ScrollViewScene s;
        engine::GameObject* canvas = engine::GameObject::Create("UI");
        s.canvas = canvas;
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        engine::GameObject* view = engine::GameObject::Create("View", canvas->transform());
        view->AddComponent<engine::RectTransform>()->sizeDelta({300, 200});
        view->AddComponent<engine::Image>();
        s.view = view->AddComponent<T>();
        engine::GameObject* content = engine::GameObject::Create("Content", view->transform());
        s.content = content->AddComponent<engine::RectTransform>();
        s.content->anchorMin({0, 1});
        s.content->anchorMax({1, 1});
        s.content->pivot({0.5f, 1});
        s.content->sizeDelta({0, 0});
        s.view->content(s.content);
        return s;
    }
    static void Reset() {
        engine::Scene::Reset();
        engine::Screen::Reset();
        engine::Time::Reset();
    }
};

}  // namespace ballpark::test
