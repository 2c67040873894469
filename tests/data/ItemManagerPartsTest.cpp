// The part lists that dress a 3D player: the own team's builder and the display builder, another
// user's team, a team number's default outfit, a parts group, the photo bust and the customising
// preview, each over a small set of tables whose part ids tell where they came from: entry k of item
// parts group g is part g * 10 + k.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/ItemManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SD_USER_TEAM_BASE_INFO.h"
#include "foundation/TINFO.h"
#include "net/TAccountManager.h"
#include "support/tables/GameUtilFixture.h"
#include "tables/NMCreateTeamItemTBL.h"
#include "tables/NMTeamItemGroupTBL.h"
#include "tables/PlayerCostumeData.h"
#include "tables/SIAutoEquipTBL.h"
#include "tables/SICostumeItemTBL.h"
#include "tables/SIItemPartsGroupTBL.h"
#include "tables/SIItemTBL.h"
#include "tables/SIPartsGroupTBL.h"
#include "tables/SITeamTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {
namespace {

using IE = ITEM_EQUIP;
using R = SIPLAYER_ROLE;
using Parts = ItemManager::PartsIDList;
using Slots = std::map<IE, std::uint32_t>;

// Item table ids: the two uniforms (team item groups 1 and 2), the look's glove, bat, batting gloves
// and armband, the account's emblem, a create-team emblem, the user's own glove and bat.
constexpr std::uint32_t kHomeUniform = 5001, kAwayUniform = 5002, kLookGlove = 6001, kLookBat = 6002,
                        kLookAttackGlove = 6003, kLookArmband = 6004, kEmblem = 6005, kSetEmblem = 6006,
                        kOwnGlove = 6011, kOwnBat = 6012;
// Look items.
constexpr std::uint32_t kSkin = 1, kFace = 2, kHair = 3, kBeard = 4;
// Used by the parts group test, where the team row names group 77 as its uniform.
constexpr std::uint32_t kPartsGroup = 77, kTeamRow = 2000001;

// Each builder answers a list indexed by ITEM_EQUIP, with 0 for an empty slot. The fixture fills
// the tables so that a part id can be traced back: the look's glove 6001 names group 31, whose
// entry 0 is the left-hand glove 310 and entry 1 the right-hand glove 311. Tests change `wearer`
// and `look`, build a list and compare it as text with the expected slots.
class ItemManagerPartsTest : public test::GameUtilFixture {
protected:
    void SetUp() override {
        GameUtilFixture::SetUp();
        // The item manager and the tables fetched below come from the registry, so it has to be
        // started first.
        StartRegistry();
        items = R27_GLOBAL::ITEM_MANAGER();
        ASSERT_NE(items, nullptr);
        TBLManager* tables = R27_GLOBAL::TBL_MANAGER();

        // Groups 11 to 16 belong to the home uniform, 21 to 26 to the away uniform, 31 to 36 to
        // the look's gear and the two emblems, 41 and 42 to the owned glove and bat, 51 to 61 to
        // the parts group test, and 90 to the skin.
        for (std::uint32_t g : {11u, 12u, 13u, 14u, 15u, 16u, 21u, 22u, 23u, 24u, 25u, 26u, 31u, 32u, 33u, 34u, 35u,
                                36u, 41u, 42u, 51u, 52u, 53u, 54u, 55u, 56u, 57u, 58u, 59u, 60u, 61u, 90u}) {
            SI_ITEM_PARTS_GROUP_INFO group;
            group.m_UID = g;
            // With k below 5, two groups can't share a part id, and none reaches the single parts
            // from 7000 up.
            for (std::uint32_t k = 0; k < 5; ++k) group.m_PartsItem[k] = g * 10 + k;
            SIItemPartsGroupTBL::m_ItemPartsGroupTBL().Add(g, group);
        }
        auto& teamGroups = tables->GetTable<NMTeamItemGroupTBL>(TBL::eTBL_NMTEAMITEM_GROUP_TBL)->m_TeamItemGroupTBL;
        // By position: body, pants, cap, helmet, catcher gear, shoes, arm guard, foot guard. Cap
        // and shoes (7000 and 7001) are part ids used as they are; the other six are item parts
        // groups.
        teamGroups.Add(1, NM_TEAM_ITEM_GROUP{1, {11, 12, 7000, 13, 14, 7001, 15, 16}});
        teamGroups.Add(2, NM_TEAM_ITEM_GROUP{2, {21, 22, 7100, 23, 24, 7101, 25, 26}});

        // The third argument is a team item group here, while for the gear below it is an item
        // parts group. 7500 and 7501 are the row's own part: a normal build takes its cap from the
        // team item group (7000), the fielder preview from this field (7501).
        Item(kHomeUniform, EQUIP_ITEM_TYPE::E_BODY, 1, 7500);
        Item(kAwayUniform, EQUIP_ITEM_TYPE::E_BODY, 2, 7501);
        Item(kLookGlove, EQUIP_ITEM_TYPE::E_GLOVE, 31);
        Item(kLookBat, EQUIP_ITEM_TYPE::E_BAT, 32);
        Item(kLookAttackGlove, EQUIP_ITEM_TYPE::E_ATK_GLOVE, 33);
        Item(kLookArmband, EQUIP_ITEM_TYPE::E_ARMBAND, 34);
        // The entries of an emblem group are the logos for chest, cap and helmet: 350, 351 and
        // 352. The second emblem gives 360 to 362, so a test can tell whose emblem was used.
        Item(kEmblem, EQUIP_ITEM_TYPE::E_NONE, 35);
        Item(kSetEmblem, EQUIP_ITEM_TYPE::E_NONE, 36);
        Item(kOwnGlove, EQUIP_ITEM_TYPE::E_GLOVE, 41);
        Item(kOwnBat, EQUIP_ITEM_TYPE::E_BAT, 42);

        // The skin is the one look item with a parts group. Its entries are the bare upper body
        // 900, the left hand 901 and the right hand 902. Face, hair and beard name a single part.
        Costume(kSkin, COSTUME_ITEM_TYPE::E_SKIN, 0, 90);
        Costume(kFace, COSTUME_ITEM_TYPE::E_YELLOW_FACE, 24, 0);
        Costume(kHair, COSTUME_ITEM_TYPE::E_HAIR, 25, 0);
        Costume(kBeard, COSTUME_ITEM_TYPE::E_BEARD, 26, 0);

        auto account = std::make_unique<TAccountManager>();
        account->ACCOUNT_INFO().m_EmblemItemID = kEmblem;
        TINFO::ACCOUNT(std::move(account));

        // The inventory holds costume item ids and the equip slots hold item table ids. The
        // batting glove slot is not filled here, so hands are bare unless a test sets it.
        look.Inventory(COSTUME_INVENTORY::eCI_SKIN) = kSkin;
        look.Inventory(COSTUME_INVENTORY::eCI_FACE) = kFace;
        look.Inventory(COSTUME_INVENTORY::eCI_HAIR) = kHair;
        look.Inventory(COSTUME_INVENTORY::eCI_BEARD) = kBeard;
        look.EquipTblID(PLAYER_ITEM_EQUIP_SLOT::E_GLOVE) = kLookGlove;
        look.EquipTblID(PLAYER_ITEM_EQUIP_SLOT::E_BAT) = kLookBat;
        look.EquipTblID(PLAYER_ITEM_EQUIP_SLOT::E_ARMBAND) = kLookArmband;
        // The wearer keeps a pointer, so later changes to `look` show in the next build without
        // setting it again.
        wearer.look = &look;
        wearer.defensePosition = DEF_POSITION::ePDP_1STBASE;
    }

