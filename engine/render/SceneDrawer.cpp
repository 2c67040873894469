#include "engine/render/SceneDrawer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <stdexcept>

#include "engine/gui/GUI.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameMeshDrawer.h"
#include "engine/render/GlMesh.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SunLight.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/text/Utf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// The bones one skinned draw takes (the shaders' uSkin array).
constexpr std::size_t kMaxSkinBones = 32;

// The scene's programs come in variants, each the lines its draws need and no more: the software
// renderer runs both sides of a branch, so a choice made per draw is made by the program instead.
// A variant's source starts with its defines (SKINNED, TEXTURED, CUTOUT, UNLIT).
//
// Texture coordinates run from the picture's bottom left (pictures are uploaded rows from the top).
// A skinned mesh's vertex is moved by up to two bones (uSkin[i]: the bone's local-to-world matrix
// times its bind pose), then uMvp is the view-projection alone, and its normal turns with the same
// blend (the bones scale evenly, so the blend's own 3 x 3 keeps normals square to their surface);
// any other mesh keeps its model matrix, and uNormalMatrix, the inverse transpose of its 3 x 3,
// turns its normals. Each vertex shader follows the mesh's attributes (GlMesh::kAttributes, and
// kBoneAttributes when skinned).
const char* const kSkinGlsl = R"(
#ifdef SKINNED
uniform mat4 uSkin[32];
mat4 SkinMatrix() { return uSkin[int(aBones.x)] * aWeights.x + uSkin[int(aBones.y)] * aWeights.y; }
#endif
)";
const char* const kLitVertex = R"(
uniform mat4 uMvp;
uniform mat3 uNormalMatrix;
uniform vec4 uUvPlacement;
out vec3 vNormal;
out vec2 vUv;
void main() {
#ifdef SKINNED
    mat4 skin = SkinMatrix();
    gl_Position = uMvp * (skin * vec4(aPosition, 1.0));
    vNormal = mat3(skin) * aNormal;
#else
    gl_Position = uMvp * vec4(aPosition, 1.0);
    vNormal = uNormalMatrix * aNormal;
#endif
    vec2 uv = aUv * uUvPlacement.zw + uUvPlacement.xy;
    vUv = vec2(uv.x, 1.0 - uv.y);
})";
// After the sun's declarations (SunLight::kGlsl). A textured surface takes its picture times its
// colour; an unlit one is not shaded by the sun. An opaque surface over a picture with see-through
// texels leaves them out (CUTOUT: round a number's digits or a name's letters), so that they neither
// show nor hide what lies behind them, whatever is drawn first.
const char* const kLitFragment = R"(
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUv);
#ifdef CUTOUT
    if (texel.a < 0.5) discard;
#endif
    vec4 surface = uColor * texel;
#else
    vec4 surface = uColor;
#endif
#ifdef UNLIT
    fragColor = surface;
#else
    fragColor = vec4(surface.rgb * SunShade(vNormal), surface.a);
#endif
})";
// The sky: one triangle over the whole picture; each pixel looks up the panorama by the direction
// it sees, the heading round the picture's width and the elevation from its bottom row (the
// horizon, below which it stays) to its top row (straight up). The direction is found at the
// triangle's corners, from the near plane to the far one: across the picture it changes linearly,
// so each pixel takes it as it is handed on and has only to look it up.
const char* const kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vec2 ndc = corner * 2.0 - 1.0;
    vec4 near = uInverseViewProjection * vec4(ndc, -1.0, 1.0);
    vec4 far = uInverseViewProjection * vec4(ndc, 1.0, 1.0);
    vDirection = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(ndc, 1.0, 1.0);
})";
const char* const kSkyFragment = R"(#version 330 core
in vec3 vDirection;
uniform sampler2D uSky;
uniform float uHalfRow;
out vec4 fragColor;
void main() {
    vec3 dir = normalize(vDirection);
    float heading = atan(dir.x, dir.z) / 6.2831853 + 0.5;
    float elevation = asin(clamp(dir.y, -1.0, 1.0)) / 1.5707963;
    // Rows are kept off the picture's edges, so the wrap round the horizon never blends the top in.
    fragColor = vec4(texture(uSky, vec2(heading, clamp(1.0 - elevation, uHalfRow, 1.0 - uHalfRow))).rgb, 1.0);
})";
const char* const kIdVertex = R"(
uniform mat4 uMvp;
void main() {
#ifdef SKINNED
    gl_Position = uMvp * (SkinMatrix() * vec4(aPosition, 1.0));
#else
    gl_Position = uMvp * vec4(aPosition, 1.0);
#endif
})";
const char* const kIdFragment = R"(
uniform vec4 uId;
out vec4 fragColor;
void main() { fragColor = uId; })";
const char* const kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aMode;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out float vMode;
void main() {
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
    vMode = aMode;
})";
// Modes: 0 a flat colour, 1 a glyph's coverage in the colour, 2 a texture tinted by the colour.
const char* const kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in float vMode;
uniform sampler2D uAtlas;
uniform sampler2D uImage;
out vec4 fragColor;
void main() {
    if (vMode > 1.5) {
        fragColor = vColor * texture(uImage, vUv);
    } else {
        float coverage = vMode > 0.5 ? texture(uAtlas, vUv).r : 1.0;
        fragColor = vec4(vColor.rgb, vColor.a * coverage);
    }
})";

void SetMatrix(int location, const Matrix4x4& m) {
    float values[16];
    for (int i = 0; i < 16; ++i) values[i] = m[i];
    glUniformMatrix4fv(location, 1, GL_FALSE, values);
}

// The matrix that turns a surface's normals as the model matrix moves it: the inverse transpose of
// its 3 x 3 (normals stay square to a surface that is stretched).
void SetNormalMatrix(int location, const Matrix4x4& model) {
    const Matrix4x4 inverse = model.inverse();
    float values[9];
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row) values[column * 3 + row] = inverse(column, row);
    glUniformMatrix3fv(location, 1, GL_FALSE, values);
}

// Rows from the bottom (GL) into rows from the top.
template <class T>
void FlipRows(std::vector<T>& pixels, int width, int height, int perPixel) {
    const std::size_t row = static_cast<std::size_t>(width) * perPixel;
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(y * row),
                         pixels.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                         pixels.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row));
}

