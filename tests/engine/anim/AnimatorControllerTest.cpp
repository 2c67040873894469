/*
 * Checks which animator controllers are accepted and how clip overrides play. The tests start from
 * the small valid controller that Base() builds and either damage a copy or put an override on top
 * of it. Faults must surface as std::invalid_argument with a message that names them, both from
 * Validate() and when a controller is given to an Animator. Tests that need an Animator create it
 * in the global scene and reset that scene before and after, so no object passes from one test to
 * the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/log/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

// Returns a new controller by value, so each caller can damage its own. It has one layer with two
// states, 0 waiting and 1 throwing, and no transitions.
AnimatorController Base() {
    AnimatorController c;
    c.name = "base";
    c.AddLayer("Base Layer");
    c.AddState(AnimatorState("P_RO_wait_1", AnimationClip{"P_RO_wait_1", 2.0f, true, {}}));
    c.AddState(AnimatorState("P_RO_throw_1", AnimationClip{"P_RO_throw_1", 1.0f, false, {}}));
    c.AddParameter("Speed", AnimatorControllerParameterType::Float);
    c.AddParameter("Go", AnimatorControllerParameterType::Trigger);
    return c;
}

TEST(AnimatorControllerTest, ValidateNamesTheFault) {
    struct Case {
        // A part of the expected message, not the whole text.
        const char* fault;
        std::function<void(AnimatorController&)> spoil;
    };
    // Each entry breaks one rule of an otherwise valid controller. The numbers follow from Base():
    // default state 2 is one past its two states, and an event at 1.5 lies outside the clip's 0..1
    // range.
    const Case cases[] = {
        {"not the hash of the name", [](AnimatorController& c) { c.layers[0].states[0].nameHash = 7; }},
        {"two states with the same hash",
         [](AnimatorController& c) { c.AddState(AnimatorState(Animator::StringToHash("P_RO_wait_1"))); }},
        {"clip length", [](AnimatorController& c) { c.layers[0].states[1].motion.length = -1.0f; }},
        {"speed not finite", [](AnimatorController& c) { c.layers[0].states[1].speed = std::numeric_limits<float>::infinity(); }},
        {"time outside 0..1",
         [](AnimatorController& c) { c.layers[0].states[0].motion.events.push_back({1.5f, "Late", "", 0.0f, 0}); }},
        {"default state", [](AnimatorController& c) { c.layers[0].defaultState = 2; }},
        {"missing state", [](AnimatorController& c) { c.layers[0].states[0].AddTransition("Nowhere").hasExitTime = true; }},
        {"neither exit time nor condition", [](AnimatorController& c) { c.layers[0].states[0].AddTransition("P_RO_throw_1"); }},
        {"missing parameter",
         [](AnimatorController& c) {
             c.layers[0].states[0].AddTransition("P_RO_throw_1").conditions.push_back({AnimatorConditionMode::If, "No", 0.0f});
         }},
        {"does not fit",
         [](AnimatorController& c) {
             // Speed is a Float parameter, and Equals is not a mode that a Float accepts. The
             // parameter does exist, so this is a different fault from the missing one above.
             c.layers[0].states[0].AddTransition("P_RO_throw_1").conditions.push_back(
                 {AnimatorConditionMode::Equals, "Speed", 1.0f});
         }},
        {"defined twice", [](AnimatorController& c) { c.AddParameter("Speed", AnimatorControllerParameterType::Int); }},
        {"null behaviour", [](AnimatorController& c) { c.layers[0].states[0].behaviours.push_back(nullptr); }},
    };
    // The undamaged controller must pass first, otherwise the cases below could fail for a reason
    // of their own.
    EXPECT_NO_THROW(Base().Validate());
    for (const Case& c : cases) {
        AnimatorController controller = Base();
        c.spoil(controller);
        try {
            controller.Validate();
            // Reached only if Validate() did not throw. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepted: " << c.fault;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
}

// Of several states that repeat an earlier one's hash, the first of them in the layer is named.
TEST(AnimatorControllerTest, ValidateNamesTheFirstStateThatRepeatsAHash) {
    AnimatorController c = Base();
    const std::int32_t wait = Animator::StringToHash("P_RO_wait_1");
    const std::int32_t throwing = Animator::StringToHash("P_RO_throw_1");
    c.AddState(AnimatorState(Animator::StringToHash("P_RO_run_1")));
    c.AddState(AnimatorState(throwing));  // the first repeat, state 3
    // The states are now wait, throw, run, throw, wait. A search that starts from state 0 and
    // looks for its double would find state 4 first, but the message must name state 3, the first
    // to repeat an earlier hash.
    c.AddState(AnimatorState(wait));
    try {
        c.Validate();
        ADD_FAILURE() << "accepted the repeated hashes";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("state " + std::to_string(throwing) + ": two states with the same hash"),
                  std::string::npos)
            << e.what();
    }
}

TEST(AnimatorControllerTest, AnAnimatorRefusesABrokenControllerAndKeepsItsOwn) {
    Scene::Reset();
    auto* animator = GameObject::Create("Pitcher")->AddComponent<Animator>();
    auto good = std::make_shared<AnimatorController>(Base());
    animator->runtimeAnimatorController(good);
    auto bad = std::make_shared<AnimatorController>(Base());
    bad->layers[0].states[0].motion.length = -2.0f;
    // The broken controller must be checked before it is stored; otherwise the Animator would hold
    // it after the throw and the next check would fail.
    EXPECT_THROW(animator->runtimeAnimatorController(bad), std::invalid_argument);
    EXPECT_EQ(animator->runtimeAnimatorController(), good);
    Scene::Reset();
}

TEST(AnimatorControllerTest, AnOverrideReplacesClipsByNameAndKeepsTheStates) {
    Scene::Reset();
    auto base = std::make_shared<AnimatorController>(Base());
    AnimatorOverrideController over(base);
    // The key is the name of the base clip, not of the new one. The event time is a fraction of
    // the clip: 0.5 of 1.5 seconds is 0.75 seconds.
    over.SetClip("P_RO_throw_1", AnimationClip{"P_RS_throw_1", 1.5f, false, {{0.5f, "Release", "", 0.0f, 0}}});
    // A name that no base clip has is accepted and counted, but it affects no state.
    over.SetClip("Unknown", AnimationClip{"X", 3.0f, false, {}});
    EXPECT_EQ(over.overridesCount(), 2);
    ASSERT_NE(over.GetClip("P_RO_throw_1"), nullptr);
    EXPECT_EQ(over.GetClip("P_RO_wait_1"), nullptr);

    auto* animator = GameObject::Create("Pitcher")->AddComponent<Animator>();
    // The capture must exist before the updates, since passing the event makes the Animator log.
    ConsoleCapture capture;  // "Release" has no receiver here
    animator->runtimeAnimatorController(over);
    animator->Play("P_RO_throw_1");  // the state keeps its name
    // An update of 0 seconds puts the Play call into effect without moving the time.
    animator->Update(0.0f);
    const auto clips = animator->GetCurrentAnimatorClipInfo(0);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].clip.name, "P_RS_throw_1");
    EXPECT_EQ(clips[0].weight, 1.0f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1.5f);
    // 0.75 of the new length 1.5 is 0.5. With the base clip's length of 1.0 it would be 0.75, so
    // this shows which length is used.
    animator->Update(0.75f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    EXPECT_EQ(base->layers[0].states[1].motion.length, 1.0f);  // the base is untouched
    Scene::Reset();
}

}  // namespace
