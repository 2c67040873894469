#pragma once
// ItemCountOutlet: the user's item counts as the layers below the item manager reach them. The
// item manager is the one of the running client; the registry hands it out (R27_GLOBAL::ITEM_COUNTS),
// none before the registry makes it.
#include <cstdint>

#include "foundation/Engine.h"
#include "foundation/INVEN_ITEM_SORT_TYPE.h"

namespace ballpark {

class ItemCountOutlet {
public:
    virtual ~ItemCountOutlet() = default;
    // The number of the user's items in that inventory selection.
    virtual std::int32_t GetSortedItemCount(INVEN_ITEM_SORT_TYPE sortType) const = 0;
};

}  // namespace ballpark
