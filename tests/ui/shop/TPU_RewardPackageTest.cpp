// The lobby's package bar and the package detail popup on their shipped templates: empty, locked,
// unlocking and open reward boxes with their open-now price and gauge, the free, advert and
// win-ball boxes, and the popup's look for a lobby slot and for a shop product.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/ItemManager.h"
#include "data/PACKAGE_SLOT_ITEM.h"
#include "engine/log/Console.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/time/Time.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/R27_GLOBAL.h"
#include "net/AdsManager.h"
#include "net/TAccountManager.h"
#include "support/match/MatchSideTables.h"
#include "support/tables/GameUtilFixture.h"
#include "tables/NMShopTBL.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/shop/TPU_RewardPackage.h"
#include "ui/shop/TPU_RewardPackagePopup.h"

namespace ballpark::test {
namespace {

using S = PACKAGE_SLOT_STATE;
// Item id the slots, the package contents row and the shop product share. The item row also holds
// this number once as a plain string, which a change of the constant does not reach.
constexpr uint32_t kPackage = 90000002;

// Base for the bar and popup tests: it sets the table rows, a fixed clock and an account, and its
// helpers put slot states into the item manager for a later FillData to draw. A change to a slot
// shows up once the widget is filled again.
class RewardPackageScene : public GameUtilFixture {
protected:
    void SetUp() override {
        GameUtilFixture::SetUp();
        engine::Time::Reset();
        // The gauge checks compare exact values such as 0.0f and 0.5f between a fill and its
        // check, so the remaining times must not drift with the wall clock.
        engine::Time::UseVirtualClock(1.0 / 60.0);
        engine::Resources::root(BALLPARK_SOURCE_DIR "/assets");
        // A grade-2 package of 3,000 gold and 5 cards (2 of grade 3, 3 of grade 4); reward slots of
        // grade 2 unlock in 3600 s or open at once for 30 gems; the free box refills in 7200 s; the
        // win-ball box fills with 10 wins.
        tables["TBL/SIItemTBL"] = {MatchSideRow({std::to_string(kPackage), "2", "1", "1", "9", "0", "0", "0", "0", "2",
                                                 "0", "0", "0", "90000002", "0"})};
        // The last two columns are the amount needed and the gems: 3600 s and 30 gems, 7200 s and
        // none, and for the win-ball box 10 wins instead of seconds.
        tables["TBL/NMPackageOpenTBL"] = {MatchSideRow({"1", "1", "2", "1", "3600", "30"}),
                                          MatchSideRow({"2", "2", "1", "1", "7200", "0"}),
                                          MatchSideRow({"3", "4", "1", "2", "10", "0"})};
        // After the gold and the card total come the counts by grade from 1 to 5: 0, 0, 2, 3, 0.
        // They add up to the 5 cards.
        tables["TBL/NMDPPackageInfoTBL"] = {MatchSideRow({std::to_string(kPackage), "3000", "5", "0", "0", "2", "3", "0"})};
        tables["TBL/NMShopTBL"] = {MatchSideRow({"4021", "4", std::to_string(kPackage), "1", "2", "80", "0", "0", "1", "2",
                                                 "10", "PACK", "", "", "1200020", "1201020", "402", "1", "", "0"})};
        // The texts are single words, so a box description can be compared whole. A read from one
        // of the later columns would give a single letter and fail the check.
        tables["TBL/NMStringTBL"] = {TableRow({"1100163", "open", "open", "j", "e", "c", "c"}),
                                     TableRow({"1100164", "locked", "locked", "j", "e", "c", "c"}),
                                     TableRow({"1100165", "wait", "wait", "j", "e", "c", "c"})};
        // The table rows are set before this call, while the account and the item manager are
        // taken after it. New rows belong above it.
        StartRegistry();
        // Each test gets a new account, so the gems one popup test sets do not carry over to the
        // next.
        TINFO::ACCOUNT(std::make_unique<TAccountManager>());
        items = R27_GLOBAL::ITEM_MANAGER();
    }
    // The base is torn down first, while the resource root and the virtual clock still stand. Both
    // are static state and would otherwise reach the next test. Fixture members such as the bar
    // are destroyed after this method has run.
    void TearDown() override {
        GameUtilFixture::TearDown();
        engine::Resources::Reset();
        engine::Time::Reset();
    }
    // A function that returns a value cannot use ASSERT, so a failed load is recorded here and
    // null is returned. The callers stop on that null with their own ASSERT_NE.
    static Transform* Load(const std::string& path) {
        const auto asset = engine::Resources::Load<engine::TemplateAsset>(path);
        EXPECT_NE(asset, nullptr) << path;
        return asset ? asset->Instantiate()->transform() : nullptr;
    }
    // Slot position p as the login snapshot gives it.
    void Slot(int p, S state, uint32_t itemID = kPackage, int32_t count = 0, uint8_t reduction = 0) {
        PACKAGE_SLOT_ITEM slot;
        // p counts from 0 but the index stored in the slot counts from 1: position 2 carries index
        // 3.
        slot.m_Index = p + 1;
        slot.m_ItemID = itemID;
        slot.m_ItemLv = 2;
        slot.m_State = state;
        slot.m_Count = count;
        slot.m_Reduction = reduction;
        // This setter takes the zero-based position, unlike SetRewardPackageSlotState below, which
        // gets p + 1. The slot record filled here holds no remaining time, so an unlocking slot
        // needs Unlocking after it.
        items->SetPackageSlotItem(p, slot);
    }
    // Seconds is the time still left, not the time passed. The third argument is fixed at 0, the
    // value for a speed-up not yet used, so a test that needs it used calls the manager itself.
    void Unlocking(int p, uint32_t seconds) { items->SetRewardPackageSlotState(static_cast<uint8_t>(p + 1), S::E_UNLOCK_START, 0, seconds); }
    // A missing object or component gives a marker text instead of a null access, so a wrong path
    // shows up as a readable mismatch.
    static std::string TextAt(Transform* root, const std::string& path) {
        const engine::Text* t = ComponentAt<engine::Text>(root, path);
        return t ? t->text() : "<none>";
    }
    // Reads the object's own flag, not that of its parents, so a box inside a hidden bar can still
    // count as active. A path that is not found counts as inactive.
    static bool Active(Transform* root, const std::string& path) {
        const Transform* t = root->Find(path);
        return t && t->gameObject()->activeSelf();
    }
    // Minus one lies outside the 0 to 1 range of the expected gauges, so a missing slider cannot
    // pass for an empty one.
    static float Gauge(Transform* root, const std::string& path) {
        const engine::Slider* s = ComponentAt<engine::Slider>(root, path);
        return s ? s->value() : -1.0f;
    }

