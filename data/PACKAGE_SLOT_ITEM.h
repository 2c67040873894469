#pragma once
// One of the lobby's seven package slots, as the server reports it, with the countdown pair of its
// unlock: the seconds left as received and the engine's unscaled time at receipt.
#include <cstdint>

#include "data/PACKAGE_SLOT_STATE.h"
#include "foundation/Engine.h"
#include "tables/PACKAGE_SLOT_TYPE.h"

namespace ballpark {

class PACKAGE_SLOT_ITEM {
public:
    PACKAGE_SLOT_TYPE m_Type = PACKAGE_SLOT_TYPE::E_NONE;
    std::int32_t m_Index = -1;    // the slot's number as the server numbers it, 1 to 7; -1 when cleared
    std::uint32_t m_ItemID = 0;   // item table id of the package; 0 when empty
    std::uint8_t m_ItemLv = 0;
    std::uint8_t m_Reduction = 0;  // how often the unlock time was shortened
    PACKAGE_SLOT_STATE m_State = PACKAGE_SLOT_STATE::E_NONE;
    std::int32_t m_Count = 0;      // progress of the win-ball slot
    std::uint32_t m_RemainSec = 0;  // seconds of countdown left at m_StartTime
    float m_StartTime = 0.0f;       // unscaled time when m_RemainSec was set

    void Clear() { *this = PACKAGE_SLOT_ITEM{}; }
};

}  // namespace ballpark
