/*
 * Steps frames and pointer moves through three small UI components: a bar whose fill approaches a
 * target, an image recoloured by the pointer, and a panel that takes its size from a canvas. The
 * bar's range mapping is checked directly, without a frame.
 */
#include "ui/framework/UIBar.h"

#include <gtest/gtest.h>

#include "engine/loop/PlayerLoop.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "support/ui/ControlCanvas.h"
#include "ui/framework/UGUIAdjustRTSize.h"
#include "ui/framework/UGUIHoverImage.h"

namespace ballpark {
namespace {

TEST(UIBar, FillsSmoothlyTowardsItsTargetWithoutOvershoot) {
    engine::Scene::Reset();
    engine::Time::Reset();  // 60 frames a second
    GameObject* go = GameObject::Create("Bar");
    auto* bar = go->AddComponent<UIBar>();
    bar->m_Content = go->AddComponent<engine::Image>();
    bar->m_LerpSpeed = 5.0f;
    // Fixes the starting fill at 0; the VALUE() call after it only sets a target, which the frames
    // then approach.
    bar->VALUE_FORCE(0.0f);
    bar->VALUE(1.0f);
    engine::PlayerLoop::RunFrame();
    // One frame covers speed times frame time of the distance: 5 * 1/60 * (1 - 0) = 0.0833.
    EXPECT_NEAR(bar->m_Content->fillAmount(), 0.0833f, 1e-4f);
    float last = bar->m_Content->fillAmount();
    for (int i = 0; i < 120; ++i) {
        engine::PlayerLoop::RunFrame();
        EXPECT_GE(bar->m_Content->fillAmount(), last);
        EXPECT_LE(bar->m_Content->fillAmount(), 1.0f);
        last = bar->m_Content->fillAmount();
    }
    EXPECT_GT(last, 0.999f);
    // 5 lies halfway through 0..10, so it maps to 100 + 0.5 * 100 = 150.
    EXPECT_EQ(UIBar::Map(5, 0, 10, 100, 200), 150.0f);
    // An input range of zero width has no ratio to compute; the lower output bound comes back
    // instead.
    EXPECT_EQ(UIBar::Map(5, 3, 3, 100, 200), 100.0f);
    engine::Scene::Reset();
    engine::Time::Reset();
}

TEST(UGUIHoverImage, ColoursFollowThePointer) {
    test::ControlCanvas ui;
    GameObject* go = ui.Control("Hover", 100, 100);
    auto* hover = go->AddComponent<UGUIHoverImage>();
    hover->myImage = go->GetComponent<engine::Image>();
    hover->EnterColor = Color::red();
    hover->LeaveColor = Color::blue();
    hover->ClickColor = Color::green();
    engine::PlayerLoop::RunFrame();
    ui.events->PointerMove(test::ControlCanvas::Centre(go));
    EXPECT_EQ(hover->myImage->color(), Color::red());
    ui.Tap(go);
    // The click colour outlasts the release and stays until the pointer leaves the control.
    EXPECT_EQ(hover->myImage->color(), Color::green());
    ui.events->PointerMove(Vector2(700, 500));
    EXPECT_EQ(hover->myImage->color(), Color::blue());

    // The size adapter takes the rect of the canvas it is given.
    GameObject* panel = ui.Control("Panel", 0, 0);
    panel->AddComponent<UGUIAdjustRTSize>()->Canvas = ui.canvas->GetComponent<engine::RectTransform>();
    engine::PlayerLoop::RunFrame();
    EXPECT_EQ(panel->GetComponent<engine::RectTransform>()->rect().width, 800.0f);
    EXPECT_EQ(panel->GetComponent<engine::RectTransform>()->rect().height, 600.0f);
}

}  // namespace
}  // namespace ballpark
