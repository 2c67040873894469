/*
 * Exercises the toggles that step through a list of objects or values, the groups that keep one of
 * them selected, and the fixed sets addressed by number. A toggle holds an integer value. A change
 * shows the object at that index, hides the others and, when asked to, reports the value to
 * listeners that the tests collect in vectors. Groups are joined on the first frame, so a toggle's
 * group and objects are set before a frame is run. The sets count their toggles from 1 but take
 * selected values from 0.
 */
#include "ui/framework/P_ToggleObject.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log/Console.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/scene/Scene.h"

namespace ballpark {
namespace {

// A toggle with three child objects, and what it reported.
class ToggleTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Scene::Reset(); }
    void TearDown() override { engine::Scene::Reset(); }

    // Fills the object list before any frame runs, since Start shows the first object. The
    // listeners keep raw pointers to the caller's vectors, so those must outlive every change of
    // the toggle's value.
    template <class T>
    T* Toggle(const char* name, int objects, std::vector<int32_t>* values, std::vector<int32_t>* cleared = nullptr) {
        GameObject* go = GameObject::Create(name);
        auto* t = go->AddComponent<T>();
        for (int i = 0; i < objects; ++i) {
            GameObject* child = GameObject::Create(std::string(name) + std::to_string(i));
            child->transform()->SetParent(go->transform());
            t->m_ObjectList.push_back(child);
        }
        if (values) t->onValueChanged.AddListener([values](int32_t v) { values->push_back(v); });
        if (cleared) t->onAllCleared.AddListener([cleared](int32_t v) { cleared->push_back(v); });
        return t;
    }
    // One static event is shared by all calls and its button is overwritten each time, so a
    // returned reference is good only until the next call.
    static engine::PointerEventData& Click(engine::PointerEventData::InputButton button) {
        static engine::PointerEventData data(nullptr);
        data.button = button;
        return data;
    }
    static engine::PointerEventData& Left() { return Click(engine::PointerEventData::InputButton::Left); }
    static std::vector<bool> Shown(const std::vector<Ref<GameObject>>& objects) {
        std::vector<bool> shown;
        for (const auto& go : objects) shown.push_back(go->activeSelf());
        return shown;
    }
};

TEST_F(ToggleTest, ClicksCycleThroughTheObjectsAndReportEachValue) {
    std::vector<int32_t> values;
    auto* toggle = Toggle<P_ToggleObject>("T", 3, &values);
    engine::PlayerLoop::RunFrame();  // Start shows object 0
    EXPECT_EQ(Shown(toggle->m_ObjectList), (std::vector<bool>{true, false, false}));
    // With three objects the value wraps after 2, so four clicks from 0 give 1, 2, 0, 1.
    for (int i = 0; i < 4; ++i) toggle->OnPointerClick(Left());
    EXPECT_EQ(values, (std::vector<int32_t>{1, 2, 0, 1}));
    EXPECT_EQ(Shown(toggle->m_ObjectList), (std::vector<bool>{false, true, false}));

    // None of the next four steps may report: a right click, a click and a submit while not
    // interactable, and setting the value it already has.
    toggle->OnPointerClick(Click(engine::PointerEventData::InputButton::Right));
    toggle->interactable(false);
    toggle->OnPointerClick(Left());
    toggle->OnSubmit();
    toggle->TValue(1);  // the current value
    EXPECT_EQ(values.size(), 4u);

    toggle->Set(7, false);  // outside the list: nothing shown, nothing reported
    EXPECT_EQ(Shown(toggle->m_ObjectList), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(values.size(), 4u);
    // The step from 7 gives 8 and is not brought back into the list's range. It also works while
    // interactable is off, which holds back only clicks and submits.
    toggle->ToggleValeu();
    EXPECT_EQ(toggle->TValue(), 8);
}

TEST_F(ToggleTest, GroupKeepsOneMemberAboveZeroAndReportsAllCleared) {
    GameObject* groupObject = GameObject::Create("Group");
    auto* group = groupObject->AddComponent<P_ToggleGroup>();
    std::vector<int32_t> firstValues, secondValues, firstCleared, secondCleared;
    auto* first = Toggle<P_ToggleObject>("A", 3, &firstValues, &firstCleared);
    auto* second = Toggle<P_ToggleObject>("B", 3, &secondValues, &secondCleared);
    first->m_ToggleGroup = group;
    second->m_ToggleGroup = group;
    engine::PlayerLoop::RunFrame();  // both join
    ASSERT_EQ(group->m_ToggoleList.size(), 2u);

    first->Set(2, true);
    // Raising the second member makes the group put the first back to 0, and the first reports
    // that change too, hence its values 2, 0.
    second->Set(1, true);
    EXPECT_EQ(first->TValue(), 0);
    EXPECT_EQ(firstValues, (std::vector<int32_t>{2, 0}));
    EXPECT_EQ(Shown(first->m_ObjectList), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(firstCleared.empty());  // the second was still above 0
    second->Set(0, true);
    // All cleared is reported with -1, by the member whose return to 0 left none above it.
    EXPECT_EQ(secondCleared, std::vector<int32_t>{-1});
    EXPECT_EQ(secondValues, (std::vector<int32_t>{1, 0}));
}

TEST_F(ToggleTest, ManualRegistrationJoinsOnlyOnRequest) {
    engine::ConsoleCapture console;
    auto* manual = Toggle<P_ToggleAddObject>("M", 2, nullptr);
    // Has to be set before the first frame, when toggles would otherwise join their group by
    // themselves.
    manual->m_ManualGroupRegist = true;
    engine::PlayerLoop::RunFrame();
    // No group is assigned yet, so the request ends in a logged error and not in a crash.
    manual->RegistToGroup();
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "토글그룹 = null"));

    auto* group = GameObject::Create("G")->AddComponent<P_ToggleAddGroup>();
    manual->m_ToggleGroup = group;
    engine::PlayerLoop::RunFrame();
    // Having a group and running another frame is still not enough. Only the explicit call below
    // adds the toggle.
    EXPECT_TRUE(group->m_ToggoleList.empty());
    manual->RegistToGroup();
    EXPECT_EQ(group->m_ToggoleList.size(), 1u);
}

