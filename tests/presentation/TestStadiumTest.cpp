// The stadium built in code: what the ball flight's rays meet on each layer, at the heights the
// flight uses.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "match/physics/BBMath.h"
#include "presentation/TestStadium.h"

namespace ballpark {
namespace {

class TestStadiumTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Scene::Reset();
        TestStadium::Build();
    }
    void TearDown() override { engine::Scene::Reset(); }

    // The marker first met by a ray from (0, y, 0) along the heading, 200 m, on the mask.
    static MESH_TYPE Along(float heading, float y, int mask, float* distance = nullptr, float up = 0.0f) {
        const Vector3 dir = Quaternion::AngleAxis(heading, Vector3::up()) * Vector3(0, up, 1);
        Vector3 point;
        Vector3 normal;
        const Vector3 start(0, y, 0);
        const MeshType* m = BBMath::CalcIntersection(mask, start, start + dir.normalized() * 200.0f, point, normal);
        if (distance) *distance = Vector3(point.x, 0, point.z).magnitude();
        return m ? m->m_MeshType : MESH_TYPE::eMT_NONE;
    }
};

TEST_F(TestStadiumTest, FenceLineAndWalls) {
    for (float heading = -45.0f; heading <= 45.0f; heading += 2.5f) {
        for (float y : {0.05f, 0.1f, 2.9f}) {
            float d = 0.0f;
            EXPECT_EQ(Along(heading, y, BBMath::ciMaskFence, &d), MESH_TYPE::eMT_FENCE) << heading << " " << y;
            EXPECT_NEAR(d, TestStadium::FenceRadius(heading) - TestStadium::kFenceThickness / 2.0f, 0.5f) << heading;
        }
        // Above the fence the home-run wall stands on the same line, up to 30 m.
        EXPECT_EQ(Along(heading, 3.5f, BBMath::ciMask3DHomeRunFence), MESH_TYPE::eMT_HOMERUN_WALL) << heading;
        EXPECT_EQ(Along(heading, 29.5f, BBMath::ciMask3DHomeRunFence), MESH_TYPE::eMT_HOMERUN_WALL) << heading;
        EXPECT_EQ(Along(heading, 3.5f, BBMath::ciMaskFence), MESH_TYPE::eMT_NONE) << heading;
    }
    EXPECT_NEAR(TestStadium::FenceRadius(0.0f), 122.0f, 1e-4f);
    EXPECT_NEAR(TestStadium::FenceRadius(45.0f), 100.0f, 1e-4f);
    EXPECT_NEAR(TestStadium::FenceRadius(-22.5f), 111.0f, 1e-4f);
    // Foul territory is closed by fences as well, the backstop behind home plate with its net above.
    EXPECT_EQ(Along(70.0f, 0.05f, BBMath::ciMaskFence), MESH_TYPE::eMT_FENCE);
    EXPECT_EQ(Along(-120.0f, 0.05f, BBMath::ciMaskFence), MESH_TYPE::eMT_FENCE);
    float d = 0.0f;
    EXPECT_EQ(Along(180.0f, 0.05f, BBMath::ciMaskFence, &d), MESH_TYPE::eMT_FENCE);
    EXPECT_NEAR(d, -TestStadium::kBackstopZ - 0.15f, 0.01f);
    EXPECT_EQ(Along(180.0f, 8.0f, BBMath::ciMask3DHomeRunFence), MESH_TYPE::eMT_WIRE);
}

// Seen from straight above, the home-run wall covers the whole top of every fence section, across its
// thickness and along its length to the joints: no part of the fence's top is open to the sky, so a
// ball cannot bounce on it.
TEST_F(TestStadiumTest, HomeRunWallCoversTheWholeFenceTop) {
    auto onGround = [](float heading) {
        const float r = TestStadium::FenceRadius(heading);
        const float a = heading * 0.017453292f;
        return Vector3(r * std::sin(a), 0.0f, r * std::cos(a));
    };
    const float half = TestStadium::kFenceThickness / 2.0f - 0.01f;
    for (float h = -45.0f; h < 45.0f - 0.001f; h += TestStadium::kSectionDegrees) {
        const Vector3 a = onGround(h);
        const Vector3 b = onGround(h + TestStadium::kSectionDegrees);
        const Vector3 along = (b - a).normalized();
        const Vector3 across(along.z, 0.0f, -along.x);
        for (float f : {0.0f, 0.5f, 1.0f}) {
            for (float side : {-half, 0.0f, half}) {
                Vector3 top = a + (b - a) * f + across * side;
                top.y = TestStadium::kHomeRunWallTop + 5.0f;
                Vector3 p, n;
                const MeshType* m = BBMath::CalcIntersection(BBMath::ciMaskHomeRunFence, top,
                                                             Vector3(top.x, 0.0f, top.z), p, n);
                ASSERT_NE(m, nullptr) << h << " " << f << " " << side;
                EXPECT_EQ(m->m_MeshType, MESH_TYPE::eMT_HOMERUN_WALL) << h << " " << f << " " << side;
                EXPECT_NEAR(p.y, TestStadium::kHomeRunWallTop, 1e-3f) << h << " " << f << " " << side;
                // The fence alone is met at its top: the wall stands on it.
                m = BBMath::CalcIntersection(BBMath::ciMaskFence, top, Vector3(top.x, 0.0f, top.z), p, n);
                ASSERT_NE(m, nullptr) << h << " " << f << " " << side;
                EXPECT_NEAR(p.y, TestStadium::kFenceHeight, 1e-3f) << h << " " << f << " " << side;
            }
        }
    }
}

