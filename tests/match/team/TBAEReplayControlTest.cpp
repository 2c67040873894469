// The replay speed control: its pool of entries, the pending list applied in order as the replay's
// play time reaches it, and its clearing.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/TINFO.h"
#include "match/framework/TimeScaleManager.h"
#include "match/team/TBAEReplayControl.h"

namespace ballpark::test {
namespace {

using TS = E_TIME_SCALE;

// Each test drives a fresh control through the global time scale manager: Push moves an entry from
// the spare pool to the pending list, and LastScale reads back what an update applied. The control
// is built before SetUp installs the manager and destroyed after TearDown removes it.
class TBAEReplayControlTest : public ::testing::Test {
protected:
    void SetUp() override { TINFO::TIME_SCALE(std::make_unique<TimeScaleManager>()); }
    void TearDown() override { TINFO::TIME_SCALE(nullptr); }
    TS LastScale() const { return TINFO::TIME_SCALE()->LAST_TIME_SCALE(); }
    void Push(float time, TS scale) {
        // Entries come from the control's own pool, so each Push lowers CACHE_COUNT until the pool
        // is empty.
        std::unique_ptr<TRCStatus> entry = control.PopFromCache();
        entry->fTime = time;
        entry->eTScale = scale;
        control.PushStatus(std::move(entry));
    }
    TBAEReplayControl control;
};

TEST_F(TBAEReplayControlTest, TheListGivesItsFirstEntryOnceItsTimeHasCome) {
    bool bNoData = false;
    EXPECT_EQ(control.PopStatusFromList(5.0f, bNoData), nullptr);
    EXPECT_TRUE(bNoData);
    Push(2.0f, TS::eTS_SLOW);
    // A null result has two meanings, told apart by the flag: true for an empty list, false for an
    // entry not yet due.
    EXPECT_EQ(control.PopStatusFromList(1.5f, bNoData), nullptr);
    EXPECT_FALSE(bNoData);  // an entry is pending
    // An entry is due at exactly its own time, not only after it.
    std::unique_ptr<TRCStatus> due = control.PopStatusFromList(2.0f, bNoData);
    ASSERT_NE(due, nullptr);
    EXPECT_EQ(due->eTScale, TS::eTS_SLOW);
    EXPECT_EQ(control.STATUS_COUNT(), 0);
}

TEST_F(TBAEReplayControlTest, EveryEntryDueInOneStepIsAppliedInOrderAndTheLastWins) {
    Push(1.0f, TS::eTS_SLOW);
    Push(1.2f, TS::eTS_FAST);
    Push(3.0f, TS::eTS_NORMAL);
    control.UpdateControl(0.5f);
    EXPECT_EQ(LastScale(), TS::eTS_NORMAL);  // nothing due yet
    // At 1.5 the entries for 1.0 and 1.2 are both due, while 3.0 stays pending.
    control.UpdateControl(1.5f);
    EXPECT_EQ(LastScale(), TS::eTS_FAST);
    EXPECT_EQ(control.STATUS_COUNT(), 1);
    EXPECT_EQ(control.CACHE_COUNT(), TBAEReplayControl::kCacheCount - 1);  // the two applied are back
}

TEST_F(TBAEReplayControlTest, MoreEntriesThanThePoolHoldsAreMadeAndAllComeBackCleared) {
    // The last three pushes find the pool empty and get newly made entries.
    for (int i = 0; i < TBAEReplayControl::kCacheCount + 3; ++i) Push(static_cast<float>(i), TS::eTS_SLOW);
    EXPECT_EQ(control.CACHE_COUNT(), 0);
    EXPECT_EQ(control.STATUS_COUNT(), TBAEReplayControl::kCacheCount + 3);
    control.ACTIVE(true);
    control.Clear();
    EXPECT_FALSE(control.ACTIVE());
    EXPECT_EQ(control.STATUS_COUNT(), 0);
    // The extra entries join the pool, which stays larger than its starting size.
    ASSERT_EQ(control.CACHE_COUNT(), TBAEReplayControl::kCacheCount + 3);
    for (const auto& entry : control.CACHE_LIST()) {
        EXPECT_EQ(entry->fTime, 0.0f);
        EXPECT_EQ(entry->eTScale, TS::eTS_NORMAL);
    }
    EXPECT_EQ(LastScale(), TS::eTS_NORMAL);  // clearing applies nothing
}

TEST_F(TBAEReplayControlTest, ASecondInitializeDoublesTheSpares) {
    // Construction already filled the pool once, so this call adds a second set.
    control.Initialize();
    EXPECT_EQ(control.CACHE_COUNT(), 2 * TBAEReplayControl::kCacheCount);
}

}  // namespace
}  // namespace ballpark::test