    ItemManager* items = nullptr;
};

// Adds the lobby's bar to the scene. A fatal failure in SetUp keeps the test body from running, so
// the tests can use root without checking it again.
class TPU_RewardPackageTest : public RewardPackageScene {
protected:
    void SetUp() override {
        RewardPackageScene::SetUp();
        Transform* lobby = Load("UIPrefabs/UIGroupMainTitle");
        ASSERT_NE(lobby, nullptr);
        // The bar is one branch of the whole lobby template. The paths in the tests start from
        // this group, not from the template's root.
        root = lobby->Find("ContentsGroup/Root/MainContents/PackageGroup");
        ASSERT_NE(root, nullptr);
        bar.SetUIObject(root);
    }
    // Box(0, "TimerGroup") gives "SlotPackageGroup/Box_Reward0/TimerGroup"; i is the zero-based
    // slot position.
    std::string Box(int i, const std::string& part) const { return "SlotPackageGroup/Box_Reward" + std::to_string(i) + "/" + part; }

    Transform* root = nullptr;
    TPU_RewardPackage bar;
};

TEST_F(TPU_RewardPackageTest, EmptyLockedUnlockingAndOpenBoxesDrawTheirState) {
    Slot(0, S::E_UNLOCK_START);
    // Must follow Slot(0, ...), which writes the whole slot record; this adds the 3600 s left.
    Unlocking(0, 3600);
    Slot(1, S::E_LOCKED);
    Slot(2, S::E_OPEN);
    Slot(3, S::E_NONE, 0);
    bar.FillData();
    // Each position has an empty and a reward object, and exactly one of the pair may show.
    EXPECT_TRUE(Active(root, "SlotPackageGroup/Box_Empty3"));
    EXPECT_FALSE(Active(root, "SlotPackageGroup/Box_Reward3"));
    EXPECT_FALSE(Active(root, "SlotPackageGroup/Box_Empty0"));
    EXPECT_TRUE(Active(root, "SlotPackageGroup/Box_Reward0"));
    // The text of a locked box depends on the other slots as well: slot 0 is unlocking, so slot 1
    // has to wait. Once slot 0 is locked again below, the same box reads "locked" although slot 1
    // did not change.
    EXPECT_EQ(TextAt(root, Box(1, "Text_Desc")), "wait") << "locked while another slot unlocks";
    EXPECT_FALSE(Active(root, Box(1, "TimerGroup")));
    EXPECT_EQ(TextAt(root, Box(2, "Text_Desc")), "open");
    // The whole unlock time left: the full 30 gems drawn, and still 30 when refreshed.
    EXPECT_TRUE(Active(root, Box(0, "TimerGroup")));
    EXPECT_EQ(TextAt(root, Box(0, "TimerGroup/OpenGemGroup/Text_Cash")), "30");
    // The gauge shows the share of the time passed: (3600 - 3600) / 3600 = 0.
    EXPECT_FLOAT_EQ(Gauge(root, Box(0, "TimerGroup")), 0.0f);
    bar.UpdateRemainTime();
    EXPECT_EQ(TextAt(root, Box(0, "TimerGroup/OpenGemGroup/Text_Cash")), "30") << "the price never passes the full gems";
    // Half the time: 16 gems, gauge half full.
    Unlocking(0, 1800);
    bar.FillData();
    // The exact half of 30 gems would be 15, and the price stands one above it. The same extra gem
    // at the full time would make 31, which is why the refresh above is checked against the cap of
    // 30.
    EXPECT_EQ(TextAt(root, Box(0, "TimerGroup/OpenGemGroup/Text_Cash")), "16");
    EXPECT_FLOAT_EQ(Gauge(root, Box(0, "TimerGroup")), 0.5f);

    Slot(0, S::E_LOCKED);
    bar.FillData();
    EXPECT_EQ(TextAt(root, Box(1, "Text_Desc")), "locked") << "no slot unlocks now";
}

TEST_F(TPU_RewardPackageTest, TheFreeWinBallAndAdvertBoxesShowTheirProgress) {
    Slot(ItemManager::kFreeSlotIndex, S::E_UNLOCK_START, 0);
    // Leaves 1800 of the free box's 7200 s, so its gauge reads (7200 - 1800) / 7200 = 0.75. The
    // slot number here counts from 1.
    items->SetRewardPackageSlotOpen(5, S::E_UNLOCK_START, 1800);
    // The count of 4 is the wins so far, and the 10 in the expected text comes from the win-ball
    // row of the package table.
    Slot(ItemManager::kWinBallSlotIndex, S::E_NONE, 0, 4);
    AdsManager* ads = R27_GLOBAL::ADS_MANAGER();
    ads->SetRewardState(1, 3, 0);
    bar.FillData();
    EXPECT_TRUE(Active(root, "FreePackageGroup/Box_Free/TimerGroup"));
    EXPECT_FLOAT_EQ(Gauge(root, "FreePackageGroup/Box_Free/TimerGroup"), 0.75f);
    EXPECT_EQ(TextAt(root, "FreePackageGroup/Box_WinBall/Slider_Timer/Text"), "4/10") << "state 0 shows its wins too";
    // The advert box shows either its view count or its timer. With a cool-down of 0 the count
    // shows, and the second half of the test turns the two around.
    EXPECT_TRUE(Active(root, "FreePackageGroup/Box_Ad/CountGroup"));
    EXPECT_FALSE(Active(root, "FreePackageGroup/Box_Ad/TimerGroup"));
    EXPECT_EQ(TextAt(root, "FreePackageGroup/Box_Ad/CountGroup/Text"), "3/7");

    // Seven adverts viewed and a 600 s cool-down from the server with 300 s left: the cool-down
    // shows, its gauge measured against those 600 s.
    ads->SetRewardState(1, 7, 600);
    // Moves the start 300 s into the past instead of running frames: 300 / 600 = 0.5. It comes
    // after SetRewardState, so this start time is the last one written before the fill.
    ads->ADS_REWARD_COOLTIME_START_TIME(engine::Time::unscaledTime() - 300.0f);
    bar.FillData_ADPackage();
    EXPECT_TRUE(Active(root, "FreePackageGroup/Box_Ad/TimerGroup"));
    EXPECT_FALSE(Active(root, "FreePackageGroup/Box_Ad/CountGroup"));
    EXPECT_NEAR(Gauge(root, "FreePackageGroup/Box_Ad/TimerGroup"), 0.5f, 0.01f);
}

// The lobby hides the bar while another match list shows; filling it then writes the open boxes'
// texts and plays no state on their hidden animators, which would refuse it with a warning.
TEST_F(TPU_RewardPackageTest, AHiddenBarIsFilledWithoutPlayingItsBoxes) {
    Slot(2, S::E_OPEN);
    Slot(ItemManager::kFreeSlotIndex, S::E_OPEN, 0);
    // Ten wins of the ten needed make the win-ball box full, so a reward box, the free box and the
    // win-ball box are all ready to open.
    Slot(ItemManager::kWinBallSlotIndex, S::E_NONE, 0, 10);
    // The bar must be hidden before it is filled, since the warning would come from playing a
    // state on an inactive animator.
    bar.SetActive(false);
    // Created right before the fill, so warnings logged while the templates load are not counted.
    engine::ConsoleCapture capture;
    bar.FillData();
    EXPECT_EQ(TextAt(root, Box(2, "Text_Desc")), "open");
    EXPECT_EQ(TextAt(root, "FreePackageGroup/Box_Free/Text_Desc"), "open");
    // The streamed line is read only when the check fails. The count is then above 0, so front()
    // has a line to return.
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 0u) << capture.lines().front().text;
}

// Adds nothing to the scene. The tests bind their own popup, because the lobby slot and the shop
// product use different templates.
class TPU_RewardPackagePopupTest : public RewardPackageScene {};

TEST_F(TPU_RewardPackagePopupTest, ALobbySlotShowsItsContentsPriceTimerAndAdvertButtonByState) {
    Transform* root = Load("UIPrefabs/TPU_MainPackageInfo");
    ASSERT_NE(root, nullptr);
    TPU_RewardPackagePopup popup;
    popup.SetUIObject(root);
    // Exactly the open-now price, to test the border at which buying becomes possible.
    TINFO::ACCOUNT()->ACCOUNT_INFO().m_Cash = 30;
    Slot(0, S::E_LOCKED);
    popup.FillData(*items->GetPackgeSlotInfo(0));
    EXPECT_EQ(TextAt(root, "InBoxGroup/InBox/MoneyGroup/GoldGroup/Text_Gold"), "3,000");
    EXPECT_EQ(TextAt(root, "InBoxGroup/InBox/MoneyGroup/CardGroup/Text_CardCount"), "X5");
    // Grades with a count of 0 in the contents row hide their entry instead of showing "X0".
    EXPECT_FALSE(Active(root, "InBoxGroup/InBox/CardListGroup/PackCardInfoGroup/grade2"));
    EXPECT_EQ(TextAt(root, "InBoxGroup/InBox/CardListGroup/PackCardInfoGroup/grade3/Count"), "X2");
    EXPECT_EQ(TextAt(root, "InBoxGroup/InBox/CardListGroup/PackCardInfoGroup/grade4/Count"), "X3");
    EXPECT_FALSE(Active(root, "InBoxGroup/InBox/CardListGroup/PackCardInfoGroup/grade5"));
    EXPECT_EQ(TextAt(root, "InBoxGroup/BtnGroup/UseGemBtn/PriceGroup/Text_Price"), "30");
    EXPECT_TRUE(popup.ENABLE_BUY()) << "gems equal to the price suffice";
    EXPECT_FALSE(Active(root, "InBoxGroup/InBox/TimerGroup"));
    EXPECT_FALSE(Active(root, "InBoxGroup/BtnGroup/AdsBtn"));

    Slot(0, S::E_UNLOCK_START, kPackage, 0, 1);
    Unlocking(0, 1800);
    // Unlocking passed 0 for the speed-up, so this call repeats the same slot and time with 1
    // before the popup is filled. The slot number is 1 for position 0.
    items->SetRewardPackageSlotState(1, S::E_UNLOCK_START, 1, 1800);
    popup.FillData(*items->GetPackgeSlotInfo(0));
    EXPECT_TRUE(Active(root, "InBoxGroup/InBox/TimerGroup"));
    EXPECT_FALSE(Active(root, "InBoxGroup/BtnGroup/AdsBtn")) << "the speed-up was used";
    // The same price the lobby bar shows for 1800 of 3600 s left; the popup and the bar have to
    // agree.
    EXPECT_EQ(TextAt(root, "InBoxGroup/BtnGroup/UseGemBtn/PriceGroup/Text_Price"), "16");
}

TEST_F(TPU_RewardPackagePopupTest, AShopProductShowsItsPriceWithoutTimerOrAdvertButton) {
    Transform* root = Load("UIPrefabs/TPU_ShopBuyPackage");
    ASSERT_NE(root, nullptr);
    TPU_RewardPackagePopup popup;
    popup.SetUIObject(root);
    // One gem short of the price of 80, so a comparison that is off by one would show here.
    TINFO::ACCOUNT()->ACCOUNT_INFO().m_Cash = 79;
    popup.FillData(*NMShopTBL::GetItem(4021));
    EXPECT_EQ(TextAt(root, "InBoxGroup/BtnGroup/UseGemBtn/PriceGroup/Text_Price"), "80");
    EXPECT_FALSE(popup.ENABLE_BUY());
    ExpectColor(ComponentAt<engine::Text>(root, "InBoxGroup/BtnGroup/UseGemBtn/PriceGroup/Text_Price")->color(), 0.871f,
                0.063f, 0.063f);
    // The price's outline follows the affordability too: faint white when short, orange once held.
    engine::Outline* outline = ComponentAt<engine::Outline>(root, "InBoxGroup/BtnGroup/UseGemBtn/PriceGroup/Text_Price");
    ASSERT_NE(outline, nullptr);
    // The popup must hold the outline of the price text itself, as it recolours that component on
    // each fill.
    EXPECT_EQ(popup.PRICE_OUTLINE().get(), outline);
    ExpectColor(outline->effectColor(), 1.0f, 1.0f, 1.0f, 0.6f);
    TINFO::ACCOUNT()->ACCOUNT_INFO().m_Cash = 80;
    // A change of the account's gems does not redraw the popup by itself, so the product is filled
    // again. The outline pointer stays valid because the same objects are reused.
    popup.FillData(*NMShopTBL::GetItem(4021));
    EXPECT_TRUE(popup.ENABLE_BUY());
    ExpectColor(outline->effectColor(), 1.0f, 0.455f, 0.016f);
    EXPECT_FALSE(Active(root, "InBoxGroup/InBox/TimerGroup"));
    EXPECT_FALSE(Active(root, "InBoxGroup/BtnGroup/AdsBtn"));
}

}  // namespace
}  // namespace ballpark::test
