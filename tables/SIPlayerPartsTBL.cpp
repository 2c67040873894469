/*
 * Loads and saves full part lists by player id, and reads single equipment slots from a row. An
 * absent player is reported by a false return, whereas a bad slot throws.
 */
#include "tables/SIPlayerPartsTBL.h"

#include <stdexcept>

#include "tables/TBLRows.h"

namespace ballpark {

std::int32_t SI_PLAYER_PARTS_INFO::GetEquip(ITEM_EQUIP slot) const {
    const int index = static_cast<int>(slot);
    // The test is made on the signed index, before the cast to size_t would turn a negative slot
    // into a huge one. kPartsIDCount is also the length of m_Equip, so the last valid slot is
    // kPartsIDCount - 1.
    if (index < 0 || index >= kPartsIDCount) {
        throw std::out_of_range("SI_PLAYER_PARTS_INFO::GetEquip: no slot " + std::to_string(index));
    }
    return m_Equip[static_cast<std::size_t>(index)];
}

bool SIPlayerPartsTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_PlayerPartsTBL, &SI_PLAYER_PARTS_INFO::m_UID);
    return true;
}

void SIPlayerPartsTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_PlayerPartsTBL); }

void SIPlayerPartsTBL::LoadDataBin(const std::string& tblName) {
    TBLRows::LoadBinary(tblName, m_PlayerPartsTBL, &SI_PLAYER_PARTS_INFO::m_UID);
}

bool SIPlayerPartsTBL::FindFromTBL(std::uint32_t playerID, const SI_PLAYER_PARTS_INFO*& pData) const {
    pData = m_PlayerPartsTBL.Find(playerID);
    return pData != nullptr;
}

}  // namespace ballpark
