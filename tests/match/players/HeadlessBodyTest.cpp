/*
 * Checks TBAEAIObject as a body that needs no rendered figure: placement, facing, and the hand
 * points used for throws and catches. Placement feeds the other results, because dummy positions
 * are offsets turned by the facing and added to the position. PlayAnimation changes only which
 * offset is looked up, through the motion list of the owner and the shared throw table. The scene
 * and that table are global state, so the tests that set them also reset them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Scene.h"
#include "match/players/PlayerTables.h"
#include "match/players/TBAEAIObject.h"
#include "match/players/TBAEPlayer.h"
#include "presentation/TestStadium.h"

namespace ballpark {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(TBAEAIObjectTest, FreshBody) {
    TBAEAIObject body;
    EXPECT_EQ(body.GetPosition(), Vector3::zero());
    ExpectNear(body.GetForward(), Vector3(0, 0, 1));
    EXPECT_EQ(body.LAST_MOTION(), PLAYER_MOTION_TYPE::ePMT_NONE);
    EXPECT_EQ(body.EOBJ_TYPE(), OBJ_TYPE::eOT_AIOBJECT);
    ExpectNear(body.GetDummyPosition(DUMMY_TYPE::eDT_THROW, false), Vector3(0, 1.5f, 0));
    EXPECT_EQ(body.GetDummyPosition(DUMMY_TYPE::eDT_CATCH, false), Vector3::zero());
    EXPECT_EQ(body.GetDummyName(DUMMY_TYPE::eDT_THROW, true), "LThrow");
    EXPECT_EQ(body.GetDummyName(DUMMY_TYPE::eDT_CATCH, false), "RCatch");
    EXPECT_EQ(body.GetDummyName(DUMMY_TYPE::eDT_SHADOW, false), "NO_NAME");
}

TEST(TBAEAIObjectTest, PlacementClampsToGround) {
    const struct { Vector3 in, out; } cases[] = {
        {{2, 0.8f, 10}, {2, 0, 10}}, {{2, -0.5f, 10}, {2, -0.5f, 10}}, {{-40, 3, 80}, {-40, 0, 80}},
        {{0, 0, 18.44f}, {0, 0, 18.44f}},  // the mound box without a stadium: no hit, the point stays
    };
    // A new body for each case keeps one placement from influencing the next.
    for (auto c : cases) {
        TBAEAIObject body;
        body.SetPosition(c.in);
        ExpectNear(body.GetPosition(), c.out);
    }
}

// The scene is rebuilt around this test because the lift comes from the stadium's mound, not from
// the body itself.
TEST(TBAEAIObjectTest, MoundRayLiftsTheBody) {
    engine::Scene::Reset();
    TestStadium::Build();
    TBAEAIObject body;
    body.SetPosition(Vector3(0, 0, 18.44f));
    EXPECT_NEAR(body.GetPosition().y, 0.25f, 1e-4f);
    body.SetPosition(Vector3(0, 0, 25.0f));  // outside the mound box: no ray
    EXPECT_EQ(body.GetPosition().y, 0.0f);
    engine::Scene::Reset();
}

TEST(TBAEAIObjectTest, Facing) {
    TBAEAIObject body;
    body.SetPosition(Vector3(1, 0, 1));
    body.LookAt(Vector3(1, 5, 1));  // own place: +z
    ExpectNear(body.GetForward(), Vector3(0, 0, 1));
    body.LookAt(Vector3(5, 2, 1), 0.5f, true);  // timed turn: at once, target on the ground
    ExpectNear(body.GetForward(), Vector3(1, 0, 0));
    // GetReposition turns a local offset by the facing: one unit forward becomes +x while the body
    // looks along +x.
    ExpectNear(body.GetReposition(Vector3(0, 0, 1)), Vector3(1, 0, 0));
    // Two units forward from (1, 0, 1) end at (3, 0, 1).
    body.ApplyReposition(Vector3(0, 0, 2));
    ExpectNear(body.GetPosition(), Vector3(3, 0, 1));
    // The target lies towards +z, so turning the back to it leaves the body facing -z.
    body.LookAtBack(Vector3(3, 0, 10));
    ExpectNear(body.GetForward(), Vector3(0, 0, -1));
    ExpectNear(body.VectorInvRotate(body.VectorRotate(Vector3(1, 2, 3))), Vector3(1, 2, 3));
    body.Destroy();
    EXPECT_EQ(body.GetPosition(), Vector3::zero());
    ExpectNear(body.GetForward(), Vector3(0, 0, 1));
}

TEST(TBAEAIObjectTest, ThrowHandFromTheLastMotionRow) {
    SIThrowCatchTBL throwCatch;
    SIThrowCatchData row;
    row.AnimID = 600026;  // the infield normal throw
    row.v3LPos = Vector3(-0.3f, 1.6f, 0.2f);
    row.v3RPos = Vector3(0.3f, 1.7f, 0.1f);
    throwCatch.m_ThrowCatchList.Add(row.AnimID, row);
    // The table is a local object, so the pointer is withdrawn at the end of the test before the
    // table goes out of scope.
    PlayerTables::UseTables(&throwCatch, nullptr);

    TBAEPlayer owner;
    owner.BuildMotionList(false);
    TBAEAIObject body;
    body.Initialize(&owner);
    body.SetPosition(Vector3(10, 0, 20));
    body.LookAt(Vector3(20, 0, 20));  // facing +x
    body.PlayAnimation(PLAYER_MOTION_TYPE::ePMT_DI_THROW_NORMAL, 1.0f, 0.0f);
    EXPECT_EQ(body.LAST_MOTION(), PLAYER_MOTION_TYPE::ePMT_DI_THROW_NORMAL);
    // With the body facing +x, local z runs along world x and local x along world -z. The right
    // hand (0.3, 1.7, 0.1) therefore gives x = 10 + 0.1 and z = 20 - 0.3.
    ExpectNear(body.GetDummyPosition(DUMMY_TYPE::eDT_THROW, false), Vector3(10.1f, 1.7f, 19.7f));
    ExpectNear(body.GetDummyPosition(DUMMY_TYPE::eDT_THROW, true), Vector3(10.2f, 1.6f, 20.3f));
    body.PlayAnimation(PLAYER_MOTION_TYPE::ePMT_DC_RUN, 1.0f, 0.0f);  // no row
    ExpectNear(body.GetDummyPosition(DUMMY_TYPE::eDT_THROW, false), Vector3(10, 1.5f, 20));
    PlayerTables::UseTables(nullptr, nullptr);
}

}  // namespace
}  // namespace ballpark
