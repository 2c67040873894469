#pragma once
// SD_USER_TEAM_BASE_INFO: another user's team as the battle server sends it (the opponent's base
// info) or as the matching lobby makes it for a substitute team: identity, league level, region, ace,
// emblem, trophies, the item in each of the eleven team equipment slots, and the team's lettering.
#include <array>
#include <cstdint>
#include <string>

#include "foundation/CompactTeamCustomizingData.h"
#include "foundation/Engine.h"

namespace ballpark {

class SD_USER_TEAM_BASE_INFO {
public:
    static constexpr std::size_t kTeamEquipSlots = 11;

    std::uint32_t m_TeamDBKey = 0;
    std::uint32_t m_TeamIndex = 0;
    std::string m_TeamName;
    std::string m_FacebookID;  // the owner's social-network id, empty when none
    std::uint16_t m_TeamLevel = 0;
    std::uint16_t m_RegionUID = 0;  // used as the country code
    std::uint32_t m_AceCardUID = 0;
    std::uint8_t m_PitcherRot = 0;
    std::uint8_t m_TeamEmblemNo = 0;
    std::uint32_t m_TeamEmblemItemID = 0;
    std::uint32_t m_TrophyCount = 0;
    std::array<std::uint32_t, kTeamEquipSlots> m_TeamEquipList{};       // item uid per slot, 0 empty
    std::array<std::uint32_t, kTeamEquipSlots> m_TeamEquipTBLIDList{};  // item table id per slot
    CompactTeamCustomizingData m_TCData;

    // Every field back to zero or empty text, the lettering cleared.
    void Clear() { *this = SD_USER_TEAM_BASE_INFO(); }
};

}  // namespace ballpark
