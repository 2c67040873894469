#pragma once
// TBERecorder: the event queue of the timeline simulation. Pending messages wait in one group per
// time line, handed out in ascending time order and, within a time line, in the order they were
// pushed; every processed message stays, in processing order, in the final list, which a flush
// turns into the play list that the playback consumes from the front.
//
// The queue owns every message and group: each message is at any moment in the message pool, one
// pending group, the final list, the play list, or with the producer that has just taken it from
// the pool. A message taken from the pool is blank (header zero, no slot, payload zero), so what a
// play holds never depends on what the pooled messages held before.
//
// Reached only through the recorder service TBE_Recorder (TBE_Recorder::OF(context)).
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Engine.h"
#include "foundation/SIPLAYER_ROLE.h"
#include "match/players/TBEMessage.h"
#include "match/timeline/TimelinePool.h"

namespace engine {
class Stream;
}

namespace ballpark {

class TBEMatchLink;

class TBERecorder {
public:
    using MessageList = TBEMessageList;

    // Blank messages and empty groups made in advance.
    static constexpr int kStartMessages = 200;
    static constexpr int kStartGroups = 20;
    // A pool keeps at most this many returned objects; more are freed.
    static constexpr int kMaxPooledMessages = 2000;
    static constexpr int kMaxPooledGroups = 200;

    TBERecorder() = default;

    // ---- pools
    // The oldest pooled message, or a new one when the pool is empty; blank either way.
    std::unique_ptr<TBEMessage> PopFromCache();
    void PushToCache(std::unique_ptr<TBEMessage> tMsg);
    std::unique_ptr<TBEMessageGroup> PopFromGroupCache();
    void PushToGroupCache(std::unique_ptr<TBEMessageGroup> group);
    int CACHE_SIZE() const { return m_CacheList.Size(); }
    int GROUP_CACHE_SIZE() const { return m_CacheGroupList.Size(); }

    // ---- pending messages
    // Schedules the message at its time line, after the messages already waiting there.
    void PushMessage(std::unique_ptr<TBEMessage> tMsg);
    // The smallest pending time line, -1 when nothing is pending.
    int32_t GetFirstTimeLine() const;
    // The next pending message due at timeLine (its time line at or before it), or none.
    std::unique_ptr<TBEMessage> PopMessage(int32_t timeLine);
    // Processes every message due at timeLine, including those pushed at or before it while the
    // pass runs, up to maxMessages of them; returns how many it processed. Needs the running
    // match's play state and link (std::logic_error before anything is taken otherwise).
    int ProcessTimeLine(int32_t timeLine, int maxMessages);
    // Cancels the pending messages of one slot in the first group that holds any; false when no
    // group does.
    bool RemoveMessage(SIPLAYER_ROLE eRole);
    // Cancels every pending message of one slot.
    void RemoveAllMessage(SIPLAYER_ROLE eRole);
    // Every pending message back to the pool.
    void ClearPendingMessage();
    int PENDING_COUNT() const;

    // ---- final and play lists
    void Push2List(std::unique_ptr<TBEMessage> tMsg) { m_FinalMessageList.push_back(std::move(tMsg)); }
    // The old play list back to the pool; the final list becomes the play list.
    void FlushMessage();
    void ClearFinalMsg();
    void ClearPlayMsg();
    void ClearAllMessage();
    // The first play-list message when its time line is at or before timeLine, else none;
    // bNoData is true exactly when the play list was empty.
    std::unique_ptr<TBEMessage> PopFromList(int32_t timeLine, bool& bNoData);
    // The time line of the first play-list message of that kind; 0 when there is none.
    int32_t FindMessageTimeLine(TBE_MSG eMsg) const;
    const MessageList& FINAL_LIST() const { return m_FinalMessageList; }
    const MessageList& PLAY_LIST() const { return m_PlayMessageList; }

    // ---- save and load (the message list format)
    // Writes the play list into the stream at its position.
    void SaveFlushedMessage(Stream& mStream) const;
    // The play list back to the pool, then the list read from a file, a packaged resource or
    // received bytes. A list that cannot be read throws, with the play list holding what the
    // reader kept (nothing for a corrupt list, the whole records before the end of a cut one).
    void LoadTBEMessage(const std::string& fileName);
    void LoadTBEMessageFromResourceBin(const std::string& fileName);
    void LoadTBEMessageFromBufferBin(const std::vector<uint8_t>& buffer);

    int32_t TIME_LINE() const { return m_TimeLine; }
    // The running match, which raises the ball events and routes the messages (not owned).
    TBEMatchLink* MATCH_LINK() const { return m_MatchLink; }
    void MATCH_LINK(TBEMatchLink* value) { m_MatchLink = value; }
    // The three scalars to their start values; messages and groups are left as they are.
    void Initialize();

private:
    std::map<int32_t, std::unique_ptr<TBEMessageGroup>> m_MessageGroupList;
    MessageList m_FinalMessageList;
    MessageList m_PlayMessageList;
    TimelinePool<TBEMessage> m_CacheList{kStartMessages, kMaxPooledMessages};
    TimelinePool<TBEMessageGroup> m_CacheGroupList{kStartGroups, kMaxPooledGroups};
    float m_fActionTime = 0.0f;  // kept at 0: no operation reads it
    bool m_bPlay = false;        // kept false: no operation reads it
    int32_t m_TimeLine = 0;
    TBEMatchLink* m_MatchLink = nullptr;
};

}  // namespace ballpark
