#pragma once
// A one-shot timer measured in real time (the wall clock, Time::wallTime: neither the game's time
// scale nor a headless run's stepped frames stretch or shrink it): a scene object that looks at the
// clock once a frame and, when its duration has passed, calls its owner once and destroys itself. The kind selects the callback: ConnectionRefused calls OnConnectionRefusedTimer,
// Disconnected calls OnDisconnectTimer, any other kind logs an error instead.
//
//     ORTimer::Execute(&transport, ORTCPEventType::ConnectionRefused, 2.0f);
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"
#include "net/ORTCPEventType.h"

namespace ballpark {

class TimerInterface;

class ORTimer : public Cloneable<ORTimer> {
public:
    // Creates the timer on its own scene object (kept across scene loads).
    static ORTimer* Execute(TimerInterface* owner, ORTCPEventType kind, float duration);

    void Update() override;

    TimerInterface* timerInterface = nullptr;  // none once the owner is gone
    float duration = 0.0f;
    ORTCPEventType eORType = ORTCPEventType::None;
    // Wall-clock seconds when the timer was created.
    double _startTime = 0.0;

private:
    bool m_bFired = false;
};

}  // namespace ballpark
