/*
 * Draws the frame's submitted meshes for one camera with OpenGL instancing. Draw sorts the
 * submissions into groups sharing a mesh and a texture, packs each one's placement and colour into
 * a single instance buffer, and issues one instanced call per group. Upload keeps the vertex
 * buffers of each mesh between frames, replaces them when the mesh's version changes, and stamps
 * them with the frame number so that idle ones can be dropped. Construction, drawing and
 * destruction all make GL calls, so each needs the GL context to be current.
 */
#include "engine/render/FrameMeshDrawer.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/GlMesh.h"
#include "engine/render/GlProgram.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// After the mesh's attributes (GlMesh::kAttributes): locations 3 to 6 take the placement's columns,
// 7 the colour.
const char* const kVertex = R"(
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0);
    vNormal = mat3(aModel) * aNormal;
    vUv = aUv;
    vColor = aColor;
})";
// After the sun's declarations (SunLight::kGlsl).
const char* const kFragment = R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uImage;
out vec4 fragColor;
void main() {
    vec4 c = vColor * texture(uImage, vUv);
    fragColor = vec4(c.rgb * SunShade(vNormal), c.a);
})";

// A mat4 attribute occupies four consecutive locations, so the colour cannot come before 7.
constexpr GLuint kModelLocation = 3, kColorLocation = 7;

}  // namespace

// The GL buffers of one mesh, with the mesh version they were built from and the last frame that
// drew them.
struct FrameMeshDrawer::GpuMesh : GlMesh {
    GpuMesh(const std::shared_ptr<Mesh>& mesh) : GlMesh(*mesh, false), owner(mesh), version(mesh->version()) {}
    std::shared_ptr<Mesh> owner;  // keeps the address from being reused while the buffers live
    unsigned version = 0;
    int lastFrame = 0;
};

