#pragma once
// TBAEReplayControl: the replay speed control, a small timeline of time-scale entries (TRCStatus)
// that a replay applies in order as its play time reaches them: the replay store slows the game
// down half a second before the recorded hit and restores it half a second after. Spare entries
// wait in a first-in first-out pool; the control owns every entry, in its pool or its pending list,
// and frees none while it lives. The replay store and the director mode each own one.
#include <deque>
#include <memory>

#include "foundation/Engine.h"
#include "tables/TimeScaleOutlet.h"

namespace ballpark {

// One entry: the replay play time (seconds) at which the time scale becomes eTScale.
class TRCStatus {
public:
    // Time 0, eTS_NORMAL.
    void Clear() {
        fTime = 0.0f;
        eTScale = E_TIME_SCALE::eTS_NORMAL;
    }

    float fTime = 0.0f;
    E_TIME_SCALE eTScale = E_TIME_SCALE::eTS_NORMAL;
};

class TBAEReplayControl {
public:
    // The number of spare entries Initialize adds to the pool.
    static constexpr int kCacheCount = 10;

    // Initialize: kCacheCount spare entries, switched off.
    TBAEReplayControl();
    TBAEReplayControl(const TBAEReplayControl&) = delete;
    TBAEReplayControl& operator=(const TBAEReplayControl&) = delete;

    // Adds kCacheCount fresh entries to the pool (a second call makes twice as many spares).
    void Initialize();
    // Resets the entry to time 0 and eTS_NORMAL and appends it to the pool.
    void Push2Cache(std::unique_ptr<TRCStatus> tStatus);
    // The oldest spare entry, or a new one when the pool is empty.
    std::unique_ptr<TRCStatus> PopFromCache();
    // Appends the entry to the pending list; entries are added in time order.
    void PushStatus(std::unique_ptr<TRCStatus> tStatus);
    // With an empty list: none, and bNoData true. Otherwise bNoData false, and the first entry,
    // taken out of the list, when fTime has reached its time; none while it lies ahead.
    std::unique_ptr<TRCStatus> PopStatusFromList(float fTime, bool& bNoData);
    // The game's time scale set to the entry's (nothing before the time-scale manager exists).
    void ApplyTRCStatus(const TRCStatus& tStatus);
    // Applies every entry that is due by fTime, in list order (so the last one wins), and returns
    // each to the pool.
    void UpdateControl(float fTime);
    // Every pending entry back to the pool, the list emptied, the control switched off.
    void Clear();
    void Destroy() { Clear(); }

    // Whether the replay store applies the control each step.
    bool ACTIVE() const { return m_bActive; }
    void ACTIVE(bool value) { m_bActive = value; }
    // The numbers of spare and pending entries.
    int CACHE_COUNT() const { return static_cast<int>(m_CacheList.size()); }
    int STATUS_COUNT() const { return static_cast<int>(m_StatusList.size()); }
    const std::deque<std::unique_ptr<TRCStatus>>& CACHE_LIST() const { return m_CacheList; }

private:
    std::deque<std::unique_ptr<TRCStatus>> m_CacheList;
    std::deque<std::unique_ptr<TRCStatus>> m_StatusList;
    bool m_bActive = false;
};

}  // namespace ballpark