TEST_F(ToggleTest, MaxValueCyclesBelowItsLimitAndMultiObjectShowsBothLists) {
    std::vector<int32_t> values;
    auto* max = GameObject::Create("Max")->AddComponent<P_ToggleMaxValue>();
    // The limit itself is never reached: with ePTV_3 the values are 0, 1 and 2.
    max->MValue(P_TOGGLE_VALUE::ePTV_3);
    max->onValueChanged.AddListener([&](int32_t v) { values.push_back(v); });
    for (int i = 0; i < 3; ++i) max->OnPointerClick(Left());
    EXPECT_EQ(values, (std::vector<int32_t>{1, 2, 0}));

    auto* multi = GameObject::Create("Multi")->AddComponent<P_ToggleMultiObject>();
    for (int i = 0; i < 2; ++i) {
        multi->m_FObjectList.push_back(GameObject::Create("F"));
        multi->m_SObjectList.push_back(GameObject::Create("S"));
    }
    multi->OnPointerClick(Left());
    EXPECT_EQ(Shown(multi->m_FObjectList), (std::vector<bool>{false, true}));
    EXPECT_EQ(Shown(multi->m_SObjectList), (std::vector<bool>{false, true}));
    // Each list holds two objects, so the second click wraps the value back to 0.
    multi->OnPointerClick(Left());
    EXPECT_EQ(multi->TValue(), 0);
}

TEST_F(ToggleTest, FixedSetGivesOneToggleTheValue) {
    PTOGGLE_GROUP5 set;
    for (auto& t : set.toggles) t = Toggle<P_ToggleObject>("P", 4, nullptr);
    set.toggle(4)->Set(1, false);
    // The first argument counts from 0 and toggle(n) from 1, so index 2 is toggle(3). The others
    // go to 0, which clears the 1 given to toggle(4).
    set.SetValue(2, 3);
    EXPECT_EQ(set.toggle(3)->TValue(), 3);
    EXPECT_EQ(set.toggle(4)->TValue(), 0);
    set.SelectClear();
    for (std::size_t n = 1; n <= 5; ++n) EXPECT_EQ(set.toggle(n)->TValue(), 0);
    EXPECT_EQ(set.toggle(6), nullptr);
}

TEST_F(ToggleTest, ToolkitSetTurnsExactlyOneOnAndToggleImageSwitchesSprites) {
    TOGGLE_GROUP4 set;
    for (auto& t : set.toggles) t = GameObject::Create("T")->AddComponent<engine::Toggle>();
    set.toggle(1)->isOn(true);
    set.SetValue(2);
    std::vector<bool> on;
    for (std::size_t n = 1; n <= 4; ++n) on.push_back(set.toggle(n)->isOn());
    EXPECT_EQ(on, (std::vector<bool>{false, false, true, false}));
    // 7 is outside 0 to 3, so the call changes nothing and the earlier choice stays on.
    set.SetValue(7);
    EXPECT_TRUE(set.toggle(3)->isOn());

    GameObject* go = GameObject::Create("Online");
    auto* image = go->AddComponent<engine::Image>();
    auto* state = go->AddComponent<ToggleImage>();
    state->m_On = std::make_shared<engine::Sprite>("on", "A", Rect(0, 0, 1, 1));
    state->m_Off = std::make_shared<engine::Sprite>("off", "A", Rect(0, 0, 1, 1));
    state->Toggle();
    EXPECT_EQ(image->sprite(), state->m_Off);
    state->On();
    EXPECT_EQ(image->sprite(), state->m_On);
}

}  // namespace
}  // namespace ballpark
