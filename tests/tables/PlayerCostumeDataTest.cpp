// A look's default equipment comes from its card's row of the player-look table.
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

}  // namespace
}  // namespace ballpark::test
