#pragma once
// The record of an owned item as the server sends it.
// It holds the table id, the one field the data tables read.
#include <cstdint>

#include "foundation/Engine.h"

namespace ballpark {

class ITEM_BASE {
public:
    // The item's table id: the row id of the item table.
    std::uint32_t m_tblID = 0;
};

}  // namespace ballpark
