/*
 * Counts down against the wall clock on a scene object of its own and reports back once. Execute
 * stores the owner, kind, duration and start time, which Update then compares with the clock.
 */
#include "net/ORTimer.h"

#include "engine/log/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "net/ORTCPClient.h"

namespace ballpark {

ORTimer* ORTimer::Execute(TimerInterface* owner, ORTCPEventType kind, float seconds) {
    GameObject* go = GameObject::Create("ORTimer");
    Object::DontDestroyOnLoad(go);
    ORTimer* timer = go->AddComponent<ORTimer>();
    timer->timerInterface = owner;
    timer->eORType = kind;
    timer->duration = seconds;
    timer->_startTime = Time::wallTime();
    return timer;
}

void ORTimer::Update() {
    if (m_bFired || Time::wallTime() - _startTime < duration) return;
    // Set before the destroy and the callback, so a further Update cannot notify the owner twice.
    m_bFired = true;
    TimerInterface* owner = timerInterface;
    Object::Destroy(gameObject());
    // Without an owner the timer ends silently.
    if (owner == nullptr) return;
    switch (eORType) {
        case ORTCPEventType::ConnectionRefused:
            owner->OnConnectionRefusedTimer(this);
            break;
        case ORTCPEventType::Disconnected:
            owner->OnDisconnectTimer(this);
            break;
        default:
            Console::LogError("콜백함수가 없습니다.!!");
            break;
    }
}

}  // namespace ballpark
