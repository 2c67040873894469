/*
 * Moves report pitch rows between file and map, keyed by m_UID, and looks them up by player id.
 * The pointer FindFromTBL gives refers to the table's own row, so the table must outlive its use.
 */
#include "tables/SIPlayerRPPitcherTBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

bool SIPlayerRPPitcherTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_PlayerReportPitcherTBL, &SI_REPORT_PITCHER_INFO::m_UID);
    return true;
}

void SIPlayerRPPitcherTBL::SaveDataBin(const std::string& tblName) {
    TBLRows::SaveBinary(tblName, m_PlayerReportPitcherTBL);
}

void SIPlayerRPPitcherTBL::LoadDataBin(const std::string& tblName) {
    TBLRows::LoadBinary(tblName, m_PlayerReportPitcherTBL, &SI_REPORT_PITCHER_INFO::m_UID);
}

bool SIPlayerRPPitcherTBL::FindFromTBL(std::uint32_t playerID, const SI_REPORT_PITCHER_INFO*& pData) const {
    pData = m_PlayerReportPitcherTBL.Find(playerID);
    return pData != nullptr;
}

}  // namespace ballpark
