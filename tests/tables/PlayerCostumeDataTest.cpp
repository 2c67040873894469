// The look record: its fresh state and reset, its byte values, hands, copy, the tables' defaults
// and the random looks.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "engine/random/Random.h"
#include "support/tables/GameUtilFixture.h"
#include "tables/PlayerCostumeData.h"

namespace ballpark::test {
namespace {

using PlayerCostumeDataTest = GameUtilFixture;

// Costume items: three skins, one face per skin colour, two beards and two hairs.
std::vector<std::string> CostumeItems() {
    // The second column groups the items: 1 holds the skins, 2 to 4 the faces of skins 0, 1 and 2,
    // 5 the beards and 6 the hairs. Looks refer to an item by its position within its group, so
    // the row order matters: beard position 1 is item 52.
    return {TableRow({"1", "1", "0", "0", "0"}),  TableRow({"2", "1", "0", "0", "0"}),  TableRow({"3", "1", "0", "0", "0"}),
            TableRow({"21", "2", "0", "0", "0"}), TableRow({"22", "2", "0", "0", "0"}), TableRow({"31", "3", "0", "0", "0"}),
            TableRow({"41", "4", "0", "0", "0"}), TableRow({"51", "5", "0", "0", "0"}), TableRow({"52", "5", "0", "0", "0"}),
            TableRow({"61", "6", "0", "0", "0"}), TableRow({"62", "6", "0", "0", "0"})};
}

// Columns: id, skin, face, hair, beard, height, fat, undershirt, pants, batting form, bat,
// batting glove, armband, glove, goggles.
std::string LookRow(const std::string& id, const std::string& height) {
    // The five equipment ids 101 to 105 all differ, so an item put into the wrong slot shows up in
    // the slot check of the default look.
    return TableRow({id, "1", "0", "1", "1", height, "37", "1", "1", "2", "101", "102", "103", "104", "105"});
}

// Columns: id, name, team, grade, main position, eight stats, growth, back number, hand, pitcher hand.
std::string BaseRow(const std::string& id) {
    // The name, the back number 27 and the hand 5 are the values the default look is later checked
    // for.
    std::vector<std::string> f = {id, "Lee Base", "1", "1", "3"};
    for (int s = 0; s < 8; ++s) f.push_back("70");
    f.insert(f.end(), {"0", "27", "5", "0"});
    return TableRow(f);
}

// Shared by the constructor check and the reset check, so both are held to one list of values. It
// uses EXPECT throughout, so one run reports every field that differs. A field added to the record
// needs a line here and one in UsedLook, or a reset that forgets it goes unnoticed.
void ExpectFresh(const PlayerCostumeData& look) {
    EXPECT_FALSE(look.m_IsPitcher);
    EXPECT_EQ(look.m_ChangedCount, 0);
    EXPECT_EQ(look.m_SkinType, CS_SKIN_TYPE::E_YELLOW);
    EXPECT_EQ(look.m_BSFaceValue, (std::array<uint8_t, 10>{}));
    EXPECT_EQ(look.m_BSBodyValue, (std::array<uint8_t, 1>{}));
    EXPECT_EQ(look.m_CInventory, (std::array<uint32_t, 4>{}));
    EXPECT_EQ(look.m_EquipItem, (std::array<uint32_t, 6>{}));
    EXPECT_EQ(look.m_EquipItemTblID, (std::array<uint32_t, 6>{}));
    // The fresh height of 1.8 lies outside the 0 to 1 scale that the tables and the random looks
    // fill in.
    EXPECT_FLOAT_EQ(look.GetHeight(), 1.8f);
    EXPECT_EQ(look.m_UnderShirts, CS_UNDER_SHIRTS::E_NONE);
    EXPECT_EQ(look.m_PantsType, CS_PANTS::eCP_NORMAL);
    EXPECT_EQ(look.m_GuardsType, CS_GUARDS::eCG_ALL);
    EXPECT_EQ(look.m_GogglesType, CS_GOGGLES::E_EQUIP);
    EXPECT_EQ(look.m_ArmbandType, CS_ARMBAND::E_BOTH);
    EXPECT_EQ(look.m_FormType, 0);
    EXPECT_EQ(look.m_HandType, PLAYER_HAND::ePH_RTRH);
    EXPECT_TRUE(look.m_BackName.empty());
    EXPECT_TRUE(look.m_PlayerName.empty());
    EXPECT_EQ(look.m_BackNo, 0);
}

// Every field set away from its fresh value.
PlayerCostumeData UsedLook() {
    // The array elements mostly differ from one another, so a copy that shifts or mixes up
    // positions is caught as well as one that drops a field.
    PlayerCostumeData look;
    look.m_IsPitcher = true;
    look.m_ChangedCount = 7;
    look.m_SkinType = CS_SKIN_TYPE::E_WHITE;
    look.m_BSFaceValue.fill(33);
    look.m_BSBodyValue[0] = 44;
    look.m_CInventory = {1, 2, 3, 4};
    look.m_EquipItem = {9, 8, 7, 6, 5, 4};
    look.m_EquipItemTblID = {0, 11, 12, 13, 14, 15};
    look.SetHeight(0.25f);
    look.m_UnderShirts = CS_UNDER_SHIRTS::E_USED;
    look.m_PantsType = CS_PANTS::eCP_SHORT1;
    look.m_GuardsType = CS_GUARDS::eCG_FOOT;
    look.m_GogglesType = CS_GOGGLES::E_NONE;
    look.m_ArmbandType = CS_ARMBAND::E_LEFT;
    look.m_FormType = 2;
    look.m_HandType = PLAYER_HAND::ePH_LTLH;
    look.m_BackName = "BACK";
    look.m_PlayerName = "Name";
    look.m_BackNo = 42;
    return look;
}

TEST_F(PlayerCostumeDataTest, AFreshLookAndAResetOneAreTheSame) {
    ExpectFresh(PlayerCostumeData());
    // The reset starts from a look with changed fields; on a new object a reset that did nothing
    // would pass too.
    PlayerCostumeData look = UsedLook();
    look.Initilaize();
    ExpectFresh(look);
}

TEST_F(PlayerCostumeDataTest, FaceAndBodyValuesAreStoredAsHundredths) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float value;
        uint8_t stored;
    };
    // The value is multiplied by 100 and cut to a whole number: 0.999 gives 99.9 and is stored as
    // 99, not rounded to 100. Negative values and NaN become 0. Values too large for the byte stop
    // at its maximum, so 9.0, which would be 900, is stored as 255.
    const Case cases[] = {{0.5f, 50}, {0.999f, 99}, {1.0f, 100}, {0.0f, 0}, {-3.0f, 0}, {nan, 0}, {9.0f, 255}};
    for (const Case& c : cases) {
        PlayerCostumeData look;
        look.SetFaceData(CS_FACE_VALUE::eCFV_LIP, c.value);
        look.SetBodyData(CS_BODY::eCB_FAT, c.value);
        // The lip value sits in the last of the ten face bytes, and fat is the single body byte.
        EXPECT_EQ(look.m_BSFaceValue[9], c.stored) << c.value;
        EXPECT_EQ(look.m_BSBodyValue[0], c.stored) << c.value;
        // The two getters use different scales. After storing 0.5, the face getter returns 50 and
        // the body getter returns 0.5. A face value read this way must be divided by 100 before it
        // goes back into SetFaceData, since 50 would be multiplied again and end at 255.
        EXPECT_EQ(look.GetFaceData(CS_FACE_VALUE::eCFV_LIP), static_cast<float>(c.stored)) << "read unscaled";
        EXPECT_FLOAT_EQ(look.GetBodyData(CS_BODY::eCB_FAT), c.stored * 0.01f) << "read as a fraction";
    }
}