TEST_F(TestStadiumTest, StandsBehindTheWallAndTheBattersEye) {
    const int standsOnly = BBMath::MakeLayer(SCENE_LAYER::eSL_3D);
    // Looking from high above home plate down toward the outfield, the decks are met beyond the wall.
    for (float heading : {-40.0f, -20.0f, 15.0f, 30.0f}) {
        float d = 0.0f;
        EXPECT_EQ(Along(heading, 40.0f, standsOnly, &d, -0.22f), MESH_TYPE::eMT_STAND) << heading;
        EXPECT_GT(d, TestStadium::FenceRadius(heading));
    }
    EXPECT_EQ(Along(0.0f, 40.0f, standsOnly, nullptr, -0.22f), MESH_TYPE::eMT_NONE);  // the batter's eye
    EXPECT_EQ(Along(5.0f, 40.0f, standsOnly, nullptr, -0.22f), MESH_TYPE::eMT_NONE);
    // The decks face the field: a ray from behind and below passes through them.
    const Vector3 behind(0, 1, 170);
    Vector3 p, n;
    EXPECT_EQ(BBMath::CalcIntersection(standsOnly, Quaternion::AngleAxis(30.0f, Vector3::up()) * behind,
                                       Vector3(0, 30, 0), p, n),
              nullptr);
}

