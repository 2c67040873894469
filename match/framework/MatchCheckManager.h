#pragma once
// The watchdog of online match requests: a scene component referenced by the resource facade,
// TINFO::match_check().
// It holds the watch's settings and stays disarmed: nothing arms it or counts its time; Clear
// disarms it and counts its calls.
#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class MatchCheckManager : public Cloneable<MatchCheckManager> {
public:
    // Disarms the watch.
    void Clear() {
        m_eType = 0;
        m_bCheckEnable = false;
        ++m_nClearCount;
    }
    int ClearCount() const { return m_nClearCount; }

    int32_t m_eType = 0;  // PACKET_TYPE of the request watched, 0 when none
    bool m_bCheckEnable = false;
    int32_t m_vsTeamIdex = -1;
    int32_t m_nMaxWaitTime = 35;
    bool m_bBattleState = false;

private:
    int m_nClearCount = 0;
};

}  // namespace ballpark
