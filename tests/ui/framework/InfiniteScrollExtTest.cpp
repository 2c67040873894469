// The endless cyclic scroll prototype: templates taken from the content, rows made in turn until the
// view is covered, a row put first when a drag reaches the leading edge, and the debug texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/PlayerLoop.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiInput.h"
#include "support/ui/ScrollViewScene.h"
#include "ui/framework/InfiniteScrollExt.h"

namespace ballpark {
namespace {

class InfiniteScrollExtTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto scene = test::ScrollViewScene<InfiniteScrollExt>::Make();
        m_scroll = scene.view;
        m_content = scene.content;
        m_scroll->horizontal(false);
        for (const char* name : {"LocalPosition", "ContensSize", "ViewSize"})
            GameObject::Create(name, scene.canvas->transform())->AddComponent<engine::Text>();
        GameObject* content = m_content->gameObject();
        auto* grid = content->AddComponent<engine::GridLayoutGroup>();
        grid->cellSize = {300, 50};
        grid->spacing = {0, 10};
        grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 1;
        content->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
        for (const char* name : {"A", "B"}) {
            GameObject* row = GameObject::Create(name, content->transform());
            row->AddComponent<RectTransform>();
            auto* element = row->AddComponent<engine::LayoutElement>();
            element->minWidth = 300;
            element->minHeight = 50;
            GameObject::Create("lab_Name", row->transform())->AddComponent<RectTransform>()->gameObject()->AddComponent<engine::Text>();
        }
    }
    void TearDown() override { test::ScrollViewScene<InfiniteScrollExt>::Reset(); }
    // The shown rows in order: "template:label".
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        Transform* c = m_content->transform();
        for (int i = 0; i < c->childCount(); ++i) {
            GameObject* row = c->GetChild(i)->gameObject();
            if (!row->activeSelf()) continue;
            rows.push_back(row->name().substr(0, 1) + ":" + row->transform()->Find("lab_Name")->gameObject()->GetComponent<engine::Text>()->text());
        }
        return rows;
    }
    static std::string TextOf(const char* name) { return GameObject::Find(name)->GetComponent<engine::Text>()->text(); }

    InfiniteScrollExt* m_scroll = nullptr;
    RectTransform* m_content = nullptr;
};

TEST_F(InfiniteScrollExtTest, RowsCycleThroughTheTemplatesUntilTheViewIsCovered) {
    m_scroll->Init();
    ASSERT_EQ(m_scroll->prefabItems.size(), 2u);
    EXPECT_EQ(m_scroll->prefabItems[0]->name(), "B");  // taken in reverse order
    EXPECT_EQ(Rows(), (std::vector<std::string>{"B:번호=0", "A:번호=1", "B:번호=2", "A:번호=3"}));
    EXPECT_EQ(m_scroll->theFirst.get(), nullptr);

    // A drag at the top puts the previous template's row first and keeps the rows where they were.
    engine::UiInput::Drag("UI/View", Vector2(0, -30), 1);
    EXPECT_EQ(Rows().front(), "A:번호=4");
    EXPECT_EQ(Rows().size(), 5u);
    EXPECT_FLOAT_EQ(m_content->anchoredPosition().y, 60.0f);
    EXPECT_NE(m_scroll->theFirst.get(), nullptr);
    m_scroll->NewItemAtStart();
    EXPECT_EQ(Rows().front(), "B:번호=5");
    EXPECT_FLOAT_EQ(m_content->anchoredPosition().y, 120.0f);
    // The next drag starts again from the moved content and follows the pointer.
    engine::UiInput::Drag("UI/View", Vector2(0, -30), 3);
    EXPECT_FLOAT_EQ(m_content->anchoredPosition().y, 90.0f);
    EXPECT_EQ(m_scroll->dragOffset, Vector2());
}

TEST_F(InfiniteScrollExtTest, EveryFrameWritesThePositionsIntoTheDebugTexts) {
    m_scroll->Init();
    m_scroll->NewItemAtStart();
    engine::PlayerLoop::RunFrame();
    EXPECT_EQ(TextOf("LocalPosition"), "LP = 0,60");
    EXPECT_EQ(TextOf("ContensSize"), "CS = 300,290");
    EXPECT_EQ(TextOf("ViewSize"), "TS = 300,200");
}

}  // namespace
}  // namespace ballpark
