// The detailed lettering record: its values start at 50, take fractions as hundredths and copy
// everything but the change count.
#include <gtest/gtest.h>

#include "foundation/TeamCustomizingData.h"

namespace ballpark::test {
namespace {

TEST(TeamCustomizingDataTest, ValuesStartAtFiftyAndReadBackAsFractions) {
    TeamCustomizingData data;
    for (const BODY_FRONT_DATA& front : data.m_BodyFrontData) EXPECT_FLOAT_EQ(front.GetBodyFrontData(CS_BODY_FRONT_VALUE::E_OUTLINE_COLOR_B), 0.5f);
    for (const BODY_BACK_DATA& back : data.m_BodyBackData) EXPECT_FLOAT_EQ(back.GetBodyBackData(CS_BODY_BACK_VALUE::E_NAME_FONT_SIZE), 0.5f);
    // The raw bytes hold hundredths, so a value that reads back as 0.5 is stored as 50.
    EXPECT_EQ(data.m_CapLogoData, (std::array<uint8_t, 7>{50, 50, 50, 50, 50, 50, 50}));

    data.SetCapLogoData(CS_CAP_NAME_VALUE::E_MAIN_COLOR_G, 0.999f);
    data.m_BodyFrontData[1].SetBodyFrontData(CS_BODY_FRONT_VALUE::E_CURVE, 0.25f);
    data.m_BodyBackData[0].SetBodyBackData(CS_BODY_BACK_VALUE::E_NAME_OUTLINE_COLOR_R, 1.0f);
    // 0.999 becomes 99.9 hundredths and loses its fraction, so it reads back as 0.99 and not as
    // the value set; index 2 is the slot of E_MAIN_COLOR_G.
    EXPECT_EQ(data.m_CapLogoData[2], 99) << "truncated";
    EXPECT_FLOAT_EQ(data.GetCapLogoData(CS_CAP_NAME_VALUE::E_MAIN_COLOR_G), 0.99f);
    EXPECT_FLOAT_EQ(data.m_BodyFrontData[1].GetBodyFrontData(CS_BODY_FRONT_VALUE::E_CURVE), 0.25f);
    // 1.0 is stored as 100, in slot 7 for this value.
    EXPECT_EQ(data.m_BodyBackData[0].m_BackValue[7], 100);

    data.m_ChangedCount = 5;
    data.m_UsedCustomizing = true;
    data.m_TeamEmblemName = "HAWKS";
    data.m_BodyBackData[1].m_Show = true;
    data.m_CapLogo_Outline = true;
    TeamCustomizingData copy;
    // The target starts with a count unlike the source's 5, so an overwritten count would show.
    copy.m_ChangedCount = 1;
    copy.CopyData(data);
    EXPECT_EQ(copy.m_ChangedCount, 1);
    EXPECT_TRUE(copy.m_UsedCustomizing);
    EXPECT_EQ(copy.m_TeamEmblemName, "HAWKS");
    EXPECT_TRUE(copy.m_BodyBackData[1].m_Show);
    EXPECT_TRUE(copy.m_CapLogo_Outline);
    // The bytes are copied as stored: 99 from the truncated cap value and 25 from the curve of
    // 0.25 in the second front record.
    EXPECT_EQ(copy.m_CapLogoData[2], 99);
    EXPECT_EQ(copy.m_BodyFrontData[1].m_FrontValue[3], 25);
}

}  // namespace
}  // namespace ballpark::test
