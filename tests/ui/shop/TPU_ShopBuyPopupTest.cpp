// The shop's buy popup on its shipped template: a bought daily offer, a player offer of three
// cards, a gold product the account cannot pay, and the buy animation the shop waits for.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cards/PlayerCardManager.h"
#include "data/ShopProductManager.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "foundation/R27_GLOBAL.h"
#include "net/TAccountManager.h"
#include "support/match/MatchSideTables.h"
#include "support/tables/GameUtilFixture.h"
#include "tables/NMShopTBL.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/shop/TPU_ShopBuyPopup.h"

namespace ballpark::test {
namespace {

// Ties the base row, the look row, the owned card and the offer together; they must name the same
// card.
constexpr uint32_t kCard = 5002;

// Gives the popup one player card, one daily price row and one gold product, with a virtual clock
// that lets the last test run the buy animation in fixed steps.
class TPU_ShopBuyPopupTest : public GameUtilFixture {
protected:
    void SetUp() override {
        GameUtilFixture::SetUp();
        engine::Time::Reset();
        engine::Time::UseVirtualClock(1.0 / 60.0);
        engine::Resources::root(BALLPARK_SOURCE_DIR "/assets");
        // The row is built in three parts: 5 leading fields, eight values of 70 and 4 closing
        // fields, 17 in all. The order of the parts is the column order.
        std::vector<std::string> base = {std::to_string(kCard), "P5002", "1", "2", "2"};
        for (int s = 0; s < 8; ++s) base.push_back("70");
        base.insert(base.end(), {"0", "7", "0", "0"});
        tables["TBL/NMPlayerBaseTBL"] = {MatchSideRow(base)};
        tables["TBL/NMPlayerLookTBL"] = {
            MatchSideRow({std::to_string(kCard), "0", "0", "0", "0", "1815", "50", "0", "0", "0", "1", "2", "3", "4", "5"})};
        // Player offers (kind 0, stored 1) in gold: 100 at grade 1, 250 at grade 2.
        tables["TBL/NMShopDailyPriceTBL"] = {MatchSideRow({"PLAYER_GOLD", "1", "1", "100", "250", "0", "0", "0", "0", "0", "0", "0", "0"})};
        // Product 6001 sells 6,000 gold for 90 gems; the second test expects both numbers in the
        // popup.
        tables["TBL/NMShopTBL"] = {MatchSideRow({"6001", "6", "10000001", "6000", "2", "90", "0", "0", "1", "0", "0",
                                                 "GOLD", "", "", "1200030", "1201030", "601", "1", "", "0"})};
        StartRegistry();
        TINFO::ACCOUNT(std::make_unique<TAccountManager>());
        const auto asset = engine::Resources::Load<engine::TemplateAsset>("UIPrefabs/TPU_ShopBuy");
        ASSERT_NE(asset, nullptr);
        root = asset->Instantiate()->transform();
        // Binding comes after the null check on the template and before the first FillData, which
        // writes into the bound objects.
        popup.SetUIObject(root);
    }
    void TearDown() override {
        GameUtilFixture::TearDown();
        engine::Time::Reset();
    }
    // An object that is not found reads as inactive, so the picture loop can ask for each index
    // without a null check.
    bool Active(const std::string& path) const {
        Transform* t = root->Find(path);
        return t && t->gameObject()->activeSelf();
    }
    std::string TextAt(const std::string& path) const {
        const auto* text = ComponentAt<engine::Text>(root, path);
        return text ? text->text() : "?";
    }

    Transform* root = nullptr;
    TPU_ShopBuyPopup popup;
};

TEST_F(TPU_ShopBuyPopupTest, APlayerOfferOfThreeShowsThreePicturesAndThreeTimesTheUnitPrice) {
    MAKE_PLAYERCARD_INFO info;
    info.Initialize();
    info.m_CardUID = 61;
    info.m_TblCardID = kCard;
    // The offer names its card by table id, and the card is put into the manager before the popup
    // is filled. The assert stops the test if the manager refuses it.
    ASSERT_NE(R27_GLOBAL::PLAYERCARD_MANAGER()->AddPlayerCard(info), nullptr);
    // The grade 2 price of 250 times 3 cards is 750, so the account holds exactly enough gold.
    TINFO::ACCOUNT()->ACCOUNT_INFO().m_Point = 750;
    SpecialShopProduct offer;
    offer.m_ProductType = SHOP_DAILY_PRODUCT_TYPE::E_PLAYER;
    offer.m_ProductID = kCard;
    offer.m_Count = 3;
    // Money type 1 is gold: the price is taken from the gold row and compared with m_Point, not
    // with the gems in m_Cash.
    offer.m_MoneyType = 1;
    popup.FillData(&offer);
    // For three cards the pictures 1 and 2 must show and 3 and 4 must not. The loop starts at 1,
    // so picture 0 is not checked.
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(Active("InBoxGroup/BuyCardGroup/BuyCard" + std::to_string(i)), i < 3) << i;
    EXPECT_EQ(TextAt("InBoxGroup/BuyCardGroup/Text"), "X3");
    EXPECT_EQ(TextAt("InBoxGroup/ConfirmBtn/CostGroup/Text_Price"), "750");
    EXPECT_TRUE(popup.ENABLE_BUY()) << "gold equal to the price is enough";
    EXPECT_TRUE(Active("InBoxGroup/ConfirmBtn"));
    EXPECT_FALSE(Active("InBoxGroup/BuyItemGroup"));

    // The same offer is changed in place, and the popup is filled again to take up the flag.
    offer.m_bGet = true;
    popup.FillData(&offer);
    EXPECT_FALSE(Active("InBoxGroup/ConfirmBtn")) << "a bought offer has no confirm button";
}

TEST_F(TPU_ShopBuyPopupTest, AGoldProductTheGemsCannotPayShowsItsPriceInTheRefusingColour) {
    // One gem below the price of 90.
    TINFO::ACCOUNT()->ACCOUNT_INFO().m_Cash = 89;
    popup.FillData(NMShopTBL::GetItem(6001));
    EXPECT_EQ(TextAt("InBoxGroup/BuyItemGroup/Text"), "X6,000");
    EXPECT_EQ(TextAt("InBoxGroup/ConfirmBtn/CostGroup/Text_Price"), "90");
    EXPECT_FALSE(popup.ENABLE_BUY());
    ExpectColor(ComponentAt<engine::Text>(root, "InBoxGroup/ConfirmBtn/CostGroup/Text_Price")->color(), 0.871f, 0.063f, 0.063f);
    // Money type 3 is real money, which no account balance limits. Buying becomes possible
    // although the account still holds 89 gems.
    popup.SetCostPrice(3, 5900);
    EXPECT_EQ(TextAt("InBoxGroup/ConfirmBtn/CostGroup/Text_Price"), "₩ 5,900");
    EXPECT_TRUE(popup.ENABLE_BUY());

    popup.Play_BuyAni();
    EXPECT_TRUE(popup.IsPlayingBuyAni());
    // Forty frames of 1/60 s make about 0.67 s, which must be longer than the animation. A longer
    // animation needs more frames here.
    for (int i = 0; i < 40; ++i) engine::PlayerLoop::RunFrame();
    // The shop waits on this flag, so it has to fall back to false without a further call to the
    // popup.
    EXPECT_FALSE(popup.IsPlayingBuyAni()) << "\"FX_Buy\" has played to its end";
}

}  // namespace
}  // namespace ballpark::test
