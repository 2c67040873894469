// Player IK: the blend curves of the timed modes, keep mode, stopping, the goals set on the animator
// and the running-catch point.
#include "match/players/PlayerIK.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "foundation/GAME_OPTION_MANAGER.h"

namespace ballpark {
namespace {

constexpr float kFrame = 0.1f;

class PlayerIKTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene::Reset();
        Time::Reset();
        Time::UseVirtualClock(kFrame);
        GAME_OPTION_MANAGER::USE_FIXED_UPDATE(false);
        figure = GameObject::Create("Figure");
        animator = figure->AddComponent<Animator>();
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddLayer("Base Layer").iKPass = true;
        controller->AddState(engine::AnimatorState("Idle", {"Idle", 1.0f, true, {}}));
        animator->runtimeAnimatorController(controller);
        ik = figure->AddComponent<PlayerIK>();
        ball = GameObject::Create("Ball");
        ball->transform()->position(Vector3(1, 2, 3));
        PlayerLoop::RunFrames(1);  // awake and started; no blend runs yet
    }
    void TearDown() override {
        Scene::Reset();
        Time::Reset();
    }
    IKCatchPoint* AddCatchPoint() {
        GameObject* child = GameObject::Create("IKCatchPoint");
        child->transform()->SetParent(figure->transform(), false);
        return child->AddComponent<IKCatchPoint>();
    }
    float LookAt() const { return ik->m_DeltaValue[PlayerIK::kLookAt]; }
    float Hand() const { return ik->m_DeltaValue[PlayerIK::kHandPosition]; }

    GameObject* figure = nullptr;
    GameObject* ball = nullptr;
    Animator* animator = nullptr;
    PlayerIK* ik = nullptr;
};

TEST_F(PlayerIKTest, EnableDisableRisesOverTheFirstTimeFallsOverTheSecondThenStops) {
    ik->SetPlayerLookIK(ball->transform());
    ik->SetPlayerHandIK(ball->transform(), true);
    ik->ActiveIKAnimation(IKACTIVE_TYPE::eIKAT_ENABLE_DISABLE, 0.3f, 0.5f);
    // Rising: a third of the way each 0.1 s (the configured look-at weight is 1, the hand's 0.5).
    PlayerLoop::RunFrames(1);
    EXPECT_NEAR(LookAt(), 1.0f / 3.0f, 1e-4f);
    EXPECT_NEAR(Hand(), 0.5f / 3.0f, 1e-4f);
    PlayerLoop::RunFrames(2);
    EXPECT_NEAR(LookAt(), 1.0f, 1e-4f);
    // Past 0.3 s the fall starts from the full weights, then loses a fifth each 0.1 s.
    PlayerLoop::RunFrames(1);
    EXPECT_EQ(ik->m_eIKActiveType, IKACTIVE_TYPE::eIKAT_DISABLE);
    EXPECT_FLOAT_EQ(LookAt(), 1.0f);
    PlayerLoop::RunFrames(2);
    EXPECT_NEAR(LookAt(), 0.6f, 1e-4f);
    EXPECT_NEAR(Hand(), 0.3f, 1e-4f);
    EXPECT_TRUE(ik->m_bActiveHeadLookIK && ik->m_bActiveLeftHandIK);
    // The goals take the blended weights.
    EXPECT_EQ(animator->GetLookAtPosition(), Vector3(1, 2, 3));
    EXPECT_NEAR(animator->GetLookAtWeight().weight, 0.6f, 1e-4f);
    EXPECT_NEAR(animator->GetIKPositionWeight(engine::AvatarIKGoal::LeftHand), 0.3f, 1e-4f);
    EXPECT_EQ(animator->GetIKPosition(engine::AvatarIKGoal::LeftHand), Vector3(1, 2, 3));
    PlayerLoop::RunFrames(3);
    EXPECT_NEAR(LookAt(), 0.0f, 1e-4f);
    PlayerLoop::RunFrames(1);
    EXPECT_FALSE(ik->m_bActiveHeadLookIK || ik->m_bActiveLeftHandIK || ik->m_bActiveRightHandIK);
    EXPECT_FALSE(ik->m_Timer.ACTIVE());
}

TEST_F(PlayerIKTest, EnableStopsAtTheEndRatherThanHolding) {
    ik->SetPlayerLookIK(ball->transform());
    ik->ActiveIKAnimation(IKACTIVE_TYPE::eIKAT_ENABLE, 0.3f);
    PlayerLoop::RunFrames(3);
    EXPECT_TRUE(ik->LOOL_IK());
    PlayerLoop::RunFrames(1);
    EXPECT_FALSE(ik->LOOL_IK());
    EXPECT_EQ(ik->m_eIKActiveType, IKACTIVE_TYPE::eIKAT_DISABLE);
}

