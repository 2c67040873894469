#pragma once
// Another user's team as the battle server sends it: the team's customisation, the item table ids
// of its team equipment by TEAM_ITEM_EQUIP_SLOT (index 1 home body to 10 foot guard; index 0 is no
// slot) and the item table id of its emblem.
#include <array>
#include <cstdint>

#include "foundation/CompactTeamCustomizingData.h"
#include "foundation/Engine.h"

namespace ballpark {

class SD_USER_TEAM_BASE_INFO {
public:
    static constexpr std::size_t kTeamEquipSlotCount = 11;

    CompactTeamCustomizingData m_TCData;
    std::array<std::uint32_t, kTeamEquipSlotCount> m_TeamEquipTBLIDList{};
    std::uint32_t m_TeamEmblemItemID = 0;
};

}  // namespace ballpark