// The colour of each character of the shown lines: its colour run's, or the text's own (`own`, which
// carries the alpha of the text and its canvas groups) where no run sets one; a run's alpha is
// multiplied by that alpha, so a fading text fades its runs. The lines are the shown text in order
// less the breaks and the spaces dropped at them, so each character is found by walking it.
std::vector<std::vector<Color>> LetterColors(const Text& text, const std::vector<std::string>& lines, const Color& own) {
    std::u32string shown;
    std::vector<Color> shownColors;
    for (const Text::Run& run : text.Runs()) {
        Color c = own;
        if (run.color) {
            c = *run.color;
            c.a *= own.a;
        }
        const std::u32string letters = Utf8ToUtf32(run.text);
        shown += letters;
        shownColors.insert(shownColors.end(), letters.size(), c);
    }
    std::vector<std::vector<Color>> out;
    std::size_t at = 0;
    for (const std::string& line : lines) {
        std::vector<Color>& colors = out.emplace_back();
        for (char32_t letter : Utf8ToUtf32(line)) {
            while (at < shown.size() && shown[at] != letter) ++at;
            colors.push_back(at < shown.size() ? shownColors[at++] : own);
        }
    }
    return out;
}

}  // namespace

struct SceneDrawer::GpuMesh : GlMesh {
    GpuMesh(const std::shared_ptr<Mesh>& mesh) : GlMesh(*mesh, true), owner(mesh), version(mesh->version()) {
        const std::vector<Vector3>& vertices = mesh->vertices();
        if (vertices.empty()) return;
        low = high = vertices.front();
        for (const Vector3& v : vertices) {
            low = Vector3::Min(low, v);
            high = Vector3::Max(high, v);
        }
    }
    std::shared_ptr<Mesh> owner;  // keeps the address from being reused while the upload lives
    unsigned version = 0;         // the mesh's version uploaded
    bool used = false;
    Vector3 low, high;            // the box round its vertices
};

namespace {

// The field's layers and chalk lie flat and level, laid one over another: a piece counts as such
// when the box round it in the world stands no higher than this.
constexpr float kLevelHeight = 0.05f;

}  // namespace

Color SceneDrawer::SpriteColor(const std::string& name) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (unsigned char ch : name) hash = (hash ^ ch) * 16777619u;
    // A hue from the hash at a middle saturation and brightness, so that text over it stays readable.
    const float hue = static_cast<float>(hash % 360u) / 60.0f;
    const float chroma = 0.5f, low = 0.35f;
    const float x = chroma * (1.0f - std::fabs(std::fmod(hue, 2.0f) - 1.0f));
    const int sector = static_cast<int>(hue);
    const float r = sector == 0 || sector == 5 ? chroma : sector == 1 || sector == 4 ? x : 0.0f;
    const float g = sector == 1 || sector == 2 ? chroma : sector == 0 || sector == 3 ? x : 0.0f;
    const float b = sector == 3 || sector == 4 ? chroma : sector == 2 || sector == 5 ? x : 0.0f;
    return Color(low + r, low + g, low + b, 1.0f);
}

float SceneDrawer::Shade(const Vector3& normal) { return SunLight::Scene().Shade(normal); }

std::vector<std::string> SceneDrawer::DefaultFonts() { return GlyphAtlas::DefaultFonts(); }

SceneDrawer::SceneDrawer(const std::vector<std::string>& fonts)
    : m_glyphs(std::make_unique<GlyphAtlas>(fonts)), m_textures(std::make_unique<TextureCache>()) {
    m_uiProgram = GlProgram::Link(kUiVertex, kUiFragment);
    m_skyProgram = GlProgram::Link(kSkyVertex, kSkyFragment);
    glGenVertexArrays(1, &m_skyVao);
    m_skyInverse = glGetUniformLocation(m_skyProgram, "uInverseViewProjection");
    m_skyHalfRow = glGetUniformLocation(m_skyProgram, "uHalfRow");
    glUseProgram(m_skyProgram);
    glUniform1i(glGetUniformLocation(m_skyProgram, "uSky"), 0);
    m_uiScreen = glGetUniformLocation(m_uiProgram, "uScreen");
    glUseProgram(m_uiProgram);
    glUniform1i(glGetUniformLocation(m_uiProgram, "uAtlas"), 0);
    glUniform1i(glGetUniformLocation(m_uiProgram, "uImage"), 1);
    glUseProgram(0);
    m_frameMeshes = std::make_unique<FrameMeshDrawer>();
    glGenVertexArrays(1, &m_uiVao);
    glGenBuffers(1, &m_uiVbo);
    glBindVertexArray(m_uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_uiVbo);
    const GLsizei stride = 9 * sizeof(float);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8 * sizeof(float)));
    for (GLuint i = 0; i < 4; ++i) glEnableVertexAttribArray(i);
    glBindVertexArray(0);
    glGenTextures(1, &m_glyphTexture);
    glBindTexture(GL_TEXTURE_2D, m_glyphTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    CheckErrors("setting up the renderer");
}

SceneDrawer::~SceneDrawer() {
    m_meshes.clear();
    m_frameMeshes.reset();
    m_textures.reset();
    for (Target* t : {&m_picture, &m_ids, &m_offscreen}) {
        glDeleteFramebuffers(1, &t->framebuffer);
        glDeleteTextures(1, &t->color);
        glDeleteRenderbuffers(1, &t->depth);
    }
    glDeleteTextures(1, &m_glyphTexture);
    glDeleteBuffers(1, &m_uiVbo);
    glDeleteVertexArrays(1, &m_uiVao);
    for (const Program& program : m_lit) glDeleteProgram(program.id);
    for (const Program& program : m_idPrograms) glDeleteProgram(program.id);
    glDeleteProgram(m_uiProgram);
    glDeleteProgram(m_skyProgram);
    glDeleteVertexArrays(1, &m_skyVao);
}

void SceneDrawer::CheckErrors(const char* step) const {
    const GLenum error = glGetError();
    if (error == GL_NO_ERROR) return;
    while (glGetError() != GL_NO_ERROR) {
    }
    char code[16];
    std::snprintf(code, sizeof code, "0x%04X", error);
    throw std::runtime_error(std::string("OpenGL error ") + code + " while " + step);
}

