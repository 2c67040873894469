// The ring sector around an object: with the defaults a full ring of 70 segments between radius 5 and
// 15 around the object's world position.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "presentation/stadium/DrawFieldOfView.h"

namespace ballpark {
namespace {

TEST(DrawFieldOfViewTest, TheDefaultsDrawAFullRingAroundTheObject) {
    engine::Scene::Reset();
    GameObject* object = GameObject::Create("Fielder");
    object->AddComponent<MeshFilter>();
    object->transform()->position(Vector3(10, 0, 20));
    object->transform()->rotation(Quaternion::Euler(0, 90, 0));  // heading +x
    auto* view = object->AddComponent<DrawFieldOfView>();
    view->Start();
    EXPECT_NEAR(view->GetEnemyAngle(), 90.0f, 1e-4f);

    const Mesh& mesh = *object->GetComponent<MeshFilter>()->sharedMesh();
    ASSERT_EQ(mesh.vertexCount(), 280);
    ASSERT_EQ(mesh.triangles().size(), 420u);
    EXPECT_EQ(mesh.uv()[1], Vector2(1, 1));
    EXPECT_EQ(mesh.normals()[279], Vector3::up());
    for (int i = 0; i < 280; ++i) {
        const Vector3 d = mesh.vertices()[static_cast<size_t>(i)] - Vector3(10, 0, 20);
        EXPECT_NEAR(d.magnitude(), (i % 4 == 1 || i % 4 == 2) ? 15.0f : 5.0f, 1e-4f) << i;
    }
    // The ring starts and ends behind the heading (90 - 180 = -90: along -x) and closes.
    EXPECT_NEAR(mesh.vertices()[0].x, 5.0f, 1e-4f);
    EXPECT_NEAR((mesh.vertices()[279] - mesh.vertices()[0]).magnitude(), 0.0f, 1e-3f);
    EXPECT_EQ(std::vector<int>(mesh.triangles().begin(), mesh.triangles().begin() + 6), (std::vector<int>{0, 1, 2, 2, 3, 0}));
    engine::Scene::Reset();
}

}  // namespace
}  // namespace ballpark
