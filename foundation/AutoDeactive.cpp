/*
 * Counts frame time and hides the object at the first update strictly past fKeepTime.
 */
#include "foundation/AutoDeactive.h"

#include "engine/time/Time.h"

namespace ballpark {

void AutoDeactive::Update() {
    m_Timer.TIME(m_Timer.TIME() + Time::deltaTime());
    if (m_Timer.TIME() > fKeepTime) {
        m_Timer.ACTIVE(true);
        gameObject()->SetActive(false);
    }
}

}  // namespace ballpark
