// The created team's line-up: 61-byte rows by position, from 1 to the row count.
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "tables/NMCreateTeamTBL.h"
#include "tests/tables/RowTableForms.h"
#include "tables/TBLText.h"

namespace ballpark {
namespace {

// Builds line-up rows whose player ids are derived from the row id, then checks that line-ups are
// found by position and not by id. The lookup also leaves the position it used in m_t_fine_id,
// which the test reads after a miss and after a hit.
std::string Create(std::uint32_t id) {
    std::vector<std::string> f = {std::to_string(id)};
    // Row id 7 gives batters 700 to 708, and its pitchers below are 750 to 752.
    for (int b = 0; b < 9; ++b) f.push_back(std::to_string(id * 100 + b));
    // The 0 stands sixth, so entry 5 of the position list is the designated hitter.
    for (int p : {2, 3, 4, 5, 6, 0, 7, 8, 9}) f.push_back(std::to_string(p));
    for (int p = 0; p < 3; ++p) f.push_back(std::to_string(id * 100 + 50 + p));
    std::string row;
    for (std::size_t i = 0; i < f.size(); ++i) row += (i ? std::string(TBL_FIELD_SEPARATOR) : "") + f[i];
    return row;
}

TEST(NMCreateTeamTBLTest, LineUpsFromOneToTheRowCount) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    // The 61 bytes are the id (4), nine batters (36), nine one-byte positions (9) and three
    // pitchers (12).
    test::ExpectBothForms<NMCreateTeamTBL>(files, {Create(7), Create(7), Create(9)}, [](NMCreateTeamTBL& t) { return t.m_CreateTeamTBL; }, 61, 3);
    NMCreateTeamTBL table;
    table.Initialize("TBL/Test");  // repeated ids are fine: rows go by position
    EXPECT_EQ(table.GetTeamCreateLineup(0), nullptr);
    // A rejected number leaves -1; the valid number 3 below leaves the zero-based position 2.
    EXPECT_EQ(table.m_t_fine_id, -1);
    const NM_TEAM_CREATE* last = table.GetTeamCreateLineup(3);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->m_UID, 9u);
    EXPECT_EQ(table.m_t_fine_id, 2);
    EXPECT_EQ(last->m_BatterPositionList[5], DEF_POSITION::ePDP_DH);
    EXPECT_EQ(last->m_PitcherList[2], 952u);
    EXPECT_EQ(table.GetTeamCreateLineup(4), nullptr);
    EXPECT_EQ(table.GetTeamCreateLineup(1)->m_BatterList[0], 700u);
}

}  // namespace
}  // namespace ballpark
