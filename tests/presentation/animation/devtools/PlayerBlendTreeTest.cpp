// The run-blend tester: a straight run's duration and "Speed" curve, a run of no length, the band
// lookup, and a path run that ends exactly at the target.
#include "presentation/animation/devtools/PlayerBlendTree.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/input/Input.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/render/Gizmos.h"
#include "support/RegistryFixture.h"

namespace ballpark {
namespace {

constexpr double kFrame = 1.0 / 16.0;  // exact in binary, so the elapsed times add up exactly

class PlayerBlendTreeTest : public test::RegistryFixture {
protected:
    void SetUp() override {
        RegistryFixture::SetUp();
        Time::UseVirtualClock(kFrame);
        GameObject* figure = GameObject::Create("Figure");
        animator = figure->AddComponent<Animator>();
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddLayer("Base Layer");
        controller->AddState(engine::AnimatorState("Idle", {"Idle", 1.0f, true, {}}));
        controller->AddState(engine::AnimatorState("Run_Blend 0", {"Run_Blend 0", 1.0f, true, {}}));
        controller->AddParameter("Speed", engine::AnimatorControllerParameterType::Float);
        animator->runtimeAnimatorController(controller);
        tester = GameObject::Create("Tester")->AddComponent<PlayerBlendTree>();
        tester->m_Player = animator;
        PlayerLoop::RunFrames(1);  // started: both runs stopped
        Input::Reset();
    }
    float Speed() const { return animator->GetFloat("Speed"); }
    float Z() const { return animator->transform()->position().z; }

