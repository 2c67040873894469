#pragma once
// AutoDeactive: hides its object fKeepTime seconds after it was shown; shown again, it stays for
// another fKeepTime seconds.
#include "engine/scene/Behaviour.h"
#include "foundation/CustomTimer.h"
#include "foundation/Engine.h"

namespace ballpark {

class AutoDeactive : public Cloneable<AutoDeactive> {
public:
    AutoDeactive() = default;

    void Awake() override { useGUILayout(false); }
    // Adds the frame time; past fKeepTime the timer restarts and the object is deactivated.
    void Update() override;

    float fKeepTime = 1.0f;
    CustomTimer m_Timer;
};

}  // namespace ballpark
