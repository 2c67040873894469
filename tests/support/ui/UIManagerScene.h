#pragma once
// The UI manager on its two canvases, as the client builds them (the shipped fixed children), on
// the stepped clock (60 frames a second), with the registry loaded from the table fixtures. Frame()
// runs one engine frame and then the manager's step, as the scene host does.
//
//     class MyTest : public test::UIManagerScene {};
//     ui->AddUIGroup(TPUI_GROUP::eTG_REVIEW_POPUP);
//     Frames(13);
//
// TestGroup is a plain group of a given id that keeps the events it took and the presses it got.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/loop/PlayerLoop.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "foundation/TINFO.h"
#include "support/tables/GameUtilFixture.h"
#include "ui/framework/TPUIGroup.h"
#include "ui/framework/TPUIManager.h"

namespace ballpark::test {

class TestGroup : public TPUIGroup {
public:
    explicit TestGroup(TPUI_GROUP eGroup) : m_eGroup(eGroup) {}
    TPUI_GROUP UI_GROUP() const override { return m_eGroup; }
    void OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) override {
        taken.push_back(static_cast<int>(eEvent));
        if (eEvent == chainOn) PushUIEvent(chainTo, 0);
        TPUIGroup::OnUIEvent(eEvent, uiParam);
    }
    void OnClick(int32_t iButton) override { clicks.push_back(iButton); }

    std::vector<int> taken;
    std::vector<int> clicks;
    // An event that, when taken, pushes another to the same group.
    UI_EVENT chainOn = UI_EVENT::eUE_NONE;
    UI_EVENT chainTo = UI_EVENT::eUE_NONE;

private:
    TPUI_GROUP m_eGroup;
};

// The client's UI manager on two new canvases, with an event system, as the scene host builds them:
// the fixed children of both canvases loaded and bound, the manager on the registry.
struct UIManagerCanvases {
    Canvas* lower = nullptr;
    Canvas* upper = nullptr;
    TPUIManager* ui = nullptr;

    static Canvas* MakeCanvas(const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<engine::GraphicRaycaster>();
        return go->AddComponent<Canvas>();
    }
    static UIManagerCanvases Start() {
        GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        UIManagerCanvases made;
        made.lower = MakeCanvas("Canvas");
        made.upper = MakeCanvas("UpperCanvas");
        TPUIManager::LoadCanvasChildren(made.lower, made.upper);
        TINFO::UI_MANAGER(std::make_unique<TPUIManager>());
        made.ui = TINFO::UI_MANAGER();
        made.ui->Initialize(made.lower, made.upper);
        return made;
    }
};

class UIManagerScene : public GameUtilFixture {
protected:
    void SetUp() override {
        GameUtilFixture::SetUp();
        engine::Time::Reset();
        engine::Time::UseVirtualClock(1.0 / 60.0);
        engine::Resources::root(BALLPARK_SOURCE_DIR "/assets");
        AddSystemStringFile(files);
        StartRegistry();
        const UIManagerCanvases made = UIManagerCanvases::Start();
        lower = made.lower;
        upper = made.upper;
        ui = made.ui;
    }
    void TearDown() override {
        GameUtilFixture::TearDown();
        engine::Resources::Reset();
        engine::Time::Reset();
    }

    static Canvas* MakeCanvas(const std::string& name) { return UIManagerCanvases::MakeCanvas(name); }

    // The class of a group id: a TestGroup of that id; `made` points at the last one made.
    void RegisterTestGroup(TPUI_GROUP eGroup) {
        ui->RegisterUIGroupClass(eGroup, [this, eGroup] {
            auto group = std::make_unique<TestGroup>(eGroup);
            made = group.get();
            return group;
        });
    }

    void Frame() {
        engine::PlayerLoop::RunFrame();
        ui->OnUpdate();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Runs frames until the condition holds, for at most 5 s of wall time (a connection's thread
    // answers meanwhile); false when it never did.
    bool Until(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // The common popup's case while it is shown, else ePC_NONE.
    POPUP_CASE Shown() const { return ui->POPUP()->IsShown() ? ui->POPUP()->PCASE() : POPUP_CASE::ePC_NONE; }

    // The object at a path below a canvas, or none.
    static GameObject* At(Canvas* canvas, const std::string& path) {
        Transform* found = canvas->transform()->Find(path);
        return found ? found->gameObject() : nullptr;
    }

    Canvas* lower = nullptr;
    Canvas* upper = nullptr;
    TPUIManager* ui = nullptr;
    TestGroup* made = nullptr;
};

}  // namespace ballpark::test
