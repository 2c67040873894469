// The open-now gem price of a reward package and the package boxes' gauges, as a table of the
// vectors, and the lobby's package popup deciding from the tables and the account's gems whether
// the slot's open-now price can be paid.
#include <gtest/gtest.h>

#include <memory>

#include "data/ItemManager.h"
#include "data/PACKAGE_SLOT_ITEM.h"
#include "foundation/R27_GLOBAL.h"
#include "net/TAccountManager.h"
#include "support/match/MatchSideTables.h"
#include "support/tables/GameUtilFixture.h"
#include "ui/shop/TPU_RewardPackagePopup.h"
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
    // Slot number 1 as the login snapshot gives it, holding the package, filled into the popup
    // with that many gems on the account.
    void Slot(PACKAGE_SLOT_STATE state, uint32_t gems) {
        PACKAGE_SLOT_ITEM slot;
        slot.m_Index = 1;
        slot.m_ItemID = 90000002;
        slot.m_ItemLv = 1;
        slot.m_State = state;
        items->SetPackageSlotItem(0, slot);
        if (state == PACKAGE_SLOT_STATE::E_UNLOCK_START) items->SetRewardPackageSlotState(1, state, 0, 1800);
        TINFO::ACCOUNT()->ACCOUNT_INFO().m_Cash = gems;
        popup.FillData(*items->GetPackgeSlotInfo(0));
    }
    ItemManager* items = nullptr;
    TPU_RewardPackagePopup popup;
};

TEST_F(PackagePopupPriceTest, GemsEqualToTheOpenNowPriceSuffice) {
    Slot(PACKAGE_SLOT_STATE::E_LOCKED, 29);
    EXPECT_FALSE(popup.ENABLE_BUY()) << "a locked slot costs the full 30 gems";
    Slot(PACKAGE_SLOT_STATE::E_LOCKED, 30);
    EXPECT_TRUE(popup.ENABLE_BUY());

    Slot(PACKAGE_SLOT_STATE::E_UNLOCK_START, 15);
    EXPECT_FALSE(popup.ENABLE_BUY()) << "half the time left costs 16 gems";
    Slot(PACKAGE_SLOT_STATE::E_UNLOCK_START, 16);
    EXPECT_TRUE(popup.ENABLE_BUY());
}

}  // namespace
}  // namespace ballpark::test
