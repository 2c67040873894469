// The replay tool's mode: its start, a replay file loaded, played and reset by its three buttons, a
// second play that does not restart the clock, and a missing or damaged file told in the popup.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/BTC_TYPE.h"
#include "match/framework/TMatchPlayQRB9ReplayPlay.h"
#include "match/timeline/TBAPlayer.h"
#include "support/match/ReplayerFixture.h"

namespace ballpark::test {
namespace {

using S = TMATCHPLAYER_STATE;
using Bytes = std::vector<uint8_t>;

class ReplayToolTest : public ReplayerFixture {
protected:
    void SetUp() override {
        ReplayerFixture::SetUp();
        match = TINFO::TMATCH_MANAGER()->CURR_MATCH();
        ASSERT_TRUE(tool.Initialize(match, match->MINFO(), match->GINFO()));
    }
    void TearDown() override {
        tool.Destroy();
        ReplayerFixture::TearDown();
    }
    // A button, then the state it asked for entered and stepped as the match would.
    S Press(BTC_TYPE id) {
        tool.OnClick(static_cast<int32_t>(id));
        const S state = match->PUSHED_MD_STATE();
        tool.OnEnter(state);
        tool.OnUpdate(state);
        return state;
    }
    // The replay file of one stored plate appearance, its last bytes cut off on request.
    void StoreAndWriteReplayFile(std::size_t cut = 0) {
        StorePitch(TURN_RESULT::eTR_NEXT_BATTER);
        WriteReplayFile(1, cut);
    }

    TMatch* match = nullptr;
    TMatchPlayQRB9ReplayPlay tool;
};

TEST_F(ReplayToolTest, TheToolsButtonsLoadPlayAndResetTheReplay) {
    tool.OnEnter(S::eTPS_QRB9_REPLAYTOOL_PREPARE);
    EXPECT_EQ(services.With("PushUIEvent eUE_QRB9_REPLAY_MATCH_START").size(), 1u);
    EXPECT_EQ(services.With("ActiveGameCamera eCT_DIRECTOR_CAM1 eCA_INSTANCE").size(), 1u);
    EXPECT_EQ(services.With("CreateUmpireManager").size(), 1u);  // its own umpires

    // Play before any load: nothing moves.
    EXPECT_EQ(Press(BTC_TYPE::eBTC_QRB9_REPLAYTOOL_PLAY), S::eTPS_QRB9_REPLAYTOOL_PLAY);
    EXPECT_FALSE(tool.PLAYER()->IsActive());

    StoreAndWriteReplayFile();
    EXPECT_EQ(Press(BTC_TYPE::eBTC_QRB9_REPLAYTOOL_LOAD), S::eTPS_QRB9_REPLAYTOOL_LOAD);
    ASSERT_TRUE(tool.PLAYER()->IsActive());
    const float start = tool.PLAYER()->ActionTime();
    Press(BTC_TYPE::eBTC_QRB9_REPLAYTOOL_PLAY);
    const float once = tool.PLAYER()->ActionTime();
    EXPECT_GT(once, start);
    Press(BTC_TYPE::eBTC_QRB9_REPLAYTOOL_PLAY);  // a second play goes on, it does not restart
    EXPECT_GT(tool.PLAYER()->ActionTime(), once);
    for (int i = 0; i < 50 && !tool.RECORDER()->PLAYED(); ++i) tool.OnUpdate(S::eTPS_QRB9_REPLAYTOOL_PLAY);
    EXPECT_TRUE(tool.RECORDER()->PLAYED());

    // Reset clears bodies, umpires and statuses; a load after it rebuilds them.
    Press(BTC_TYPE::eBTC_QRB9_REPLAYTOOL_RESET);
    EXPECT_EQ(tool.PLAYER()->GetPlayer(9), nullptr);
    EXPECT_EQ(tool.UP_MANAGER(), nullptr);
    Press(BTC_TYPE::eBTC_QRB9_REPLAYTOOL_LOAD);
    EXPECT_NE(tool.PLAYER()->GetPlayer(9), nullptr);
    EXPECT_NE(tool.UP_MANAGER(), nullptr);
    EXPECT_FLOAT_EQ(tool.PLAYER()->ActionTime(), start);
}

TEST_F(ReplayToolTest, AMissingOrCutFileIsToldAndLoadsNothing) {
    Press(BTC_TYPE::eBTC_QRB9_REPLAYTOOL_LOAD);
    EXPECT_EQ(services.With("ShowPopup ePC_SHOW_MESSAGE the replay file").size(), 1u);
    EXPECT_FALSE(tool.PLAYER()->IsActive());
    StoreAndWriteReplayFile(2);
    Press(BTC_TYPE::eBTC_QRB9_REPLAYTOOL_LOAD);
    EXPECT_EQ(services.With("ShowPopup").size(), 2u);
    EXPECT_FALSE(tool.PLAYER()->IsActive());
    tool.OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_QRB9_DIRECTOR_PLAY));  // not the tool's button
    EXPECT_EQ(match->PUSHED_MD_STATE(), S::eTPS_QRB9_REPLAYTOOL_LOAD);
}

TEST_F(ReplayToolTest, TheStadiumComesFromTheMatchLevelOrTheStadiumNumber) {
    MATCH_INFO info;
    info.Initialize();
    info.m_MatchLv = 200;  // no grade row
    EXPECT_EQ(TMatch::StadiumHomeTeamID(info), 10000u);
    info.m_eLoadStadiumType = LOAD_STADIUM_TYPE::eLST_STADIUM_NO;
    info.m_Stadium_No = 10003;
    EXPECT_EQ(TMatch::StadiumHomeTeamID(info), 10003u);
}

}  // namespace
}  // namespace ballpark::test
