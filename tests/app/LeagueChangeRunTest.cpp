// The main job's real-time match (--mode realtime), run as the program with its server program next
// to it, after the game end: both sample users start at the top of the first league grade, so
// the winner's balls reach the second; each side goes back to the main lobby and enters its league
// list, where the winner's up-down popup announces the promotion, and its close clears the pending
// change in the local save as well and brings the league-up list behind the loading overlay.
#include <gtest/gtest.h>

#include <string>

#include "support/RegistryFixture.h"
#include "support/RunProgram.h"

namespace ballpark::test {
namespace {

class LeagueChangeRunTest : public RegistryFixture {
protected:
    std::string Run() {
        const std::string command = std::string("timeout 300 ") + BALLPARK_PROGRAM + " --mode realtime --seed 3 --data-dir " +
                                    dir.str() + " --assets " + BALLPARK_SOURCE_DIR + "/assets 2>/dev/null";
        return RunProgram(command, status);
    }
    int status = -1;
};

TEST_F(LeagueChangeRunTest, TheWinnersUpDownPopupAnnouncesThePromotionAndItsCloseClearsTheStoredChange) {
    const std::string text = Run();
    ASSERT_EQ(status, 0) << text;
    ASSERT_NE(text.find("\nresult: Seoul Comets win"), std::string::npos) << text;
    const auto at = [&](const std::string& line) { return text.find(line); };
    // The away side won: 95 balls and a win's 10 make 105, the second grade's.
    const std::size_t winner = at("league: the away side ends with 105 balls, grade 2, league change 1 (stored 1)\n");
    const std::size_t popup = at("league: the away side enters the lobby's league list: the up-down popup shows the promotion "
                                 "view, emblems emblem1 -> emblem2\n");
    const std::size_t sound = at("league: the away side: the promotion sound plays once the 1.3 s after the fade-in have passed; "
                                 "the popup waits for its close button\n");
    const std::size_t closed = at("league: the away side: the popup closed by its button; league change 0 (stored 0)\n");
    EXPECT_NE(winner, std::string::npos) << text;
    EXPECT_LT(winner, popup) << text;
    EXPECT_LT(popup, sound) << text;
    EXPECT_LT(sound, closed) << text;
    EXPECT_NE(closed, std::string::npos) << text;
    // The close asks for the league-up list on the client's seat of the battle room, whose answer
    // closes the loading overlay.
    const std::size_t list = at("league: the away side: the league-up list came (0 offers); the loading overlay closed\n");
    EXPECT_NE(list, std::string::npos) << text;
    EXPECT_LT(closed, list) << text;
    // The first grade takes no balls for a loss: the loser's lobby opens the league list alone.
    EXPECT_NE(at("league: the home side ends with 95 balls, grade 1, league change 0 (stored 0)\n"), std::string::npos) << text;
    EXPECT_NE(at("league: the home side is back in the lobby's league list; no league change, so no up-down popup\n"),
              std::string::npos)
        << text;
}

}  // namespace
}  // namespace ballpark::test
