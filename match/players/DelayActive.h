#pragma once
// DelayActive: shows or hides its object after a delay counted in the registry's update steps. The
// rendered player bodies and the umpires carry one; their owner advances it once per fixed step
// (ForceUpdate). A new SetActive replaces the pending change.
#include "engine/scene/Behaviour.h"
#include "foundation/CustomTimer.h"
#include "foundation/Engine.h"

namespace ballpark {

class DelayActive : public Cloneable<DelayActive> {
public:
    DelayActive() = default;
    DelayActive(const DelayActive&) = default;

    void Awake() override { useGUILayout(false); }

    // A delay of 0 or less applies the flag at once (when it differs); otherwise the change waits.
    void SetActive(bool bActive, float fDelay);
    // Adds one update step to a waiting change and applies it once the delay is passed.
    void ForceUpdate();

    bool PENDING() const { return m_Timer.ACTIVE(); }
    float DELAY() const { return m_fDelayTime; }

private:
    CustomTimer m_Timer;
    float m_fDelayTime = 0.0f;
    bool m_bActive = false;
};

}  // namespace ballpark
