// The world team facts: 20-byte rows keyed by the team number from 1, looked up by the 0-based one.
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "tables/SITeamCreateInfoTBL.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

// Puts two team rows through both forms, then checks the shift by one in the lookup with a
// separate table object: team 0 reads the row with key 1, and team 19 the row with key 20.
TEST(SITeamCreateInfoTBLTest, FactsByWorldTeam) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    const std::vector<std::string> rows = {TBLTestRow({"1", "78", "81", "75", "1982", "11", "24500", "99", "122", "99", "10001"}),
                                           TBLTestRow({"20", "70", "72", "71", "2008", "0", "16000", "100", "120", "100", "10020"})};
    test::ExpectBothForms<SITeamCreateInfoTBL>(files, rows, [](SITeamCreateInfoTBL& t) { return t.m_TeamCreateInfoTBL; }, 20, 2);
    SITeamCreateInfoTBL table;
    table.Initialize("TBL/Test");
    const SI_TEAM_CREATE_INFO* info = nullptr;
    ASSERT_TRUE(table.FindFromTBL(0, info));
    EXPECT_EQ(info->m_StadiumPersonsNumber, 24500);
    EXPECT_EQ(info->m_FenceCenter, 122);
    ASSERT_TRUE(table.FindFromTBL(19, info));
    EXPECT_EQ(info->m_AcePlayerID, 10020u);
    // Team 20 would need key 21, which no row has. The call also clears the pointer still set from
    // the lookup before it, so an old row cannot be used by mistake.
    EXPECT_FALSE(table.FindFromTBL(20, info));
    EXPECT_EQ(info, nullptr);
}

}  // namespace
}  // namespace ballpark
