// Layout in the frame: what a frame's behaviours change is laid out at the frame's layout step,
// after LateUpdate, each layout root once.
#include <gtest/gtest.h>

#include <string>

#include "engine/loop/PlayerLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// A vertical group that counts the axes it lays out.
class CountingGroup : public Cloneable<CountingGroup, HorizontalOrVerticalLayoutGroup> {
public:
    CountingGroup() : Cloneable(1) {}
    void SetLayout(int axis) override {
        ++layouts;
        HorizontalOrVerticalLayoutGroup::SetLayout(axis);
    }
    int layouts = 0;
};

// Writes a text in LateUpdate, the last step of the frame's behaviours.
class LateWriter : public Cloneable<LateWriter> {
public:
    void LateUpdate() override {
        if (target && !next.empty()) target->text(next);
        next.clear();
    }
    Text* target = nullptr;
    std::string next;
};

class LayoutFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene::Reset();
        Time::Reset();
        // List (width 100, height fitted): A and B, one line each at 20 px a line.
        m_list = GameObject::Create("List");
        m_list->AddComponent<RectTransform>()->sizeDelta({100, 0});
        m_group = m_list->AddComponent<CountingGroup>();
        m_group->childForceExpandHeight = false;
        m_list->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        m_a = Child("A", "abc");
        m_b = Child("B", "x");
        PlayerLoop::RunFrame();
    }
    void TearDown() override {
        Scene::Reset();
        Time::Reset();
    }
    Text* Child(const char* name, const char* text) {
        GameObject* go = GameObject::Create(name, m_list->transform());
        go->AddComponent<RectTransform>();
        Text* t = go->AddComponent<Text>();
        t->fontSize(20);
        t->text(text);
        return t;
    }
    float ListHeight() const { return m_list->GetComponent<RectTransform>()->rect().height; }
    static float Y(const Text* t) { return t->rectTransform()->anchoredPosition().y; }

    GameObject* m_list = nullptr;
    CountingGroup* m_group = nullptr;
    Text* m_a = nullptr;
    Text* m_b = nullptr;
};

TEST_F(LayoutFrameTest, AChangedChildIsLaidOutAtTheNextFramesLayoutStep) {
    ASSERT_FLOAT_EQ(ListHeight(), 40.0f);  // built and laid out by the first frame alone
    ASSERT_FLOAT_EQ(Y(m_b), -30.0f);

    m_a->text("abcd efgh ij");  // wraps to two lines at the width of 100
    EXPECT_FLOAT_EQ(ListHeight(), 40.0f);  // nothing moves before the frame
    PlayerLoop::RunFrame();
    EXPECT_FLOAT_EQ(ListHeight(), 60.0f);
    EXPECT_FLOAT_EQ(Y(m_b), -50.0f);

    m_a->gameObject()->SetActive(false);  // a child leaving the group
    PlayerLoop::RunFrame();
    EXPECT_FLOAT_EQ(ListHeight(), 20.0f);
    EXPECT_FLOAT_EQ(Y(m_b), -10.0f);

    m_a->gameObject()->SetActive(true);
    PlayerLoop::RunFrame();
    EXPECT_FLOAT_EQ(ListHeight(), 60.0f);

    m_group->spacing = 5;  // a public field: marked by hand
    LayoutRebuilder::MarkLayoutForRebuild(m_b->rectTransform());
    PlayerLoop::RunFrame();
    EXPECT_FLOAT_EQ(ListHeight(), 40.0f + 20.0f + 5.0f);
    EXPECT_FLOAT_EQ(Y(m_b), -55.0f);
}

TEST_F(LayoutFrameTest, ManyChangesInAFrameLayTheRootOutOnceAndAQuietFrameNotAtAll) {
    const int before = m_group->layouts;
    m_a->text("abcd efgh ij");
    m_b->text("y");
    m_b->fontSize(40);
    m_a->rectTransform()->pivot({0, 1});
    LayoutRebuilder::MarkLayoutForRebuild(m_b->rectTransform());
    PlayerLoop::RunFrame();
    EXPECT_EQ(m_group->layouts - before, 2);  // each axis once
    EXPECT_FLOAT_EQ(ListHeight(), 40.0f + 40.0f);
    PlayerLoop::RunFrames(3);
    EXPECT_EQ(m_group->layouts - before, 2);
    m_a->text("abcd efgh ij");  // the same text: no change
    PlayerLoop::RunFrame();
    EXPECT_EQ(m_group->layouts - before, 2);
}

TEST_F(LayoutFrameTest, AChangeInLateUpdateIsLaidOutInTheSameFrame) {
    auto* writer = GameObject::Create("Writer")->AddComponent<LateWriter>();
    writer->target = m_a;
    writer->next = "abcd efgh ij";
    PlayerLoop::RunFrame();
    EXPECT_FLOAT_EQ(ListHeight(), 60.0f);
}

TEST_F(LayoutFrameTest, ARootDestroyedOrHiddenAfterItsMarkIsDropped) {
    m_a->text("abcd efgh ij");
    m_list->SetActive(false);
    PlayerLoop::RunFrame();
    EXPECT_FLOAT_EQ(ListHeight(), 40.0f);  // not laid out while hidden
    m_list->SetActive(true);  // the group's own activation marks it again
    PlayerLoop::RunFrame();
    EXPECT_FLOAT_EQ(ListHeight(), 60.0f);
    m_b->text("two words here");
    Object::Destroy(m_list);
    PlayerLoop::RunFrames(2);  // the mark of a destroyed root is dropped
    EXPECT_EQ(GameObject::Find("List"), nullptr);
}

}  // namespace
}  // namespace engine
