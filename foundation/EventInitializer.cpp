/*
 * Swaps two optional objects on enable, calling SetActive only where the state would change.
 */
#include "foundation/EventInitializer.h"

namespace ballpark {

void EventInitializer::OnEnable() {
    if (m_ActiveObject && !m_ActiveObject->activeSelf()) m_ActiveObject->SetActive(true);
    if (m_DeActiveObject && m_DeActiveObject->activeSelf()) m_DeActiveObject->SetActive(false);
}

}  // namespace ballpark
