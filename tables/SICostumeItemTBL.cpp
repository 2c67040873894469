/*
 * Loads and saves look items through the shared row helpers, keyed by uid, in a container common
 * to all objects of the class.
 */
#include "tables/SICostumeItemTBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

bool SICostumeItemTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_CostumeItemList(), &SI_COSTUME_ITEM::m_UID);
    return true;
}

void SICostumeItemTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_CostumeItemList()); }

void SICostumeItemTBL::LoadDataBin(const std::string& tblName) {
    TBLRows::LoadBinary(tblName, m_CostumeItemList(), &SI_COSTUME_ITEM::m_UID);
}

// The pointers refer to items in the shared dictionary, so they must not be kept once a new table
// object replaces it.
std::vector<const SI_COSTUME_ITEM*> SICostumeItemTBL::GetCostumeItemList(COSTUME_ITEM_TYPE type) {
    std::vector<const SI_COSTUME_ITEM*> items;
    for (const auto& [id, item] : m_CostumeItemList()) {
        if (item.m_Type == type) items.push_back(&item);
    }
    return items;
}

}  // namespace ballpark
