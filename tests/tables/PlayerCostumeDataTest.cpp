// A look's default equipment comes from its card's row of the player-look table; a copied look
// keeps its own change count.
#include <gtest/gtest.h>

#include "support/tables/GameUtilFixture.h"
#include "tables/PlayerCostumeData.h"

namespace ballpark::test {
namespace {

using PlayerCostumeDataTest = GameUtilFixture;

TEST_F(PlayerCostumeDataTest, DefaultEquipmentComesFromTheCardsLookRowAndAMissingRowChangesNothing) {
    // Columns: id, skin, face, hair, beard, height, fat, undershirt, pants, batting form, bat,
    // batting glove, armband, glove, goggles.
    tables["TBL/NMPlayerLookTBL"] = {
        TableRow({"10001", "0", "0", "7", "0", "1803", "28", "0", "0", "2", "101", "102", "103", "104", "105"})};
    StartRegistry();
    PlayerCostumeData look;
    look.m_ArmbandType = 1;
    look.DefaultEquipItem(10001);
    EXPECT_EQ(look.m_BatItem, 101u);
    EXPECT_EQ(look.m_AttackGloveItem, 102u);
    EXPECT_EQ(look.m_ArmbandItem, 103u);
    EXPECT_EQ(look.m_GloveItem, 104u);
    EXPECT_EQ(look.m_AccessoryItem, 105u);
    EXPECT_EQ(look.m_ArmbandType, 1) << "the armband worn is the look's, not equipment";

    look.DefaultEquipItem(99999);
    EXPECT_EQ(look.m_BatItem, 101u);
    EXPECT_EQ(look.m_AccessoryItem, 105u);
}

TEST_F(PlayerCostumeDataTest, CopyDataKeepsTheTargetsChangeCount) {
    PlayerCostumeData source;
    source.m_ChangedCount = 9;
    source.m_PlayerName = "Nine";
    source.m_GuardsType = 0;
    PlayerCostumeData target;
    target.m_ChangedCount = 2;
    target.CopyData(source);
    EXPECT_EQ(target.m_ChangedCount, 2);
    EXPECT_EQ(target.m_PlayerName, "Nine");
    EXPECT_EQ(target.m_GuardsType, 0);
    const PlayerCostumeData fresh;
    EXPECT_EQ(fresh.m_GuardsType, 3);
    EXPECT_EQ(fresh.m_GogglesType, 1);
}

TEST_F(PlayerCostumeDataTest, FaceAndBodyValuesAreStoredAsHundredths) {
    PlayerCostumeData look;
    look.SetFaceData(CS_FACE_VALUE::eCFV_LIP, 0.5f);
    EXPECT_EQ(look.GetFaceData(CS_FACE_VALUE::eCFV_LIP), 50.0f) << "the face value reads unscaled";
    look.SetBodyData(CS_BODY::eCB_FAT, 0.5f);
    EXPECT_FLOAT_EQ(look.GetBodyData(CS_BODY::eCB_FAT), 0.5f);
    look.SetFaceData(CS_FACE_VALUE::eCFV_ROUND, 0.999f);
    EXPECT_EQ(look.m_FaceValue[0], 99) << "truncated, not rounded";
    look.SetFaceData(CS_FACE_VALUE::eCFV_EYES, -3.0f);
    EXPECT_EQ(look.m_FaceValue[5], 0);
}

TEST_F(PlayerCostumeDataTest, ThePitcherHandFollowsFormAndThrowingHand) {
    struct Case {
        PLAYER_HAND hand;
        uint8_t form;
        PITCHER_HAND expected;
    };
    const Case cases[] = {{PLAYER_HAND::ePH_LTBH, 1, PITCHER_HAND::ePH_LP_SIDE},
                          {PLAYER_HAND::ePH_RTBH, 2, PITCHER_HAND::ePH_RP_UNDER},
                          {PLAYER_HAND::ePH_LTRH, 0, PITCHER_HAND::ePH_LP_OVER},
                          {PLAYER_HAND::ePH_RTLH, 7, PITCHER_HAND::ePH_RP_OVER}};
    for (const Case& c : cases) {
        PlayerCostumeData look;
        look.m_HandType = c.hand;
        look.m_FormType = c.form;
        EXPECT_EQ(look.GetPitcherHand(), c.expected) << static_cast<int>(c.hand) << "/" << int(c.form);
    }
    PlayerCostumeData look;
    look.m_HandType = PLAYER_HAND::ePH_LTBH;
    EXPECT_TRUE(look.IS_SWITCH_HITTER());
    EXPECT_FALSE(look.IS_LEFTHITTER()) << "a switch hitter is not a left hitter";
}

}  // namespace
}  // namespace ballpark::test
