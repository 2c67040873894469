/*
 * Loads, saves and finds growth rows keyed by their own m_UID, which is the growth type a card
 * carries, not a card id.
 */
#include "tables/NMPlayerEnchantTBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

bool NMPlayerEnchantTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_PlayerEnchantTBL, &NM_PLAYER_ENCHANT_DATA::m_UID);
    return true;
}

void NMPlayerEnchantTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_PlayerEnchantTBL); }

void NMPlayerEnchantTBL::LoadDataBin(const std::string& tblName) {
    TBLRows::LoadBinary(tblName, m_PlayerEnchantTBL, &NM_PLAYER_ENCHANT_DATA::m_UID);
}

bool NMPlayerEnchantTBL::FindFromTBL(std::uint32_t enchantType, const NM_PLAYER_ENCHANT_DATA*& pData) const {
    // Written on a miss too, so the caller's earlier pointer is replaced by null and false is
    // returned.
    pData = m_PlayerEnchantTBL.Find(enchantType);
    return pData != nullptr;
}

}  // namespace ballpark
