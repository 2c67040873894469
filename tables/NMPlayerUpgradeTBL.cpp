/*
 * Serves upgrade card counts and costs from rows addressed by their place in the list, never by
 * the level written in them. The rows must therefore stay in ascending level order from level 1.
 * Both number lookups share CountRow for their range checks.
 */
#include "tables/NMPlayerUpgradeTBL.h"

#include "foundation/Debug.h"
#include "tables/TBLRows.h"

namespace ballpark {

bool NMPlayerUpgradeTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_PlayerUpgradeTBL);
    return true;
}

void NMPlayerUpgradeTBL::SaveDataBin(const std::string& tblName) {
    TBLRows::SaveBinary(tblName, m_PlayerUpgradeTBL);
    Debug::Log(tblName + " Save Complete!!");
}

void NMPlayerUpgradeTBL::LoadDataBin(const std::string& tblName) { TBLRows::LoadBinary(tblName, m_PlayerUpgradeTBL); }

const NM_PLAYER_UPGRADE_DATA* NMPlayerUpgradeTBL::CountRow(std::uint8_t grade, std::uint8_t level) const {
    // Level 0 must be refused because level - 1u would wrap to a huge index; the grade limits
    // protect the five-column arrays the callers index.
    if (grade < 1 || grade > 5 || level == 0 || level > m_PlayerUpgradeTBL.size()) return nullptr;
    return &m_PlayerUpgradeTBL[level - 1u];
}

std::int32_t NMPlayerUpgradeTBL::GetUpgradeCardCount(std::uint8_t grade, std::uint8_t level) const {
    const NM_PLAYER_UPGRADE_DATA* row = CountRow(grade, level);
    return row ? row->m_CardCount[grade - 1u] : 0;
}

std::int32_t NMPlayerUpgradeTBL::GetUpgradeCost(std::uint8_t grade, std::uint8_t level) const {
    const NM_PLAYER_UPGRADE_DATA* row = CountRow(grade, level);
    return row ? row->m_Cost[grade - 1u] : 0;
}

const NM_PLAYER_UPGRADE_DATA* NMPlayerUpgradeTBL::GetUpgradeData(std::uint8_t level) const {
    // Stricter than CountRow by one: with 10 rows, level 9 returns position 8, while level 10
    // returns null here but a row there.
    if (level == 0 || level >= m_PlayerUpgradeTBL.size()) return nullptr;
    return &m_PlayerUpgradeTBL[level - 1u];
}

}  // namespace ballpark
