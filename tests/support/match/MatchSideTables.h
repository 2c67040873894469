#pragma once
// The text tables two sides of a match are built from, for fixtures that load the registry from
// memory: line-up 1 of the default line-up table (batters 1101 to 1109: catcher, first, second and
// third baseman, shortstop, left, centre and right fielder, designated hitter; pitchers 1201 to
// 1203), the team table row of kMatchSideTeamUID, and a defence rule table that gives every fielder
// 14 s per 100 m and strong arms. MatchSideCardTables adds card rows for those twelve cards (every
// stat 70, a fastball for the pitchers) for fixtures that have no card rows of their own.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tables/RuleTypes.h"
#include "tables/TBLText.h"

namespace ballpark::test {

constexpr uint32_t kMatchSideTeamUID = 2000001;
constexpr uint32_t kMatchSideFirstBatter = 1101;
constexpr uint32_t kMatchSideFirstPitcher = 1201;
// The defence positions of the line-up's batting order.
constexpr int kMatchSidePositions[9] = {2, 3, 4, 5, 6, 7, 8, 9, 0};

inline std::string MatchSideRow(const std::vector<std::string>& fields) {
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) row += TBL_FIELD_SEPARATOR;
        row += fields[i];
    }
    return row;
}

// The line-up, team and defence rule tables; leadOff and starter, when given, take the place of the
// lead-off batter and of pitcher 1 (a local match's rotation).
inline std::map<std::string, std::vector<std::string>> MatchSideTables(uint32_t leadOff = 0, uint32_t starter = 0) {
    std::vector<std::string> lineup = {"1"};
    for (int i = 0; i < 9; ++i) lineup.push_back(std::to_string(i == 0 && leadOff ? leadOff : kMatchSideFirstBatter + i));
    for (int p : kMatchSidePositions) lineup.push_back(std::to_string(p));
    for (int i = 0; i < 3; ++i) lineup.push_back(std::to_string(i == 1 && starter ? starter : kMatchSideFirstPitcher + i));
    std::vector<std::string> rules(21, "0");
    for (DEFENSE_RULE row : {DEFENSE_RULE::eDR_DEF_MOVESPEED_MIN, DEFENSE_RULE::eDR_DEF_MOVESPEED_MAX})
        rules[static_cast<std::size_t>(row)] = "14";
    for (DEFENSE_RULE row : {DEFENSE_RULE::eDR_DEF_IF_THROWPOWER_MIN, DEFENSE_RULE::eDR_DEF_IF_THROWPOWER_MAX})
        rules[static_cast<std::size_t>(row)] = "260";
    for (DEFENSE_RULE row : {DEFENSE_RULE::eDR_DEF_OF_THROWPOWER_MIN, DEFENSE_RULE::eDR_DEF_OF_THROWPOWER_MAX})
        rules[static_cast<std::size_t>(row)] = "300";
    return {
        {"TBL/NMCreateTeamTBL", {MatchSideRow(lineup)}},
        {"TBL/SITeamTBL", {MatchSideRow({std::to_string(kMatchSideTeamUID), "1", "Fixture Nine", "1982", "1800001", "0", "0"})}},
        {"TBL/SIDefenseRuleTBL", rules},
    };
}

// MatchSideTables and the card rows (base, look, pitching style) of the twelve line-up cards.
inline std::map<std::string, std::vector<std::string>> MatchSideCardTables() {
    std::map<std::string, std::vector<std::string>> tables = MatchSideTables();
    auto card = [&](uint32_t id, int mainPosition, bool pitcher) {
        std::vector<std::string> base = {std::to_string(id), "P" + std::to_string(id), "1", "1", std::to_string(mainPosition)};
        for (int s = 0; s < 8; ++s) base.push_back("70");
        base.insert(base.end(), {"0", "7", "0", "0"});
        tables["TBL/NMPlayerBaseTBL"].push_back(MatchSideRow(base));
        tables["TBL/NMPlayerLookTBL"].push_back(MatchSideRow(
            {std::to_string(id), "0", "0", "0", "0", "1815", "50", "0", "0", "0", "1", "2", "3", "4", "5"}));
        if (!pitcher) return;
        std::vector<std::string> style = {std::to_string(id), "1010001", "70"};
        for (int slot = 1; slot < 8; ++slot) style.insert(style.end(), {"0", "0"});
        tables["TBL/NMPitchingStyleTBL"].push_back(MatchSideRow(style));
    };
    for (int i = 0; i < 9; ++i) card(kMatchSideFirstBatter + i, kMatchSidePositions[i] == 0 ? 3 : kMatchSidePositions[i], false);
    for (int i = 0; i < 3; ++i) card(kMatchSideFirstPitcher + i, 1, true);
    return tables;
}

}  // namespace ballpark::test
