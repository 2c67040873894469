// The trial scenes' scripts: the reposition run, the bat on a stick and its zone, the pointer spin
// and the ellipse test.
#include "presentation/animation/devtools/SceneSamples.h"
#include "presentation/animation/devtools/SampleHolders.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/render/Gizmos.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "match/players/SmoothRotator.h"
#include "support/tables/GameUtilFixture.h"

namespace ballpark {
namespace {

// Drives the trial scenes' scripts through their public calls or by running frames, then reads
// back transforms, texts and gizmo draws. Time and input are shared by the whole process, so both
// are reset before each test, and input again afterwards so that an injected pointer does not
// reach the next one. The game tables stay empty unless a test fills them and starts the registry.
class SceneSamplesTest : public test::GameUtilFixture {
protected:
    void SetUp() override {
        GameUtilFixture::SetUp();
        engine::Time::Reset();
        engine::Input::Reset();
    }
    void TearDown() override {
        engine::Input::Reset();
        GameUtilFixture::TearDown();
    }
};

TEST_F(SceneSamplesTest, TheRepositionRunStopsTheStartDistanceShortAndThenStandsOnTheTarget) {
    // The end lies on the line from start to target, short by the given distance: 10 - 2 = 8.
    // Those 8 m take 1.08 s, or 0.135 s per metre.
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
    // The figure moves evenly over the shortened run, so its place is 8 m times the share of 1.08
    // s that has passed.
    EXPECT_NEAR(figure->transform()->position().x, 8.0f * sample->m_MoveTimer.TIME() / 1.08f, 1e-4f);
    EXPECT_NEAR(figure->transform()->forward().x, 1.0f, 1e-5f) << "facing the target";
    // The frame limit makes a run that never ends fail the next check and not hang the test.
    for (int k = 0; k < 200 && sample->m_MoveTimer.ACTIVE(); ++k) engine::PlayerLoop::RunFrames(1);
    // On ending, the figure goes from the run's end at 8 to the target itself at 10.
    EXPECT_TRUE(figure->transform()->position().Equals(Vector3(10, 0, 0)));
    EXPECT_FALSE(sample->OnRepositionMove()) << "no tables: no reposition row";

    // The table's row 500014 gives the start distance: its start offset (0, 0, 2) is 2 long.
    tables["TBL/SIRepositionTBL"] = {test::TableRow({"500014", "DC_Run", "0", "2", "0", "0"})};
    // Started after the row is filled in, so that the tables are read with it.
    StartRegistry();
    // Moved away first, so that being back at the origin can only come from the new run.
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
    // The roll falls evenly from 20 degrees at height 0.42 to 0 at 1.08 and is held at those ends
    // beyond them. Halfway, at 0.75, it is 20 * 0.33 / 0.66 = 10, and the right-handed bat turns
    // the other way.
    for (const Roll r : {Roll{0.42f, true, 20}, Roll{0.2f, true, 20}, Roll{0.75f, true, 10}, Roll{1.08f, true, 0},
                         Roll{1.3f, true, 0}, Roll{0.75f, false, -10}}) {
        EXPECT_NEAR(BatSample::BatRoll(Vector2(0, r.y), r.left), r.degrees, 1e-4f) << r.y << " " << r.left;
    }
    // Each axis is limited on its own, to -0.26..0.26 across and 0.42..1.08 in height. The two
    // points together touch all four limits.
    EXPECT_TRUE(BatSample::CropStrikeZone(Vector2(0.5f, 0.2f)).Equals(Vector2(0.26f, 0.42f)));
    EXPECT_TRUE(BatSample::CropStrikeZone(Vector2(-0.3f, 1.2f)).Equals(Vector2(-0.26f, 1.08f)));

    auto* sample = GameObject::Create("Bats")->AddComponent<BatSample>();
    sample->m_BatL = GameObject::Create("BatL");
    sample->m_BatR = GameObject::Create("BatR");
    sample->m_bLeft = true;
    // A frame has to pass before the bat for the chosen side is shown and the other one hidden.
    engine::PlayerLoop::RunFrames(1);
    EXPECT_TRUE(sample->m_BatL->activeSelf());
    EXPECT_FALSE(sample->m_BatR->activeSelf());
    sample->OnStickChange(Vector2(0.1f, 0.2f));
    EXPECT_NEAR(sample->m_BatL->transform()->position().x, 0.1f, 1e-6f);
    // The stick value is an offset from the zone's middle, whose height is (0.42 + 1.08) / 2 =
    // 0.75, so 0.2 gives 0.95.
    EXPECT_NEAR(sample->m_BatL->transform()->position().y, 0.95f, 1e-6f);
}

TEST_F(SceneSamplesTest, TheStickKnobFollowsThePointerOnTheStickAreaFromItsCentre) {
    auto* sample = GameObject::Create("Bats")->AddComponent<BatSample>();
    // The area covers the screen's (100, 100) to (300, 200), its pivot at the bottom left.
    auto* area = GameObject::Create("Area")->AddComponent<RectTransform>();
    area->pivot(Vector2(0, 0));
    area->sizeDelta(Vector2(200, 100));
    area->transform()->position(Vector3(100, 100, 0));
    auto* knob = GameObject::Create("Knob")->AddComponent<RectTransform>();
    // Hidden at first, so that the check after `OnShowStick` sees it being turned on.
    knob->gameObject()->SetActive(false);
    sample->m_BasePanel = area;
    sample->m_Stick = knob;

    engine::Input::InjectMousePosition(Vector2(150, 180));
    // The injected pointer position is taken up by a frame, so one runs before the stick reads it.
    engine::PlayerLoop::RunFrames(1);
    sample->OnShowStick();
    EXPECT_TRUE(knob->gameObject()->activeSelf());
    // The area's centre is (200, 150), and (150, 180) - (200, 150) = (-50, 30). The offset is from
    // the centre although the pivot is in a corner.
    EXPECT_TRUE(knob->transform()->localPosition().Equals(Vector3(-50, 30, 0)));

    sample->OnHideStick();
    engine::Input::InjectMousePosition(Vector2(400, 150));  // off the area: the knob stays put
    engine::PlayerLoop::RunFrames(1);
    sample->OnShowStick();
    // A pointer off the area still shows the knob, only without moving it.
    EXPECT_TRUE(knob->gameObject()->activeSelf());
    EXPECT_TRUE(knob->transform()->localPosition().Equals(Vector3(-50, 30, 0)));
}

TEST_F(SceneSamplesTest, ThePointerSpinTurnsByItsRatio) {
    for (const float ratio : {1.0f, 2.0f}) {
        // A new object for each ratio, so the second turn does not start from the first one's
        // rotation.
        auto* spin = GameObject::Create("Spin")->AddComponent<MouseSpinObject>();
        spin->fRatio = ratio;
        // The second argument is the object's centre. The press at (1, 0) is the zero angle, and
        // dragging to (0, 1) is 90 degrees, so the ratios give 90 and 180.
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
    // The marker is raised on purpose. If its height counted, the player at the origin would look
    // along (0, 3, 5) with a forward z of about 0.86, not 1. The target below is raised for the
    // same reason.
    sample->m_StartObject->transform()->position(Vector3(0, 3, 5));
    sample->m_TargetObject = GameObject::Create("Target");
    sample->m_TargetObject->transform()->position(Vector3(5, 2, 0));
    sample->m_Clip = {"Turn", 1.2f, false, {}};
    // Lets the components start before their buttons are used.
    engine::PlayerLoop::RunFrames(1);
    sample->OnReset();
    EXPECT_NEAR(player->transform()->forward().z, 1.0f, 1e-5f) << "facing the start's ground point";
    sample->OnLookAt();
    // Half of the 1.2 s clip.
    EXPECT_FLOAT_EQ(rotator->DURATION(), 0.6f);
    for (int k = 0; k < 100; ++k) engine::PlayerLoop::RunFrames(1);
    EXPECT_NEAR(player->transform()->forward().x, 1.0f, 1e-3f) << "facing the target's ground point";
}

TEST_F(SceneSamplesTest, AnEllipsesEdgeCountsAsInside) {
    auto* sample = GameObject::Create("Ellipse")->AddComponent<EllipseSample>();
    sample->m_Contact = GameObject::Create("Contact")->AddComponent<RectTransform>();
    // These are full lengths, so the half axes are 2 and 1. At x = 2 the sum is (2 / 2)^2 = 1,
    // with no rounding to blur the edge.
    sample->m_Contact_Size.majorAxis = 4.0f;
    sample->m_Contact_Size.minorAxis = 2.0f;
    sample->m_BallPos = GameObject::Create("Ball")->AddComponent<RectTransform>();
    sample->m_LogText = GameObject::Create("Log")->AddComponent<engine::Text>();
    sample->m_LogText2 = GameObject::Create("Log2")->AddComponent<engine::Text>();
    sample->m_BallPos->transform()->position(Vector3(2, 0, 0));  // on the edge: the sum is exactly 1
    engine::PlayerLoop::RunFrames(1);
    EXPECT_EQ(sample->m_LogText->text(), "-2.000");
    EXPECT_EQ(sample->m_LogText2->text(), "1.111");
    sample->m_BallPos->transform()->position(Vector3(3, 0, 0));
    engine::PlayerLoop::RunFrames(1);
    // Outside, the first text shows the sum itself: (3 / 2)^2 = 2.25. The second text is written
    // only for a point inside.
    EXPECT_EQ(sample->m_LogText->text(), "2.250");
    EXPECT_EQ(sample->m_LogText2->text(), "1.111") << "keeps its last value";
}

TEST_F(SceneSamplesTest, TheSkeletonViewDrawsTheRootAndALineFromEveryNodeToItsParent) {
    GameObject* root = GameObject::Create("Bip001");
    GameObject* spine = GameObject::Create("Spine");
    GameObject* head = GameObject::Create("Head");
    spine->transform()->SetParent(root->transform(), false);
    head->transform()->SetParent(spine->transform(), false);
    // Offsets from the parent: the spine stands at height 1 and the head at 1 + 0.5 = 1.5.
    spine->transform()->localPosition(Vector3(0, 1, 0));
    head->transform()->localPosition(Vector3(0, 0.5f, 0));
    auto* view = GameObject::Create("View")->AddComponent<ViewSkeleton>();
    view->rootNode = root->transform();
    // The second pass shows that the node list is filled only once; collecting again would make it
    // 6.
    for (int pass = 0; pass < 2; ++pass) {
        engine::Gizmos::DrawScene();
        EXPECT_EQ(view->childNodes.size(), 3u) << "collected once";
        const auto& draws = engine::Gizmos::Draws();
        // One cube for the root, then a line and a small cube for each of the two other nodes: 1 +
        // 2 * 2 = 5. The head's line is therefore at 3 and its cube at 4.
        ASSERT_EQ(draws.size(), 5u);
        EXPECT_EQ(draws[0].kind, engine::GizmoDraw::Kind::Cube);
        EXPECT_TRUE(draws[0].b.Equals(Vector3(0.1f, 0.1f, 0.1f)));
        EXPECT_TRUE(draws[0].color == Color::green());
        EXPECT_EQ(draws[1].kind, engine::GizmoDraw::Kind::Line);
        EXPECT_TRUE(draws[1].a.Equals(Vector3(0, 1, 0)));
        EXPECT_TRUE(draws[1].b.Equals(Vector3(0, 0, 0)));
        EXPECT_TRUE(draws[3].a.Equals(Vector3(0, 1.5f, 0)));
        EXPECT_TRUE(draws[3].b.Equals(Vector3(0, 1, 0)));
        EXPECT_TRUE(draws[4].color == Color::blue());
        EXPECT_TRUE(draws[4].b.Equals(Vector3(0.01f, 0.01f, 0.01f)));
    }
}

TEST_F(SceneSamplesTest, TheLineViewDrawsThroughItsPointsAtItsWidth) {
    GameObject* holder = GameObject::Create("Line");
    auto* renderer = holder->AddComponent<engine::LineRenderer>();
    // Turned off first, so the check below shows that the view turns it on. The points are world
    // positions, and in local space the line would move with its holder.
    renderer->useWorldSpace(false);
    auto* view = holder->AddComponent<LineView>();
    view->fWidth = 0.3f;
    engine::PlayerLoop::RunFrames(1);
    view->CreatePoints({Vector3(0, 0, 0), Vector3(1, 2, 3), Vector3(4, 0, 0)});
    EXPECT_TRUE(renderer->useWorldSpace());
    ASSERT_EQ(renderer->positionCount(), 3);
    EXPECT_TRUE(renderer->GetPosition(1).Equals(Vector3(1, 2, 3)));
    EXPECT_FLOAT_EQ(renderer->startWidth(), 0.3f);
    EXPECT_FLOAT_EQ(renderer->endWidth(), 0.3f);
}

TEST_F(SceneSamplesTest, TheFieldOnlyHoldersKeepTheirValuesInACopiedScene) {
    GameObject* scene = GameObject::CreateTemplate("SampleScene");
    auto* main = scene->AddComponent<Main>();
    main->_startVelocity = Vector3(1, 2, 3);
    auto* view = scene->AddComponent<SampleScrollView>();
    view->v2CenterPos = Vector2(4, 5);
    // Both components sit on the copied object, so the copy must refer to its own filter and not
    // keep pointing at the template's.
    scene->AddComponent<MeshBaker>()->m_MeshFilter2 = scene->AddComponent<engine::MeshFilter>();
    GameObject* copy = Instantiate(scene);
    EXPECT_TRUE(copy->GetComponent<Main>()->_startVelocity.Equals(Vector3(1, 2, 3)));
    EXPECT_TRUE(copy->GetComponent<SampleScrollView>()->v2CenterPos.Equals(Vector2(4, 5)));
    EXPECT_EQ(copy->GetComponent<MeshBaker>()->m_MeshFilter2.get(), copy->GetComponent<engine::MeshFilter>())
        << "a reference inside the copied scene points into the copy";
}

}  // namespace
}  // namespace ballpark
