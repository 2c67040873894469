/*
 * Checks small records that hold saved plays, back-key values and schedule rows. Each test fills
 * one record through its methods, then empties it and looks at what remains, so no state passes
 * between tests. The rules at stake are which entry a lookup returns when several match, what a
 * full record does with one more entry, and whether clearing makes it usable again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "cards/CardFixture.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/PLAY_SAVE_DATA.h"
#include "foundation/SAVED_BACK_KEY_DATA.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/ScheduleData.h"
#include "match/players/TBAECache.h"
#include "match/team/SAVE_PLAY_DATA.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAEPlayInfoSave.h"
#include "match/team/TBDGameInfo.h"
#include "support/match/MatchObjectCache.h"

namespace ballpark::test {
namespace {

TEST(PlaySaveDataTest, AccountSaveListFindsTheFirstEntryOfAMode) {
    SD_GAME_ACCOUNT_INFO account;
    account.RemoveSaveDataAll();  // a snapshot with a count of 0
    EXPECT_EQ(account.GetSaveData(1), nullptr);

    PLAY_SAVE_DATA a{1, 2, 3, 0, 100};
    PLAY_SAVE_DATA b{4, 0, 7, 1, 200};
    PLAY_SAVE_DATA c{1, 9, 9, 0, 300};
    account.AddSaveData(a);
    account.AddSaveData(b);
    account.AddSaveData(c);
    ASSERT_NE(account.GetSaveData(1), nullptr);
    EXPECT_EQ(account.GetSaveData(1)->m_ChallengeStageID, 100u);
    // Only the low byte takes part in the lookup: 0x104 & 0xFF is 4, which finds b.
    EXPECT_EQ(account.GetSaveData(0x104)->m_ChallengeStageID, 200u);  // the mode's low byte
    // Removes just the first entry of mode 1, so the later one with stage 300 becomes the match.
    account.RemoveSaveData(1);
    EXPECT_EQ(account.GetSaveData(1)->m_ChallengeStageID, 300u);
    account.RemoveSaveDataAll();
    EXPECT_EQ(account.GetSaveData(4), nullptr);
}

TEST(SavedBackKeyDataTest, ClearEmptiesAllFiveSlots) {
    SAVED_BACK_KEY_DATA data;
    for (const auto& slot : data.m_Param) EXPECT_FALSE(slot.has_value());
    // Slots can hold different types, here a number and a string; Clear has to empty both.
    data.m_Param[0] = 17;
    data.m_Param[1] = std::string("menu");
    data.Clear();
    for (const auto& slot : data.m_Param) EXPECT_FALSE(slot.has_value());
}

TEST(ScheduleDataTest, AddMatchInfoFillsThreeSlots) {
    MATCH_INFO m1, m2, m3, m4;
    ScheduleData row;
    row.m_TeamName = "Tigers";
    row.m_LogoNo = 3;
    EXPECT_TRUE(row.AddMatchInfo(&m1));
    EXPECT_TRUE(row.AddMatchInfo(&m2));
    EXPECT_TRUE(row.AddMatchInfo(&m3));
    // With three slots taken, the fourth add is refused and the earlier pointers stay as they are.
    EXPECT_FALSE(row.AddMatchInfo(&m4));
    // The row keeps the caller's pointers rather than copies, so the records must outlive their
    // use through it.
    EXPECT_EQ(row.m_MatchInfo[0], &m1);
    EXPECT_EQ(row.m_MatchInfo[1], &m2);
    EXPECT_EQ(row.m_MatchInfo[2], &m3);
    row.Initialize();
    EXPECT_EQ(row.m_TeamName, "");
    EXPECT_EQ(row.m_LogoNo, 0);
    EXPECT_EQ(row.m_MatchInfo[0], nullptr);
    // Initialize frees the slots as well as the text fields, so filling starts at index 0 again.
    EXPECT_TRUE(row.AddMatchInfo(&m4));
    EXPECT_EQ(row.m_MatchInfo[0], &m4);
}

}  // namespace
}  // namespace ballpark::test
