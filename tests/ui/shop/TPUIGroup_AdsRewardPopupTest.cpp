// The rewarded-advert popup on its shipped template over the loopback, with the advert adapter's
// stand-in: a watched advert's claim (gold and gems by request, a package through the pack screen),
// the spacing between adverts, the cool-down and its renewal, and callbacks and answers it ignores.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/ItemManager.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/DataReadManager.h"
#include "foundation/R27_GLOBAL.h"
#include "net/AdsManager.h"
#include "net/AdvertSdk.h"
#include "net/QrbAdsManager.h"
#include "net/SdkScreens.h"
#include "net/TAccountManager.h"
#include "support/RecordingSound.h"
#include "support/match/MatchSideTables.h"
#include "support/ui/LoopbackUIScene.h"
#include "ui/shop/TPUIGroup_AdsRewardPopup.h"
#include "ui/shop/TPUIGroup_OpenPack.h"

namespace ballpark::test {
namespace {

using G = TPUI_GROUP;
using E = UI_EVENT;
using P = PACKET_TYPE;
using server::PacketBody;

// Uid of the one row in the advert table below; it is also the first byte of a claim.
constexpr uint8_t kLadder = 1;

// Opens the popup over a plain main screen with a one-row advert table and a local advert network,
// so that a click on the reward button plays an advert and its callback claims the reward. Claims
// go out as packet 4129 and the request for a new ladder as 4127. The tests put the view count and
// the cool-down into the adverts manager before opening, which decides the step the popup shows.
class TPUIGroup_AdsRewardPopupTest : public LoopbackUIScene {
protected:
    void SetUp() override {
        // The ladder: gold 100, gems 5, pack 90000001, gold 200 ... gems 10; a cool-down of 3 s.
        tables["TBL/NMAdsTBL"] = {MatchSideRow({"1", "Ladder", "1", "100", "2", "5", "3", "90000001", "1", "200", "1",
                                                "300", "1", "400", "2", "10", "3"})};
        // The third step of the ladder gives package 90000001, so the item table needs a row for
        // it.
        tables["TBL/SIItemTBL"] = {
            MatchSideRow({"90000001", "1", "1", "1", "9", "0", "0", "0", "0", "1", "0", "0", "0", "90000001", "0"})};
        LoopbackUIScene::SetUp();
        Connect();
        // This and the sound are global pointers into the fixture; TearDown takes both back before
        // the scene goes.
        SdkScreens::Set(ui);
        ui->RegisterUIGroupClass(G::eTG_ADS_REWARD_POPUP, [] { return std::make_unique<TPUIGroup_AdsRewardPopup>(); });
        ui->RegisterUIGroupClass(G::eTG_OPEN_PACK, [] { return std::make_unique<TPUIGroup_OpenPack>(); });
        RegisterTestGroup(G::eTG_MAIN);
        ui->AddUIGroup(G::eTG_MAIN);
        ui->SetCurrentUIGroup(G::eTG_MAIN);
        TINFO::ACCOUNT(std::make_unique<TAccountManager>());
        TINFO::SOUND(&sound);
        // The component belongs to the data object it is added to; the fixture just keeps a plain
        // pointer.
        adverts = TINFO::data()->gameObject()->AddComponent<QrbAdsManager>();
        TINFO::data()->m_QrbAdsManager = adverts;
        // The cast gives access to ShownCount, the number of adverts played. A different adapter
        // would yield null and end the set-up here.
        network = dynamic_cast<LocalRewardedAdNetwork*>(adverts->Network());
        ASSERT_NE(network, nullptr);
        ads = R27_GLOBAL::ADS_MANAGER();
        ads->Initialize();
        ads->ADS_REWARD_UID(kLadder);
        Frame();  // the adapter starts and loads its first advert
    }
    void TearDown() override {
        SdkScreens::Set(nullptr);
        TINFO::SOUND(nullptr);
        LoopbackUIScene::TearDown();
    }
    TPUIGroup_AdsRewardPopup* Popup() const {
        return dynamic_cast<TPUIGroup_AdsRewardPopup*>(ui->FindUIGroup(G::eTG_ADS_REWARD_POPUP));
    }
    // The popup exists before it accepts clicks, so this waits for both its creation and the
    // release of its lock.
    void OpenPopup() {
        ui->PushUIEvent(E::eUE_ADS_REWARD_POPUP_OPEN, 0);
        ASSERT_TRUE(Until([&] { return Popup() && !Popup()->IsLocked(); }));
    }
    void Watch() { Popup()->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_AD_REWARD_POPUP_REWARD)); }
    // Looks at the object's own flag, not its parents'. A path that is not found also counts as
    // inactive, so an EXPECT_FALSE proves something only if the path is spelt right.
    bool Active(const std::string& path) const {
        Transform* t = Popup()->RECT_TR()->Find(path);
        return t && t->gameObject()->activeSelf();
    }

    RecordingSound sound;
    QrbAdsManager* adverts = nullptr;
    LocalRewardedAdNetwork* network = nullptr;
    AdsManager* ads = nullptr;
};

