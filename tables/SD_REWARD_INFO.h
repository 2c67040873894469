#pragma once
// One reward: what a reward id gives (the reward table keeps one per row by m_UID).
#include <cstdint>

#include "foundation/Engine.h"

namespace ballpark {

class SD_REWARD_INFO {
public:
    SD_REWARD_INFO() {}

    std::uint32_t m_UID = 0;        // the reward id
    std::uint32_t m_ItemTBLID = 0;  // the item table id of what is given
    std::int32_t m_Count = 0;       // how many

    bool operator==(const SD_REWARD_INFO&) const = default;
};

}  // namespace ballpark
