/*
 * Loads and saves the class-wide dictionary of part groups, keyed by m_UID.
 */
#include "tables/SIItemPartsGroupTBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

bool SIItemPartsGroupTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_ItemPartsGroupTBL(), &SI_ITEM_PARTS_GROUP_INFO::m_UID);
    return true;
}

// No key is passed, as each row writes its own m_UID, from which LoadDataBin rebuilds the keys.
void SIItemPartsGroupTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_ItemPartsGroupTBL()); }

void SIItemPartsGroupTBL::LoadDataBin(const std::string& tblName) {
    TBLRows::LoadBinary(tblName, m_ItemPartsGroupTBL(), &SI_ITEM_PARTS_GROUP_INFO::m_UID);
}

}  // namespace ballpark
