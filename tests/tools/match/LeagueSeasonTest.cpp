// A short season of the main job's simulated match keeps playing like baseball: its league figures
// stay in wide bands around a major-league season's, double plays happen, and either side can win.
// The bands are loose (a short season varies); a change that breaks the play leaves them.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "tools/match/LeagueSeason.h"

namespace ballpark::test {
namespace {

TEST(LeagueSeasonTest, AShortSeasonPlaysLikeBaseball) {
    tools::LeagueSeason season;
    season.matches = 24;
    season.assets = std::string(BALLPARK_SOURCE_DIR) + "/assets";
    season.dataDir = (std::filesystem::path(BALLPARK_BINARY_DIR) / "league-season-test").string();
    tools::LeagueTable table;
    std::string why;
    ASSERT_TRUE(tools::PlayLeagueSeason(season, table, why)) << why;
    std::ostringstream printed;
    table.Print(printed);
    SCOPED_TRACE(printed.str());

    EXPECT_GE(table.RunsPerTeamGame(), 1.5);
    EXPECT_LE(table.RunsPerTeamGame(), 7.0);
    EXPECT_GE(table.BattingAverage(), 0.120);
    EXPECT_LE(table.BattingAverage(), 0.300);
    EXPECT_LT(table.HomeRunsPerTeamGame(), 2.5);
    EXPECT_GT(table.WalkRate(), 0.04);
    EXPECT_GE(table.StrikeOutRate(), 0.12);
    EXPECT_LE(table.StrikeOutRate(), 0.36);
    EXPECT_GT(table.DoublePlaysPerTeamGame(), 0.0);
    EXPECT_GT(table.PitchesPerPlateAppearance(), 3.0);
    EXPECT_GE(table.AWAY_WINS(), 1);
    EXPECT_GE(table.HOME_WINS(), 1);
}

TEST(LeagueSeasonTest, AMissingDataSetStopsTheSeasonWithItsSeed) {
    tools::LeagueSeason season;
    season.matches = 2;
    season.firstSeed = 5;
    season.assets = (std::filesystem::path(BALLPARK_BINARY_DIR) / "no-such-assets").string();
    season.dataDir = (std::filesystem::path(BALLPARK_BINARY_DIR) / "league-season-test-missing").string();
    tools::LeagueTable table;
    std::string why;
    EXPECT_FALSE(tools::PlayLeagueSeason(season, table, why));
    EXPECT_EQ(why.rfind("seed 5: ", 0), 0u) << why;
    EXPECT_EQ(table.TEAM_GAMES(), 0);
    EXPECT_FALSE(std::filesystem::exists(season.dataDir));
}

}  // namespace
}  // namespace ballpark::test
