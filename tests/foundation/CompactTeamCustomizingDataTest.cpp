// A team's lettering record: its defaults, clearing and copying.
#include <gtest/gtest.h>

#include "foundation/CompactTeamCustomizingData.h"

namespace ballpark::test {
namespace {

TEST(CompactTeamCustomizingDataTest, DefaultsClearAndCopy) {
    CompactTeamCustomizingData data;
    data.m_ChangedCount = 4;
    data.m_TeamEmblemName = "NINE";
    data.DefaultSetting();
    // Entries 5 and 6 default to 1 and the rest to 0. The fields were dirtied above to show that
    // they are reset too.
    EXPECT_EQ(data.m_TCDataList, (std::array<uint8_t, 10>{0, 0, 0, 0, 0, 1, 1, 0, 0, 0}));
    EXPECT_EQ(data.m_ChangedCount, 0);
    EXPECT_TRUE(data.m_TeamEmblemName.empty());

    CompactTeamCustomizingData source;
    source.m_ChangedCount = 9;
    source.m_UsedCustomizing = true;
    source.m_TeamEmblemName = "RIVALS";
    // Entry 4 is the one read back below through E_UNIFORM_CURVE.
    source.m_TCDataList[4] = 2;
    // Differs from the source's 9, so a copied count would show.
    data.m_ChangedCount = 3;
    data.CopyData(source);
    EXPECT_EQ(data.m_ChangedCount, 3) << "the count is not copied";
    EXPECT_TRUE(data.m_UsedCustomizing);
    EXPECT_EQ(data.GetTCData(TEAM_CUSTOMIZING_VALUE::E_UNIFORM_CURVE), 2);
    // Clear zeroes every entry, including the two that DefaultSetting sets to 1.
    data.Clear();
    EXPECT_EQ(data.m_TCDataList, (std::array<uint8_t, 10>{}));
}

}  // namespace
}  // namespace ballpark::test
