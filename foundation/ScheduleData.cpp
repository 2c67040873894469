/*
 * Fills and resets one schedule row and gives checked access to the row list. Rows hold borrowed
 * match pointers, where null marks a free slot.
 */
#include "foundation/ScheduleData.h"

#include <stdexcept>

namespace ballpark {

void ScheduleData::Initialize() {
    m_LogoNo = 0;
    m_TeamDBKey = 0;
    m_TeamUID = 0;
    m_TeamName.clear();
    m_AwayHome.clear();
    // Without this, a reused row would still count its old matches as taken slots.
    m_MatchInfo.fill(nullptr);
}

bool ScheduleData::AddMatchInfo(const MATCH_INFO* matchInfo) {
    for (const MATCH_INFO*& slot : m_MatchInfo) {
        if (slot == nullptr) {
            slot = matchInfo;
            return true;
        }
    }
    return false;
}

ScheduleData* ScheduleDataList::GetData(int Index) const {
    if (Index < 0 || Index >= COUNT()) throw std::out_of_range("ScheduleDataList index " + std::to_string(Index));
    return m_PlayList[static_cast<size_t>(Index)];
}

}  // namespace ballpark
