// The touch sticks on a screen-space canvas of 800 x 600, driven by the event system's injected
// pointer: a ZoneStick of 200 x 100 at the screen's centre (400, 300), a ScreenStick and a HitStick.
#include <gtest/gtest.h>

#include <vector>

#include "engine/log/Console.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "foundation/R27_GLOBAL.h"
#include "match/physics/ZoneStick.h"
#include "support/match/StickRecorder.h"

namespace ballpark::test {
namespace {

using engine::RectTransform;
using Z = ZONESTICK_TYPE;

class StickTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene::Reset();
        engine::Time::Reset();
        engine::Screen::SetResolution(800, 600, true);
        events = GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        events->pixelDragThreshold(0);
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        handler = GameObject::Create("Host")->AddComponent<StickRecorder>();
        R27_GLOBAL::TPLAY_MANAGER(nullptr);
    }
    void TearDown() override {
        R27_GLOBAL::TPLAY_MANAGER(nullptr);
        engine::Scene::Reset();
        engine::Screen::Reset();
        engine::Time::Reset();
    }
    // A rectangle under the canvas (or a parent) that takes pointer hits.
    RectTransform* Rect(const std::string& name, const Vector2& size, const Vector2& at, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent ? parent : canvas->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->sizeDelta(size);
        rt->anchoredPosition(at);
        go->AddComponent<engine::Image>();
        return rt;
    }
    ZoneStick* MakeZoneStick(const char* kind = "eZST_ACTION_BAT_POS") {
        RectTransform* pad = Rect("ZoneStick", {200, 100}, {0, 0});
        knob = Rect("Knob", {20, 20}, {0, 0}, pad->transform());
        knob->gameObject()->GetComponent<engine::Image>()->raycastTarget(false);
        auto* stick = pad->gameObject()->AddComponent<ZoneStick>();
        stick->STICK(knob);
        stick->m_v2MatchingSize = Vector2(1.0f, 1.0f);
        stick->StickTypeString = kind;
        stick->HANDLER(handler);
        engine::PlayerLoop::RunFrame();  // Start
        handler->events.clear();
        return stick;
    }

    engine::EventSystem* events = nullptr;
    GameObject* canvas = nullptr;
    StickRecorder* handler = nullptr;
    RectTransform* knob = nullptr;
};

// A drag: the frame of the drag's start sends nothing; each later frame sends the axis of its last
// drag, clamped to the square (beyond the corner it reads (1, 1), not a unit vector); the knob
// follows; the release is sent and, with the knob springing back, one (0, 0) at the frame's end.
TEST_F(StickTest, AZoneStickDragSendsItsAxisOncePerFrameAndSpringsBackOnRelease) {
    MakeZoneStick();
    events->PointerDown({400, 300});
    events->PointerMove({450, 300});  // drag start and first drag: held
    ASSERT_EQ(handler->events.size(), 1u);
    EXPECT_FALSE(handler->events[0].change);
    EXPECT_TRUE(handler->events[0].down);
    engine::Time::fixedDeltaTime(1.0f);  // no fixed step in these frames
    engine::PlayerLoop::RunFrame();
    handler->events.clear();
    events->PointerMove({420, 290});
    events->PointerMove({700, 500});  // beyond the corner
    EXPECT_EQ(handler->Changes(), (std::vector<Vector2>{{0.2f, -0.2f}}));
    EXPECT_EQ(knob->transform()->localPosition(), Vector3(100.0f, 50.0f, 0.0f));
    engine::PlayerLoop::RunFrame();
    events->PointerMove({300, 250});
    EXPECT_EQ(handler->Changes(), (std::vector<Vector2>{{0.2f, -0.2f}, {-1.0f, -1.0f}}));
    engine::PlayerLoop::RunFrame();
    handler->events.clear();
    events->PointerUp({300, 250});
    ASSERT_EQ(handler->events.size(), 1u);
    EXPECT_FALSE(handler->events[0].down);
    engine::PlayerLoop::RunFrame();
    EXPECT_EQ(handler->Changes(), (std::vector<Vector2>{{0.0f, 0.0f}}));
    EXPECT_EQ(knob->transform()->localPosition(), Vector3::zero());
    engine::PlayerLoop::RunFrames(2);
    EXPECT_EQ(handler->events.size(), 2u);  // nothing more until the next touch
}