TEST_F(PlayerIKTest, KeepHoldsTheConfiguredWeightsUntilStopped) {
    ik->m_fLookAtWeight = 0.8f;
    ik->SetPlayerLookIK(ball->transform());
    ik->ActiveIKAnimation(IKACTIVE_TYPE::eIKAT_KEEP, 0.3f);
    PlayerLoop::RunFrames(30);
    EXPECT_FLOAT_EQ(LookAt(), 0.8f);
    EXPECT_TRUE(ik->LOOL_IK());
    EXPECT_FLOAT_EQ(animator->GetLookAtWeight().weight, 0.8f);

    // Stopping with an IK on resets the blend; with none on it leaves the blended weights alone.
    ik->StopIK();
    EXPECT_FALSE(ik->LOOL_IK());
    ik->m_DeltaValue[PlayerIK::kLookAt] = 0.25f;
    ik->StopIK();
    EXPECT_FLOAT_EQ(LookAt(), 0.25f);
}

TEST_F(PlayerIKTest, APointHandGoalAndTheEditorWeights) {
    ik->m_v3IKHandPos = Vector3(4, 5, 6);
    ik->m_eHandIKType = IK_TYPE::eIKT_POSITION;
    ik->m_bActiveRightHandIK = true;
    ik->m_bUseInspectorData = true;
    ik->m_DeltaValue.fill(0.0f);
    PlayerLoop::RunFrames(1);
    EXPECT_EQ(animator->GetIKPosition(engine::AvatarIKGoal::RightHand), Vector3(4, 5, 6));
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(engine::AvatarIKGoal::RightHand), 0.5f);
    // A target kind without its target is skipped.
    ik->m_eHandIKType = IK_TYPE::eIKT_TRANSFORM;
    ik->m_bActiveRightHandIK = false;
    ik->m_bActiveLeftHandIK = true;
    PlayerLoop::RunFrames(1);
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(engine::AvatarIKGoal::LeftHand), 0.0f);
}

TEST_F(PlayerIKTest, CatchPointStartsMirroredAtTheCatchHeightWaitsThenMoves) {
    // The point is added after the figure started: a catch still finds it when it asks.
    IKCatchPoint* point = AddCatchPoint();
    PlayerLoop::RunFrames(1);
    ik->SetIKCatchPos(Vector2(0, 1.2f));
    ik->ActiveIKCatchPos(Vector3(0.2f, 0, 0), Vector3(0.6f, 0.5f, 1), 0.15f, 0.4f, false);
    EXPECT_EQ(ik->CATCH_POINT(), point);
    EXPECT_EQ(point->transform()->localPosition(), Vector3(-0.2f, 1.2f, 0));
    EXPECT_TRUE(ik->m_bActiveRightHandIK);
    EXPECT_FALSE(ik->m_bActiveLeftHandIK);
    EXPECT_EQ(ik->m_LookTarget.get(), point->transform());
    EXPECT_EQ(ik->m_HandTarget.get(), point->transform());

    PlayerLoop::RunFrames(2);  // past the wait: moving, from 0 again
    EXPECT_EQ(point->m_eCatchPosType, IK_CATCHPOS_TYPE::eIKCT_PLAY);
    EXPECT_EQ(point->transform()->localPosition(), Vector3(-0.2f, 1.2f, 0));
    PlayerLoop::RunFrames(2);
    const Vector3 half = point->transform()->localPosition();
    EXPECT_NEAR(half.x, -0.4f, 1e-4f);
    EXPECT_NEAR(half.y, 1.45f, 1e-4f);
    EXPECT_NEAR(half.z, 0.5f, 1e-4f);
    PlayerLoop::RunFrames(3);  // past the play time: it stays
    EXPECT_EQ(point->m_eCatchPosType, IK_CATCHPOS_TYPE::eIKCT_NONE);
    EXPECT_FALSE(point->m_Timer.ACTIVE());
}

TEST_F(PlayerIKTest, ACatchWithoutACatchPointLeavesTheTargetsAlone) {
    ik->SetPlayerLookIK(ball->transform());
    ik->ActiveIKCatchPos(Vector3(0.2f, 0, 0), Vector3::zero(), 0.1f, 0.1f, true);
    EXPECT_EQ(ik->CATCH_POINT(), nullptr);
    EXPECT_EQ(ik->m_LookTarget.get(), ball->transform());
    EXPECT_FALSE(ik->m_bActiveLeftHandIK);
}

}  // namespace
}  // namespace ballpark
