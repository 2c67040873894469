#pragma once
// One owned item in the item store: the server's record joined to the item's row of the item
// table, and its position in the inventory order.
#include <cstdint>
#include <memory>

#include "data/ITEM_BASE.h"
#include "foundation/Engine.h"
#include "tables/ItemTypes.h"

namespace ballpark {

struct SI_ITEM;

class ItemData {
public:
    ItemData();
    // An item data of this record (SetData).
    explicit ItemData(const ITEM_BASE& info);
    ~ItemData();
    ItemData(const ItemData&) = delete;
    ItemData& operator=(const ItemData&) = delete;

    // Keeps the record and looks its row up in the item table; a table id the table lacks logs
    // "SIItemTBL is not find item id = " and the id, and the item has no row.
    void SetData(const ITEM_BASE& info);
    // A blank row of table id 0 with this item type and equip type, the item data's own (the
    // equipment lists show such items as empty slots).
    void SetEmptyData(ITEM_TYPE type, EQUIP_ITEM_TYPE equipType);
    // Drops the record (back to an empty one) and the row.
    void Clear();
    // Takes over every field of the given item's record, looks the row up again and takes the given
    // item's slot index.
    void CopyTo(const ItemData& itemData);

    ITEM_BASE& ITEM_INFO() { return m_BaseInfo; }
    const ITEM_BASE& ITEM_INFO() const { return m_BaseInfo; }
    // The item table row, shared with the table (or the blank row); none when the table lacks it.
    const SI_ITEM* ITEM_DATA_INFO() const { return m_TblDataInfo; }
    std::int32_t SLOT_INDEX() const { return m_SlotIndex; }
    void SLOT_INDEX(std::int32_t value) { m_SlotIndex = value; }

private:
    ITEM_BASE m_BaseInfo;
    const SI_ITEM* m_TblDataInfo = nullptr;
    std::unique_ptr<SI_ITEM> m_EmptyRow;  // the blank row of SetEmptyData
    std::int32_t m_SlotIndex = -1;        // -1 until numbered
};

}  // namespace ballpark
