// A scroll view under injected drags: the content follows the pointer in the canvas's units, stays
// inside its range and stops where the pointer leaves it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/loop/PlayerLoop.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiInput.h"

namespace engine {
namespace {

class ScrollRectTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene::Reset();
        Time::Reset();
        Screen::SetResolution(800, 600, true);
        GameObject::Create("EventSystem")->AddComponent<EventSystem>()->pixelDragThreshold(0);
    }
    void TearDown() override {
        Scene::Reset();
        Screen::Reset();
        Time::Reset();
    }
    // A canvas at the scale, with a 100 x 100 view in its centre that scrolls a 100 x 300 column,
    // top edges aligned (the vertical position reads 1).
    void Build(float scale) {
        GameObject* ui = GameObject::Create("UI");
        ui->AddComponent<Canvas>()->scaleFactor(scale);
        ui->AddComponent<GraphicRaycaster>();
        GameObject* view = GameObject::Create("View", ui->transform());
        view->AddComponent<RectTransform>();
        view->AddComponent<Image>();
        m_scroll = view->AddComponent<ScrollRect>();
        GameObject* content = GameObject::Create("Content", view->transform());
        m_content = content->AddComponent<RectTransform>();
        m_content->anchorMin({0, 1});
        m_content->anchorMax({1, 1});
        m_content->pivot({0.5f, 1});
        m_content->sizeDelta({0, 300});
        content->AddComponent<Image>();
        m_scroll->content(m_content);
        m_scroll->horizontal(false);
        m_scroll->onValueChanged().AddListener([this](const Vector2& p) { m_reports.push_back(p.y); });
    }

    ScrollRect* m_scroll = nullptr;
    RectTransform* m_content = nullptr;
    std::vector<float> m_reports;
};

TEST_F(ScrollRectTest, ADragMovesTheContentByThePointersTravelInCanvasUnits) {
    struct Case {
        float scale;
        float moved;  // canvas units for 40 screen pixels
    };
    for (Case c : {Case{1.0f, 40.0f}, Case{2.0f, 20.0f}, Case{0.5f, 80.0f}}) {
        SetUp();
        Build(c.scale);
        UiInput::Drag("UI/View", Vector2(0, 40));
        EXPECT_FLOAT_EQ(m_content->anchoredPosition().y, c.moved) << c.scale;
        EXPECT_FLOAT_EQ(m_scroll->verticalNormalizedPosition(), 1.0f - c.moved / 200.0f) << c.scale;
        ASSERT_FALSE(m_reports.empty());
        EXPECT_FLOAT_EQ(m_reports.back(), m_scroll->verticalNormalizedPosition());
        // A position set from code lands in the same units whatever the scale.
        m_scroll->verticalNormalizedPosition(0.5f);
        EXPECT_FLOAT_EQ(m_content->anchoredPosition().y, 100.0f) << c.scale;
        m_reports.clear();
    }
}

TEST_F(ScrollRectTest, TheContentStaysInItsRangeAndStopsWithThePointer) {
    Build(1.0f);
    UiInput::Drag("UI/View", Vector2(0, -50));  // past the top: it cannot move
    EXPECT_FLOAT_EQ(m_content->anchoredPosition().y, 0.0f);
    EXPECT_TRUE(m_reports.empty());
    UiInput::Drag("UI/View", Vector2(0, 500));  // far past the bottom: clamped there
    EXPECT_FLOAT_EQ(m_content->anchoredPosition().y, 200.0f);
    EXPECT_FLOAT_EQ(m_reports.back(), 0.0f);
    UiInput::Drag("UI/View", Vector2(0, -30));  // back at once: no travel beyond the end is owed
    EXPECT_FLOAT_EQ(m_content->anchoredPosition().y, 170.0f);
    const std::size_t reported = m_reports.size();
    PlayerLoop::RunFrames(10);  // no inertia, no elastic return
    EXPECT_FLOAT_EQ(m_content->anchoredPosition().y, 170.0f);
    EXPECT_EQ(m_reports.size(), reported);
    UiInput::Drag("UI/View", Vector2(60, 0));  // the horizontal axis is off
    EXPECT_FLOAT_EQ(m_content->anchoredPosition().x, 0.0f);

    m_content->sizeDelta({0, 80});  // no larger than the view: it reads 0 and does not move
    m_content->anchoredPosition({0, 0});
    m_reports.clear();
    UiInput::Drag("UI/View", Vector2(0, 40));
    EXPECT_FLOAT_EQ(m_content->anchoredPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(m_scroll->verticalNormalizedPosition(), 0.0f);
    EXPECT_TRUE(m_reports.empty());
}

TEST_F(ScrollRectTest, TravelWithinTheDragThresholdDoesNotMoveTheContent) {
    Build(1.0f);
    EventSystem::current()->pixelDragThreshold(10);
    UiInput::Drag("UI/View", Vector2(0, 8), 1);  // a press and release within the threshold
    EXPECT_FLOAT_EQ(m_content->anchoredPosition().y, 0.0f);
    UiInput::Drag("UI/View", Vector2(0, 40), 4);  // moves of 10: the second begins the drag
    EXPECT_FLOAT_EQ(m_content->anchoredPosition().y, 30.0f);
}

}  // namespace
}  // namespace engine
