// The shop product manager: products by kind, buy limits and countdowns, and the daily proposal. The
// daily draw leaves out the user's owned equipment of the four kinds (marked picked in the product
// table); without an item manager nothing is.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "data/ItemManager.h"
#include "data/ShopProductManager.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "foundation/DailyCardSource.h"
#include "foundation/R27_GLOBAL.h"
#include "support/RegistryFixture.h"
#include "tables/NMShopCountGetTBL.h"
#include "tables/NMShopDailyGetTBL.h"
#include "tables/NMShopDailyProductTBL.h"
#include "tables/NMShopTBL.h"
#include "tables/SIItemTBL.h"
#include "tables/SIRandomGradeGetTBL.h"

namespace ballpark {
namespace {

class ShopProductManagerTest : public testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes the draws repeat from run to run.
        engine::Random::InitState(77);
        // The registry outlives a single test, so the item manager is cleared here and again in
        // TearDown. One left behind would mark products as owned in the next test.
        R27_GLOBAL::ITEM_MANAGER(nullptr);
        // Grade 2 uniforms (kind 2), then one product of each other equipment kind.
        const std::uint32_t products[] = {50010001, 50010002, 50010003, 60090001, 70010001, 80010001};
        for (std::uint32_t uid = 1; uid <= 6; ++uid) {
            NM_SHOP_DAILY_PRODUCT row;
            row.m_UID = uid;
            // Rows 1 to 3 share type 3, and rows 4, 5 and 6 use their own number as type. The
            // draw's type argument counts one lower: Draws(2) returns the products of the type 3
            // rows.
            row.m_Type = uid <= 3 ? 3 : static_cast<std::uint8_t>(uid);
            row.m_ProductID = products[uid - 1];
            row.m_Grade = 2;
            NMShopDailyProductTBL::m_DailyProductList().Add(uid, row);
        }
    }
    void TearDown() override { R27_GLOBAL::ITEM_MANAGER(nullptr); }

    // Collects the distinct products of 100 draws at grade 2. With three candidates and an even
    // draw, the chance that one never turns up is negligible, so the set can be compared exactly.
    // An id of 0 in it means that a draw found nothing.
    std::set<std::uint32_t> Draws(std::uint8_t type) {
        std::set<std::uint32_t> seen;
        for (int i = 0; i < 100; ++i) seen.insert(ShopProductManager::GetRandomProductIDByFilter(type, 2, 0));
        return seen;
    }
    bool Picked(std::uint32_t uid) { return NMShopDailyProductTBL::m_DailyProductList().At(uid).m_ISPick; }

    NMShopDailyProductTBL table;  // a fresh class-wide product list
};

TEST_F(ShopProductManagerTest, OwnedEquipmentOfEveryKindIsLeftOut) {
    // One owned item of each equipment kind: a uniform, a glove, a bat and an emblem.
    SIItemTBL itemTable;
    auto items = std::make_unique<ItemManager>();
    const std::pair<std::uint32_t, EQUIP_ITEM_TYPE> owned[] = {{50010002, EQUIP_ITEM_TYPE::E_BODY},
                                                               {60090001, EQUIP_ITEM_TYPE::E_GLOVE},
                                                               {70010001, EQUIP_ITEM_TYPE::E_BAT},
                                                               {80010001, EQUIP_ITEM_TYPE::E_NONE}};
    for (const auto& [tblID, equipType] : owned) {
        // An owned record carries only a table id, so its kind has to come from an item table row.
        // The emblem has no equipment type and is told apart by its item type.
        SI_ITEM row;
        row.m_UID = tblID;
        row.m_Type = equipType == EQUIP_ITEM_TYPE::E_NONE ? ITEM_TYPE::E_EMBLEM : ITEM_TYPE::E_EQUIPTEAM;
        row.m_EquipType = equipType;
        SIItemTBL::m_ItemList().Add(tblID, row);
        ITEM_BASE record;
        // The record's own id is deliberately not its table id. The owned uniform 50010002 gets
        // the id 50010003, which is also a product, so comparing the wrong id would leave out
        // 50010003 and the next check would fail.
        record.m_UID = tblID + 1;
        record.m_tblID = tblID;
        items->InsertItem(record, false);
    }
    R27_GLOBAL::ITEM_MANAGER(std::move(items));

    EXPECT_EQ(Draws(2), (std::set<std::uint32_t>{50010001, 50010003}));
    // Only uniforms have been drawn so far, yet the owned products of the other kinds are marked
    // too: one draw marks all four kinds.
    for (std::uint32_t uid : {2u, 4u, 5u, 6u}) EXPECT_TRUE(Picked(uid)) << uid;
    // Product 1 was drawn above and is still not marked. Marks come from ownership, not from being
    // drawn.
    EXPECT_FALSE(Picked(1));
    EXPECT_EQ(Draws(3), (std::set<std::uint32_t>{0}));  // the owned glove was the only one

    // The marks stay after the item manager is gone, until the table's ResetPick.
    R27_GLOBAL::ITEM_MANAGER(nullptr);
    EXPECT_EQ(Draws(2), (std::set<std::uint32_t>{50010001, 50010003}));
    // With the manager gone nothing sets the marks again, so the full set of three comes back.
    NMShopDailyProductTBL::ResetPick();
    EXPECT_EQ(Draws(2), (std::set<std::uint32_t>{50010001, 50010002, 50010003}));
}

