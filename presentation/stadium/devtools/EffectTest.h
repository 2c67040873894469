#pragma once
// EffectTest: a developer component of effect scenes: plays, stops and reports a particle system
// (its controls call these; nothing else does). Built into the developer tools library.
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class EffectTest : public Cloneable<EffectTest> {
public:
    EffectTest() { useGUILayout(false); }

    // Both log the system's current simulation speed.
    void Speed1();
    void Speed2();
    void Play();
    void Stop();

    Ref<ParticleSystem> m_System;
};

}  // namespace ballpark
