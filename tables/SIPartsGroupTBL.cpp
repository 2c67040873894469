/*
 * Loads uniform sets into a map keyed by m_UID and finds them by that id or by team number. The
 * set found then gives its item for a slot through GetEquip.
 */
#include "tables/SIPartsGroupTBL.h"

#include <stdexcept>

#include "tables/TBLRows.h"

namespace ballpark {

std::uint32_t SI_PARTS_GROUP_INFO::GetEquip(TEAM_ITEM_EQUIP slot) const {
    const int index = static_cast<int>(slot);
    // The check comes before the cast to size_t because operator[] on the array does no range
    // check of its own.
    if (index < 0 || index >= kSlotCount) {
        throw std::out_of_range("SI_PARTS_GROUP_INFO::GetEquip: no slot " + std::to_string(index));
    }
    return m_EquipItem[static_cast<std::size_t>(index)];
}

bool SIPartsGroupTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_PartsGroupTBL, &SI_PARTS_GROUP_INFO::m_UID);
    return true;
}

void SIPartsGroupTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_PartsGroupTBL); }

void SIPartsGroupTBL::LoadDataBin(const std::string& tblName) {
    TBLRows::LoadBinary(tblName, m_PartsGroupTBL, &SI_PARTS_GROUP_INFO::m_UID);
}

bool SIPartsGroupTBL::FindFromTBL(std::uint32_t findID, const SI_PARTS_GROUP_INFO*& pData) const {
    pData = m_PartsGroupTBL.Find(findID);
    return pData != nullptr;
}

bool SIPartsGroupTBL::GetEmblemData(std::uint8_t emblemNo, const SI_PARTS_GROUP_INFO*& pData) const {
    pData = nullptr;
    // The map is keyed by set id, not by team, so this walks the rows and stops at the first
    // match; later sets with the same team number are not reached.
    for (const auto& [id, group] : m_PartsGroupTBL) {
        if (group.m_TeamNo == emblemNo) {
            pData = &group;
            return true;
        }
    }
    return false;
}

}  // namespace ballpark
