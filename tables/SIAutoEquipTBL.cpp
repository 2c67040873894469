/*
 * Keeps the equipment candidates as a plain list in file order and picks one at random among those
 * that fit a request.
 */
#include "tables/SIAutoEquipTBL.h"

#include "engine/random/Random.h"
#include "tables/TBLRows.h"

namespace ballpark {

bool SIAutoEquipTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_AutoEquipDataList);
    return true;
}

void SIAutoEquipTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_AutoEquipDataList); }

void SIAutoEquipTBL::LoadDataBin(const std::string& tblName) { TBLRows::LoadBinary(tblName, m_AutoEquipDataList); }

// Collects pointers to the matching rows, then draws an index: three matches give 0, 1 or 2. A row
// listed twice counts twice in the draw. The result points into m_AutoEquipDataList, so reloading
// the list can invalidate it.
const AUTO_EQUIP_DATA* SIAutoEquipTBL::GetData(EQUIP_ITEM_TYPE type, std::uint8_t teamNo) const {
    std::vector<const AUTO_EQUIP_DATA*> rows;
    for (const AUTO_EQUIP_DATA& row : m_AutoEquipDataList) {
        if (row.m_EquipType == type && row.m_TeamNo == teamNo) rows.push_back(&row);
    }
    if (rows.empty()) return nullptr;
    return rows[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(rows.size())))];
}

}  // namespace ballpark
