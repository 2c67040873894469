// Help texts: the 12-byte row, repeated ids kept, the first row answers.
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "tables/SIHelpTBL.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

// Loads three help rows in both forms, then asks GetStringID for the title and description ids of
// a help id. The ids come back through two output arguments, not through the return value.
TEST(SIHelpTBLTest, StringIdsOfTheFirstRow) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    test::ExpectBothForms<SIHelpTBL>(files,
                                     {TBLTestRow({"1", "1250001", "1251001"}), TBLTestRow({"2", "1250002", "1251002"}),
                                      TBLTestRow({"1", "9", "9"})},
                                     [](SIHelpTBL& t) { return t.m_HelpInfoTBL; }, 12, 3);
    SIHelpTBL table;
    ASSERT_TRUE(table.Initialize("TBL/Test"));
    std::uint32_t title = 7, desc = 7;
    EXPECT_EQ(table.GetStringID(1, title, desc), 0u);
    EXPECT_EQ(title, 1250001u);
    EXPECT_EQ(desc, 1251001u);
    // The return value is 0 here just as it was for the hit on id 1, so only the outputs tell a
    // miss: both are overwritten with 0 and do not keep the ids of the previous call.
    EXPECT_EQ(table.GetStringID(3, title, desc), 0u);
    EXPECT_EQ(title, 0u);
    EXPECT_EQ(desc, 0u);
}

}  // namespace
}  // namespace ballpark
