#pragma once
// Keeps its object alive across scene changes when the object is at the top of the scene.
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class DontDestory : public Cloneable<DontDestory> {
public:
    void Awake() override;
};

}  // namespace ballpark
