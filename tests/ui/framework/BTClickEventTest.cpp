/*
 * Checks how a binding component turns a control's input into calls on the play manager. Each test
 * puts controls with bindings on a canvas, runs a frame so that the bindings attach, then taps,
 * types or sets values and compares the recorder's list of calls. That list holds text such as
 * "OnClick(56, 3)" in order of arrival, so one comparison covers the control id, the kind of call,
 * its value and the sequence. The recorder has to be registered as play manager before input is
 * sent, and is released after each test.
 */
#include "ui/framework/BTClickEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Console.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/R27_GLOBAL.h"
#include "support/ui/ControlCanvas.h"

namespace ballpark {
namespace {

using Calls = std::vector<std::string>;

// Controls on a screen canvas whose bindings report to a recording play manager.
class BindingTest : public ::testing::Test {
protected:
    // Releasing first drops a manager left by earlier code, so only this test's recorder receives
    // reports.
    void SetUp() override {
        R27_GLOBAL::Release();
        log = GameObject::Create("Host")->AddComponent<test::ReportLog>();
        R27_GLOBAL::TPLAY_MANAGER(log);
    }
    void TearDown() override { R27_GLOBAL::Release(); }

    // A control of kind T at (x, y) with a binding of that name and value.
    template <class T>
    T* Bound(const std::string& name, int32_t value, float x, float y, Transform* parent = nullptr) {
        // The x position is part of the object's name, which keeps apart controls that share a
        // binding name, as the two "eBTC_POPUP_OK" buttons do.
        GameObject* go = ui.Control(name + "_" + std::to_string(x), x, y, parent);
        T* control = go->AddComponent<T>();
        auto* binding = go->AddComponent<BTClickEvent>();
        // Name and value are set after the component is added, so the binding can only act on them
        // later; callers run a frame before sending input.
        binding->BTEventString = name;
        binding->BTEventValue = value;
        return control;
    }

