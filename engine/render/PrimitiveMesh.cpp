/*
 * Builds simple solids and flat shapes as new meshes with vertices, normals and triangles. Each
 * builder checks its arguments, gathers the geometry in a local Builder and lets Make turn it into
 * a Mesh with bounds; Disc goes through FlatPolygon. Bad sizes, too few segments or too few
 * corners throw std::invalid_argument before any geometry is made.
 */
#include "engine/render/PrimitiveMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "engine/render/Mesh.h"

namespace engine {

namespace {

// Gathers geometry for one mesh. Add extends vertices and normals together, so one index serves
// both. Make moves the lists out, so a Builder is used for a single mesh.
struct Builder {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<int> triangles;

    int Add(const Vector3& v, const Vector3& n) {
        vertices.push_back(v);
        normals.push_back(n);
        return static_cast<int>(vertices.size()) - 1;
    }
    void Triangle(int a, int b, int c) { triangles.insert(triangles.end(), {a, b, c}); }
    // Adds four vertices of its own instead of sharing them, so neighbouring faces can keep
    // different normals and edges stay sharp. The corners must go round the outline in order, as
    // the split runs from a to c.
    void Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Vector3& n) {
        const int i = Add(a, n), j = Add(b, n), k = Add(c, n), l = Add(d, n);
        Triangle(i, j, k);
        Triangle(i, k, l);
    }
    std::shared_ptr<Mesh> Make(const std::string& name) {
        auto mesh = std::make_shared<Mesh>(name);
        mesh->vertices(std::move(vertices));
        mesh->normals(std::move(normals));
        // Mesh checks each index against its current vertices, so the vertices have to be set
        // before this call.
        mesh->triangles(std::move(triangles));
        mesh->RecalculateBounds();
        return mesh;
    }
};

void CheckSize(float value, const char* what) {
    // Written as a negated test so that NaN is refused too; a size of 0 passes.
    if (!(value >= 0.0f)) throw std::invalid_argument(std::string("PrimitiveMesh: the ") + what + " is below zero");
}

void CheckSegments(int segments) {
    if (segments < 3) throw std::invalid_argument("PrimitiveMesh: fewer than 3 segments");
}

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

}  // namespace

std::shared_ptr<Mesh> PrimitiveMesh::Box(const Vector3& size) {
    CheckSize(size.x, "width");
    CheckSize(size.y, "height");
    CheckSize(size.z, "depth");
    const Vector3 h = size * 0.5f;
    Builder b;
    // The first four corners go round the face at -z and the last four repeat that order at +z, so
    // p[i + 4] lies straight across from p[i]. Six faces of four vertices make 24 vertices and 12
    // triangles.
    const Vector3 p[8] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z},
                          {-h.x, -h.y, h.z},  {h.x, -h.y, h.z},  {h.x, h.y, h.z},  {-h.x, h.y, h.z}};
    b.Quad(p[0], p[1], p[2], p[3], {0, 0, -1});
    b.Quad(p[5], p[4], p[7], p[6], {0, 0, 1});
    b.Quad(p[4], p[0], p[3], p[7], {-1, 0, 0});
    b.Quad(p[1], p[5], p[6], p[2], {1, 0, 0});
    b.Quad(p[3], p[2], p[6], p[7], {0, 1, 0});
    b.Quad(p[4], p[5], p[1], p[0], {0, -1, 0});
    return b.Make("Box");
}