// Each fixed step while dragging repeats the axis, scaled by the matching size and mirrored in x.
TEST_F(StickTest, AZoneStickRepeatsItsScaledAxisEachFixedStepWhileDragged) {
    ZoneStick* stick = MakeZoneStick();
    stick->m_v2MatchingSize = Vector2(0.5f, 2.0f);
    stick->m_bConverX = true;
    events->PointerDown({400, 300});
    events->PointerMove({450, 325});
    engine::Time::fixedDeltaTime(1.0f / 60.0f);
    handler->events.clear();
    engine::PlayerLoop::RunFrame();  // events are held in the drag's frame until its end
    engine::PlayerLoop::RunFrames(2);
    const std::vector<Vector2> changes = handler->Changes();
    ASSERT_GE(changes.size(), 1u);
    for (const Vector2& v : changes) EXPECT_EQ(v, Vector2(-0.25f, 1.0f));
    events->PointerUp({450, 325});
    handler->events.clear();
    engine::PlayerLoop::RunFrame();
    for (const Vector2& v : handler->Changes()) EXPECT_EQ(v, Vector2(-0.0f, 0.0f));  // only the spring-back
}

// The matching size defaults to (0, 0): every value sent is zero, however far the drag.
TEST_F(StickTest, AZoneStickWithoutAMatchingSizeSendsZero) {
    ZoneStick* stick = MakeZoneStick();
    stick->m_v2MatchingSize = Vector2(0.0f, 0.0f);
    events->PointerDown({400, 300});
    events->PointerMove({450, 300});
    engine::Time::fixedDeltaTime(1.0f);
    engine::PlayerLoop::RunFrame();
    events->PointerMove({480, 330});
    EXPECT_EQ(stick->AXIS(), Vector2(0.8f, 0.6f));
    EXPECT_EQ(handler->Changes(), (std::vector<Vector2>{{0.0f, 0.0f}}));
}

// Kinds are names in any case; a text that does not parse logs the two lines and keeps the kind;
// without a handler and without a play manager the stick names itself and sends nothing.
TEST_F(StickTest, StickKindsParseIgnoringCaseAndFailuresAreLogged) {
    EXPECT_EQ(MakeZoneStick("ezst_action_throw_pos")->STICK_TYPE(), Z::eZST_ACTION_THROW_POS);
    engine::ConsoleCapture console;
    RectTransform* pad = Rect("BadStick", {100, 100}, {300, 200});
    auto* stick = pad->gameObject()->AddComponent<ZoneStick>();
    stick->StickTypeString = "eZST_NOT_A_KIND";
    engine::PlayerLoop::RunFrame();
    EXPECT_EQ(stick->STICK_TYPE(), Z::eZST_NONE);
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "ZoneStick Error!! Name = BadStick"));
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "Exception = "));
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, " 게임오브젝트 = BadStick, ZoneStick Handler == null !!"));
    EXPECT_EQ(stick->HANDLER(), nullptr);

    R27_GLOBAL::TPLAY_MANAGER(handler);  // found when none is set
    auto* other = Rect("HitPad", {100, 100}, {-300, 200})->gameObject()->AddComponent<HitStick>();
    engine::PlayerLoop::RunFrame();
    EXPECT_EQ(other->HANDLER(), handler);
}

