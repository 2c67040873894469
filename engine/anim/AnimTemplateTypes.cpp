/*
 * Turns the settings of an "Animator" template entry into a one-layer controller and gives it to a
 * new Animator on the object. Each clip is read with its events, wrapped in a state and given its
 * transitions before the state joins the layer. The Animator receives the controller last, because
 * it validates and indexes it at that moment. A transition can therefore name a state that is
 * listed further down.
 */
#include "engine/anim/AnimTemplateTypes.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/BakedMeshTemplate.h"
#include "engine/resources/TemplateAsset.h"

namespace engine {

namespace {

// A clip's events: [{"time": 0.5, "function": "Name", "string": "VALUE"}], times within 0..1.
std::vector<AnimationEvent> ClipEvents(const TemplateSettings& clip) {
    std::vector<AnimationEvent> events;
    if (!clip.Has("events")) return events;
    for (const TemplateSettings& e : clip.List("events")) {
        AnimationEvent event;
        event.time = e.Float("time");
        // Written as a negated range so that NaN fails too; 0 and 1 themselves pass.
        if (!(event.time >= 0.0f && event.time <= 1.0f)) e.Fail("time", "must be within 0 and 1");
        event.functionName = e.String("function");
        event.stringParameter = e.String("string", "");
        event.intParameter = e.Int("int", 0);
        events.push_back(event);
    }
    return events;
}

// A clip's transitions: [{"to": "Wait", "exitTime": 1}] or [{"to": "Pic", "int": "PicState",
// "equals": 1}] (both may be given); each switches at once.
void ClipTransitions(const TemplateSettings& clip, AnimatorState& state) {
    if (!clip.Has("transitions")) return;
    for (const TemplateSettings& t : clip.List("transitions")) {
        AnimatorStateTransition& transition = state.AddTransition(t.String("to"));
        if (t.Has("exitTime")) {
            transition.hasExitTime = true;
            transition.exitTime = t.Float("exitTime");
        }
        // Conditions hold a float threshold, hence the cast. With an exit time given as well, the
        // animator asks for both.
        if (t.Has("int"))
            transition.conditions.push_back(
                {AnimatorConditionMode::Equals, t.String("int"), static_cast<float>(t.Int("equals"))});
        // With neither, the transition would hold at the first check and the state would be left
        // after one step.
        if (!transition.hasExitTime && transition.conditions.empty()) t.Fail("to", "needs an exit time or a condition");
    }
}

}  // namespace

AnimationClip ReadAnimationClip(const TemplateSettings& clip) {
    const float length = clip.Float("length", 1.0f);
    // Also refuses NaN.
    if (!(length > 0.0f)) clip.Fail("length", "must be above 0");
    return {clip.String("name"), length, clip.Bool("loop", false), ClipEvents(clip)};
}

void RegisterAnimTemplateTypes(const TemplateTypeAdder& add) {
    RegisterBakedMeshTemplateType(add);
    add("Animator", [](GameObject* go, const TemplateSettings& s) {
        auto controller = std::make_shared<AnimatorController>();
        controller->AddLayer("Base Layer");
        for (const std::string& name : s.Strings("states")) controller->AddState(AnimatorState(name, {name, 1.0f, false, {}}));
        if (s.Has("clips"))
            for (const TemplateSettings& clip : s.List("clips")) {
                AnimationClip read = ReadAnimationClip(clip);
                // Copied out first, because read is moved from in the same call that takes the
                // name.
                const std::string name = read.name;
                AnimatorState state(name, std::move(read));
                ClipTransitions(clip, state);
                // "next": the state that follows once this one has played through.
                if (clip.Has("next")) {
                    // Added after the clip's own transitions; the animator takes the first in the
                    // state's list that holds.
                    AnimatorStateTransition& to = state.AddTransition(clip.String("next"));
                    to.hasExitTime = true;
                    to.exitTime = 1.0f;
                }
                controller->AddState(std::move(state));
            }
        // Conditions look their parameter up by hash, so it must be declared before the Animator
        // gets the controller.
        for (const std::string& name : s.Strings("ints")) controller->AddParameter(name, AnimatorControllerParameterType::Int);
        go->AddComponent<Animator>()->runtimeAnimatorController(controller);
    });
}

}  // namespace engine
