/*
 * PushState only records a request and Update enters it, so a caller's state does not change in
 * the middle of its own work; ForceClearPushedState is the exception and acts at once. Timer and
 * duration belong together: a change with the restart flag renews both, while one without it keeps
 * both, and the new state goes on counting from the old one's time.
 */
#include "match/framework/TModule.h"

#include <string>

#include "engine/enum/Enum.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "tables/SIModuleTimeTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

void TModule::PrepareModule(BehaviourExt* monoModule) {
    m_MonoModule = monoModule;
    m_StateTimer.ACTIVE(true);
}

void TModule::PushState(TMATCHPLAYER_STATE eState, bool bClearTimer) {
    // Keeps the latest request even after it has been entered; only ForceClearPushedState resets
    // it.
    m_PushedModuleState = eState;
    m_MSGQueue.push_back({eState, bClearTimer});
}

void TModule::Update() {
    m_StateTimer.TIME(m_StateTimer.TIME() + R27_GLOBAL::UPDATE_TIME());
    t_bError = false;
    if (!m_MSGQueue.empty()) {
        // Counted before the loop, so a single change whose OnEnter pushes another does not set
        // the error flag.
        if (m_MSGQueue.size() > 1) {
            LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED,
                                  " ModuleState Change Error!! Message Count :" + std::to_string(m_MSGQueue.size()));
            t_bError = true;
        }
        int applied = 0;
        while (!m_MSGQueue.empty()) {
            // With 33 changes queued, 32 are entered, one stays, and OnUpdate still runs for the
            // 32nd.
            if (applied == kMaxStateChangesPerStep) {
                LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED,
                                      " ModuleState Change Error!! " + std::to_string(applied) +
                                          " changes in one step; left for the next step: " +
                                          std::to_string(m_MSGQueue.size()));
                break;
            }
            // Copied and removed before OnEnter runs, because OnEnter may push to the queue or
            // clear it.
            const MD_STRUCT change = m_MSGQueue.front();
            m_MSGQueue.pop_front();
            ++applied;
            m_eModuleState = change.eMDState;
            if (t_bError)
                LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, " ModuleState Change Error!! Process State = " +
                                                               Enum<TMATCHPLAYER_STATE>::ToString(m_eModuleState));
            if (change.bClearTimer) {
                m_StateTimer.ACTIVE(true);
                // Needs the new m_eModuleState for its lookup, and runs before OnEnter so that
                // OnEnter can still replace the duration.
                UpdateModuleTime();
            }
            OnEnter();
            if (BehaviourExt* host = m_MonoModule.get()) host->OnEnterModule(static_cast<int32_t>(m_eModuleState));
            if (m_EnterListener) m_EnterListener(m_eModuleState);
        }
    }
    OnUpdate();
}

void TModule::PassedTime(TMATCHPLAYER_STATE eState) { PassedTime(m_fMSTimeLenght, eState); }

void TModule::PassedTime(float fSeconds, TMATCHPLAYER_STATE eState) {
    // Called twice in one step, this queues two changes, since the timer restarts only when Update
    // applies the first.
    if (WaitTime(fSeconds)) PushState(eState, true);
}

bool TModule::WaitTime() const { return WaitTime(m_fMSTimeLenght); }

bool TModule::WaitTime(float fSeconds) const { return m_StateTimer.TIME() > fSeconds; }

void TModule::ResetStateTime() { m_StateTimer.TIME(0.0f); }

void TModule::UpdateModuleTime() {
    // A duration left at 0 makes WaitTime() true as soon as the timer has advanced at all.
    m_fMSTimeLenght = 0.0f;
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIModuleTimeTBL* times = tables ? tables->GetTable<SIModuleTimeTBL>(TBL::eTBL_MODULE_TIME_TBL) : nullptr;
    float seconds = 0.0f;
    if (times && times->FindFromTBL(m_eModuleState, seconds)) m_fMSTimeLenght = seconds;
}

void TModule::ForceClearPushedState() {
    m_eModuleState = TMATCHPLAYER_STATE::eTPS_NONE;
    m_PushedModuleState = TMATCHPLAYER_STATE::eTPS_NONE;
    m_MSGQueue.clear();
}

bool TModule::CheckAndClearChangeSec() { return m_StateTimer.CheckAndClearChangeSec(); }

}  // namespace ballpark