    Animator* animator = nullptr;
    PlayerBlendTree* tester = nullptr;
};

TEST_F(PlayerBlendTreeTest, ATwentyMetreRunLastsTwoPointSevenSecondsAndSlowsOverTheLastMetre) {
    tester->v3TargetPos = Vector3(0, 0, 20);
    tester->OnRun();
    EXPECT_FLOAT_EQ(tester->m_fReacTime, 2.7f);
    // Frame 41 (2.5625 s) is short of 19 m: full speed.
    PlayerLoop::RunFrames(41);
    EXPECT_LT(Z(), 19.0f);
    EXPECT_FLOAT_EQ(Speed(), 1.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run_Blend 0"));
    // Past 19 m the blend falls linearly toward 0 at 20 m.
    PlayerLoop::RunFrames(1);
    EXPECT_GT(Z(), 19.0f);
    EXPECT_NEAR(Speed(), 20.0f - Z(), 1e-4f);
    PlayerLoop::RunFrames(1);  // 2.6875 s: still running
    EXPECT_GT(Speed(), 0.0f);
    EXPECT_TRUE(tester->m_ReduceTimer.ACTIVE());
    PlayerLoop::RunFrames(1);  // 2.75 s: ended
    EXPECT_FALSE(tester->m_ReduceTimer.ACTIVE());
    EXPECT_FLOAT_EQ(Speed(), PlayerBlendTree::kEndedSpeed);
}

TEST_F(PlayerBlendTreeTest, ARunOfNoLengthEndsAtTheNextStep) {
    tester->v3StartPos = tester->v3TargetPos = Vector3(3, 0, 3);
    tester->OnRun();
    EXPECT_EQ(tester->m_fReacTime, 0.0f);
    PlayerLoop::RunFrames(1);
    EXPECT_FALSE(tester->m_ReduceTimer.ACTIVE());
    EXPECT_FLOAT_EQ(Speed(), PlayerBlendTree::kEndedSpeed);
}

TEST_F(PlayerBlendTreeTest, FindRunTypeByBand) {
    tester->SetRateValue(PLAYER_RUN_TYPE::ePRT_RUN, 0.0f, 8.0f);
    tester->SetRateValue(PLAYER_RUN_TYPE::ePRT_REDUCE, 8.0f, 10.0f);
    tester->SetRateValue(PLAYER_RUN_TYPE::ePRT_MAX, 1.0f, 2.0f);  // no such band: ignored
    float rate = 0.0f;
    EXPECT_EQ(tester->FindRunType(0.0f, rate), PLAYER_RUN_TYPE::ePRT_RUN);
    EXPECT_EQ(rate, 1.0f);
    EXPECT_EQ(tester->FindRunType(9.0f, rate), PLAYER_RUN_TYPE::ePRT_REDUCE);
    EXPECT_FLOAT_EQ(rate, 0.5f);
    EXPECT_EQ(tester->FindRunType(12.0f, rate), PLAYER_RUN_TYPE::ePRT_REDUCE);
    EXPECT_EQ(rate, 0.0f);
    // A reduce band without width has stopped the runner.
    tester->SetRateValue(PLAYER_RUN_TYPE::ePRT_REDUCE, 10.0f, 10.0f);
    EXPECT_EQ(tester->FindRunType(10.0f, rate), PLAYER_RUN_TYPE::ePRT_REDUCE);
    EXPECT_EQ(rate, 0.0f);
}

TEST_F(PlayerBlendTreeTest, APathRunSwingsOutAndEndsExactlyAtTheTarget) {
    tester->v3TargetPos = Vector3(0, 0, 12);
    tester->m_bLeft = true;
    tester->m_bUseBezier = true;
    tester->OnSplineMove();
    // The last path point is 1 m before the target, off to the left (-x) by the swing angle.
    EXPECT_GT(tester->fYAngle, 0.0f);
    EXPECT_NEAR(Vector3::Distance(tester->m_v3SplinePos[3], tester->v3TargetPos), 1.0f, 1e-4f);
    EXPECT_LT(tester->m_v3SplinePos[3].x, 0.0f);
    PlayerLoop::RunFrames(13);  // halfway through the 1.62 s run
    EXPECT_LT(animator->transform()->position().x, 0.0f);
    EXPECT_FLOAT_EQ(Speed(), 1.0f);
    PlayerLoop::RunFrames(14);
    EXPECT_FALSE(tester->m_SplineTimer.ACTIVE());
    EXPECT_EQ(animator->transform()->position(), Vector3(0, 0, 12));
    EXPECT_FLOAT_EQ(Speed(), PlayerBlendTree::kEndedSpeed);
}

// The scene view shows the path and where it ends: the Bezier curve through the four points from the
// start to the last point, then a white line from the target one metre toward the start turned by the
// swing angle (to the last path point) and a grey 0.2 m cube there. Inactive, it draws nothing.
TEST_F(PlayerBlendTreeTest, TheSceneViewShowsThePathAndItsEnd) {
    tester->v3TargetPos = Vector3(0, 0, 12);
    tester->m_bLeft = true;
    tester->OnSplineMove();
    engine::Gizmos::DrawScene();
    const auto& draws = engine::Gizmos::Draws();
    std::vector<engine::GizmoDraw> curve;
    for (const auto& draw : draws)
        if (draw.color == Color::yellow()) curve.push_back(draw);
    ASSERT_EQ(curve.size(), static_cast<size_t>(PlayerBlendTree::kPathGizmoSegments));
    EXPECT_EQ(curve.front().a, tester->v3StartPos);
    EXPECT_LT(Vector3::Distance(curve.back().b, tester->m_v3SplinePos[3]), 1e-4f);
    for (size_t i = 1; i < curve.size(); ++i) EXPECT_EQ(curve[i].a, curve[i - 1].b);
    ASSERT_GE(draws.size(), 2u);
    const engine::GizmoDraw& line = draws[draws.size() - 2];
    const engine::GizmoDraw& cube = draws.back();
    EXPECT_EQ(line.kind, engine::GizmoDraw::Kind::Line);
    EXPECT_EQ(line.color, Color::white());
    EXPECT_EQ(line.a, tester->v3TargetPos);
    EXPECT_LT(Vector3::Distance(line.b, tester->m_v3SplinePos[3]), 1e-4f);
    EXPECT_EQ(cube.kind, engine::GizmoDraw::Kind::Cube);
    EXPECT_EQ(cube.color, Color::grey());
    EXPECT_EQ(cube.a, line.b);
    EXPECT_EQ(cube.b, Vector3(0.2f, 0.2f, 0.2f));

    tester->enabled(false);
    engine::Gizmos::DrawScene();
    EXPECT_TRUE(engine::Gizmos::Draws().empty());
}

TEST_F(PlayerBlendTreeTest, FunctionKeysSlowAndRestoreTime) {
    Input::InjectKey(KeyCode::F1, true);
    PlayerLoop::RunFrames(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
    Input::InjectKey(KeyCode::F1, false);
    Input::InjectKey(KeyCode::F2, true);
    PlayerLoop::RunFrames(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace ballpark