// A ScreenStick: the press moves background and knob to the finger (its kind here eZST_NONE, so
// nothing is sent); a drag moves the knob and sends the drag kind with the axis against the moved
// background; the release sends the last drag's axis under the release kind and puts the knob on
// the background, and a later tap without a drag releases with that same stored axis.
TEST_F(StickTest, AScreenStickFloatsToTheFingerAndReleasesWithTheLastDrag) {
    RectTransform* area = Rect("ScreenStick", {400, 200}, {0, 0});
    RectTransform* back = Rect("Back", {100, 100}, {0, 0}, area->transform());
    RectTransform* front = Rect("Front", {20, 20}, {0, 0}, area->transform());
    back->gameObject()->GetComponent<engine::Image>()->raycastTarget(false);
    front->gameObject()->GetComponent<engine::Image>()->raycastTarget(false);
    auto* stick = area->gameObject()->AddComponent<ScreenStick>();
    stick->BACKGROUND(back);
    stick->STICK(front);
    stick->m_v2MatchingSize = Vector2(1.0f, 1.0f);
    stick->DownStickTypeString = "eZST_NONE";
    stick->DragStickTypeString = "eZST_ACTION_BAT_POS";
    stick->UpStickTypeString = "eZST_ACTION_HIT_POS";
    stick->HANDLER(handler);
    engine::PlayerLoop::RunFrame();
    EXPECT_EQ(stick->DRAG_TYPE(), Z::eZST_ACTION_BAT_POS);

    events->PointerDown({500, 300});  // 100 right of the centre: half the area's half width
    EXPECT_EQ(back->transform()->localPosition(), Vector3(100.0f, 0.0f, 0.0f));
    EXPECT_EQ(front->transform()->localPosition(), Vector3(100.0f, 0.0f, 0.0f));
    EXPECT_TRUE(handler->events.empty());
    events->PointerMove({525, 275});  // against the moved background: (0.5, -0.5)
    EXPECT_EQ(front->transform()->localPosition(), Vector3(125.0f, -25.0f, 0.0f));
    events->PointerUp({525, 275});
    ASSERT_EQ(handler->events.size(), 2u);
    EXPECT_EQ(handler->events[0].kind, Z::eZST_ACTION_BAT_POS);
    EXPECT_EQ(handler->events[0].value, Vector2(0.5f, -0.5f));
    EXPECT_EQ(handler->events[1].kind, Z::eZST_ACTION_HIT_POS);
    EXPECT_EQ(handler->events[1].value, Vector2(0.5f, -0.5f));
    EXPECT_EQ(back->transform()->localPosition(), Vector3(125.0f, -25.0f, 0.0f));
    EXPECT_EQ(front->transform()->localPosition(), back->transform()->localPosition());

    handler->events.clear();
    events->PointerDown({300, 350});
    events->PointerUp({300, 350});
    ASSERT_EQ(handler->events.size(), 1u);
    EXPECT_EQ(handler->events[0].value, Vector2(0.5f, -0.5f));  // the last drag's, not the tap's
}

// A finger's touch for a value (as an auto-player gives one): the drag's value and the release kind
// with it, through the event system when there is one and straight into the stick when there is
// none; even on the frame the stick is shown, before the frame loop has started it (its kinds and
// handler are then taken at the touch). A control over the stick's middle, or a canvas group that
// takes no input, refuses the touch.
TEST_F(StickTest, AScreenStickTakesAFingersTouchForAValueWithOrWithoutTheEventSystem) {
    RectTransform* area = Rect("PitStick", {400, 200}, {0, 0});
    RectTransform* back = Rect("Back", {100, 100}, {0, 0}, area->transform());
    RectTransform* front = Rect("Front", {20, 20}, {0, 0}, area->transform());
    auto* stick = area->gameObject()->AddComponent<ScreenStick>();
    stick->BACKGROUND(back);
    stick->STICK(front);
    stick->m_v2MatchingSize = Vector2(0.8f, 0.8f);
    stick->m_bConverX = true;
    stick->DownStickTypeString = "eZST_NONE";
    stick->DragStickTypeString = "eZST_ACTION_THROW_POS";
    stick->UpStickTypeString = "eZST_ACTION_THROW_UP";
    R27_GLOBAL::TPLAY_MANAGER(handler);  // found when the touch starts it
    EXPECT_EQ(ScreenStick::Shown(Z::eZST_ACTION_THROW_POS), stick);
    EXPECT_EQ(ScreenStick::Shown(Z::eZST_ACTION_BAT_POS), nullptr);
    const Vector2 value(0.24f, -0.5f);
    for (const bool withEvents : {true, false}) {
        SCOPED_TRACE(withEvents);
        events->gameObject()->SetActive(withEvents);
        handler->events.clear();
        ASSERT_TRUE(stick->Touch(value));
        ASSERT_EQ(handler->events.size(), 2u);
        EXPECT_EQ(handler->events[0].kind, Z::eZST_ACTION_THROW_POS);
        EXPECT_NEAR(handler->events[0].value.x, value.x, 1e-5f);
        EXPECT_NEAR(handler->events[0].value.y, value.y, 1e-5f);
        EXPECT_EQ(handler->events[1].kind, Z::eZST_ACTION_THROW_UP);
        EXPECT_EQ(handler->events[1].value, handler->events[0].value);
    }
    // A small value is a drag all the same: past the threshold first, then back to it.
    events->gameObject()->SetActive(true);
    events->pixelDragThreshold(10);
    handler->events.clear();
    ASSERT_TRUE(stick->Touch(Vector2(0.0f, 0.0f)));
    ASSERT_FALSE(handler->events.empty());
    EXPECT_EQ(handler->events.back().kind, Z::eZST_ACTION_THROW_UP);
    EXPECT_NEAR(handler->events.back().value.magnitude(), 0.0f, 1e-5f);

    RectTransform* cover = Rect("Cover", {100, 100}, {0, 0});
    handler->events.clear();
    EXPECT_FALSE(stick->Touch(value));
    EXPECT_TRUE(handler->events.empty());
    cover->gameObject()->SetActive(false);
    area->gameObject()->AddComponent<engine::CanvasGroup>()->interactable(false);
    EXPECT_FALSE(stick->Touch(value));
    events->gameObject()->SetActive(false);
    EXPECT_FALSE(stick->Touch(value));
    EXPECT_TRUE(handler->events.empty());
    area->gameObject()->SetActive(false);
    EXPECT_EQ(ScreenStick::Shown(Z::eZST_ACTION_THROW_POS), nullptr);
}

