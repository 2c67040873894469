// The faces of received pack entries on the shipped pack template: copies toward the next upgrade,
// the money and item faces, and the animator states the views pick by entry and package type.
#include <gtest/gtest.h>

#include <string>

#include "cards/PlayerCard.h"
#include "cards/PlayerCardManager.h"
#include "data/PACK_ITEM_DATA.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/R27_GLOBAL.h"
#include "support/match/MatchSideTables.h"
#include "support/tables/GameUtilFixture.h"
#include "tables/SIItemTBL.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/shop/PackFaces.h"
#include "ui/shop/UIPACK_ITEM.h"

namespace ballpark::test {
namespace {

// Both ids are also keys of rows set in SetUp; the glove's row spells its id out as a string.
constexpr uint32_t kCard = 5002;
constexpr uint32_t kGlove = 20009001;

// Binds a single result cell of the pack template and fills it again and again, so the tests also
// show what a fill replaces and what it leaves. Card entries need an owned card from Own before
// the fill.
class UIPACK_ITEMTest : public GameUtilFixture {
protected:
    void SetUp() override {
        GameUtilFixture::SetUp();
        engine::Resources::root(BALLPARK_SOURCE_DIR "/assets");
        std::vector<std::string> base = {std::to_string(kCard), "P5002", "1", "2", "2"};
        for (int s = 0; s < 8; ++s) base.push_back("70");
        base.insert(base.end(), {"0", "7", "0", "0"});
        tables["TBL/NMPlayerBaseTBL"] = {MatchSideRow(base)};
        tables["TBL/NMPlayerLookTBL"] = {
            MatchSideRow({std::to_string(kCard), "0", "0", "0", "0", "1815", "50", "0", "0", "0", "1", "2", "3", "4", "5"})};
        // One upgrade row: from level 1, grade 2 needs 4 copies; level 2 is the highest.
        tables["TBL/NMPlayerUpgradeTBL"] = {MatchSideRow({"1", "2", "100", "4", "200", "6", "300", "8", "400", "10", "500"})};
        tables["TBL/SIItemTBL"] = {MatchSideRow({"20009001", "1", "120009001", "220009001", "6", "0", "0", "0", "1",
                                                 "35000001", "9", "0", "34880001", "20009001", "0"})};
        StartRegistry();
        const auto asset = engine::Resources::Load<engine::TemplateAsset>("UIPrefabs/UpperUIOpenPack");
        ASSERT_NE(asset, nullptr);
        root = asset->Instantiate()->transform();
        // The helpers below repeat this path to Item3, so another cell means changing them as
        // well.
        cell.SetUIObject(root->Find("ContentsGroup/ResultGroup/Item_Group/Item3"));
    }
    // Puts a card with a new uid into the manager, the first being 61, and returns null if the
    // manager refuses it. The uid member keeps the last number, which the caller uses to delete
    // the card again.
    PlayerCard* Own(uint8_t level, uint16_t copies) {
        MAKE_PLAYERCARD_INFO info;
        info.Initialize();
        info.m_CardUID = ++uid;
        info.m_CardType = static_cast<uint8_t>(PLAYERCARD_SLOT_TYPE::ePCT_INVEN);
        info.m_TblCardID = kCard;
        info.m_Level = level;
        info.m_CardCount = copies;
        return R27_GLOBAL::PLAYERCARD_MANAGER()->AddPlayerCard(info);
    }
    std::string TextAt(const std::string& path) const {
        const auto* text = ComponentAt<engine::Text>(root, "ContentsGroup/ResultGroup/Item_Group/Item3/" + path);
        return text ? text->text() : "?";
    }
    bool ActiveAt(const std::string& path) const {
        Transform* t = root->Find("ContentsGroup/ResultGroup/Item_Group/Item3/" + path);
        return t && t->gameObject()->activeSelf();
    }

