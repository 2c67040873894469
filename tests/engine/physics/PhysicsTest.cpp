/*
 * Casts rays at box and mesh colliders and checks what is hit, where, and under which limits.
 * Creating a game object with a collider is enough to make it a target, because Physics works on
 * the colliders of the one global Scene. The fixture therefore empties that Scene around each
 * test, and its helpers build targets at known places on the z axis. A test that calls
 * Scene::Reset halfway starts over with new colliders and no longer uses the earlier pointers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

class PhysicsTest : public ::testing::Test {
protected:
    // The Scene outlives the fixture object, so a collider left behind by one test would be hit by
    // rays of the next. Resetting on both sides also protects this suite from leftovers of others.
    void SetUp() override { Scene::Reset(); }
    void TearDown() override { Scene::Reset(); }

    // A 2 x 2 x 2 box centred at (0, 0, 10) on the given layer.
    static BoxCollider* Box(const char* name, int layer = 0, Vector3 position = {0, 0, 10}) {
        GameObject* go = GameObject::Create(name);
        go->layer(layer);
        go->transform()->position(position);
        auto* box = go->AddComponent<BoxCollider>();
        // With the default position the near face lies at z = 9, which is where the distance of 9
        // in the tests comes from.
        box->size({2, 2, 2});
        return box;
    }

    // One triangle in the plane z = 5 whose front face looks toward -z (toward the origin).
    static MeshCollider* Wall(int layer = 0) {
        GameObject* go = GameObject::Create("wall");
        go->layer(layer);
        auto* mesh = go->AddComponent<MeshCollider>();
        // The winding decides the front: (0, 20, 0) x (20, 0, 0) = (0, 0, -400), so the normal
        // points toward -z. Reordering the indices to 0, 2, 1 would turn the face away. The
        // triangle covers x + y <= 0 within the square, with the origin's projection exactly on
        // its long edge.
        mesh->SetMesh({{-10, -10, 5}, {-10, 10, 5}, {10, -10, 5}}, {0, 1, 2});
        return mesh;
    }
};

TEST_F(PhysicsTest, BoxHitGivesPointNormalDistanceAndCollider) {
    BoxCollider* box = Box("box");
    RaycastHit hit;
    // The distance must come out as 9 world units, not 1.8 multiples of the given direction.
    // ASSERT stops the test on a miss, since the fields of hit would then mean nothing.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 5}, 100.0f, Physics::AllLayers, hit));  // direction normalised
    EXPECT_FLOAT_EQ(hit.distance, 9.0f);
    EXPECT_TRUE(hit.point.Equals({0, 0, 9}));
    EXPECT_TRUE(hit.normal.Equals({0, 0, -1}));
    EXPECT_EQ(hit.collider, box);
    EXPECT_EQ(hit.gameObject(), box->gameObject());
    // A box has no triangles, which is reported as -1.
    EXPECT_EQ(hit.triangleIndex, -1);
}

TEST_F(PhysicsTest, BoxFollowsRotatedScaledParentAndMovedTransform) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->rotation(Quaternion::AngleAxis(90.0f, Vector3::up()));  // +z turns to +x
    parent->transform()->localScale({2, 2, 2});
    GameObject* child = GameObject::Create("child", parent->transform());
    // The parent scales the offset 5 to 10 and then turns +z to +x. The box's half size grows from
    // 0.5 to 1, so its near face is at x = 9.
    child->transform()->localPosition({0, 0, 5});  // world (10, 0, 0)
    child->AddComponent<BoxCollider>();              // 1 x 1 x 1 local: 2 x 2 x 2 in the world
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 100.0f, Physics::AllLayers, hit));
    EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-5f);
    EXPECT_NEAR(hit.normal.y, 0.0f, 1e-5f);
    EXPECT_NEAR(hit.normal.z, 0.0f, 1e-5f);

    // The move comes after a cast on purpose: a world form kept from the first cast would still
    // answer 9 instead of 19.
    child->transform()->position({20, 0, 0});  // the cached world form follows
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 100.0f, Physics::AllLayers, hit));
    EXPECT_NEAR(hit.distance, 19.0f, 1e-4f);
}

TEST_F(PhysicsTest, NoHitFromInsideABox) {
    Box("box");
    EXPECT_FALSE(Physics::Raycast({0, 0, 10}, {0, 0, 1}, 100.0f));
    // An off-centre start with the opposite direction shows that the rule does not depend on the
    // centre or on the heading.
    EXPECT_FALSE(Physics::Raycast({0, 0.5f, 9.5f}, {0, 0, -1}, 100.0f));
    // Starting on the face and going in counts, at distance 0.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 9}, {0, 0, 1}, 100.0f, Physics::AllLayers, hit));
    EXPECT_EQ(hit.distance, 0.0f);
}

TEST_F(PhysicsTest, HitAtExactlyMaxDistanceCounts) {
    Box("box");
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 9.0f));
    // nextafter gives the largest float below 9, so the two casts pin the limit as inclusive with
    // no slack.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, std::nextafter(9.0f, 0.0f)));
    Scene::Reset();
    Wall();
    // This ray meets the triangle at (0, 0, 5), right on its long edge, so the edge has to count
    // as part of the face.
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 5.0f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, std::nextafter(5.0f, 0.0f)));
}

TEST_F(PhysicsTest, MeshTrianglesAreHitOnTheirFrontFaceOnly) {
    MeshCollider* wall = Wall();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-1, -2, 0}, {0, 0, 1}, 100.0f, Physics::AllLayers, hit));
    EXPECT_EQ(hit.collider, wall);
    EXPECT_EQ(hit.triangleIndex, 0);
    EXPECT_TRUE(hit.point.Equals({-1, -2, 5}));
    EXPECT_TRUE(hit.normal.Equals({0, 0, -1}));
    EXPECT_FALSE(Physics::Raycast({-1, -2, 10}, {0, 0, -1}, 100.0f));  // from behind
    // Here x + y = 18, beyond the long edge where x + y = 0, though the point is still inside the
    // bounding square.
    EXPECT_FALSE(Physics::Raycast({9, 9, 0}, {0, 0, 1}, 100.0f));    // outside the triangle
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 100.0f));    // parallel to it
}

TEST_F(PhysicsTest, LayerMaskSelectsColliders) {
    Box("fence", 10);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, 1 << 10));
    // 1792 is 1024 + 512 + 256, the bits for layers 10, 9 and 8, so a mask with several layers
    // still picks out layer 10.
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, 1792));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, 1 << 9));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, 0));
}

TEST_F(PhysicsTest, NearestHitWinsAndTiesGoToTheFirstCollider) {
    // The far box is created first, so returning the first hit found instead of the nearest would
    // fail here.
    Box("far", 0, {0, 0, 30});
    BoxCollider* nearBox = Box("near", 0, {0, 0, 10});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, Physics::AllLayers, hit));
    EXPECT_EQ(hit.collider, nearBox);

    Scene::Reset();
    BoxCollider* first = Box("first");
    Box("second");  // the same box again
    // Both boxes are hit at distance 9. Only a strictly smaller distance may replace the current
    // best, or the second box would win.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, Physics::AllLayers, hit));
    EXPECT_EQ(hit.collider, first);
}

TEST_F(PhysicsTest, InactiveDisabledDestroyedAndTemplateCollidersAreNotHit) {
    BoxCollider* box = Box("box");
    box->enabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f));
    box->enabled(true);
    box->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f));
    box->gameObject()->SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f));
    // Destroy hides the collider from rays at once, but the collider count is checked for zero
    // only after EndOfFrame.
    Object::Destroy(box->gameObject());
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f));
    Scene::EndOfFrame();
    EXPECT_EQ(Physics::colliderCount(), 0);

    GameObject* templ = GameObject::CreateTemplate("templ");
    // The template stands exactly in the ray's path, so the miss is due to its being a template;
    // the copy takes over this position and is hit.
    templ->transform()->position({0, 0, 10});
    templ->AddComponent<BoxCollider>();
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f));
    Object::Instantiate(templ);  // the copy is a scene object with its own collider
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f));
}

TEST_F(PhysicsTest, DegenerateRaysMeetNothing) {
    Box("box");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 100.0f));
    // A direction this short is treated like the zero vector instead of being scaled up to unit
    // length.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1e-6f}, 100.0f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, -1.0f));
    // Comparisons with NaN are false, so a test written only as "distance > max means miss" would
    // let this ray through.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, nan));
    EXPECT_FALSE(Physics::Raycast({nan, 0, 0}, {0, 0, 1}, 100.0f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {nan, 0, 1}, 100.0f));
    // The box is in reach, so this cast confirms that the misses before it come from the bad
    // arguments, and that an infinite limit is valid.
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, Mathf::Infinity));
}

TEST_F(PhysicsTest, BadMeshIsRefused) {
    GameObject* go = GameObject::Create("m");
    auto* mesh = go->AddComponent<MeshCollider>();
    // Two indices do not make a whole triangle; the next call has three, but index 1 is past the
    // only vertex.
    EXPECT_THROW(mesh->SetMesh({{0, 0, 0}}, {0, 0}), std::invalid_argument);
    EXPECT_THROW(mesh->SetMesh({{0, 0, 0}}, {0, 0, 1}), std::invalid_argument);
    EXPECT_FALSE(Physics::Raycast({0, 0, -1}, {0, 0, 1}, 100.0f));  // an empty mesh meets nothing
}

}  // namespace