TEST_F(PlayerCostumeDataTest, HandsAndThePitcherHand) {
    struct Case {
        PLAYER_HAND hand;
        uint8_t form;
        PITCHER_HAND pitcherHand;
        bool switchHitter, leftDefender, leftHitter;
    };
    // The throwing hand picks the right or left group and the form picks the delivery inside it: 0
    // over, 1 side, 2 under. The form 7 in the second case has no delivery of its own and falls
    // back to over. A switch hitter does not count as a left hitter, whichever hand throws.
    const Case cases[] = {{PLAYER_HAND::ePH_RTRH, 0, PITCHER_HAND::ePH_RP_OVER, false, false, false},
                          {PLAYER_HAND::ePH_RTLH, 7, PITCHER_HAND::ePH_RP_OVER, false, false, true},
                          {PLAYER_HAND::ePH_LTRH, 0, PITCHER_HAND::ePH_LP_OVER, false, true, false},
                          {PLAYER_HAND::ePH_LTLH, 2, PITCHER_HAND::ePH_LP_UNDER, false, true, true},
                          {PLAYER_HAND::ePH_RTBH, 2, PITCHER_HAND::ePH_RP_UNDER, true, false, false},
                          {PLAYER_HAND::ePH_LTBH, 1, PITCHER_HAND::ePH_LP_SIDE, true, true, false}};
    for (const Case& c : cases) {
        // Each case gets a new look, so nothing set by the case before can influence the result.
        PlayerCostumeData look;
        look.m_HandType = c.hand;
        look.m_FormType = c.form;
        const int hand = static_cast<int>(c.hand);
        EXPECT_EQ(look.GetPitcherHand(), c.pitcherHand) << hand << "/" << int(c.form);
        EXPECT_EQ(look.IS_SWITCH_HITTER(), c.switchHitter) << hand;
        EXPECT_EQ(look.IS_LEFT_DEFENDER(), c.leftDefender) << hand;
        EXPECT_EQ(look.IS_LEFTHITTER(), c.leftHitter) << hand;
    }
}

