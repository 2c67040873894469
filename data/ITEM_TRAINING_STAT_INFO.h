#pragma once
// The training statistics of one training option over the team's and the players' equipment.
#include <array>
#include <cstdint>

#include "foundation/Engine.h"
#include "tables/ItemTypes.h"

namespace ballpark {

class ITEM_TRAINING_STAT_INFO {
public:
    E_ITEM_TRAINING_OPTION_TYPE m_Type{};
    std::array<std::int32_t, 10> m_TeamEquipItemStat{};
    std::array<std::int32_t, 5> m_PlayerEquipItemStat{};
    std::int32_t m_TeamTotalStat = 0;
    std::int32_t m_TotalStat = 0;
    std::int32_t m_ApplyStat = 0;
    std::int32_t m_Grade = 0;
};

}  // namespace ballpark
