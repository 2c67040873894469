/*
 * Builds a flat ring sector mesh on the ground plane and recomputes it from the object's position
 * and heading. Start creates the mesh with its fixed texture coordinates and normals, and Build
 * then replaces only vertices and triangles.
 */
#include "presentation/stadium/DrawFieldOfView.h"

#include <cmath>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace ballpark {

namespace {

constexpr float kDegToRad = 0.017453292f;

// The inverse of GetEnemyAngle's convention: 0 degrees gives (0, 0, 1) and 90 gives (1, 0, 0).
Vector3 Direction(float degrees) {
    const float a = degrees * kDegToRad;
    return Vector3(std::sin(a), 0.0f, std::cos(a));
}

}  // namespace

void DrawFieldOfView::Start() {
    mesh = std::make_shared<Mesh>("FieldOfView");
    // A negative quality counts as 0, since casting it straight to size_t would ask for a huge
    // array.
    const size_t segments = quality > 0 ? static_cast<size_t>(quality) : 0;
    std::vector<Vector2> uv;
    uv.reserve(segments * 4);
    for (size_t i = 0; i < segments; ++i)
        for (const Vector2& corner : {Vector2(0, 0), Vector2(1, 1), Vector2(0, 1), Vector2(1, 0)}) uv.push_back(corner);
    // Placeholders that give the mesh its vertex count before the coordinates and normals of the
    // same length are set. quality should keep its value after Start, because Build does not
    // resize those two.
    mesh->vertices(std::vector<Vector3>(segments * 4));
    mesh->triangles(std::vector<int>(segments * 6, 0));
    mesh->uv(std::move(uv));
    mesh->normals(std::vector<Vector3>(segments * 4, Vector3::up()));
    Build();
    if (MeshFilter* filter = gameObject()->GetComponent<MeshFilter>()) filter->sharedMesh(mesh);
}

float DrawFieldOfView::GetEnemyAngle() const {
    const Vector3 f = transform()->forward();
    return 90.0f - std::atan2(f.z, f.x) * 57.29578f;
}

void DrawFieldOfView::Build() {
    if (!mesh || quality <= 0) return;
    // With the defaults the sector starts 180 degrees before the heading and each of the 70
    // segments spans 360 / 70, about 5.14 degrees.
    const float start = GetEnemyAngle() - angle_fov;
    const float step = 2.0f * angle_fov / static_cast<float>(quality);
    const Vector3 p = transform()->position();
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    vertices.reserve(static_cast<size_t>(quality) * 4);
    triangles.reserve(static_cast<size_t>(quality) * 6);
    for (int i = 0; i < quality; ++i) {
        const float theta = start + static_cast<float>(i) * step;
        const Vector3 d0 = Direction(theta);
        const Vector3 d1 = Direction(theta + step);
        // Segments share no vertices; the second one starts at 4 and uses triangles 4, 5, 6 and 6,
        // 7, 4.
        const int v = i * 4;
        vertices.push_back(p + d0 * dist_min);
        vertices.push_back(p + d0 * dist_max);
        vertices.push_back(p + d1 * dist_max);
        vertices.push_back(p + d1 * dist_min);
        for (int k : {v, v + 1, v + 2, v + 2, v + 3, v}) triangles.push_back(k);
    }
    mesh->vertices(std::move(vertices));
    mesh->triangles(std::move(triangles));
}

}  // namespace ballpark
