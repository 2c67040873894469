/*
 * Loads the item dictionary shared by the class, keyed by m_UID, and answers questions about
 * single items by id, plus a random pick among the items of one equipment slot. The type checks on
 * an item use its m_Type alone.
 */
#include "tables/SIItemTBL.h"

#include <vector>

#include "engine/random/Random.h"
#include "foundation/LOG_MANAGER.h"
#include "tables/TBLRows.h"

namespace ballpark {

bool SI_ITEM::CheckEquipItem() const {
    return m_Type == ITEM_TYPE::E_EQUIPTEAM || m_Type == ITEM_TYPE::E_EQUIPPLAYER || m_Type == ITEM_TYPE::E_EMBLEM;
}

bool SI_ITEM::CheckStackItem() const {
    return m_Type == ITEM_TYPE::E_CONSUMABLE_ITEM || m_Type == ITEM_TYPE::E_EMBLEM_COIN;
}

bool SIItemTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_ItemList(), &SI_ITEM::m_UID);
    return true;
}

void SIItemTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_ItemList()); }

void SIItemTBL::LoadDataBin(const std::string& tblName) { TBLRows::LoadBinary(tblName, m_ItemList(), &SI_ITEM::m_UID); }

const SI_ITEM* SIItemTBL::GetItem(std::uint32_t itemID) {
    // Id 0 means no item, so it returns before the search and logs nothing.
    if (itemID == 0) return nullptr;
    const SI_ITEM* item = m_ItemList().Find(itemID);
    if (!item) LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "GetItem not found itemID = " + std::to_string(itemID));
    return item;
}

std::uint32_t SIItemTBL::GetRandomEquipItem(EQUIP_ITEM_TYPE type) {
    std::vector<std::uint32_t> ids;
    for (const auto& [id, item] : m_ItemList()) {
        if (item.m_EquipType == type) ids.push_back(item.m_UID);
    }
    // Must come before the draw, which would otherwise index an empty list.
    if (ids.empty()) return 0;
    // Relies on Range leaving out its upper bound: with three ids the index must be 0, 1 or 2.
    return ids[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))];
}

bool SIItemTBL::IsPackageItem(std::uint32_t itemID) {
    // Searches directly instead of through GetItem, so an absent id gives false without an error
    // line.
    const SI_ITEM* item = m_ItemList().Find(itemID);
    return item && item->m_Type == ITEM_TYPE::E_CONSUMABLE_ITEM && item->m_EffectType == kPackageEffectType;
}

}  // namespace ballpark
