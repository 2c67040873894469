// The lobby's package slots of the item manager: countdowns on the engine's unscaled time, the
// win-ball slot, the login snapshot's slot records, the reward packages and the newest one's index.
#include <gtest/gtest.h>

#include <memory>

#include "data/ItemManager.h"
#include "engine/log/Console.h"
#include "engine/time/Time.h"
#include "foundation/TINFO.h"
#include "net/TAccountManager.h"
#include "tables/NMPackageOpenTBL.h"
#include "tables/SIItemTBL.h"

namespace ballpark {
namespace {

using P = PACKAGE_SLOT_STATE;

constexpr std::uint32_t kPackage = 40200003;  // a grade 3 package
constexpr std::uint32_t kMissing = 40299999;

class ItemManagerPackageSlotTest : public testing::Test {
protected:
    void SetUp() override {
        TINFO::Release();
        Time::Reset();
        Time::UseVirtualClock(10.0);  // ten seconds a frame
        Time::timeScale(0.25f);       // slow motion does not stretch a countdown
        SI_ITEM row;
        row.m_UID = kPackage;
        row.m_Grade = 3;
        row.m_Type = ITEM_TYPE::E_CONSUMABLE_ITEM;
        SIItemTBL::m_ItemList().Add(kPackage, row);
        Open(PACKAGE_SLOT_TYPE::E_REWARD, 1, 600);
        Open(PACKAGE_SLOT_TYPE::E_REWARD, 3, 3600);
        Open(PACKAGE_SLOT_TYPE::E_WINBALL, 1, 10);
    }
    void TearDown() override {
        TINFO::Release();
        Time::Reset();
    }

    static void Open(PACKAGE_SLOT_TYPE type, std::uint8_t level, std::uint32_t value) {
        NM_PACKAGE_OPEN_DATA row;
        row.m_Type = type;
        row.m_Level = level;
        row.m_ConditionValue = value;
        NMPackageOpenTBL::m_PackageOpenList().push_back(row);
    }
    static void RunTo(float unscaledTime) {
        while (Time::unscaledTime() < unscaledTime) Time::BeginFrame();
        ASSERT_EQ(Time::unscaledTime(), unscaledTime);
    }
    static void SignIn(std::uint32_t userIndex) {
        auto account = std::make_unique<TAccountManager>();
        account->ACCOUNT_INFO().m_UserIndex = userIndex;
        TINFO::ACCOUNT(std::move(account));
    }
    const PACKAGE_SLOT_ITEM& Slot(int index) const { return *items.GetPackgeSlotInfo(index); }