std::vector<SceneDrawer::Item> SceneDrawer::CollectScene() {
    m_worlds.clear();
    std::vector<Item> items;
    std::vector<Transform*> stack;
    const std::vector<GameObject*> roots = Scene::GetRootGameObjects();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back((*it)->transform());
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        GameObject* go = t->gameObject();
        if (!go->activeSelf()) continue;
        for (int i = t->childCount() - 1; i >= 0; --i) stack.push_back(t->GetChild(i));
        Renderer* renderer = go->GetComponent<Renderer>();
        if (!renderer || !renderer->enabled()) continue;
        std::shared_ptr<Mesh> mesh;
        std::vector<Matrix4x4> skinning;
        if (auto* skin = dynamic_cast<SkinnedMeshRenderer*>(renderer)) {
            mesh = skin->sharedMesh();
            if (mesh) skinning = Skinning(*skin, *mesh);
        } else if (auto* filter = go->GetComponent<MeshFilter>()) {
            mesh = filter->sharedMesh();
        }
        if (!mesh || mesh->triangles().empty()) continue;
        Item item{go, std::move(mesh), skinning.empty() ? WorldOf(*t) : Matrix4x4::identity(), Color(),
                  std::move(skinning)};
        // A skinned mesh's bones carry it into the world.
        if (std::shared_ptr<Material> material = renderer->sharedMaterial()) {
            item.color = material->GetColor("_Color");
            item.texture = material->mainTexture();
            const Vector2 offset = material->GetTextureOffset("_MainTex"), tiling = material->GetTextureScale("_MainTex");
            item.uvPlacement = Vector4(offset.x, offset.y, tiling.x, tiling.y);
            const std::shared_ptr<Shader> shader = material->shader();
            item.unlit = shader && shader->name().rfind("Unlit/", 0) == 0;
        }
        if (item.color == Color()) item.color = Color::white();
        items.push_back(std::move(item));
    }
    return items;
}

const Matrix4x4& SceneDrawer::WorldOf(const Transform& t) {
    if (auto found = m_worlds.find(&t); found != m_worlds.end()) return found->second;
    const Matrix4x4 local = Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
    const Matrix4x4 world = t.parent() ? WorldOf(*t.parent()) * local : local;
    return m_worlds.emplace(&t, world).first->second;
}

std::vector<Matrix4x4> SceneDrawer::Skinning(const SkinnedMeshRenderer& skin, const Mesh& mesh) {
    const std::vector<Transform*> bones = skin.bones();
    const std::vector<Matrix4x4>& bindposes = mesh.bindposes();
    // Drawn as it stands (its object's matrix) unless every vertex has its bones and a bind pose.
    if (bones.empty() || bones.size() > kMaxSkinBones || bindposes.size() != bones.size() ||
        mesh.boneWeights().size() != mesh.vertices().size())
        return {};
    std::vector<Matrix4x4> skinning;
    skinning.reserve(bones.size());
    // A bone the body lacks leaves its vertices where the renderer's object is.
    const Matrix4x4 still = WorldOf(*skin.transform());
    for (std::size_t i = 0; i < bones.size(); ++i) skinning.push_back(bones[i] ? WorldOf(*bones[i]) * bindposes[i] : still);
    return skinning;
}

namespace {

// A variant's source: the version line, its defines, then the parts in order.
std::string VariantSource(const std::string& defines, std::initializer_list<const char*> parts) {
    std::string source = "#version 330 core\n" + defines;
    for (const char* part : parts) source += part;
    return source;
}

}  // namespace

SceneDrawer::Program& SceneDrawer::Lit(unsigned variant) {
    Program& program = m_lit[variant];
    if (program.id) return program;
    std::string defines;
    if (variant & kSkinned) defines += "#define SKINNED\n";
    if (variant & kTextured) defines += "#define TEXTURED\n";
    if (variant & kCutout) defines += "#define CUTOUT\n";
    if (variant & kUnlit) defines += "#define UNLIT\n";
    const char* const bones = variant & kSkinned ? GlMesh::kBoneAttributes : "";
    program.id = GlProgram::Link(VariantSource(defines, {GlMesh::kAttributes, bones, kSkinGlsl, kLitVertex}).c_str(),
                                 VariantSource(defines, {SunLight::kGlsl, kLitFragment}).c_str());
    program.mvp = glGetUniformLocation(program.id, "uMvp");
    program.normalMatrix = glGetUniformLocation(program.id, "uNormalMatrix");
    program.color = glGetUniformLocation(program.id, "uColor");
    program.uvPlacement = glGetUniformLocation(program.id, "uUvPlacement");
    program.skinMatrices = glGetUniformLocation(program.id, "uSkin");
    // The fixed uniforms are set for good as it is linked.
    glUseProgram(program.id);
    SunLight::Scene().SetUniforms(program.id);
    glUniform1i(glGetUniformLocation(program.id, "uTexture"), 0);
    return program;
}

SceneDrawer::Program& SceneDrawer::Ids(bool skinned) {
    Program& program = m_idPrograms[skinned ? 1 : 0];
    if (program.id) return program;
    const std::string defines = skinned ? "#define SKINNED\n" : "";
    const char* const bones = skinned ? GlMesh::kBoneAttributes : "";
    program.id = GlProgram::Link(VariantSource(defines, {GlMesh::kAttributes, bones, kSkinGlsl, kIdVertex}).c_str(),
                                 VariantSource(defines, {kIdFragment}).c_str());
    program.mvp = glGetUniformLocation(program.id, "uMvp");
    program.objectId = glGetUniformLocation(program.id, "uId");
    program.skinMatrices = glGetUniformLocation(program.id, "uSkin");
    return program;
}

void SceneDrawer::SetSkinning(Program& program, const std::vector<Matrix4x4>& skinning) {
    const auto same = [](const Matrix4x4& a, const Matrix4x4& b) { return a.Equals(b); };
    if (skinning.empty() || std::equal(skinning.begin(), skinning.end(), program.skin.begin(), program.skin.end(), same)) return;
    program.skin = skinning;
    std::vector<float> values;
    values.reserve(skinning.size() * 16);
    for (const Matrix4x4& m : skinning)
        for (int i = 0; i < 16; ++i) values.push_back(m[i]);
    glUniformMatrix4fv(program.skinMatrices, static_cast<GLsizei>(skinning.size()), GL_FALSE, values.data());
}

