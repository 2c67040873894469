/*
 * Builds skinned triangle meshes from simple solids and writes them as JSON text. Box, Tube, Dome
 * and Plate first turn bone names into numbers through Bone, then append corners through Vertex
 * and join them through Tri. Vertex keeps four lists in step, so the number it returns names the
 * same corner in all of them. Shapes only append, which leaves earlier numbers valid. Json reads
 * the lists without changing them, so it is called once the shapes are in.
 */
#include "tools/art/content/MeshBuilder.h"

#include <cmath>
#include <stdexcept>

#include "tools/art/content/TemplateText.h"

namespace ballpark::artcontent {

V3 operator+(const V3& a, const V3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(const V3& a, const V3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(const V3& a, float s) { return {a.x * s, a.y * s, a.z * s}; }

namespace {

constexpr float kDegrees = 3.14159265f / 180.0f;

float Length(const V3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
V3 Unit(const V3& v) {
    const float l = Length(v);
    // A vector too short to have a direction becomes +y instead of dividing by almost zero; Tube
    // relies on this for equal end points and for an axis along z.
    return l > 1e-6f ? v * (1.0f / l) : V3{0.0f, 1.0f, 0.0f};
}
V3 Cross(const V3& a, const V3& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

std::string List(const std::vector<float>& values) {
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i) out += (i ? ", " : "") + Num(values[i]);
    return out + "]";
}

}  // namespace

MeshBuilder::MeshBuilder(std::vector<std::string> bones) : m_bones(std::move(bones)) {}

// The position found here is the number stored in the skin list, so the renderer's bone list must
// keep the constructor's order. A repeated name gives its first position.
int MeshBuilder::Bone(const std::string& name) const {
    for (std::size_t i = 0; i < m_bones.size(); ++i)
        if (m_bones[i] == name) return static_cast<int>(i);
    throw std::invalid_argument("MeshBuilder: the mesh's bones have no \"" + name + "\"");
}

// Appends three position, three normal, two texture and four skin floats, the last as bone,
// weight, bone, weight. The weights add up to 1, and w2 is expected within 0 to 1.
int MeshBuilder::Vertex(const V3& p, const V3& n, float u, float v, int bone, int bone2, float w2) {
    m_vertices.insert(m_vertices.end(), {p.x, p.y, p.z});
    m_normals.insert(m_normals.end(), {n.x, n.y, n.z});
    m_uv.insert(m_uv.end(), {u, v});
    // Without a second bone the first is repeated at weight 0, so the entry still takes four
    // floats.
    if (bone2 < 0 || w2 <= 0.0f) m_skin.insert(m_skin.end(), {static_cast<float>(bone), 1.0f, static_cast<float>(bone), 0.0f});
    else m_skin.insert(m_skin.end(), {static_cast<float>(bone), 1.0f - w2, static_cast<float>(bone2), w2});
    return VertexCount() - 1;
}

void MeshBuilder::Tri(int a, int b, int c) { m_triangles.insert(m_triangles.end(), {a, b, c}); }

void MeshBuilder::Box(const V3& centre, const V3& half, const std::string& bone, float yaw) {
    const int b = Bone(bone);
    const float c = std::cos(yaw * kDegrees), s = std::sin(yaw * kDegrees);
    // Turns +z towards +x.
    const auto turn = [c, s](const V3& v) { return V3{v.x * c + v.z * s, v.y, -v.x * s + v.z * c}; };
    // Each face: its normal and two axes across it.
    const V3 faces[6][3] = {{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                            {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                            {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}};
    // Each face gets four vertices of its own, 24 in all, because a shared corner could carry only
    // one normal and one texture position.
    for (const auto& face : faces) {
        const V3 n = face[0], a = face[1], u = face[2];
        const auto corner = [&](float i, float j) {
            // For the +x face, corner(-1, -1) gives (1, -1, 1) times the half sizes. The turn
            // comes before the centre is added, so the box spins about its own middle.
            const V3 local{(n.x + a.x * i + u.x * j) * half.x, (n.y + a.y * i + u.y * j) * half.y,
                           (n.z + a.z * i + u.z * j) * half.z};
            return centre + turn(local);
        };
        const int v0 = Vertex(corner(-1, -1), turn(n), 0, 0, b);
        const int v1 = Vertex(corner(1, -1), turn(n), 1, 0, b);
        const int v2 = Vertex(corner(1, 1), turn(n), 1, 1, b);
        const int v3 = Vertex(corner(-1, 1), turn(n), 0, 1, b);
        Tri(v0, v1, v2);
        Tri(v0, v2, v3);
    }
}

void MeshBuilder::Tube(const V3& from, const V3& to, float rFrom, float rTo, const std::string& bone,
                       const std::string& endBone, int sides, float flat) {
    const int b = Bone(bone);
    const int e = endBone.empty() ? -1 : Bone(endBone);
    const V3 axis = Unit(to - from);
    // Two directions across the axis: sideways (x where it can be) and front to back.
    const V3 side = Unit(std::fabs(axis.x) > 0.9f ? Cross(axis, V3{0, 0, 1}) : Cross(V3{0, 0, 1}, axis) * -1.0f);
    // For a tube along z the side falls back to y, which still lies across the axis; front is then
    // along x, and `flat` squeezes that way.
    const V3 front = Unit(Cross(side, axis));
    const auto ring = [&](const V3& centre, float r, int k) {
        const float a = 6.2831853f * static_cast<float>(k) / static_cast<float>(sides);
        const V3 out = side * std::cos(a) + front * (std::sin(a) * flat);
        return std::pair<V3, V3>{centre + out * r, Unit(out)};
    };
    const int start = VertexCount();
    // The step k = sides repeats the first place with u = 1, so the texture does not run backwards
    // over the last side.
    for (int k = 0; k <= sides; ++k) {
        const auto [p0, n0] = ring(from, rFrom, k);
        const auto [p1, n1] = ring(to, rTo, k);
        const float u = static_cast<float>(k) / static_cast<float>(sides);
        Vertex(p0, n0, u, 0.0f, b);
        Vertex(p1, n1, u, 1.0f, b, e, 0.5f);
    }
    for (int k = 0; k < sides; ++k) {
        // Start and end vertices alternate, two a step: a and a + 2 lie on the start ring, a + 1
        // and a + 3 on the end ring.
        const int a = start + 2 * k;
        Tri(a, a + 2, a + 3);
        Tri(a, a + 3, a + 1);
    }
    // The two ends closed by fans.
    for (int end = 0; end < 2; ++end) {
        const V3 centre = end ? to : from;
        const float r = end ? rTo : rFrom;
        const V3 n = end ? axis : axis * -1.0f;
        const int middle = Vertex(centre, n, 0.5f, 0.5f, b, end ? e : -1, 0.5f);
        const int first = VertexCount();
        // The caps need their own ring, since their normals point along the axis. With no repeated
        // seam vertex here, the last triangle wraps round by the remainder: 8 sides give 9
        // vertices and 8 triangles an end.
        for (int k = 0; k < sides; ++k) Vertex(ring(centre, r, k).first, n, 0.5f, 0.5f, b, end ? e : -1, 0.5f);
        for (int k = 0; k < sides; ++k) Tri(middle, first + k, first + (k + 1) % sides);
    }
}

void MeshBuilder::Dome(const V3& centre, const V3& radii, const std::string& bone, float fromLat, float toLat, int sides,
                       int rings, float backOnly) {
    const int b = Bone(bone);
    const int start = VertexCount();
    for (int r = 0; r <= rings; ++r) {
        const float lat = (fromLat + (toLat - fromLat) * static_cast<float>(r) / static_cast<float>(rings)) * kDegrees;
        for (int k = 0; k <= sides; ++k) {
            const float lon = 6.2831853f * static_cast<float>(k) / static_cast<float>(sides);
            const V3 unit{std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon)};
            const V3 p = centre + V3{unit.x * radii.x, unit.y * radii.y, unit.z * radii.z};
            // Dividing by the radii keeps the normal at right angles to a stretched surface, so no
            // radius may be zero.
            const V3 n = Unit({unit.x / radii.x, unit.y / radii.y, unit.z / radii.z});
            Vertex(p, n, static_cast<float>(k) / static_cast<float>(sides), static_cast<float>(r) / static_cast<float>(rings), b);
        }
    }
    for (int r = 0; r < rings; ++r) {
        const float lat = fromLat + (toLat - fromLat) * (static_cast<float>(r) + 0.5f) / static_cast<float>(rings);
        for (int k = 0; k < sides; ++k) {
            // Below the line only the back half: the longitudes facing away from +z.
            const float lon = 360.0f * (static_cast<float>(k) + 0.5f) / static_cast<float>(sides);
            // The middle of a patch decides, so the cut follows whole patches. From -20 to 90 in 6
            // rings with backOnly 10, the middles start at -10.8, 7.5 and 25.8: the two lowest
            // rings lose their front half. The vertices stay, which keeps the numbering below
            // regular.
            if (lat < backOnly && (lon < 90.0f || lon > 270.0f)) continue;
            const int a = start + r * (sides + 1) + k;
            const int c = a + sides + 1;
            Tri(a, c, c + 1);
            Tri(a, c + 1, a + 1);
        }
    }
}

void MeshBuilder::Plate(const V3& centre, float w, float h, float facing, const std::string& bone) {
    const int b = Bone(bone);
    const V3 n{0.0f, 0.0f, facing};
    // Seen from the side it faces, u runs left to right.
    const float across = -facing;
    // `facing` must be +1 or -1, as it also scales the width. Facing +1 with w = 0.08, u = 0 lies
    // at x = +0.08 and u = 1 at x = -0.08.
    const int v0 = Vertex(centre + V3{-w * across, -h, 0}, n, 0, 0, b);
    const int v1 = Vertex(centre + V3{w * across, -h, 0}, n, 1, 0, b);
    const int v2 = Vertex(centre + V3{w * across, h, 0}, n, 1, 1, b);
    const int v3 = Vertex(centre + V3{-w * across, h, 0}, n, 0, 1, b);
    Tri(v0, v1, v2);
    Tri(v0, v2, v3);
}

// Names are written as they are, without escaping, so they must hold no quotes or backslashes.
// Only the names of the blend shapes are written, and an empty list gives "[]".
std::string MeshBuilder::Json(const std::string& name, const std::vector<std::string>& blendShapes) const {
    std::string triangles = "[";
    for (std::size_t i = 0; i < m_triangles.size(); ++i) triangles += (i ? ", " : "") + std::to_string(m_triangles[i]);
    triangles += "]";
    std::string shapes = "[";
    for (std::size_t i = 0; i < blendShapes.size(); ++i) shapes += (i ? ", \"" : "\"") + blendShapes[i] + "\"";
    shapes += "]";
    return "{ \"name\": \"" + name + "\",\n      \"vertices\": " + List(m_vertices) + ",\n      \"normals\": " +
           List(m_normals) + ",\n      \"uv\": " + List(m_uv) + ",\n      \"triangles\": " + triangles +
           ",\n      \"skin\": " + List(m_skin) + ",\n      \"blendShapes\": " + shapes + " }";
}

}  // namespace ballpark::artcontent
