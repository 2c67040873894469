// Rewards for a total mission level: the unread field 3, the 13-byte row, both lookups.
#include <gtest/gtest.h>

#include "support/tables/TBLMemorySource.h"
#include "tables/SIMissionRewardTBL.h"
#include "tables/TBLLoadError.h"
#include "tests/tables/RowTableForms.h"

namespace ballpark {
namespace {

// Loads three reward rows in both forms and reads them through the two overloads of
// GetMissionRewardData. One takes a total level and returns the first row whose limit is at least
// that level; the other takes a row id. Both return null when no row fits.
TEST(SIMissionRewardTBLTest, FirstRowReachingTheTotalLevel) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    test::ExpectBothForms<SIMissionRewardTBL>(files,
                                              {TBLTestRow({"1", "5", "1101", "999", "1102"}),
                                               TBLTestRow({"2", "10", "1201", "", "1202"}),
                                               TBLTestRow({"3", "15", "1301", "x", "1302"})},
                                              [](SIMissionRewardTBL& t) { return t.m_MissionRewardTBL; }, 13, 3);
    SIMissionRewardTBL table;
    ASSERT_TRUE(table.Initialize("TBL/Test"));
    EXPECT_EQ(table.m_MissionRewardTBL[0].m_RewardID, (std::array<std::uint32_t, 2>{1101, 1102}));  // field 4, not 3
    struct Case {
        int total;
        std::uint32_t uid;  // 0: none
    };
    // A limit includes its own level: 5 still gets row 1, and 6 moves on to row 2 with the limit
    // 10. Level 0 has no reward, and 16 is above the last limit of 15.
    for (const Case& c : std::vector<Case>{{0, 0}, {1, 1}, {5, 1}, {6, 2}, {7, 2}, {15, 3}, {16, 0}}) {
        // The argument type picks the overload: an 8-bit value is a total level, a 32-bit value an
        // id. The number 3 as a level would give row 1, but as an id it gives row 3.
        const SI_MISSION_REWARD_INFO* row = table.GetMissionRewardData(static_cast<std::uint8_t>(c.total));
        EXPECT_EQ(row ? row->m_UID : 0u, c.uid) << c.total;
    }
    EXPECT_EQ(table.GetMissionRewardData(std::uint32_t{3})->m_LimitLevel, 15);
    EXPECT_EQ(table.GetMissionRewardData(std::uint32_t{4}), nullptr);

    files.Text("TBL/Short", {TBLTestRow({"1", "5", "1101", "999"})});  // field 4 missing
    SIMissionRewardTBL bad;
    EXPECT_THROW(bad.Initialize("TBL/Short"), TBLLoadError);
}

}  // namespace
}  // namespace ballpark
