// The main job's real-time match (--mode realtime), run as the program with its server program next
// to it: two auto-played clients through the battle room, whose fielding side takes over every turn
// result of the batting side and must find it its own.
#include <gtest/gtest.h>

#include <string>

#include "support/RegistryFixture.h"
#include "support/RunProgram.h"

namespace ballpark::test {
namespace {

class RealtimeMatchJobTest : public RegistryFixture {
protected:
    // The program's report of one seed's match, and its exit status.
    std::string Play(int seed, int& status) {
        return RunProgram(std::string("timeout 300 ") + BALLPARK_PROGRAM + " --mode realtime --seed " + std::to_string(seed) +
                              " --data-dir " + dir.str() + "/" + std::to_string(seed) + " --assets " + BALLPARK_SOURCE_DIR +
                              "/assets 2>/dev/null",
                          status);
    }
};

// Seeds whose half-innings end on a simulated play's third out while a runner is still on his way:
// the calculation of such a play runs him on to his base or home after the out, the timeline both
// clients play stops at the play's end. Seed 23's match ends on such a play with the runner from
// first past second.
TEST_F(RealtimeMatchJobTest, AThirdOutWithARunnerStillRunningEndsAlikeOnBothClients) {
    for (const int seed : {12, 13, 23, 27}) {
        SCOPED_TRACE(seed);
        int status = 0;
        const std::string text = Play(seed, status);
        EXPECT_EQ(status, 0) << text;
        EXPECT_NE(text.find("\nresult: "), std::string::npos) << text;
        EXPECT_NE(text.find(" agreed by the fielding side, 0 differed\n"), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace ballpark::test
