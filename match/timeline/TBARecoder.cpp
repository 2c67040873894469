/*
 * Moves finished statuses through three places: groups in a map sorted by start millisecond, the
 * final list, and the object cache. PushStatus fills the groups; PrepareMessage or ProcessTimeLine
 * empties them into the final list, which saving, searching and PopStatusFromList then read.
 * Ownership travels with the unique_ptr at each step, and an emptied group goes back to the group
 * pool for reuse. A group stays in the map only while it holds a status, which the pop methods
 * rely on.
 */
#include "match/timeline/TBARecoder.h"

#include "engine/io/Stream.h"
#include "foundation/R27_GLOBAL.h"
#include "match/timeline/TBAMessageSave.h"
#include "match/timeline/TimelineTime.h"

namespace ballpark {

std::unique_ptr<TBAStatus> TBAStatusGroup::PopStatus() {
    if (m_StatusList.empty()) return nullptr;
    std::unique_ptr<TBAStatus> status = std::move(m_StatusList.front());
    m_StatusList.pop_front();
    return status;
}

TBARecoder::~TBARecoder() { ClearData(); }

std::unique_ptr<TBAStatusGroup> TBARecoder::PopFromGroupCache() { return m_CacheGroupList.Pop(); }

void TBARecoder::PushToGroupCache(std::unique_ptr<TBAStatusGroup> group) {
    while (auto status = group->PopStatus()) PushStatusToCache(std::move(status));
    group->Initialize();
    m_CacheGroupList.Push(std::move(group));
}

void TBARecoder::PushStatus(std::unique_ptr<TBAStatus> tStatus) {
    if (!tStatus) return;
    // With a margin of 1 second and the clock at 0.4, a status that started at 6.2 is turned away,
    // while one that started at 1.3 is still recorded.
    if (tStatus->m_fStartTime > R27_GLOBAL::FIXED_TIME() + kResetMargin) {
        PushStatusToCache(std::move(tStatus));
        return;
    }
    int32_t key = SecondsToTimeLine(tStatus->m_fStartTime);
    auto it = m_StatusGroupList.find(key);
    if (it == m_StatusGroupList.end()) {
        std::unique_ptr<TBAStatusGroup> group = PopFromGroupCache();
        group->m_TimeKey = key;
        it = m_StatusGroupList.emplace(key, std::move(group)).first;
    }
    it->second->PushStatus(std::move(tStatus));
}

void TBARecoder::PrepareMessage() {
    // Group by group in key order: the order ProcessTimeLine gives key after key, for every key
    // (a status that started before the clock's zero included).
    while (!m_StatusGroupList.empty()) {
        // The group is taken out of the map before its statuses move, so begin() is the next
        // smallest key on each round. Statuses already in the final list stay ahead of these.
        auto first = m_StatusGroupList.begin();
        std::unique_ptr<TBAStatusGroup> group = std::move(first->second);
        m_StatusGroupList.erase(first);
        while (auto status = group->PopStatus()) Push2List(std::move(status));
        PushToGroupCache(std::move(group));
    }
}

int32_t TBARecoder::GetFirstTimeLine() const {
    return m_StatusGroupList.empty() ? -1 : m_StatusGroupList.begin()->first;
}

void TBARecoder::ProcessTimeLine(int32_t timeLine) {
    bool bNoData = false;
    // For timeLine 500 the clock is 0.5 s, and PopStatus adds one millisecond, so groups with keys
    // up to 501 are moved.
    float fTime = static_cast<float>(timeLine) * 0.001f;
    while (auto status = PopStatus(fTime, bNoData)) Push2List(std::move(status));
}

std::unique_ptr<TBAStatus> TBARecoder::PopStatus(float fTime, bool& bNoData) {
    bNoData = m_StatusGroupList.empty();
    if (bNoData) return nullptr;
    auto first = m_StatusGroupList.begin();
    // Widened to 64 bits before the 1 is added, so the largest 32-bit time cannot overflow.
    int64_t now = static_cast<int64_t>(SecondsToTimeLine(fTime)) + 1;
    if (now < first->first) return nullptr;
    std::unique_ptr<TBAStatus> status = first->second->PopStatus();
    // The emptied group leaves the map at once; otherwise the next call would find it first and
    // return none while later groups were still due.
    if (first->second->Empty()) {
        std::unique_ptr<TBAStatusGroup> group = std::move(first->second);
        m_StatusGroupList.erase(first);
        PushToGroupCache(std::move(group));
    }
    return status;
}

std::unique_ptr<TBAStatus> TBARecoder::PopStatusFromList(float fTime, bool& bNoData) {
    bNoData = m_FinalMessageList.empty();
    // Only the front is tested, so a status that is not due yet holds back those behind it. In
    // that case bNoData stays false, which tells waiting from finished.
    if (bNoData || !(m_FinalMessageList.front()->m_fStartTime <= fTime)) return nullptr;
    std::unique_ptr<TBAStatus> status = std::move(m_FinalMessageList.front());
    m_FinalMessageList.pop_front();
    return status;
}

const TBAStatus* TBARecoder::FindStatus(TBA_STATUS eTBAStatus) const {
    // The pointer is borrowed: it holds until that status is popped or the final list is cleared.
    for (const auto& status : m_FinalMessageList)
        if (status->m_eStatus == eTBAStatus) return status.get();
    return nullptr;
}

float TBARecoder::CalcStartTimeInFinalList() const {
    return m_FinalMessageList.empty() ? 0.0f : m_FinalMessageList.front()->m_fStartTime;
}

void TBARecoder::SaveMsg(Stream& mStream) const { TBAMessageSave().SaveTBAMsg2MemStream(mStream, m_FinalMessageList); }

void TBARecoder::LoadMsg(Stream& mStream) {
    ClearFinalList();
    TBAMessageSave().LoadTBAMessageBin(m_FinalMessageList, mStream);
}

void TBARecoder::SaveConvertStream2Txt(Stream& mStream, const std::string& fileName) const {
    TBAStatusList list;
    // Declared after the list, so it is destroyed first and hands the statuses back even when
    // reading or writing throws.
    struct GiveBack {
        TBAStatusList& l;
        ~GiveBack() {
            for (auto& status : l) PushStatusToCache(std::move(status));
        }
    } giveBack{list};
    TBAMessageSave codec;
    codec.LoadTBAMessageBin(list, mStream);
    codec.SaveTBAMessageTxt(list, fileName);
}

void TBARecoder::ClearData() {
    while (!m_StatusGroupList.empty()) {
        std::unique_ptr<TBAStatusGroup> group = std::move(m_StatusGroupList.begin()->second);
        m_StatusGroupList.erase(m_StatusGroupList.begin());
        PushToGroupCache(std::move(group));
    }
    m_bPlayed = false;
    ClearFinalList();
}

void TBARecoder::ClearFinalList() {
    for (auto& status : m_FinalMessageList) PushStatusToCache(std::move(status));
    // The loop leaves null pointers behind, and they must go before the list is read again.
    m_FinalMessageList.clear();
}

}  // namespace ballpark
