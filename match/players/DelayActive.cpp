/*
 * A delayed SetActive only stores the flag and arms the timer; later ForceUpdate calls accumulate
 * time and apply the flag to the game object.
 */
#include "match/players/DelayActive.h"

#include "engine/scene/GameObject.h"
#include "foundation/R27_GLOBAL.h"

namespace ballpark {

void DelayActive::SetActive(bool bActive, float fDelay) {
    m_bActive = bActive;
    m_fDelayTime = fDelay;
    if (fDelay <= 0.0f) {
        m_Timer.ACTIVE(false);
        if (gameObject()->activeSelf() != bActive) gameObject()->SetActive(bActive);
        return;
    }
    m_Timer.ACTIVE(true);
}

void DelayActive::ForceUpdate() {
    if (!m_Timer.ACTIVE()) return;
    m_Timer.TIME(m_Timer.TIME() + R27_GLOBAL::UPDATE_TIME());
    // A total equal to the delay still waits; the change lands on the first step beyond it.
    if (m_Timer.TIME() <= m_fDelayTime) return;
    if (gameObject()->activeSelf() != m_bActive) gameObject()->SetActive(m_bActive);
    m_Timer.ACTIVE(false);
    m_Timer.ResetTimer();
    m_fDelayTime = 0.0f;
}

}  // namespace ballpark
