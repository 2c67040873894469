// The saved-match description's team data and play state, rebuilt from a copy of the match.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "cards/CardFixture.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/R27_GLOBAL.h"
#include "match/players/TBAECache.h"
#include "match/team/SaveDataInfo.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBDGameInfo.h"
#include "support/match/MatchObjectCache.h"

namespace ballpark::test {
namespace {

class SaveDataInfoTest : public CardFixture {};

TEST_F(SaveDataInfoTest, BuildsBothSidesFromACopyOfTheMatch) {
    AddMatchSides();
    Start();
    R27_GLOBAL::TBAE_CACHE(test::MakeTBAECache());
    SaveDataInfo info;
    // Building needs a match first: until Initilaize has stored one, BuildSaveData throws instead
    // of leaving a half-built state.
    EXPECT_THROW(info.BuildSaveData(), std::logic_error);

    MATCH_INFO match;
    match.Initialize();
    match.m_eGameMode = GAME_MODE::eGM_TUT_BATTER;
    match.AWAY_TEAM()->m_TeamName = "Away";
    // The control types are plain integers here. The build turns 2 into eCT_NETWORK for the away
    // side and 3 into eCT_USER for the home side, as checked below.
    match.AWAY_TEAM()->m_ControlType = 2;
    match.HOME_TEAM()->m_TeamName = "Home";
    match.HOME_TEAM()->m_ControlType = 3;
    info.Initilaize(match);
    match.HOME_TEAM()->m_TeamName = "changed";  // a copy was taken
    ASSERT_NE(info.MINFO(), nullptr);
    EXPECT_EQ(info.MINFO()->HOME_TEAM()->m_TeamName, "Home");

    info.BuildSaveData();
    ASSERT_NE(info.GINFO(), nullptr);
    ASSERT_NE(info.GINFO()->AWAY_TEAM(), nullptr);
    EXPECT_EQ(info.GINFO()->AWAY_TEAM()->CTYPE(), CONTROL_TYPE::eCT_NETWORK);
    EXPECT_EQ(info.GINFO()->HOME_TEAM()->CTYPE(), CONTROL_TYPE::eCT_USER);
    ASSERT_NE(info.PLAY_INFO(), nullptr);
    EXPECT_TRUE(info.PLAY_INFO()->USE_TBE());
    // Compares pointers: the play state must refer to the copy held by info, not to the local
    // match, whose home name is now "changed".
    EXPECT_EQ(info.PLAY_INFO()->MATCH_INFO(), info.MINFO());
    EXPECT_EQ(info.PLAY_INFO()->HOME_TEAM_NAME(), "Home");
    ASSERT_NE(info.PLAY_INFO()->AWAY_TEAM(), nullptr);
    // The play state's team shares the team data object that GINFO holds, so both views show the
    // same side.
    EXPECT_EQ(info.PLAY_INFO()->AWAY_TEAM()->TEAM_DATA(), info.GINFO()->AWAY_TEAM());
    EXPECT_EQ(info.PLAY_INFO()->MY_TEAM(), info.PLAY_INFO()->HOME_TEAM());  // the user-controlled side

    // After a second build the new play state must point at the new team data; a pointer kept from
    // the first build would fail the last check.
    info.BuildSaveData();  // rebuilt from scratch
    EXPECT_NE(info.GINFO(), nullptr);
    EXPECT_EQ(info.PLAY_INFO()->HOME_TEAM()->TEAM_DATA(), info.GINFO()->HOME_TEAM());
}

}  // namespace
}  // namespace ballpark::test
