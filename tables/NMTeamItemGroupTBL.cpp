/*
 * Loads and saves the part groups of team items and finds them by id; unlike a class-wide table,
 * each object holds its own rows.
 */
#include "tables/NMTeamItemGroupTBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

bool NMTeamItemGroupTBL::Initialize(const std::string& tblName) {
    LoadData(tblName);
    return true;
}

bool NMTeamItemGroupTBL::LoadData(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_TeamItemGroupTBL, &NM_TEAM_ITEM_GROUP::m_UID);
    return true;
}

void NMTeamItemGroupTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_TeamItemGroupTBL); }

void NMTeamItemGroupTBL::LoadDataBin(const std::string& tblName) {
    TBLRows::LoadBinary(tblName, m_TeamItemGroupTBL, &NM_TEAM_ITEM_GROUP::m_UID);
}

bool NMTeamItemGroupTBL::FindFromTBL(std::uint32_t findID, const NM_TEAM_ITEM_GROUP*& pData) const {
    // pData is overwritten even on a miss, when it becomes null. On a hit it points into this
    // table, which keeps ownership.
    pData = m_TeamItemGroupTBL.Find(findID);
    return pData != nullptr;
}

}  // namespace ballpark
