/*
 * Keeps the colour rows in one dictionary and offers two lookups that treat an absent id
 * differently. FindFromTBL gives the row itself or null, while GetColor always gives a usable
 * colour.
 */
#include "tables/SITeamColorTBL.h"

#include "foundation/Debug.h"
#include "tables/TBLRows.h"

namespace ballpark {

bool SITeamColorTBL::Initialize(const std::string& tblName) {
    LoadData(tblName);
    return true;
}

bool SITeamColorTBL::LoadData(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_TeamColorListTBL, &SI_TEAM_COLOR_INFO::m_UID);
    return true;
}

void SITeamColorTBL::SaveDataBin(const std::string& tblName) {
    TBLRows::SaveBinary(tblName, m_TeamColorListTBL);
    Debug::Log(tblName + " Save Complete!!");
}

void SITeamColorTBL::LoadDataBin(const std::string& tblName) {
    TBLRows::LoadBinary(tblName, m_TeamColorListTBL, &SI_TEAM_COLOR_INFO::m_UID);
}

// The argument is matched against m_UID, the colour id, whatever its name says. Test pData, since
// the return value does not tell a hit from a miss.
bool SITeamColorTBL::FindFromTBL(std::uint32_t playerID, const SI_TEAM_COLOR_INFO*& pData) const {
    pData = m_TeamColorListTBL.Find(playerID);
    return true;
}

Color SITeamColorTBL::GetColor(std::uint32_t colorID) const {
    const SI_TEAM_COLOR_INFO* row = m_TeamColorListTBL.Find(colorID);
    if (!row) return Color(1.0f, 1.0f, 1.0f, 1.0f);
    // The stored parts are passed on unscaled, on the scale where 1.0 is full, as in the white
    // above.
    return Color(row->m_RValue, row->m_GValue, row->m_BValue, 1.0f);
}

}  // namespace ballpark
