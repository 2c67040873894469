#pragma once
// TModule: the engine of a match's state machine. Modes ask for state changes with PushState; the
// changes wait in a queue and are applied, in order, at the next Update, the one step per main-loop
// step that the scene host runs for the current match:
//
//     1. the state timer advances by R27_GLOBAL::UPDATE_TIME() (running or not);
//     2. each queued change becomes the current state; with its restart flag the timer restarts at 0
//        and the duration is read again from the state-time table (0 without a row); OnEnter runs,
//        then the host hears of the state (OnEnterModule) as it stands after OnEnter. A change pushed
//        from OnEnter or from the host's notice is entered in the same step;
//     3. OnUpdate runs once, for the last state entered.
//
// More than one change in one step is legal and logged in red, once for the count and once per state
// entered. A step applies at most kMaxStateChangesPerStep changes: a mode whose states keep pushing
// each other would otherwise never leave the step; what is left stays queued for the next step, in
// order, and the cut is logged.
//
// Waiting states compare the timer with the duration: WaitTime and PassedTime hold once the timer is
// strictly greater. Main thread only.
#include <any>
#include <cstdint>
#include <deque>
#include <functional>

#include "engine/scene/Object.h"
#include "foundation/BehaviourExt.h"
#include "foundation/CustomTimer.h"
#include "foundation/Engine.h"
#include "tables/TMATCHPLAYER_STATE.h"

namespace ballpark {

// The packet ids of the game protocol (net/PACKET_TYPE.h); a match only hands them on.
enum class PACKET_TYPE : int32_t;

// One requested state change.
struct MD_STRUCT {
    TMATCHPLAYER_STATE eMDState = TMATCHPLAYER_STATE::eTPS_NONE;
    bool bClearTimer = false;  // restart the timer and reload the duration when applied
};

class TModule {
public:
    static constexpr int kMaxStateChangesPerStep = 32;

    TModule() = default;
    virtual ~TModule() = default;
    TModule(const TModule&) = delete;
    TModule& operator=(const TModule&) = delete;

    // Binds the host that hears of every state entered and starts the state timer (running, 0 s).
    void PrepareModule(BehaviourExt* monoModule);
    // Queues a change; nothing changes until the next Update.
    void PushState(TMATCHPLAYER_STATE eState, bool bClearTimer);
    // One step of the machine (see above).
    void Update();

    // Pushes eState with the restart flag once the timer is strictly above the current duration.
    void PassedTime(TMATCHPLAYER_STATE eState);
    // The same against the given seconds.
    void PassedTime(float fSeconds, TMATCHPLAYER_STATE eState);
    // The timer is strictly above the current duration / the given seconds.
    bool WaitTime() const;
    bool WaitTime(float fSeconds) const;
    // The timer's time back to 0; the running flag stays.
    void ResetStateTime();
    // The current state's duration from the state-time table; 0 without a row or without tables.
    void UpdateModuleTime();
    // Current and pushed state to eTPS_NONE, every queued change dropped; timer and duration stay.
    // The host is not told.
    void ForceClearPushedState();
    // True once after the timer's whole seconds changed.
    bool CheckAndClearChangeSec();

    TMATCHPLAYER_STATE MD_STATE() const { return m_eModuleState; }
    TMATCHPLAYER_STATE PUSHED_MD_STATE() const { return m_PushedModuleState; }
    float MD_STATE_TIME() const { return m_StateTimer.TIME(); }
    float MD_STATE_TIME_LENGTH() const { return m_fMSTimeLenght; }
    void MD_STATE_TIME_LENGTH(float value) { m_fMSTimeLenght = value; }
    // Hears every state entered, after OnEnter, as the host does (a run that reports the states).
    void ENTER_LISTENER(std::function<void(TMATCHPLAYER_STATE)> listener) { m_EnterListener = std::move(listener); }
    // The number of changes waiting for the next step.
    size_t PendingStateCount() const { return m_MSGQueue.size(); }
    bool TIMER_ACTIVE() const { return m_StateTimer.ACTIVE(); }

    // The operations of the concrete module.
    virtual void Destroy() = 0;
    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnClick(int32_t iButton) = 0;
    virtual void OnValueChange(int32_t iControl, bool bOn) = 0;
    virtual void OnValueChange(int32_t iControl, int32_t iValue) = 0;
    virtual void OnValueChange(int32_t iControl, float fValue) = 0;
    virtual void OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) = 0;
    // True when the packet was handled.
    virtual bool OnProcessPacket(PACKET_TYPE ePacketType) = 0;

protected:
    std::deque<MD_STRUCT> m_MSGQueue;
    TMATCHPLAYER_STATE m_eModuleState = TMATCHPLAYER_STATE::eTPS_NONE;
    TMATCHPLAYER_STATE m_PushedModuleState = TMATCHPLAYER_STATE::eTPS_NONE;
    CustomTimer m_StateTimer;
    float m_fMSTimeLenght = 0.0f;
    Ref<BehaviourExt> m_MonoModule;
    bool t_bError = false;
    std::function<void(TMATCHPLAYER_STATE)> m_EnterListener;
};

}  // namespace ballpark