TEST_F(PlayerCostumeDataTest, CopyDataKeepsTheChangeCountAndTheEquippedItemIds) {
    const PlayerCostumeData source = UsedLook();
    PlayerCostumeData target;
    // The count and the item ids are given values that differ from both the fresh ones and the
    // source's, so the checks after the copy can tell whether they were kept, overwritten or
    // cleared.
    target.m_ChangedCount = 2;
    target.m_EquipItem = {1, 1, 1, 1, 1, 1};
    target.CopyData(source);
    EXPECT_EQ(target.m_ChangedCount, 2);
    EXPECT_EQ(target.m_EquipItem, (std::array<uint32_t, 6>{1, 1, 1, 1, 1, 1}));
    // Everything else is the source's.
    target.m_ChangedCount = source.m_ChangedCount;
    target.m_EquipItem = source.m_EquipItem;
    // The look is copied a second time, from the target into a fresh record, and only the end of
    // the chain is checked. A field lost in either copy arrives here with its fresh value and
    // fails, because UsedLook gives the source other values.
    PlayerCostumeData fresh;
    fresh.CopyData(target);
    EXPECT_TRUE(fresh.m_IsPitcher);
    EXPECT_EQ(fresh.m_SkinType, CS_SKIN_TYPE::E_WHITE);
    EXPECT_EQ(fresh.m_BSFaceValue, source.m_BSFaceValue);
    EXPECT_EQ(fresh.m_BSBodyValue, source.m_BSBodyValue);
    EXPECT_EQ(fresh.m_CInventory, source.m_CInventory);
    EXPECT_EQ(fresh.m_EquipItemTblID, source.m_EquipItemTblID);
    EXPECT_FLOAT_EQ(fresh.GetHeight(), 0.25f);
    EXPECT_EQ(fresh.m_UnderShirts, CS_UNDER_SHIRTS::E_USED);
    EXPECT_EQ(fresh.m_PantsType, CS_PANTS::eCP_SHORT1);
    EXPECT_EQ(fresh.m_GuardsType, CS_GUARDS::eCG_FOOT);
    EXPECT_EQ(fresh.m_GogglesType, CS_GOGGLES::E_NONE);
    EXPECT_EQ(fresh.m_ArmbandType, CS_ARMBAND::E_LEFT);
    EXPECT_EQ(fresh.m_FormType, 2);
    EXPECT_EQ(fresh.m_HandType, PLAYER_HAND::ePH_LTLH);
    EXPECT_EQ(fresh.m_BackName, "BACK");
    EXPECT_EQ(fresh.m_PlayerName, "Name");
    EXPECT_EQ(fresh.m_BackNo, 42);
}

