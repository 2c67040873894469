#pragma once
// UmpireDiableMaterial: hides the uniform number on an umpire body. The umpires wear the players'
// uniform meshes, whose number materials would show a number an umpire has none of.
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"

namespace ballpark {

class UmpireDiableMaterial : public Cloneable<UmpireDiableMaterial> {
public:
    void Awake() override { useGUILayout(false); }

    // On the skinned mesh renderer of the object, every material named for a number stroke or a
    // number ("Number_stroke_R", "Number_stroke_L", "Number_L", "Number_R") gets the colour
    // "_Color" (0, 0, 0, 0). The renderer gets its own copy of each such material, so the players
    // who share it keep their numbers. An object without that renderer is left as it is.
    void DiableUmpireMaterial(GameObject* go);
};

}  // namespace ballpark
