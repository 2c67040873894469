/*
 * Fills a per-object achievement dictionary from text or binary, keyed by m_UID in both cases, and
 * answers lookups by that key.
 */
#include "tables/NMAchievementTBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

bool NMAchievementTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_AchievementTBL, &NM_ACHIEVEMENT_INFO::m_UID);
    return true;
}

// The rows stay in m_AchievementTBL, which releases them with the object.
void NMAchievementTBL::Destroy() {}

void NMAchievementTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_AchievementTBL); }

void NMAchievementTBL::LoadDataBin(const std::string& tblName) {
    TBLRows::LoadBinary(tblName, m_AchievementTBL, &NM_ACHIEVEMENT_INFO::m_UID);
}

const NM_ACHIEVEMENT_INFO* NMAchievementTBL::GetAchievementData(std::uint32_t achievementID) const {
    return m_AchievementTBL.Find(achievementID);
}

}  // namespace ballpark
