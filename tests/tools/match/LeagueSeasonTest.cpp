// A short season of the main job's simulated match keeps playing like baseball: its league figures
// stay in wide bands around a major-league season's, double plays happen, and either side can win.
// The bands are loose (a short season varies); a change that breaks the play leaves them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

#include "tools/match/LeagueSeason.h"

namespace ballpark::test {
namespace {

// A season of the mode's matches on every core (at least three threads), on the shipped data, in its
// own data folder. The seasons are whole matches by the dozen, which the sanitizers run several times
// slower: their time limit needs the cores.
tools::LeagueSeason Season(const std::string& mode, uint32_t matches, const std::string& folder) {
    tools::LeagueSeason season;
    season.mode = mode;
    season.matches = matches;
    season.jobs = std::max(3u, std::thread::hardware_concurrency());
    season.assets = std::string(BALLPARK_SOURCE_DIR) + "/assets";
    season.dataDir = (std::filesystem::path(BALLPARK_BINARY_DIR) / folder).string();
    return season;
}

// Plays the season into the table and prints it, or says why it could not be played.
::testing::AssertionResult Played(const tools::LeagueSeason& season, tools::LeagueTable& table, std::string& printed) {
    std::string why;
    if (!tools::PlayLeagueSeason(season, table, why)) return ::testing::AssertionFailure() << why;
    std::ostringstream out;
    table.Print(out);
    printed = out.str();
    return ::testing::AssertionSuccess();
}

TEST(LeagueSeasonTest, AShortSeasonPlaysLikeBaseball) {
    const tools::LeagueSeason season = Season("sim", 24, "league-season-test");
    tools::LeagueTable table;
    std::string printed;
    ASSERT_TRUE(Played(season, table, printed));
    SCOPED_TRACE(printed);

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

// The AI match fields every ball frame by frame on the players' bodies, the simulated match
// computes the same plays ahead: over the same seeds the two turn double plays and give up hits
// alike. (A batter who ran through first base took the bag a stride before his legs got there, so
// the frame-by-frame pivot's throw seldom beat him.) Thirty-two matches a mode, as fewer hold too
// few double plays to tell a quarter's difference from chance, and the sanitizers' time limit takes
// no more.
TEST(LeagueSeasonTest, TheAIMatchTurnsDoublePlaysAndGivesUpHitsAsTheSimulatedMatchDoes) {
    auto play = [](const std::string& mode, tools::LeagueTable& table) {
        const tools::LeagueSeason season = Season(mode, 32, "league-season-dp-" + mode);
        std::string why;
        EXPECT_TRUE(tools::PlayLeagueSeason(season, table, why)) << why;
    };
    tools::LeagueTable sim, ai;
    play("sim", sim);
    play("ai", ai);
    ASSERT_EQ(sim.MATCHES(), 32);
    ASSERT_EQ(ai.MATCHES(), 32);
    std::ostringstream printed;
    ai.Print(printed);
    SCOPED_TRACE(printed.str());
    const double simHits = static_cast<double>(sim.Both().hits) / static_cast<double>(sim.TEAM_GAMES());
    const double aiHits = static_cast<double>(ai.Both().hits) / static_cast<double>(ai.TEAM_GAMES());
    EXPECT_GE(ai.DoublePlaysPerTeamGame(), 0.75 * sim.DoublePlaysPerTeamGame()) << sim.DoublePlaysPerTeamGame();
    EXPECT_LE(ai.DoublePlaysPerTeamGame(), 1.25 * sim.DoublePlaysPerTeamGame()) << sim.DoublePlaysPerTeamGame();
    EXPECT_GE(aiHits, 0.75 * simHits);
    EXPECT_LE(aiHits, 1.25 * simHits);
}

// With the same cards on both sides, the user's auto-played side and the computer's side strike out
// alike in both local modes: the same swing-or-take draw, swing moment and contact point, met on
// the same step of the pitch. Both foul off pitches about as often as major-league batters (0.175 a
// pitch), which the pitches of a plate appearance need.
TEST(LeagueSeasonTest, WithEqualCardsBothSidesStrikeOutAlikeAndFoulAsTheMajors) {
    for (const auto& [mode, matches] : {std::pair<const char*, uint32_t>{"sim", 24}, {"ai", 12}}) {
        SCOPED_TRACE(mode);
        tools::LeagueSeason season = Season(mode, matches, "league-season-test-equal");
        season.equalSides = true;
        tools::LeagueTable table;
        std::string printed;
        ASSERT_TRUE(Played(season, table, printed));
        SCOPED_TRACE(printed);
        const auto rate = [&](int side) {
            const tools::LeagueTable::Side& s = table.SIDE(side);
            return static_cast<double>(s.strikeOuts) / static_cast<double>(s.plateAppearances);
        };
        ASSERT_GT(rate(1), 0.0);
        EXPECT_GE(rate(0) / rate(1), 1.0 / 1.25);
        EXPECT_LE(rate(0) / rate(1), 1.25);
        EXPECT_GE(table.FoulsPerPitch(), 0.11);
        EXPECT_LE(table.FoulsPerPitch(), 0.23);
    }
}

// The match against the substitute, whose live innings both sides play by the substitute's rules
// (the user's auto-played, the other the substitute itself), plays like the simulated match: its
// walks, strike-outs, fouls, pitches and batting a plate appearance near the simulated match's
// (0.084, 0.231, 0.139 a pitch, 3.47, .232), and few matches end 0-0. (Its batter met every pitch
// he reached dead centre, so he fouled none off, and its pitcher aimed nearly every pitch in the
// zone, so no one walked and a quarter of the matches ended 0-0.) Sixty matches, as their live
// innings hold a few hundred plate appearances.
TEST(LeagueSeasonTest, TheSubstituteMatchWalksStrikesOutAndFoulsAsTheSimulatedMatch) {
    tools::LeagueSeason season = Season("substitute", 60, "league-season-test-substitute");
    season.serverProgram = BALLPARK_SERVER_PROGRAM;
    tools::LeagueTable table(tools::LeagueSeason::WholeGames(season.mode));
    std::string printed;
    ASSERT_TRUE(Played(season, table, printed));
    SCOPED_TRACE(printed);
    ASSERT_EQ(table.MATCHES(), 60);
    EXPECT_GE(table.WalkRate(), 0.06);
    EXPECT_LE(table.WalkRate(), 0.12);
    EXPECT_GE(table.StrikeOutRate(), 0.17);
    EXPECT_LE(table.StrikeOutRate(), 0.30);
    EXPECT_GE(table.FoulsPerPitch(), 0.10);
    EXPECT_LE(table.FoulsPerPitch(), 0.19);
    EXPECT_GE(table.PitchesPerPlateAppearance(), 3.0);
    EXPECT_LE(table.PitchesPerPlateAppearance(), 4.0);
    EXPECT_GE(table.BattingAverage(), 0.19);
    EXPECT_LE(table.BattingAverage(), 0.30);
    EXPECT_GE(table.HomeRunsPerTeamGame(), 0.05);
    EXPECT_LE(table.SCORELESS_DRAWS(), 6);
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
