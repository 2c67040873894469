#pragma once
// The pending pack opening: which request the pack-opening screen sends when it has come up.
#include <cstdint>
#include <string>

#include "data/OPEN_PACKAGE_REQ_TYPE.h"
#include "foundation/Engine.h"

namespace ballpark {

class OPEN_PACKAGE_INFO {
public:
    bool m_bRecvData = false;  // a pack opening is pending
    OPEN_PACKAGE_REQ_TYPE m_GetType = OPEN_PACKAGE_REQ_TYPE::E_REWARD;
    std::uint8_t m_Index = 0;   // slot number 1 to 7 (reward openings)
    std::uint8_t m_UseGem = 0;  // 1: open the slot at once by paying gems
    // E_REWARD 0; E_SHOP and E_EXCEPTION the shop product id; E_EVENT_CHALLENGE the event league
    // level; E_LAST_EVENT_REWARD that league's id; E_ACHIEVEMENT_REWARD the achievement id;
    // E_ADS_REWARD the advertisement reward id.
    std::uint32_t m_IDValue = 0;
    std::string m_OrderID;  // store order id of a purchase; empty otherwise

    bool operator==(const OPEN_PACKAGE_INFO&) const = default;
};

}  // namespace ballpark
