/*
 * Interleaves a mesh's attributes into one float array, uploads it with the triangle indices, and
 * records the layout in a vertex array, so that a draw needs only `vao` and `count`. All the
 * uploading happens in the constructor; later changes to the mesh do not reach the buffers.
 */
#include "engine/render/GlMesh.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <vector>

namespace engine {

GlMesh::GlMesh(const Mesh& mesh, bool withBones) {
    const std::vector<Vector3>& vertices = mesh.vertices();
    const std::vector<Vector3>& normals = mesh.normals();
    const std::vector<Vector2>& uv = mesh.uv();
    const std::vector<BoneWeight>& weights = mesh.boneWeights();
    // Stricter than the per-vertex fallback below: 3 coordinates for 4 vertices leave this false,
    // though those 3 are still uploaded.
    hasUv = !vertices.empty() && uv.size() == vertices.size();
    // Position 3, normal 3 and texture coordinate 2 make 8 floats; bone indices 4 and weights 4
    // make 16. The stride is thus 32 or 64 bytes, and the attribute offsets below must follow the
    // same order.
    const std::size_t floats = withBones ? 16 : 8;
    std::vector<float> data;
    data.reserve(vertices.size() * floats);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vector3 n = i < normals.size() ? normals[i] : Vector3::up();
        const Vector2 t = i < uv.size() ? uv[i] : Vector2(0.5f, 0.5f);
        data.insert(data.end(), {vertices[i].x, vertices[i].y, vertices[i].z, n.x, n.y, n.z, t.x, t.y});
        if (!withBones) continue;
        const BoneWeight w = i < weights.size() ? weights[i] : BoneWeight{};
        // The indices are stored as floats because the shader reads them as a vec4; the zeros fill
        // the two unused places.
        data.insert(data.end(), {static_cast<float>(w.boneIndex0), static_cast<float>(w.boneIndex1), 0.0f, 0.0f,
                                 w.weight0, w.weight1, 0.0f, 0.0f});
    }
    const std::vector<GLuint> indices(mesh.triangles().begin(), mesh.triangles().end());
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    // The index buffer binding is stored in the bound vertex array, so this must come after
    // glBindVertexArray.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(floats * sizeof(float));
    // Each pointer call captures the buffer bound to GL_ARRAY_BUFFER at that moment; the last
    // argument is a byte offset into it, 12 for normals and 24 for texture coordinates.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    for (GLuint attribute = 0; attribute < 3; ++attribute) glEnableVertexAttribArray(attribute);
    if (withBones) {
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8 * sizeof(float)));
        glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(12 * sizeof(float)));
        glEnableVertexAttribArray(3);
        glEnableVertexAttribArray(4);
    }
    glBindVertexArray(0);
    count = static_cast<int>(indices.size());
}

GlMesh::~GlMesh() {
    // GL ignores the name 0, so a default-constructed object needs no special case.
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
    glDeleteVertexArrays(1, &vao);
}

}  // namespace engine
