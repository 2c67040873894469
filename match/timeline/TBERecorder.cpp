/*
 * Carries messages from scheduling to playback. PushMessage files them by time line;
 * ProcessTimeLine takes the due ones in order, hands them to the linked match unless their kind is
 * record-only, and appends them to the final list; FlushMessage makes that list the play list,
 * which PopFromList drains. Messages that are cancelled or cleared go back through PushToCache, so
 * they can be reused. The time line set by a pass is shared state, read through TIME_LINE by code
 * that schedules while the pass runs.
 */
#include "match/timeline/TBERecorder.h"

#include <stdexcept>

#include "foundation/TINFO.h"
#include "match/players/PLAY_EVENT.h"
#include "match/timeline/TBEMatchLink.h"
#include "match/timeline/TBEMessageSave.h"

namespace ballpark {

namespace {

// The ball messages that raise a play event of the match while the play is processed.
bool BallEventOf(TBE_MSG eMsg, PLAY_EVENT& ePlayEvent) {
    switch (eMsg) {
        case TBE_MSG::eTMSG_HITBALL_HOMERUN_IMPACT: ePlayEvent = PLAY_EVENT::ePE_TBE_HOMERUN_IMPACT; return true;
        case TBE_MSG::eTMSG_HITBALL_2BASE_IMPACT: ePlayEvent = PLAY_EVENT::ePE_TBE_2BASE_IMPACT; return true;
        case TBE_MSG::eTMSG_FOUL_BALL: ePlayEvent = PLAY_EVENT::ePE_TBE_FOUL_BALL; return true;
        default: return false;
    }
}

// Recorded for the playback without reaching a brain.
bool IsRecordOnly(TBE_MSG eMsg) {
    return eMsg == TBE_MSG::eTMSG_HITBALL_CREATE || eMsg == TBE_MSG::eTMSG_DTEAM_CATCH_INFO;
}

}  // namespace

std::unique_ptr<TBEMessage> TBERecorder::PopFromCache() {
    std::unique_ptr<TBEMessage> msg = m_CacheList.Pop();
    msg->Blank();
    return msg;
}

void TBERecorder::PushToCache(std::unique_ptr<TBEMessage> tMsg) {
    if (!tMsg) return;
    tMsg->Initialize();
    m_CacheList.Push(std::move(tMsg));
}

std::unique_ptr<TBEMessageGroup> TBERecorder::PopFromGroupCache() { return m_CacheGroupList.Pop(); }

void TBERecorder::PushToGroupCache(std::unique_ptr<TBEMessageGroup> group) {
    if (!group) return;
    while (auto msg = group->PopMessage()) PushToCache(std::move(msg));
    group->Initialize();
    m_CacheGroupList.Push(std::move(group));
}

void TBERecorder::PushMessage(std::unique_ptr<TBEMessage> tMsg) {
    if (!tMsg) return;
    // The map key and the group's own tLine get the same value, because GetFirstTimeLine reads the
    // key and PopMessage the field. Pushing at 500, 300 and 500 gives two groups: 300 with one
    // message and 500 with two.
    auto it = m_MessageGroupList.find(tMsg->tLine);
    if (it == m_MessageGroupList.end()) {
        std::unique_ptr<TBEMessageGroup> group = PopFromGroupCache();
        group->tLine = tMsg->tLine;
        it = m_MessageGroupList.emplace(tMsg->tLine, std::move(group)).first;
    }
    it->second->PushMessage(std::move(tMsg));
}

int32_t TBERecorder::GetFirstTimeLine() const {
    return m_MessageGroupList.empty() ? -1 : m_MessageGroupList.begin()->first;
}

std::unique_ptr<TBEMessage> TBERecorder::PopMessage(int32_t timeLine) {
    if (m_MessageGroupList.empty()) return nullptr;
    auto first = m_MessageGroupList.begin();
    if (first->second->tLine > timeLine) return nullptr;
    std::unique_ptr<TBEMessage> msg = first->second->PopMessage();
    // An emptied group leaves the map at once, so the first entry is one that still has messages.
    // Its pointer is moved out before erase, which destroys the entry.
    if (first->second->Empty()) {
        std::unique_ptr<TBEMessageGroup> group = std::move(first->second);
        m_MessageGroupList.erase(first);
        PushToGroupCache(std::move(group));
    }
    return msg;
}

int TBERecorder::ProcessTimeLine(int32_t timeLine, int maxMessages) {
    // Tested before the link, so a call with nothing due returns 0 even when no match is linked,
    // and leaves m_TimeLine as it was.
    if (GetFirstTimeLine() < 0 || GetFirstTimeLine() > timeLine || maxMessages <= 0) return 0;
    if (!m_MatchLink) throw std::logic_error("the timeline is processed with no running match linked to the recorder");
    // Set before a handler runs, because TBE_BBPlayer::NewMessage takes it as the earliest time a
    // new message may have.
    m_TimeLine = timeLine;
    int processed = 0;
    while (processed < maxMessages) {
        std::unique_ptr<TBEMessage> msg = PopMessage(timeLine);
        if (!msg) break;
        PLAY_EVENT ePlayEvent = PLAY_EVENT::ePE_NONE;
        // The kind is tested before the slot, so ball events and record-only kinds do not reach
        // the role comparison. Of the rest, slots numbered above eSR_RFMAN go to the attack and
        // the others to the defense.
        if (BallEventOf(msg->eTMsg, ePlayEvent))
            m_MatchLink->OnPlayEvent(static_cast<int32_t>(ePlayEvent), msg.get());
        else if (IsRecordOnly(msg->eTMsg)) {
        } else if (msg->RoleIndex > static_cast<int32_t>(SIPLAYER_ROLE::eSR_RFMAN))
            m_MatchLink->ProcessAttackMessage(msg.get());
        else
            m_MatchLink->ProcessDefenseMessage(msg.get());
        Push2List(std::move(msg));
        ++processed;
    }
    return processed;
}

bool TBERecorder::RemoveMessage(SIPLAYER_ROLE eRole) {
    auto slot = static_cast<int32_t>(eRole);
    for (auto it = m_MessageGroupList.begin(); it != m_MessageGroupList.end(); ++it) {
        TBEMessageGroup& group = *it->second;
        std::unique_ptr<TBEMessage> msg = group.PopMessage(slot);
        if (!msg) continue;
        do {
            PushToCache(std::move(msg));
            msg = group.PopMessage(slot);
        } while (msg);
        if (group.Empty()) {
            std::unique_ptr<TBEMessageGroup> emptied = std::move(it->second);
            // erase invalidates the iterator, so the method stops after this group and
            // RemoveAllMessage calls it again for the next.
            m_MessageGroupList.erase(it);
            PushToGroupCache(std::move(emptied));
        }
        return true;
    }
    return false;
}

void TBERecorder::RemoveAllMessage(SIPLAYER_ROLE eRole) {
    while (RemoveMessage(eRole)) {
    }
}

void TBERecorder::ClearPendingMessage() {
    while (!m_MessageGroupList.empty()) {
        std::unique_ptr<TBEMessageGroup> group = std::move(m_MessageGroupList.begin()->second);
        m_MessageGroupList.erase(m_MessageGroupList.begin());
        PushToGroupCache(std::move(group));
    }
}

int TBERecorder::PENDING_COUNT() const {
    int count = 0;
    for (const auto& [key, group] : m_MessageGroupList) count += static_cast<int>(group->MsgList().size());
    return count;
}

void TBERecorder::FlushMessage() {
    // The old play messages are pooled first, since the move assignment below would otherwise
    // destroy them. clear() then gives the moved-from list a known empty state.
    ClearPlayMsg();
    m_PlayMessageList = std::move(m_FinalMessageList);
    m_FinalMessageList.clear();
}

void TBERecorder::ClearFinalMsg() {
    while (!m_FinalMessageList.empty()) {
        PushToCache(std::move(m_FinalMessageList.front()));
        m_FinalMessageList.pop_front();
    }
}

void TBERecorder::ClearPlayMsg() {
    while (!m_PlayMessageList.empty()) {
        PushToCache(std::move(m_PlayMessageList.front()));
        m_PlayMessageList.pop_front();
    }
}

void TBERecorder::ClearAllMessage() {
    // Covers the two processed lists; pending messages stay queued until ClearPendingMessage.
    ClearFinalMsg();
    ClearPlayMsg();
}

std::unique_ptr<TBEMessage> TBERecorder::PopFromList(int32_t timeLine, bool& bNoData) {
    // Tells the two null results apart: with the front message at 1200 and timeLine 1000 nothing
    // is returned, yet bNoData is false because there is still something to wait for.
    bNoData = m_PlayMessageList.empty();
    if (bNoData || m_PlayMessageList.front()->tLine > timeLine) return nullptr;
    std::unique_ptr<TBEMessage> msg = std::move(m_PlayMessageList.front());
    m_PlayMessageList.pop_front();
    return msg;
}

int32_t TBERecorder::FindMessageTimeLine(TBE_MSG eMsg) const {
    for (const auto& msg : m_PlayMessageList)
        if (msg->eTMsg == eMsg) return msg->tLine;
    // 0 can also be a real time line, so the result alone does not separate a message at 0 from no
    // message.
    return 0;
}

void TBERecorder::SaveFlushedMessage(Stream& mStream) const {
    TBEMessageSave().SaveTBEMsg2MemStream(mStream, m_PlayMessageList);
}

void TBERecorder::LoadTBEMessage(const std::string& fileName) {
    ClearPlayMsg();
    TBEMessageSave().LoadTBEMessageBin(m_PlayMessageList, fileName);
}

void TBERecorder::LoadTBEMessageFromResourceBin(const std::string& fileName) {
    ClearPlayMsg();
    TBEMessageSave().LoadTBEMessageromResourceBin(m_PlayMessageList, fileName);
}

void TBERecorder::LoadTBEMessageFromBufferBin(const std::vector<uint8_t>& buffer) {
    ClearPlayMsg();
    TBEMessageSave().LoadTBEMessageromBufferBin(m_PlayMessageList, buffer);
}

void TBERecorder::Initialize() {
    m_fActionTime = 0.0f;
    m_bPlay = false;
    m_TimeLine = 0;
}

}  // namespace ballpark