const SceneDrawer::GpuMesh& SceneDrawer::Upload(const std::shared_ptr<Mesh>& mesh) {
    auto found = m_meshes.find(mesh.get());
    if (found != m_meshes.end()) {
        if (found->second->version == mesh->version()) {
            found->second->used = true;
            return *found->second;
        }
        m_meshes.erase(found);  // changed since: uploaded again
    }
    auto gpu = std::make_unique<GpuMesh>(mesh);
    gpu->used = true;
    return *m_meshes.emplace(mesh.get(), std::move(gpu)).first->second;
}

void SceneDrawer::Bind(Target& target, int width, int height) {
    if (width < 1 || height < 1) throw std::invalid_argument("SceneDrawer: a picture needs at least 1 x 1 pixels");
    if (target.width != width || target.height != height) {
        if (!target.framebuffer) {
            glGenFramebuffers(1, &target.framebuffer);
            glGenTextures(1, &target.color);
            glGenRenderbuffers(1, &target.depth);
        }
        glBindTexture(GL_TEXTURE_2D, target.color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error("the off-screen picture cannot be made");
        target.width = width;
        target.height = height;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, width, height);
}

Matrix4x4 SceneDrawer::ViewProjection(const Camera& camera, int width, int height) {
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    // The picture's aspect: a window's screen is the picture.
    const Matrix4x4 projection = Matrix4x4::Perspective(camera.fieldOfView(), aspect, camera.nearClipPlane(),
                                                        camera.farClipPlane());
    return projection * camera.worldToCameraMatrix();
}

void SceneDrawer::Draw(const Camera& camera, int width, int height) {
    m_drawCalls = 0;
    m_textures->NextFrame();
    DrawScene(m_picture, camera, width, height);
    m_width = width;
    m_height = height;
    DrawCanvases(width, height);
    DrawGUI(width, height);
    CheckErrors("drawing the scene");
}

void SceneDrawer::DrawInto(const Camera& camera, RenderTexture& target) {
    const int width = target.width(), height = target.height();
    DrawScene(m_offscreen, camera, width, height);
    CheckErrors("drawing the camera's picture");
    target.pixels() = ReadTarget(m_offscreen, width, height);
}

void SceneDrawer::DrawScene(Target& target, const Camera& camera, int width, int height) {
    Bind(target, width, height);
    // Behind a panorama every pixel is drawn, by the scene or by the sky: only the depth is cleared.
    const TextureCache::Entry sky = m_sky ? m_textures->ForSceneTexture(m_sky) : TextureCache::Entry{};
    const Color blue = SkyColor();
    glClearColor(blue.r, blue.g, blue.b, 1.0f);
    glClear(sky.id ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const Matrix4x4 viewProjection = ViewProjection(camera, width, height);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (auto& entry : m_meshes) entry.second->used = false;
    std::vector<Item> items = CollectScene();
    // Opaque meshes first, in the scene's order; then the translucent ones (a colour's alpha below
    // 1) from the farthest to the nearest, without writing depth, so each blends over what lies
    // behind it instead of hiding it.
    const auto translucent = std::stable_partition(items.begin(), items.end(), [](const Item& item) { return item.color.a >= 1.0f; });
    const Vector3 eye = camera.transform()->position();
    auto distance = [&eye](const Item& item) { return (item.model.MultiplyPoint(Vector3::zero()) - eye).sqrMagnitude(); };
    std::stable_sort(translucent, items.end(), [&](const Item& a, const Item& b) { return distance(a) > distance(b); });
    const auto firstTranslucent = translucent - items.begin();
    // Of the opaque ones, the flat, level pieces go first, the highest first: where they overlap,
    // the higher one is the nearer to an eye above them, so the depth test spares each the pixels
    // that the pieces over it cover, which would else be shaded and then painted over. The rest
    // follow in the scene's order.
    for (auto it = items.begin(); it != translucent; ++it) {
        if (!it->skinning.empty()) continue;
        const GpuMesh& gpu = Upload(it->mesh);
        float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 local((corner & 1) ? gpu.high.x : gpu.low.x, (corner & 2) ? gpu.high.y : gpu.low.y,
                                (corner & 4) ? gpu.high.z : gpu.low.z);
            const float y = it->model.MultiplyPoint3x4(local).y;
            low = std::min(low, y);
            high = std::max(high, y);
        }
        if (high - low <= kLevelHeight) it->levelTop = high;
    }
    const auto firstRaised =
        std::stable_partition(items.begin(), translucent, [](const Item& item) { return item.levelTop.has_value(); });
    std::stable_sort(items.begin(), firstRaised, [](const Item& a, const Item& b) { return *a.levelTop > *b.levelTop; });
    auto drawItems = [&](std::size_t from, std::size_t to) {
        glActiveTexture(GL_TEXTURE0);
        unsigned current = kVariants;  // no program in use yet
        for (std::size_t i = from; i < to; ++i) {
            const Item& item = items[i];
            // A surface of no opacity at all shows nothing and, drawn without depth, hides nothing.
            if (item.color.a <= 0.0f) continue;
            const bool opaqueItem = static_cast<std::ptrdiff_t>(i) < firstTranslucent;
            const GpuMesh& gpu = Upload(item.mesh);
            // A mesh with texture coordinates shows its material's main texture, placed by the material.
            const TextureCache::Entry texture =
                gpu.hasUv && item.texture ? m_textures->ForSceneTexture(item.texture) : TextureCache::Entry{};
            // An opaque surface cuts out a picture's see-through texels; a picture with none has nothing to cut.
            const unsigned variant = (item.skinning.empty() ? 0u : kSkinned) | (texture.id ? kTextured : 0u) |
                                     (texture.id && opaqueItem && !texture.opaque ? kCutout : 0u) | (item.unlit ? kUnlit : 0u);
            Program& program = Lit(variant);
            if (variant != current) {
                glUseProgram(program.id);
                current = variant;
            }
            SetMatrix(program.mvp, viewProjection * item.model);
            if (item.skinning.empty()) {
                SetNormalMatrix(program.normalMatrix, item.model);
            } else {
                SetSkinning(program, item.skinning);
            }
            glUniform4f(program.color, item.color.r, item.color.g, item.color.b, item.color.a);
            if (texture.id) {
                glUniform4f(program.uvPlacement, item.uvPlacement.x, item.uvPlacement.y, item.uvPlacement.z, item.uvPlacement.w);
                glBindTexture(GL_TEXTURE_2D, texture.id);
            }
            // An opaque surface over a picture with no see-through texel covers what lies behind it
            // whole: blending it would give the same pixels at the cost of reading each one back.
            if (opaqueItem && (texture.id == 0 || texture.opaque))
                glDisable(GL_BLEND);
            else
                glEnable(GL_BLEND);
            glBindVertexArray(gpu.vao);
            glDrawElements(GL_TRIANGLES, gpu.count, GL_UNSIGNED_INT, nullptr);
            ++m_drawCalls;
        }
        glBindVertexArray(0);
    };
    drawItems(0, static_cast<std::size_t>(firstRaised - items.begin()));
    // The ground covers most of the picture and takes most of its shading: it goes to the
    // renderer's threads now, to be shaded while the rest is sent.
    glFlush();
    drawItems(static_cast<std::size_t>(firstRaised - items.begin()), static_cast<std::size_t>(firstTranslucent));
    // So do the bodies and the rest, while the crowd, the sky and the interface are sent.
    glFlush();
    // The frame's mesh submissions (the crowd's seats), with the scene and under the same sun.
    glEnable(GL_BLEND);
    m_frameMeshes->Draw(camera, viewProjection, *m_textures, SunLight::Scene());
    m_drawCalls += m_frameMeshes->drawCalls();
    // The sky: behind everything opaque, so it is drawn where nothing is (its triangle lies on the
    // far plane and passes only where the depth is still the cleared one); each of its pixels
    // looks the panorama up, which is costly, so the ground and stands it would hide are spared it.
    if (sky.id) {
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_FALSE);
        glDisable(GL_BLEND);
        glUseProgram(m_skyProgram);
        SetMatrix(m_skyInverse, viewProjection.inverse());
        glUniform1f(m_skyHalfRow, 0.5f / static_cast<float>(sky.height));
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, sky.id);
        glBindVertexArray(m_skyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindVertexArray(0);
        glDepthFunc(GL_LESS);
        ++m_drawCalls;
    }
    glDepthMask(GL_FALSE);
    drawItems(static_cast<std::size_t>(firstTranslucent), items.size());
    glDepthMask(GL_TRUE);
    glEnable(GL_BLEND);
    m_drawnObjects = static_cast<int>(items.size());
    // Meshes no object drew this frame (a trail rebuilt, an object gone) are let go.
    std::erase_if(m_meshes, [](const auto& entry) { return !entry.second->used; });
}

