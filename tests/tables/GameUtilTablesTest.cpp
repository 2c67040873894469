// The screens' lookups in the team, team-colour, grade-up and game-rule tables.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "support/tables/GameUtilFixture.h"
#include "tables/GameUtilTables.h"

namespace ballpark::test {
namespace {

using GameUtilTablesTest = GameUtilFixture;

// Fills in-memory text tables, starts the registry over them and checks the lookups that screens
// use for team ids, names, colours, stat steps and grade-up values. The rows are put in `tables`
// before StartRegistry, and the lookups come after it. The second test starts no registry and
// expects the lookups to fail.
TEST_F(GameUtilTablesTest, TeamLookupsAndStatGaps) {
    tables["TBL/SITeamTBL"] = {TableRow({"2000003", "3", "Harbor Hawks", "1987", "18000003", "0", "0"})};
    // Team number 3 is key 3; colour types 1 to 10 as alpha, red, green, blue.
    std::vector<std::string> uiRow = {"3"};
    for (int t = 1; t <= 10; ++t) {
        // Only red changes with the type, as t / 10, so the red value read back shows which type
        // was picked: 0.3 means type 3.
        for (const std::string& v : {std::string("1"), std::to_string(t / 10.0f), std::string("0.5"), std::string("0.25")})
            uiRow.push_back(v);
    }
    tables["TBL/SITeamUIColorTBL"] = {TableRow(uiRow)};
    // Step ranges: 1 [0, 10], 2 [11, 20], 3 [5, 30], 4 [31, 40], 5 [41, 50]; a value in none gives 2.
    std::vector<std::string> rules;
    for (int v : {0, 10, 11, 20, 5, 30, 31, 40, 41, 50}) rules.push_back(std::to_string(v));
    tables["TBL/SIGameRuleTBL"] = rules;
    tables["TBL/SIPlayerGradeUPTBL"] = {TableRow({"1", "100", "0", "0", "0", "20", "0", "3", "0", "0", "0", "0", "0", "0"}),
                                        TableRow({"2", "200", "0", "0", "0", "30", "0", "5", "0", "0", "0", "0", "0", "0"})};
    StartRegistry();

    // The row holds team number 3 and both lookups answer 2, one lower; an id without a row gives
    // -1.
    EXPECT_EQ(GameUtilTables::GetTeamID(2000003), 2);
    EXPECT_EQ(GameUtilTables::GetWorldTeamNo(2000003), 2);
    EXPECT_EQ(GameUtilTables::GetTeamID(2000004), -1);
    EXPECT_EQ(GameUtilTables::GetTeamName(2000003), "Harbor Hawks");
    EXPECT_EQ(GameUtilTables::GetTeamName(1), std::nullopt);
    ExpectColor(GameUtilTables::GetTeamColor(2000003), 0.3f, 0.5f, 0.25f, 1.0f);  // UI colour type 3 of key 3
    ExpectColor(GameUtilTables::GetTeamColor(1), 0, 0, 0, 0);                      // -1 as a byte: key 0 is absent

    // Where ranges overlap the earlier one wins: 7 lies in [0, 10] and in [5, 30] and gives step
    // 0, while 21 lies only in [5, 30] and gives 2. Steps count from 0, one below the range's
    // number.
    for (auto [value, step] : std::vector<std::pair<int, int>>{
             {0, 0}, {7, 0}, {10, 0}, {11, 1}, {20, 1}, {21, 2}, {30, 2}, {31, 3}, {50, 4}, {51, 2}, {-1, 2}}) {
        EXPECT_EQ(GameUtilTables::GetStatGap(value), step) << value;
    }
    // Counting from 0, field 5 of grade 2's row is 30 and field 7 of grade 1's row is 3. The other
    // row holds 20 and 5 there, so a wrong row would show.
    EXPECT_EQ(GameUtilTables::GetMaxLevel(2), 30u);
    EXPECT_EQ(GameUtilTables::GetUpgradeRewardSP(1), 3);
}

// No StartRegistry call comes first. The lookups must throw here, because a fallback such as step
// 2 would look like a real answer.
TEST_F(GameUtilTablesTest, LookupsWithoutTheRegistryAreClearErrors) {
    EXPECT_THROW(GameUtilTables::GetStatGap(1), std::logic_error);
    EXPECT_THROW(GameUtilTables::GetMaxLevel(1), std::logic_error);
    EXPECT_THROW(GameUtilTables::GetUpgradeRewardSP(1), std::logic_error);
    EXPECT_THROW(GameUtilTables::GetTeamColor(1), std::logic_error);
}

}  // namespace
}  // namespace ballpark::test
