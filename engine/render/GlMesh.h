#pragma once
// GlMesh: a mesh's vertex and index buffers on the GL device, as the window's renderer draws them:
// per vertex its position (location 0), its normal (location 1, up where the mesh has none), its
// texture coordinate (location 2, the middle of the texture where the mesh has none) and, when
// asked, its two bone indices and weights (locations 3 and 4, as four-value vectors; none where the
// mesh has no weights), interleaved in one buffer, with the triangles in a second one, under one
// vertex array. Needs a current GL context; the buffers go with the object. kAttributes declares
// the first three for a vertex shader (aPosition, aNormal, aUv), kBoneAttributes the bones' two
// (aBones, aWeights).
#include "engine/render/Mesh.h"

namespace engine {

struct GlMesh {
    static constexpr const char* kAttributes = "layout(location = 0) in vec3 aPosition;\n"
                                               "layout(location = 1) in vec3 aNormal;\n"
                                               "layout(location = 2) in vec2 aUv;\n";
    static constexpr const char* kBoneAttributes = "layout(location = 3) in vec4 aBones;\n"
                                                   "layout(location = 4) in vec4 aWeights;\n";

    GlMesh() = default;
    GlMesh(const Mesh& mesh, bool withBones);
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    unsigned vao = 0, vbo = 0, ibo = 0;
    int count = 0;       // the triangles' indices
    bool hasUv = false;  // the mesh gives a texture coordinate for every vertex
};

}  // namespace engine