void SceneDrawer::DrawIds(const Camera& camera, int width, int height) {
    Bind(m_ids, width, height);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    const std::vector<Item> items = CollectScene();
    const Matrix4x4 viewProjection = ViewProjection(camera, width, height);
    m_idObjects.clear();
    unsigned current = 0;  // the program in use
    for (const Item& item : items) {
        if (item.object->layer() == kUnpickedLayer) continue;
        m_idObjects.emplace_back(item.object);
        const auto id = static_cast<std::uint32_t>(m_idObjects.size());
        const GpuMesh& gpu = Upload(item.mesh);
        Program& program = Ids(!item.skinning.empty());
        if (program.id != current) {
            glUseProgram(program.id);
            current = program.id;
        }
        SetMatrix(program.mvp, viewProjection * item.model);
        SetSkinning(program, item.skinning);
        glUniform4f(program.objectId, static_cast<float>(id & 0xFF) / 255.0f, static_cast<float>((id >> 8) & 0xFF) / 255.0f,
                    static_cast<float>((id >> 16) & 0xFF) / 255.0f, static_cast<float>((id >> 24) & 0xFF) / 255.0f);
        glBindVertexArray(gpu.vao);
        glDrawElements(GL_TRIANGLES, gpu.count, GL_UNSIGNED_INT, nullptr);
    }
    glBindVertexArray(0);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    FlipRows(bytes, width, height, 4);
    m_idPixels.resize(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < m_idPixels.size(); ++i)
        m_idPixels[i] = static_cast<std::uint32_t>(bytes[i * 4]) | static_cast<std::uint32_t>(bytes[i * 4 + 1]) << 8 |
                        static_cast<std::uint32_t>(bytes[i * 4 + 2]) << 16 |
                        static_cast<std::uint32_t>(bytes[i * 4 + 3]) << 24;
    m_idWidth = width;
    m_idHeight = height;
    glEnable(GL_BLEND);
    CheckErrors("drawing the object ids");
}

GameObject* SceneDrawer::ObjectAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_idWidth || y >= m_idHeight) return nullptr;
    const std::uint32_t id = m_idPixels[static_cast<std::size_t>(y) * m_idWidth + x];
    if (id == 0 || id > m_idObjects.size()) return nullptr;
    return m_idObjects[id - 1].get();
}

std::vector<std::uint8_t> SceneDrawer::ReadPixels() const { return ReadTarget(m_picture, m_width, m_height); }

bool SceneDrawer::WritePicture(const std::string& path, std::string& why) const {
    const std::vector<std::uint8_t> png = ImageConversion::EncodeToPNG(m_width, m_height, ReadPixels());
    std::ofstream file(path, std::ios::binary);
    if (png.empty() || !file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()))) {
        why = "the picture cannot be written to '" + path + "'";
        return false;
    }
    return true;
}

std::vector<std::uint8_t> SceneDrawer::ReadTarget(const Target& target, int width, int height) const {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    if (pixels.empty()) return pixels;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    FlipRows(pixels, width, height, 4);
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;  // the picture is opaque
    CheckErrors("reading the picture");
    return pixels;
}

void SceneDrawer::ShowInWindow(int windowWidth, int windowHeight) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_picture.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    CheckErrors("showing the picture");
}

void SceneDrawer::DrawRect(float x0, float y0, float x1, float y1, const Color& c, float mode, float u0, float v0,
                           float u1, float v1) {
    const float corners[6][4] = {{x0, y0, u0, v0}, {x1, y0, u1, v0}, {x1, y1, u1, v1},
                                 {x0, y0, u0, v0}, {x1, y1, u1, v1}, {x0, y1, u0, v1}};
    for (const auto& v : corners)
        m_rectVertices.insert(m_rectVertices.end(), {v[0], v[1], v[2], v[3], c.r, c.g, c.b, c.a, mode});
}

