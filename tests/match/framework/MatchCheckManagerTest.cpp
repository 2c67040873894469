// The match watchdog: armed by a request, disarmed by its answer, and a time-out reported once at
// 35 s on the wall clock (stepped here, a tenth of a second a frame).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/PlayerLoop.h"
#include "engine/time/Time.h"
#include "match/framework/MatchCheckManager.h"
#include "net/PACKET_TYPE.h"
#include "support/match/MatchFrameworkFixture.h"

namespace ballpark::test {
namespace {

class MatchCheckManagerTest : public MatchFrameworkFixture {
protected:
    void SetUp() override {
        MatchFrameworkFixture::SetUp();
        clock = &engine::Time::UseVirtualWallClock(0.1);
        watchdog = engine::GameObject::Create("MatchCheck")->AddComponent<MatchCheckManager>();
    }
    // Frames until the wall clock reads at least `seconds` since the start.
    void RunTo(double seconds) {
        while (engine::Time::wallTime() + 1e-6 < seconds) engine::PlayerLoop::RunFrame();
    }
    engine::VirtualClock* clock = nullptr;
    MatchCheckManager* watchdog = nullptr;
    const std::vector<std::string> report = {"ShowNotice 대전 상대와의 교신에 문제가 발생하였습니다",
                                             "REQ_BSERVER_MATCH_ERROR 13"};
};

TEST_F(MatchCheckManagerTest, ADisarmedWatchdogIsDisabled) {
    EXPECT_FALSE(watchdog->IsArmed());
    EXPECT_FALSE(watchdog->enabled());
    EXPECT_EQ(watchdog->VSTeamIdex(), -1);
    watchdog->Send(PACKET_TYPE::R_BSERVER_LOGIN);
    EXPECT_TRUE(watchdog->IsArmed());
    EXPECT_TRUE(watchdog->enabled());
    EXPECT_EQ(watchdog->PACKET(), static_cast<int32_t>(PACKET_TYPE::R_BSERVER_LOGIN));
    watchdog->Wait("math join");  // keeps the type of the Send
    EXPECT_EQ(watchdog->PACKET(), static_cast<int32_t>(PACKET_TYPE::R_BSERVER_LOGIN));
    watchdog->Recv("A_BSERVER_LOGIN");
    EXPECT_FALSE(watchdog->IsArmed());
    EXPECT_FALSE(watchdog->enabled());
    EXPECT_EQ(watchdog->PACKET(), 0);
}

TEST_F(MatchCheckManagerTest, ATimeOutIsReportedAtTheFirstFrameAt35SecondsAndOnce) {
    watchdog->Wait("reconnect");
    RunTo(34.9);
    EXPECT_TRUE(services.calls.empty());
    EXPECT_TRUE(watchdog->IsArmed());
    RunTo(35.0);
    engine::PlayerLoop::RunFrame();  // the frame at or after 35 s checks
    EXPECT_EQ(services.calls, report);
    EXPECT_FALSE(watchdog->IsArmed());
    RunTo(80.0);
    EXPECT_EQ(services.calls, report);
}

TEST_F(MatchCheckManagerTest, TheAnswerJustBeforeTheLimitPreventsTheReport) {
    watchdog->Send(PACKET_TYPE::R_BSERVER_LOGIN);
    RunTo(34.9);
    watchdog->Recv("A_BSERVER_LOGIN");
    RunTo(60.0);
    EXPECT_TRUE(services.calls.empty());
}

TEST_F(MatchCheckManagerTest, ArmingAgainRestartsTheWaitAndGameTimeDoesNotStretchIt) {
    watchdog->Wait("math join");
    RunTo(20.0);
    watchdog->Wait("event math join");
    engine::Time::timeScale(0.0f);  // a stopped game does not stop the watch
    RunTo(54.9);
    EXPECT_TRUE(services.calls.empty());
    RunTo(55.1);
    EXPECT_EQ(services.calls, report);
}

TEST_F(MatchCheckManagerTest, AStallBetweenFramesCountsInFull) {
    watchdog->Wait("reconnect");
    engine::PlayerLoop::RunFrame();
    clock->Advance(40.0);  // the application was away; the next frame is late
    engine::PlayerLoop::RunFrame();
    EXPECT_EQ(services.calls, report);
}

TEST_F(MatchCheckManagerTest, ARequestWithAResendGoesOutOnceMoreThenTheSecondTimeOutEndsTheMatch) {
    int resent = 0;
    watchdog->Send(PACKET_TYPE::R_BSERVER_RTPLAY_TURN_READY, [&] { ++resent; });
    RunTo(35.1);
    EXPECT_EQ(resent, 1);
    EXPECT_TRUE(watchdog->IsArmed());
    EXPECT_TRUE(services.calls.empty());
    RunTo(69.9);
    EXPECT_TRUE(services.calls.empty());
    RunTo(70.3);
    EXPECT_EQ(resent, 1);
    EXPECT_EQ(services.calls, (std::vector<std::string>{report[0], report[1],
                                                        std::string("ShowPopup ePC_RTPLAY_ERROR ") + MatchCheckManager::kTimeOutNotice}));
    // The answer to the resent request disarms as any answer does; a plain request has no resend.
    services.calls.clear();
    watchdog->Send(PACKET_TYPE::R_BSERVER_RTPLAY_TURN_READY, [&] { ++resent; });
    watchdog->Recv("N_BSERVER_RTPLAY_STRATEGY_TURN");
    watchdog->Send(PACKET_TYPE::R_BSERVER_RTPLAY_LOAD_READY);
    EXPECT_FALSE(watchdog->HAS_RESEND());
    RunTo(106.0);
    EXPECT_EQ(resent, 1);
    EXPECT_EQ(services.calls, report);
}

}  // namespace
}  // namespace ballpark::test
