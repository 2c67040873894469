#pragma once
// One item the user owns, kept by the item manager.
// It holds the item's record as the server sent it.
#include "data/ITEM_BASE.h"
#include "foundation/Engine.h"

namespace ballpark {

class ItemData {
public:
    ItemData() = default;
    explicit ItemData(const ITEM_BASE& info) : m_ItemInfo(info) {}

    // The item's record as the server sent it.
    const ITEM_BASE& ITEM_INFO() const { return m_ItemInfo; }

private:
    ITEM_BASE m_ItemInfo;
};

}  // namespace ballpark
