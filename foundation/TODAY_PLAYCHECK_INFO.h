#pragma once
// Today's attendance record, held in R27_GLOBAL::PLAY_CHECK_INFO(): filled by the server's attendance
// notice and by the item manager from the attendance item (table id 40990001).
#include <cstdint>

#include "foundation/Engine.h"

namespace ballpark {

class TODAY_PLAYCHECK_INFO {
public:
    int32_t m_AttendanceCount = 0;
    uint32_t m_AttendanceItemUID = 0;
    uint32_t m_AttendanceItemTBLID = 0;
    int32_t m_AttendanceItemCount = 0;
};

}  // namespace ballpark
