#pragma once
// Mesh data and the skinned renderer that deforms it with bones.
//
//     auto mesh = std::make_shared<engine::Mesh>("arm");
//     mesh->vertices({...}); mesh->triangles({0, 1, 2});
//     mesh->bindposes({bone->worldToLocalMatrix()});      // one per bone: mesh space -> bone space
//     mesh->boneWeights({{1.0f, 0, 0, 0, 0, 0, 0, 0}, ...});
//     auto* skin = go->AddComponent<engine::SkinnedMeshRenderer>();
//     skin->sharedMesh(mesh); skin->bones({bone});
//
// Headless nothing is drawn; the data is kept for code that reads or bakes it. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Asset.h"
#include "engine/scene/Object.h"

namespace engine {

class Transform;

// An axis-aligned box: centre and half size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    // The smallest box holding both corners.
    static Bounds FromMinMax(const Vector3& min, const Vector3& max);
    friend bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }
};

// Up to four bones that move a vertex, with their weights.
struct BoneWeight {
    float weight0 = 0.0f;
    float weight1 = 0.0f;
    float weight2 = 0.0f;
    float weight3 = 0.0f;
    int boneIndex0 = 0;
    int boneIndex1 = 0;
    int boneIndex2 = 0;
    int boneIndex3 = 0;

    float weight(int k) const;
    int boneIndex(int k) const;
};

class Mesh : public Asset {
public:
    explicit Mesh(std::string name = "");
    Mesh(const Mesh& other) = default;

    const std::vector<Vector3>& vertices() const { return m_vertices; }
    void vertices(std::vector<Vector3> value) {
        m_vertices = std::move(value);
        ++m_version;
    }
    int vertexCount() const { return static_cast<int>(m_vertices.size()); }
    // Three vertex indices a triangle; a count that is no multiple of 3 or an index outside the
    // vertices throws std::invalid_argument (the mesh keeps its triangles).
    const std::vector<int>& triangles() const { return m_triangles; }
    void triangles(std::vector<int> value);
    // One texture coordinate and one normal per vertex (or none).
    const std::vector<Vector2>& uv() const { return m_uv; }
    void uv(std::vector<Vector2> value) { m_uv = std::move(value); }
    // Counts the changes of the vertices and triangles, so a drawer knows when to upload them again.
    unsigned version() const { return m_version; }
    const std::vector<Vector3>& normals() const { return m_normals; }
    void normals(std::vector<Vector3> value) { m_normals = std::move(value); }
    // One matrix per bone, from mesh space into the bone's space in the bind pose.
    const std::vector<Matrix4x4>& bindposes() const { return m_bindposes; }
    void bindposes(std::vector<Matrix4x4> value) { m_bindposes = std::move(value); }
    // One per vertex (or none for a mesh without bones).
    const std::vector<BoneWeight>& boneWeights() const { return m_boneWeights; }
    void boneWeights(std::vector<BoneWeight> value) { m_boneWeights = std::move(value); }

    // The blend shapes (morph targets) by index: their names; the deltas live with a window's mesh.
    int blendShapeCount() const { return static_cast<int>(m_blendShapeNames.size()); }
    void AddBlendShape(std::string name) { m_blendShapeNames.push_back(std::move(name)); }
    // The name of the shape at that index; empty outside 0..blendShapeCount()-1.
    std::string GetBlendShapeName(int index) const;

    const Bounds& bounds() const { return m_bounds; }
    void bounds(const Bounds& value) { m_bounds = value; }
    // The box around the vertices (zero for a mesh without vertices).
    void RecalculateBounds();

    std::shared_ptr<Asset> Clone() const override { return std::make_shared<Mesh>(*this); }

private:
    std::vector<Vector3> m_vertices;
    unsigned m_version = 0;
    std::vector<int> m_triangles;
    std::vector<Vector2> m_uv;
    std::vector<Vector3> m_normals;
    std::vector<Matrix4x4> m_bindposes;
    std::vector<BoneWeight> m_boneWeights;
    std::vector<std::string> m_blendShapeNames;
    Bounds m_bounds;
};

// The mesh its object's renderer draws.
class MeshFilter : public Cloneable<MeshFilter> {
public:
    MeshFilter() = default;

    std::shared_ptr<Mesh> sharedMesh() const { return m_sharedMesh; }
    void sharedMesh(std::shared_ptr<Mesh> value) { m_sharedMesh = std::move(value); }

private:
    std::shared_ptr<Mesh> m_sharedMesh;
};

// A renderer whose mesh follows the bones: the renderer's object is the root the mesh is drawn in.
class SkinnedMeshRenderer : public Cloneable<SkinnedMeshRenderer, Renderer> {
public:
    SkinnedMeshRenderer() = default;

    std::shared_ptr<Mesh> sharedMesh() const { return m_sharedMesh; }
    void sharedMesh(std::shared_ptr<Mesh> value) { m_sharedMesh = std::move(value); }
    // The bone transforms, in the order of the mesh's bind poses; a destroyed bone reads as null.
    std::vector<Transform*> bones() const;
    void bones(const std::vector<Transform*>& value);
    // The skin is updated while off screen too.
    bool updateWhenOffscreen() const { return m_updateWhenOffscreen; }
    void updateWhenOffscreen(bool value) { m_updateWhenOffscreen = value; }
    // The weight of a blend shape of the mesh (0 until set). An index the mesh has no shape for is
    // ignored on set and reads as 0.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float value);

private:
    std::shared_ptr<Mesh> m_sharedMesh;
    bool m_updateWhenOffscreen = false;
    std::vector<float> m_blendWeights;
    std::vector<Ref<Transform>> m_bones;
};

}  // namespace engine