    test::ControlCanvas ui;
    test::ReportLog* log = nullptr;
};

TEST_F(BindingTest, EachControlReportsAsTheTableSays) {
    // A value of -1 means that none is bound: this button reports OnClick(56), while the next one,
    // with 3, reports OnClick(56, 3).
    auto* plain = Bound<engine::Button>("eBTC_POPUP_OK", -1, 0, 0);
    auto* valued = Bound<engine::Button>("eBTC_POPUP_OK", 3, 100, 0);
    // A binding name may be a plain number. "147" gives the same id as "eBTC_ACTION_STB_READY" on
    // the next toggle.
    auto* toggle = Bound<engine::Toggle>("147", -1, 200, 0);
    auto* valuedToggle = Bound<engine::Toggle>("eBTC_ACTION_STB_READY", 2, 300, 0);
    auto* multi = Bound<P_ToggleObject>("eBTC_POPUP_OK", -1, 400, 0);
    for (int i = 0; i < 3; ++i) multi->m_ObjectList.push_back(GameObject::Create("O"));
    engine::PlayerLoop::RunFrame();

    // Both toggles are tapped twice to see on and off. The plain one reports true, then false; the
    // one with a bound value reports 2 both times, so its state is not passed on.
    for (Component* c : std::initializer_list<Component*>{plain, valued, toggle, toggle, valuedToggle, valuedToggle, multi})
        ui.Tap(c->gameObject());
    EXPECT_EQ(log->calls, (Calls{"OnClick(56)", "OnClick(56, 3)", "OnValueChange(147, true)", "OnValueChange(147, false)",
                                 "OnValueChange(147, 2)", "OnValueChange(147, 2)", "OnValueChange(56, 1)"}));
}

TEST_F(BindingTest, SliderBeforeInputAndInputReportsEveryEdit) {
    GameObject* both = ui.Control("Both", 0, 100);
    auto* slider = both->AddComponent<engine::Slider>();
    auto* shared = both->AddComponent<engine::InputField>();
    // One binding on an object with both a slider and an input field listens to the slider alone,
    // so the edit of the shared field below leaves no call.
    both->AddComponent<BTClickEvent>()->BTEventString = "eBTC_POPUP_OK";
    auto* input = Bound<engine::InputField>("147", -1, 200, 100);
    engine::PlayerLoop::RunFrame();

    slider->value(0.25f);
    shared->text("ignored");
    input->Type("a");
    // Each edit reports the whole text so far, "ab", not just the added letter.
    input->Type("b");
    EXPECT_EQ(log->calls, (Calls{"OnValueChange(56, 0.25)", "OnValueChange(147, \"a\")", "OnValueChange(147, \"ab\")"}));
}

TEST_F(BindingTest, GroupClearReportsMinusOne) {
    auto* group = GameObject::Create("Group")->AddComponent<P_ToggleGroup>();
    auto* first = Bound<P_ToggleObject>("eBTC_POPUP_OK", -1, 0, 200);
    first->m_ObjectList = {GameObject::Create("A0"), GameObject::Create("A1")};
    first->m_ToggleGroup = group;
    engine::PlayerLoop::RunFrame();
    first->Set(1, true);
    // Moving from 1 to 0 within the group gives two reports, -1 and then 0. The first Set gave
    // only one, as nothing was chosen yet.
    first->Set(0, true);
    // The group reports the clear before the toggle reports its own value.
    EXPECT_EQ(log->calls, (Calls{"OnValueChange(56, 1)", "OnValueChange(56, -1)", "OnValueChange(56, 0)"}));
}

TEST_F(BindingTest, UnderALockedCanvasGroupNoControlFiresOrReports) {
    GameObject* panel = ui.Control("Panel", 0, 300);
    auto* lock = panel->AddComponent<engine::CanvasGroup>();
    lock->interactable(false);
    auto* button = Bound<engine::Button>("eBTC_POPUP_OK", -1, 0, 0, panel->transform());
    auto* input = Bound<engine::InputField>("147", -1, 200, 0, panel->transform());
    // The button carries two bindings, one for the press and one for the click, so the lock is
    // checked against both.
    auto* held = button->gameObject()->AddComponent<BTEvent>();
    held->BTEventString = "147";
    held->ClickType = BTCLICK_TYPE::eBT_POINTER_DOWN;
    engine::PlayerLoop::RunFrame();
    ui.Tap(button->gameObject());
    EXPECT_FALSE(input->Type("x"));
    EXPECT_TRUE(log->calls.empty());
    lock->interactable(true);
    ui.Tap(button->gameObject());
    // The press comes before the click within one tap, hence 147 before 56.
    EXPECT_EQ(log->calls, (Calls{"OnClick(147)", "OnClick(56)"}));
}

TEST_F(BindingTest, AnUnknownControlNameIsAnErrorNamingItAndNeverReports) {
    EXPECT_THROW(ParseControlId("eBTC_NOT_A_CONTROL"), UnknownControlError);
    try {
        // Names are matched with their case, so the lower-case spelling of a known control is
        // unknown, and the message quotes it as it was written.
        ParseControlId("ebtc_popup_ok");
    } catch (const UnknownControlError& e) {
        EXPECT_NE(std::string(e.what()).find("'ebtc_popup_ok'"), std::string::npos);
    }
    EXPECT_EQ(ParseControlId("eBTC_POPUP_OK"), BTC_TYPE::eBTC_POPUP_OK);

    // The capture has to exist before the frame in which the binding logs its error.
    engine::ConsoleCapture console;
    auto* button = Bound<engine::Button>("eBTC_NOT_A_CONTROL", -1, 0, 0);
    engine::PlayerLoop::RunFrame();
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "eBTC_NOT_A_CONTROL"));
    ui.Tap(button->gameObject());
    EXPECT_TRUE(log->calls.empty());
}

TEST_F(BindingTest, PressAndHoldReportsEachEdgeAndTheReleaseAnywhere) {
    auto* button = ui.Control("Hold", 0, 0)->AddComponent<engine::Button>();
    auto* down = button->gameObject()->AddComponent<BTEvent>();
    down->BTEventString = "eBTC_POPUP_OK";
    down->ClickType = BTCLICK_TYPE::eBT_POINTER_DOWN;
    auto* up = button->gameObject()->AddComponent<BTEvent>();
    // ClickType is left at its default, which reports the release.
    up->BTEventString = "147";
    engine::PlayerLoop::RunFrame();
    ui.events->PointerDown(test::ControlCanvas::Centre(button->gameObject()));
    ui.events->PointerUp(Vector2(700, 500));  // lifted away from the control
    EXPECT_EQ(log->calls, (Calls{"OnClick(56)", "OnClick(147)"}));
}

TEST_F(BindingTest, ReenablingMakesTheControlInteractableAndSampleBindingReportsItsNumber) {
    auto* button = Bound<engine::Button>("eBTC_POPUP_OK", -1, 0, 0);
    engine::PlayerLoop::RunFrame();
    button->interactable(false);
    button->gameObject()->SetActive(false);
    button->gameObject()->SetActive(true);
    EXPECT_TRUE(button->interactable());

    GameObject* sample = ui.Control("Sample", 300, 300);
    sample->AddComponent<engine::Toggle>();
    sample->AddComponent<BTClick3>()->level = 12;
    engine::PlayerLoop::RunFrame();
    ui.Tap(sample);
    // The single call also shows that switching the first button off and on reported nothing. The
    // 12 is the component's level, passed as the control id.
    EXPECT_EQ(log->calls, Calls{"OnValueChange(12, true)"});
}

}  // namespace
}  // namespace ballpark
