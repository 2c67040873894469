// One umpire: its body, its statuses on the match clock and what leaves them for the recording, its
// runs and its playback of recorded statuses.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "match/physics/SCENE_LAYER.h"
#include "presentation/animation/Umpire.h"
#include "support/presentation/UmpireFixture.h"

namespace ballpark {
namespace {

using S = TBA_STATUS;
using U = UMPIRE_TYPE;

void ExpectNear(const Vector3& got, const Vector3& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.z, want.z, 1e-3f);
}

class UmpireTest : public test::UmpireFixture {
protected:
    void SetUp() override {
        UmpireFixture::SetUp();
        umpire = std::make_unique<Umpire>(&context);
        umpire->BuildPlayer(U::eUPT_1B);
        umpire->SetPosition(Umpire::StandPosition(U::eUPT_1B));
    }
    void TearDown() override {
        umpire.reset();
        UmpireFixture::TearDown();
    }
    void StepAt(float t) {
        R27_GLOBAL::SetFixedTime(t);
        umpire->Update();
    }

    std::unique_ptr<Umpire> umpire;
};

TEST_F(UmpireTest, BuildsTheBodyOfItsType) {
    ASSERT_NE(umpire->POBJECT(), nullptr);
    EXPECT_EQ(umpire->PlayerRole(), SIPLAYER_ROLE::eSR_UMPIRE_1B);
    EXPECT_NE(umpire->ANIMATOR(), nullptr);
    EXPECT_NE(umpire->IK(), nullptr);
    Umpire plate(&context);
    plate.BuildPlayer(U::eUPT_MAIN);
    EXPECT_EQ(plate.PlayerRole(), SIPLAYER_ROLE::eSR_UMPIRE_MAIN);
    plate.PlayAnimationForce(Umpire::kCU_ready);
    EXPECT_TRUE(Shows(plate, "CU_ready"));
    // The ready motion looks at the ball with the weights of its IK row.
    EXPECT_FLOAT_EQ(plate.IK()->m_fLookAtWeight, 1.0f);
    EXPECT_EQ(plate.IK()->m_eIKActiveType, IKACTIVE_TYPE::eIKAT_KEEP);

    Umpire other(&context);
    other.BuildPlayer(U::eUPT_CALL);  // no umpire of its own: nothing loaded
    EXPECT_EQ(other.POBJECT(), nullptr);
    other.UmpireRun(UMPIRE_TARGET::eUT_BASE1B_1);  // a bodiless umpire moves nothing
    EXPECT_EQ(other.GetPosition(), Vector3::zero());
}

TEST_F(UmpireTest, ZeroDurationStatusesEndOnTheFirstStepAndAreRecorded) {
    umpire->PlayerMotionStatus(U::eUPT_1B, Umpire::kU_call_out_1, false);
    umpire->DefencePrepare4Replay(Vector3::zero());
    EXPECT_TRUE(Shows(*umpire, "U_call_out_1"));  // the motion starts at once
    EXPECT_TRUE(match.recorded.empty());
    StepAt(10.0f);
    EXPECT_EQ(match.Kinds(), (std::vector<S>{S::eTBA_UMPIRE_MOTION, S::eTBA_UMPIRE_SET_POSITION}));
    const TBE_UMPIRE snapshot = match.recorded[1]->D.Get<TBE_UMPIRE>();
    EXPECT_EQ(snapshot.ePMotion, Umpire::kU_call_out_1);
    EXPECT_EQ(snapshot.v3Start, Umpire::StandPosition(U::eUPT_1B));
    EXPECT_EQ(match.recorded[1]->m_PlayerKey, TBAStatus::kUmpireKey);
    ASSERT_NE(umpire->CURR_STATUS(), nullptr);
    EXPECT_EQ(umpire->CURR_STATUS()->m_eStatus, S::eTBA_NONE);  // idle until the next one
}

TEST_F(UmpireTest, ARunMovesAlongItsPathAndEndsReadyFacingItsBase) {
    const Vector3 from = Umpire::StandPosition(U::eUPT_1B);
    const Vector3 to = DefenseMath::ObjectPosition(OBJECT_POSITION::eOP_UMPIRE_1B_1);
    const float duration = Vector3::Distance(from, to) * 0.27f;
    umpire->UmpireRun(UMPIRE_TARGET::eUT_BASE1B_1);
    EXPECT_TRUE(Shows(*umpire, "U_run"));
    StepAt(10.0f);
    StepAt(10.0f + duration / 2);
    ExpectNear(umpire->GetPosition(), Vector3::Lerp(from, to, 0.5f));
    StepAt(10.0f + duration);
    ExpectNear(umpire->GetPosition(), to);
    EXPECT_TRUE(Shows(*umpire, "U_ready"));
    const Vector3 base = DefenseMath::ObjectPosition(OBJECT_POSITION::eOP_BASE_1B);
    ExpectNear(umpire->POBJECT()->transform()->forward(), Vector3(base.x - to.x, 0, base.z - to.z).normalized());
    StepAt(10.0f + duration);  // the snapshot the exit queued facing the base
    EXPECT_EQ(match.Kinds(), (std::vector<S>{S::eTBA_UMPIRE_RUN, S::eTBA_UMPIRE_SET_POSITION}));
}

// A motion status replaces a running run: forced, outright (the run's exit does not run: the umpire
// stays where he was, no ready motion, no snapshot); unforced, after the run's exit.
TEST_F(UmpireTest, AForcedMotionReplacesARunWithoutItsExit) {
    const Vector3 to = DefenseMath::ObjectPosition(OBJECT_POSITION::eOP_UMPIRE_1B_1);
    for (bool forced : {true, false}) {
        SCOPED_TRACE(forced ? "forced" : "unforced");
        umpire->ClearStatusList();
        match.recorded.clear();
        R27_GLOBAL::SetFixedTime(10.0f);
        umpire->SetPosition(Umpire::StandPosition(U::eUPT_1B));
        umpire->UmpireRun(UMPIRE_TARGET::eUT_BASE1B_1);
        StepAt(10.0f);
        StepAt(10.5f);
        const Vector3 midway = umpire->GetPosition();
        umpire->PlayerMotionStatus(U::eUPT_1B, Umpire::kU_stand, forced);
        StepAt(10.52f);
        StepAt(10.54f);
        if (forced) {
            EXPECT_EQ(umpire->GetPosition(), midway);
            EXPECT_TRUE(Shows(*umpire, "U_stand"));
            EXPECT_EQ(match.Kinds(), (std::vector<S>{S::eTBA_UMPIRE_RUN, S::eTBA_UMPIRE_MOTION}));
        } else {
            ExpectNear(umpire->GetPosition(), to);
            EXPECT_TRUE(Shows(*umpire, "U_ready"));
            EXPECT_EQ(match.Kinds(),
                      (std::vector<S>{S::eTBA_UMPIRE_RUN, S::eTBA_UMPIRE_MOTION, S::eTBA_UMPIRE_SET_POSITION}));
        }
    }
}

TEST_F(UmpireTest, ATargetOutsideTheTableRunsToHomePlate) {
    umpire->UmpireRun(static_cast<UMPIRE_TARGET>(7));
    ASSERT_EQ(umpire->STATUS_LIST().size(), 1u);
    EXPECT_EQ(umpire->STATUS_LIST()[0]->D.Get<TBE_UMPIRE>().v3End, Vector3::zero());
    umpire->UmpireRun(static_cast<UMPIRE_TARGET>(-1));
    EXPECT_EQ(umpire->STATUS_LIST()[1]->D.Get<TBE_UMPIRE>().v3End, Vector3::zero());
}

// In engine mode the play is recorded as timeline messages: statuses that leave are not recorded,
// and they go back to the pool rather than being lost to it.
TEST_F(UmpireTest, InEngineModeLeavingStatusesGoBackToThePool) {
    play.USE_TBE(true);
    umpire->PlayerMotionStatus(U::eUPT_1B, Umpire::kU_stand, false);
    umpire->PlayerMotionStatus(U::eUPT_1B, Umpire::kU_ready, true);
    const int pooled = PooledStatuses();
    StepAt(10.0f);
    EXPECT_TRUE(match.recorded.empty());
    // Both motions are back; the empty status that ended the second was taken and is current.
    EXPECT_EQ(PooledStatuses(), pooled + 1);
}

TEST_F(UmpireTest, PlacedOnTheGroundOrOnTheMoundFoundByTheRay) {
    engine::GameObject* mound = engine::GameObject::Create("Mound");
    mound->layer(static_cast<int>(SCENE_LAYER::eSL_MOUND));
    auto* box = mound->AddComponent<engine::BoxCollider>();
    box->center(Vector3(0, 0.15f, 18.44f));
    box->size(Vector3(6, 0.3f, 6));
    umpire->SetPosition(Vector3(0, 0.5f, 18));
    ExpectNear(umpire->GetPosition(), Vector3(0, 0.3f, 18));
    umpire->SetPosition(Vector3(10, 0.5f, 10));
    EXPECT_EQ(umpire->GetPosition(), Vector3(10, 0, 10));
}

TEST_F(UmpireTest, ShowsRecordedStatusesAtThePlaybackClock) {
    TBAStatus run;
    run.m_eStatus = S::eTBA_UMPIRE_RUN;
    run.m_fStartTime = 2.0f;
    run.m_fTargetTime = 4.0f;
    run.eDType = TBE_DATA_TYPE::eTDT_UMPIRE;
    run.D.Set(TBE_UMPIRE{U::eUPT_1B, Umpire::kU_run, Vector3(20, 0, 20), Vector3(24, 0, 20)});
    umpire->ShowMessage(run);
    EXPECT_TRUE(Shows(*umpire, "U_run"));
    umpire->UpdatePlayer(3.0f);
    ExpectNear(umpire->GetPosition(), Vector3(22, 0, 20));
    umpire->UpdatePlayer(9.0f);
    ExpectNear(umpire->GetPosition(), Vector3(24, 0, 20));
    // A run of no length (start and target the same) stands at its end at any clock.
    run.m_fTargetTime = run.m_fStartTime;
    run.D.Set(TBE_UMPIRE{U::eUPT_1B, Umpire::kU_run, Vector3(20, 0, 20), Vector3(21, 0, 20)});
    umpire->ShowMessage(run);
    umpire->UpdatePlayer(1.0f);
    ExpectNear(umpire->GetPosition(), Vector3(21, 0, 20));

    // The next status: the run leaves (at its end, ready); a snapshot places and turns.
    TBAStatus snapshot;
    snapshot.m_eStatus = S::eTBA_UMPIRE_SET_POSITION;
    snapshot.eDType = TBE_DATA_TYPE::eTDT_UMPIRE;
    snapshot.D.Set(TBE_UMPIRE{U::eUPT_1B, Umpire::kU_wait, Vector3(5, 0, 5), Vector3(5, 0, 9)});
    umpire->ShowMessage(snapshot);
    ExpectNear(umpire->GetPosition(), Vector3(5, 0, 5));
    ExpectNear(umpire->POBJECT()->transform()->forward(), Vector3(0, 0, 1));
    EXPECT_TRUE(Shows(*umpire, "U_wait"));
}

}  // namespace
}  // namespace ballpark
