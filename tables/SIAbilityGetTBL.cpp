/*
 * Fills and searches one dictionary of skill levels that all instances share, so a load through
 * any table object changes what the static lookups return.
 */
#include "tables/SIAbilityGetTBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

bool SIAbilityGetTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, AbilityGetInfoList(), &SIABILITY_GET_INFO::m_UID);
    return true;
}

void SIAbilityGetTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, AbilityGetInfoList()); }

void SIAbilityGetTBL::LoadDataBin(const std::string& tblName) {
    TBLRows::LoadBinary(tblName, AbilityGetInfoList(), &SIABILITY_GET_INFO::m_UID);
}

const SIABILITY_GET_INFO* SIAbilityGetTBL::GetData(std::uint32_t abilityID) { return AbilityGetInfoList().Find(abilityID); }

// Scans the whole dictionary; the level test leaves one id per skill rather than one per level,
// provided each group has a single level-1 row.
std::vector<std::uint32_t> SIAbilityGetTBL::GetSkillIDList(LEARN_SKILL_CATEGORY category) {
    const auto wanted = static_cast<std::uint8_t>(category);
    std::vector<std::uint32_t> ids;
    for (const auto& [id, row] : AbilityGetInfoList()) {
        if (row.m_Category == wanted && row.m_Level == 1) ids.push_back(id);
    }
    return ids;
}

// Takes the group from skillID's own row, then scans for that group's level 1. Only the group
// number is compared, not the category, so group numbers need to be distinct across categories.
std::uint32_t SIAbilityGetTBL::GetFirstSkillID(std::uint32_t skillID) {
    const SIABILITY_GET_INFO* skill = GetData(skillID);
    if (!skill) return 0;
    for (const auto& [id, row] : AbilityGetInfoList()) {
        if (row.m_GroupID == skill->m_GroupID && row.m_Level == 1) return id;
    }
    return 0;
}

}  // namespace ballpark
