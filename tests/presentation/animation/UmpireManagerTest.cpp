// The umpire crew: its three play decisions, raised as their state changes when their statuses end;
// the umpires' judgements, places and runs; the statuses of a replay.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBMath.h"
#include "match/players/PLAY_EVENT.h"
#include "match/team/TBAETeam.h"
#include "presentation/animation/UmpireManager.h"
#include "support/match/BattedBall.h"
#include "support/presentation/UmpireFixture.h"

namespace ballpark {
namespace {

using S = TBA_STATUS;
using U = UMPIRE_TYPE;
using J = UMPIRE_JUDGE_TYPE;
using E = PLAY_EVENT;

class UmpireManagerTest : public test::UmpireFixture {
protected:
    void SetUp() override {
        UmpireFixture::SetUp();
        umpires = std::make_unique<UmpireManager>(&context);
        umpires->BuildUmpire();
    }
    void TearDown() override {
        umpires.reset();
        UmpireFixture::TearDown();
    }
    void StepAt(float t) {
        R27_GLOBAL::SetFixedTime(t);
        umpires->Update();
    }
    // The statuses waiting on an umpire, by kind.
    std::vector<S> Queued(U type) const {
        std::vector<S> kinds;
        for (const auto& status : umpires->GetUmpire(type)->STATUS_LIST()) kinds.push_back(status->m_eStatus);
        return kinds;
    }

