// The aim ellipse displays: the band's vertices, triangles and texture coordinates, and the scale
// each ring kind turns into radii.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/loop/PlayerLoop.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "match/physics/AimEllipse3D.h"

namespace ballpark::test {
namespace {

class AimEllipseTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene::Reset();
        engine::Time::Reset();
    }
    void TearDown() override {
        engine::Scene::Reset();
        engine::Time::Reset();
    }
    // The smallest and largest distance of the vertices from the ring's centre.
    template <class Ring>
    static std::pair<float, float> Radii(const Ring& ring) {
        float lo = 1e9f, hi = 0.0f;
        for (const Vector3& v : ring.VERTICES()) {
            const float r = std::hypot(v.x - ring.xPosition, v.y - ring.yPosition);
            lo = std::min(lo, r);
            hi = std::max(hi, r);
        }
        return {lo, hi};
    }
};

// An odd vertex count is raised by one; the lists then hold n vertices, 3n - 6 indexes and n texture
// coordinates, and go into the object's mesh.
TEST_F(AimEllipseTest, AnOddVertexCountIsRaisedAndTheListsAreSizedFromIt) {
    GameObject* go = GameObject::Create("Ring");
    auto* filter = go->AddComponent<engine::MeshFilter>();
    auto* ring = go->AddComponent<AimEllipse3D_New>();
    ring->points = 99;
    ring->Initialize();
    EXPECT_EQ(ring->points, 100);
    EXPECT_EQ(ring->VERTICES().size(), 100u);
    EXPECT_EQ(ring->TRIANGLES().size(), 294u);
    EXPECT_EQ(ring->UVS().size(), 100u);
    ASSERT_EQ(filter->sharedMesh(), ring->MESH());
    EXPECT_EQ(filter->sharedMesh()->vertexCount(), 100);
    // Triangles alternate their winding so that all face one way; coordinates cycle by four.
    EXPECT_EQ(std::vector<int>(ring->TRIANGLES().begin(), ring->TRIANGLES().begin() + 6),
              (std::vector<int>{0, 2, 1, 1, 2, 3}));
    EXPECT_EQ(ring->UVS()[5], Vector2(0.0f, 1.0f));
    EXPECT_EQ(ring->UVS()[7], Vector2(1.0f, 1.0f));
}

// The defaults (inner radius 1, width 0.1, a full turn, max value 1): a ring of the same thickness
// spans 2 to 2.1 at scale 1 and 1 to 1.1 at scale 0; a ring whose width changes spans 1 to 1.1 at
// scale 1 and shrinks to a band of no thickness at 1. Vertex 0 lies on +y at the outer radius.
TEST_F(AimEllipseTest, TheScaleGrowsTheRingOrItsWidthByTheBandKind) {
    struct Case {
        AIM_ELLIPSE_TYPE kind;
        float scale, inner, outer;
    };
    for (const Case& c : {Case{AIM_ELLIPSE_TYPE::eAET_SAME_TICKNESS, 1.0f, 2.0f, 2.1f},
                          Case{AIM_ELLIPSE_TYPE::eAET_SAME_TICKNESS, 0.0f, 1.0f, 1.1f},
                          Case{AIM_ELLIPSE_TYPE::eAET_CHANGE_WIDTH, 1.0f, 1.0f, 1.1f},
                          Case{AIM_ELLIPSE_TYPE::eAET_CHANGE_WIDTH, 0.0f, 1.0f, 1.0f}}) {
        GameObject* go = GameObject::Create("Ring");
        auto* ring = go->AddComponent<AimEllipse3D_New>();
        ring->xPosition = 0.5f;
        ring->yPosition = -0.25f;
        ring->m_eElliseType = c.kind;
        ring->ForceUpdate(c.scale);
        const auto [lo, hi] = Radii(*ring);
        EXPECT_NEAR(lo, c.inner, 1e-5f) << static_cast<int>(c.kind) << " at " << c.scale;
        EXPECT_NEAR(hi, c.outer, 1e-5f) << static_cast<int>(c.kind) << " at " << c.scale;
        EXPECT_NEAR(ring->VERTICES()[0].x, 0.5f, 1e-6f);
        EXPECT_NEAR(ring->VERTICES()[0].y, -0.25f + c.outer, 1e-5f);
    }
}

// A segment from 90 to 180 degrees: the interior vertices step along the arc, the inner ones
// stretched by Major x iMajor and Minor, the end vertices not stretched.
TEST_F(AimEllipseTest, ASegmentStepsAlongItsArcAndStretchesOnlyTheInteriorVertices) {
    GameObject* go = GameObject::Create("Ring");
    auto* ring = go->AddComponent<AimEllipse3D_New>();
    ring->points = 6;
    ring->startDegree = 90.0f;
    ring->endDegree = 180.0f;
    ring->Major = 2.0f;
    ring->iMajor = 1.5f;
    ring->Minor = 0.5f;
    ring->m_eElliseType = AIM_ELLIPSE_TYPE::eAET_CHANGE_WIDTH;
    ring->ForceUpdate(1.0f);  // inner 1, outer 1.1; step (180 - 90) / 3 = 30 degrees
    const auto& v = ring->VERTICES();
    ASSERT_EQ(v.size(), 6u);
    EXPECT_NEAR(v[0].x, 1.1f, 1e-5f);        // outer at 90 degrees, not stretched
    EXPECT_NEAR(v[5].y, -1.0f, 1e-5f);       // inner at 180 degrees, not stretched
    EXPECT_NEAR(v[1].x, 1.0f * 2.0f * 1.5f, 1e-5f);  // inner at 90 degrees
    const float t = 120.0f * 3.14159265f / 180.0f;  // vertex 2: outer at 90 + 30 degrees
    EXPECT_NEAR(v[2].x, 1.1f * std::sin(t) * 2.0f, 1e-5f);
    EXPECT_NEAR(v[2].y, 1.1f * std::cos(t) * 0.5f, 1e-5f);
    EXPECT_NEAR(v[4].y, -1.1f * 0.5f, 1e-5f);  // vertex 4 reaches the end angle
}

// The tutorial ring: ForceUpdate maps 0 to its smallest scale and 1 to 1; left to itself it shrinks
// to its smallest scale over its time and starts again.
TEST_F(AimEllipseTest, TheTutorialRingScalesFromItsMinimumAndAnimatesItself) {
    GameObject* go = GameObject::Create("Tut");
    auto* ring = go->AddComponent<AimEllipse3D>();
    ring->ForceUpdate(0.0f);
    EXPECT_FLOAT_EQ(ring->SCALE_TIME(), 0.1f);
    ring->ForceUpdate(1.0f);
    EXPECT_FLOAT_EQ(ring->SCALE_TIME(), 1.0f);
    ring->fTargetTime = 0.5f;
    ring->m_bTutModel = true;
    engine::PlayerLoop::RunFrames(15);  // 15 / 60 s: half way
    EXPECT_NEAR(ring->CURR_POS(), 0.5f, 1e-4f);
    EXPECT_NEAR(ring->SCALE_TIME(), 1.0f - 0.5f * 0.9f, 1e-4f);
    engine::PlayerLoop::RunFrames(15);
    EXPECT_NEAR(ring->SCALE_TIME(), 0.1f, 1e-4f);
    engine::PlayerLoop::RunFrame();  // started again
    EXPECT_NEAR(ring->CURR_POS(), 1.0f / 30.0f, 1e-4f);
}

}  // namespace
}  // namespace ballpark::test
