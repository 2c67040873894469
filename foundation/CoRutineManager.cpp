#include "foundation/CoRutineManager.h"

#include "foundation/TINFO.h"

namespace ballpark {

std::unique_ptr<ICoWorker> CoRutineManager::m_iWorker;

void CoRutineManager::RegistWorker(CORUTINE_WORKER eWorker) {
    std::unique_ptr<ICoWorker> worker = TINFO::COWORKER_MAKER()->MakeWorker(eWorker);
    if (worker) m_iWorker = std::move(worker);
}

void CoRutineManager::SetValue(int32_t iValue) {
    if (m_iWorker) m_iWorker->SetValue(iValue);
}

int32_t CoRutineManager::GetValue() { return m_iWorker ? m_iWorker->GetValue() : 0; }

CORUTINE_RESULT CoRutineManager::WorkdProcess(int32_t count) {
    // Without a worker there is nothing to do: the job counts as done, so a driver never loops.
    return m_iWorker ? m_iWorker->WorkdProcess(count) : CORUTINE_RESULT::eCR_COMPLETE;
}

void CoRutineManager::WorkComplete() {
    if (m_iWorker && m_iWorker->WorkCompleteProcess()) m_iWorker.reset();
}

void CoRutineManager::RemoveWorker() { m_iWorker.reset(); }

Routine CoRutineManager::WorkProcessRoutine() {
    int32_t count = 0;
    CORUTINE_RESULT result = WorkdProcess(count);
    while (result != CORUTINE_RESULT::eCR_COMPLETE) {
        if (result == CORUTINE_RESULT::eCR_CONTINUE_YIELD) co_await WaitForFrame();
        result = WorkdProcess(++count);
    }
    WorkComplete();
}

}  // namespace ballpark