void SceneDrawer::DrawTriangles(const std::vector<ImageMesh::Vertex>& triangles, const Color& c, unsigned texture) {
    if (triangles.empty()) return;
    const float mode = texture ? kImageMode : kFlatMode;
    if (texture && texture != m_batchTexture) {
        // The batch draws with one picture: a new one starts a new batch.
        if (m_batchTexture) FlushRects();
        m_batchTexture = texture;
    }
    for (const ImageMesh::Vertex& v : triangles)
        m_rectVertices.insert(m_rectVertices.end(), {v.x, v.y, v.u, v.v, c.r, c.g, c.b, c.a, mode});
}

void SceneDrawer::Clip(const Vector4& clip) {
    if (clip == m_batchClip) return;
    FlushRects();
    m_batchClip = clip;
}

void SceneDrawer::FlushRects() {
    if (m_rectVertices.empty()) return;
    if (m_glyphVersion != m_glyphs->version()) {
        glBindTexture(GL_TEXTURE_2D, m_glyphTexture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::kSize, GlyphAtlas::kSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                     m_glyphs->pixels().data());
        m_glyphVersion = m_glyphs->version();
    }
    glUseProgram(m_uiProgram);
    glUniform2f(m_uiScreen, static_cast<float>(m_width), static_cast<float>(m_height));
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, m_batchTexture ? m_batchTexture : m_glyphTexture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_glyphTexture);
    if (m_batchClip != NoClip()) {
        glEnable(GL_SCISSOR_TEST);
        const int x0 = static_cast<int>(std::floor(m_batchClip.x)), y0 = static_cast<int>(std::floor(m_batchClip.y));
        const int x1 = static_cast<int>(std::ceil(m_batchClip.z)), y1 = static_cast<int>(std::ceil(m_batchClip.w));
        glScissor(x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
    }
    glBindVertexArray(m_uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_uiVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_rectVertices.size() * sizeof(float)), m_rectVertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_rectVertices.size() / 9));
    ++m_drawCalls;
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    m_rectVertices.clear();
}

void SceneDrawer::DrawCanvases(int width, int height) {
    glDisable(GL_DEPTH_TEST);
    // The canvases lay out for the screen they are drawn on: the picture's size.
    (void)width;
    (void)height;
    m_batchTexture = 0;
    m_batchClip = NoClip();
    for (auto& entry : m_textLines) entry.second.used = false;
    // The cells whose centres lie inside the picture.
    m_coverColumns = (2 * width + kCoverCell - 1) / (2 * kCoverCell);
    m_coverRows = (2 * height + kCoverCell - 1) / (2 * kCoverCell);
    m_cover.assign(static_cast<std::size_t>(m_coverColumns) * static_cast<std::size_t>(m_coverRows), -1);
    m_flatImages.clear();
    m_cutTexts.clear();
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        if (canvas->renderMode() == RenderMode::WorldSpace) continue;
        if (RectTransform* rt = canvas->GetComponent<RectTransform>()) {
            canvas->LayOutOnScreen();
            LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
        }
        Transform* root = canvas->transform();
        for (int i = 0; i < root->childCount(); ++i) DrawElement(root->GetChild(i), NoClip(), canvas->scaleFactor());
    }
    FlushRects();
    m_batchTexture = 0;
    // The lines of texts not drawn this frame (hidden, gone) are let go.
    std::erase_if(m_textLines, [](const auto& entry) { return !entry.second.used; });
    glEnable(GL_DEPTH_TEST);
}

void SceneDrawer::DrawElement(Transform* t, const Vector4& clip, float scale) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf()) return;
    Vector4 inner = clip;
    if (RectTransform* rect = go->GetComponent<RectTransform>()) {
        Vector3 corners[4];
        rect->GetWorldCorners(corners);
        const float x0 = std::min(corners[0].x, corners[2].x), x1 = std::max(corners[0].x, corners[2].x);
        const float y0 = std::min(corners[0].y, corners[2].y), y1 = std::max(corners[0].y, corners[2].y);
        const Mask* mask = go->GetComponent<Mask>();
        const RectMask2D* rectMask = go->GetComponent<RectMask2D>();
        const bool masks = (mask && mask->enabled()) || (rectMask && rectMask->enabled());
        if (masks) {
            // What lies below is cut to the rectangle, within any cut above.
            const Vector4 own(x0, y0, x1, y1);
            inner = clip == NoClip() ? own
                                     : Vector4(std::max(clip.x, own.x), std::max(clip.y, own.y), std::min(clip.z, own.z),
                                               std::min(clip.w, own.w));
        }
        const bool hidden = mask && mask->enabled() && !mask->showMaskGraphic();
        const float alpha = CanvasGroup::AlphaOf(go);
        if (!hidden && alpha > 0.0f)
            for (Graphic* graphic : go->GetComponents<Graphic>()) {
                if (!graphic->isActiveAndEnabled()) continue;
                Color c = graphic->color();
                c.a *= alpha;
                if (c.a <= 0.0f) continue;
                Clip(clip);
                if (auto* text = dynamic_cast<Text*>(graphic)) {
                    DrawText(*text, x0, y0, x1, y1, c);
                } else {
                    const bool flat = DrawImage(*graphic, x0, y0, x1, y1, c, scale);
                    if (c.a < kCoverAlpha) continue;
                    if (flat) m_flatImages.emplace_back(go);
                    Cover(x0, y0, x1, y1, clip, flat ? static_cast<int>(m_flatImages.size()) - 1 : -1);
                }
            }
    }
    for (int i = 0; i < t->childCount(); ++i) DrawElement(t->GetChild(i), inner, scale);
}

void SceneDrawer::Cover(float x0, float y0, float x1, float y1, const Vector4& clip, int owner) {
    x0 = std::max(x0, clip.x);
    y0 = std::max(y0, clip.y);
    x1 = std::min(x1, clip.z);
    y1 = std::min(y1, clip.w);
    const float cell = static_cast<float>(kCoverCell);
    // The cells whose centres (i + 0.5) * cell lie in [x0, x1) and [y0, y1).
    const int i0 = std::max(0, static_cast<int>(std::ceil(x0 / cell - 0.5f)));
    const int i1 = std::min(m_coverColumns, static_cast<int>(std::ceil(x1 / cell - 0.5f)));
    const int j0 = std::max(0, static_cast<int>(std::ceil(y0 / cell - 0.5f)));
    const int j1 = std::min(m_coverRows, static_cast<int>(std::ceil(y1 / cell - 0.5f)));
    for (int j = j0; j < j1; ++j)
        std::fill_n(m_cover.begin() + static_cast<std::ptrdiff_t>(j) * m_coverColumns + i0, std::max(0, i1 - i0), owner);
}

