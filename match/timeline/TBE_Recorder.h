#pragma once
// The recorder of real-time plays, reached as TINFO::TBE_RECORDER().
// (Least form: the current time line and the record of cancelled slots; the timeline work fills
// this class in place.)
#include <cstdint>
#include <vector>

#include "foundation/Engine.h"
#include "foundation/SIPLAYER_ROLE.h"

namespace ballpark {

class TBE_Recorder {
public:
    TBE_Recorder() = default;
    virtual ~TBE_Recorder() = default;
    void Initialize() {
        m_TimeLine = 0;
        m_RemovedSlots.clear();
    }

    // The time line being processed, in milliseconds.
    int32_t TIME_LINE() const { return m_TimeLine; }
    void TIME_LINE(int32_t value) { m_TimeLine = value; }
    // Cancels every pending message of one slot.
    void RemoveAllMessage(SIPLAYER_ROLE eRole) { m_RemovedSlots.push_back(eRole); }
    // The slots cancelled since the last initialisation, oldest first.
    const std::vector<SIPLAYER_ROLE>& REMOVED_SLOTS() const { return m_RemovedSlots; }

private:
    int32_t m_TimeLine = 0;
    std::vector<SIPLAYER_ROLE> m_RemovedSlots;
};

}  // namespace ballpark
