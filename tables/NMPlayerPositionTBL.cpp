/*
 * Keeps position change rows in a plain vector and finds one by linear search on the target
 * position, since the row id plays no part in the lookup.
 */
#include "tables/NMPlayerPositionTBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

bool NMPlayerPositionTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_PlayerPositionTBL);
    return true;
}

void NMPlayerPositionTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_PlayerPositionTBL); }

void NMPlayerPositionTBL::LoadDataBin(const std::string& tblName) { TBLRows::LoadBinary(tblName, m_PlayerPositionTBL); }

bool NMPlayerPositionTBL::FindFromTBL(std::int32_t pos, const NM_CHANGE_POSITION_DATA*& pData) const {
    // Cleared first so that a miss leaves null and not the caller's old pointer.
    pData = nullptr;
    for (const NM_CHANGE_POSITION_DATA& row : m_PlayerPositionTBL) {
        if (static_cast<std::int32_t>(row.m_Position) == pos) {
            pData = &row;
            return true;
        }
    }
    return false;
}

}  // namespace ballpark