    std::unique_ptr<UmpireManager> umpires;
};

TEST_F(UmpireManagerTest, BuildsTheFourUmpiresAtTheirStands) {
    for (U type : {U::eUPT_MAIN, U::eUPT_1B, U::eUPT_2B, U::eUPT_3B}) {
        const Umpire* umpire = umpires->GetUmpire(type);
        ASSERT_NE(umpire, nullptr);
        EXPECT_EQ(umpire->UmpireType(), type);
        EXPECT_EQ(umpire->GetPosition(), Umpire::StandPosition(type));
    }
    EXPECT_TRUE(Shows(*umpires->MAIN_UMPIRE(), "CU_wait"));
    EXPECT_TRUE(Shows(*umpires->UMPIRE_2B(), "U_wait"));
    EXPECT_EQ(umpires->GetUmpire(U::eUPT_CALL), nullptr);
    umpires->Destroy();
    EXPECT_EQ(umpires->MAIN_UMPIRE(), nullptr);
}

TEST_F(UmpireManagerTest, AFoulCallChangesTheStateOneSecondAfterItIsMade) {
    umpires->UmpireCallFoulBall();  // no batted ball: the plain second
    StepAt(10.0f);
    StepAt(10.96f);
    EXPECT_TRUE(Raised().empty());
    StepAt(11.0f);
    EXPECT_EQ(Raised(), std::vector<std::string>{Event(E::ePE_UPIRE_CHANGE_FOULBALL_STATE)});
    StepAt(12.0f);  // raised once
    EXPECT_EQ(Raised().size(), 1u);
    EXPECT_EQ(match.Kinds(), std::vector<S>{S::eTBA_UMPIRE_FOUL_BALL});  // and recorded for the replay
}

TEST_F(UmpireManagerTest, HomeRunAndGroundRuleDoubleCallsChangeTheStateAtTheirFirstStep) {
    for (auto [call, change] : {std::pair{&UmpireManager::UmpireCallHomeRun, E::ePE_UPIRE_CHANGE_HOMERUN_STATE},
                                std::pair{&UmpireManager::UmpireCall2Base, E::ePE_UPIRE_CHANGE_2BASERUN_STATE}}) {
        host->calls.clear();
        ((*umpires).*call)();
        StepAt(10.0f);
        EXPECT_EQ(Raised(), std::vector<std::string>{Event(change)});
    }
}

// The second call ends the first as it is applied: both changes are raised in that step.
TEST_F(UmpireManagerTest, TwoCallsInOneStepRaiseBothChangesInThatStep) {
    umpires->UmpireCallFoulBall();
    umpires->UmpireCallHomeRun();
    StepAt(10.0f);
    EXPECT_EQ(Raised(), (std::vector<std::string>{Event(E::ePE_UPIRE_CHANGE_FOULBALL_STATE),
                                                  Event(E::ePE_UPIRE_CHANGE_HOMERUN_STATE)}));
}

// The foul call waits for a ball more than 60 degrees off centre: its reach time for the first
// impact's distance beyond 80 m, its first-impact time nearer; 1 s for a ball nearer the centre.
TEST_F(UmpireManagerTest, TheFoulCallIsTimedByTheBall) {
    BBMath::ResetClassValues();
    BBBallManager balls;
    balls.PLAY_CONTEXT(&context);
    balls.Initilaize();
    context.balls = &balls;
    struct Case {
        float lr, v;
        const char* expect;
    };
    for (const Case& c : {Case{70, 42, "reach"}, Case{-70, 25, "first impact"}, Case{30, 42, "one second"}}) {
        SCOPED_TRACE(c.expect);
        BBHitBallObject* ball = test::LaunchHitBall(balls, 30, c.lr, c.v);
        ASSERT_NE(ball, nullptr);
        const float d = ball->GetFirstImpactDistance(Vector3::zero());
        float expected = 1.0f;
        if (std::string(c.expect) == "reach") {
            ASSERT_GT(d, 80.0f);
            expected = ball->GetReachTime(d);
        } else if (std::string(c.expect) == "first impact") {
            ASSERT_LT(d, 80.0f);
            expected = ball->GetFirstImpactTime();
        }
        umpires->ClearStatusList();
        umpires->UmpireCallFoulBall();
        StepAt(10.0f);
        ASSERT_NE(umpires->CURR_STATUS(), nullptr);
        EXPECT_FLOAT_EQ(umpires->CURR_STATUS()->DURATION(), expected);
    }
    context.balls = nullptr;
}

// The umpire in charge of the base turns to it and makes the call; a fair ball is signalled by the
// first- and second-base umpires only; a base outside first to home changes nothing.
TEST_F(UmpireManagerTest, TheUmpireInChargeJudges) {
    struct Case {
        BASE_ROLE base;
        J judge;
        U umpire;
        int32_t motion;  // 0: none
    };
    for (const Case& c : {Case{BASE_ROLE::eBR_1BASE, J::eUPJT_S_BASE_OUT, U::eUPT_1B, Umpire::kU_call_out_1},
                          Case{BASE_ROLE::eBR_2BASE, J::eUPJT_S_BASE_SAFE, U::eUPT_2B, Umpire::kU_call_safe_1},
                          Case{BASE_ROLE::eBR_HOME_BASE, J::eUPJT_M_STRIKE1, U::eUPT_MAIN, Umpire::kCU_call_strike_1},
                          Case{BASE_ROLE::eBR_HOME_BASE, J::eUPJT_S_HITBYPITCH, U::eUPT_MAIN, Umpire::kCU_call_ball},
                          Case{BASE_ROLE::eBR_1BASE, J::eUPJT_S_FAIR, U::eUPT_1B, Umpire::kU_call_fair_R},
                          Case{BASE_ROLE::eBR_2BASE, J::eUPJT_S_FAIR, U::eUPT_2B, Umpire::kU_call_fair_L},
                          Case{BASE_ROLE::eBR_3BASE, J::eUPJT_S_FAIR, U::eUPT_3B, 0}}) {
        SCOPED_TRACE(Enum<BASE_ROLE>::ToString(c.base) + " " + Enum<J>::ToString(c.judge));
        umpires->ClearUmpireStatus();
        const Umpire& umpire = *umpires->GetUmpire(c.umpire);
        umpire.ROTATER()->SetActive(false);
        umpires->UmpireJudge(c.base, c.judge);
        EXPECT_TRUE(umpire.ROTATER()->GetActive());  // a smooth turn to the base
        if (c.motion == 0) {
            EXPECT_TRUE(umpire.STATUS_LIST().empty());
            continue;
        }
        ASSERT_EQ(umpire.STATUS_LIST().size(), 1u);
        EXPECT_EQ(umpire.STATUS_LIST()[0]->m_eStatus, S::eTBA_UMPIRE_MOTION);
        EXPECT_EQ(umpire.STATUS_LIST()[0]->D.Get<TBE_UMPIRE>().ePMotion, c.motion);
        EXPECT_EQ(umpire.LastMotion(), c.motion);
    }
    umpires->ClearUmpireStatus();
    for (BASE_ROLE outside : {BASE_ROLE::eBR_NONE, BASE_ROLE::eBR_MAX, static_cast<BASE_ROLE>(40)}) {
        umpires->UmpireJudge(outside, J::eUPJT_S_BASE_OUT);
        umpires->UmpireJudge(BASE_ROLE::eBR_1BASE, static_cast<J>(99));
    }
    for (U type : {U::eUPT_MAIN, U::eUPT_1B, U::eUPT_2B, U::eUPT_3B}) EXPECT_TRUE(Queued(type).empty());
}

TEST_F(UmpireManagerTest, AtTheInningsChangeOnlyUmpiresFartherThanOneMetreRunBack) {
    const Vector3 stand2B = Umpire::StandPosition(U::eUPT_2B);
    umpires->SetPosition(U::eUPT_2B, stand2B + Vector3(0.8f, 0, 0));
    umpires->SetPosition(U::eUPT_3B, Umpire::StandPosition(U::eUPT_3B) + Vector3(0, 0, 5));
    umpires->SetPosition(U::eUPT_MAIN, Vector3(-1.64f, 0, -2.65f));
    umpires->UmpireReturnPosition();
    EXPECT_TRUE(Queued(U::eUPT_1B).empty());
    EXPECT_TRUE(Queued(U::eUPT_2B).empty());
    EXPECT_TRUE(Shows(*umpires->UMPIRE_2B(), "U_wait"));
    EXPECT_EQ(Queued(U::eUPT_3B), std::vector<S>{S::eTBA_UMPIRE_RETURN_RUN});
    EXPECT_EQ(umpires->MAIN_UMPIRE()->GetPosition(), Vector3(-1.64f, 0, -2.65f));  // not moved

    // The run back ends at the stand, facing home plate, waiting.
    StepAt(10.0f);
    StepAt(12.0f);
    const Umpire& third = *umpires->UMPIRE_3B();
    EXPECT_EQ(third.GetPosition(), Umpire::StandPosition(U::eUPT_3B));
    EXPECT_TRUE(Shows(third, "U_wait"));
    EXPECT_NEAR(third.POBJECT()->transform()->forward().x, Vector3(25, 0, -25).normalized().x, 1e-4f);
}

// The crew's running turns, kept and given back (a hit's rewind): a turn the umpire had going when
// it was kept goes on from there, whatever the umpire did since.
TEST_F(UmpireManagerTest, KeptTurnsGiveBackARunningTurnAsItStood) {
    SmoothRotator* rotator = umpires->UMPIRE_1B()->ROTATER();
    ASSERT_NE(rotator, nullptr);
    rotator->SetDuration(1.0f);
    rotator->LookAt(umpires->UMPIRE_1B()->GetPosition() + Vector3(-10.0f, 0.0f, -10.0f), false);
    const std::vector<SmoothRotator::Turn> kept = umpires->CurrentTurns();
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(UmpireManager::kUmpireCount));
    EXPECT_FALSE(kept[static_cast<std::size_t>(U::eUPT_MAIN)].timer.ACTIVE());
    const SmoothRotator::Turn& turn = kept[static_cast<std::size_t>(U::eUPT_1B)];
    ASSERT_TRUE(turn.timer.ACTIVE());
    // Since then: another turn, ended.
    rotator->SetDuration(0.3f);
    rotator->LookAt(umpires->UMPIRE_1B()->GetPosition() + Vector3(0.0f, 0.0f, 10.0f), false);
    rotator->SetActive(false);
    umpires->RestoreTurns(kept);
    EXPECT_TRUE(rotator->GetActive());
    EXPECT_EQ(rotator->DURATION(), 1.0f);
    EXPECT_EQ(rotator->QUAT_TARGET(), turn.target);
    EXPECT_EQ(rotator->QUAT_START(), turn.start);
    // A short list gives back what it holds; the others keep theirs.
    umpires->RestoreTurns({});
    EXPECT_TRUE(rotator->GetActive());
}

TEST_F(UmpireManagerTest, TheRunsAfterABattedBallFollowThePlay) {
    TBAETeam fielders;
    fielders.DR_RESULT(DTEAM_RESULT::eDR_FOUL_BALL);
    umpires->ActiveUmpireRun(&fielders);
    EXPECT_TRUE(Shows(*umpires->MAIN_UMPIRE(), "CU_stand"));
    for (U type : {U::eUPT_MAIN, U::eUPT_1B, U::eUPT_2B, U::eUPT_3B}) EXPECT_TRUE(Queued(type).empty());

    // A ball no fielder takes, no runners: the plate umpire stands, the first-base umpire covers.
    fielders.DR_RESULT(DTEAM_RESULT::eDR_NORMAL);
    umpires->ActiveUmpireRun(&fielders);
    EXPECT_EQ(Queued(U::eUPT_MAIN), std::vector<S>{S::eTBA_UMPIRE_MOTION});
    EXPECT_EQ(umpires->MAIN_UMPIRE()->STATUS_LIST()[0]->m_ApplyType, TBA_STATUS_APPLY_TYPE::eTSAT_REPLACE);
    ASSERT_EQ(Queued(U::eUPT_1B), std::vector<S>{S::eTBA_UMPIRE_RUN});
    EXPECT_EQ(umpires->UMPIRE_1B()->STATUS_LIST()[0]->D.Get<TBE_UMPIRE>().v3End,
              DefenseMath::ObjectPosition(OBJECT_POSITION::eOP_UMPIRE_1B_1));
    EXPECT_TRUE(Queued(U::eUPT_2B).empty());
    EXPECT_TRUE(Queued(U::eUPT_3B).empty());

    umpires->ClearUmpireStatus();
    fielders.DR_RESULT(DTEAM_RESULT::eDR_STEAL_BASE);
    umpires->ActiveUmpireRun(&fielders);
    umpires->ActiveUmpireRun(nullptr);
    EXPECT_TRUE(Queued(U::eUPT_1B).empty());
}

TEST_F(UmpireManagerTest, ReplayStatusesGoToTheUmpireTheyNameAndCallsMoveNoBody) {
    TBAStatus call;
    call.m_eStatus = S::eTBA_UMPIRE_HOME_RUN;
    call.eDType = TBE_DATA_TYPE::eTDT_UMPIRE;
    TBE_UMPIRE payload;
    payload.eUType = U::eUPT_CALL;
    payload.v3Start = Vector3(5, 0, 5);
    call.D.Set(payload);
    umpires->ShowMessage(call);
    EXPECT_EQ(umpires->SHOW_STATUS().m_eStatus, S::eTBA_UMPIRE_HOME_RUN);
    for (U type : {U::eUPT_MAIN, U::eUPT_1B, U::eUPT_2B, U::eUPT_3B})
        EXPECT_EQ(umpires->GetUmpire(type)->GetPosition(), Umpire::StandPosition(type));

    TBAStatus motion;
    motion.m_eStatus = S::eTBA_UMPIRE_MOTION;
    motion.eDType = TBE_DATA_TYPE::eTDT_UMPIRE;
    motion.D.Set(TBE_UMPIRE{U::eUPT_3B, Umpire::kU_call_foul, Vector3::zero(), Vector3::zero()});
    umpires->ShowMessage(motion);
    EXPECT_TRUE(Shows(*umpires->UMPIRE_3B(), "U_call_foul"));
    EXPECT_EQ(umpires->UMPIRE_2B()->SHOW_STATUS().eDType, TBE_DATA_TYPE::eTDT_NONE);
}

// What the match modes ask of the plate umpire: shown and hidden, moved, posed on a motion's last
// frame, and set for a practice pitch beside the plate facing the pitcher.
TEST_F(UmpireManagerTest, ThePlateUmpireForTheModes) {
    const Umpire& plate = *umpires->MAIN_UMPIRE();
    umpires->ShowMainUmpire(false);
    EXPECT_FALSE(plate.POBJECT()->activeSelf());
    umpires->ShowMainUmpire(true);
    EXPECT_TRUE(plate.POBJECT()->activeSelf());
    umpires->SetMainUmpirePosition(Vector3(-1.64f, 0.4f, -2.65f));
    EXPECT_EQ(plate.GetPosition(), Vector3(-1.64f, 0, -2.65f));
    umpires->MainUmpireLastSample(Umpire::kU_wait);
    EXPECT_TRUE(Shows(plate, "U_wait"));
    EXPECT_FLOAT_EQ(plate.ANIMATOR()->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    umpires->MainUmpirePractice();
    EXPECT_EQ(plate.GetPosition(), Vector3(-3.47f, 0, -3.45f));
    const Vector3 toPitcher = (Vector3(0, 0, 18.44f) - Vector3(-3.47f, 0, -3.45f)).normalized();
    EXPECT_NEAR(Vector3::Dot(plate.POBJECT()->transform()->forward(), toPitcher), 1.0f, 1e-5f);
    EXPECT_EQ(plate.LastMotion(), Umpire::kU_wait);
}

// The client's maker makes such a crew; one that leaves the match with a call running and one queued
// raises neither.
TEST_F(UmpireManagerTest, TheClientsCrewDecidesAndALeavingCrewRaisesNothing) {
    std::unique_ptr<UmpireCrew> crew = ClientUmpireCrewMaker().MakeUmpireCrew(&context);
    ASSERT_NE(crew, nullptr);
    crew->UmpireCallHomeRun();
    crew->Update();
    EXPECT_EQ(Raised(), std::vector<std::string>{Event(E::ePE_UPIRE_CHANGE_HOMERUN_STATE)});

    host->calls.clear();
    crew->UmpireCallFoulBall();
    crew->Update();
    crew->UmpireCallHomeRun();
    crew.reset();
    EXPECT_TRUE(Raised().empty());
}

}  // namespace
}  // namespace ballpark