    // Only a body item becomes team equipment; the emblems too are entered as player equipment.
    // `part` can be left out for items that have just a group.
    static void Item(std::uint32_t id, EQUIP_ITEM_TYPE equipType, std::uint32_t group, std::uint32_t part = 0) {
        SI_ITEM row;
        row.m_UID = id;
        row.m_Type = equipType == EQUIP_ITEM_TYPE::E_BODY ? ITEM_TYPE::E_EQUIPTEAM : ITEM_TYPE::E_EQUIPPLAYER;
        row.m_EquipType = equipType;
        row.m_PartsGroupID = group;
        row.m_PartsID = part;
        SIItemTBL::m_ItemList().Add(id, row);
    }
    // Part comes before group here, the other way round from Item. Both are plain integers, so the
    // compiler won't notice a swap.
    static void Costume(std::uint32_t id, COSTUME_ITEM_TYPE type, std::uint32_t part, std::uint32_t group) {
        SI_COSTUME_ITEM row;
        row.m_UID = id;
        row.m_Type = type;
        row.m_PartsID = part;
        row.m_PartsGroupID = group;
        SICostumeItemTBL::m_CostumeItemList().Add(id, row);
    }
    // An owned item worn in an equip slot.
    void Own(std::uint32_t uid, std::uint32_t tblID, std::uint8_t equipSlot) {
        ITEM_BASE record;
        record.m_UID = uid;
        record.m_tblID = tblID;
        record.m_Count = 1;
        // Uniforms, glove and bat all go into the team equip container.
        record.m_ContainerType = static_cast<std::uint8_t>(EQUIP_ITEM_CONTAINER_TYPE::E_TEAM_EQUIP);
        record.m_EquipSlot = equipSlot;
        items->InsertItem(record, false);
    }
    // Equip slot 1 holds the home uniform and the glove, slot 2 the away uniform and the bat. The
    // slot number alone does not identify an item; its table row is needed as well.
    void OwnEverything() {
        Own(1, kHomeUniform, 1);
        Own(2, kAwayUniform, 2);
        Own(3, kOwnGlove, 1);
        Own(4, kOwnBat, 2);
    }