    SIItemTBL itemTable;  // fresh class-wide rows
    NMPackageOpenTBL openTable;
    ItemManager items;
    engine::ConsoleCapture console;
};

TEST_F(ItemManagerPackageSlotTest, ACountdownRunsOnUnscaledTimeAndOpensAtTheFirstCheckAfterIt) {
    RunTo(100.0f);
    items.SetRewardPackageSlotState(2, P::E_UNLOCK_START, 0, 60);
    EXPECT_TRUE(items.IsUnlockPackageSlot());
    RunTo(130.0f);
    EXPECT_EQ(items.GetPackageSlotExpireTime(1), 30.0f);
    RunTo(150.0f);
    EXPECT_FALSE(items.CheckPackageSlotItems());
    EXPECT_EQ(Slot(1).m_State, P::E_UNLOCK_START);
    RunTo(160.0f);
    EXPECT_TRUE(items.CheckPackageSlotItems());
    EXPECT_EQ(Slot(1).m_State, P::E_OPEN);
    EXPECT_EQ(items.GetPackageSlotExpireTime(1), 0.0f);
    EXPECT_FALSE(items.CheckPackageSlotItems());
    EXPECT_FALSE(items.IsUnlockPackageSlot());

    // A locked slot has no countdown, and the check leaves it alone; so it does the advert and
    // win-ball slots.
    items.SetRewardPackageSlotState(1, P::E_LOCKED, 0, 60);
    items.SetRewardPackageSlotState(6, P::E_UNLOCK_START, 0, 0);
    items.SetRewardPackageSlotState(7, P::E_UNLOCK_START, 0, 0);
    RunTo(170.0f);
    EXPECT_EQ(items.GetPackageSlotExpireTime(0), 0.0f);
    EXPECT_LT(items.GetPackageSlotExpireTime(5), 0.0f);
    EXPECT_FALSE(items.CheckPackageSlotItems());
    EXPECT_EQ(Slot(0).m_State, P::E_LOCKED);
    EXPECT_EQ(Slot(5).m_State, P::E_UNLOCK_START);
    EXPECT_EQ(Slot(6).m_State, P::E_UNLOCK_START);
    EXPECT_EQ(items.GetPackageSlotExpireTime(7), 0.0f);
    EXPECT_EQ(items.GetPackgeSlotInfo(7), nullptr);
}

TEST_F(ItemManagerPackageSlotTest, AnsweredSlotsOfOtherNumbersChangeNothing) {
    items.InsertRewardPackage(0, P::E_LOCKED, kPackage, 2);
    items.SetRewardPackageSlotState(1, P::E_UNLOCK_START, 1, 90);
    for (int number : {0, 8}) {
        items.SetRewardPackageSlotState(number, P::E_OPEN, 3, 5);
        items.SetRewardPackageSlotOpen(number, P::E_OPEN, 5);
    }
    items.InsertRewardPackage(7, P::E_OPEN, kPackage, 1);
    for (int index = 0; index < ItemManager::kPackageSlotCount; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(Slot(index).m_State, index == 0 ? P::E_UNLOCK_START : P::E_NONE);
    }
    EXPECT_EQ(items.NEW_REWARD_PACKAGE_INDEX(), 0);
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "ItemManager SetRewardPackageSlotState invalid slot number = 8"));

    // Opening empties the slot and keeps how often it was shortened.
    RunTo(20.0f);
    items.SetRewardPackageSlotOpen(1, P::E_LOCKED, 0);
    EXPECT_EQ(Slot(0).m_ItemID, 0u);
    EXPECT_EQ(Slot(0).m_ItemLv, 0);
    EXPECT_EQ(Slot(0).m_Reduction, 1);
    EXPECT_EQ(Slot(0).m_StartTime, 20.0f);
}

TEST_F(ItemManagerPackageSlotTest, TheWinBallSlotFillsToItsGoal) {
    PACKAGE_SLOT_ITEM record;
    record.m_Index = 7;
    record.m_Count = 8;
    record.m_State = P::E_LOCKED;
    items.SetPackageSlotItem(6, record);
    EXPECT_EQ(Slot(6).m_Type, PACKAGE_SLOT_TYPE::E_WINBALL);
    items.AddWinBallPackageSlot();
    EXPECT_EQ(Slot(6).m_Count, 10);
    EXPECT_EQ(Slot(6).m_State, P::E_OPEN);
    items.AddWinBallPackageSlot();
    EXPECT_EQ(Slot(6).m_Count, 10);

    // A login record already past the goal is stored open, cut to the goal.
    record.m_Count = 12;
    items.SetPackageSlotItem(6, record);
    EXPECT_EQ(Slot(6).m_Count, 10);
    EXPECT_EQ(Slot(6).m_State, P::E_OPEN);
}

