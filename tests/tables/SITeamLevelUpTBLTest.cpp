// The team level table: a value per key, 8-byte rows, the class-wide dictionary.
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "tables/SITeamLevelUpTBL.h"
#include "tables/TBLLoadError.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

// Loads key and value pairs in both forms and reads them back through static calls, which see the
// shared dictionary the last load filled. A third text column is ignored, but a missing value or a
// repeated key fails the load.
TEST(SITeamLevelUpTBLTest, ValuesByKey) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    test::ExpectBothForms<SITeamLevelUpTBL>(files, {TBLTestRow({"1", "100"}), TBLTestRow({"2", "250", "note"})},
                                            [](SITeamLevelUpTBL&) { return SITeamLevelUpTBL::m_TeamLevelUpTBL(); }, 8, 2);
    std::uint32_t value = 7;
    EXPECT_TRUE(SITeamLevelUpTBL::FindFromTBL(2, value));
    EXPECT_EQ(value, 250u);
    EXPECT_FALSE(SITeamLevelUpTBL::FindFromTBL(3, value));
    // A failed lookup overwrites the caller's value with 0, so a default set beforehand does not
    // survive.
    EXPECT_EQ(value, 0u);

    files.Text("TBL/Dup", {TBLTestRow({"1", "100"}), TBLTestRow({"1", "200"})});
    SITeamLevelUpTBL dup;
    EXPECT_THROW(dup.Initialize("TBL/Dup"), TBLLoadError);
    files.Text("TBL/Short", {TBLTestRow({"1"})});
    SITeamLevelUpTBL shortRow;
    EXPECT_THROW(shortRow.Initialize("TBL/Short"), TBLLoadError);
}

}  // namespace
}  // namespace ballpark
