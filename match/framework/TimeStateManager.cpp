/*
 * Every state entered restarts the timer, so WaitTime measures the current state's own time.
 * Before the first push the state is 0, and the on-update callback already receives it.
 */
#include "match/framework/TimeStateManager.h"

#include <utility>

#include "foundation/R27_GLOBAL.h"

namespace ballpark {

void TimeStateManager::SetEventDelegate(StateCallback onEnter, StateCallback onUpdate) {
    m_OnEnter = std::move(onEnter);
    m_OnUpdate = std::move(onUpdate);
}

void TimeStateManager::FixedUpdate() {
    m_StateTimer.TIME(m_StateTimer.TIME() + R27_GLOBAL::UPDATE_TIME());
    for (int entered = 0; entered < kMaxStatesPerStep && !m_MSGQueue.empty(); ++entered) {
        m_currState = m_MSGQueue.front();
        // Removed before the callback runs, so a state pushed from there simply joins the end of
        // the queue.
        m_MSGQueue.pop_front();
        m_StateTimer.ACTIVE(true);
        if (m_OnEnter) m_OnEnter(m_currState);
    }
    if (m_OnUpdate) m_OnUpdate(m_currState);
}

void TimeStateManager::PassedTime(float fSeconds, int32_t state) {
    if (WaitTime(fSeconds)) PushState(state);
}

}  // namespace ballpark