// The decks close round the park: behind each foul wall, behind the backstop and round the outside
// of the foul poles and the backstop's corners a ray straight down meets a deck at the height of
// its distance behind the wall; and no deck reaches over the field of play (inside the backstop,
// the foul walls and the fence), so the catcher keeps his room behind the plate.
TEST_F(TestStadiumTest, TheDecksCloseRoundTheParkOutsideTheFieldOfPlay) {
    using TS = TestStadium;
    const int standsOnly = BBMath::MakeLayer(SCENE_LAYER::eSL_3D);
    const auto onGround = [](float heading, float distance) {
        const float a = heading * 0.017453292f;
        return Vector3(distance * std::sin(a), 0.0f, distance * std::cos(a));
    };
    const Vector3 leftPole = onGround(-45.0f, TS::FenceRadius(45.0f)), rightPole = onGround(45.0f, TS::FenceRadius(45.0f));
    const Vector3 leftCorner(-TS::kBackstopHalfWidth, 0.0f, TS::kBackstopZ), rightCorner(TS::kBackstopHalfWidth, 0.0f, TS::kBackstopZ);
    // The deck met straight down from high over the ground point, and its height; none: -1.
    const auto deckAt = [&](const Vector3& at) {
        Vector3 p, n;
        const MeshType* m = BBMath::CalcIntersection(standsOnly, at + Vector3(0, 50, 0), at - Vector3(0, 1, 0), p, n);
        return m && m->m_MeshType == MESH_TYPE::eMT_STAND ? p.y : -1.0f;
    };
    // How far the point lies outside the wall from a to b (the field on the walk's right).
    const auto outside = [](const Vector3& a, const Vector3& b, const Vector3& p) {
        const Vector3 along = (b - a).normalized();
        return Vector3::Dot(p - a, Vector3(-along.z, 0.0f, along.x));
    };
    struct Wall {
        Vector3 a, b;
        const char* name;
    };
    for (const Wall& w : {Wall{leftCorner, leftPole, "the third-base line"}, Wall{rightCorner, leftCorner, "home plate"},
                          Wall{rightPole, rightCorner, "the first-base line"}})
        for (float f : {0.05f, 0.3f, 0.6f, 0.95f})
            for (float behind : {TS::kStandNear + 0.5f, 10.0f, TS::kStandFar - 0.5f}) {
                const Vector3 along = (w.b - w.a).normalized();
                const Vector3 at = w.a + (w.b - w.a) * f + Vector3(-along.z, 0.0f, along.x) * behind;
                EXPECT_NEAR(deckAt(at), TS::DeckHeight(behind), 0.05f) << w.name << " at " << f << ", " << behind << " m behind";
            }
    // Round the corners, out along every heading between the walls' and, at a pole, the outfield deck's.
    struct Corner {
        Vector3 at;
        float from, to;  // headings
        const char* name;
    };
    for (const Corner& c : {Corner{leftPole, -117.0f, -48.0f, "the left-field pole"},
                            Corner{leftCorner, -177.0f, -122.0f, "third base's corner"},
                            Corner{rightCorner, 122.0f, 177.0f, "first base's corner"},
                            Corner{rightPole, 48.0f, 117.0f, "the right-field pole"}})
        for (float h = c.from; h <= c.to; h += (c.to - c.from) / 4.0f)
            EXPECT_NEAR(deckAt(c.at + onGround(h, 10.0f)), TS::DeckHeight(10.0f), 0.1f) << c.name << " at heading " << h;
    // Nothing over the field of play, to the walls' faces; the backstop, straight behind the plate,
    // is the first thing a ray back from it meets.
    const float face = TS::kFenceThickness / 2.0f;
    int field = 0;
    for (float x = -75.0f; x <= 75.0f; x += 1.5f)
        for (float z = TS::kBackstopZ + face; z <= 125.0f; z += 1.5f) {
            const Vector3 at(x, 0.0f, z);
            const float heading = std::atan2(x, z) / 0.017453292f;
            if (outside(leftCorner, leftPole, at) > -face || outside(rightPole, rightCorner, at) > -face) continue;
            if (std::fabs(heading) < 45.0f && at.magnitude() > TS::FenceRadius(heading) - 1.0f) continue;
            ++field;
            EXPECT_LT(deckAt(at), 0.0f) << "a deck over the field at (" << x << ", " << z << ")";
        }
    EXPECT_GT(field, 5000);
    float d = 0.0f;
    EXPECT_EQ(Along(180.0f, 2.0f, BBMath::ciMask3DFence, &d), MESH_TYPE::eMT_FENCE);
    EXPECT_NEAR(d, -TS::kBackstopZ - face, 0.01f);
    // The decks' own points all lie outside the walls and the fence.
    for (const MeshCollider* deck : GameObject::Find("TestStadium")->GetComponentsInChildren<MeshCollider>(true))
        for (const Vector3& v : deck->vertices()) {
            const float heading = std::atan2(v.x, v.z) / 0.017453292f;
            const bool behindFence = std::fabs(heading) <= 45.0f && Vector3(v.x, 0, v.z).magnitude() > TS::FenceRadius(heading);
            const bool behindWalls = outside(leftCorner, leftPole, v) > 1.0f || outside(rightPole, rightCorner, v) > 1.0f ||
                                     outside(rightCorner, leftCorner, v) > 1.0f;
            EXPECT_TRUE(behindFence || behindWalls) << deck->gameObject()->name() << " at (" << v.x << ", " << v.z << ")";
        }
}

TEST_F(TestStadiumTest, MoundOnItsLayerAndTheGroundIsNoCollider) {
    Vector3 p;
    const MeshType* m = BBMath::CalcGroundInterSection({0, 0.1f, 0}, {0, 0.1f, 30}, 0.0f, p);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->m_MeshType, MESH_TYPE::eMT_MOUND);
    EXPECT_NEAR(p.z, 15.0f, 1e-4f);
    EXPECT_EQ(BBMath::CalcJustFenceInterSection({0, 0.1f, 0}, {0, 0.1f, 30}, 0.0f, p), nullptr);
    EXPECT_FALSE(engine::Physics::Raycast({0, 5, 30}, {0, -1, 0}, 100.0f));  // straight down onto the field
    EXPECT_TRUE(BBMath::CheckMoundPosition({0, 0, 18.44f}));
}

TEST_F(TestStadiumTest, BuildIsDeterministic) {
    const int count = engine::Physics::colliderCount();
    engine::Scene::Reset();
    EXPECT_EQ(engine::Physics::colliderCount(), 0);
    GameObject* root = TestStadium::Build();
    EXPECT_EQ(engine::Physics::colliderCount(), count);
    EXPECT_EQ(root->name(), "TestStadium");
    EXPECT_NE(root->transform()->Find("Fence_0"), nullptr);
    EXPECT_NE(root->transform()->Find("Stand_Right"), nullptr);
}

}  // namespace
}  // namespace ballpark
