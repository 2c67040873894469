/*
 * Drives an Animator through a small in-memory controller and checks the state, normalised time,
 * events, parameters and callbacks that come out. The fixture puts an Animator and a Listener on
 * one object and stops playback, so time moves by explicit Update calls, apart from the test that
 * runs the frame loop. Play and CrossFade queue a request that the next Update applies, which is
 * why the tests call Update(0.0f) to apply one without spending time. Most times and steps are
 * binary fractions such as 0.125, so results can be compared exactly. The hash test stands apart
 * and needs no scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/log/Console.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

// Records the events and IK passes the animator hands to its object.
class Listener : public Cloneable<Listener>, public AnimationEventReceiver, public AnimatorIKReceiver {
public:
    std::vector<std::string> events;  // "<function>@<time>"
    std::vector<int> ikLayers;
    void OnAnimationEvent(const AnimationEvent& e) override {
        events.push_back(e.functionName + "@" + std::to_string(e.time));
    }
    void OnAnimatorIK(int layerIndex) override {
        ikLayers.push_back(layerIndex);
        // Written from inside the IK pass and read back by the IK test, which shows that a goal
        // set during the callback is kept.
        GetComponent<Animator>()->SetIKPosition(AvatarIKGoal::LeftHand, Vector3(1.0f, 2.0f, 3.0f));
    }
    // Counts log entries for one function. The "@" closes the name, so "Half" would not also count
    // a function called "Halfway", and rfind from position 0 matches only at the start of the
    // entry.
    int Count(const std::string& function) const {
        int n = 0;
        for (const auto& e : events)
            if (e.rfind(function + "@", 0) == 0) ++n;
        return n;
    }
};

// Records state entries and exits as "enter:<hash>" / "exit:<hash>".
class StateLog : public StateMachineBehaviour {
public:
    std::vector<std::string> lines;
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override {
        // The short name hash is logged because it exists even for a state that was built from a
        // hash and has no name.
        lines.push_back("enter:" + std::to_string(info.shortNameHash));
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override {
        lines.push_back("exit:" + std::to_string(info.shortNameHash));
    }
};

// Shared by the controller, which builds a state from this hash alone, and by the test that
// reaches that state by name.
const std::int32_t kHitHash = Animator::StringToHash("B_L_hit");

AnimationClip Clip(const std::string& name, float length, bool loop, std::vector<AnimationEvent> events = {}) {
    AnimationClip c;
    c.name = name;
    c.length = length;
    c.isLooping = loop;
    c.events = std::move(events);
    return c;
}

AnimationEvent Event(const std::string& function, float time) {
    AnimationEvent e;
    e.functionName = function;
    e.time = time;
    return e;
}

// States of the base layer: "Idle" (default, 2 s loop), "Loop" (1 s loop, events at 0 and 0.5),
// "Clamp" (1 s clamped, event at 1), a state known only by the hash of "B_L_hit" (0.5 s),
// "Empty" (no clip), "Slow" (1 s loop at state speed 0.5), "Intro" (1 s, to "Intro_Loop" at its
// end), "Intro_Loop"; "Wait" goes to "Clamp" on the trigger "Go". Layer "Upper" has "Wave".
std::shared_ptr<AnimatorController> MakeController(std::shared_ptr<StateLog> log = nullptr) {
    auto c = std::make_shared<AnimatorController>();
    c->name = "test";
    c->AddLayer("Base Layer");
    // The tests expect layer 0 to start here, and to come back here when the animator is disabled
    // or copied.
    c->AddState(AnimatorState("Idle", Clip("Idle", 2.0f, true)));
    // The clips with events last 1 s, so an event time reads the same in seconds and as a fraction
    // of the clip. Changing a length here would break the expected event counts and normalised
    // times.
    c->AddState(AnimatorState("Loop", Clip("Loop", 1.0f, true, {Event("Step", 0.0f), Event("Half", 0.5f)})));
    c->AddState(AnimatorState("Clamp", Clip("Clamp", 1.0f, false, {Event("End", 1.0f)})));
    // Neither the state nor its clip is given a name, so no "Base Layer." path can be formed and
    // fullPathHash stays 0.
    c->AddState(AnimatorState(kHitHash, Clip("", 0.5f, false)));
    c->AddState(AnimatorState("Empty"));
    c->AddState(AnimatorState("Slow", Clip("Slow", 1.0f, true), 0.5f));
    // With an exit time, no condition and no duration set, the change to "Intro_Loop" happens
    // within the update that reaches the end of the clip, without a visible fade.
    c->AddState(AnimatorState("Intro", Clip("Intro", 1.0f, false))).AddTransition("Intro_Loop").hasExitTime = true;
    c->AddState(AnimatorState("Intro_Loop", Clip("Intro_Loop", 1.0f, true)));
    // The references to the state and its transition are finished with before another state is
    // added, since adding to a container may move its elements.
    auto& wait = c->AddState(AnimatorState("Wait", Clip("Wait", 1.0f, true)));
    auto& onGo = wait.AddTransition("Clamp");
    onGo.conditions.push_back({AnimatorConditionMode::If, "Go", 0.0f});
    // A fraction of the source state's length: 0.5 of the 1 s "Wait" clip gives a fade of 0.5 s.
    onGo.duration = 0.5f;
    // Index 1 is "Loop" because it is added second. Inserting a state before it would hang the log
    // on the wrong state.
    if (log) c->layers[0].states[1].behaviours.push_back(log);  // "Loop"
    // The base layer leaves this flag alone, so the IK test can tell a layer that asks for the
    // pass from one that does not.
    c->AddLayer("Upper").iKPass = true;
    c->AddState(AnimatorState("Wave", Clip("Wave", 1.0f, true)), 1);
    c->AddParameter("AIPlayer", AnimatorControllerParameterType::Bool);
    // The defaults 0.25 and 3 differ from zero, so a read that falls back to zero cannot pass for
    // a default that was applied.
    c->AddParameter("BLR", AnimatorControllerParameterType::Float).defaultFloat = 0.25f;
    c->AddParameter("Count", AnimatorControllerParameterType::Int).defaultInt = 3;
    c->AddParameter("Go", AnimatorControllerParameterType::Trigger);
    return c;
}

class AnimatorTest : public ::testing::Test {
protected:
    // Both resets come first, so objects and a virtual clock left by an earlier test cannot affect
    // the one about to run.
    void SetUp() override {
        Scene::Reset();
        Time::Reset();
        go = GameObject::Create("Body");
        animator = go->AddComponent<Animator>();
        listener = go->AddComponent<Listener>();
        animator->runtimeAnimatorController(MakeController());
        animator->StopPlayback();  // driven by hand unless a test says otherwise
    }
    void TearDown() override { Scene::Reset(); }

    // Reads layer 0 afresh on each call. The result is a snapshot, so one saved before an Update
    // does not follow the animator.
    AnimatorStateInfo Current() const { return animator->GetCurrentAnimatorStateInfo(0); }
    // Makes n separate updates rather than one of n × dt. The difference matters to event tests,
    // where a step may end exactly on an event that the next step must not raise again.
    void Steps(int n, float dt) {
        for (int i = 0; i < n; ++i) animator->Update(dt);
    }

    // Plain pointers to objects created in the scene. The fixture does not delete them, and they
    // must not be used once Scene::Reset has run.
    GameObject* go = nullptr;
    Animator* animator = nullptr;
    Listener* listener = nullptr;
};

TEST(AnimatorHashTest, StringToHashIsCrc32OfTheUtf8Bytes) {
    struct Case {
        const char* text;
        std::uint32_t crc;
    };
    // The hash is a signed 32-bit value, so it is cast before the comparison: 0xE8B7BE43 would be
    // negative as an int32. 0xCBF43926 for "123456789" is the well-known check value of the common
    // CRC-32.
    for (const Case& c : {Case{"", 0u}, Case{"a", 0xE8B7BE43u}, Case{"abc", 0x352441C2u}, Case{"123456789", 0xCBF43926u},
                          Case{"The quick brown fox jumps over the lazy dog", 0x414FA339u}})
        EXPECT_EQ(static_cast<std::uint32_t>(Animator::StringToHash(c.text)), c.crc) << c.text;
}

// No Update has run yet, so assigning the controller must be enough to put both layers in a
// readable state at time 0.
TEST_F(AnimatorTest, StartsInTheDefaultStateOfEachLayer) {
    EXPECT_TRUE(Current().IsName("Idle"));
    EXPECT_TRUE(Current().IsName("Base Layer.Idle"));
    EXPECT_EQ(Current().normalizedTime, 0.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Wave"));
    EXPECT_FALSE(animator->IsInTransition(0));
}

TEST_F(AnimatorTest, PlayByNameByHashAndByFullPathReachTheSameState) {
    const std::int32_t loop = Animator::StringToHash("Loop");
    const std::int32_t full = Animator::StringToHash("Base Layer.Loop");
    for (int form = 0; form < 3; ++form) {
        // Goes back to "Idle" before each form, so the check that the request is still waiting has
        // a different state to see.
        animator->Play("Idle", 0, 0.0f);
        animator->Update(0.0f);
        // Layer -1 leaves the layer to be found from the state, while the full path form below
        // names layer 0.
        if (form == 0) animator->Play("Loop", -1, 0.25f);
        if (form == 1) animator->Play(loop, -1, 0.25f);
        if (form == 2) animator->Play(full, 0, 0.25f);
        EXPECT_TRUE(Current().IsName("Idle")) << "a request waits for the next update, form " << form;
        animator->Update(0.0f);
        EXPECT_EQ(Current().shortNameHash, loop) << form;
        EXPECT_EQ(Current().fullPathHash, full) << form;
        EXPECT_EQ(Current().normalizedTime, 0.25f) << form;
        EXPECT_EQ(Current().length, 1.0f) << form;
        EXPECT_TRUE(Current().loop) << form;
    }
    // A state known only by its hash: reached by name or hash; no full path.
    animator->Play("B_L_hit");
    animator->Update(0.0f);
    EXPECT_EQ(Current().shortNameHash, kHitHash);
    EXPECT_TRUE(Current().IsName("B_L_hit"));
    EXPECT_EQ(Current().fullPathHash, 0);
    EXPECT_EQ(Current().length, 0.5f);
    // Layer -1 finds a state of another layer.
    animator->Play("Wave", -1, 0.5f);
    animator->Update(0.0f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.5f);
}

// "Loop" lasts 1 s, so 0.5 plus two steps of 0.125 s gives 0.75, and a Play without a time must
// leave that alone because the state is already current. "Clamp" is a different state, so the same
// call form starts it at 0.
TEST_F(AnimatorTest, PlayWithoutTimeKeepsTheCurrentStateAndStartsAnotherAtZero) {
    animator->Play("Loop", 0, 0.5f);
    Steps(2, 0.125f);  // 0.75
    animator->Play("Loop");
    animator->Update(0.0f);
    EXPECT_EQ(Current().normalizedTime, 0.75f);
    animator->Play("Clamp");
    animator->Update(0.0f);
    EXPECT_TRUE(Current().IsName("Clamp"));
    EXPECT_EQ(Current().normalizedTime, 0.0f);
    animator->Play("Clamp", 0, 0.5f);  // an explicit time restarts there
    animator->Update(0.0f);
    EXPECT_EQ(Current().normalizedTime, 0.5f);
}

// The expected value is start + steps × dt × animator speed × state speed / clip length. For
// "Idle" that is 0.5 + 4 × 0.25 / 2 = 1.0, and for "Slow" 4 × 0.25 × 0.5 / 1 = 0.5. The result is
// not wrapped or clamped, so it can pass 1 or fall below 0.
TEST_F(AnimatorTest, NormalisedTimeAfterKnownSteps) {
    struct Case {
        const char* state;
        float start;
        float speed;
        int steps;
        float dt;
        float expected;
    };
    const Case cases[] = {
        {"Loop", 0.0f, 1.0f, 10, 0.125f, 1.25f},   // a looping clip counts its passes
        {"Clamp", 0.0f, 1.0f, 12, 0.125f, 1.5f},   // a clamped clip counts on past its end
        {"Idle", 0.5f, 1.0f, 4, 0.25f, 1.0f},      // 2 s clip
        {"B_L_hit", 0.0f, 1.0f, 3, 0.125f, 0.75f}, // 0.5 s clip
        {"Empty", 0.0f, 1.0f, 4, 0.125f, 0.5f},    // no clip: runs as 1 s
        {"Slow", 0.0f, 1.0f, 4, 0.25f, 0.5f},      // state speed 0.5
        {"Loop", 0.25f, 2.0f, 3, 0.125f, 1.0f},    // animator speed 2
        {"Loop", 0.25f, 0.0f, 5, 0.25f, 0.25f},    // speed 0 freezes
        {"Loop", 0.5f, -1.0f, 3, 0.25f, -0.25f},   // negative speed runs backwards
    };
    for (const Case& c : cases) {
        animator->speed(c.speed);
        // No zero update follows, so the first step both applies the request and advances by its
        // full dt. Ten steps of 0.125 s therefore count as 1.25 s, not 1.125 s.
        animator->Play(c.state, 0, c.start);
        Steps(c.steps, c.dt);
        EXPECT_EQ(Current().normalizedTime, c.expected) << c.state << " speed " << c.speed;
    }
}

TEST_F(AnimatorTest, TheFrameLoopAdvancesByDeltaTimeTimesSpeedWhilePlaying) {
    // Fixes each frame at 0.25 s, so the result does not depend on how fast the machine runs.
    Time::UseVirtualClock(0.25);
    animator->StartPlayback();
    animator->speed(0.5f);
    animator->Play("Loop", 0, 0.0f);
    PlayerLoop::RunFrames(4);  // 4 × 0.25 s × 0.5
    EXPECT_TRUE(Current().IsName("Loop"));
    EXPECT_EQ(Current().normalizedTime, 0.5f);

    animator->StopPlayback();  // the model holds its pose; a manual update still works
    PlayerLoop::RunFrames(2);
    EXPECT_EQ(Current().normalizedTime, 0.5f);
    // 0.5 s at the speed of 0.5 set above adds 0.25 to the held 0.5.
    animator->Update(0.5f);
    EXPECT_EQ(Current().normalizedTime, 0.75f);

    animator->StartPlayback();
    animator->enabled(false);  // disabled: back to the default state, no frame advance
    PlayerLoop::RunFrames(2);
    EXPECT_TRUE(Current().IsName("Idle"));
    EXPECT_EQ(Current().normalizedTime, 0.0f);
    animator->Play("Loop", 0, 0.0f);
    animator->Update(0.5f);  // manual drive of a disabled animator
    EXPECT_EQ(Current().normalizedTime, 0.25f);
}

// CrossFade takes its duration as a fraction of the target's length and its offset as normalised
// time, while CrossFadeInFixedTime takes both in seconds. In the first row 0.5 × 1 s is four steps
// of 0.125 s, and "Clamp" moves from 0.25 to 0.25 + 0.5 = 0.75.
TEST_F(AnimatorTest, CrossFadeLastsAFractionOfTheTargetsLengthFromTheOffset) {
    struct Case {
        const char* target;
        float duration;
        bool fixed;
        float offset;
        int stepsInFade;    // 0.125 s steps before the fade completes
        float targetAtEnd;  // the target's normalised time when it becomes current
    };
    const Case cases[] = {
        {"Clamp", 0.5f, false, 0.25f, 4, 0.75f},  // 0.5 × 1 s
        {"Idle", 0.25f, false, 0.0f, 4, 0.25f},   // 0.25 × 2 s
        {"B_L_hit", 0.5f, false, 0.0f, 2, 0.5f},  // 0.5 × 0.5 s
        {"Clamp", 0.375f, true, 0.25f, 3, 0.625f},   // seconds; the offset in seconds too
        {"Idle", 0.25f, true, 0.5f, 2, 0.375f},      // 0.5 s of a 2 s clip = 0.25, plus 2 × 0.0625
    };
    for (const Case& c : cases) {
        animator->Play("Loop", 0, 0.0f);
        // Makes "Loop" current before the fade is requested. Otherwise the source of the fade
        // could still be the target of the row before.
        animator->Update(0.0f);
        if (c.fixed)
            animator->CrossFadeInFixedTime(c.target, c.duration, -1, c.offset);
        else
            animator->CrossFade(c.target, c.duration, -1, c.offset);
        // Starts the fade without using up any of it, so the steps counted below cover its whole
        // length.
        animator->Update(0.0f);
        ASSERT_TRUE(animator->IsInTransition(0)) << c.target;
        EXPECT_TRUE(Current().IsName("Loop"));
        EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName(c.target));
        // Starts at 1 because the last of the steps is taken after the loop, where the fade must
        // end exactly.
        for (int i = 1; i < c.stepsInFade; ++i) {
            animator->Update(0.125f);
            EXPECT_TRUE(animator->IsInTransition(0)) << c.target << " step " << i;
        }
        animator->Update(0.125f);
        EXPECT_FALSE(animator->IsInTransition(0)) << c.target;
        EXPECT_TRUE(Current().IsName(c.target));
        EXPECT_EQ(Current().normalizedTime, c.targetAtEnd) << c.target;
        // Once the fade is over there is no next state, and its info reads as hash 0.
        EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).shortNameHash, 0);
    }
}

TEST_F(AnimatorTest, CrossFadeToTheStatePlayingRestartsOnlyWithAnOffset) {
    animator->Play("Loop", 0, 0.5f);
    animator->Update(0.0f);
    animator->CrossFade("Loop", 0.1f);  // no offset: nothing to do
    animator->Update(0.0f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(Current().normalizedTime, 0.5f);

    animator->CrossFade("Loop", 0.0f, -1, 0.25f);  // zero length with an offset: restarts there
    animator->Update(0.0f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(Current().normalizedTime, 0.25f);

    animator->CrossFade("Loop", 0.5f, -1, 0.0f);  // a fade into a fresh pass of the same state
    // Applies the request and moves both passes by 0.125: the old one from 0.25 to 0.375, the new
    // one from 0 to 0.125. With a 0.5 s fade both are still running.
    animator->Update(0.125f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(Current().normalizedTime, 0.375f);
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).normalizedTime, 0.125f);
}

TEST_F(AnimatorTest, AFadeDuringAFadeTakesOverFromTheStateBeingFadedInto) {
    animator->Play("Loop", 0, 0.0f);
    animator->CrossFade("Clamp", 1.0f, -1, 0.0f);
    // A quarter of the way into a 1 s fade, "Clamp" is still the next state and stands at 0.25.
    // That is the time it must keep when the second fade makes it the current state.
    animator->Update(0.25f);
    animator->CrossFade("Idle", 0.25f, -1, 0.0f);
    animator->Update(0.0f);
    EXPECT_TRUE(Current().IsName("Clamp"));
    EXPECT_EQ(Current().normalizedTime, 0.25f);
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Idle"));
    animator->Play("Idle");  // a play ends the fade, keeping the faded-into state's time
    animator->Update(0.0f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(Current().IsName("Idle"));
}

TEST_F(AnimatorTest, SpeedZeroFreezesAFade) {
    animator->CrossFade("Clamp", 0.5f, -1, 0.0f);
    animator->Update(0.0f);
    animator->speed(0.0f);
    // 2.5 s in all, five times the 0.5 s fade, so the fade would have ended long before if it
    // ignored the animator's speed.
    Steps(10, 0.25f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).normalizedTime, 0.0f);
    animator->speed(1.0f);
    animator->Update(0.5f);
    EXPECT_FALSE(animator->IsInTransition(0));
}

// The start time itself counts as passed; after that a step covers the times after its beginning
// up to and including its end. From 0.2, one step of 2.6 s reaches 2.8 and so passes "Step" at 1
// and 2 and "Half" at 0.5, 1.5 and 2.5.
TEST_F(AnimatorTest, EventsFireOncePerPassIncludingWrapsAndExactTimes) {
    struct Case {
        const char* state;
        float start;
        int steps;
        float dt;
        int step;  // "Step" at 0 of "Loop"
        int half;  // "Half" at 0.5 of "Loop"
        int end;   // "End" at 1 of "Clamp"
    };
    const Case cases[] = {
        {"Loop", 0.0f, 8, 0.25f, 3, 2, 0},   // start, wraps at 1 and 2; halves at 0.5 and 1.5
        {"Loop", 0.2f, 1, 2.6f, 2, 3, 0},    // one step over several wraps
        {"Loop", 0.5f, 1, 0.0f, 0, 1, 0},    // a start exactly on an event
        {"Loop", 0.5f, 3, 0.125f, 0, 1, 0},  // ... is not raised again as time moves on
        {"Clamp", 0.0f, 8, 0.25f, 0, 0, 1},  // a clamped clip's end, once, though time goes on
        {"Clamp", 0.5f, 2, 0.25f, 0, 0, 1},  // a step ending exactly on the event
    };
    for (const Case& c : cases) {
        animator->Play(c.state, 0, c.start);
        // Enters the state at its start time, which raises an event lying exactly there. The steps
        // that follow must not raise it a second time.
        animator->Update(0.0f);
        Steps(c.steps, c.dt);
        EXPECT_EQ(listener->Count("Step"), c.step) << c.state << " from " << c.start;
        EXPECT_EQ(listener->Count("Half"), c.half) << c.state << " from " << c.start;
        EXPECT_EQ(listener->Count("End"), c.end) << c.state << " from " << c.start;
        listener->events.clear();
        // "Idle" has no events, so leaving the state this way adds nothing to the log that was
        // just cleared for the next row.
        animator->Play("Idle", 0, 0.0f);
        animator->Update(0.0f);
    }
}

TEST_F(AnimatorTest, EventsArriveInTheOrderTheyArePassed) {
    // Starts past "Half", so the first event met is the "Step" of the following pass. The log
    // shows 0 and 0.5 rather than 1 and 1.5 because it holds the events' own times.
    animator->Play("Loop", 0, 0.75f);
    animator->Update(0.0f);
    animator->Update(1.0f);  // 0.75 -> 1.75: Step at 1, Half at 1.5
    EXPECT_EQ(listener->events, (std::vector<std::string>{"Step@0.000000", "Half@0.500000"}));
}

TEST_F(AnimatorTest, AnEventWithoutReceiverIsReported) {
    // This object has an Animator but no receiver, so the "Step" at the start of "Loop" has
    // nowhere to go and the warning must name it.
    GameObject* bare = GameObject::Create("Bare");
    auto* a = bare->AddComponent<Animator>();
    a->runtimeAnimatorController(MakeController());
    ConsoleCapture capture;
    a->Play("Loop", 0, 0.0f);
    a->Update(0.0f);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"Step\""));
}

TEST_F(AnimatorTest, AStateFoundNowhereWarnsAndChangesNothing) {
    animator->Play("Loop", 0, 0.5f);
    animator->Update(0.0f);
    ConsoleCapture capture;
    animator->Play("NoSuchState");
    // A hash cannot be turned back into a name, so the warning is expected to show the number.
    animator->CrossFade(12345, 0.1f);
    animator->Play("Loop", 1);   // exists, but not on that layer
    animator->Play("Loop", 7);   // no such layer
    // Gives a wrongly queued request the chance to take effect before the state is checked.
    animator->Update(0.0f);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 4u);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"NoSuchState\" not found"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "12345 not found"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "invalid layer index 7"));
    EXPECT_TRUE(Current().IsName("Loop"));
    EXPECT_EQ(Current().normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, RequestsWithoutControllerOrOnAnInactiveObjectWarnAndDoNothing) {
    GameObject* bare = GameObject::Create("Bare");
    auto* none = bare->AddComponent<Animator>();
    ConsoleCapture capture;
    none->Play("Loop");
    none->Update(0.1f);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "without a controller"));
    EXPECT_FALSE(none->isInitialized());

    go->SetActive(false);
    EXPECT_FALSE(animator->isInitialized());
    animator->Play("Loop");
    animator->SetBool("AIPlayer", true);
    // One warning for Play without a controller, one for Play and one for SetBool on the inactive
    // object. The Update without a controller adds none.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 3u);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Play while the object is inactive"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"AIPlayer\" set while the object is inactive"));
    go->SetActive(true);
    // The refused calls are dropped, not kept until the object is active again, so this update
    // finds nothing to apply.
    animator->Update(0.0f);
    EXPECT_TRUE(Current().IsName("Idle"));
    EXPECT_FALSE(animator->GetBool("AIPlayer"));
}

TEST_F(AnimatorTest, Parameters) {
    EXPECT_FALSE(animator->GetBool("AIPlayer"));
    EXPECT_EQ(animator->GetFloat("BLR"), 0.25f);
    EXPECT_EQ(animator->GetInteger("Count"), 3);
    animator->SetBool("AIPlayer", true);
    animator->SetFloat(Animator::StringToHash("BLR"), -0.75f);
    animator->SetInteger("Count", 7);
    EXPECT_TRUE(animator->GetBool(Animator::StringToHash("AIPlayer")));
    EXPECT_EQ(animator->GetFloat("BLR"), -0.75f);
    EXPECT_EQ(animator->GetInteger("Count"), 7);
    animator->SetTrigger("Go");
    EXPECT_TRUE(animator->GetBool("Go"));
    animator->ResetTrigger("Go");
    EXPECT_FALSE(animator->GetBool("Go"));

    ConsoleCapture capture;
    animator->SetFloat("Missing", 1.0f);
    animator->SetFloat("Count", 1.0f);  // an Int
    EXPECT_EQ(animator->GetFloat("Missing"), 0.0f);
    // The two sets and the read of "Missing" warn once each. The read still returns 0, and the set
    // with the wrong type leaves "Count" at 7.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 3u);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"Missing\" does not exist"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "is of type Int, not Float"));
    EXPECT_EQ(animator->GetInteger("Count"), 7);

    animator->enabled(false);  // a reset restores the defaults
    EXPECT_FALSE(animator->GetBool("AIPlayer"));
    EXPECT_EQ(animator->GetInteger("Count"), 3);
}

TEST_F(AnimatorTest, TransitionsByExitTimeAndByTrigger) {
    animator->Play("Intro", 0, 0.0f);
    animator->Update(0.0f);
    // Stops at 0.875 of the 1 s clip, just short of the exit time, so the next 0.125 s lands
    // exactly on it.
    animator->Update(0.875f);
    EXPECT_TRUE(Current().IsName("Intro"));
    animator->Update(0.125f);  // reaches its end: on to the loop at once
    EXPECT_TRUE(Current().IsName("Intro_Loop"));
    EXPECT_EQ(Current().normalizedTime, 0.0f);

    animator->Play("Wait", 0, 0.0f);
    // One and a half passes without the trigger: a transition with a condition must not fire just
    // because the clip has ended.
    Steps(3, 0.5f);
    EXPECT_TRUE(Current().IsName("Wait"));
    animator->SetTrigger("Go");
    // The set trigger starts the 0.5 s fade here, and 0.25 s is too short to finish it. The
    // trigger is reset when the transition is taken, not when the fade ends.
    animator->Update(0.25f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_FALSE(animator->GetBool("Go"));  // consumed
    animator->Update(0.5f);                 // 0.5 of the source's 1 s
    EXPECT_TRUE(Current().IsName("Clamp"));
}

TEST_F(AnimatorTest, StateBehavioursAreToldOfEntryAndExit) {
    // The test and the controller hold the same log object, so what the animator reports to the
    // behaviour can be read here directly.
    auto log = std::make_shared<StateLog>();
    animator->runtimeAnimatorController(MakeController(log));
    const std::string loop = std::to_string(Animator::StringToHash("Loop"));
    animator->Play("Loop", 0, 0.0f);
    animator->Update(0.0f);
    animator->CrossFade("Clamp", 0.25f, -1, 0.0f);
    // Half of the 0.25 s fade. "Loop" has not been left yet, so no exit may be logged until the
    // second half is done; "Clamp" has no behaviour, so its entry leaves no line.
    animator->Update(0.125f);
    EXPECT_EQ(log->lines, (std::vector<std::string>{"enter:" + loop}));
    animator->Update(0.125f);
    EXPECT_EQ(log->lines, (std::vector<std::string>{"enter:" + loop, "exit:" + loop}));
}

TEST_F(AnimatorTest, TheIKPassRunsOnLayersThatAskForIt) {
    // The pass runs even when no time goes by. Layer 1, "Upper", is the one with the flag set, so
    // its index alone is expected.
    animator->Update(0.0f);
    EXPECT_EQ(listener->ikLayers, (std::vector<int>{1}));
    EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::LeftHand), Vector3(1.0f, 2.0f, 3.0f));
    listener->enabled(false);
    animator->Update(0.0f);
    // The size is still 1 because a disabled receiver is left out of the second pass.
    EXPECT_EQ(listener->ikLayers.size(), 1u);
}

TEST_F(AnimatorTest, CallbacksMayCallTheAnimator) {
    // Calls back into the animator while its Update is still raising events, so Play must not
    // change the state under the running update.
    class Restarter : public Cloneable<Restarter>, public AnimationEventReceiver {
    public:
        void OnAnimationEvent(const AnimationEvent& e) override {
            if (e.functionName == "End") GetComponent<Animator>()->Play("Loop", 0, 0.0f);
        }
    };
    go->AddComponent<Restarter>();
    animator->Play("Clamp", 0, 0.5f);
    animator->Update(0.0f);
    // Takes "Clamp" from 0.5 to its end at 1, which raises "End" and so queues the Play from
    // inside the callback.
    animator->Update(0.5f);
    EXPECT_TRUE(Current().IsName("Clamp"));  // the request waits for the next update
    animator->Update(0.0f);
    EXPECT_TRUE(Current().IsName("Loop"));
}

// The copy takes over the settings, which are the shared controller and the speed, but not the
// play position: the source is at 0.5 in "Loop" while the copy begins in "Idle".
TEST_F(AnimatorTest, ACopyStartsFreshWithTheSameController) {
    animator->Play("Loop", 0, 0.5f);
    animator->Update(0.0f);
    animator->speed(0.5f);
    GameObject* copy = Instantiate(go);
    auto* other = copy->GetComponent<Animator>();
    EXPECT_EQ(other->runtimeAnimatorController(), animator->runtimeAnimatorController());
    EXPECT_EQ(other->speed(), 0.5f);
    EXPECT_TRUE(other->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

// The exception comes from the call itself, not from a later Update. A negative speed is allowed
// and plays backwards, but a negative time step or fade length is refused.
TEST_F(AnimatorTest, BadNumbersThrow) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_THROW(animator->speed(nan), std::invalid_argument);
    EXPECT_THROW(animator->Update(-0.1f), std::invalid_argument);
    EXPECT_THROW(animator->Update(inf), std::invalid_argument);
    EXPECT_THROW(animator->Play("Loop", 0, nan), std::invalid_argument);
    EXPECT_THROW(animator->CrossFade("Loop", -0.1f), std::invalid_argument);
    EXPECT_THROW(animator->CrossFade("Loop", 0.1f, -1, inf), std::invalid_argument);
}

}  // namespace
