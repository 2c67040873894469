/*
 * Holds time-scale changes in a queue and passes each to the time-scale outlet once the replay
 * time reaches it. An entry moves as a unique_ptr from the pool to the caller, on to the pending
 * list, and back to the pool when it is applied or cleared. The pending list is not sorted here,
 * and only its front is compared with the time, so an entry pushed out of order would hold up
 * those behind it.
 */
#include "match/team/TBAEReplayControl.h"

#include "foundation/TINFO.h"

namespace ballpark {

TBAEReplayControl::TBAEReplayControl() { Initialize(); }

void TBAEReplayControl::Initialize() {
    for (int i = 0; i < kCacheCount; ++i) Push2Cache(std::make_unique<TRCStatus>());
}

void TBAEReplayControl::Push2Cache(std::unique_ptr<TRCStatus> tStatus) {
    if (!tStatus) return;
    tStatus->Clear();
    m_CacheList.push_back(std::move(tStatus));
}

std::unique_ptr<TRCStatus> TBAEReplayControl::PopFromCache() {
    if (m_CacheList.empty()) return std::make_unique<TRCStatus>();
    std::unique_ptr<TRCStatus> entry = std::move(m_CacheList.front());
    m_CacheList.pop_front();
    return entry;
}

void TBAEReplayControl::PushStatus(std::unique_ptr<TRCStatus> tStatus) {
    if (tStatus) m_StatusList.push_back(std::move(tStatus));
}

std::unique_ptr<TRCStatus> TBAEReplayControl::PopStatusFromList(float fTime, bool& bNoData) {
    bNoData = m_StatusList.empty();
    if (bNoData || fTime < m_StatusList.front()->fTime) return nullptr;
    std::unique_ptr<TRCStatus> entry = std::move(m_StatusList.front());
    m_StatusList.pop_front();
    return entry;
}

void TBAEReplayControl::ApplyTRCStatus(const TRCStatus& tStatus) {
    if (TimeScaleOutlet* timeScale = TINFO::TIME_SCALE_OUTLET()) timeScale->ApplyTimeScale(tStatus.eTScale);
}

void TBAEReplayControl::UpdateControl(float fTime) {
    bool bNoData = false;
    // A null entry ends the loop, whether the list is empty or its front lies ahead, so bNoData is
    // not read. With entries at 1.0, 1.5 and 3.0, a call at 2.0 applies two and keeps the third.
    while (std::unique_ptr<TRCStatus> entry = PopStatusFromList(fTime, bNoData)) {
        ApplyTRCStatus(*entry);
        Push2Cache(std::move(entry));
    }
}

void TBAEReplayControl::Clear() {
    while (!m_StatusList.empty()) {
        Push2Cache(std::move(m_StatusList.front()));
        m_StatusList.pop_front();
    }
    m_bActive = false;
}

}  // namespace ballpark