    // A full list from the slots that are not 0.
    static Parts Expect(const Slots& slots) {
        // The braces zero the whole list, so a slot the test does not name is expected to be
        // empty, and an extra part in a build fails the comparison.
        Parts parts{};
        for (const auto& [slot, part] : slots) parts[static_cast<std::size_t>(slot)] = part;
        return parts;
    }
    // Slots with 0 are skipped and the others printed with their names, so two texts are equal
    // exactly when the lists are, and a failure shows which slot differs.
    static std::string Show(const Parts& parts) {
        std::string text;
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (parts[i]) text += std::string(engine::Enum<IE>::ToString(static_cast<IE>(i))) + "=" + std::to_string(parts[i]) + " ";
        return text;
    }

    // The slots every uniform build of a home player without under shirt and in normal pants sets.
    static Slots HomeCommon() {
        // The body group gives shirt 110, numbers 112 and 113 and name 114; entry 111 is the shirt
        // worn with an under shirt. Without one, the under-shirt slot shows the skin's 900.
        return {{IE::eIE_FACE, 24}, {IE::eIE_HAIR, 25},     {IE::eIE_BEARD, 26},    {IE::eIE_BODY_H, 110},
                {IE::eIE_FLNUMBER, 112}, {IE::eIE_FRNUMBER, 113}, {IE::eIE_BNAME, 114}, {IE::eIE_UNDER_SHIRTS, 900},
                {IE::eIE_PANTS_H, 120},  {IE::eIE_SHOSE, 7001},   {IE::eIE_FLOGO, 350}};
    }
    // `base` is a copy, so the shared slots stay unchanged for the next case. Clearing comes last:
    // a slot named in both `more` and `cleared` ends up empty.
    static Slots With(Slots base, const Slots& more, const std::vector<IE>& cleared = {}) {
        for (const auto& [slot, part] : more) base[slot] = part;
        for (IE slot : cleared) base.erase(slot);
        return base;
    }