TEST_F(ShopProductManagerTest, WithoutAnItemManagerNothingIsLeftOut) {
    EXPECT_EQ(Draws(2), (std::set<std::uint32_t>{50010001, 50010002, 50010003}));
    for (std::uint32_t uid = 1; uid <= 6; ++uid) EXPECT_FALSE(Picked(uid)) << uid;
}

}  // namespace
}  // namespace ballpark

namespace ballpark {
namespace {

// The user's cards by grade as the daily draw sees them: each drawn card becomes picked.
class FakeDailyCards : public DailyCardSource {
public:
    // Forgets the picks but keeps the cards by grade, so the same cards can be drawn again.
    void ResetPick() override { picked.clear(); }
    // Searches from the asked grade down to 1 and returns the first card not yet picked, or 0 when
    // none is left. With 3001 at grade 3 and 2001 at grade 2, three calls for grade 3 return 3001,
    // 2001 and 0.
    uint32_t GetRandomDailyCard(int32_t grade) override {
        for (int32_t g = grade; g >= 1; --g) {
            // operator[] makes an empty list for a grade without cards, so the search simply goes
            // on to the grade below.
            for (uint32_t id : byGrade[g])
                if (!picked.contains(id)) {
                    picked.insert(id);
                    return id;
                }
        }
        return 0;
    }
    std::map<int32_t, std::vector<uint32_t>> byGrade;
    std::set<uint32_t> picked;
};

class ShopProductListTest : public test::RegistryFixture {
protected:
    void SetUp() override {
        RegistryFixture::SetUp();
        engine::Random::InitState(11);
        // Shop rows: 101 and 102 daily (draw rules 1 and 2), 201 event (limit 1), 301 league-up
        // (limit 0).
        Shop(101, 3, 1, 2);
        Shop(102, 3, 2, 2);
        Shop(201, 1, 0, 1);
        Shop(301, 2, 0, 0);
        // The registry is given only the address of the fixture's member; the fixture keeps
        // ownership.
        R27_GLOBAL::DAILY_CARD_SOURCE(&cards);
    }
    // For a daily row the rules argument is the id of its draw rules, the same id that Rules()
    // fills. The event and league-up rows pass 0.
    void Shop(std::uint32_t uid, std::uint8_t type, std::uint32_t rules, std::uint8_t limit) {
        NM_SHOP_ITEM row;
        row.m_UID = uid;
        row.m_Type = type;
        row.m_ItemUID = rules;
        row.m_LimitValue = limit;
        NMShopTBL::m_ShopItemList().Add(uid, row);
    }
    // Draw rules with all weight on one product type, grade row 7 for every type, count row 8.
    void Rules(std::uint32_t uid, SHOP_DAILY_PRODUCT_TYPE type, std::uint8_t money) {
        NM_SHOP_DAILY_GET rules;
        rules.m_UID = uid;
        // One type has weight 1 and the others keep their default, so the draw can land only on
        // that type.
        rules.m_Rate[static_cast<std::size_t>(type)] = 1;
        rules.m_RandomGradeID.fill(7);
        rules.m_RandomCountID = 8;
        rules.m_GetMoneyType = money;
        // The total must be computed after the weights are set, since the draw works against it.
        rules.ComputeTotalRate();
        NMShopDailyGetTBL::m_DailyGetList().Set(uid, rules);
    }
    // Puts all the weight of grade row 7 on one grade. Places count from 0, so Grade(3) sets
    // m_Rate[2]. The total is written by hand here and has to match the single weight of 1.
    void Grade(std::uint8_t grade) {
        SI_GRADE_GET_DATA row;
        row.m_UID = 7;
        row.m_Rate[grade - 1u] = 1;
        row.m_TotalRate = 1;
        SIRandomGradeGetTBL::ShopGradeGetList().Set(7, row);
    }
    static SpecialShopProduct Product(std::uint32_t shopID, SHOP_PRODUCT_TYPE type) {
        SpecialShopProduct p;
        p.m_ShopID = shopID;
        p.m_ShopType = type;
        // The product id is derived from the shop id, 101 giving 1010, so a test can tell the
        // first record from a later one that carries another id.
        p.m_ProductID = shopID * 10;
        return p;
    }
    static ITEM_BUY_LIMIT Buy(std::uint32_t shopID, std::uint32_t count) {
        ITEM_BUY_LIMIT b;
        b.m_ShopUID = shopID;
        b.m_Count = count;
        return b;
    }