FrameMeshDrawer::FrameMeshDrawer() {
    // GLSL wants the version line first, so it is put in front of the shared declarations, which
    // in turn must precede the code using them.
    m_program = GlProgram::Link((std::string("#version 330 core\n") + GlMesh::kAttributes + kVertex).c_str(),
                                (std::string("#version 330 core\n") + SunLight::kGlsl + kFragment).c_str());
    glGenBuffers(1, &m_instances);
    // Materials without a texture sample white: their colour alone.
    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &m_white);
    glBindTexture(GL_TEXTURE_2D, m_white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps; with this texture's single level it would
    // count as incomplete and not sample white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

FrameMeshDrawer::~FrameMeshDrawer() {
    m_meshes.clear();
    glDeleteTextures(1, &m_white);
    glDeleteBuffers(1, &m_instances);
    glDeleteProgram(m_program);
}

const FrameMeshDrawer::GpuMesh& FrameMeshDrawer::Upload(const std::shared_ptr<Mesh>& mesh) {
    auto found = m_meshes.find(mesh.get());
    if (found != m_meshes.end()) {
        if (found->second->owner == mesh && found->second->version == mesh->version()) {
            // A hit must renew the stamp too, or a mesh drawn every frame would be dropped as
            // idle.
            found->second->lastFrame = m_frame;
            return *found->second;
        }
        m_meshes.erase(found);  // changed since, or another mesh at that address: uploaded again
    }
    auto gpu = std::make_unique<GpuMesh>(mesh);
    gpu->lastFrame = m_frame;
    // The per-submission attributes advance once an instance; their buffer is bound at each draw.
    glBindVertexArray(gpu->vao);
    for (GLuint i = kModelLocation; i <= kColorLocation; ++i) {
        // The enabled flag and the divisor are stored in the bound vertex array, so setting them
        // once per upload is enough.
        glEnableVertexAttribArray(i);
        glVertexAttribDivisor(i, 1);
    }
    glBindVertexArray(0);
    return *m_meshes.emplace(mesh.get(), std::move(gpu)).first->second;
}

void FrameMeshDrawer::Draw(const Camera& camera, const Matrix4x4& viewProjection, TextureCache& textures,
                           const SunLight& light) {
    ++m_frame;
    m_drawCalls = 0;
    m_drawn = 0;
    // Empties the lists but keeps their memory, since the same groups tend to return each frame.
    for (auto& group : m_groups) group.second.clear();
    for (const MeshDraw& draw : Graphics::FrameDraws()) {
        // A submission without a camera is drawn for whichever camera is passed in; one naming a
        // camera is drawn for that one alone. Those with a pass of 0 or more, or with a
        // projection, are left out here.
        if (draw.pass >= 0 || draw.projection || (draw.camera && draw.camera != &camera)) continue;
        if (!draw.mesh || draw.mesh->triangles().empty()) continue;
        Color color;
        unsigned texture = 0;
        if (const Material* material = draw.material.get()) {
            color = material->GetColor("_Color");
            texture = textures.ForTexture(material->mainTexture()).id;
        }
        // Without a material the colour is still the default one, and it becomes white. A material
        // colour equal to that default is treated the same way.
        if (color == Color()) color = Color::white();
        const Matrix4x4 model = Matrix4x4::TRS(draw.position, draw.rotation, Vector3::one());
        // Texture id 0 means there is none, so the white texel stands in and the shader needs no
        // separate path.
        std::vector<float>& instances = m_groups[{draw.mesh.get(), texture ? texture : m_white}];
        // The shader takes each run of four floats as one column, so the matrix has to be written
        // column by column. With the colour an instance is 16 + 4 = 20 floats, which
        // kInstanceFloats must match.
        for (int i = 0; i < 16; ++i) instances.push_back(model[i]);
        instances.insert(instances.end(), {color.r, color.g, color.b, color.a});
        // Uploading while collecting stamps the mesh with this frame, so the clean-up below keeps
        // it and the later lookup by key finds it.
        Upload(draw.mesh);
        ++m_drawn;
    }
    // Groups that got no instance this frame go, so the draw loop never issues an empty call and
    // old keys do not pile up.
    std::erase_if(m_groups, [](const auto& group) { return group.second.empty(); });
    // Dropping an entry also gives up its share in the mesh. This runs before the early return, so
    // meshes are released even when nothing is drawn.
    std::erase_if(m_meshes, [&](const auto& entry) { return m_frame - entry.second->lastFrame > kIdleFrames; });
    if (m_groups.empty()) return;
    m_stream.clear();
    // The groups are packed in the map's own order, and the loop below relies on walking it in
    // that same order to find each one's data.
    for (const auto& group : m_groups) m_stream.insert(m_stream.end(), group.second.begin(), group.second.end());
    glBindBuffer(GL_ARRAY_BUFFER, m_instances);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_stream.size() * sizeof(float)), m_stream.data(), GL_STREAM_DRAW);
    glUseProgram(m_program);
    float values[16];
    for (int i = 0; i < 16; ++i) values[i] = viewProjection[i];
    glUniformMatrix4fv(glGetUniformLocation(m_program, "uViewProjection"), 1, GL_FALSE, values);
    light.SetUniforms(m_program);
    glUniform1i(glGetUniformLocation(m_program, "uImage"), 0);
    glActiveTexture(GL_TEXTURE0);
    const GLsizei stride = kInstanceFloats * sizeof(float);
    // Counted in floats, not instances: after a group of 3 instances it is 60, a byte offset of
    // 240.
    std::size_t first = 0;
    for (const auto& [key, instances] : m_groups) {
        const GpuMesh& gpu = *m_meshes.at(key.first);
        glBindVertexArray(gpu.vao);
        // glVertexAttribPointer records the buffer bound at the time of the call, so the instance
        // buffer must be bound before the pointers are set. They are set anew for each group
        // because its data starts at a different offset.
        glBindBuffer(GL_ARRAY_BUFFER, m_instances);
        const std::size_t offset = first * sizeof(float);
        for (GLuint c = 0; c < 4; ++c)
            glVertexAttribPointer(kModelLocation + c, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(offset + c * 4 * sizeof(float)));
        glVertexAttribPointer(kColorLocation, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offset + 16 * sizeof(float)));
        glBindTexture(GL_TEXTURE_2D, key.second);
        const auto count = static_cast<GLsizei>(instances.size() / kInstanceFloats);
        glDrawElementsInstanced(GL_TRIANGLES, gpu.count, GL_UNSIGNED_INT, nullptr, count);
        ++m_drawCalls;
        first += instances.size();
    }
    // Unbinding keeps later GL code from changing the last mesh's vertex array by accident.
    glBindVertexArray(0);
}

}  // namespace engine
