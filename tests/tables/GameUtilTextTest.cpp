// The screens' names of game values from the string table and the duration texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Format.h"
#include "support/tables/GameUtilFixture.h"
#include "tables/GameUtilText.h"
#include "tables/TBLManager.h"

namespace ballpark::test {
namespace {

using GameUtilTextTest = GameUtilFixture;

// Checks which string id stands behind each name and which format and numbers a duration text
// uses. The first test loads no rows, so the id itself comes back as the text. The second loads
// formats that print their own id, so one comparison covers both the chosen format and the values
// put into it.
TEST_F(GameUtilTextTest, StringTableNamesByID) {
    // Without rows the string table answers with the id's digits: the id is what is checked.
    EXPECT_EQ(GameUtilText::GetGradeName(0), "1100194");
    EXPECT_EQ(GameUtilText::GetGradeName(1), "1100194");
    // Grade 6 lies past the named grades and shares the name of 0 and 1. In between the id rises
    // by one per grade: 2 gives 1100195 and 5 gives 1100198.
    EXPECT_EQ(GameUtilText::GetGradeName(6), "1100194");
    EXPECT_EQ(GameUtilText::GetGradeName(2), "1100195");
    EXPECT_EQ(GameUtilText::GetGradeName(5), "1100198");
    EXPECT_EQ(GameUtilText::GetPitchName(0), "110797");
    EXPECT_EQ(GameUtilText::GetPitchName(1), "110798");
    EXPECT_EQ(GameUtilText::GetPitchName(7), "110804");
    // Pitch 7 is the last with its own name, 110797 + 7 = 110804; 8 falls back to the name of
    // pitch 0.
    EXPECT_EQ(GameUtilText::GetPitchName(8), "110797");
    EXPECT_EQ(GameUtilText::GetLeagueGradeName(MATCHUP_GRADE_TYPE::E_ROOKIE), "1");
    EXPECT_EQ(GameUtilText::GetLeagueGradeName(MATCHUP_GRADE_TYPE::E_LEGEND), "10");
    EXPECT_EQ(GameUtilText::GetLeagueGradeName(MATCHUP_GRADE_TYPE::E_MAX), "");
    EXPECT_EQ(GameUtilText::GetPlayerStatName(NMPLAYER_STAT::E_DEFENSE), "1100049");
    EXPECT_EQ(GameUtilText::GetPlayerStatName(NMPLAYER_STAT::E_MAX), "");
    EXPECT_EQ(GameUtilText::GetPlayerHandName(PLAYER_HAND::ePH_LTBH), "1100156");
    EXPECT_EQ(GameUtilText::GetPitcherhandTypeName(PITCHER_HAND::ePH_RP_SIDE), "1100157");
    EXPECT_EQ(GameUtilText::GetPitcherhandTypeName(PITCHER_HAND::ePH_LP_OVER), "1100162");
    EXPECT_EQ(GameUtilText::GetPitcherhandTypeName(PITCHER_HAND::ePH_MAX), "");
    EXPECT_EQ(GameUtilText::GetInvenSortName(INVEN_SORT_TYPE::E_LEVEL_UP), "1100132");
    // A word instead of digits shows that this name does not come from a string id.
    EXPECT_EQ(GameUtilText::GetInvenSortName(INVEN_SORT_TYPE::E_OVERALL), "None");
}

TEST_F(GameUtilTextTest, DurationsFillTheStringTableFormats) {
    std::vector<std::string> strings;
    // These six formats take two values. 1100139 is added apart with one, because the compact text
    // under a minute shows seconds alone.
    for (int id = 1100133; id <= 1100138; ++id)
        strings.push_back(TableRow({std::to_string(id), "k" + std::to_string(id) + ":{0}/{1}", "", "", "", "", ""}));
    strings.push_back(TableRow({"1100139", "k1100139:{0}", "", "", "", "", ""}));
    tables["TBL/NMStringTBL"] = strings;
    StartRegistry();
    struct Case {
        std::uint32_t seconds;
        std::string full, compact;
    };
    // The cases sit on both sides of a day, an hour and a minute. 86399 seconds is 23 h 59 min 59
    // s and gives 23/59, so the smallest unit is dropped, not rounded up. Below a minute the full
    // text keeps zero minutes (0/59) and the compact one changes format.
    const std::vector<Case> cases = {
        {86400, "k1100133:1/0", "k1100136:1/0"},
        {86399, "k1100134:23/59", "k1100137:23/59"},
        {3600, "k1100134:1/0", "k1100137:1/0"},
        {3599, "k1100135:59/59", "k1100138:59/59"},
        {60, "k1100135:1/0", "k1100138:1/0"},
        {59, "k1100135:0/59", "k1100139:59"},
        {0, "k1100135:0/0", "k1100139:0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameUtilText::ConvertTimeSec(c.seconds), c.full) << c.seconds;
        EXPECT_EQ(GameUtilText::ConvertTimeSecCompact(c.seconds), c.compact) << c.seconds;
    }
    // A format of the downloaded table that does not fit its values is a clear error.
    files.Text("TBL/NMStringTBL", {TableRow({"1100135", "{0}:{1", "", "", "", "", ""}), TableRow({"1100139", "{0}/{1}", "", "", "", "", ""})});
    // The running registry has to take up the changed rows, or the calls below would still use the
    // valid formats. 59 seconds selects 1100135 in the full text and 1100139 in the compact one.
    ASSERT_TRUE(R27_GLOBAL::TBL_MANAGER()->ReloadTBL(TBL::eTBL_NMSTRING_TBL));
    // The second placeholder is never closed.
    EXPECT_THROW(GameUtilText::ConvertTimeSec(59), engine::FormatError);
    // The format asks for a second value, but the compact text under a minute supplies only one.
    EXPECT_THROW(GameUtilText::ConvertTimeSecCompact(59), engine::FormatError);
}

}  // namespace
}  // namespace ballpark::test
