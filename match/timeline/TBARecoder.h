#pragma once
// TBARecoder: the status recorder of a match in action mode. Finished action statuses are grouped
// by the millisecond in which they started; before a replay or a save the recorder orders them
// into one final list: ascending start millisecond, and within one millisecond in recording
// order. The final list is what a plate-appearance replay shows again and what is stored with the
// replay snapshot, in the status list format (TBAMessageSave).
//
// The recorder owns every status it holds and returns each to the object cache when it clears. It is
// the action brains' status recorder (ITBAStatusRecorder): each status a brain ends reaches it.
//
// The match clock is reset to 0 at every pitch. A status that was still running then started on the
// clock before the reset: its start lies ahead of the clock when it ends. It belongs to the play
// before, and recording it would give the replay an idle tail up to that old start, so it is not
// recorded (it goes back to the object cache).
//
// TBAStatusGroup: the recorded statuses that started in one millisecond, in recording order.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "foundation/Engine.h"
#include "match/players/TBAStatus.h"
#include "match/status/ITBAStatusRecorder.h"
#include "match/timeline/TimelinePool.h"

namespace engine {
class Stream;
}

namespace ballpark {

class TBAStatusGroup {
public:
    void PushStatus(std::unique_ptr<TBAStatus> tStatus) { m_StatusList.push_back(std::move(tStatus)); }
    // The first status, or none when the group is empty.
    std::unique_ptr<TBAStatus> PopStatus();
    bool Empty() const { return m_StatusList.empty(); }
    // Key 0, no statuses (the caller has taken them out first).
    void Initialize() {
        m_TimeKey = 0;
        m_StatusList.clear();
    }
    TBAStatusList& StatusList() { return m_StatusList; }

    int32_t m_TimeKey = 0;

private:
    TBAStatusList m_StatusList;
};

class TBARecoder : public ITBAStatusRecorder {
public:
    static constexpr int kStartGroups = 20;
    static constexpr int kMaxPooledGroups = 200;

    TBARecoder() = default;
    ~TBARecoder() override;
    TBARecoder(const TBARecoder&) = delete;
    TBARecoder& operator=(const TBARecoder&) = delete;

    // A status that ends more than this before its own start began before the clock's last reset
    // (a real-time match also moves the clock to the other side's stamp, by far less).
    static constexpr float kResetMargin = 1.0f;

    // Records a finished status in the group of its start millisecond; one that began before the
    // clock's last reset goes back to the object cache.
    void PushStatus(std::unique_ptr<TBAStatus> tStatus) override;
    // Moves every grouped status, in order, to the end of the final list.
    void PrepareRecorder() { PrepareMessage(); }
    void PrepareMessage();
    // The smallest group key, -1 when nothing is grouped.
    int32_t GetFirstTimeLine() const;
    // Moves the statuses due at timeLine ms to the final list (a group is due one millisecond
    // before its key).
    void ProcessTimeLine(int32_t timeLine);
    // The next grouped status due at fTime seconds, or none; bNoData true when nothing is grouped.
    std::unique_ptr<TBAStatus> PopStatus(float fTime, bool& bNoData);
    void Push2List(std::unique_ptr<TBAStatus> tStatus) { m_FinalMessageList.push_back(std::move(tStatus)); }
    // The first final-list status when it starts at or before fTime seconds, else none; bNoData
    // true exactly when the final list is empty.
    std::unique_ptr<TBAStatus> PopStatusFromList(float fTime, bool& bNoData);
    // The first final-list status of that kind, or none.
    const TBAStatus* FindStatus(TBA_STATUS eTBAStatus) const;
    // The start time of the first final-list status; 0 for an empty list.
    float CalcStartTimeInFinalList() const;

    // Writes the final list in the status list format at the stream's position.
    void SaveMsg(Stream& mStream) const;
    // The final list back to the object cache, then the status list read from the stream.
    void LoadMsg(Stream& mStream);
    // Reads a status list from the stream into a list of its own and writes it as a text file;
    // the recorder's lists are not touched.
    void SaveConvertStream2Txt(Stream& mStream, const std::string& fileName) const;

    // Every grouped status back to the object cache and every group to the group pool, PLAYED
    // false, then the final list cleared.
    void ClearData();
    void Destroy() { ClearData(); }
    void ClearFinalList();

    bool PLAYED() const { return m_bPlayed; }
    void PLAYED(bool value) { m_bPlayed = value; }
    const TBAStatusList& FINAL_LIST() const { return m_FinalMessageList; }
    int GROUP_COUNT() const { return static_cast<int>(m_StatusGroupList.size()); }
    int GROUP_CACHE_SIZE() const { return m_CacheGroupList.Size(); }

private:
    std::unique_ptr<TBAStatusGroup> PopFromGroupCache();
    void PushToGroupCache(std::unique_ptr<TBAStatusGroup> group);

    std::map<int32_t, std::unique_ptr<TBAStatusGroup>> m_StatusGroupList;
    TimelinePool<TBAStatusGroup> m_CacheGroupList{kStartGroups, kMaxPooledGroups};
    TBAStatusList m_FinalMessageList;
    bool m_bPlayed = false;
};

}  // namespace ballpark
