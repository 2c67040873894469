/*
 * Holds the rating weights per position in file order and finds a row by scanning for its one-byte
 * position id.
 */
#include "tables/NMPositionValueTBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

bool NMPositionValueTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_PositionValueList);
    return true;
}

void NMPositionValueTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_PositionValueList); }

void NMPositionValueTBL::LoadDataBin(const std::string& tblName) { TBLRows::LoadBinary(tblName, m_PositionValueList); }

const NM_POSITION_VALUE_DATA* NMPositionValueTBL::GetData(std::int32_t positionID) const {
    // Only the low byte takes part in the match: 259 looks for position 3, and -1 looks for 255.
    const std::uint8_t position = static_cast<std::uint8_t>(positionID & 0xFF);
    for (const NM_POSITION_VALUE_DATA& row : m_PositionValueList) {
        if (row.m_PositionID == position) return &row;
    }
    return nullptr;
}

}  // namespace ballpark
