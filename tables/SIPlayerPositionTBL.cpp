/*
 * Moves position value rows between file and map, keyed by m_UID, and looks them up by player id.
 * FindFromTBL always overwrites pData, so a failed search leaves it null rather than at an earlier
 * row.
 */
#include "tables/SIPlayerPositionTBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

bool SIPlayerPositionTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_PlayerPositionTBL, &SI_PLAYER_POSITION_INFO::m_UID);
    return true;
}

void SIPlayerPositionTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_PlayerPositionTBL); }

void SIPlayerPositionTBL::LoadDataBin(const std::string& tblName) {
    TBLRows::LoadBinary(tblName, m_PlayerPositionTBL, &SI_PLAYER_POSITION_INFO::m_UID);
}

bool SIPlayerPositionTBL::FindFromTBL(std::uint32_t playerID, const SI_PLAYER_POSITION_INFO*& pData) const {
    pData = m_PlayerPositionTBL.Find(playerID);
    return pData != nullptr;
}

}  // namespace ballpark
