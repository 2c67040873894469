// The shop's product list on the shipped shop template: which sections show and how tall the
// content grows, the two-offer event layout filling its own items, a sold-out offer, the real-money
// price by language, and the timed banner's bar.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "data/ShopProductManager.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "net/TAccountManager.h"
#include "support/tables/GameUtilFixture.h"
#include "tables/NMShopTBL.h"
#include "ui/framework/BTClickEvent.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/shop/EVENT_PRODUCT_PACKAGE.h"
#include "ui/shop/TPU_ShopItemList.h"

namespace ballpark::test {
namespace {

using T = SHOP_PRODUCT_TYPE;

// Runs the list on the shipped shop table instead of rows written here, so the prices and limits
// the tests expect change with that asset.
class TPU_ShopItemListTest : public GameUtilFixture {
protected:
    void SetUp() override {
        GameUtilFixture::SetUp();
        engine::Time::Reset();
        engine::Time::UseVirtualClock(1.0 / 60.0);
        engine::Resources::root(BALLPARK_SOURCE_DIR "/assets");
        std::ifstream in(BALLPARK_SOURCE_DIR "/assets/TBL/NMShopTBL.txt");
        // Appends the file line by line as it is. If the file cannot be opened the loop does not
        // run, the table stays empty, and the failure appears later in the section and price
        // checks.
        for (std::string line; std::getline(in, line);) tables["TBL/NMShopTBL"].push_back(line);
        StartRegistry();
        TINFO::ACCOUNT(std::make_unique<TAccountManager>());
        const auto asset = engine::Resources::Load<engine::TemplateAsset>("UIPrefabs/UIGroupShop");
        ASSERT_NE(asset, nullptr);
        // The list is bound to a branch of the shop template. The Text and Active helpers add the
        // scroll view's path below it, so the tests name paths from the content object.
        root = asset->Instantiate()->transform()->Find("ContentsGroup/Root");
        ASSERT_NE(root, nullptr);
        list.SetUIObject(root);
        shop = R27_GLOBAL::SHOP_MANAGER();
    }
    void TearDown() override {
        // The language is static state, and the price test ends on Spanish. Without this reset the
        // tests that expect prices in won would depend on the order they run in.
        GAME_OPTION_MANAGER::LANGUAGE_TYPE(SI_LANGUAGE_TYPE::E_KR);
        GameUtilFixture::TearDown();
        engine::Resources::Reset();
        engine::Time::Reset();
    }
    // The offers made here differ in their shop id alone. The prices the tests expect, 3,300 and
    // 600, are not set here; they follow from that id.
    void Event(uint32_t shopID) {
        SpecialShopProduct p;
        p.m_ShopID = shopID;
        p.m_ShopType = T::E_EVENT;
        p.m_ProductType = SHOP_DAILY_PRODUCT_TYPE::E_PACKAGE;
        p.m_MoneyType = 3;
        shop->InsertProduct(p);
    }
    std::string Text(const std::string& path) const {
        const engine::Text* t = ComponentAt<engine::Text>(root, "ShopItemSV/Viewport/Content/" + path);
        return t ? t->text() : "<none>";
    }
    bool Active(const std::string& path) const {
        const Transform* t = root->Find("ShopItemSV/Viewport/Content/" + path);
        return t && t->gameObject()->activeSelf();
    }

