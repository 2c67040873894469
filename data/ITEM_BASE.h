#pragma once
// The record of an owned item as the server sends it.
// (Least form: the field the data tables read; the item work fills this record in place.)
#include <cstdint>

#include "foundation/Engine.h"

namespace ballpark {

class ITEM_BASE {
public:
    // The item's table id: the row id of the item table.
    std::uint32_t m_tblID = 0;
};

}  // namespace ballpark
