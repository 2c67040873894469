#pragma once
// The animation component type that templates name (engine/resources/TemplateAsset.h): "Animator",
// with a controller of one layer whose states are named by "states" (each a one-second clip that
// does not loop) or, for longer clips, by "clips": [{"name": "Homerun", "length": 2.5, "loop": false}];
// a clip's "next" names the state the animator moves to once the clip has played through.
#include "engine/ui/UiTemplateTypes.h"

namespace engine {

// Adds the animation types (the template reader calls it once).
void RegisterAnimTemplateTypes(const TemplateTypeAdder& add);

}  // namespace engine