    ItemManager* items = nullptr;
    PlayerCostumeData look;
    PartsWearer wearer;
};

// Role decides the equipment, hand decides the side, and clothing picks the entry within a group.
// Only the ace uses the owned glove and bat (410, 420); other cards wear the look's (310, 320).
TEST_F(ItemManagerPartsTest, OwnTeamBuilderByRoleHandAndClothing) {
    OwnEverything();
    struct Case {
        const char* name;
        // The cases give these six flags by position, in this order, followed by position, side
        // and role.
        bool ace, leftHitter, leftDefender, shirt, shortPants, battingGloves;
        DEF_POSITION position;
        TEAM_TYPE side;
        R role;
        Slots expected;
    };
    const Slots common = HomeCommon();
    // An under shirt changes the body from 110 to 111 and clears the under-shirt slot. Short pants
    // change 120 to 121. With both, the guards are entry 2 (152, 162) instead of 0. A left-handed
    // hitter has bat and guards on the right, entry 1 (321, 251, 261), and helmet entry 0. The
    // catcher gear follows the defense position with the pitcher role; the catcher role itself
    // gets just the common slots. In the dugout even the ace's glove slot holds a bare hand, 901.
    const std::vector<Case> cases = {
        {"right-handed batter, under shirt and short pants", false, false, false, true, true, false,
         DEF_POSITION::ePDP_1STBASE, TEAM_TYPE::eTM_HOME, R::eSR_BATTER,
         With(common,
              {{IE::eIE_BODY_H, 111}, {IE::eIE_PANTS_H, 121}, {IE::eIE_HAND_L, 901}, {IE::eIE_HAND_R, 902},
               {IE::eIE_HELMET, 131}, {IE::eIE_BAT_L, 320}, {IE::eIE_GUARD_ARM_L, 152}, {IE::eIE_GUARD_FOOT_L, 162},
               {IE::eIE_HELMET_LOGO, 352}},
              {IE::eIE_UNDER_SHIRTS})},
        {"left-handed away batter with batting gloves", false, true, false, false, false, true,
         DEF_POSITION::ePDP_1STBASE, TEAM_TYPE::eTM_AWAY, R::eSR_BATTER,
         {{IE::eIE_FACE, 24}, {IE::eIE_HAIR, 25}, {IE::eIE_BEARD, 26}, {IE::eIE_BODY_A, 210}, {IE::eIE_FLNUMBER, 212},
          {IE::eIE_FRNUMBER, 213}, {IE::eIE_BNAME, 214}, {IE::eIE_UNDER_SHIRTS, 900}, {IE::eIE_PANTS_A, 220},
          {IE::eIE_SHOSE, 7101}, {IE::eIE_FLOGO, 350}, {IE::eIE_HAND_L, 330}, {IE::eIE_HAND_R, 331},
          {IE::eIE_HELMET, 230}, {IE::eIE_BAT_R, 321}, {IE::eIE_GUARD_ARM_R, 251}, {IE::eIE_GUARD_FOOT_R, 261},
          {IE::eIE_HELMET_LOGO, 352}}},
        {"ace batter swings his own bat", true, false, false, false, false, false, DEF_POSITION::ePDP_1STBASE,
         TEAM_TYPE::eTM_HOME, R::eSR_BATTER,
         With(common, {{IE::eIE_HAND_L, 901}, {IE::eIE_HAND_R, 902}, {IE::eIE_HELMET, 131}, {IE::eIE_BAT_L, 420},
                       {IE::eIE_GUARD_ARM_L, 150}, {IE::eIE_GUARD_FOOT_L, 160}, {IE::eIE_HELMET_LOGO, 352}})},
        {"ace pitcher keeps his own glove", true, false, false, true, false, false, DEF_POSITION::ePDP_PITCHER,
         TEAM_TYPE::eTM_HOME, R::eSR_PITCHER,
         With(common,
              {{IE::eIE_BODY_H, 111}, {IE::eIE_HAND_R, 902}, {IE::eIE_GLOVE_L, 410}, {IE::eIE_ARMBAND_L, 342},
               {IE::eIE_CAP, 7000}, {IE::eIE_CAP_LOGO, 351}},
              {IE::eIE_UNDER_SHIRTS})},
        {"left-handed fielder wears the look's glove", false, false, true, false, false, false,
         DEF_POSITION::ePDP_1STBASE, TEAM_TYPE::eTM_HOME, R::eSR_PITCHER,
         With(common, {{IE::eIE_HAND_L, 901}, {IE::eIE_GLOVE_R, 311}, {IE::eIE_ARMBAND_R, 341}, {IE::eIE_CAP, 7000},
                       {IE::eIE_CAP_LOGO, 351}})},
        {"catcher wears the catcher gear and no cap", false, false, false, false, false, false,
         DEF_POSITION::ePDP_CATCHER, TEAM_TYPE::eTM_HOME, R::eSR_PITCHER,
         With(common, {{IE::eIE_CATCHER_BODY, 140}, {IE::eIE_CATCHER_HELMET, 141}, {IE::eIE_CATCHER_GLOVE, 142},
                       {IE::eIE_HAND_R, 902}})},
        {"dugout player has bare hands and a cap", true, false, false, false, false, false, DEF_POSITION::ePDP_1STBASE,
         TEAM_TYPE::eTM_HOME, R::eSR_OUTER,
         With(common, {{IE::eIE_HAND_R, 902}, {IE::eIE_GLOVE_L, 901}, {IE::eIE_CAP, 7000}, {IE::eIE_CAP_LOGO, 351}})},
        {"a runner role gets only the common slots", false, false, false, false, false, false,
         DEF_POSITION::ePDP_1STBASE, TEAM_TYPE::eTM_HOME, R::eSR_1ST_RUNNER, common},
        {"role catcher 0 too", false, false, false, false, false, false, DEF_POSITION::ePDP_CATCHER,
         TEAM_TYPE::eTM_HOME, R::eSR_CATCHER, common},
    };
    // One wearer and one look serve all cases, so the loop sets each flag again. A value left out
    // here would carry over from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wearer.ace = c.ace;
        wearer.leftHitter = c.leftHitter;
        wearer.leftDefender = c.leftDefender;
        wearer.defensePosition = c.position;
        look.m_UnderShirts = c.shirt ? CS_UNDER_SHIRTS::E_USED : CS_UNDER_SHIRTS::E_NONE;
        look.m_PantsType = c.shortPants ? CS_PANTS::eCP_SHORT1 : CS_PANTS::eCP_NORMAL;
        // 0 means no batting gloves, and the hands come from the skin (901, 902) instead of the
        // gloves (330, 331).
        look.EquipTblID(PLAYER_ITEM_EQUIP_SLOT::E_ATK_GLOVE) = c.battingGloves ? kLookAttackGlove : 0;
        const Parts parts = items->GetPlayerPartsIDList2(wearer, c.side, c.role);
        EXPECT_EQ(Show(parts), Show(Expect(c.expected)));
    }
}

