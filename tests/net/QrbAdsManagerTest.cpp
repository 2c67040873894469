// The two advert networks' adapters with their stand-ins: adverts shown and rewarded for the button
// that asked, the wait for an advert that is not loaded, and the fall-back to the second network.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/loop/PlayerLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "foundation/DataReadManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "net/QrbAdsManager.h"
#include "net/SdkSettings.h"
#include "net/VideoAdsManager.h"
#include "support/net/FakeSdkScreens.h"

namespace ballpark {
namespace {

using State = QrbAdsManager::enumAdsState;
// Two different callers, so that a reward or a close delivered to the wrong one is noticed. They
// also map to different request types, the second to time_reduce.
constexpr BTC_TYPE kPopup = BTC_TYPE::eBTC_AD_REWARD_POPUP_REWARD;
constexpr BTC_TYPE kLobby = BTC_TYPE::eBTC_REWARD_PACK_VIEW_ADS;

class QrbAdsManagerTest : public ::testing::Test {
public:
    void SetUp() override {
        engine::Scene::Reset();
        engine::Time::Reset();
        // Each frame is a quarter of a second of game time, so four frames make the one-second
        // wait.
        engine::Time::UseVirtualClock(0.25);
        TINFO::Release();
        R27_GLOBAL::Release();
        ::setenv(SdkSettings::kVideoAdsGameIdAndroid, "video-game", 1);
        engine::GameObject* services = engine::GameObject::Create("DataReadManager");
        DataReadManager* facade = services->AddComponent<DataReadManager>();
        first = services->AddComponent<QrbAdsManager>();
        second = services->AddComponent<VideoAdsManager>();
        facade->m_QrbAdsManager = first;
        facade->m_VideoAdsManager = second;
        // The cast gives null if an adapter was built with some other network. The asserts below
        // then end the set-up before a test can use the pointer.
        firstNetwork = dynamic_cast<LocalRewardedAdNetwork*>(first->Network());
        secondNetwork = dynamic_cast<LocalVideoAdNetwork*>(second->Network());
        ASSERT_NE(firstNetwork, nullptr);
        ASSERT_NE(secondNetwork, nullptr);
    }
    void TearDown() override {
        ::unsetenv(SdkSettings::kVideoAdsGameIdAndroid);
        engine::Scene::Reset();
        TINFO::Release();
        engine::Time::Reset();
    }
    // Starts both components.
    static void Start() { engine::PlayerLoop::RunFrame(); }

