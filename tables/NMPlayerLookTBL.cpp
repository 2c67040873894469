/*
 * Loads, saves and finds appearance rows by card id, separately from the card's base row, so a
 * lookup here can miss on its own.
 */
#include "tables/NMPlayerLookTBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

bool NMPlayerLookTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_PlayerBaseTBL, &NM_PLAYER_LOOK::m_UID);
    return true;
}

void NMPlayerLookTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_PlayerBaseTBL); }

void NMPlayerLookTBL::LoadDataBin(const std::string& tblName) {
    TBLRows::LoadBinary(tblName, m_PlayerBaseTBL, &NM_PLAYER_LOOK::m_UID);
}

bool NMPlayerLookTBL::FindFromTBL(std::uint32_t playerID, const NM_PLAYER_LOOK*& pData) const {
    // The pointer refers to the stored row, not a copy; a miss sets it to null.
    pData = m_PlayerBaseTBL.Find(playerID);
    return pData != nullptr;
}

}  // namespace ballpark
