#pragma once
// The animation component type that templates name (engine/resources/TemplateAsset.h): "Animator",
// with a controller of one layer whose states are named by "states" (each a one-second clip that
// does not loop) or, for longer clips, by "clips": [{"name": "Homerun", "length": 2.5, "loop": false}].
// A clip may carry animation events ("events": [{"time": 0.5, "function": "Name", "string": "V"}],
// handed to the object's AnimationEventReceivers) and transitions taken at once ("transitions":
// [{"to": "Wait", "exitTime": 1}, {"to": "Pic", "int": "PicState", "equals": 1}]); "ints" declares
// integer parameters by name. A clip's "next" names the state the animator moves to once the clip
// has played through (a transition at exit time 1).
#include "engine/anim/AnimatorController.h"
#include "engine/ui/UiTemplateTypes.h"

namespace engine {

// One clip as templates give it: {"name": N, "length": seconds (above 0; 1 when left out), "loop":
// bool, "events": [...]}. Other component types that carry clips read them through this.
AnimationClip ReadAnimationClip(const TemplateSettings& clip);

// Adds the animation types (the template reader calls it once).
void RegisterAnimTemplateTypes(const TemplateTypeAdder& add);

}  // namespace engine
