/*
 * Keeps the batter's swing rates and contact speed limits in one slot per league level, with
 * TBLSlotRows doing the loading, saving and lookup.
 */
#include "tables/SIQRB9BatterAITBL.h"

#include "tables/TBLRowCheck.h"
#include "tables/TBLSlotRows.h"

namespace ballpark {

// The twelve count rates are bytes and are finite by nature, so just the two floats are listed;
// they are checked one by one, not against each other.
std::string SIQRB9BatterAIData::CheckRow() const {
    return TBLRowCheck::Finite({{"m_fContactMoveSpeedMax", m_fContactMoveSpeedMax},
                                {"m_fContactMoveSpeedMin", m_fContactMoveSpeedMin}});
}

bool SIQRB9BatterAITBL::Initialize(const std::string& tblName) {
    TBLSlotRows::LoadText(tblName, m_DataList);
    return true;
}

void SIQRB9BatterAITBL::Destroy() {}

void SIQRB9BatterAITBL::SaveDataBin(const std::string& tblName) { TBLSlotRows::SaveBinary(tblName, m_DataList); }

void SIQRB9BatterAITBL::LoadDataBin(const std::string& tblName) { TBLSlotRows::LoadBinary(tblName, m_DataList); }

const SIQRB9BatterAIData* SIQRB9BatterAITBL::GetData(std::uint8_t leagueLV) const {
    return TBLSlotRows::Get(m_DataList, leagueLV, "SIQRB9BatterAITBL");
}

}  // namespace ballpark