    Transform* root = nullptr;
    UIPACK_RESULT_ITEM cell;
    uint32_t uid = 60;
};

TEST_F(UIPACK_ITEMTest, ACardCellCountsCopiesTowardTheNextUpgrade) {
    struct Case {
        uint8_t level;
        uint16_t copies;
        const char* text;
        float slider;
        bool upgrade;
    };
    // At level 1, 3 of 4 copies fill 0.75 of the slider, and 4 of 4 fill it and show the upgrade
    // icon. Level 2 has no row to upgrade from, so 9 copies read "9/M" with a full slider and no
    // icon.
    for (const Case& c : {Case{1, 3, "3/4", 0.75f, false}, Case{1, 4, "4/4", 1.0f, true}, Case{2, 9, "9/M", 1.0f, false}}) {
        ASSERT_NE(Own(c.level, c.copies), nullptr);
        // The 2 is the number of copies received and appears as "+2". It is not added to the owned
        // count: with 3 owned the text stays "3/4".
        cell.FillData(PACK_ITEM_DATA{ITEM_TYPE::E_PLAYERCARD, kCard, 2, true});
        EXPECT_EQ(TextAt("PlayerCard/Card/Card_Text/Text_Stats"), c.text);
        EXPECT_FLOAT_EQ(ComponentAt<engine::Slider>(root, "ContentsGroup/ResultGroup/Item_Group/Item3/PlayerCard/Card/Slider_Count")->value(),
                        c.slider) << c.text;
        // The upgrade icon takes the place of the card icon, so one of the two shows and the other
        // does not.
        EXPECT_EQ(ActiveAt("PlayerCard/Card/Slider_Count/UpgradeIcon"), c.upgrade) << c.text;
        EXPECT_EQ(ActiveAt("PlayerCard/Card/Slider_Count/CardIcon"), !c.upgrade) << c.text;
        EXPECT_EQ(TextAt("PlayerCard/Text_Count"), "+2");
        EXPECT_TRUE(ActiveAt("PlayerCard/Card/NewLavel"));
        EXPECT_TRUE(ActiveAt("PlayerCard"));
        EXPECT_FALSE(ActiveAt("ItemCard"));
        const auto* back = ComponentAt<engine::Image>(root, "ContentsGroup/ResultGroup/Item_Group/Item3/PlayerCard/Card/CardBack");
        ASSERT_NE(back->sprite(), nullptr);
        // The number at the end of the sprite name is the card's grade, 2 in the base row.
        EXPECT_EQ(back->sprite()->name(), "FX_Gacha_CardBack_2");
        // The next case owns the same table id at another level or count. Without the delete two
        // such cards would exist, and the cell could show the older one.
        R27_GLOBAL::PLAYERCARD_MANAGER()->DeletePlayerCard(uid);
    }
}

TEST_F(UIPACK_ITEMTest, MoneyAndItemCellsTakeTheirFacesAndOtherTypesDrawNothing) {
    cell.FillData(PACK_ITEM_DATA{ITEM_TYPE::E_MONEY, 2, 6000, false});
    EXPECT_EQ(TextAt("ItemCard/Text_Count"), "+6,000");
    EXPECT_FALSE(ActiveAt("ItemCard/NewLavel"));
    EXPECT_FALSE(ActiveAt("PlayerCard"));
    // The same cell is filled again, so the count and the new mark must both replace what the
    // money entry left.
    cell.FillData(PACK_ITEM_DATA{ITEM_TYPE::E_EQUIPPLAYER, kGlove, 1, true});
    EXPECT_EQ(TextAt("ItemCard/Text_Count"), "+1");
    EXPECT_TRUE(ActiveAt("ItemCard/NewLavel"));
    // An operation card (type 4) switches to the item layout but leaves what the cell showed.
    cell.FillData(PACK_ITEM_DATA{ITEM_TYPE::E_OPERATIONCARD, 1, 9, true});
    EXPECT_TRUE(ActiveAt("ItemCard"));
    // A count of 9 was passed, so "+9" would mean that the entry had been drawn; "+1" is still the
    // glove's.
    EXPECT_EQ(TextAt("ItemCard/Text_Count"), "+1");
}

TEST_F(UIPACK_ITEMTest, TheMoneyIconsAreTheItemTableMoneyRowsAndTheStatesFollowTheEntry) {
    // The money faces name their icons by the item ids of the money rows the item table ships.
    for (const PackFaces::Money& money : PackFaces::kMoney) {
        // The id is 0, so the icon can only come from the entry's type.
        const auto face = PackFaces::ItemFace(PACK_ITEM_DATA{money.eType, 0, 1, false});
        // Stops the test before an empty optional is read below.
        ASSERT_TRUE(face.has_value());
        EXPECT_EQ(face->icon, money.icon);
    }
    EXPECT_NE(PackFaces::kMoney[0].icon, PackFaces::kMoney[1].icon);

    EXPECT_EQ(PackFaces::PackAnimation(PACKAGE_TYPE::E_FREE)->intro, "Time");
    EXPECT_EQ(PackFaces::PackAnimation(PACKAGE_TYPE::E_ADS)->loop, "Free_Loop");
    EXPECT_EQ(PackFaces::PackAnimation(PACKAGE_TYPE::E_BOX)->open, "Box_Open");
    EXPECT_FALSE(PackFaces::PackAnimation(PACKAGE_TYPE::E_NONE).has_value());
    // A value cast from outside the known package types gives no animation, just as E_NONE does.
    EXPECT_FALSE(PackFaces::PackAnimation(static_cast<PACKAGE_TYPE>(10)).has_value());

    EXPECT_EQ(PackFaces::CardAnimation(PACK_ITEM_DATA{ITEM_TYPE::E_CASH, 1, 1, false}, true), "GemOpen");
    // With true as the second argument the states checked here are the opening ones, such as
    // "GemOpen"; with false the glove gives "Item".
    EXPECT_EQ(PackFaces::CardAnimation(PACK_ITEM_DATA{ITEM_TYPE::E_EQUIPPLAYER, kGlove, 1, true}, false), "Item");
    // Same type as above but with id 1, which has no row in the item table, so there is nothing to
    // play.
    EXPECT_FALSE(PackFaces::CardAnimation(PACK_ITEM_DATA{ITEM_TYPE::E_EQUIPPLAYER, 1, 1, true}, false).has_value());
    EXPECT_FALSE(PackFaces::CardAnimation(PACK_ITEM_DATA{ITEM_TYPE::E_PLAYERCARD, kCard, 1, true}, false).has_value())
        << "a card the user does not own plays nothing";
    // Must come after the check for the card that is not owned; from here on the same table id
    // finds a card.
    ASSERT_NE(Own(1, 1), nullptr);
    EXPECT_EQ(PackFaces::CardAnimation(PACK_ITEM_DATA{ITEM_TYPE::E_PLAYERCARD, kCard, 1, true}, true), "SpecialOpen");
}

}  // namespace
}  // namespace ballpark::test