    // Members are constructed before SetUp runs, so the tables exist by the time Shop() adds its
    // rows.
    NMShopTBL shopTable;
    NMShopDailyGetTBL getTable;
    NMShopDailyProductTBL productTable;
    SIRandomGradeGetTBL gradeTable;
    NMShopCountGetTBL countTable;
    FakeDailyCards cards;
    ShopProductManager shop;
};

TEST_F(ShopProductListTest, ProductsKeepTheirKindListsBuyLimitsAndFirstArrival) {
    shop.Initialize();
    // The buy records arrive before the products here. Each product must therefore look up its
    // count when it is inserted, just as a later buy must update a product already held.
    shop.InsertBuyProduct(Buy(101, 1));
    shop.InsertBuyProduct(Buy(201, 1));
    // A count of 0 already meets the limit of 0 in row 301.
    shop.InsertBuyProduct(Buy(301, 0));
    shop.InsertProduct(Product(101, SHOP_PRODUCT_TYPE::E_DAILY));
    shop.InsertProduct(Product(201, SHOP_PRODUCT_TYPE::E_EVENT));
    shop.InsertProduct(Product(301, SHOP_PRODUCT_TYPE::E_LEAGUE_UP));
    shop.InsertProduct(Product(999, SHOP_PRODUCT_TYPE::E_EVENT));  // no shop row: dropped
    SpecialShopProduct again = Product(101, SHOP_PRODUCT_TYPE::E_DAILY);
    again.m_ProductID = 7;
    shop.InsertProduct(again);  // the first record stays
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "Not Found ShopTBL!! InsertSpecialProduct shopID = 999"));
    EXPECT_EQ(shop.GetProduct(101)->m_ProductID, 1010u);
    EXPECT_EQ(shop.GetProduct(999), nullptr);
    EXPECT_FALSE(shop.GetProduct(101)->m_bGet);  // 1 of 2
    EXPECT_TRUE(shop.GetProduct(201)->m_bGet);   // 1 of 1
    EXPECT_TRUE(shop.GetProduct(301)->m_bGet);   // limit 0: any buy record
    // A second buy is added to the count on record, 1 + 1 = 2. That reaches the limit of 101 and
    // marks the product that is already in the list.
    shop.InsertBuyProduct(Buy(101, 1));
    EXPECT_TRUE(shop.GetProduct(101)->m_bGet);
    // Both buys of 101 share one record, still the first in the list.
    EXPECT_EQ(shop.BuyProductList()[0].m_Count, 2u);