TEST_F(ItemManagerPackageSlotTest, LoginRecordsTakeTheirTypeFromTheirNumber) {
    const PACKAGE_SLOT_TYPE types[] = {PACKAGE_SLOT_TYPE::E_REWARD, PACKAGE_SLOT_TYPE::E_REWARD,
                                       PACKAGE_SLOT_TYPE::E_REWARD, PACKAGE_SLOT_TYPE::E_REWARD,
                                       PACKAGE_SLOT_TYPE::E_FREE,   PACKAGE_SLOT_TYPE::E_ADS,
                                       PACKAGE_SLOT_TYPE::E_WINBALL};
    for (int number = 1; number <= 7; ++number) {
        PACKAGE_SLOT_ITEM record;
        record.m_Index = number;
        record.m_ItemID = number <= 4 ? kPackage : 0;
        record.m_RemainSec = 30;
        record.m_StartTime = 5.0f;
        items.SetPackageSlotItem(number - 1, record);
        EXPECT_EQ(Slot(number - 1).m_Type, types[number - 1]) << number;
        EXPECT_EQ(Slot(number - 1).m_RemainSec, 30u) << number;
    }
    EXPECT_TRUE(items.IsFullRewardPackageSlot());

    // A record numbered outside 1 to 7 is copied as it stands.
    PACKAGE_SLOT_ITEM odd;
    odd.m_Index = 9;
    odd.m_Type = PACKAGE_SLOT_TYPE::E_ADS;
    items.SetPackageSlotItem(2, odd);
    EXPECT_EQ(Slot(2).m_Type, PACKAGE_SLOT_TYPE::E_ADS);
    EXPECT_FALSE(items.IsFullRewardPackageSlot());

    // An array index past the seven slots is refused and writes nothing.
    for (int index : {-1, 7}) EXPECT_THROW(items.SetPackageSlotItem(index, odd), std::out_of_range) << index;
    EXPECT_EQ(Slot(6).m_Type, PACKAGE_SLOT_TYPE::E_WINBALL);

    items.Clear();
    for (int index = 0; index < ItemManager::kPackageSlotCount; ++index) {
        EXPECT_EQ(Slot(index).m_Index, -1);
        EXPECT_EQ(Slot(index).m_ItemID, 0u);
    }
}

TEST_F(ItemManagerPackageSlotTest, AReceivedRewardPackageTakesTheUnlockTimeOfItsGrade) {
    RunTo(40.0f);
    items.InsertRewardPackage(2, P::E_LOCKED, kPackage, 4);
    EXPECT_EQ(Slot(2).m_ItemID, kPackage);
    EXPECT_EQ(Slot(2).m_ItemLv, 4);
    EXPECT_EQ(Slot(2).m_RemainSec, 3600u);
    EXPECT_EQ(Slot(2).m_StartTime, 0.0f);  // the clock starts with the unlock answer
    EXPECT_EQ(items.NEW_REWARD_PACKAGE_INDEX(), 2);

    // An item the table lacks: item, level and state, the remaining seconds as they were.
    items.InsertRewardPackage(2, P::E_OPEN, kMissing, 1);
    EXPECT_EQ(Slot(2).m_ItemID, kMissing);
    EXPECT_EQ(Slot(2).m_State, P::E_OPEN);
    EXPECT_EQ(Slot(2).m_RemainSec, 3600u);
}

TEST_F(ItemManagerPackageSlotTest, TheNewestRewardPackageIndexBelongsToTheAccountThatWonIt) {
    SignIn(501);
    items.InsertRewardPackage(3, P::E_LOCKED, kPackage, 1);
    // The re-login after an online match: same account, a new snapshot.
    SignIn(501);
    items.Clear();
    EXPECT_EQ(items.NEW_REWARD_PACKAGE_INDEX(), 3);

    // Another account signs in: its snapshot and its game-end page see no newest package.
    SignIn(502);
    EXPECT_EQ(items.NEW_REWARD_PACKAGE_INDEX(), -1);
    items.Clear();
    SignIn(501);
    EXPECT_EQ(items.NEW_REWARD_PACKAGE_INDEX(), -1);

    items.NEW_REWARD_PACKAGE_INDEX(1);
    EXPECT_EQ(items.NEW_REWARD_PACKAGE_INDEX(), 1);
}

}  // namespace
}  // namespace ballpark
