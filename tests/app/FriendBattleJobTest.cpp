// The main job's friend road (--mode friend), run as the program with its server program next to
// it: the local servers of a two-friend run start, the two clients sign in, become friends, agree on
// a friend battle, play it to its end, and both record the result against the other.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "support/RegistryFixture.h"

namespace ballpark::test {
namespace {

class FriendBattleJobTest : public RegistryFixture {};

TEST_F(FriendBattleJobTest, TheProgramStartsTheLocalServersAndPlaysTheFriendRoadToItsEnd) {
    const std::string command = std::string("timeout 300 ") + BALLPARK_PROGRAM + " --mode friend --seed 3 --data-dir " +
                                dir.str() + " --assets " + BALLPARK_SOURCE_DIR + "/assets 2>/dev/null";
    FILE* run = ::popen(command.c_str(), "r");
    ASSERT_NE(run, nullptr);
    std::string text;
    std::array<char, 4096> chunk{};
    while (std::fgets(chunk.data(), static_cast<int>(chunk.size()), run)) text += chunk.data();
    const int status = ::pclose(run);
    ASSERT_EQ(status, 0) << text;
    EXPECT_NE(text.find("(the other client), friend battle, seed 3"), std::string::npos) << text;
    EXPECT_NE(text.find("\nresult: "), std::string::npos) << text;
    EXPECT_NE(text.find("friend: the local servers started for the run"), std::string::npos) << text;
    EXPECT_NE(text.find("friend: the home client accepted the friend battle"), std::string::npos) << text;
    EXPECT_NE(text.find("friend: the away side's battle is recorded"), std::string::npos) << text;
    EXPECT_NE(text.find("friend: the home side's battle is recorded"), std::string::npos) << text;
}

TEST(FriendBattleJobCommandLineTest, TheFriendModeStartsItsOwnRoomAndPlaysHeadless) {
    EXPECT_EQ(app::ParseCommandLine({"--mode", "friend", "--seed", "3"}).mode, "friend");
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"--mode", "friend", "--server"},
                                                 std::vector<std::string>{"--mode", "friend", "--frames", "5"},
                                                 std::vector<std::string>{"--mode", "friend", "--window"}})
        EXPECT_THROW(app::ParseCommandLine(bad), app::CommandLineError) << bad.back();
}

}  // namespace
}  // namespace ballpark::test