std::shared_ptr<Mesh> PrimitiveMesh::Sphere(float radius, int segments) {
    CheckSize(radius, "radius");
    CheckSegments(segments);
    // At least two rings, so a row of vertices always lies between the poles: 3 segments would
    // give only 1 by the division, while 8 give 4.
    const int rings = std::max(2, segments / 2);
    Builder b;
    for (int r = 0; r <= rings; ++r) {
        const float lat = std::numbers::pi_v<float> * static_cast<float>(r) / static_cast<float>(rings);
        // The row ends with a second copy of its first position, so the triangles below can use s
        // + 1 without wrapping round.
        for (int s = 0; s <= segments; ++s) {
            const float lon = kTwoPi * static_cast<float>(s) / static_cast<float>(segments);
            const Vector3 n(std::sin(lat) * std::cos(lon), std::cos(lat), std::sin(lat) * std::sin(lon));
            b.Add(n * radius, n);
        }
    }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // Rows are segments + 1 long, so c lies directly below a. With 8 segments, r = 1 and s
            // = 2 give a = 11 and c = 20. In the rows touching the poles one triangle of each pair
            // shrinks to practically no area.
            const int a = r * (segments + 1) + s, c = a + segments + 1;
            b.Triangle(a, c, a + 1);
            b.Triangle(a + 1, c, c + 1);
        }
    return b.Make("Sphere");
}

std::shared_ptr<Mesh> PrimitiveMesh::Cylinder(float radius, float height, int segments) {
    CheckSize(radius, "radius");
    CheckSize(height, "height");
    CheckSegments(segments);
    Builder b;
    // The cylinder stands on y = 0 and reaches up to height, unlike the box and sphere, which are
    // centred on the origin.
    const int top = b.Add({0, height, 0}, {0, 1, 0});
    const int bottom = b.Add({0, 0, 0}, {0, -1, 0});
    for (int s = 0; s < segments; ++s) {
        const float a0 = kTwoPi * static_cast<float>(s) / static_cast<float>(segments);
        const float a1 = kTwoPi * static_cast<float>(s + 1) / static_cast<float>(segments);
        const Vector3 n0(std::cos(a0), 0, std::sin(a0)), n1(std::cos(a1), 0, std::sin(a1));
        // Side vertices carry outward normals, so the wall shades as round. The caps add their own
        // rim vertices with vertical normals, which keeps the rim sharp. Each segment adds 8
        // vertices besides the two centres, so 3 segments give 26.
        const int i = b.Add(n0 * radius, n0), j = b.Add(n1 * radius, n1);
        const int k = b.Add(n1 * radius + Vector3(0, height, 0), n1), l = b.Add(n0 * radius + Vector3(0, height, 0), n0);
        b.Triangle(i, j, k);
        b.Triangle(i, k, l);
        b.Triangle(top, b.Add(n1 * radius + Vector3(0, height, 0), {0, 1, 0}), b.Add(n0 * radius + Vector3(0, height, 0), {0, 1, 0}));
        b.Triangle(bottom, b.Add(n0 * radius, {0, -1, 0}), b.Add(n1 * radius, {0, -1, 0}));
    }
    return b.Make("Cylinder");
}

std::shared_ptr<Mesh> PrimitiveMesh::FlatPolygon(const std::vector<Vector2>& corners) {
    if (corners.size() < 3) throw std::invalid_argument("PrimitiveMesh: a polygon needs 3 corners or more");
    Builder b;
    for (const Vector2& c : corners) b.Add({c.x, 0, c.y}, {0, 1, 0});
    // A fan from corner 0: five corners give (0, 1, 2), (0, 2, 3) and (0, 3, 4). This covers the
    // outline correctly when it is convex; the corners must be in order around it.
    for (int i = 1; i + 1 < static_cast<int>(corners.size()); ++i) b.Triangle(0, i, i + 1);
    return b.Make("Polygon");
}

std::shared_ptr<Mesh> PrimitiveMesh::Disc(float radius, int segments) {
    CheckSize(radius, "radius");
    CheckSegments(segments);
    std::vector<Vector2> corners;
    // No closing corner is added, as the fan's last triangle already joins the last corner to the
    // first. There is no centre vertex either: 8 segments make 8 vertices and 6 triangles.
    for (int s = 0; s < segments; ++s) {
        const float a = kTwoPi * static_cast<float>(s) / static_cast<float>(segments);
        corners.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    auto mesh = FlatPolygon(corners);
    // FlatPolygon has named the mesh "Polygon", so the name is replaced here.
    mesh->name("Disc");
    return mesh;
}

}  // namespace engine
