#include "ui/framework/UGUITweener.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log/Console.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/TINFO.h"
#include "support/match/RecordingHost.h"

namespace ballpark {
namespace {

using Method = UGUITweener::Method;

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene::Reset();
        engine::Time::Reset();
        engine::Time::UseVirtualClock(0.1);
        TINFO::Release();
    }
    void TearDown() override {
        TINFO::Release();
        engine::Scene::Reset();
        engine::Time::Reset();
    }
    // A tween on a fresh object, not yet started.
    template <class T>
    T* Tween(const char* name = "W") {
        GameObject* go = GameObject::Create(name);
        return go->AddComponent<T>();
    }
};

TEST(UGUITweenerEase, MethodsGiveTheStatedValues) {
    struct Case {
        Method method;
        float factor;
        float value;
    } cases[] = {
        {Method::Linear, 0.3f, 0.3f},        {Method::BounceIn, 0.2f, 0.30274f},
        {Method::EaseIn, 0.5f, 0.292893f},   {Method::EaseInOut, 0.25f, 0.090845f},
        {Method::BounceOut, 0.5f, 0.234375f}, {Method::EaseOut, 1.0f, 1.0f},
        {Method::BounceIn, 1.7f, 1.0f},      // clamped to 0..1 first
    };
    for (const Case& c : cases)
        EXPECT_NEAR(UGUITweener::Ease(c.method, false, c.factor), c.value, 1e-5f) << static_cast<int>(c.method);
    // Steeper ease-in squares the value.
    EXPECT_NEAR(UGUITweener::Ease(Method::EaseIn, true, 0.5f), 0.292893f * 0.292893f, 1e-5f);
    // The default curve is the straight line.
    EXPECT_NEAR(UGUITweener::DefaultCurve().Evaluate(0.37f), 0.37f, 1e-6f);
}

TEST_F(TweenTest, OnceRunsToTheEndValueAndDisablesOnTheFrameAfterPassingOne) {
    auto* tween = Tween<UGUITweenEventActive>();
    tween->from = 2.0f;
    tween->to = 4.0f;
    tween->duration = 1.0f;
    engine::Time::UseVirtualClock(0.125);
    // Frame 1 steps twice (start step and Update), each further frame once: 0.25, 0.375, 0.5.
    engine::PlayerLoop::RunFrames(3);
    EXPECT_EQ(tween->tweenFactor(), 0.5f);
    EXPECT_EQ(tween->cValue, 3.0f);
    engine::PlayerLoop::RunFrames(4);  // factor exactly 1: applied, not finished
    EXPECT_TRUE(tween->enabled());
    engine::PlayerLoop::RunFrames(1);
    EXPECT_FALSE(tween->enabled());
    EXPECT_EQ(tween->cValue, 4.0f);
}

TEST_F(TweenTest, PingPongOvershootFoldsBackAndReverses) {
    auto* tween = Tween<UGUITweenEventActive>();
    tween->style = UGUITweener::Style::PingPong;
    tween->mFactor = 0.9f;
    tween->mStarted = true;
    tween->mStartTime = -1.0f;
    engine::Time::UseVirtualClock(0.3);
    engine::PlayerLoop::RunFrame();  // Start step: 0.9 + 0.3 = 1.2 -> 0.8, then Update: 0.5
    EXPECT_NEAR(tween->tweenFactor(), 0.5f, 1e-5f);
    EXPECT_EQ(tween->direction(), UGUITweener::Direction::Reverse);
    EXPECT_TRUE(tween->enabled());
}

TEST_F(TweenTest, PingPongOneStepAtOnePointTwo) {
    auto* tween = Tween<UGUITweenEventActive>();
    tween->style = UGUITweener::Style::PingPong;
    engine::PlayerLoop::RunFrame();
    tween->tweenFactor(1.0f);
    engine::Time::UseVirtualClock(0.2);
    engine::PlayerLoop::RunFrame();  // 1.0 + 0.2
    EXPECT_NEAR(tween->tweenFactor(), 0.8f, 1e-5f);
    EXPECT_EQ(tween->direction(), UGUITweener::Direction::Reverse);
    EXPECT_TRUE(tween->enabled());
}