TEST_F(PlayerCostumeDataTest, TheTablesDefaultLook) {
    // Card 20001 has a look row and a base row, 20002 has a look row only, and 20003 has neither.
    // The rows must be in place before the registry starts.
    tables["TBL/SICostumeItemTBL"] = CostumeItems();
    tables["TBL/NMPlayerLookTBL"] = {LookRow("20001", "1815"), LookRow("20002", "1960")};
    tables["TBL/NMPlayerBaseTBL"] = {BaseRow("20001")};
    StartRegistry();

    PlayerCostumeData look;
    // The look row names an armband, yet DefaultSetting has to leave the worn armband at E_NONE.
    // Starting from E_BOTH proves that the call sets it.
    look.m_ArmbandType = CS_ARMBAND::E_BOTH;
    look.DefaultSetting(20001);
    EXPECT_EQ(look.m_SkinType, CS_SKIN_TYPE::E_BLACK);
    // The look row gives positions, not ids: skin 1 is the second skin, item 2; face 0 is the
    // first face of that skin, item 31; hair 1 is item 62 and beard 1 is item 52.
    EXPECT_EQ(look.m_CInventory, (std::array<uint32_t, 4>{2, 31, 62, 52})) << "skin, the black face, hair, beard";
    // (1815 - 1670) / (1960 - 1670) is 145 / 290, which is 0.5.
    EXPECT_FLOAT_EQ(look.GetHeight(), 0.5f) << "1815 mm lies halfway between 1670 and 1960";
    EXPECT_FLOAT_EQ(look.GetBodyData(CS_BODY::eCB_FAT), 0.37f);
    // The look row has no column for the face values; they are set to the middle of the scale,
    // checked here at the first and the last byte.
    EXPECT_EQ(look.m_BSFaceValue[0], 50);
    EXPECT_EQ(look.m_BSFaceValue[9], 50);
    EXPECT_EQ(look.m_UnderShirts, CS_UNDER_SHIRTS::E_USED);
    EXPECT_EQ(look.m_PantsType, CS_PANTS::eCP_SHORT1);
    EXPECT_EQ(look.m_GuardsType, CS_GUARDS::eCG_ALL);
    EXPECT_EQ(look.m_GogglesType, CS_GOGGLES::E_EQUIP);
    EXPECT_EQ(look.m_ArmbandType, CS_ARMBAND::E_NONE);
    // The form comes from the batting form column of the look row, while the hand, both names and
    // the back number come from the base row.
    EXPECT_EQ(look.m_FormType, 2);
    EXPECT_EQ(look.m_HandType, PLAYER_HAND::ePH_LTBH);
    EXPECT_EQ(look.m_PlayerName, "Lee Base");
    EXPECT_EQ(look.m_BackName, "Lee Base");
    EXPECT_EQ(look.m_BackNo, 27);
    // Slots 1 to 5: glove, bat, batting glove, goggles, armband.
    EXPECT_EQ(look.m_EquipItemTblID, (std::array<uint32_t, 6>{0, 104, 101, 102, 105, 103}));

    // A card without its base row or its look row leaves the look as it was.
    for (uint32_t id : {20002u, 20003u}) {
        // Both rows must be found before anything is written. Card 20002 does have a look row with
        // a height of 1960, which would give 1.0, but without a base row the height stays at 0.25.
        PlayerCostumeData other = UsedLook();
        other.DefaultSetting(id);
        EXPECT_EQ(other.m_PlayerName, "Name") << id;
        EXPECT_FLOAT_EQ(other.GetHeight(), 0.25f) << id;
    }
    PlayerCostumeData equipped = UsedLook();
    // Unlike DefaultSetting, this call needs the look row only, so card 20002 is enough.
    equipped.DefaultEquipItem(20002);
    EXPECT_EQ(equipped.m_EquipItemTblID, (std::array<uint32_t, 6>{0, 104, 101, 102, 105, 103}));
    EXPECT_EQ(equipped.m_ArmbandType, CS_ARMBAND::E_LEFT) << "the armband worn is the look's, not equipment";
    // An unknown card does not clear the slots: the bat set by the call before is still there.
    equipped.DefaultEquipItem(99999);
    EXPECT_EQ(equipped.m_EquipItemTblID[2], 101u);
}

