// The computer fielders' animation flag and the line-up log lines.
#include <gtest/gtest.h>

#include "engine/log/Console.h"
#include "support/match/FieldPlayFixture.h"
#include "support/match/RecordingBody.h"

namespace ballpark::test {
namespace {

using SR = SIPLAYER_ROLE;

// Checks two team-wide sweeps over the fixture's line-up: the flag pushed to the bodies of the
// fielders, read back from recording bodies, and the log text, read back from a console capture.
class TBAETeamLogTest : public FieldPlayFixture {};

TEST_F(TBAETeamLogTest, TheAIFlagReachesEveryFielderAndNoBatter) {
    std::vector<RecordingBody*> fielders;
    for (int i = 0; i < 9; ++i) fielders.push_back(&GiveRecordingBody(F(static_cast<SR>(i))));
    // The batter must exist before he can be given a body; with one in place, his empty flags show
    // that neither call reached him.
    Attack().CreateBatter(&Defense());
    RecordingBody& batter = GiveRecordingBody(*Attack().CURR_BATTER());
    Defense().ApplyAIAnimatorParam(true);
    Attack().ApplyAIAnimatorParam(false);  // its fielders have no bodies while it bats
    // at() throws on a missing key, so a fielder who was skipped fails here just as one set to
    // false does.
    for (RecordingBody* body : fielders) EXPECT_TRUE(body->flags.at("AIPlayer"));
    EXPECT_TRUE(batter.flags.empty());
    Defense().ApplyAIAnimatorParam(false);
    EXPECT_FALSE(fielders[7]->flags.at("AIPlayer"));
}

TEST_F(TBAETeamLogTest, TheLineUpsAreLoggedPlaceByPlace) {
    engine::ConsoleCapture capture;
    Defense().LogBatterLineUp();
    Defense().LogDefenceLineUp();
    Defense().LogDefenceLineUpObjectPosition();
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "배터 라인업!!"));
    EXPECT_TRUE(capture.Contains("순번 0, ID = 1101,이름 = "));
    EXPECT_TRUE(capture.Contains("포지션 = eDR_CFMAN, ID = 1107, 이름 = "));
    EXPECT_TRUE(capture.Contains("위치 = 0,0,80 "));
    // One warning per log call; a place line logged as a warning would raise the count.
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 3u);
    EXPECT_TRUE(Defense().LineUPCheck());
}

}  // namespace
}  // namespace ballpark::test