TEST_F(TweenTest, ZeroDurationEndsOnTheFirstStepWithTheFinalValue) {
    auto* tween = Tween<UGUITweenEventActive>();
    tween->to = 7.0f;
    tween->duration = 0.0f;
    tween->PlayForward();  // outside a frame, so the frame time is 0
    EXPECT_FALSE(tween->enabled());
    EXPECT_EQ(tween->cValue, 7.0f);
    tween->PlayReverse();
    EXPECT_FALSE(tween->enabled());
    EXPECT_EQ(tween->cValue, 0.0f);
}

TEST_F(TweenTest, DelayIsWaitedAfterEachStartOnTheUnscaledClock) {
    auto* tween = Tween<UGUITweenEventActive>();
    tween->delay = 0.35f;
    engine::Time::timeScale(0.0f);  // a stopped match does not stop the screens
    engine::PlayerLoop::RunFrames(4);  // now 0.4 >= 0.1 + 0.35? no: start fixed at 0.1 -> 0.45
    EXPECT_EQ(tween->tweenFactor(), 0.0f);
    engine::PlayerLoop::RunFrames(1);
    EXPECT_NEAR(tween->tweenFactor(), 0.1f, 1e-5f);
    // A scaled tween stands still while the time scale is 0.
    auto* scaled = Tween<UGUITweenEventActive>("S");
    scaled->ignoreTimeScale = false;
    engine::PlayerLoop::RunFrames(3);
    EXPECT_EQ(scaled->tweenFactor(), 0.0f);
}

TEST_F(TweenTest, BeginReusesGroupZeroAndAddsBesideOtherGroups) {
    GameObject* go = GameObject::Create("W");
    auto* grouped = go->AddComponent<UGUITweenScale>();
    grouped->tweenGroup = 1;
    auto* begun = UGUITweenScale::Begin(go, 0.5f, Vector3(2, 2, 2));
    ASSERT_NE(begun, nullptr);
    EXPECT_NE(begun, grouped);
    EXPECT_EQ(go->GetComponents<UGUITweenScale>().size(), 2u);
    EXPECT_EQ(UGUITweenScale::Begin(go, 0.5f, Vector3(3, 3, 3)), begun);
    EXPECT_EQ(go->GetComponents<UGUITweenScale>().size(), 2u);
    // Duration 0 or less applies the target at once and stops.
    auto* instant = UGUITweenPosition::Begin(go, 0.0f, Vector3(1, 2, 3));
    EXPECT_FALSE(instant->enabled());
    EXPECT_EQ(go->transform()->localPosition(), Vector3(1, 2, 3));
}

TEST_F(TweenTest, KindsWithoutTheirTargetReadNeutralValues) {
    auto* color = Tween<UGUITweenColor>();
    EXPECT_EQ(color->value(), Color::black());
    auto* alpha = Tween<UGUITweenAlpha>();
    EXPECT_EQ(alpha->value(), 1.0f);
    alpha->value(0.5f);  // writes nothing, raises nothing
    // With a text the alpha tween changes only the alpha.
    GameObject* go = GameObject::Create("T");
    auto* text = go->AddComponent<engine::Text>();
    text->color(Color(0.2f, 0.4f, 0.6f, 1.0f));
    auto* a = UGUITweenAlpha::Begin(go, 0.0f, 0.25f);
    EXPECT_EQ(a->value(), 0.25f);
    EXPECT_EQ(text->color(), Color(0.2f, 0.4f, 0.6f, 0.25f));
}

TEST_F(TweenTest, FinishPressesTheTemplateButtonEachTimeItEnds) {
    GameObject* host = GameObject::Create("Host");
    auto* log = host->AddComponent<test::RecordingHost>();
    TINFO::PMANAGER(log);
    auto* tween = Tween<UGUITweenEventActive>();
    tween->BTEventString = "eBTC_POPUP_OK";
    tween->duration = 0.1f;
    engine::PlayerLoop::RunFrames(3);
    EXPECT_EQ(log->calls, std::vector<std::string>{"OnClick 56"});
    tween->PlayFromBeginning(true);
    engine::PlayerLoop::RunFrames(3);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"OnClick 56", "OnClick 56"}));

    // "eBTC_NONE" and a name that is no id press nothing; the second is an error naming it.
    engine::ConsoleCapture console;
    for (const char* name : {"eBTC_NONE", "eBTC_NO_SUCH_BUTTON"}) {
        auto* quiet = Tween<UGUITweenEventActive>(name);
        quiet->BTEventString = name;
        quiet->duration = 0.1f;
        engine::PlayerLoop::RunFrames(3);
        EXPECT_FALSE(quiet->enabled());
        EXPECT_EQ(quiet->Handler.get(), nullptr) << name;
    }
    EXPECT_EQ(log->calls.size(), 2u);
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "'eBTC_NO_SUCH_BUTTON'"));
    EXPECT_FALSE(console.Contains(engine::LogLevel::Error, "'eBTC_NONE'"));
}

