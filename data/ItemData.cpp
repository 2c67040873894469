/*
 * Joins an owned item's server record to a row of the item table, pointing either at the shared
 * row or at a blank one the item owns.
 */
#include "data/ItemData.h"

#include <string>

#include "foundation/LOG_MANAGER.h"
#include "tables/SIItemTBL.h"

namespace ballpark {

ItemData::ItemData() = default;

ItemData::ItemData(const ITEM_BASE& info) { SetData(info); }

ItemData::~ItemData() = default;

void ItemData::SetData(const ITEM_BASE& info) {
    m_BaseInfo = info;
    m_EmptyRow.reset();
    m_TblDataInfo = SIItemTBL::GetItem(info.m_tblID);
    if (!m_TblDataInfo)
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "SIItemTBL is not find item id = " + std::to_string(info.m_tblID));
}

void ItemData::SetEmptyData(ITEM_TYPE type, EQUIP_ITEM_TYPE equipType) {
    m_EmptyRow = std::make_unique<SI_ITEM>();
    m_EmptyRow->m_Type = type;
    m_EmptyRow->m_EquipType = equipType;
    m_TblDataInfo = m_EmptyRow.get();
}

void ItemData::Clear() {
    m_BaseInfo = ITEM_BASE{};
    m_TblDataInfo = nullptr;
    m_EmptyRow.reset();
}

void ItemData::CopyTo(const ItemData& itemData) {
    // Copying an item onto itself would otherwise let SetData drop its blank row and look the
    // record's table id up instead.
    if (&itemData == this) return;
    SetData(itemData.m_BaseInfo);
    m_SlotIndex = itemData.m_SlotIndex;
}

}  // namespace ballpark