    EXPECT_EQ(shop.GetProduct(SHOP_PRODUCT_TYPE::E_EVENT, 0)->m_ShopID, 201u);
    // The index counts within one kind, and a position past its end gives null instead of
    // throwing.
    EXPECT_EQ(shop.GetProduct(SHOP_PRODUCT_TYPE::E_EVENT, 1), nullptr);
    EXPECT_EQ(shop.GetProduct(SHOP_PRODUCT_TYPE::E_GEM, 0), nullptr);
    EXPECT_EQ(shop.GetProductList(SHOP_PRODUCT_TYPE::E_DAILY).size(), 1u);
    EXPECT_TRUE(shop.GetProductList(static_cast<SHOP_PRODUCT_TYPE>(4)).empty());

    // A new daily list drops the daily products and their buy counts only.
    shop.ClearProductList(SHOP_PRODUCT_TYPE::E_DAILY);
    shop.ClearProductList(SHOP_PRODUCT_TYPE::E_EVENT);
    EXPECT_EQ(shop.GetProduct(101), nullptr);
    // 101 had reached its limit with 2 buys. Its record went with the daily list, so it can be
    // bought again.
    EXPECT_FALSE(shop.IsLimitShopItem(101));
    EXPECT_TRUE(shop.IsLimitShopItem(201)) << "an event buy count survives a new event list";
    EXPECT_NE(shop.GetProduct(301), nullptr);
}

TEST_F(ShopProductListTest, CountdownsMarkTheirKindsAndRunOut) {
    // Each frame now advances the clock by one second, so the countdowns can be checked exactly
    // and without waiting.
    engine::Time::UseVirtualClock(1.0);
    // The event kind is marked as received although its second argument is 0, while the daily kind
    // with the same 0 leaves IS_RECV false.
    shop.SetExpireTime(SHOP_PRODUCT_TYPE::E_EVENT, 0, 3600);
    shop.SetExpireTime(SHOP_PRODUCT_TYPE::E_DAILY, 0, 2);
    // Received with 0 seconds: the kind is marked, but no countdown runs.
    shop.SetExpireTime(SHOP_PRODUCT_TYPE::E_LEAGUE_UP, 1, 0);
    shop.SetExpireTime(SHOP_PRODUCT_TYPE::E_GEM, 1, 50);  // changes nothing
    EXPECT_TRUE(shop.IS_RECV_EVENT_ITEM());
    EXPECT_TRUE(shop.IS_EVENT_EXPIRE_SEC());
    EXPECT_FALSE(shop.IS_RECV());
    EXPECT_TRUE(shop.IS_DAILY_EXPIRE_SEC());
    EXPECT_TRUE(shop.IS_RECV_LEAGUE_UP_ITEM());
    EXPECT_FALSE(shop.IS_LEAGUEUP_EXPIRE_SEC());
    engine::PlayerLoop::RunFrames(1);
    EXPECT_FLOAT_EQ(shop.GetProductExpireTime(SHOP_PRODUCT_TYPE::E_DAILY), 1.0f);
    engine::PlayerLoop::RunFrames(1);
    // Two frames use up the 2 seconds, and the running flag drops together with the time. The
    // event countdown ran alongside it, 3600 - 2 = 3598.
    EXPECT_EQ(shop.GetProductExpireTime(SHOP_PRODUCT_TYPE::E_DAILY), 0.0f);
    EXPECT_FALSE(shop.IS_DAILY_EXPIRE_SEC());
    EXPECT_FLOAT_EQ(shop.GetProductExpireTime(SHOP_PRODUCT_TYPE::E_EVENT), 3598.0f);
    EXPECT_EQ(shop.GetProductExpireTime(SHOP_PRODUCT_TYPE::E_GEM), 0.0f);
}