TEST_F(TweenTest, ReentrantFinishIsSkippedAndOneShotCallbacksRunOnce) {
    auto* outer = Tween<UGUITweenEventActive>("Outer");
    auto* inner = Tween<UGUITweenEventActive>("Inner");
    int innerRuns = 0;
    int outerRuns = 0;
    inner->AddOnFinished(std::make_shared<FinishedCallback>(FinishedCallback{[&] { ++innerRuns; }, false}));
    inner->duration = 0.0f;
    auto once = std::make_shared<FinishedCallback>(FinishedCallback{[&] {
        ++outerRuns;
        EXPECT_EQ(UGUITweener::current(), outer);
        inner->PlayForward();  // ends at once, inside outer's finish
    }, true});
    outer->AddOnFinished(once);
    outer->AddOnFinished(once);  // already present
    outer->duration = 0.0f;
    outer->PlayForward();
    EXPECT_EQ(outerRuns, 1);
    EXPECT_EQ(innerRuns, 0);
    EXPECT_FALSE(inner->enabled());
    EXPECT_EQ(UGUITweener::current(), nullptr);
    EXPECT_TRUE(outer->onFinished.empty());  // the one-shot entry is gone
    inner->PlayForward();
    EXPECT_EQ(innerRuns, 1);
    EXPECT_EQ(inner->onFinished.size(), 1u);  // kept for the next end
}

TEST_F(TweenTest, ResetAndBackwardPlayStartFromTheOtherEnd) {
    auto* tween = Tween<UGUITweenEventActive>();
    tween->from = 10.0f;
    tween->to = 20.0f;
    tween->PlayFromBeginning(false);
    engine::PlayerLoop::RunFrame();
    EXPECT_LT(tween->tweenFactor(), 1.0f);
    EXPECT_NEAR(tween->cValue, 18.0f, 1e-4f);  // start step and Update of one 0.1 s frame
    tween->enabled(false);
    tween->ResetToBeginning();
    EXPECT_EQ(tween->cValue, 20.0f);  // backward: the start is `to`
    EXPECT_FALSE(tween->enabled());
    tween->Toggle();  // factor above 0: flips to forward
    EXPECT_EQ(tween->direction(), UGUITweener::Direction::Forward);
    EXPECT_TRUE(tween->enabled());
}

}  // namespace
}  // namespace ballpark

namespace ballpark {
namespace {

TEST_F(TweenTest, CanvasGroupTweenEndsAtToAndTheActiveKindHidesOnAHideStatus) {
    GameObject* go = GameObject::Create("Widget");
    auto* group = go->AddComponent<engine::CanvasGroup>();
    auto* fade = go->AddComponent<UGUITweenCanvasGroupAlphaActive>();
    fade->enabled(false);
    fade->ActiveStatus(ACTIVE_STATUS::eAS_DEACTIVE);
    fade->duration = 0.2f;
    fade->PlayFromBeginning(false);  // alpha runs from `to` (1) towards `from` (0)
    EXPECT_EQ(group->alpha(), 1.0f);
    engine::PlayerLoop::RunFrame();
    EXPECT_TRUE(go->activeSelf());
    EXPECT_LT(group->alpha(), 1.0f);
    engine::PlayerLoop::RunFrames(3);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(group->alpha(), 1.0f);  // ends at `to`, not `from`

    fade->ActiveStatus(ACTIVE_STATUS::eAS_ACTIVE);  // shows at once
    EXPECT_TRUE(go->activeSelf());
    fade->duration = 0.0f;
    fade->PlayFromBeginning(true);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(group->alpha(), 1.0f);

    // The plain kind takes the target alpha from a colour and has no object state.
    GameObject* other = GameObject::Create("Screen");
    auto* screenGroup = other->AddComponent<engine::CanvasGroup>();
    UGUITweenCanvasGroupAlpha::Begin(other, 0.0f, Color(1, 1, 1, 0.25f));
    EXPECT_EQ(screenGroup->alpha(), 0.25f);
    EXPECT_TRUE(other->activeSelf());
}

}  // namespace
}  // namespace ballpark
