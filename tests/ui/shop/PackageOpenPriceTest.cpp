// The open-now gem price of a reward package and the package boxes' gauges, as a table of the
// vectors, and the lobby's package popup pricing its slot from the tables and the account's gems.
#include <gtest/gtest.h>

#include <memory>

#include "data/ItemManager.h"
#include "data/PACKAGE_SLOT_ITEM.h"
#include "foundation/R27_GLOBAL.h"
#include "net/TAccountManager.h"
#include "support/match/MatchSideTables.h"
#include "support/tables/GameUtilFixture.h"
#include "ui/lobby/TPU_RewardPackage.h"
#include "ui/shop/PackageOpenPrice.h"

namespace ballpark::test {
namespace {

TEST(PackageOpenPriceTest, ThePriceFallsWithTheTimeLeftAndNeverPassesTheFullPrice) {
    struct Case {
        uint32_t t;
        uint32_t price;
        float fraction;
    };
    // C 3600 s, G 30 gems.
    for (const Case& c : {Case{3600, 30, 1.0f}, Case{1800, 16, 0.5f}, Case{1, 1, 1.0f / 3600.0f}, Case{0, 1, 0.0f},
                          Case{7200, 30, 1.0f}}) {
        EXPECT_EQ(PackageOpenPrice::OpenNow(c.t, 3600, 30), c.price) << "t " << c.t;
        EXPECT_FLOAT_EQ(PackageOpenPrice::Fraction(c.t, 3600), c.fraction) << "t " << c.t;
    }
    EXPECT_FLOAT_EQ(PackageOpenPrice::Fraction(5, 0), 0.0f);
    // The advert gauge measures the cool-down the server sent.
    EXPECT_FLOAT_EQ(PackageOpenPrice::CoolDownGauge(3600.0f, 43200), 0.9166667f);
    EXPECT_FLOAT_EQ(PackageOpenPrice::CoolDownGauge(300.0f, 600), 0.5f);
    EXPECT_FLOAT_EQ(PackageOpenPrice::CoolDownGauge(10.0f, 0), 0.0f);
}

class PackagePopupPriceTest : public GameUtilFixture {
protected:
    void SetUp() override {
        GameUtilFixture::SetUp();
        // A grade-2 package; reward slots of grade 2 unlock in 3600 s or open at once for 30 gems.
        tables["TBL/SIItemTBL"] = {MatchSideRow({"90000002", "2", "1", "1", "9", "0", "0", "0", "0", "2", "0", "0", "0", "90000002", "0"})};
        tables["TBL/NMPackageOpenTBL"] = {MatchSideRow({"1", "1", "2", "1", "3600", "30"})};
        StartRegistry();
        TINFO::ACCOUNT(std::make_unique<TAccountManager>());
        items = R27_GLOBAL::ITEM_MANAGER();
    }
    // Slot number 1 as the login snapshot gives it, holding the package.
    void Slot(PACKAGE_SLOT_STATE state) {
        PACKAGE_SLOT_ITEM slot;
        slot.m_Index = 1;
        slot.m_ItemID = 90000002;
        slot.m_ItemLv = 1;
        slot.m_State = state;
        items->SetPackageSlotItem(0, slot);
        if (state == PACKAGE_SLOT_STATE::E_UNLOCK_START) items->SetRewardPackageSlotState(1, state, 0, 1800);
        popup.Show(*items->GetPackgeSlotInfo(0));
    }
    ItemManager* items = nullptr;
    TPU_RewardPackagePopup popup;
};

TEST_F(PackagePopupPriceTest, TheShownSlotCostsItsOpenNowGemsAndGemsEqualToThePriceSuffice) {
    Slot(PACKAGE_SLOT_STATE::E_LOCKED);
    EXPECT_EQ(popup.PRICE(), 30u);
    TINFO::ACCOUNT()->ACCOUNT_INFO().m_Cash = 29;
    EXPECT_FALSE(popup.IsCanBuy());
    TINFO::ACCOUNT()->ACCOUNT_INFO().m_Cash = 30;
    EXPECT_TRUE(popup.IsCanBuy());

    Slot(PACKAGE_SLOT_STATE::E_UNLOCK_START);
    EXPECT_EQ(popup.PRICE(), 16u);
    TINFO::ACCOUNT()->ACCOUNT_INFO().m_Cash = 16;
    EXPECT_TRUE(popup.IsCanBuy());

    popup.Hide();
    EXPECT_FALSE(popup.PRICE().has_value());
    EXPECT_FALSE(popup.IsCanBuy());
}

}  // namespace
}  // namespace ballpark::test