TEST_F(TPUIGroup_AdsRewardPopupTest, AWatchedGoldAdvertClaimsItThenRefillsTwoSecondsAfterTheCoin) {
    OpenPopup();
    EXPECT_FALSE(Active("InBox/RewardListGroup/Reward0/Image_Recv"));
    EXPECT_TRUE(Active("InBox/CurrentRewardGroup/Reward_Gold"));
    Watch();
    // Ladder uid and the number of adverts seen so far. The popup stays locked until the claim is
    // answered.
    EXPECT_EQ(SentBody(4129), (Bytes{kLadder, 0}));
    EXPECT_TRUE(Popup()->IsLocked());

    // The answer carries totals, not gains: gold becomes 1100 whatever this step was worth. Gems
    // 20, the ladder, one advert seen and no cool-down follow.
    ASSERT_TRUE(Deliver(P::A_ADS_REWARD_REWARD, PacketBody().U8(0).U32(1100).U32(20).U8(kLadder).U8(1).U32(0).bytes));
    EXPECT_EQ(TINFO::ACCOUNT()->ACCOUNT_INFO().m_Point, 1100u);
    EXPECT_EQ(ads->ADS_REWARD_VIEW_COUNT(), 1);
    EXPECT_EQ(sound.played.back().eClip, AUDIO_CLIP::eff_reward_coin);
    EXPECT_TRUE(Active("InBox/FX_On"));
    Frames(60);  // one second: the old state still shows under the effect
    EXPECT_FALSE(Active("InBox/RewardListGroup/Reward0/Image_Recv"));
    // Together with the 60 frames above this makes 135, or 2.25 seconds at 60 frames a second,
    // just past the two-second wait.
    Frames(75);
    EXPECT_TRUE(Active("InBox/RewardListGroup/Reward0/Image_Recv"));
    EXPECT_TRUE(Active("InBox/CurrentRewardGroup/Reward_Gem")) << "the gems are the next reward";

    // Within 60 s of that advert another is refused with string 220.
    const int shown = network->ShownCount();
    Watch();
    EXPECT_EQ(Shown(), POPUP_CASE::ePC_SHOW_MESSAGE);
    // The count has not moved, so the refusal came before any advert was played.
    EXPECT_EQ(network->ShownCount(), shown);
    EXPECT_FALSE(Popup()->IS_WAITING_ADS());
}

TEST_F(TPUIGroup_AdsRewardPopupTest, APackageRewardIsClaimedByThePackScreenNotByThePopup) {
    // Two adverts seen means the third step is next, and that one is the package.
    ads->ADS_REWARD_VIEW_COUNT(2);
    OpenPopup();
    Watch();
    EXPECT_EQ(R27_GLOBAL::ITEM_MANAGER()->OPEN_PACKAGE().m_GetType, OPEN_PACKAGE_REQ_TYPE::E_ADS_REWARD);
    EXPECT_EQ(R27_GLOBAL::ITEM_MANAGER()->OPEN_PACKAGE().m_IDValue, kLadder);
    // The pack screen sends the claim with the same layout (ladder uid, view count).
    EXPECT_EQ(SentBody(4129), (Bytes{kLadder, 2}));
    // One claim in all: had the popup claimed as well, the server would have counted two.
    EXPECT_EQ(server.Count(4129), 1u);
}

TEST_F(TPUIGroup_AdsRewardPopupTest, TheCoolDownCountsDownThenTheLadderIsClearedAndAskedAgain) {
    // The row holds seven rewards, so seven views mean the ladder is used up and the cool-down is
    // what shows.
    ads->ADS_REWARD_VIEW_COUNT(7);
    ads->ADS_REWARD_COOLTIME_SEC(3);
    ads->ADS_REWARD_COOLTIME_START_TIME(engine::Time::unscaledTime());
    OpenPopup();
    EXPECT_TRUE(Active("InBox/CoolTimeGroup"));
    EXPECT_TRUE(Active("InBox/DisAdsBtn"));
    EXPECT_FALSE(Active("InBox/CurrentRewardGroup"));
    EXPECT_EQ(SentCount(4127), 0u);
    // Five seconds for a cool-down of three. The spare time also shows that the new ladder is
    // asked for once and not again each frame.
    Frames(5 * 60);
    EXPECT_EQ(SentBody(4127), Bytes{});
    EXPECT_EQ(server.Count(4127), 1u);
    // The views are cleared before the server has answered; the answer below then brings the
    // reward display back.
    EXPECT_EQ(ads->ADS_REWARD_VIEW_COUNT(), 0);
    ASSERT_TRUE(Deliver(P::A_ADS_REWARD_LIST, PacketBody().U8(0).U8(kLadder).U8(0).U32(0).bytes));
    EXPECT_TRUE(Active("InBox/CurrentRewardGroup"));
    EXPECT_FALSE(Active("InBox/CoolTimeGroup"));
}

TEST_F(TPUIGroup_AdsRewardPopupTest, AStrayCallbackOrAnUnreadableAnswerChangesNothing) {
    OpenPopup();
    Popup()->RewardAdsReward();  // no advert was asked for
    EXPECT_EQ(SentCount(4129), 0u);

    ads->ADS_REWARD_VIEW_COUNT(3);
    // The body stops after the gold total. That total could be read, yet it must not reach the
    // account: the answer is applied whole or not at all.
    ASSERT_TRUE(Deliver(P::A_ADS_REWARD_REWARD, PacketBody().U8(0).U32(1100).bytes));
    EXPECT_EQ(ads->ADS_REWARD_VIEW_COUNT(), 3);
    EXPECT_EQ(TINFO::ACCOUNT()->ACCOUNT_INFO().m_Point, 0u);
    EXPECT_EQ(Shown(), POPUP_CASE::ePC_DEFAULT_NETWORK_ERROR);
}

}  // namespace
}  // namespace ballpark::test
