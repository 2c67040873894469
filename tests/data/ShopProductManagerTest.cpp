// The daily shop's draw through the shop manager: the user's owned equipment of the four kinds is
// marked picked in the product table and left out of the draw; without an item manager nothing is.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

#include "data/ItemManager.h"
#include "data/ShopProductManager.h"
#include "engine/random/Random.h"
#include "foundation/R27_GLOBAL.h"
#include "tables/NMShopDailyProductTBL.h"
#include "tables/SIItemTBL.h"

namespace ballpark {
namespace {

class ShopProductManagerTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Random::InitState(77);
        R27_GLOBAL::ITEM_MANAGER(nullptr);
        // Grade 2 uniforms (kind 2), then one product of each other equipment kind.
        const std::uint32_t products[] = {50010001, 50010002, 50010003, 60090001, 70010001, 80010001};
        for (std::uint32_t uid = 1; uid <= 6; ++uid) {
            NM_SHOP_DAILY_PRODUCT row;
            row.m_UID = uid;
            row.m_Type = uid <= 3 ? 3 : static_cast<std::uint8_t>(uid);
            row.m_ProductID = products[uid - 1];
            row.m_Grade = 2;
            NMShopDailyProductTBL::m_DailyProductList().Add(uid, row);
        }
    }
    void TearDown() override { R27_GLOBAL::ITEM_MANAGER(nullptr); }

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
        SI_ITEM row;
        row.m_UID = tblID;
        row.m_Type = equipType == EQUIP_ITEM_TYPE::E_NONE ? ITEM_TYPE::E_EMBLEM : ITEM_TYPE::E_EQUIPTEAM;
        row.m_EquipType = equipType;
        SIItemTBL::m_ItemList().Add(tblID, row);
        ITEM_BASE record;
        record.m_UID = tblID + 1;
        record.m_tblID = tblID;
        items->InsertItem(record, false);
    }
    R27_GLOBAL::ITEM_MANAGER(std::move(items));

    EXPECT_EQ(Draws(2), (std::set<std::uint32_t>{50010001, 50010003}));
    for (std::uint32_t uid : {2u, 4u, 5u, 6u}) EXPECT_TRUE(Picked(uid)) << uid;
    EXPECT_FALSE(Picked(1));
    EXPECT_EQ(Draws(3), (std::set<std::uint32_t>{0}));  // the owned glove was the only one

    // The marks stay after the item manager is gone, until the table's ResetPick.
    R27_GLOBAL::ITEM_MANAGER(nullptr);
    EXPECT_EQ(Draws(2), (std::set<std::uint32_t>{50010001, 50010003}));
    NMShopDailyProductTBL::ResetPick();
    EXPECT_EQ(Draws(2), (std::set<std::uint32_t>{50010001, 50010002, 50010003}));
}

TEST_F(ShopProductManagerTest, WithoutAnItemManagerNothingIsLeftOut) {
    EXPECT_EQ(Draws(2), (std::set<std::uint32_t>{50010001, 50010002, 50010003}));
    for (std::uint32_t uid = 1; uid <= 6; ++uid) EXPECT_FALSE(Picked(uid)) << uid;
}

}  // namespace
}  // namespace ballpark
