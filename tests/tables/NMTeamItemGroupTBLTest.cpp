// The part groups of team uniform items: 36-byte rows by id.
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "tables/NMTeamItemGroupTBL.h"
#include "tables/TBLLoadError.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

// Loads part groups in both forms and looks them up by id, then checks that an id listed twice
// makes the load throw. A row is an id and eight items of 4 bytes each: 9 * 4 = 36.
TEST(NMTeamItemGroupTBLTest, GroupsById) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    const std::vector<std::string> rows = {TBLTestRow({"7700010", "1", "2", "3", "4", "5", "6", "7", "8"}),
                                           TBLTestRow({"7700011", "0", "0", "0", "0", "0", "0", "0", "4294967295"})};
    test::ExpectBothForms<NMTeamItemGroupTBL>(files, rows, [](NMTeamItemGroupTBL& t) { return t.m_TeamItemGroupTBL; }, 36, 2);
    NMTeamItemGroupTBL table;
    table.Initialize("TBL/Test");
    const NM_TEAM_ITEM_GROUP* group = nullptr;
    ASSERT_TRUE(table.FindFromTBL(7700011, group));
    // The largest 32-bit value in the last item would be lost by a signed or narrower read.
    EXPECT_EQ(group->m_Items[7], 4294967295u);
    EXPECT_FALSE(table.FindFromTBL(7700012, group));
    // The miss must clear the group found just before.
    EXPECT_EQ(group, nullptr);
    files.Text("TBL/Dup", {rows[0], rows[0]});
    NMTeamItemGroupTBL dup;
    EXPECT_THROW(dup.Initialize("TBL/Dup"), TBLLoadError);
}

}  // namespace
}  // namespace ballpark
