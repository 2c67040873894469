/*
 * Answers the screens' questions about teams, grades and stat gaps from the loaded tables. Team
 * rows come straight from SITeamTBL, while the other tables are fetched through RegistryTable,
 * which throws when one is absent. GetTeamColor uses both: it turns the team into its 0-based
 * number before asking for the colour.
 */
#include "tables/GameUtilTables.h"

#include <stdexcept>
#include <string>

#include "foundation/R27_GLOBAL.h"
#include "tables/SIGameRuleTBL.h"
#include "tables/SIPlayerGradeUpTBL.h"
#include "tables/SITeamTBL.h"
#include "tables/SITeamUIColorTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

namespace {

// Never returns null, so callers use the result unchecked. The exception text names the calling
// method and the table's number.
template <class T>
T* RegistryTable(TBL id, const char* what) {
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    T* table = tables ? tables->GetTable<T>(id) : nullptr;
    if (!table) throw std::logic_error(std::string("GameUtilTables::") + what + " needs the table registry's table " +
                                       std::to_string(static_cast<int>(id)));
    return table;
}

}  // namespace

Color GameUtilTables::GetTeamColor(std::uint32_t team) {
    const SITeamUIColorTBL* colors = RegistryTable<SITeamUIColorTBL>(TBL::eTBL_SITEAMUI_COLOR_TBL, "GetTeamColor");
    // An unknown team's -1 becomes 255 in the cast, and that is the number the colour table is
    // asked for.
    return colors->GetTeamUIColor(static_cast<std::uint8_t>(GetTeamID(team)), 3);
}

std::int32_t GameUtilTables::GetTeamID(std::uint32_t team) {
    const SI_TEAM_BASE_INFO* row = nullptr;
    if (!SITeamTBL::FindFromTBL(team, row) || !row) return -1;
    return row->m_TeamNo - 1;
}

std::optional<std::string> GameUtilTables::GetTeamName(std::uint32_t team) {
    const SI_TEAM_BASE_INFO* row = nullptr;
    if (!SITeamTBL::FindFromTBL(team, row) || !row) return std::nullopt;
    return row->m_Name;
}

std::uint32_t GameUtilTables::GetMaxLevel(std::int32_t grade) {
    return RegistryTable<SIPlayerGradeUpTBL>(TBL::eTBL_SIGRADE_UP_TBL, "GetMaxLevel")->GetGradeLVLimit(grade);
}

std::int32_t GameUtilTables::GetUpgradeRewardSP(std::int32_t grade) {
    return RegistryTable<SIPlayerGradeUpTBL>(TBL::eTBL_SIGRADE_UP_TBL, "GetUpgradeRewardSP")->GetGradeRewardSP(grade);
}

std::int32_t GameUtilTables::GetStatGap(std::int32_t value) {
    const SIGameRuleTBL* rules = RegistryTable<SIGameRuleTBL>(TBL::eTBL_SIGAME_RULE_TBL, "GetStatGap");
    for (int step = 0; step < 5; ++step) {
        // The rule values must stay in min, max pairs, one pair per step in order, because each
        // step moves both by two: step 2 reads STEP1_MIN + 4 and STEP1_MAX + 4.
        const auto min = static_cast<SI_GAME_RULE_DEFINE>(static_cast<int>(SI_GAME_RULE_DEFINE::E_PLAYER_STAT_GAP_STEP1_MIN) + 2 * step);
        const auto max = static_cast<SI_GAME_RULE_DEFINE>(static_cast<int>(SI_GAME_RULE_DEFINE::E_PLAYER_STAT_GAP_STEP1_MAX) + 2 * step);
        // Steps are tried from 0 up, so a value on a bound shared by two ranges gets the lower
        // step.
        if (value >= rules->GetValue(min) && value <= rules->GetValue(max)) return step;
    }
    return 2;
}

}  // namespace ballpark