std::string SceneDrawer::PathOf(const GameObject& go) {
    std::string path;
    for (const Transform* t = go.transform(); t != nullptr; t = t->parent())
        path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
    return path;
}

std::vector<std::string> SceneDrawer::cutTexts() const {
    std::vector<std::string> paths;
    for (const Ref<GameObject>& go : m_cutTexts)
        if (go) {
            std::string path = PathOf(*go);
            if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(std::move(path));
        }
    return paths;
}

SceneDrawer::FlatCover SceneDrawer::flatCover() const {
    FlatCover cover;
    if (m_cover.empty()) return cover;
    std::vector<int> cells(m_flatImages.size(), 0);
    int flat = 0;
    for (int owner : m_cover)
        if (owner >= 0) {
            ++cells[static_cast<std::size_t>(owner)];
            ++flat;
        }
    const float total = static_cast<float>(m_cover.size());
    cover.share = static_cast<float>(flat) / total;
    // One image drawn in several places (a pooled cell) is one block.
    std::map<std::string, int> byPath;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        if (cells[k] == 0 || !m_flatImages[k]) continue;
        byPath[PathOf(*m_flatImages[k])] += cells[k];
    }
    for (const auto& [path, count] : byPath) cover.blocks.push_back({path, static_cast<float>(count) / total});
    std::stable_sort(cover.blocks.begin(), cover.blocks.end(),
                     [](const FlatBlock& a, const FlatBlock& b) { return a.share > b.share; });
    return cover;
}

bool SceneDrawer::DrawImage(const Graphic& graphic, float x0, float y0, float x1, float y1, Color c, float scale) {
    ImageMesh::Shape shape;
    shape.rect = Vector4(x0, y0, x1, y1);
    shape.size = Vector2(x1 - x0, y1 - y0);
    unsigned texture = 0;
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        shape.type = image->type();
        shape.fillMethod = image->fillMethod();
        shape.fillAmount = image->fillAmount();
        shape.fillOrigin = image->fillOrigin();
        shape.fillClockwise = image->fillClockwise();
        shape.preserveAspect = image->preserveAspect();
        shape.scale = scale;
        if (std::shared_ptr<Sprite> sprite = image->sprite()) {
            const Rect r = sprite->rect();
            shape.size = Vector2(r.width, r.height);
            const SpriteBorder& b = sprite->border();
            shape.border = Vector4(static_cast<float>(b.left), static_cast<float>(b.bottom), static_cast<float>(b.right),
                                   static_cast<float>(b.top));
            const TextureCache::Entry entry = m_textures->ForSprite(*sprite);
            if (entry.id) {
                texture = entry.id;
                const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
                // The rectangle counts rows from the picture's top, as the texture keeps them.
                shape.uv = Vector4(r.x / w, (r.y + r.height) / h, (r.x + r.width) / w, r.y / h);
            } else {
                c = c * SpriteColor(sprite->name());
            }
        } else if (shape.type == ImageType::Sliced || shape.type == ImageType::Tiled) {
            shape.type = ImageType::Simple;  // no sprite: nothing to slice or repeat
        }
    } else if (const auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
        if (std::shared_ptr<Texture> picture = raw->texture()) {
            const TextureCache::Entry entry = m_textures->ForTexture(picture);
            texture = entry.id;
        }
    }
    DrawTriangles(ImageMesh::Build(shape), c, texture);
    return texture == 0;
}

std::vector<std::string> SceneDrawer::Rewrap(const std::vector<std::string>& lines, int size, float width) {
    std::vector<std::string> out;
    auto measure = [&](const std::u32string& letters) {
        float w = 0.0f;
        m_glyphs->Layout(letters, size, &w);
        return w;
    };
    for (const std::string& line : lines) {
        const std::u32string letters = Utf8ToUtf32(line);
        if (measure(letters) <= width + 0.5f) {
            out.push_back(line);
            continue;
        }
        // Greedy: words while they fit; a word wider than the box alone breaks between letters.
        std::u32string current;
        std::size_t at = 0;
        while (at < letters.size()) {
            std::size_t end = letters.find(U' ', at);
            if (end == std::u32string::npos) end = letters.size();
            const std::u32string word = letters.substr(at, end - at);
            const std::u32string joined = current.empty() ? word : current + U' ' + word;
            if (measure(joined) <= width + 0.5f) {
                current = joined;
            } else if (!current.empty() && measure(word) <= width + 0.5f) {
                out.push_back(Utf32ToUtf8(current));
                current = word;
            } else {
                if (!current.empty()) out.push_back(Utf32ToUtf8(current));
                current.clear();
                for (char32_t letter : word) {
                    if (!current.empty() && measure(current + letter) > width + 0.5f) {
                        out.push_back(Utf32ToUtf8(current));
                        current.clear();
                    }
                    current += letter;
                }
            }
            at = end + 1;
        }
        if (!current.empty()) out.push_back(Utf32ToUtf8(current));
    }
    return out;
}

