// The umpire crew's timer for its three play decisions: each decision raises its state change on the
// play manager when its time on the match clock is up, or at once when a later decision takes its
// place; a crew that leaves the match raises nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/players/PLAY_EVENT.h"
#include "presentation/UmpireManager.h"
#include "support/match/RecordingHost.h"

namespace ballpark {
namespace {

using test::RecordingHost;

std::string Raised(PLAY_EVENT e) { return "OnPlayEvent " + std::to_string(static_cast<int32_t>(e)); }

class UmpireManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene::Reset();
        host = engine::GameObject::Create("Host")->AddComponent<RecordingHost>();
        TINFO::PMANAGER(host);
        R27_GLOBAL::SetFixedTime(10.0f);
    }
    void TearDown() override {
        TINFO::PMANAGER(nullptr);
        R27_GLOBAL::SetFixedTime(0.0f);
        engine::Scene::Reset();
    }
    // Steps the crew with the match clock at t.
    void StepAt(float t) {
        R27_GLOBAL::SetFixedTime(t);
        umpires.Update();
    }

    RecordingHost* host = nullptr;
    UmpireManager umpires;
};

TEST_F(UmpireManagerTest, AFoulCallChangesTheStateOneSecondAfterItStarts) {
    umpires.UmpireCallFoulBall();  // no batted ball: the plain second
    EXPECT_TRUE(host->calls.empty());
    StepAt(10.0f);  // starts at 10
    StepAt(10.96f);
    EXPECT_TRUE(host->calls.empty());
    StepAt(11.0f);
    EXPECT_EQ(host->calls, std::vector<std::string>{Raised(PLAY_EVENT::ePE_UPIRE_CHANGE_FOULBALL_STATE)});
    StepAt(12.0f);  // raised once
    EXPECT_EQ(host->calls.size(), 1u);
}

TEST_F(UmpireManagerTest, HomeRunAndGroundRuleDoubleCallsChangeTheStateAtTheirFirstStep) {
    for (auto [call, change] : {std::pair{&UmpireManager::UmpireCallHomeRun, PLAY_EVENT::ePE_UPIRE_CHANGE_HOMERUN_STATE},
                                std::pair{&UmpireManager::UmpireCall2Base, PLAY_EVENT::ePE_UPIRE_CHANGE_2BASERUN_STATE}}) {
        host->calls.clear();
        (umpires.*call)();
        StepAt(10.0f);
        EXPECT_EQ(host->calls, std::vector<std::string>{Raised(change)});
    }
}

TEST_F(UmpireManagerTest, ALaterDecisionEndsTheRunningOneAndALeavingCrewRaisesNothing) {
    // The time machine calls the foul again at its reset, with the clock put back: the first call
    // ends then, and the second runs its full second from the reset clock.
    umpires.UmpireCallFoulBall();
    StepAt(10.0f);
    umpires.UmpireCallFoulBall();
    StepAt(9.5f);
    EXPECT_EQ(host->calls, std::vector<std::string>{Raised(PLAY_EVENT::ePE_UPIRE_CHANGE_FOULBALL_STATE)});
    StepAt(10.4f);
    EXPECT_EQ(host->calls.size(), 1u);
    StepAt(10.5f);
    EXPECT_EQ(host->calls.size(), 2u);
}

// The client's maker makes such a crew; one that leaves the match with a decision running and one
// queued raises neither.
TEST_F(UmpireManagerTest, TheClientsCrewDecidesAndALeavingCrewRaisesNothing) {
    std::unique_ptr<UmpireCrew> crew = TINFO::UMPIRE_MAKER()->MakeUmpireCrew();
    ASSERT_NE(crew, nullptr);
    crew->UmpireCallHomeRun();
    R27_GLOBAL::SetFixedTime(10.0f);
    crew->Update();
    EXPECT_EQ(host->calls, std::vector<std::string>{Raised(PLAY_EVENT::ePE_UPIRE_CHANGE_HOMERUN_STATE)});

    host->calls.clear();
    crew->UmpireCallFoulBall();
    crew->Update();
    crew->UmpireCallHomeRun();
    crew.reset();
    EXPECT_TRUE(host->calls.empty());
}

}  // namespace
}  // namespace ballpark
