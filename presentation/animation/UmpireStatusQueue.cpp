#include "presentation/animation/UmpireStatusQueue.h"

#include <utility>
#include <vector>

#include "match/physics/MatchContext.h"
#include "match/status/ITBAStatusRecorder.h"
#include "match/team/TBAEPlayInfo.h"

namespace ballpark {

namespace {

bool IsEmptyKind(TBA_STATUS eStatus) { return eStatus == TBA_STATUS::eTBA_NONE || eStatus == TBA_STATUS::eTBA_CLEARED; }

}  // namespace

UmpireStatusQueue::UmpireStatusQueue(const MatchContext* context) : m_Context(context) { ClearShowStatus(); }

UmpireStatusQueue::~UmpireStatusQueue() { ClearStatusList(); }

void UmpireStatusQueue::PushStatus(std::unique_ptr<TBAStatus> tStatus) {
    if (tStatus) m_TBAStatusList.push_back(std::move(tStatus));
}

void UmpireStatusQueue::ClearStatusList() {
    std::deque<std::unique_ptr<TBAStatus>> queued;
    queued.swap(m_TBAStatusList);
    for (std::unique_ptr<TBAStatus>& status : queued) PushStatusToCache(std::move(status));
    PushStatusToCache(std::move(m_TBAStatus));
}

std::unique_ptr<TBAStatus> UmpireStatusQueue::MakeStatus(TBA_STATUS eStatus, float fDuration,
                                                         const TBE_UMPIRE& payload) const {
    std::unique_ptr<TBAStatus> status = PopStatusFromCache();
    status->m_eStatus = eStatus;
    status->m_PlayerKey = TBAStatus::kUmpireKey;
    status->m_ApplyType = TBA_STATUS_APPLY_TYPE::eTSAT_NORMAL;
    status->m_fStartTime = CLOCK();
    status->SetDuration(fDuration);
    status->eDType = TBE_DATA_TYPE::eTDT_UMPIRE;
    status->D.Set(payload);
    return status;
}

float UmpireStatusQueue::CLOCK() const { return MatchContext::CLOCK(m_Context); }

void UmpireStatusQueue::UpdateStatusList() {
    // Most frames queue nothing: no second queue is made for them.
    if (m_TBAStatusList.empty()) return;
    std::deque<std::unique_ptr<TBAStatus>> queued;
    queued.swap(m_TBAStatusList);
    for (std::unique_ptr<TBAStatus>& status : queued) SetTBAStatus(std::move(status));
}

bool UmpireStatusQueue::UpdateCurrStatus() {
    const TBAStatus* current = m_TBAStatus.get();
    if (!current || IsEmptyKind(current->m_eStatus)) return false;
    if (CLOCK() < current->m_fTargetTime) return true;
    // An empty status in its place ends it (its exit runs).
    std::unique_ptr<TBAStatus> ender = PopStatusFromCache();
    ender->Initialize();
    ender->m_ApplyType = TBA_STATUS_APPLY_TYPE::eTSAT_NORMAL;
    SetTBAStatus(std::move(ender));
    return false;
}

void UmpireStatusQueue::SetTBAStatus(std::unique_ptr<TBAStatus> tStatus) {
    if (!tStatus) return;
    // The old status is taken out before its exit runs: an exit may reach back (a play event whose
    // handler clears or refills the queue) and finds no current status to lose.
    std::unique_ptr<TBAStatus> old = std::move(m_TBAStatus);
    if (old) {
        if (tStatus->m_ApplyType != TBA_STATUS_APPLY_TYPE::eTSAT_REPLACE) OnExitStatus(*old);
        Dispose(std::move(old));
    }
    m_TBAStatus = std::move(tStatus);
}

void UmpireStatusQueue::Dispose(std::unique_ptr<TBAStatus> tStatus) const {
    const TBAEPlayInfo* play = m_Context ? m_Context->playInfo : nullptr;
    ITBAStatusRecorder* recorder = m_Context ? m_Context->StatusRecorder() : nullptr;
    // In engine mode the play is recorded as timeline messages: the status goes back to the pool.
    if (IsEmptyKind(tStatus->m_eStatus) || !recorder || (play && play->USE_TBE())) {
        PushStatusToCache(std::move(tStatus));
        return;
    }
    recorder->PushStatus(std::move(tStatus));
}

void UmpireStatusQueue::ClearShowStatus() {
    m_TBOStatus.Initialize();
    m_TBOStatus.eDType = TBE_DATA_TYPE::eTDT_NONE;
}

}  // namespace ballpark
