#pragma once
// A screen canvas of 800 x 600 pixels with an event system, for tests of controls that take
// injected input: Control places an element with a hit image at a pixel rectangle, Tap presses and
// releases the pointer at its centre. ReportLog is a play manager that writes each input report as
// the handler call it was: "OnClick(56)", "OnClick(56, 3)", "OnValueChange(7, true)",
// "OnValueChange(7, 2)", "OnValueChange(7, 0.25)", "OnValueChange(7, \"ab\")".
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "support/match/PlayEventRecorder.h"

namespace ballpark::test {

class ReportLog : public engine::Cloneable<ReportLog, QuietPlayManager> {
public:
    std::vector<std::string> calls;

    void OnClick(int32_t id) override { calls.push_back("OnClick(" + std::to_string(id) + ")"); }
    void OnClick(int32_t id, int32_t v) override { calls.push_back("OnClick(" + std::to_string(id) + ", " + std::to_string(v) + ")"); }
    void OnValueChange(int32_t id, bool on) override { Add(id, on ? "true" : "false"); }
    void OnValueChange(int32_t id, int32_t v) override { Add(id, std::to_string(v)); }
    void OnValueChange(int32_t id, float v) override {
        std::ostringstream text;
        text << v;
        Add(id, text.str());
    }
    void OnValueChange(int32_t id, const std::string& text) override { Add(id, "\"" + text + "\""); }

private:
    void Add(int32_t id, const std::string& value) {
        calls.push_back("OnValueChange(" + std::to_string(id) + ", " + value + ")");
    }
};

class ControlCanvas {
public:
    ControlCanvas() {
        engine::Scene::Reset();
        engine::Time::Reset();
        engine::Input::Reset();
        engine::Screen::SetResolution(800, 600, true);
        events = GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        GameObject* root = GameObject::Create("Canvas");
        canvas = root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::GraphicRaycaster>();
    }
    ~ControlCanvas() {
        engine::Scene::Reset();
        engine::Input::Reset();
        engine::Screen::Reset();
        engine::Time::Reset();
    }
    ControlCanvas(const ControlCanvas&) = delete;
    ControlCanvas& operator=(const ControlCanvas&) = delete;

    // An element of 100 x 50 pixels at (x, y) from the bottom left of `parent` (the canvas when
    // none), with an image that takes hits.
    GameObject* Control(const std::string& name, float x, float y, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent ? parent : canvas->transform());
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->anchorMin({0, 0});
        rt->anchorMax({0, 0});
        rt->pivot({0, 0});
        rt->sizeDelta({100, 50});
        rt->anchoredPosition({x, y});
        go->AddComponent<engine::Image>();
        return go;
    }
    // The centre of an element on the screen.
    static Vector2 Centre(GameObject* go) {
        Vector3 corners[4];
        go->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    void Tap(GameObject* go) {
        events->PointerDown(Centre(go));
        events->PointerUp(Centre(go));
    }

    engine::EventSystem* events = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace ballpark::test
