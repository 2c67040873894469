#pragma once
// UmpireStatusQueue: the timed action statuses of one umpire, or of the umpire manager's own calls,
// on the match clock. A status waits in the queue until the next action step applies it, becoming
// the current one; the current one ends once the clock reaches its target time (an empty status,
// eTBA_NONE or eTBA_CLEARED, lasts until the next one). A status that leaves, ended or replaced,
// first runs its exit, unless its successor replaces it outright (eTSAT_REPLACE); it then goes to
// the match's status recorder, so that the replay shows it again. Empty statuses, statuses of a
// match without a recorder and every status of a match in engine mode (whose play is recorded as
// timeline messages) go back to the shared pool instead.
//
// The shown status is the one a replay or the engine-mode playback shows, a private copy (payload
// type eTDT_NONE while there is none).
#include <cstdint>
#include <deque>
#include <memory>

#include "foundation/Engine.h"
#include "match/players/TBAStatus.h"
#include "match/players/TBE_DATA.h"

namespace ballpark {

struct MatchContext;

class UmpireStatusQueue {
public:
    explicit UmpireStatusQueue(const MatchContext* context);
    UmpireStatusQueue(const UmpireStatusQueue&) = delete;
    UmpireStatusQueue& operator=(const UmpireStatusQueue&) = delete;
    virtual ~UmpireStatusQueue();

    // Appends a status to the queue; none is ignored.
    void PushStatus(std::unique_ptr<TBAStatus> tStatus);
    // Every queued status and the current one back to the pool; the queue empties. No exit runs.
    void ClearStatusList();

    // The current status, or none; the statuses waiting; the shown status.
    const TBAStatus* CURR_STATUS() const { return m_TBAStatus.get(); }
    const std::deque<std::unique_ptr<TBAStatus>>& STATUS_LIST() const { return m_TBAStatusList; }
    const TBAStatus& SHOW_STATUS() const { return m_TBOStatus; }
    // The match the statuses are timed and recorded for; none outside a match.
    const MatchContext* PLAY_CONTEXT() const { return m_Context; }

protected:
    // A status from the pool, made now: the kind, the umpires' player key, start = the match clock,
    // target = start + fDuration, the umpire payload.
    std::unique_ptr<TBAStatus> MakeStatus(TBA_STATUS eStatus, float fDuration, const TBE_UMPIRE& payload) const;
    // The match clock, seconds.
    float CLOCK() const;

    // Applies the queued statuses in queue order. The queue is taken first: a status queued by an
    // exit that runs here waits for the next step.
    void UpdateStatusList();
    // Ends the current status once the clock has reached its target time; true while a timed status
    // is still running after it.
    bool UpdateCurrStatus();
    // The new status becomes the current one; the old one leaves as described above.
    void SetTBAStatus(std::unique_ptr<TBAStatus> tStatus);
    // What a leaving status does; not run for a status that is replaced outright.
    virtual void OnExitStatus(const TBAStatus& tStatus) = 0;

    // The shown status emptied.
    void ClearShowStatus();

    const MatchContext* m_Context = nullptr;
    std::deque<std::unique_ptr<TBAStatus>> m_TBAStatusList;
    std::unique_ptr<TBAStatus> m_TBAStatus;
    TBAStatus m_TBOStatus;

private:
    // Where a status that has left goes: the recorder or the pool.
    void Dispose(std::unique_ptr<TBAStatus> tStatus) const;
};

}  // namespace ballpark
