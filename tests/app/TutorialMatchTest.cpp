// The main job's tutorial run: both tutorials played end to end by the auto-player, the script
// states in the order each script takes them, the launch of each batted ball, the end of each, and
// the same report twice for one seed.
#include <gtest/gtest.h>

#include <algorithm>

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

class TutorialMatchTest : public RegistryFixture {
protected:
    struct Run {
        int rc = -1;
        std::string report;  // from the batting tutorial's start to the end of the run
    };
    Run Play(uint32_t seed, bool bDumpUi = false) {
        TestTempDir data("tutorial");
        app::CommandLine cl;
        cl.dataDir = data.str();
        cl.assetsDir = std::string(BALLPARK_SOURCE_DIR) + "/assets";
        cl.seed = seed;
        cl.mode = "tutorial";
        cl.dumpUi = bDumpUi;
        std::ostringstream out;
        Run run;
        run.rc = app::RunClient(cl, out);
        ResetProcessState();
        const std::string all = out.str();
        const std::size_t start = all.find("batting tutorial: started");
        run.report = start == std::string::npos ? all : all.substr(start);
        return run;
    }
    // The numbers of the states and the pitches and game ends, in order, between two lines.
    static std::vector<std::string> Sequence(const std::string& report, const std::string& from,
                                             const std::string& to) {
        const std::size_t begin = report.find(from), end = report.find(to);
        std::vector<std::string> seq;
        if (begin == std::string::npos || end == std::string::npos) return seq;
        std::istringstream lines(report.substr(begin, end - begin));
        const std::regex state(R"(^  (?:state (\d+)|pitch \((\d+)\)|game end \((\d+)\)).*)");
        std::string line;
        std::smatch m;
        while (std::getline(lines, line))
            if (std::regex_match(line, m, state)) seq.push_back(m[1].matched ? m[1] : m[2].matched ? m[2] : m[3]);
        return seq;
    }
    struct Hit {
        std::string after;   // the last script state before the pitch that was hit
        std::string launch;  // as the report prints it
    };
    static std::vector<Hit> Hits(const std::string& report, const std::string& from, const std::string& to) {
        const std::size_t begin = report.find(from), end = report.find(to);
        std::vector<Hit> hits;
        if (begin == std::string::npos || end == std::string::npos) return hits;
        std::istringstream lines(report.substr(begin, end - begin));
        const std::regex state(R"(^  state (\d+) .*)"), hit(R"(^  hit \(37\) at (.*), sub-step .*)");
        std::string line, last;
        std::smatch m;
        while (std::getline(lines, line)) {
            if (std::regex_match(line, m, state)) last = m[1];
            if (std::regex_match(line, m, hit)) hits.push_back({last, m[1]});
        }
        return hits;
    }
};

TEST_F(TutorialMatchTest, BothTutorialsPlayToTheirEndsAndOneSeedGivesOneReport) {
    const Run first = Play(5);
    ASSERT_EQ(first.rc, 0) << first.report;

    const std::vector<std::string> batting =
        Sequence(first.report, "batting tutorial: started", "batting tutorial: complete");
    const std::vector<std::string> battingStart = {"180", "181", "182", "183", "188", "189",
                                                   "190", "191", "192", "193", "14"};
    ASSERT_GE(batting.size(), battingStart.size()) << first.report;
    EXPECT_EQ(std::vector<std::string>(batting.begin(), batting.begin() + battingStart.size()), battingStart);
    EXPECT_EQ(batting.back(), "1");
    // After the step-11 pitch the final pitch is played from 197 and 198 until a run ends the game.
    const std::vector<std::string> rounds(batting.begin() + battingStart.size(), batting.end() - 1);
    ASSERT_FALSE(rounds.empty()) << first.report;
    ASSERT_EQ(rounds.size() % 3, 0u) << first.report;
    for (std::size_t i = 0; i < rounds.size(); i += 3)
        EXPECT_EQ(std::vector<std::string>(rounds.begin() + i, rounds.begin() + i + 3),
                  (std::vector<std::string>{"197", "198", "14"}));
    // The step-11 pitch is hit as the lessons script it, the final pitch as the finale does.
    const std::vector<Hit> hits = Hits(first.report, "batting tutorial: started", "batting tutorial: complete");
    ASSERT_GE(hits.size(), 2u) << first.report;
    for (const Hit& hit : hits) {
        SCOPED_TRACE("hit after state " + hit.after);
        if (hit.after == "193")
            EXPECT_EQ(hit.launch, "2 deg across, 5 deg up, power 340");
        else
            EXPECT_EQ(hit.launch, "-37 deg across, 15 deg up, power 380");
    }
    EXPECT_EQ(hits.front().after, "193");
    EXPECT_EQ(hits.back().after, "198");
    const std::regex battingEnd(R"(batting tutorial: complete at step 16, YourTeam ([1-9]\d*), Sharks \d+\n)");
    EXPECT_TRUE(std::regex_search(first.report, battingEnd)) << first.report;

    const std::vector<std::string> pitching =
        Sequence(first.report, "pitching tutorial: started", "pitching tutorial: the tutorial-end");
    ASSERT_GE(pitching.size(), 4u) << first.report;
    EXPECT_EQ(pitching.front(), "201");
    EXPECT_EQ(std::vector<std::string>(pitching.end() - 4, pitching.end()),
              (std::vector<std::string>{"212", "208", "14", "1"}));
    EXPECT_NE(first.report.find("pitching tutorial: the tutorial-end request was not sent (offline)\n"
                                "tutorial: both tutorials played\n"),
              std::string::npos)
        << first.report;

    const Run second = Play(5);
    EXPECT_EQ(second.rc, 0);
    EXPECT_EQ(second.report, first.report);
}

// With the screen dump each lesson page prints as it shows, with the screen under it: the batting
// lesson's pages from its first, then the pitching lesson's.
TEST_F(TutorialMatchTest, EachLessonPagePrintsItsScreenAsItShows) {
    const Run run = Play(5, true);
    ASSERT_EQ(run.rc, 0) << run.report;
    const std::regex heading(R"(^ui: frame \d+, .*screen eTG_QRB9_TUT_INGAME, lesson page (T[BP]Step\d+)[,;].*$)");
    std::vector<std::string> pages;
    std::istringstream lines(run.report);
    std::smatch m;
    for (std::string line, previous; std::getline(lines, line); previous = line) {
        if (std::regex_match(previous, m, heading)) {
            pages.push_back(m[1]);
            EXPECT_EQ(line.rfind("  canvas", 0), 0u) << previous << "\n" << line;
        }
    }
    ASSERT_GE(pages.size(), 4u) << run.report;
    EXPECT_EQ(pages.front(), "TBStep1");
    const auto pitching = std::find(pages.begin(), pages.end(), "TPStep1");
    ASSERT_NE(pitching, pages.end());
    EXPECT_TRUE(std::all_of(pages.begin(), pitching, [](const std::string& p) { return p.rfind("TBStep", 0) == 0; }));
    EXPECT_TRUE(std::all_of(pitching, pages.end(), [](const std::string& p) { return p.rfind("TPStep", 0) == 0; }));
    // Pages change within each lesson, each change a dump of its own.
    EXPECT_GT(std::count_if(pages.begin(), pitching, [](const std::string& p) { return p != "TBStep1"; }), 2);
}

}  // namespace
}  // namespace ballpark::test
