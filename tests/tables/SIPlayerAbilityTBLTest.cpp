// The condition sets of the skills: bytes for timing and conditions, one dictionary for the class.
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "tables/SIPlayerAbilityTBL.h"
#include "tables/TBLLoadError.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

// Loads the skill condition sets in both forms and reads them back through static lookups on one
// dictionary that the class shares. Because of this sharing, building another table changes what
// the lookups find, even while the earlier table is still alive. The test therefore finishes its
// checks on the rows before it builds the next one.
TEST(SIPlayerAbilityTBLTest, ConditionSetsInBothFormsSharedByTheClass) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    const std::vector<std::string> rows = {TBLTestRow({"31", "2", "5", "2", "0", "0", "33", "-7"}),
                                           TBLTestRow({"32", "1", "0", "0", "0", "0", "0", "0"})};
    // A row is 20 bytes: a 4-byte id, the timing byte and three conditions of one byte, each with
    // a 4-byte value, 4 + 1 + 3 * 5.
    test::ExpectBothForms<SIPlayerAbilityTBL>(files, rows, [](SIPlayerAbilityTBL&) { return SIPlayerAbilityTBL::AbilityList(); }, 20, 2);

    SIPlayerAbilityTBL table;
    table.Initialize("TBL/Test");
    const SIPLAYER_ABILITY* row = SIPlayerAbilityTBL::GetData(31);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_TimingType, SKILL_CHECK_TIMING_TYPE::E_AFTERPITCHING);
    EXPECT_EQ(row->m_Condition[0], SKILL_CONDITION_TYPE::E_STRIKE_COUNT);
    EXPECT_EQ(row->m_ConditionValue[0], 2);
    EXPECT_EQ(row->m_Condition[2], SKILL_CONDITION_TYPE::E_BATTING_ORDER_GROUP);
    EXPECT_EQ(row->m_ConditionValue[2], -7);
    // The eight columns carry no name, so the field stays empty after a load.
    EXPECT_TRUE(row->m_Name.empty());
    EXPECT_EQ(SIPlayerAbilityTBL::GetData(99), nullptr);

    SIPlayerAbilityTBL next;  // a new table replaces the rows for every lookup
    // Nothing has been loaded into the new table yet; building it is enough to empty the
    // dictionary.
    EXPECT_EQ(SIPlayerAbilityTBL::GetData(31), nullptr);
    // The first condition is 256, one more than a byte can hold.
    files.Text("TBL/Bad", {TBLTestRow({"31", "1", "256", "0", "0", "0", "0", "0"})});
    EXPECT_THROW(next.Initialize("TBL/Bad"), TBLLoadError);
}

}  // namespace
}  // namespace ballpark
