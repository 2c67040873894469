#pragma once
// TimeStateManager: a minimal timed state queue with callbacks, stepped by its owner at each fixed
// step (a developer sample scene). A step adds R27_GLOBAL::UPDATE_TIME() to the timer, enters every
// queued state in order (each restarts the timer at 0 and is announced to the on-enter callback),
// then hands the current state to the on-update callback. As in the match's state machine, one step
// enters at most kMaxStatesPerStep states (callbacks that keep pushing would never end the step); the
// rest waits for the next step.
#include <cstdint>
#include <deque>
#include <functional>

#include "foundation/CustomTimer.h"
#include "foundation/Engine.h"

namespace ballpark {

class TimeStateManager {
public:
    using StateCallback = std::function<void(int32_t)>;
    static constexpr int kMaxStatesPerStep = 32;

    void SetEventDelegate(StateCallback onEnter, StateCallback onUpdate);
    void PushState(int32_t state) { m_MSGQueue.push_back(state); }
    void FixedUpdate();

    // Queues the state once the timer is strictly above the seconds.
    void PassedTime(float fSeconds, int32_t state);
    bool WaitTime(float fSeconds) const { return m_StateTimer.TIME() > fSeconds; }
    int32_t STATE() const { return m_currState; }

private:
    std::deque<int32_t> m_MSGQueue;
    int32_t m_currState = 0;
    CustomTimer m_StateTimer;
    StateCallback m_OnEnter;
    StateCallback m_OnUpdate;
};

}  // namespace ballpark
