/*
 * Keeps league payouts in a per-object dictionary and looks them up by grade.
 */
#include "tables/NMLeagueInfoTBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

bool NMLeagueInfoTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_List, &NMLeagueInfoData::m_Index);
    return true;
}

void NMLeagueInfoTBL::Destroy() {}

void NMLeagueInfoTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_List); }

// Uses the same key member as the text load, so GetDataByUILevel works alike after either one.
void NMLeagueInfoTBL::LoadDataBin(const std::string& tblName) { TBLRows::LoadBinary(tblName, m_List, &NMLeagueInfoData::m_Index); }

const NMLeagueInfoData* NMLeagueInfoTBL::GetDataByUILevel(std::int32_t grade) const { return m_List.Find(grade); }

}  // namespace ballpark