    test::FakeSdkScreens screens;
    QrbAdsManager* first = nullptr;
    VideoAdsManager* second = nullptr;
    LocalRewardedAdNetwork* firstNetwork = nullptr;
    LocalVideoAdNetwork* secondNetwork = nullptr;
};

TEST_F(QrbAdsManagerTest, ALoadedAdvertRewardsItsCallerAndTheNextOneLoads) {
    Start();
    first->Show_RewardVideo(kPopup);
    EXPECT_EQ(screens.rewards, std::vector<BTC_TYPE>{kPopup});
    EXPECT_EQ(screens.closes, std::vector<BTC_TYPE>{kPopup});
    EXPECT_EQ(screens.loadingHides, 1);
    EXPECT_EQ(firstNetwork->ShownCount(), 1);
    EXPECT_EQ(secondNetwork->GameId(), "video-game");
    EXPECT_FALSE(secondNetwork->TestMode());
    EXPECT_EQ(first->m_eCurState, State::RewardVideoLoad) << "a fresh advert of the same unit has loaded";
    EXPECT_FALSE(first->m_bShowRewardVideo);

    firstNetwork->ScriptShow(LocalRewardedAdNetwork::ShowOutcome::ClosedWithoutReward);
    first->Show_RewardVideo(kLobby);
    EXPECT_EQ(first->m_eCurRequstType, QrbAdsManager::enumRequestType::time_reduce);
    // The one reward is still that of the first advert. The close is reported all the same, so the
    // screen does not go on waiting.
    EXPECT_EQ(screens.rewards.size(), 1u) << "an advert closed early earns nothing";
    EXPECT_EQ(screens.closes.back(), kLobby);
    EXPECT_EQ(secondNetwork->ShownCount(), 0);
}

TEST_F(QrbAdsManagerTest, AFailedLoadSendsEveryLaterAdvertOfTheRunToTheSecondNetwork) {
    firstNetwork->ScriptLoad(LocalRewardedAdNetwork::LoadOutcome::Failed);
    Start();
    EXPECT_EQ(first->m_eCurState, State::FailedToLoad);
    EXPECT_EQ(secondNetwork->ShownCount(), 0) << "a failed advance load shows nothing nobody asked for";

    // The first network would load again from here on. The checks below show that one failure is
    // enough to keep it out of use.
    firstNetwork->ScriptLoad(LocalRewardedAdNetwork::LoadOutcome::Loaded);
    first->AD_Request(QrbAdsManager::enumRequestType::reward);
    first->Show_RewardVideo(kLobby);
    EXPECT_EQ(firstNetwork->ShownCount(), 0);
    EXPECT_EQ(secondNetwork->ShownCount(), 1);
    EXPECT_EQ(screens.rewards, std::vector<BTC_TYPE>{kLobby}) << "the second network's reward goes to the same caller";
    EXPECT_EQ(first->m_eCurState, State::RewardVideoReward);
}

TEST_F(QrbAdsManagerTest, AnAdvertNotLoadedWithinASecondOfGameTimeComesFromTheSecondNetwork) {
    firstNetwork->ScriptLoad(LocalRewardedAdNetwork::LoadOutcome::Pending);
    Start();
    first->Show_RewardVideo(kPopup);
    engine::PlayerLoop::RunFrames(4);  // one second: still waiting
    EXPECT_TRUE(first->m_bShowRewardVideo);
    EXPECT_EQ(secondNetwork->ShownCount(), 0);
    // The fifth frame brings the wait to 1.25 s, past the limit, and that ends it.
    engine::PlayerLoop::RunFrame();
    EXPECT_FALSE(first->m_bShowRewardVideo);
    // This flag sends later requests straight to the second network.
    EXPECT_TRUE(first->m_bGoogleAdsDisalbe);
    EXPECT_EQ(secondNetwork->ShownCount(), 1);
    EXPECT_EQ(screens.rewards, std::vector<BTC_TYPE>{kPopup});
}

TEST_F(QrbAdsManagerTest, AnAdvertThatLoadsWhileWaitedForIsShownByTheFirstNetwork) {
    firstNetwork->ScriptLoad(LocalRewardedAdNetwork::LoadOutcome::Pending);
    Start();
    first->Show_RewardVideo(kPopup);
    engine::PlayerLoop::RunFrames(2);
    firstNetwork->ScriptLoad(LocalRewardedAdNetwork::LoadOutcome::Loaded);
    // The waiting advert is shown from inside this call, without another frame.
    firstNetwork->CompleteLoad();
    EXPECT_EQ(firstNetwork->ShownCount(), 1);
    EXPECT_EQ(screens.rewards, std::vector<BTC_TYPE>{kPopup});
    // Two more seconds pass, well beyond the limit, to show that the wait ended with the advert
    // and does not start the second network as well.
    engine::PlayerLoop::RunFrames(8);
    EXPECT_EQ(secondNetwork->ShownCount(), 0);
}

// The second network's failures end the wait of whichever screen asked, the reward popup included.
TEST_F(QrbAdsManagerTest, ASecondNetworkFailureClosesTheCallersWaitWithoutReward) {
    struct Case {
        bool ready;
        VideoShowResult result;
        BTC_TYPE caller;
    };
    // In the first case the network is not ready, so no show is scripted and the result serves
    // only as the trace label.
    for (const Case& c : {Case{false, VideoShowResult::Finished, kPopup}, Case{true, VideoShowResult::Skipped, kPopup},
                          Case{true, VideoShowResult::Failed, kLobby}}) {
        SCOPED_TRACE(static_cast<int>(c.result));
        // Only the closes are cleared between rounds. The rewards must stay empty through all
        // three, so they are left to accumulate.
        screens.closes.clear();
        // Set by hand so that the request goes to the second network without first waiting for an
        // advert from the other.
        first->m_bGoogleAdsDisalbe = true;
        secondNetwork->ScriptReady(c.ready);
        if (c.ready) secondNetwork->ScriptShow(c.result);
        first->Show_RewardVideo(c.caller);
        EXPECT_TRUE(screens.rewards.empty());
        EXPECT_EQ(screens.closes, std::vector<BTC_TYPE>{c.caller});
    }
}

}  // namespace
}  // namespace ballpark
