// Training stat bonuses: the first threshold the total reaches wins, positions by option type, and
// the two text columns that neither form keeps.
#include <gtest/gtest.h>

#include "support/tables/TBLByteBuilder.h"
#include "support/tables/TBLMemorySource.h"
#include "support/tables/TBLSavedBytes.h"
#include "tables/SIItemEffectMixTBL.h"

namespace ballpark {
namespace {

using T = E_ITEM_TRAINING_OPTION_TYPE;

// Loads two bonus rows from text before each test, then checks the static lookups GetItemStat and
// GetGrade against the rows that the tables share. A row holds five pairs of threshold and bonus,
// highest threshold first, and the option type selects the row by its position, so the first
// column may hold any text. The binary test saves those rows, loads them into a second table and
// compares the shared rows before and after.
class SIItemEffectMixTBLTest : public testing::Test {
protected:
    void SetUp() override {
        files.Text("TBL/M", {TBLTestRow({"1", "stamina", "100", "10", "80", "8", "60", "6", "40", "4", "20", "2"}),
                             TBLTestRow({"anything", "", "250", "50", "200", "40", "150", "30", "100", "20", "0", "1"})});
        ASSERT_TRUE(table.Initialize("TBL/M"));
    }
    // Must stay above use, which is built from it. Members are destroyed in reverse order, so the
    // source outlives both the scope and the table.
    TBLMemorySource files;
    ScopedTBLSource use{files};
    SIItemEffectMixTBL table;
};

TEST_F(SIItemEffectMixTBLTest, FirstReachedStepWins) {
    struct Case {
        T type;
        int total, stat, grade;
    };
    // The grade is the 1-based place of the pair that was reached, and 0 when none was. A stamina
    // total of 99 misses 100 but reaches 80, the second pair, so it gives stat 8 and grade 2; 19
    // misses even the last threshold of 20.
    const std::vector<Case> cases = {
        {T::eITOT_STAMINA, 100, 10, 1}, {T::eITOT_STAMINA, 99, 8, 2}, {T::eITOT_STAMINA, 80, 8, 2},
        {T::eITOT_STAMINA, 20, 2, 5},   {T::eITOT_STAMINA, 19, 0, 0}, {T::eITOT_STAMINA, 1000, 10, 1},
        {T::eITOT_BALLCONTROL, 255, 50, 1}, {T::eITOT_BALLCONTROL, 0, 1, 5},  // a threshold of 0 is always reached
        {T::eITOT_NONE, 100, 0, 0},     {T::eITOT_BALLSPEED, 100, 0, 0},      // no row for the type
        {static_cast<T>(-1), 100, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " " << c.total);
        EXPECT_EQ(SIItemEffectMixTBL::GetItemStat(c.type, c.total), c.stat);
        EXPECT_EQ(SIItemEffectMixTBL::GetGrade(c.type, c.total), c.grade);
    }
}

TEST_F(SIItemEffectMixTBLTest, BinaryRowIsTheFivePairsAlone) {
    const auto bytes = TBLSavedBytes(table);
    EXPECT_EQ(bytes, TBLByteBuilder().Header().Raw({100, 10, 80, 8, 60, 6, 40, 4, 20, 2})
                         .Raw({250, 50, 200, 40, 150, 30, 100, 20, 0, 1}).Bytes());
    files.Put("TBL_BIN/M", bytes);
    // A copy, taken before the second table loads: the rows are reached through a static accessor,
    // so a reference would compare them with themselves.
    const auto before = SIItemEffectMixTBL::m_ItemEffectMixTBL();
    SIItemEffectMixTBL bin;
    bin.LoadDataBin("TBL_BIN/M");
    EXPECT_EQ(SIItemEffectMixTBL::m_ItemEffectMixTBL(), before);
}

}  // namespace
}  // namespace ballpark
