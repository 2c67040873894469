// The practice job's printed sets: each pitch line carries the board's own distance text, the job
// ends with an error when the board's entries disagree with the results the mode held, the printed
// board is the stadium board's three rows, the last three pitches of the set, and the practice
// screen's result popup lists every pitch of the set. The popup's OK opens the select menu; its
// settings choose the second set's pitch kind and pace, and its exit brings the main lobby back.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/ClientRun.h"
#include "app/CommandLine.h"
#include "app/PracticeMatch.h"
#include "support/RegistryFixture.h"
#include "support/TestTempDir.h"

namespace ballpark::test {
namespace {

class PracticeMatchTest : public RegistryFixture {};

TEST_F(PracticeMatchTest, EachSetsBoardAndPopupShowItsPitchesAndTheSelectMenuLeadsOn) {
    const std::regex pitch(R"(^pitch +(\d+): (.*), pace (\d+) .*, (\d+\.\dm)$)");
    const std::regex row(R"(^ +(\d+)  .* (\d+\.\dm)$)");
    struct Set {
        std::vector<std::string> pitches, rows, listed, kinds, paces;
    };
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        TestTempDir data("practice");
        app::CommandLine cl;
        cl.dataDir = data.str();
        cl.assetsDir = std::string(BALLPARK_SOURCE_DIR) + "/assets";
        cl.seed = seed;
        std::ostringstream out;
        const int rc = app::RunClient(cl, out, [seed](app::ClientSession& session) {
            return app::RunPracticeJob(session, seed);
        });
        ResetProcessState();
        ASSERT_EQ(rc, 0) << out.str();
        EXPECT_EQ(out.str().find("disagrees"), std::string::npos) << out.str();
        std::vector<Set> sets(1);
        std::vector<std::string> menu;
        std::istringstream report(out.str());
        std::string line;
        std::smatch m;
        std::vector<std::string>* into = nullptr;
        while (std::getline(report, line)) {
            if (line == "board:") into = &sets.back().rows;
            if (line == "result popup:") into = &sets.back().listed;
            if (line.rfind("select menu: ", 0) == 0) menu.push_back(line);
            if (line.rfind("practice: set ", 0) == 0) {  // a set's report ends
                sets.emplace_back();
                into = nullptr;
            }
            if (!into && std::regex_match(line, m, pitch)) {
                sets.back().pitches.push_back(m[1].str() + " " + m[4].str());
                sets.back().kinds.push_back(m[2].str());
                sets.back().paces.push_back(m[3].str());
            }
            if (into && std::regex_match(line, m, row)) into->push_back(m[1].str() + " " + m[2].str());
        }
        sets.pop_back();  // the one the last set's end opened
        ASSERT_EQ(sets.size(), 2u) << out.str();
        for (const Set& set : sets) {
            ASSERT_EQ(set.pitches.size(), 10u) << out.str();
            EXPECT_EQ(set.rows, std::vector<std::string>(set.pitches.end() - 3, set.pitches.end())) << out.str();
            EXPECT_EQ(set.listed, set.pitches) << out.str();
        }
        // The second set is thrown as the settings chose: one pitch kind, every pitch at pace 90.
        EXPECT_EQ(std::set<std::string>(sets[1].kinds.begin(), sets[1].kinds.end()).size(), 1u) << out.str();
        EXPECT_EQ(sets[1].paces, std::vector<std::string>(10, "90")) << out.str();
        const std::vector<std::string> expected = {
            "select menu: Continue | Settings | Exit",
            "select menu: settings; pitching machine: pitch kind 1, pace 90, power 70, contact 70",
            "select menu: Continue | Settings | Exit", "select menu: exit; practice: back in the main lobby"};
        EXPECT_EQ(menu, expected) << out.str();
    }
}

}  // namespace
}  // namespace ballpark::test
