// The plate-appearance replayer: the choice among a team's stored rows, a plate appearance stored
// and replayed to its end against the replay clock, the rows that hold no replay, and the replay
// tool's file read from outside with its lengths checked against its size.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Application.h"
#include "engine/io/Binary.h"
#include "engine/io/File.h"
#include "foundation/DBManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/REPLAY_FIND_DATA.h"
#include "match/framework/TMatchReplayer.h"
#include "match/players/TBAStatus.h"
#include "match/team/TBAEPlayInfoSave.h"
#include "match/team/TURN_RESULT.h"
#include "match/timeline/TBAMessageSave.h"
#include "match/timeline/TBAPlayer.h"
#include "match/timeline/TBARecoder.h"
#include "support/TestTempDir.h"
#include "support/match/ReplayerFixture.h"

namespace ballpark::test {
namespace {

using TR = TURN_RESULT;
using Bytes = std::vector<uint8_t>;

TEST(TMatchReplayerChoiceTest, RowsAreChosenByTurnResultThenByStoredOrder) {
    struct Case {
        const char* what;
        std::vector<REPLAY_FIND_DATA> rows;
        int32_t chosen;
    };
    auto row = [](int32_t id, TR turn) { return REPLAY_FIND_DATA{id, -1, static_cast<int32_t>(turn)}; };
    const REPLAY_FIND_DATA none{-1, -1, 0};
    const Case cases[] = {
        {"a run scored wins over a next batter stored before it",
         {row(1, TR::eTR_NEXT_BATTER), row(2, TR::eTR_GET_POINT)}, 2},
        {"a run on the third out before a game end", {row(3, TR::eTR_GAME_END), row(4, TR::eTR_GET_POINT_CHANGE_INNING)}, 4},
        {"the game end before a next batter", {row(5, TR::eTR_NEXT_BATTER), row(6, TR::eTR_GAME_END)}, 6},
        {"the first of equal results", {row(7, TR::eTR_NEXT_BATTER), row(8, TR::eTR_NEXT_BATTER)}, 7},
        {"only changes of inning: the first row", {row(9, TR::eTR_CHANGE_INNING), row(10, TR::eTR_CHANGE_INNING)}, 9},
        {"no row", {none, none}, -1},
        {"a cleared entry never counts", {row(11, TR::eTR_CHANGE_INNING), REPLAY_FIND_DATA{-1, -1, 5}}, 11},
    };
    for (const Case& c : cases) EXPECT_EQ(TMatchReplayer::ChooseReplayID(c.rows), c.chosen) << c.what;
}

TEST(TMatchReplayerFileTest, ALengthThatRunsPastTheFileIsRefused) {
    auto file = [](int32_t snapshotLength, const Bytes& snapshot, std::optional<int32_t> listLength, const Bytes& list) {
        BinaryWriter bw;
        bw.WriteInt32(0);
        bw.WriteBytes(Bytes{'Z', 'R', 'X'});
        bw.WriteInt32(snapshotLength);
        bw.WriteBytes(snapshot);
        if (listLength) bw.WriteInt32(*listLength);
        bw.WriteBytes(list);
        return bw.ToArray();
    };
    struct Case {
        const char* what;
        Bytes bytes;
        bool ok;
    };
    const Bytes five(5, 7), three(3, 9);
    const Case cases[] = {
        {"both blobs fit", file(5, five, 3, three), true},
        {"a status list longer than what is left", file(5, five, 4, three), false},
        {"a snapshot longer than the file", file(99, five, 3, three), false},
        {"a negative length", file(-1, five, 3, three), false},
        {"no status-list length", file(5, five, std::nullopt, {}), false},
        {"shorter than the header", Bytes{0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        TMatchReplayer::ReplayFile read;
        std::string why;
        EXPECT_EQ(TMatchReplayer::ReadReplayFile(c.bytes, read, why), c.ok) << c.what;
        EXPECT_EQ(why.empty(), c.ok) << c.what << ": " << why;
        if (c.ok) {
            EXPECT_EQ(read.playInfo, five);
            EXPECT_EQ(read.statuses, three);
        }
    }
}

TEST(TMatchReplayerFileTest, AWrittenFileReadsBackItsTwoBlobs) {
    const Bytes snapshot{1, 2, 3, 4, 5}, statuses{9, 8};
    const Bytes bytes = TMatchReplayer::WriteReplayFile(snapshot, statuses);
    EXPECT_EQ(bytes.size(), 7u + 4u + snapshot.size() + 4u + statuses.size());
    TMatchReplayer::ReplayFile read;
    std::string why;
    ASSERT_TRUE(TMatchReplayer::ReadReplayFile(bytes, read, why)) << why;
    EXPECT_EQ(read.playInfo, snapshot);
    EXPECT_EQ(read.statuses, statuses);
}

using TMatchReplayerTest = ReplayerFixture;

TEST_F(TMatchReplayerTest, AStoredPlateAppearanceIsRebuiltAndReplayedToItsEnd) {
    Play().SetOutCount(1);
    StorePitch(TR::eTR_NEXT_BATTER);
    Play().SetOutCount(2);
    StorePitch(TR::eTR_GET_POINT);

    ASSERT_TRUE(replayer.BuildReplayFromDB(BattingKey())) << replayer.LOAD_ERROR();
    EXPECT_EQ(replayer.FIND_LIST()[0].ID, 1);
    EXPECT_EQ(replayer.FIND_LIST()[1].ID, 2);
    EXPECT_EQ(replayer.FIND_LIST()[2].ID, -1);
    // Row 2 (the run scored) is the one rebuilt: its copy had two outs.
    EXPECT_EQ(replayer.TPLAY_INFO()->OUT_COUNT(), 2);
    EXPECT_EQ(replayer.TPLAY_INFO()->ATTACK_TEAM()->CURR_BATTER()->PLAYER_CARD()->TBL_CARD_ID(),
              Play().ATTACK_TEAM()->CURR_BATTER()->PLAYER_CARD()->TBL_CARD_ID());
    TBAPlayer& player = *replayer.PLAYER();
    EXPECT_TRUE(player.IsActive());
    EXPECT_FLOAT_EQ(player.ActionTime(), 0.25f);  // the first status's start
    EXPECT_NE(player.GetPlayer(9), nullptr);      // the batter's body
    EXPECT_NE(services.With("ActiveGameCamera eCT_SIM_BATTER").size(), 0u);

    // Frame by frame: a status is shown in the first frame whose clock reaches its start; the two of
    // 0.5 s go in the same frame, in list order; then the list has run out.
    std::vector<size_t> left;
    for (int frame = 0; frame < 20 && !replayer.RECORDER()->PLAYED(); ++frame) {
        replayer.UpdateReplayEngine();
        left.push_back(replayer.RECORDER()->FINAL_LIST().size());
    }
    EXPECT_TRUE(replayer.RECORDER()->PLAYED());
    ASSERT_FALSE(left.empty());
    EXPECT_EQ(left.back(), 0u);
    EXPECT_EQ(std::count(left.begin(), left.end(), 1u), 0) << "the two statuses of 0.5 s are shown together";

    // Cleared, the replayer shows nothing until the next load; its clock and flag stay.
    replayer.Clear();
    EXPECT_TRUE(player.IsActive());
    EXPECT_EQ(player.GetPlayer(9), nullptr);
    replayer.UpdateReplayEngine();
    EXPECT_TRUE(replayer.RECORDER()->FINAL_LIST().empty());
}

TEST_F(TMatchReplayerTest, ARowWithoutStatusesIsNoReplay) {
    StorePitch(TR::eTR_GET_POINT, false);
    EXPECT_FALSE(replayer.BuildReplayFromDB(BattingKey()));
    EXPECT_NE(replayer.LOAD_ERROR().find("no status"), std::string::npos) << replayer.LOAD_ERROR();
    EXPECT_FALSE(replayer.PLAYER()->IsActive());
    replayer.UpdateReplayEngine();  // an inactive replay does nothing
    EXPECT_FALSE(replayer.BuildReplayFromDB(BattingKey() + 1));
    EXPECT_NE(replayer.LOAD_ERROR().find("no plate appearance"), std::string::npos) << replayer.LOAD_ERROR();
}

TEST_F(TMatchReplayerTest, OnlyTheFirstTenStoredRowsTakePartInTheChoice) {
    for (int i = 0; i < 10; ++i) StorePitch(TR::eTR_CHANGE_INNING);
    Play().SetOutCount(2);
    StorePitch(TR::eTR_GET_POINT);  // the eleventh row is never read
    ASSERT_TRUE(replayer.BuildReplayFromDB(BattingKey())) << replayer.LOAD_ERROR();
    EXPECT_EQ(replayer.FIND_LIST()[9].ID, 10);
    EXPECT_EQ(replayer.TPLAY_INFO()->OUT_COUNT(), 0);  // row 1 was rebuilt
}

TEST_F(TMatchReplayerTest, TheReplayToolsFileIsCheckedBeforeAnythingLoads) {
    EXPECT_FALSE(replayer.LoadReplayFromFile());
    EXPECT_NE(replayer.LOAD_ERROR().find("is missing"), std::string::npos) << replayer.LOAD_ERROR();

    // A file made of a stored row's blobs loads, and its status list is written as text beside it.
    StorePitch(TR::eTR_NEXT_BATTER);
    WriteReplayFile(1);
    ASSERT_TRUE(replayer.LoadReplayFromFile()) << replayer.LOAD_ERROR();
    EXPECT_TRUE(File::Exists(data.str() + TMatchReplayer::kReplayText));
    EXPECT_EQ(replayer.RECORDER()->FINAL_LIST().size(), 3u);

    // Cut by a byte, it loads nothing and the loaded replay stays.
    WriteReplayFile(1, 1);
    EXPECT_FALSE(replayer.LoadReplayFromFile());
    EXPECT_NE(replayer.LOAD_ERROR().find("are left"), std::string::npos) << replayer.LOAD_ERROR();
    EXPECT_EQ(replayer.RECORDER()->FINAL_LIST().size(), 3u);
}

}  // namespace
}  // namespace ballpark::test