// With the same catcher position and pitcher role, GetPlayerPartsIDList2 gives the gear 140 to 142
// and no cap. The display builder gives the look's glove 310, the armband and the cap instead.
TEST_F(ItemManagerPartsTest, DisplayBuilderDressesACatcherAsAFielder) {
    OwnEverything();
    wearer.defensePosition = DEF_POSITION::ePDP_CATCHER;
    const Parts parts = items->GetPlayerPartsIDListForDisplay(wearer, TEAM_TYPE::eTM_HOME, R::eSR_PITCHER);
    EXPECT_EQ(Show(parts), Show(Expect(With(HomeCommon(), {{IE::eIE_HAND_R, 902}, {IE::eIE_GLOVE_L, 310},
                                                           {IE::eIE_ARMBAND_L, 340}, {IE::eIE_CAP, 7000},
                                                           {IE::eIE_CAP_LOGO, 351}}))));
}

TEST_F(ItemManagerPartsTest, NoUniformEquippedLeavesTheUniformSlotsZero) {
    // Only the away uniform is worn: a home build finds none, and every slot of the team item group
    // (body, numbers, pants, shoes, helmet, guards, cap) reads 0.
    Own(2, kAwayUniform, 2);
    // The emblem does not depend on the uniform, so the chest logo stays, and so do the helmet and
    // cap logos below although there is no helmet or cap. The under-shirt slot is empty too: its
    // skin part 900 comes only with a uniform.
    const Slots head = {{IE::eIE_FACE, 24}, {IE::eIE_HAIR, 25}, {IE::eIE_BEARD, 26}, {IE::eIE_FLOGO, 350}};
    // The hands, the look's bat and the helmet logo remain for the batter, since none of them
    // comes from the team item group.
    EXPECT_EQ(Show(items->GetPlayerPartsIDList2(wearer, TEAM_TYPE::eTM_HOME, R::eSR_BATTER)),
              Show(Expect(With(head, {{IE::eIE_HAND_L, 901}, {IE::eIE_HAND_R, 902}, {IE::eIE_BAT_L, 320},
                                      {IE::eIE_HELMET_LOGO, 352}}))));
    EXPECT_EQ(Show(items->GetPlayerPartsIDList2(wearer, TEAM_TYPE::eTM_HOME, R::eSR_PITCHER)),
              Show(Expect(With(head, {{IE::eIE_HAND_R, 902}, {IE::eIE_GLOVE_L, 310}, {IE::eIE_ARMBAND_L, 340},
                                      {IE::eIE_CAP_LOGO, 351}}))));
    // The photo bust without a home uniform is the head only.
    EXPECT_EQ(Show(items->GetPlayerPartsIDListByPhoto(wearer)),
              Show(Expect({{IE::eIE_FACE, 24}, {IE::eIE_HAIR, 25}, {IE::eIE_BEARD, 26}})));
}

// A caller may keep a returned list while the next player is built, so a list must not share
// storage with the manager.
TEST_F(ItemManagerPartsTest, AKeptListDoesNotChangeWithTheNextBuild) {
    OwnEverything();
    const Parts batter = items->GetPlayerPartsIDList2(wearer, TEAM_TYPE::eTM_HOME, R::eSR_BATTER);
    const Parts copy = batter;
    const Parts fielder = items->GetPlayerPartsIDList2(wearer, TEAM_TYPE::eTM_AWAY, R::eSR_PITCHER);
    // The two builds must differ, otherwise an overwritten first list would go unnoticed in the
    // next check.
    EXPECT_NE(fielder, batter);
    EXPECT_EQ(batter, copy);
    // No fixture item fills the goggle slot, so it must read 0 in both lists and not some leftover
    // value.
    for (const Parts& parts : {batter, fielder}) EXPECT_EQ(parts[static_cast<std::size_t>(IE::eIE_GOGGLE)], 0u);
}