TEST_F(ShopProductListTest, PlayerOffersFallBackAGradeAndProposeIdZeroWithoutACard) {
    // The two rules differ only in money type, 1 and 2, which shows that each offer takes its
    // payment from its own rule.
    Rules(1, SHOP_DAILY_PRODUCT_TYPE::E_PLAYER, 1);
    Rules(2, SHOP_DAILY_PRODUCT_TYPE::E_PLAYER, 2);
    Grade(3);
    NM_SHOP_COUNT_GET count;
    count.m_UID = 8;
    // With the bounds 4 and 5, the first offer is expected to carry the lower one.
    count.m_CountMin[2] = 4;
    count.m_CountMax[2] = 5;
    NMShopCountGetTBL::m_CountGetList().Add(8, count);
    cards.byGrade[3] = {3001};
    cards.byGrade[2] = {2001};
    // Offers come in the order of the shop rows, so 101 takes card 3001 first and 102 has to fall
    // back a grade.
    std::vector<SpecialShopProduct> list = shop.GetRandomDailyProductList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(std::tuple(list[0].m_ShopID, list[0].m_ProductID, list[0].m_Count, list[0].m_MoneyType),
              std::tuple(101u, 3001u, 4u, std::uint8_t{1}));
    EXPECT_EQ(list[1].m_ProductID, 2001u) << "grade 3 picked: the grade-2 card";
    EXPECT_EQ(list[1].m_MoneyType, 2);
    EXPECT_EQ(list[1].m_ShopType, SHOP_PRODUCT_TYPE::E_DAILY);

    cards.byGrade.clear();
    list = shop.GetRandomDailyProductList();
    EXPECT_EQ(list[0].m_ProductID, 0u) << "no card at all: still proposed";
    EXPECT_EQ(list.size(), 2u);
}

// No uniform is in the product table, so every redraw for 101 fails too. The draw must stop by
// itself and still propose the row, with product id 0, or this test would never end.
TEST_F(ShopProductListTest, ARowThatYieldsNoProductIsRedrawnABoundedNumberOfTimes) {
    Rules(1, SHOP_DAILY_PRODUCT_TYPE::E_UNIFORM, 4);
    Rules(2, SHOP_DAILY_PRODUCT_TYPE::E_BAT, 4);
    Grade(2);
    NM_SHOP_DAILY_PRODUCT bat;
    bat.m_UID = 1;
    bat.m_Type = 4;  // bats, grade 2, league 7: the league level 0 of no account ignores it
    bat.m_Grade = 2;
    bat.m_LeaugeLv = 7;
    bat.m_ProductID = 70010001;
    NMShopDailyProductTBL::m_DailyProductList().Add(1, bat);
    // No count row is added in this test, and both offers carry a count of 1.
    const std::vector<SpecialShopProduct> list = shop.GetRandomDailyProductList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(std::tuple(list[0].m_ProductType, list[0].m_ProductID, list[0].m_Count, list[0].m_MoneyType),
              std::tuple(SHOP_DAILY_PRODUCT_TYPE::E_UNIFORM, 0u, 1u, std::uint8_t{4}));
    EXPECT_EQ(std::tuple(list[1].m_ProductID, list[1].m_Count), std::tuple(70010001u, 1u));
}

// Money type 3 is settled anew for each offer. No cards are registered, which does not matter
// here: offers with product id 0 still carry a payment.
TEST_F(ShopProductListTest, RandomPaymentGivesGoldAndGemAboutEvenly) {
    Rules(1, SHOP_DAILY_PRODUCT_TYPE::E_PLAYER, 3);
    Rules(2, SHOP_DAILY_PRODUCT_TYPE::E_PLAYER, 3);
    Grade(1);
    int gold = 0, gem = 0;
    for (int i = 0; i < 2000; ++i) {
        // Anything but money type 1 counts as gem. 2000 lists of two offers give the 4000 checked
        // below.
        for (const SpecialShopProduct& p : shop.GetRandomDailyProductList()) (p.m_MoneyType == 1 ? gold : gem)++;
    }
    EXPECT_EQ(gold + gem, 4000);
    // For 4000 even choices the standard deviation is about 32, so 150 leaves wide room, and the
    // fixed seed keeps the result the same on every run.
    EXPECT_NEAR(gold, 2000, 150);
}

}  // namespace
}  // namespace ballpark
