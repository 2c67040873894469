#pragma once
// EffectData: on every effect template: the template name the effect was made from, and its lifetime
// on the game clock (the touch manager's sum of frame times), after which the effect switches itself
// off and retires into the effect manager's reuse list.
#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class EffectData : public Cloneable<EffectData> {
public:
    EffectData() { useGUILayout(false); }

    // The game clock: the touch manager's, the engine's time without one.
    static float GameClock();

    // Activates the effect for its lifetime / deactivates it.
    void Enable();
    void Disable();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    int32_t m_nLifeTime = 2;
    std::string m_strName;
    float m_fEndTime = 0.0f;
};

}  // namespace ballpark
