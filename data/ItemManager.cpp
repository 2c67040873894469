#include "data/ItemManager.h"

#include <stdexcept>
#include <string>

#include "foundation/R27_GLOBAL.h"
#include "tables/TBLManager.h"

namespace ballpark {

void ItemManager::Initialize() {
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    if (!tables) throw std::logic_error("ItemManager::Initialize needs the table registry");
    for (size_t i = 0; i < kCachedTables.size(); ++i) m_CachedTables[i] = tables->GetTable(kCachedTables[i]);
    m_bInitialized = true;
}

std::vector<ItemData*>& ItemManager::GetItemList(ITEM_EQUIP_SLOT slot) {
    const auto index = static_cast<std::size_t>(slot);
    if (index >= m_EquipItemList.size()) {
        throw std::invalid_argument("ItemManager::GetItemList: no equipment kind " +
                                    std::to_string(static_cast<int>(slot)));
    }
    return m_EquipItemList[index];
}

ItemData* ItemManager::AddEquipItem(ITEM_EQUIP_SLOT slot, const ITEM_BASE& info) {
    std::vector<ItemData*>& list = GetItemList(slot);
    m_Items.push_back(std::make_unique<ItemData>(info));
    list.push_back(m_Items.back().get());
    return list.back();
}

const ItemManager::PartsIDList* ItemManager::GetPlayerPartsIDList2(const PlayerCard* /*card*/, TEAM_TYPE /*teamType*/,
                                                                   SIPLAYER_ROLE /*eRole*/) {
    m_PartsIDList.fill(0);
    return &m_PartsIDList;
}

const ItemManager::PartsIDList* ItemManager::GetPartsIDListByUser(const SD_USER_TEAM_BASE_INFO* /*team*/,
                                                                  const PlayerCard* /*card*/, TEAM_TYPE /*teamType*/,
                                                                  SIPLAYER_ROLE /*eRole*/) {
    m_PartsIDList.fill(0);
    return &m_PartsIDList;
}

const ItemManager::PartsIDList* ItemManager::GetPlayerPartsIDListByTblID(const PlayerCard* /*card*/,
                                                                         TEAM_TYPE /*teamType*/, SIPLAYER_ROLE /*eRole*/,
                                                                         std::uint32_t /*partsGroupID*/,
                                                                         std::uint32_t /*teamNo*/, bool /*bAutoEquip*/) {
    m_PartsIDList.fill(0);
    return &m_PartsIDList;
}

const ItemManager::PartsIDList* ItemManager::GetPlayerPartsIDListByTBL(const PlayerCard* /*card*/, TEAM_TYPE /*teamType*/,
                                                                       SIPLAYER_ROLE /*eRole*/, std::uint32_t /*teamNo*/) {
    m_PartsIDList.fill(0);
    return &m_PartsIDList;
}

}  // namespace ballpark