TEST_F(PlayerCostumeDataTest, RandomLooksStayInsideTheirRanges) {
    tables["TBL/SICostumeItemTBL"] = CostumeItems();
    StartRegistry();
    // The fixed seed makes the draws, and so the share measured below, the same on every run.
    engine::Random::InitState(11);
    std::set<uint32_t> beards, skins;
    int firstBeard = 0;
    constexpr int kDraws = 2000;
    for (int i = 0; i < kDraws; ++i) {
        PlayerCostumeData look;
        look.SetRandomCostumeData();
        const auto skin = static_cast<uint32_t>(look.m_SkinType);
        // The face check below treats any skin above 1 as the third one, so the loop stops here if
        // the skin is out of range.
        ASSERT_LT(skin, 3u);
        EXPECT_EQ(look.Inventory(COSTUME_INVENTORY::eCI_SKIN), skin + 1) << "the skin item at the skin's position";
        const uint32_t face = look.Inventory(COSTUME_INVENTORY::eCI_FACE);
        // The face must belong to the drawn skin: skin 0 has two faces to choose from, skins 1 and
        // 2 have one each.
        EXPECT_TRUE(skin == 0 ? (face == 21 || face == 22) : face == (skin == 1 ? 31u : 41u)) << face;
        EXPECT_GE(look.GetHeight(), 0.4f);
        EXPECT_LE(look.GetHeight(), 0.6f);
        EXPECT_LE(look.m_FormType, 2);
        for (uint8_t v : look.m_BSFaceValue) EXPECT_LE(v, 100);
        EXPECT_LE(look.m_BSBodyValue[0], 100);
        skins.insert(skin);
        beards.insert(look.Inventory(COSTUME_INVENTORY::eCI_BEARD));
        firstBeard += look.Inventory(COSTUME_INVENTORY::eCI_BEARD) == 51 ? 1 : 0;
    }
    // Range checks alone would also pass if the same look came up each time; the sets show that
    // all three skins and both beards are drawn.
    EXPECT_EQ(skins.size(), 3u);
    EXPECT_EQ(beards, (std::set<uint32_t>{51, 52}));
    // With 2000 draws at a chance of 0.75 the standard deviation of the share is about 0.01, so a
    // tolerance of 0.05 leaves ample room for chance and still tells this apart from an even
    // split.
    EXPECT_NEAR(firstBeard / double(kDraws), 0.75, 0.05) << "three looks in four wear the first beard";

    // A given skin: a height from 0 to 1, undershirt and pants untouched.
    PlayerCostumeData look = UsedLook();
    // The two bounds start at the opposite ends, so the first draw already moves them towards its
    // own value.
    float lowest = 1.0f, highest = 0.0f;
    for (int i = 0; i < 500; ++i) {
        // The same look is drawn over again, so the checks after the loop also show that repeated
        // calls leave the undershirt and the pants alone.
        look.SetRandomCostumeData(CS_SKIN_TYPE::E_WHITE);
        lowest = std::min(lowest, look.GetHeight());
        highest = std::max(highest, look.GetHeight());
    }
    EXPECT_EQ(look.Inventory(COSTUME_INVENTORY::eCI_SKIN), 3u);
    EXPECT_EQ(look.Inventory(COSTUME_INVENTORY::eCI_FACE), 41u);
    // These bounds tell the full 0 to 1 range apart from the 0.4 to 0.6 range of the call without
    // a skin.
    EXPECT_LT(lowest, 0.1f);
    EXPECT_GT(highest, 0.9f);
    EXPECT_EQ(look.m_UnderShirts, CS_UNDER_SHIRTS::E_USED);
    EXPECT_EQ(look.m_PantsType, CS_PANTS::eCP_SHORT1);
}

TEST_F(PlayerCostumeDataTest, ARandomStyleDrawsEveryValueOfEachOption) {
    engine::Random::InitState(5);
    std::set<int> shirts, pants, guards, goggles, armbands;
    PlayerCostumeData look;
    for (int i = 0; i < 400; ++i) {
        // The style is drawn without any table rows. With four equally likely values, the chance
        // that 400 draws miss one of them is negligible.
        look.SetRandomStyle();
        shirts.insert(static_cast<int>(look.m_UnderShirts));
        pants.insert(static_cast<int>(look.m_PantsType));
        guards.insert(static_cast<int>(look.m_GuardsType));
        goggles.insert(static_cast<int>(look.m_GogglesType));
        armbands.insert(static_cast<int>(look.m_ArmbandType));
    }
    // Comparing whole sets checks both directions: a value that is never drawn and a value outside
    // the option both fail.
    EXPECT_EQ(shirts, (std::set<int>{0, 1}));
    EXPECT_EQ(pants, (std::set<int>{0, 1}));
    EXPECT_EQ(guards, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(goggles, (std::set<int>{0, 1}));
    EXPECT_EQ(armbands, (std::set<int>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace ballpark::test
