// The AI match of the main job (--mode ai) through the developer launcher, as its user takes it: the
// launcher opens, the team is chosen in its chooser and the AI-play button tapped; the match plays
// under its in-game screen, whose time menu the auto-player opens and leaves at the first change of
// sides; after the report the game-end confirm brings the launcher back, its director plays a scene
// on the director screen and is left by its exit, and its replay tool plays the replayed plate
// appearance again on the replay screen. The same seed plays the same match.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/ClientRun.h"
#include "app/CommandLine.h"
#include "support/RegistryFixture.h"
#include "support/TestTempDir.h"

namespace ballpark::test {
namespace {

class LauncherRunTest : public RegistryFixture {
protected:
    struct Run {
        int rc = -1;
        std::string report;
    };
    static Run Play(uint32_t seed) {
        TestTempDir data("launcher");
        app::CommandLine cl;
        cl.dataDir = data.str();
        cl.assetsDir = std::string(BALLPARK_SOURCE_DIR) + "/assets";
        cl.seed = seed;
        cl.mode = "ai";
        cl.dumpUi = true;
        std::ostringstream out;
        Run run;
        run.rc = app::RunClient(cl, out);
        ResetProcessState();
        run.report = out.str();
        return run;
    }
    // The screen headings of the dump ("ui: frame 12, status play, screen ...") without their frames.
    static std::vector<std::string> Headings(const std::string& report) {
        std::vector<std::string> headings;
        std::istringstream lines(report);
        const std::regex heading(R"(^ui: frame \d+, (.*)$)");
        std::smatch m;
        for (std::string line; std::getline(lines, line);)
            if (std::regex_match(line, m, heading)) headings.push_back(m[1]);
        return headings;
    }
    // The report from the match's first line to the launcher's return, the frame numbers taken out.
    static std::string MatchPart(const std::string& report) {
        const std::size_t from = report.find("\nmatch: "), to = report.find("launcher: back");
        if (from == std::string::npos || to == std::string::npos) return {};
        return std::regex_replace(report.substr(from, to - from), std::regex(R"(frame \d+)"), "frame");
    }
};

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(LauncherRunTest, TheAIMatchStartsFromTheLaunchersChooserPlaysToItsEndAndItsReplayPlaysOnTheReplayScreen) {
    const Run first = Play(2);
    ASSERT_EQ(first.rc, 0) << first.report;
    const std::string& text = first.report;

    // The report's steps in their order.
    std::size_t at = 0;
    for (const char* step : {", screen eTG_VS_AI", "launcher: team 10000002 chosen in the team chooser; AIPlay tapped\n",
                             ", screen eTG_QRB9AI_INGAME;", "\nmatch: ", " at Double Ball (AI), 9 innings, seed 2\n",
                             ", screen eTG_QRB9AI_INGAME, time menu;", "\nresult: ", "\nreplay: ",
                             ", screen eTG_VS_AI", "launcher: back after the game-end confirm\n",
                             ", screen eTG_QRB9_DIRECTOR_INGAME", "director: scene ", "popup ePC_QRB9_DIRECTOR_FROCE_EXIT",
                             ", screen eTG_VS_AI", "launcher: back after the director's exit\n",
                             ", screen eTG_QRB9_REPLAY_INGAME",
                             "replay tool: the exported plate appearance loaded and played to its end on the replay screen, "}) {
        const std::size_t found = text.find(step, at);
        ASSERT_NE(found, std::string::npos) << "no \"" << step << "\" after offset " << at << "\n" << text;
        at = found;
    }
    // The in-game screen takes the launcher's slot; the time menu opens once, and the heading after
    // it is the screen without it.
    const std::vector<std::string> headings = Headings(text);
    std::size_t timeMenu = 0;
    for (std::size_t i = 0; i < headings.size(); ++i) {
        if (Contains(headings[i], "screen eTG_QRB9AI_INGAME")) {
            EXPECT_FALSE(Contains(headings[i], " eTG_VS_AI")) << headings[i];
        }
        if (!Contains(headings[i], "time menu")) continue;
        ++timeMenu;
        ASSERT_LT(i + 1, headings.size());
        EXPECT_TRUE(Contains(headings[i + 1], "screen eTG_QRB9AI_INGAME;")) << headings[i + 1];
    }
    EXPECT_EQ(timeMenu, 1u);
    EXPECT_TRUE(Contains(text, "  canvas")) << "no screen dump";
    EXPECT_FALSE(Contains(text, "line score disagrees")) << text;
    // The replay tool plays the plate appearance the match replayed, for as long (the match counts
    // its replay from the end of its first step).
    std::smatch m;
    ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(\nreplay: .* over ([0-9.]+) s, played to its end\n)"))) << text;
    const double inMatch = std::stod(m[1]);
    ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(on the replay screen, ([0-9.]+) s\n)"))) << text;
    EXPECT_NEAR(std::stod(m[1]), inMatch, 0.041);

    const Run second = Play(2);
    ASSERT_EQ(second.rc, 0) << second.report;
    const std::string match = MatchPart(first.report);
    ASSERT_FALSE(match.empty());
    EXPECT_EQ(MatchPart(second.report), match);
}

}  // namespace
}  // namespace ballpark::test
