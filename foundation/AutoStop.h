#pragma once
// AutoStop: stops the playback of its object's animator when its scene starts (an object without an
// animator is left as it is).
#include "engine/anim/Animator.h"
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class AutoStop : public Cloneable<AutoStop> {
public:
    AutoStop() = default;

    void Awake() override { useGUILayout(false); }
    void Start() override {
        if (auto* animator = GetComponent<Animator>()) animator->StopPlayback();
    }
};

}  // namespace ballpark
