/*
 * Keeps the level experience curve in a vector indexed directly by level, so rows must be stored
 * in level order from 0. Both loaders fill that vector and GetLevelMaxExp reads it.
 */
#include "tables/SIPlayerLevelUpTBL.h"

#include "foundation/Debug.h"
#include "tables/TBLRows.h"

namespace ballpark {

bool SIPlayerLevelUpTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_PlayerLevelUpExpTBL);
    return true;
}

void SIPlayerLevelUpTBL::SaveDataBin(const std::string& tblName) {
    TBLRows::SaveBinary(tblName, m_PlayerLevelUpExpTBL);
    Debug::Log(tblName + " Save Complete!!");
}

void SIPlayerLevelUpTBL::LoadDataBin(const std::string& tblName) { TBLRows::LoadBinary(tblName, m_PlayerLevelUpExpTBL); }

std::int32_t SIPlayerLevelUpTBL::GetLevelMaxExp(std::int32_t level) const {
    // With 50 rows, levels 0 to 49 are read; level 50 gives 0 without a log.
    if (level < 0 || level >= static_cast<std::int32_t>(m_PlayerLevelUpExpTBL.size())) return 0;
    return m_PlayerLevelUpExpTBL[static_cast<std::size_t>(level)].m_LevelExp;
}

}  // namespace ballpark
