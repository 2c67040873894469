/*
 * Implements the checked and computed parts of mesh data and of the skinned renderer. Mesh
 * validates triangle indices against its vertices and derives its bounds only when asked. The
 * renderer keeps blend shape weights of its own, with the current shared mesh deciding which
 * indices count.
 */
#include "engine/render/Mesh.h"

#include <stdexcept>

#include "engine/scene/Transform.h"

namespace engine {

Bounds Bounds::FromMinMax(const Vector3& min, const Vector3& max) {
    // Sorts each axis separately, so any two opposite corners work: (2, 0, 0) and (0, 4, 0) give
    // centre (1, 2, 0) and extents (1, 2, 0).
    const Vector3 lo = Vector3::Min(min, max);
    const Vector3 hi = Vector3::Max(min, max);
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

float BoneWeight::weight(int k) const {
    switch (k) {
        case 0: return weight0;
        case 1: return weight1;
        case 2: return weight2;
        case 3: return weight3;
        default: throw std::out_of_range("BoneWeight::weight: no weight " + std::to_string(k));
    }
}

int BoneWeight::boneIndex(int k) const {
    switch (k) {
        case 0: return boneIndex0;
        case 1: return boneIndex1;
        case 2: return boneIndex2;
        case 3: return boneIndex3;
        default: throw std::out_of_range("BoneWeight::boneIndex: no bone " + std::to_string(k));
    }
}

Mesh::Mesh(std::string name) : Asset(std::move(name)) {}

// Indices are checked against the vertices held at this moment, so vertices must be set first.
// Both checks come before the assignment, so a throw changes neither the triangles nor the
// version.
void Mesh::triangles(std::vector<int> value) {
    if (value.size() % 3 != 0) {
        throw std::invalid_argument("Mesh::triangles: " + std::to_string(value.size()) + " indices are no whole triangles");
    }
    for (int index : value) {
        if (index < 0 || index >= vertexCount()) {
            throw std::invalid_argument("Mesh::triangles: index " + std::to_string(index) + " is outside the " +
                                        std::to_string(vertexCount()) + " vertices");
        }
    }
    m_triangles = std::move(value);
    ++m_version;
}

void Mesh::RecalculateBounds() {
    if (m_vertices.empty()) {
        m_bounds = Bounds{};
        return;
    }
    // Starting from a real vertex instead of zero keeps the origin out of the box: a lone vertex
    // at (5, 5, 5) gives that centre and zero extents.
    Vector3 lo = m_vertices.front(), hi = m_vertices.front();
    for (const Vector3& v : m_vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    m_bounds = Bounds::FromMinMax(lo, hi);
}

std::string Mesh::GetBlendShapeName(int index) const {
    return index >= 0 && index < blendShapeCount() ? m_blendShapeNames[static_cast<std::size_t>(index)] : std::string();
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (!m_sharedMesh || index < 0 || index >= m_sharedMesh->blendShapeCount()) return 0.0f;
    const auto i = static_cast<std::size_t>(index);
    // The list grows only when a weight is set, so a valid shape may lie beyond its end.
    return i < m_blendWeights.size() ? m_blendWeights[i] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float value) {
    if (!m_sharedMesh || index < 0 || index >= m_sharedMesh->blendShapeCount()) return;
    const auto i = static_cast<std::size_t>(index);
    // Shapes skipped over get 0: setting index 3 first makes a list of four with three zeros.
    if (m_blendWeights.size() <= i) m_blendWeights.resize(i + 1, 0.0f);
    m_blendWeights[i] = value;
}

std::vector<Transform*> SkinnedMeshRenderer::bones() const {
    std::vector<Transform*> result;
    result.reserve(m_bones.size());
    // Null entries are kept, so each position still matches its bind pose.
    for (const Ref<Transform>& bone : m_bones) result.push_back(bone.get());
    return result;
}

void SkinnedMeshRenderer::bones(const std::vector<Transform*>& value) {
    m_bones.assign(value.begin(), value.end());
}

}  // namespace engine
