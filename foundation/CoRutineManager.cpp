/*
 * Runs one background job at a time, held in the current client's context, so each client has its
 * own. RegistWorker sets the job, WorkProcessRoutine steps it with a rising count, and
 * WorkComplete drops it once the job agrees.
 */
#include "foundation/CoRutineManager.h"

#include "engine/context/EngineContext.h"
#include "foundation/TINFO.h"

namespace ballpark {

CoRutineManager::State& CoRutineManager::S() { return EngineContext::Current().Get<State>(); }

void CoRutineManager::RegistWorker(CORUTINE_WORKER eWorker) {
    std::unique_ptr<ICoWorker> worker = TINFO::COWORKER_MAKER()->MakeWorker(eWorker);
    // A kind without a worker yields null, and the earlier job stays current.
    if (worker) S().m_iWorker = std::move(worker);
}

void CoRutineManager::SetValue(int32_t iValue) {
    if (S().m_iWorker) S().m_iWorker->SetValue(iValue);
}

int32_t CoRutineManager::GetValue() { return S().m_iWorker ? S().m_iWorker->GetValue() : 0; }

CORUTINE_RESULT CoRutineManager::WorkdProcess(int32_t count) {
    // Without a worker there is nothing to do: the job counts as done, so a driver never loops.
    return S().m_iWorker ? S().m_iWorker->WorkdProcess(count) : CORUTINE_RESULT::eCR_COMPLETE;
}

void CoRutineManager::WorkComplete() {
    if (S().m_iWorker && S().m_iWorker->WorkCompleteProcess()) S().m_iWorker.reset();
}

void CoRutineManager::RemoveWorker() { S().m_iWorker.reset(); }

Routine CoRutineManager::WorkProcessRoutine() {
    int32_t count = 0;
    CORUTINE_RESULT result = WorkdProcess(count);
    while (result != CORUTINE_RESULT::eCR_COMPLETE) {
        // Any other unfinished result runs the next step within the same frame.
        if (result == CORUTINE_RESULT::eCR_CONTINUE_YIELD) co_await WaitForFrame();
        result = WorkdProcess(++count);
    }
    WorkComplete();
}

}  // namespace ballpark
