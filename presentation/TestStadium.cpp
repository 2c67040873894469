#include "presentation/TestStadium.h"

#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "match/physics/MeshType.h"
#include "match/physics/SCENE_LAYER.h"

namespace ballpark {

namespace {

constexpr float kRadian = 0.017453292f;

Vector3 OnGround(float heading, float distance) {
    return {distance * Mathf::Sin(heading * kRadian), 0.0f, distance * Mathf::Cos(heading * kRadian)};
}

GameObject* Tagged(Transform* parent, const std::string& name, SCENE_LAYER layer, MESH_TYPE kind) {
    GameObject* go = GameObject::Create(name, parent);
    go->layer(static_cast<int>(layer));
    go->AddComponent<MeshType>(kind);
    return go;
}

// A wall box along the ground segment a-b (lengthened a little at both ends so that neighbouring
// sections overlap), from height y0 to y1.
void WallBox(Transform* parent, const std::string& name, SCENE_LAYER layer, MESH_TYPE kind, const Vector3& a,
             const Vector3& b, float y0, float y1, float thickness) {
    GameObject* go = Tagged(parent, name, layer, kind);
    const Vector3 along = b - a;
    const Vector3 mid = (a + b) * 0.5f;
    go->transform()->position({mid.x, (y0 + y1) * 0.5f, mid.z});
    go->transform()->rotation(Quaternion::LookRotation(Vector3(along.x, 0.0f, along.z)));
    auto* box = go->AddComponent<BoxCollider>();
    box->size({thickness, y1 - y0, along.magnitude() + 0.4f});
}

// One triangle whose front face looks toward `front`.
void AddTriangle(std::vector<Vector3>& vertices, std::vector<int>& triangles, const Vector3& a, const Vector3& b,
                 const Vector3& c, const Vector3& front) {
    const int base = static_cast<int>(vertices.size());
    const bool flip = Vector3::Dot(Vector3::Cross(b - a, c - a), front) < 0.0f;
    vertices.push_back(a);
    vertices.push_back(flip ? c : b);
    vertices.push_back(flip ? b : c);
    triangles.insert(triangles.end(), {base, base + 1, base + 2});
}

// A seating deck for headings from h0 to h1.
void Stand(Transform* parent, const std::string& name, float h0, float h1) {
    GameObject* go = Tagged(parent, name, SCENE_LAYER::eSL_3D, MESH_TYPE::eMT_STAND);
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    const float rise = TestStadium::kStandHigh - TestStadium::kStandLow;
    const float run = TestStadium::kStandFar - TestStadium::kStandNear;
    for (float h = h0; h < h1 - 0.001f; h += TestStadium::kSectionDegrees) {
        const float e = h + TestStadium::kSectionDegrees;
        auto point = [](float heading, float behind, float y) {
            Vector3 p = OnGround(heading, TestStadium::FenceRadius(heading) + behind);
            p.y = y;
            return p;
        };
        const Vector3 n0 = point(h, TestStadium::kStandNear, TestStadium::kStandLow);
        const Vector3 n1 = point(e, TestStadium::kStandNear, TestStadium::kStandLow);
        const Vector3 f0 = point(h, TestStadium::kStandFar, TestStadium::kStandHigh);
        const Vector3 f1 = point(e, TestStadium::kStandFar, TestStadium::kStandHigh);
        // Seen from the field the deck faces up and toward home plate.
        const Vector3 radial = OnGround(h + TestStadium::kSectionDegrees * 0.5f, 1.0f);
        const Vector3 front = Vector3::up() * run - radial * rise;
        AddTriangle(vertices, triangles, n0, f0, n1, front);
        AddTriangle(vertices, triangles, n1, f0, f1, front);
    }
    go->AddComponent<MeshCollider>()->SetMesh(std::move(vertices), std::move(triangles));
}

}  // namespace

float TestStadium::FenceRadius(float headingDegrees) {
    return 111.0f + 11.0f * Mathf::Cos(4.0f * headingDegrees * kRadian);
}

GameObject* TestStadium::Build() {
    GameObject* root = GameObject::Create("TestStadium");
    Transform* r = root->transform();

    // Outfield fence and the home-run wall above it, section by section.
    int section = 0;
    for (float h = -45.0f; h < 45.0f - 0.001f; h += kSectionDegrees, ++section) {
        const float e = h + kSectionDegrees;
        const Vector3 a = OnGround(h, FenceRadius(h));
        const Vector3 b = OnGround(e, FenceRadius(e));
        const std::string n = std::to_string(section);
        WallBox(r, "Fence_" + n, SCENE_LAYER::eSL_FENCE, MESH_TYPE::eMT_FENCE, a, b, 0.0f, kFenceHeight,
                kFenceThickness);
        WallBox(r, "HomeRunWall_" + n, SCENE_LAYER::eSL_HOMERUN_WALL, MESH_TYPE::eMT_HOMERUN_WALL, a, b,
                kFenceHeight, kHomeRunWallTop, kHomeRunWallThickness);
    }

    // Seating decks, left and right of the batter's eye.
    Stand(r, "Stand_Left", -45.0f, -kBattersEyeHalfAngle);
    Stand(r, "Stand_Right", kBattersEyeHalfAngle, 45.0f);

    // Foul territory: side walls from the poles to the backstop corners, the backstop and its net.
    const Vector3 leftPole = OnGround(-45.0f, FenceRadius(-45.0f));
    const Vector3 rightPole = OnGround(45.0f, FenceRadius(45.0f));
    const Vector3 leftCorner(-kBackstopHalfWidth, 0.0f, kBackstopZ);
    const Vector3 rightCorner(kBackstopHalfWidth, 0.0f, kBackstopZ);
    WallBox(r, "FoulWall_Left", SCENE_LAYER::eSL_FENCE, MESH_TYPE::eMT_FENCE, leftCorner, leftPole, 0.0f,
            kFenceHeight, kFenceThickness);
    WallBox(r, "FoulWall_Right", SCENE_LAYER::eSL_FENCE, MESH_TYPE::eMT_FENCE, rightPole, rightCorner, 0.0f,
            kFenceHeight, kFenceThickness);
    WallBox(r, "Backstop", SCENE_LAYER::eSL_FENCE, MESH_TYPE::eMT_FENCE, rightCorner, leftCorner, 0.0f, kFenceHeight,
            kFenceThickness);
    WallBox(r, "BackstopNet", SCENE_LAYER::eSL_3D, MESH_TYPE::eMT_WIRE, rightCorner, leftCorner, kFenceHeight,
            kBackstopNetTop, 0.1f);

    // The pitcher's mound.
    GameObject* mound = Tagged(r, "Mound", SCENE_LAYER::eSL_MOUND, MESH_TYPE::eMT_MOUND);
    mound->transform()->position({0.0f, 0.125f, 18.0f});
    mound->AddComponent<BoxCollider>()->size({6.0f, 0.25f, 6.0f});
    return root;
}

}  // namespace ballpark
