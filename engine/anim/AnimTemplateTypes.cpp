#include "engine/anim/AnimTemplateTypes.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/resources/TemplateAsset.h"

namespace engine {

void RegisterAnimTemplateTypes(const TemplateTypeAdder& add) {
    add("Animator", [](GameObject* go, const TemplateSettings& s) {
        auto controller = std::make_shared<AnimatorController>();
        controller->AddLayer("Base Layer");
        for (const std::string& name : s.Strings("states")) controller->AddState(AnimatorState(name, {name, 1.0f, false, {}}));
        if (s.Has("clips"))
            for (const TemplateSettings& clip : s.List("clips")) {
                const std::string name = clip.String("name");
                const float length = clip.Float("length", 1.0f);
                if (!(length > 0.0f)) clip.Fail("length", "must be above 0");
                AnimatorState& state =
                    controller->AddState(AnimatorState(name, {name, length, clip.Bool("loop", false), {}}));
                // "next": the state that follows once this one has played through.
                if (clip.Has("next")) {
                    AnimatorStateTransition& to = state.AddTransition(clip.String("next"));
                    to.hasExitTime = true;
                    to.exitTime = 1.0f;
                }
            }
        go->AddComponent<Animator>()->runtimeAnimatorController(controller);
    });
}

}  // namespace engine
