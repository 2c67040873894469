// The timeline player's activation track: objects active inside their spans, each activation once,
// the stop at the end; and the animator a template names.
#include "engine/anim/PlayableDirector.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

class Counter : public Cloneable<Counter> {
public:
    // Counts activations, so a director that switched an object off and on again inside its span
    // would show up as a number above 1.
    void OnEnable() override { ++enabled; }
    int enabled = 0;
};

class PlayableDirectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene::Reset();
        Time::Reset();
    }
    void TearDown() override { Scene::Reset(); }
};

TEST_F(PlayableDirectorTest, ActivatesEachClipInsideItsSpanAndStopsAtTheEnd) {
    auto* director = GameObject::Create("Timeline")->AddComponent<PlayableDirector>();
    GameObject* early = GameObject::Create("Early");
    GameObject* late = GameObject::Create("Late");
    // Switched off before the Counter is added, so the count starts at 0 and the one activation
    // expected later is the director's own.
    late->SetActive(false);
    auto* counter = late->AddComponent<Counter>();
    director->duration(1.0f);
    director->AddActivation(early, 0.0f, 0.5f);
    // This span outlasts the 1 s timeline, so "Late" is still active when the director stops at
    // its end.
    director->AddActivation(late, 0.5f, 2.0f);
    director->Play();
    EXPECT_EQ(director->state(), PlayState::Playing);
    EXPECT_TRUE(early->activeSelf());
    EXPECT_FALSE(late->activeSelf());
    // Runs until just past the switch at 0.5, with 1000 frames as the limit so that a director
    // that does not advance cannot hang the test.
    PlayerLoop::RunUntil([&] { return director->time() >= 0.6f; }, 1000);
    EXPECT_FALSE(early->activeSelf());
    EXPECT_TRUE(late->activeSelf());
    PlayerLoop::RunFrames(200);
    // Reaching the end leaves the director paused with its time held at the duration, not run past
    // it or wound back to 0.
    EXPECT_EQ(director->state(), PlayState::Paused);
    EXPECT_FLOAT_EQ(director->time(), 1.0f);
    EXPECT_EQ(counter->enabled, 1);
    // Stop rewinds the time to 0 without applying the track again, since "Late" would be inactive
    // at time 0.
    director->Stop();
    EXPECT_FLOAT_EQ(director->time(), 0.0f);
    EXPECT_TRUE(late->activeSelf());  // the objects keep their state
}

TEST_F(PlayableDirectorTest, ATemplateAnimatorHasTheStatesItNames) {
    // "states" lists a state by name alone, while an entry in "clips" also gives the state its
    // length and looping.
    auto asset = TemplateAsset::Parse("HR", R"({ "name": "HR", "components": [ { "type": "Animator", "states": ["Homerun"],
        "clips": [ { "name": "Idle", "length": 2.5, "loop": true } ] } ] })");
    GameObject* hr = asset->Instantiate();
    auto* animator = hr->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    animator->Play("Homerun");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Homerun"));
    animator->Play("Idle");
    animator->Update(0.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 2.5f);
    // A length of 0 is refused while the template is read, as normalised time is found by dividing
    // by the length.
    EXPECT_THROW(TemplateAsset::Parse("Bad", R"({ "name": "Bad", "components": [ { "type": "Animator",
        "clips": [ { "name": "X", "length": 0 } ] } ] })"), AssetFormatError);
    // A transition to a state the animator does not have is a malformed template too.
    EXPECT_THROW(TemplateAsset::Parse("Lost", R"({ "name": "Lost", "components": [ { "type": "Animator",
        "clips": [ { "name": "Start", "length": 1, "transitions": [ { "to": "Nowhere", "exitTime": 1 } ] } ] } ] })"),
                 AssetFormatError);
}

class EventLog : public Cloneable<EventLog>, public AnimationEventReceiver {
public:
    // Joins the function and its string parameter, so one comparison checks that both came through
    // from the template.
    void OnAnimationEvent(const AnimationEvent& e) override { calls.push_back(e.functionName + ":" + e.stringParameter); }
    std::vector<std::string> calls;
};

TEST_F(PlayableDirectorTest, ATemplateAnimatorTakesItsTransitionsAndRaisesItsEvents) {
    auto asset = TemplateAsset::Parse("M", R"({ "name": "M", "components": [ { "type": "Animator", "ints": ["PicState"],
        "clips": [ { "name": "Start", "length": 0.5, "transitions": [ { "to": "Wait", "exitTime": 1 } ] },
                   { "name": "Wait", "length": 1, "loop": true,
                     "transitions": [ { "to": "Pic", "int": "PicState", "equals": 1 } ] },
                   { "name": "Pic", "length": 0.4, "events": [ { "time": 0.5, "function": "Say", "string": "HI" } ] } ] } ] })");
    GameObject* go = asset->Instantiate();
    auto* animator = go->GetComponent<Animator>();
    auto* log = go->AddComponent<EventLog>();
    // "Start" lasts 0.5 s and leaves at exit time 1, its end, so 0.6 s is enough to arrive in
    // "Wait".
    animator->Update(0.6f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Wait"));
    // Three full passes of "Wait" without leaving it, because "PicState" does not equal 1 yet.
    animator->Update(3.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Wait"));  // no condition yet
    animator->SetInteger("PicState", 1);
    animator->Update(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Pic"));
    // The event time is a fraction of the clip: 0.5 of 0.4 s is 0.2 s, which this step passes.
    // Read as seconds, 0.5 would lie beyond the end of the clip.
    animator->Update(0.3f);
    EXPECT_EQ(log->calls, std::vector<std::string>{"Say:HI"});
    // The target exists, but the transition has neither an exit time nor a condition, so nothing
    // would say when to take it.
    EXPECT_THROW(TemplateAsset::Parse("Bad", R"({ "name": "Bad", "components": [ { "type": "Animator",
        "clips": [ { "name": "X", "transitions": [ { "to": "X" } ] } ] } ] })"), AssetFormatError);
}

TEST_F(PlayableDirectorTest, ATemplateClipMovesToItsNextStateOncePlayedThrough) {
    auto asset = TemplateAsset::Parse("Pack", R"({ "name": "Pack", "components": [ { "type": "Animator",
        "clips": [ { "name": "Idle", "loop": true }, { "name": "Gold", "length": 0.5, "next": "Gold_Loop" },
                   { "name": "Gold_Loop", "loop": true } ] } ] })");
    auto* animator = asset->Instantiate()->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    animator->Play("Gold");
    // 0.4 s of the 0.5 s clip, so "Gold" is still playing. The next 0.2 s carries it past the end,
    // and "next" must move on without any condition being set.
    animator->Update(0.4f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Gold"));
    animator->Update(0.2f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Gold_Loop"));
    // Parse and Instantiate stand in one expression, so the unknown "next" may be refused at
    // either step, with any standard exception.
    EXPECT_THROW(TemplateAsset::Parse("Bad", R"({ "name": "Bad", "components": [ { "type": "Animator",
        "clips": [ { "name": "X", "next": "Nowhere" } ] } ] })")->Instantiate(), std::exception);
}

}  // namespace
}  // namespace engine
