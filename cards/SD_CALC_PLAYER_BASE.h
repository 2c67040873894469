#pragma once
// A player's identity for the result calculation: the card, its team and its level. A new instance
// has every field zero or empty. Records hold it by reference and may share one instance.
// It holds the fields the player records read and write.
#include <cstdint>
#include <string>

#include "foundation/Engine.h"
#include "foundation/PlayerTypes.h"

namespace ballpark {

class SD_CALC_PLAYER_BASE {
public:
    uint32_t m_CardUID = 0;    // the card's unique id
    uint32_t m_TblCardID = 0;  // the card's table id
    uint32_t m_TeamDBKey = 0;  // the key of the team the card plays for
    uint8_t m_Level = 0;
    uint8_t m_IsPitcher = 0;  // 1 for a pitcher
    std::string m_playerName;
    PLAYERCARD_KIND m_Kind = PLAYERCARD_KIND::E_F_GRADE;
};

}  // namespace ballpark
