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
    season.jobs = 3;
    season.assets = std::string(BALLPARK_SOURCE_DIR) + "/assets";
    season.dataDir = (std::filesystem::path(BALLPARK_BINARY_DIR) / "league-season-test").string();
    tools::LeagueTable table;
    std::string why;
    ASSERT_TRUE(tools::PlayLeagueSeason(season, table, why)) << why;
    std::ostringstream printed;
    table.Print(printed);
    SCOPED_TRACE(printed.str());

    // A major-league season: 4.62 runs, .248 and .320, 1.21 home runs, 22.7 % strike-outs, 8.6 %
    // walks, 0.7 double plays, 1.45 doubles and triples a home run, 3.9 pitches a plate appearance.
    EXPECT_GE(table.RunsPerTeamGame(), 3.0);
    EXPECT_LE(table.RunsPerTeamGame(), 6.0);
    EXPECT_GE(table.BattingAverage(), 0.215);
    EXPECT_LE(table.BattingAverage(), 0.290);
    EXPECT_GE(table.OnBaseAverage(), 0.280);
    EXPECT_LE(table.OnBaseAverage(), 0.360);
    EXPECT_GE(table.HomeRunsPerTeamGame(), 0.7);
    EXPECT_LE(table.HomeRunsPerTeamGame(), 1.8);
    EXPECT_GE(table.StrikeOutRate(), 0.17);
    EXPECT_LE(table.StrikeOutRate(), 0.29);
    EXPECT_GE(table.WalkRate(), 0.06);
    EXPECT_LE(table.WalkRate(), 0.11);
    EXPECT_GE(table.DoublePlaysPerTeamGame(), 0.4);
    EXPECT_LE(table.DoublePlaysPerTeamGame(), 1.1);
    EXPECT_GE(table.ExtraBaseHitsPerHomeRun(), 0.8);
    EXPECT_LE(table.ExtraBaseHitsPerHomeRun(), 2.0);
    EXPECT_GE(table.PitchesPerPlateAppearance(), 3.1);
    EXPECT_LE(table.PitchesPerPlateAppearance(), 3.8);
    EXPECT_GE(table.AWAY_WINS(), 1);
    EXPECT_GE(table.HOME_WINS(), 1);
}

// The same seeds give the same table however many threads play them, in a local mode and in both
// online ones (whose matches start their server programs).
TEST(LeagueSeasonTest, TheSameSeedsGiveTheSameTableWhateverTheThreads) {
    struct Case {
        const char* mode;
        uint32_t matches;
    };
    for (const Case& c : {Case{"sim", 6}, Case{"substitute", 4}, Case{"realtime", 2}}) {
        std::string printed[2];
        for (uint32_t jobs : {1u, 3u}) {
            tools::LeagueSeason season;
            season.mode = c.mode;
            season.matches = c.matches;
            season.firstSeed = 40;
            season.jobs = jobs;
            season.assets = std::string(BALLPARK_SOURCE_DIR) + "/assets";
            season.dataDir = (std::filesystem::path(BALLPARK_BINARY_DIR) / "league-season-test-jobs").string();
            season.serverProgram = BALLPARK_SERVER_PROGRAM;
            tools::LeagueTable table(tools::LeagueSeason::WholeGames(c.mode));
            std::string why;
            ASSERT_TRUE(tools::PlayLeagueSeason(season, table, why)) << c.mode << ": " << why;
            EXPECT_EQ(table.MATCHES(), c.matches);
            std::ostringstream out;
            table.Print(out);
            printed[jobs == 1 ? 0 : 1] = out.str();
        }
        EXPECT_EQ(printed[0], printed[1]) << c.mode;
    }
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
