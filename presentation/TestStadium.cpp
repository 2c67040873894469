#include "presentation/TestStadium.h"

#include <algorithm>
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

// A line across a seating deck: its front edge (kStandNear behind the wall, at kStandLow) and its
// back (kStandFar behind, at kStandHigh).
struct Across {
    Vector3 front, back;
};

// The deck's line across it at the ground point `at` of the wall, running out along the level unit
// direction `out`.
Across Out(const Vector3& at, const Vector3& out) {
    Vector3 front = at + out * TestStadium::kStandNear, back = at + out * TestStadium::kStandFar;
    front.y = TestStadium::kStandLow;
    back.y = TestStadium::kStandHigh;
    return {front, back};
}

// A seating deck through its lines across, one after another: each two neighbours bound a strip of
// two triangles facing up and toward the field.
void Deck(Transform* parent, const std::string& name, const std::vector<Across>& lines) {
    GameObject* go = Tagged(parent, name, SCENE_LAYER::eSL_3D, MESH_TYPE::eMT_STAND);
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    const float rise = TestStadium::kStandHigh - TestStadium::kStandLow;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const Across& a = lines[i];
        const Across& b = lines[i + 1];
        const Vector3 outward(a.back.x - a.front.x + b.back.x - b.front.x, 0.0f, a.back.z - a.front.z + b.back.z - b.front.z);
        const Vector3 front = Vector3::up() * outward.magnitude() * 0.5f - outward.normalized() * rise;
        AddTriangle(vertices, triangles, a.front, a.back, b.front, front);
        AddTriangle(vertices, triangles, b.front, a.back, b.back, front);
    }
    go->AddComponent<MeshCollider>()->SetMesh(std::move(vertices), std::move(triangles));
}

// An outfield deck behind the fence for headings from h0 to h1, its lines across running out from
// the fence line along the heading.
void Stand(Transform* parent, const std::string& name, float h0, float h1) {
    std::vector<Across> lines;
    for (float h = h0; h < h1 + TestStadium::kSectionDegrees * 0.5f; h += TestStadium::kSectionDegrees) {
        const float heading = std::min(h, h1);
        auto point = [heading](float behind, float y) {
            Vector3 p = OnGround(heading, TestStadium::FenceRadius(heading) + behind);
            p.y = y;
            return p;
        };
        lines.push_back({point(TestStadium::kStandNear, TestStadium::kStandLow), point(TestStadium::kStandFar, TestStadium::kStandHigh)});
    }
    Deck(parent, name, lines);
}

// The level direction of a heading (degrees from +z toward +x).
Vector3 Heading(float degrees) { return OnGround(degrees, 1.0f); }
float HeadingOf(const Vector3& v) { return Mathf::Atan2(v.x, v.z) / kRadian; }

// The deck's lines across round the outside of a wall's corner, from running out along `from` to
// along `to`, the short way round, in steps of at most kCornerStep degrees.
constexpr float kCornerStep = 15.0f;
void RoundCorner(std::vector<Across>& lines, const Vector3& corner, const Vector3& from, const Vector3& to) {
    const float h0 = HeadingOf(from);
    float turn = HeadingOf(to) - h0;
    while (turn > 180.0f) turn -= 360.0f;
    while (turn <= -180.0f) turn += 360.0f;
    const int steps = std::max(1, static_cast<int>(Mathf::Ceil(Mathf::Abs(turn) / kCornerStep)));
    for (int i = 0; i <= steps; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(steps);
        lines.push_back(Out(corner, i == 0 ? from : i == steps ? to : Heading(h0 + turn * share)));
    }
}

// The level unit direction square to the wall from a to b on the left of a walk from a to b: the
// ends are given so that the field lies on the walk's right.
Vector3 OutOf(const Vector3& a, const Vector3& b) {
    const Vector3 along = Vector3(b.x - a.x, 0.0f, b.z - a.z).normalized();
    return {-along.z, 0.0f, along.x};
}

}  // namespace

float TestStadium::FenceRadius(float headingDegrees) {
    return 111.0f + 11.0f * Mathf::Cos(4.0f * headingDegrees * kRadian);
}

float TestStadium::DeckHeight(float behind) {
    return kStandLow + (behind - kStandNear) * (kStandHigh - kStandLow) / (kStandFar - kStandNear);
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

    // The decks behind them, from the outfield deck's edge at a foul pole round the pole, along the
    // foul wall, round the backstop's corner and behind the backstop: the stands close round the park.
    const Vector3 leftOut = OutOf(leftCorner, leftPole), rightOut = OutOf(rightPole, rightCorner);
    const Vector3 homeOut = OutOf(rightCorner, leftCorner);
    std::vector<Across> left, right;
    RoundCorner(left, leftPole, Heading(-45.0f), leftOut);
    RoundCorner(left, leftCorner, leftOut, homeOut);
    Deck(r, "Stand_LeftLine", left);
    Deck(r, "Stand_Home", {Out(leftCorner, homeOut), Out(rightCorner, homeOut)});
    RoundCorner(right, rightCorner, homeOut, rightOut);
    RoundCorner(right, rightPole, rightOut, Heading(45.0f));
    Deck(r, "Stand_RightLine", right);

    // The pitcher's mound.
    GameObject* mound = Tagged(r, "Mound", SCENE_LAYER::eSL_MOUND, MESH_TYPE::eMT_MOUND);
    mound->transform()->position({0.0f, 0.125f, 18.0f});
    mound->AddComponent<BoxCollider>()->size({6.0f, 0.25f, 6.0f});
    return root;
}

}  // namespace ballpark
