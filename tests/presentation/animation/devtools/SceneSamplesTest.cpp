// The trial scenes' scripts: the reposition run, the bat on a stick and its zone, the pointer spin
// and the ellipse test.
#include "presentation/animation/devtools/SceneSamples.h"

#include <gtest/gtest.h>

#include "engine/loop/PlayerLoop.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "match/players/SmoothRotator.h"
#include "support/tables/GameUtilFixture.h"

namespace ballpark {
namespace {

class SceneSamplesTest : public test::GameUtilFixture {
protected:
    void SetUp() override {
        GameUtilFixture::SetUp();
        engine::Time::Reset();
    }
};

TEST_F(SceneSamplesTest, TheRepositionRunStopsTheStartDistanceShortAndThenStandsOnTheTarget) {
    const Vector3 end = RepositionSample::RunEnd(Vector3(0, 0, 0), Vector3(10, 0, 0), 2.0f);
    EXPECT_TRUE(end.Equals(Vector3(8, 0, 0)));
    EXPECT_NEAR(RepositionSample::RunTime(Vector3(0, 0, 0), end), 1.08f, 1e-5f);

    GameObject* figure = GameObject::Create("Fielder");
    auto* sample = figure->AddComponent<RepositionSample>();
    sample->m_Player = figure->AddComponent<Animator>();
    sample->v3TargetPos = Vector3(10, 0, 0);
    sample->StartMove(2.0f);
    EXPECT_NEAR(sample->m_fMoveTime, 1.08f, 1e-5f);
    while (sample->m_MoveTimer.TIME() < 0.5f) engine::PlayerLoop::RunFrames(1);
    EXPECT_NEAR(figure->transform()->position().x, 8.0f * sample->m_MoveTimer.TIME() / 1.08f, 1e-4f);
    EXPECT_NEAR(figure->transform()->forward().x, 1.0f, 1e-5f) << "facing the target";
    for (int k = 0; k < 200 && sample->m_MoveTimer.ACTIVE(); ++k) engine::PlayerLoop::RunFrames(1);
    EXPECT_TRUE(figure->transform()->position().Equals(Vector3(10, 0, 0)));
    EXPECT_FALSE(sample->OnRepositionMove()) << "no tables: no reposition row";

    // The table's row 500014 gives the start distance: its start offset (0, 0, 2) is 2 long.
    tables["TBL/SIRepositionTBL"] = {test::TableRow({"500014", "DC_Run", "0", "2", "0", "0"})};
    StartRegistry();
    figure->transform()->position(Vector3(5, 0, 5));
    ASSERT_TRUE(sample->OnRepositionMove());
    EXPECT_TRUE(sample->v3FinPos.Equals(Vector3(8, 0, 0)));
    EXPECT_NEAR(sample->m_fMoveTime, 1.08f, 1e-5f);
    EXPECT_TRUE(figure->transform()->position().Equals(Vector3(0, 0, 0))) << "the run starts at the start";
}

TEST_F(SceneSamplesTest, TheBatRollsByHeightAndTheZoneHoldsThePoint) {
    struct Roll {
        float y;
        bool left;
        float degrees;
    };
    for (const Roll r : {Roll{0.42f, true, 20}, Roll{0.2f, true, 20}, Roll{0.75f, true, 10}, Roll{1.08f, true, 0},
                         Roll{1.3f, true, 0}, Roll{0.75f, false, -10}}) {
        EXPECT_NEAR(BatSample::BatRoll(Vector2(0, r.y), r.left), r.degrees, 1e-4f) << r.y << " " << r.left;
    }
    EXPECT_TRUE(BatSample::CropStrikeZone(Vector2(0.5f, 0.2f)).Equals(Vector2(0.26f, 0.42f)));
    EXPECT_TRUE(BatSample::CropStrikeZone(Vector2(-0.3f, 1.2f)).Equals(Vector2(-0.26f, 1.08f)));

    auto* sample = GameObject::Create("Bats")->AddComponent<BatSample>();
    sample->m_BatL = GameObject::Create("BatL");
    sample->m_BatR = GameObject::Create("BatR");
    sample->m_bLeft = true;
    engine::PlayerLoop::RunFrames(1);
    EXPECT_TRUE(sample->m_BatL->activeSelf());
    EXPECT_FALSE(sample->m_BatR->activeSelf());
    sample->OnStickChange(Vector2(0.1f, 0.2f));
    EXPECT_NEAR(sample->m_BatL->transform()->position().x, 0.1f, 1e-6f);
    EXPECT_NEAR(sample->m_BatL->transform()->position().y, 0.95f, 1e-6f);
}

TEST_F(SceneSamplesTest, ThePointerSpinTurnsByItsRatio) {
    for (const float ratio : {1.0f, 2.0f}) {
        auto* spin = GameObject::Create("Spin")->AddComponent<MouseSpinObject>();
        spin->fRatio = ratio;
        spin->OnPress(Vector2(1, 0), Vector2(0, 0));
        spin->OnDrag(Vector2(0, 1), Vector2(0, 0));  // a quarter turn around the object
        EXPECT_NEAR(spin->fLastAngle, 90.0f * ratio, 1e-3f);
        EXPECT_NEAR(Quaternion::Angle(spin->transform()->rotation(), Quaternion::AngleAxis(90.0f * ratio, Vector3::up())),
                    0.0f, 1e-2f);
    }
}

TEST_F(SceneSamplesTest, TheSmoothTurnTakesHalfTheClipAndEndsFacingTheTarget) {
    GameObject* player = GameObject::Create("Player");
    auto* rotator = player->AddComponent<SmoothRotator>();
    auto* sample = GameObject::Create("Sample")->AddComponent<SmoothRSampling>();
    sample->m_Player = rotator;
    sample->m_StartObject = GameObject::Create("Start");
    sample->m_StartObject->transform()->position(Vector3(0, 3, 5));
    sample->m_TargetObject = GameObject::Create("Target");
    sample->m_TargetObject->transform()->position(Vector3(5, 2, 0));
    sample->m_Clip = {"Turn", 1.2f, false, {}};
    engine::PlayerLoop::RunFrames(1);
    sample->OnReset();
    EXPECT_NEAR(player->transform()->forward().z, 1.0f, 1e-5f) << "facing the start's ground point";
    sample->OnLookAt();
    EXPECT_FLOAT_EQ(rotator->DURATION(), 0.6f);
    for (int k = 0; k < 100; ++k) engine::PlayerLoop::RunFrames(1);
    EXPECT_NEAR(player->transform()->forward().x, 1.0f, 1e-3f) << "facing the target's ground point";
}

TEST_F(SceneSamplesTest, AnEllipsesEdgeCountsAsInside) {
    auto* sample = GameObject::Create("Ellipse")->AddComponent<EllipseSample>();
    sample->m_Contact = GameObject::Create("Contact")->AddComponent<RectTransform>();
    sample->m_MajorAxis = 4.0f;
    sample->m_MinorAxis = 2.0f;
    sample->m_BallPos = GameObject::Create("Ball")->AddComponent<RectTransform>();
    sample->m_LogText = GameObject::Create("Log")->AddComponent<engine::Text>();
    sample->m_LogText2 = GameObject::Create("Log2")->AddComponent<engine::Text>();
    sample->m_BallPos->transform()->position(Vector3(2, 0, 0));  // on the edge: the sum is exactly 1
    engine::PlayerLoop::RunFrames(1);
    EXPECT_EQ(sample->m_LogText->text(), "-2.000");
    EXPECT_EQ(sample->m_LogText2->text(), "1.111");
    sample->m_BallPos->transform()->position(Vector3(3, 0, 0));
    engine::PlayerLoop::RunFrames(1);
    EXPECT_EQ(sample->m_LogText->text(), "2.250");
    EXPECT_EQ(sample->m_LogText2->text(), "1.111") << "keeps its last value";
}

}  // namespace
}  // namespace ballpark
