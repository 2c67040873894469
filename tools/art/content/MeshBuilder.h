#pragma once
// MeshBuilder: the low-poly skinned meshes of the players' parts, made of boxes, tubes, domes and
// plates in the skeleton's standing pose (metres from the feet, facing +z), each vertex moved by
// one bone or blended between two. It writes the mesh as the "mesh" settings of the template type
// "SkinnedMeshRenderer" (engine/render/RenderTemplateTypes.h).
//
//     MeshBuilder m({"Neck", "Head", "Jaw", "Eye_L", "Eye_R"});
//     m.Dome({0, 1.8f, 0}, {0.11f, 0.13f, 0.12f}, "Head", -90, 90);
//     std::string json = m.Json("PL_Head", {});
#include <string>
#include <vector>

namespace ballpark::artcontent {

struct V3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;
};
V3 operator+(const V3& a, const V3& b);
V3 operator-(const V3& a, const V3& b);
V3 operator*(const V3& a, float s);

class MeshBuilder {
public:
    // The bones in the order of the mesh's bone table row.
    explicit MeshBuilder(std::vector<std::string> bones);

    // A box of half sizes `half` about `centre`, turned by `yaw` degrees about y, on one bone.
    void Box(const V3& centre, const V3& half, const std::string& bone, float yaw = 0.0f);
    // A tube of `sides` sides from `from` (radius rFrom) to `to` (radius rTo), its ends closed: the
    // start ring on `bone`, the end ring blended half and half with `endBone` (a joint bends
    // smoothly); an empty `endBone` keeps the whole tube on `bone`. `flat` squeezes it front to back.
    void Tube(const V3& from, const V3& to, float rFrom, float rTo, const std::string& bone,
              const std::string& endBone = "", int sides = 8, float flat = 1.0f);
    // The part of an ellipsoid of radii `radii` about `centre` between latitudes `fromLat` and `toLat`
    // (degrees, -90 the bottom); below `backOnly` degrees of latitude only the back half (z < 0)
    // is kept, as hair below a cap line. The open edge is left open.
    void Dome(const V3& centre, const V3& radii, const std::string& bone, float fromLat, float toLat,
              int sides = 10, int rings = 5, float backOnly = -90.0f);
    // A flat square plate facing `facing` (+1 the front, -1 the back) of half sizes w x h about
    // `centre`, with the texture over it (a logo, a number, a name).
    void Plate(const V3& centre, float w, float h, float facing, const std::string& bone);

    int VertexCount() const { return static_cast<int>(m_vertices.size() / 3); }
    // The mesh's settings: {"name": ..., "vertices": [...], ..., "blendShapes": [...]}.
    std::string Json(const std::string& name, const std::vector<std::string>& blendShapes) const;

private:
    int Bone(const std::string& name) const;
    int Vertex(const V3& p, const V3& n, float u, float v, int bone, int bone2 = -1, float w2 = 0.0f);
    void Tri(int a, int b, int c);

    std::vector<std::string> m_bones;
    std::vector<float> m_vertices, m_normals, m_uv, m_skin;
    std::vector<int> m_triangles;
};

}  // namespace ballpark::artcontent
