// The practice job's printed set: each pitch line carries the board's own distance text, the job
// ends with an error when the board's entries disagree with the results the mode held, the printed
// board is the stadium board's three rows, the last three pitches of the set, and the practice
// screen's result popup lists every pitch of the set.
#include <gtest/gtest.h>

#include <regex>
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

TEST_F(PracticeMatchTest, ThePrintedBoardShowsTheLastThreePitchesAsTheyWereReported) {
    const std::regex pitch(R"(^pitch +(\d+): .*, (\d+\.\dm)$)");
    const std::regex row(R"(^ +(\d+)  .* (\d+\.\dm)$)");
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
        EXPECT_EQ(out.str().find("practice board disagrees"), std::string::npos) << out.str();
        std::vector<std::string> pitches, rows, listed;
        std::istringstream report(out.str());
        std::string line;
        std::smatch m;
        std::vector<std::string>* into = nullptr;
        while (std::getline(report, line)) {
            if (line == "board:") into = &rows;
            if (line == "result popup:") into = &listed;
            if (!into && std::regex_match(line, m, pitch)) pitches.push_back(m[1].str() + " " + m[2].str());
            if (into && std::regex_match(line, m, row)) into->push_back(m[1].str() + " " + m[2].str());
        }
        ASSERT_EQ(pitches.size(), 10u) << out.str();
        EXPECT_EQ(rows, std::vector<std::string>(pitches.end() - 3, pitches.end())) << out.str();
        EXPECT_EQ(listed, pitches) << out.str();
    }
}

}  // namespace
}  // namespace ballpark::test