    Transform* root = nullptr;
    TPU_ShopItemList list;
    ShopProductManager* shop = nullptr;
};

TEST_F(TPU_ShopItemListTest, WithoutTimedOffersOnlyTheTableSectionsShowAndCountInTheHeight) {
    // Taken before the first fill, because FillData adds the heights of the visible sections to
    // the content.
    const float base = list.CONTENT()->sizeDelta().y;
    list.FillData();
    EXPECT_FALSE(list.EVENT().IsActive());
    EXPECT_FALSE(list.LEAGUE_UP().IsActive());
    EXPECT_FALSE(list.DAILY().IsActive());
    EXPECT_TRUE(list.PACKAGE().IsActive());
    EXPECT_TRUE(list.CASH().IsActive());
    EXPECT_TRUE(list.GOLD().IsActive());
    // Hidden sections must add nothing: the event, league-up and daily heights are left out of the
    // sum.
    EXPECT_FLOAT_EQ(list.CONTENT()->sizeDelta().y,
                    base + list.PACKAGE().HEIGHT() + list.CASH().HEIGHT() + list.GOLD().HEIGHT());
}

TEST_F(TPU_ShopItemListTest, TwoEventOffersFillTheTwoOfferItemsWhoseButtonsBuyThem) {
    // The order of the two inserts decides the places: 6001 goes to Item1 and 6002 to Item2.
    Event(6001);  // 3,300 won
    Event(6002);  // sold out below
    // Gives the event offers 3600 s to run, so the section has a time left when it is filled.
    shop->SetExpireTime(T::E_EVENT, 1, 3600);
    ITEM_BUY_LIMIT bought;
    bought.m_ShopUID = 6002;
    // Two purchases use up the limit of 6002. The limit belongs to the product: the banner test
    // sells out 6001 with a single one.
    bought.m_Count = 2;
    shop->InsertBuyProduct(bought);
    list.FillData();
    ASSERT_TRUE(list.EVENT().IsActive());
    // One layout is for a single offer and the other for two, and only the one that fits the
    // number of offers may be active.
    EXPECT_FALSE(Active("EventGroup/ItemType0"));
    EXPECT_TRUE(Active("EventGroup/ItemType1"));
    EXPECT_EQ(Text("EventGroup/ItemType1/Item1/PriceGroup/txt_Price"), "3,300");
    // The event item keeps the currency sign in a text of its own, while the package slots write
    // sign and amount together, as in "₩ 5,900".
    EXPECT_EQ(Text("EventGroup/ItemType1/Item1/PriceGroup/txt_type"), "₩");
    EXPECT_EQ(Text("EventGroup/ItemType1/Item2/PriceGroup/txt_Price"), "600");
    EXPECT_TRUE(Active("EventGroup/ItemType1/Item2/CompleteGroup")) << "sold out";
    EXPECT_FALSE(Active("EventGroup/ItemType1/Item1/CompleteGroup"));
    const auto value = [&](const std::string& item) {
        return root->Find("ShopItemSV/Viewport/Content/EventGroup/ItemType1/" + item)->gameObject()->GetComponent<BTClickEvent>()->BTEventValue;
    };
    // The button's value is the zero-based place of the offer, although the objects are named from
    // 1. A wrong value would make a click buy the other offer.
    EXPECT_EQ(value("Item1"), 0);
    EXPECT_EQ(value("Item2"), 1);
    // This is the item of the sold-out offer. Its array index is 2 while its button value is 1, so
    // the two numbers must not be mixed up.
    EXPECT_FALSE(list.EVENT().m_EventItem[2].m_Btn->interactable());
}

TEST_F(TPU_ShopItemListTest, ARealMoneyPriceFollowsTheLanguage) {
    struct Case {
        SI_LANGUAGE_TYPE language;
        const char* text;
    };
    // PACK_L1_CASH (4012): 5,900 won, 4.99 dollars, 610 yen; the second package slot of level 1.
    for (const Case& c : {Case{SI_LANGUAGE_TYPE::E_KR, "₩ 5,900"}, Case{SI_LANGUAGE_TYPE::E_JP, "¥ 610"},
                          Case{SI_LANGUAGE_TYPE::E_EN, "$ 4.99"}, Case{SI_LANGUAGE_TYPE::E_ESP, "$ 4.99"}}) {
        // Has to come before FillData, since the price text is written during the fill and does
        // not change with the language afterwards.
        GAME_OPTION_MANAGER::LANGUAGE_TYPE(c.language);
        list.FillData();
        EXPECT_EQ(Text("PackageGroup/ProductGroup/Slot1/ShopItemSlot/CostGroup/Text_Price"), c.text);
    }
    // The language is still Spanish here, and a gem price stays a bare number without a currency
    // sign.
    EXPECT_EQ(Text("PackageGroup/ProductGroup/Slot0/ShopItemSlot/CostGroup/Text_Price"), "80") << "gems";
}

TEST_F(TPU_ShopItemListTest, TheBannerShowsTheShareOfItsTimePassedAndHidesWhenItsOfferIsSoldOut) {
    const auto asset = engine::Resources::Load<engine::TemplateAsset>("UIPrefabs/UIGroupMainTitle");
    // The banner sits in the lobby template, not in the shop, so this test makes its own instance
    // and leaves the fixture's list unused.
    Transform* banner = asset->Instantiate()->transform()->Find("ContentsGroup/Root/MainContents/PackageGroup/EventProductGroup/Product2");
    ASSERT_NE(banner, nullptr);
    Event(6001);
    shop->SetExpireTime(T::E_EVENT, 1, 3600);
    EVENT_PRODUCT_PACKAGE product(banner);
    product.FillData(PRODUCT_PACKAGE_TYPE::EVENT);
    EXPECT_TRUE(product.IsActive());
    // None of the 3600 s has passed, and the virtual clock does not move between the two calls, so
    // the share is exactly 0.
    EXPECT_FLOAT_EQ(product.TIME_SLIDER()->value(), 0.0f);
    ITEM_BUY_LIMIT bought;
    bought.m_ShopUID = 6001;
    bought.m_Count = 1;
    shop->InsertBuyProduct(bought);
    // The expiry time is not touched between the two fills, so the purchase alone must hide the
    // banner.
    product.FillData(PRODUCT_PACKAGE_TYPE::EVENT);
    EXPECT_FALSE(product.IsActive()) << "sold out while its time runs";
}

}  // namespace
}  // namespace ballpark::test