// A HitStick press: two rates across the middle half of the pad (its centre 0.5, a quarter of the
// width right of it 1, further right still 1), the knob tilted by them, the rates shown.
TEST_F(StickTest, AHitStickPressSendsTwoRatesAcrossTheMiddleOfThePad) {
    RectTransform* pad = Rect("HitStick", {400, 200}, {0, 0});
    RectTransform* front = Rect("Front", {20, 20}, {0, 0}, pad->transform());
    front->gameObject()->GetComponent<engine::Image>()->raycastTarget(false);
    GameObject* label = GameObject::Create("Debug", canvas->transform());
    label->AddComponent<RectTransform>();
    auto* text = label->AddComponent<engine::Text>();
    text->raycastTarget(false);
    auto* stick = pad->gameObject()->AddComponent<HitStick>();
    stick->STICK(front);
    stick->DEBUG_TEXT(text);
    stick->stickTypeString = "eZST_ACTION_HIT_POS";
    stick->HANDLER(handler);
    engine::PlayerLoop::RunFrame();
    struct Case {
        Vector2 at;
        Vector2 rates;
    };
    for (const Case& c : {Case{{400, 300}, {0.5f, 0.5f}}, Case{{500, 300}, {1.0f, 0.5f}},
                          Case{{590, 380}, {1.0f, 1.0f}}, Case{{350, 275}, {0.25f, 0.25f}}}) {
        handler->events.clear();
        events->PointerDown(c.at);
        events->PointerUp(c.at);
        ASSERT_EQ(handler->Changes(), (std::vector<Vector2>{c.rates})) << c.at.x << ", " << c.at.y;
        EXPECT_EQ(handler->events[0].kind, Z::eZST_ACTION_HIT_POS);
    }
    EXPECT_EQ(front->transform()->localPosition(), Vector3(-50.0f, -25.0f, 0.0f));
    const Vector3 tilt = front->transform()->localEulerAngles();
    EXPECT_NEAR(tilt.x, 360.0f - 15.0f, 1e-3f);  // lerp(-30, 30, 0.25)
    EXPECT_NEAR(tilt.y, 2.5f, 1e-3f);            // lerp(-20, 70, 0.25)
    EXPECT_NEAR(tilt.z, 360.0f - 45.0f, 1e-3f);
    EXPECT_EQ(text->text(), "0.250, 0.250");
}

}  // namespace
}  // namespace ballpark::test