const SceneDrawer::TextLines& SceneDrawer::LinesOf(const Text& text, float boxWidth, float boxHeight) {
    const RectTransform* rt = text.rectTransform();
    const Rect rect = rt ? rt->rect() : Rect();
    TextLines::Key key{text.text(),
                       text.font(),
                       text.fontSize(),
                       text.resizeTextForBestFit(),
                       text.resizeTextMinSize(),
                       text.resizeTextMaxSize(),
                       text.lineSpacing(),
                       text.supportRichText(),
                       text.horizontalOverflow(),
                       text.verticalOverflow(),
                       rect.width,
                       rect.height,
                       boxWidth,
                       boxHeight};
    TextLines& kept = m_textLines[&text];
    kept.used = true;
    if (kept.key && *kept.key == key) return kept;
    kept.key = std::move(key);
    kept.size = text.bestFitSize();
    kept.lines.clear();
    kept.cut = false;
    if (kept.size <= 0) return kept;
    // The text's lines are broken by the headless metrics; the letters drawn here are the font's,
    // so a wrapping text is broken again where a line runs wider than its box, and a truncating one
    // keeps the lines that fit in its height (the first always shows).
    kept.lines = text.Lines();
    if (text.horizontalOverflow() == HorizontalWrapMode::Wrap) kept.lines = Rewrap(kept.lines, kept.size, boxWidth);
    // A best-fit text takes the largest size at which the font's own letters fit its box: the
    // headless metrics it was sized by may run narrower than the font.
    if (text.resizeTextForBestFit() && text.horizontalOverflow() == HorizontalWrapMode::Wrap) {
        std::vector<std::string> paragraphs;
        const std::string shown = text.shownText();
        for (std::size_t start = 0;;) {
            const std::size_t end = shown.find('\n', start);
            paragraphs.push_back(shown.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
        const auto fits = [&](const std::vector<std::string>& lines, int size) {
            return static_cast<float>(lines.size()) * m_glyphs->LineHeight(size) * text.lineSpacing() <= boxHeight + 0.5f;
        };
        while (!fits(kept.lines, kept.size) && kept.size > std::max(1, text.resizeTextMinSize())) {
            --kept.size;
            kept.lines = Rewrap(paragraphs, kept.size, boxWidth);
        }
    }
    const float lineHeight = m_glyphs->LineHeight(kept.size) * text.lineSpacing();
    if (text.verticalOverflow() == VerticalWrapMode::Truncate && lineHeight > 0.0f) {
        const auto fit = static_cast<std::size_t>(std::max(1.0f, std::floor(boxHeight / lineHeight + 1e-3f)));
        if (kept.lines.size() > fit) {
            kept.lines.resize(fit);
            kept.cut = true;
        }
    }
    return kept;
}

void SceneDrawer::DrawText(const Text& text, float x0, float y0, float x1, float y1, const Color& c) {
    const TextLines& shown = LinesOf(text, x1 - x0, y1 - y0);
    const int size = shown.size;
    if (size <= 0) return;
    if (shown.cut) m_cutTexts.emplace_back(text.gameObject());
    const std::vector<std::string>& lines = shown.lines;
    const float lineHeight = m_glyphs->LineHeight(size) * text.lineSpacing();
    const std::vector<std::vector<Color>> colors = LetterColors(text, lines, c);
    const float block = lineHeight * static_cast<float>(lines.size());
    const int anchor = static_cast<int>(text.alignment());
    const int column = anchor % 3, row = anchor / 3;
    const float top = row == 0 ? y1 : row == 1 ? (y0 + y1 + block) * 0.5f : y0 + block;
    const float ascender = m_glyphs->Ascender(size);
    // The effects' copies go under the letters: each effect's copies of every line first.
    std::vector<TextEffect::Copy> copies;
    for (const TextEffect* effect : text.gameObject()->GetComponents<TextEffect>())
        if (effect->enabled()) {
            const std::vector<TextEffect::Copy> more = effect->Copies(text, size, c);
            copies.insert(copies.end(), more.begin(), more.end());
        }
    struct Line {
        float pen, baseline;
        std::vector<GlyphAtlas::Quad> quads;
    };
    std::vector<Line> placed;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        float lineWidth = 0.0f;
        std::vector<GlyphAtlas::Quad> quads = m_glyphs->Layout(Utf8ToUtf32(lines[i]), size, &lineWidth);
        const float left = column == 0 ? x0 : column == 1 ? (x0 + x1 - lineWidth) * 0.5f : x1 - lineWidth;
        placed.push_back({std::round(left), std::round(top - ascender - lineHeight * static_cast<float>(i)), std::move(quads)});
    }
    for (const TextEffect::Copy& copy : copies) {
        if (copy.color.a <= 0.0f) continue;
        for (const Line& line : placed)
            for (const GlyphAtlas::Quad& q : line.quads)
                DrawRect(line.pen + copy.offset.x + q.x0, line.baseline + copy.offset.y + q.y0, line.pen + copy.offset.x + q.x1,
                         line.baseline + copy.offset.y + q.y1, copy.color, kGlyphMode, q.u0, q.v0, q.u1, q.v1);
    }
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (const GlyphAtlas::Quad& q : placed[i].quads)
            DrawRect(placed[i].pen + q.x0, placed[i].baseline + q.y0, placed[i].pen + q.x1, placed[i].baseline + q.y1,
                     q.index < colors[i].size() ? colors[i][q.index] : c, kGlyphMode, q.u0, q.v0, q.u1, q.v1);
}

void SceneDrawer::DrawGUI(int width, int height) {
    (void)width;
    const std::vector<GUIItem> items = GUI::drawn();
    if (items.empty()) return;
    glDisable(GL_DEPTH_TEST);
    const float screenHeight = static_cast<float>(height);
    for (const GUIItem& item : items) {
        // GUI rectangles count y from the top; the picture's rectangles from the bottom.
        const float x0 = item.position.x, x1 = item.position.x + item.position.width;
        const float y1 = screenHeight - item.position.y, y0 = y1 - item.position.height;
        if (!item.style.background.empty()) DrawRect(x0, y0, x1, y1, SpriteColor(item.style.background), kFlatMode);
        if (item.text.empty()) continue;
        const int size = item.style.shownFontSize();
        const float lineHeight = m_glyphs->LineHeight(size);
        const float ascender = m_glyphs->Ascender(size);
        std::vector<std::string> lines;
        for (std::size_t start = 0;;) {
            const std::size_t end = item.text.find('\n', start);
            lines.push_back(item.text.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
        const float block = lineHeight * static_cast<float>(lines.size());
        const float top = item.style.centred ? (y0 + y1 + block) * 0.5f : y1;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const float baseline = std::round(top - ascender - lineHeight * static_cast<float>(i));
            if (baseline < y0) break;  // the rest lies below the rectangle
            float lineWidth = 0.0f;
            const std::vector<GlyphAtlas::Quad> quads = m_glyphs->Layout(Utf8ToUtf32(lines[i]), size, &lineWidth);
            const float pen = std::round(item.style.centred ? (x0 + x1 - lineWidth) * 0.5f : x0);
            for (const GlyphAtlas::Quad& q : quads)
                DrawRect(pen + q.x0, baseline + q.y0, pen + q.x1, baseline + q.y1, item.style.textColor, kGlyphMode, q.u0, q.v0,
                         q.u1, q.v1);
        }
    }
    FlushRects();
    glEnable(GL_DEPTH_TEST);
}

}  // namespace engine
