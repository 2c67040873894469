#pragma once
// One thing the last opened pack gave.
#include <cstdint>

#include "foundation/Engine.h"
#include "tables/ItemTypes.h"

namespace ballpark {

class PACK_ITEM_DATA {
public:
    // E_MONEY points, E_CASH gems, E_PLAYERCARD a card, else the item row's type.
    ITEM_TYPE m_Type{};
    std::uint32_t m_ItemID = 0;  // table id of the card or item
    std::uint32_t m_Count = 0;
    bool m_NewItem = false;      // not owned before
};

}  // namespace ballpark