TEST_F(ItemManagerPartsTest, OtherUserAndTeamNumberBuilders) {
    OwnEverything();  // never read by these builders: the ace's own glove does not show
    wearer.ace = true;
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    auto& sets = tables->GetTable<NMCreateTeamItemTBL>(TBL::eTBL_NMCREATE_TEAMITEM_TBL)->m_CreateTeamItemTBL;
    // The table starts empty here, so the two rows below are the whole choice.
    sets.clear();
    // This row names the owned bat and glove, yet the cases expect 320 and 310: these builds take
    // both from the look and not from the row.
    sets.push_back(NM_CREATE_TEAM_ITEM{1, 1, kHomeUniform, kAwayUniform, kOwnBat, kOwnGlove, kSetEmblem});
    // The second team has the uniforms swapped and another emblem. Picking its row for team 1
    // would show at once, as body 210 and logo 350.
    sets.push_back(NM_CREATE_TEAM_ITEM{2, 2, kAwayUniform, kHomeUniform, 0, 0, kEmblem});
    SD_USER_TEAM_BASE_INFO other;
    // Index 1 is the home uniform and 2 the away uniform, the same numbers as the equip slots of
    // the own team.
    other.m_TeamEquipTBLIDList[1] = kHomeUniform;
    other.m_TeamEquipTBLIDList[2] = kAwayUniform;
    // Not the account's emblem, so a build that read the own account would show 350 instead of
    // 360.
    other.m_TeamEmblemItemID = kSetEmblem;

    const Slots setCommon = With(HomeCommon(), {{IE::eIE_FLOGO, 360}});
    struct Case {
        const char* name;
        Parts parts;
        Slots expected;
    };
    // The lists are built while this vector is filled, all with the ace wearer. The builders
    // differ in the dugout: by team number the player wears glove and armband, for another user
    // the hands are bare. A batter by team number wears an armband, which the own team's batter
    // does not. An unknown team number loses the chest logo as well, since the emblem comes from
    // the same row as the uniform.
    const std::vector<Case> cases = {
        {"team number: the dugout player is a fielder with glove, armband and cap",
         items->GetPlayerPartsIDListByTBL(wearer, TEAM_TYPE::eTM_HOME, R::eSR_OUTER, 1),
         With(setCommon, {{IE::eIE_HAND_R, 902}, {IE::eIE_GLOVE_L, 310}, {IE::eIE_ARMBAND_L, 340},
                          {IE::eIE_CAP, 7000}, {IE::eIE_CAP_LOGO, 361}})},
        {"team number: a batter wears the look's bat and armband",
         items->GetPlayerPartsIDListByTBL(wearer, TEAM_TYPE::eTM_HOME, R::eSR_BATTER, 1),
         With(setCommon, {{IE::eIE_HAND_L, 901}, {IE::eIE_HAND_R, 902}, {IE::eIE_HELMET, 131}, {IE::eIE_BAT_L, 320},
                          {IE::eIE_GUARD_ARM_L, 150}, {IE::eIE_GUARD_FOOT_L, 160}, {IE::eIE_ARMBAND_L, 340},
                          {IE::eIE_HELMET_LOGO, 362}})},
        {"an unknown team number has no uniform",
         items->GetPlayerPartsIDListByTBL(wearer, TEAM_TYPE::eTM_HOME, R::eSR_1ST_RUNNER, 9),
         {{IE::eIE_FACE, 24}, {IE::eIE_HAIR, 25}, {IE::eIE_BEARD, 26}}},
        {"other user: the dugout player has bare hands",
         items->GetPartsIDListByUser(&other, wearer, TEAM_TYPE::eTM_HOME, R::eSR_OUTER),
         With(setCommon, {{IE::eIE_HAND_R, 902}, {IE::eIE_GLOVE_L, 901}, {IE::eIE_CAP, 7000}, {IE::eIE_CAP_LOGO, 361}})},
        {"other user: a pitcher wears the look's glove, not the user's",
         items->GetPartsIDListByUser(&other, wearer, TEAM_TYPE::eTM_HOME, R::eSR_PITCHER),
         With(setCommon, {{IE::eIE_HAND_R, 902}, {IE::eIE_GLOVE_L, 310}, {IE::eIE_ARMBAND_L, 340},
                          {IE::eIE_CAP, 7000}, {IE::eIE_CAP_LOGO, 361}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Show(c.parts), Show(Expect(c.expected)));
    }
}

TEST_F(ItemManagerPartsTest, PartsGroupBuilder) {
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    // Parts group 77: items 8000 to 8013 by TEAM_ITEM_EQUIP; the grouped ones name groups 51 to 59,
    // the single ones parts 7400 to 7404.
    SI_PARTS_GROUP_INFO group;
    group.m_UID = kPartsGroup;
    // The two arrays are read together by index: item 8000 + i has either a group or a single
    // part, never both. A home build takes the body from index 0 (group 51) and the pants from
    // index 2 (53). Index 4 is the cap, 5 the helmet, 6 the catcher gear, 8 the shoes, 9 the bat,
    // and 11 to 13 the logos for chest, cap and helmet.
    const std::uint32_t groups[] = {51, 52, 53, 54, 0, 55, 56, 57, 0, 58, 59, 0, 0, 0};
    const std::uint32_t singles[] = {0, 0, 0, 0, 7400, 0, 0, 0, 7401, 0, 0, 7402, 7403, 7404};
    for (std::uint32_t i = 0; i < 14; ++i) {
        group.m_EquipItem[i] = 8000 + i;
        Item(8000 + i, EQUIP_ITEM_TYPE::E_NONE, groups[i], singles[i]);
    }
    tables->GetTable<SIPartsGroupTBL>(TBL::eTBL_SIPARTS_GROUP_TBL)->m_PartsGroupTBL.Add(kPartsGroup, group);
    SI_TEAM_BASE_INFO team;
    team.m_UID = kTeamRow;
    // A build called with parts group 0 finds group 77 this way: from the wearer's team id to this
    // row, and from there to its uniform.
    team.m_UniformID = kPartsGroup;
    SITeamTBL::TeamTBL().Add(kTeamRow, team);
    Item(8020, EQUIP_ITEM_TYPE::E_GUARD_ARM, 60);
    Item(8021, EQUIP_ITEM_TYPE::E_GUARD_FOOT, 61);
    auto& autoEquip = tables->GetTable<SIAutoEquipTBL>(TBL::eTBL_SIAUTO_EQUIP_TBL)->m_AutoEquipDataList;
    // Guards are not part of the parts group. They are looked up by team number: the rows for 3
    // name items 8020 and 8021, whose groups 60 and 61 give 600 and 610.
    autoEquip.push_back(AUTO_EQUIP_DATA{EQUIP_ITEM_TYPE::E_GUARD_ARM, 3, 8020});
    autoEquip.push_back(AUTO_EQUIP_DATA{EQUIP_ITEM_TYPE::E_GUARD_FOOT, 3, 8021});
    wearer.teamID = kTeamRow;
    // With no bat in the look, the batter gets 580 from the group's bat item. The look's glove
    // stays set, so fielders still show 310.
    look.EquipTblID(PLAYER_ITEM_EQUIP_SLOT::E_BAT) = 0;  // the group's bat

    const Slots common = {{IE::eIE_FACE, 24},      {IE::eIE_HAIR, 25},      {IE::eIE_BEARD, 26},
                          {IE::eIE_BODY_H, 510},   {IE::eIE_FLNUMBER, 512}, {IE::eIE_FRNUMBER, 513},
                          {IE::eIE_BNAME, 514},    {IE::eIE_UNDER_SHIRTS, 900}, {IE::eIE_PANTS_H, 530},
                          {IE::eIE_FLOGO, 7402},   {IE::eIE_SHOSE, 7401}};
    // No guards here, as they depend on the team number. Helmet 551 is entry 1, the one for a
    // right-handed hitter.
    const Slots batter = With(common, {{IE::eIE_HAND_L, 901}, {IE::eIE_HAND_R, 902}, {IE::eIE_HELMET, 551},
                                       {IE::eIE_BAT_L, 580}, {IE::eIE_HELMET_LOGO, 7404}});
    const Slots fielder = With(common, {{IE::eIE_HAND_R, 902}, {IE::eIE_GLOVE_L, 310}, {IE::eIE_CAP, 7400},
                                        {IE::eIE_CAP_LOGO, 7403}});
    // These builds fill both arms, entry 0 left and entry 1 right, where the other builders set
    // one armband by the throwing hand.
    const Slots bothArmbands = {{IE::eIE_ARMBAND_L, 340}, {IE::eIE_ARMBAND_R, 341}};
    struct Case {
        const char* name;
        DEF_POSITION position;
        R role;
        std::uint32_t partsGroup, teamNo;
        Slots expected;
    };
    // 0x103 is 259, whose low byte is 3, and it finds the guards entered for 3. Armbands are left
    // out for a pitcher on the mound only: the dugout case has the same pitcher position but
    // another role, and wears both. The catcher gear goes together with the armbands but, as with
    // the own team, without a cap.
    const std::vector<Case> cases = {
        {"team number 0: no guards", DEF_POSITION::ePDP_1STBASE, R::eSR_BATTER, kPartsGroup, 0, batter},
        {"the team number's auto-equip guards", DEF_POSITION::ePDP_1STBASE, R::eSR_BATTER, kPartsGroup, 0x103,
         With(batter, {{IE::eIE_GUARD_ARM_L, 600}, {IE::eIE_GUARD_FOOT_L, 610}})},
        {"a first baseman wears both armbands", DEF_POSITION::ePDP_1STBASE, R::eSR_PITCHER, kPartsGroup, 3,
         With(fielder, bothArmbands)},
        {"a pitcher none", DEF_POSITION::ePDP_PITCHER, R::eSR_PITCHER, kPartsGroup, 3, fielder},
        {"group 0 takes the uniform of the card's team row", DEF_POSITION::ePDP_PITCHER, R::eSR_PITCHER, 0, 3, fielder},
        {"the dugout player is a fielder with armbands", DEF_POSITION::ePDP_PITCHER, R::eSR_OUTER, kPartsGroup, 3,
         With(fielder, bothArmbands)},
        {"the catcher gear", DEF_POSITION::ePDP_CATCHER, R::eSR_PITCHER, kPartsGroup, 3,
         With(common, {{IE::eIE_CATCHER_BODY, 560}, {IE::eIE_CATCHER_HELMET, 561}, {IE::eIE_CATCHER_GLOVE, 562},
                       {IE::eIE_HAND_R, 902}, {IE::eIE_ARMBAND_L, 340}, {IE::eIE_ARMBAND_R, 341}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wearer.defensePosition = c.position;
        EXPECT_EQ(Show(items->GetPlayerPartsIDListByTblID(wearer, TEAM_TYPE::eTM_HOME, c.role, c.partsGroup, c.teamNo, false)),
                  Show(Expect(c.expected)));
    }
    // The answer is the item id in entry 5 of the group, 8005, not a part id such as 551. Callers
    // still have to look up the item to get a part.
    EXPECT_EQ(items->GetHelmetPartsIDByTBL(kTeamRow, 0), 8005u);
}

// The photo keeps body 110 and puts 111 into the under-shirt slot, where the full builders change
// the body itself to 111 and clear the slot. Pants, shoes, hands and the chest logo are not set
// for a bust.
TEST_F(ItemManagerPartsTest, PhotoBustAndCustomisingPreview) {
    OwnEverything();
    look.m_UnderShirts = CS_UNDER_SHIRTS::E_USED;
    EXPECT_EQ(Show(items->GetPlayerPartsIDListByPhoto(wearer)),
              Show(Expect({{IE::eIE_FACE, 24}, {IE::eIE_HAIR, 25}, {IE::eIE_BEARD, 26}, {IE::eIE_BODY_H, 110},
                           {IE::eIE_FLNUMBER, 112}, {IE::eIE_FRNUMBER, 113}, {IE::eIE_BNAME, 114},
                           {IE::eIE_UNDER_SHIRTS, 111}, {IE::eIE_CAP, 7000}, {IE::eIE_CAP_LOGO, 351}})));

    // Both uniforms: both body and pants slots; numbers, shoes, helmet and the alternatives from the
    // away uniform; the equipped bat on a card that is not the ace.
    look.m_UnderShirts = CS_UNDER_SHIRTS::E_NONE;
    // The bat is expected as 420 even so: the preview shows the equipped bat for any card, while
    // the other own-team builder keeps it for the ace.
    wearer.ace = false;
    // The last argument picks the batter (true) or the fielder (false). Without an under shirt the
    // preview leaves that slot empty and does not use the skin's 900.
    EXPECT_EQ(Show(items->GetCostumePlayerPartsIDList(wearer, TEAM_TYPE::eTM_HOME, true)),
              Show(Expect({{IE::eIE_FACE, 24}, {IE::eIE_HAIR, 25}, {IE::eIE_BEARD, 26}, {IE::eIE_BODY_H, 110},
                           {IE::eIE_BODY_A, 210}, {IE::eIE_PANTS_H, 120}, {IE::eIE_PANTS_A, 220},
                           {IE::eIE_FLNUMBER, 212}, {IE::eIE_FRNUMBER, 213}, {IE::eIE_BNAME, 214},
                           {IE::eIE_SHOSE, 7101}, {IE::eIE_HELMET, 231}, {IE::eIE_BAT_L, 420},
                           {IE::eIE_FLOGO, 350}, {IE::eIE_HAND_L, 901}, {IE::eIE_HAND_R, 902},
                           {IE::eIE_GUARD_ARM_L, 250}, {IE::eIE_GUARD_FOOT_L, 260}, {IE::eIE_HELMET_LOGO, 352}})));
    // The preview leaves the alternatives in the manager beside the list it returns: body 211 for
    // the under shirt, both pants 220 and 221, then the guards 250 and 260. The next preview
    // replaces them, so they must be read before it.
    EXPECT_EQ(items->COSTUME_PARTS_LIST(), (ItemManager::CostumePartsList{211, 220, 221, 250, 260, 0, 0, 0}));
    // The fielder preview: the uniform row's cap part and the equipped glove.
    const Parts fielder = items->GetCostumePlayerPartsIDList(wearer, TEAM_TYPE::eTM_AWAY, false);
    // The cap is the away uniform row's own part; the team item group would have given 7100.
    EXPECT_EQ(fielder[static_cast<std::size_t>(IE::eIE_CAP)], 7501u);
    // As with the bat, the equipped glove is shown although the card is not the ace; the look's
    // glove would be 310.
    EXPECT_EQ(fielder[static_cast<std::size_t>(IE::eIE_GLOVE_L)], 410u);
    EXPECT_EQ(fielder[static_cast<std::size_t>(IE::eIE_ARMBAND_L)], 340u);
    // Entry 3 held the arm guard 250 after the batter preview. A fielder has none, so 0 shows that
    // the list was built anew and nothing was left over.
    EXPECT_EQ(items->COSTUME_PARTS_LIST()[3], 0u);
}

}  // namespace
}  // namespace ballpark
