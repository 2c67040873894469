/*
 * Hands out team names by gathering the unused entries of a language afresh for each draw and
 * marking the chosen one. The marks live in the shared list, so draws made through different
 * objects use up the same names.
 */
#include "tables/SIRandomTeamNameTBL.h"

#include "engine/random/Random.h"
#include "tables/TBLRows.h"

namespace ballpark {

bool SIRandomTeamNameTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_TeamNameTBL());
    return true;
}

void SIRandomTeamNameTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_TeamNameTBL()); }

void SIRandomTeamNameTBL::LoadDataBin(const std::string& tblName) { TBLRows::LoadBinary(tblName, m_TeamNameTBL()); }

std::string SIRandomTeamNameTBL::GetRandomTeamName(std::uint8_t languageType) {
    std::vector<RANDOM_TEAMNAME_INFO*> unused;
    for (RANDOM_TEAMNAME_INFO& info : m_TeamNameTBL()) {
        if (info.m_languageType == languageType && !info.m_bUsed) unused.push_back(&info);
    }
    // Has to come before the draw: an empty list has no index to pick.
    if (unused.empty()) return "none";
    RANDOM_TEAMNAME_INFO* picked = unused[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(unused.size())))];
    picked->m_bUsed = true;
    return picked->m_Name;
}

// Frees the names of all languages at once, not of a single one.
void SIRandomTeamNameTBL::ClearUsedName() {
    for (RANDOM_TEAMNAME_INFO& info : m_TeamNameTBL()) info.m_bUsed = false;
}

}  // namespace ballpark
