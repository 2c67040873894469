/*
 * Gathers vertices between Begin and End in a state kept per engine context, and has End turn them
 * into an indexed mesh submitted to the frame's draw list. Projection, material and pass stay set
 * from one draw to the next, and End takes the values in force when it runs. PushMatrix and
 * PopMatrix save and restore the projection alone, not the material or pass.
 */
#include "engine/render/GL.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/context/EngineContext.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

struct GLState {
    // The projection the vertices are given in; none: the camera's view and projection.
    std::optional<Matrix4x4> projection;
    // An entry without a value is a real one: popping it brings back the camera's view and
    // projection.
    std::vector<std::optional<Matrix4x4>> stack;
    std::shared_ptr<Material> material;
    int pass = -1;
    bool open = false;
    std::vector<Vector3> vertices;
};

GLState& State() { return EngineContext::Current().Get<GLState>(); }

}  // namespace

void GL::PushMatrix() {
    GLState& s = State();
    s.stack.push_back(s.projection);
}

void GL::PopMatrix() {
    GLState& s = State();
    if (s.stack.empty()) throw std::logic_error("GL::PopMatrix: the matrix stack is empty");
    s.projection = s.stack.back();
    s.stack.pop_back();
}

void GL::LoadOrtho() { State().projection = Matrix4x4::Ortho(0.0f, 1.0f, 0.0f, 1.0f, -1.0f, 100.0f); }

void GL::Begin(int mode) {
    if (mode != QUADS) throw std::invalid_argument("GL::Begin: mode " + std::to_string(mode) + " is not drawn (only QUADS)");
    GLState& s = State();
    // Both checks come before any change, so a refused Begin leaves the open batch and its
    // vertices as they were.
    if (s.open) throw std::logic_error("GL::Begin: the previous Begin has no End");
    s.open = true;
    s.vertices.clear();
}

void GL::Vertex3(float x, float y, float z) {
    GLState& s = State();
    if (!s.open) throw std::logic_error("GL::Vertex3: outside Begin and End");
    s.vertices.emplace_back(x, y, z);
}

void GL::End() {
    GLState& s = State();
    if (!s.open) throw std::logic_error("GL::End: no Begin");
    // Closed before the early return below, so a batch too small to draw can still be followed by
    // a new Begin.
    s.open = false;
    // Integer division drops the incomplete group: 10 vertices give 2 quads, so 8 vertices are
    // kept and 12 indices made.
    const int quads = static_cast<int>(s.vertices.size()) / 4;
    if (quads == 0) return;
    s.vertices.resize(static_cast<std::size_t>(quads) * 4);
    std::vector<int> triangles;
    triangles.reserve(static_cast<std::size_t>(quads) * 6);
    // The two triangles share the diagonal from corner 0 to corner 2; quad 1 becomes 4, 5, 6 and
    // 4, 6, 7.
    for (int q = 0; q < quads; ++q)
        for (int corner : {0, 1, 2, 0, 2, 3}) triangles.push_back(q * 4 + corner);
    auto mesh = std::make_shared<Mesh>("GL quads");
    mesh->vertices(std::move(s.vertices));
    mesh->triangles(std::move(triangles));
    mesh->RecalculateBounds();
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    s.vertices.clear();
    MeshDraw draw;
    draw.mesh = std::move(mesh);
    draw.rotation = Quaternion::identity();
    draw.material = s.material;
    draw.camera = Camera::current();
    draw.pass = s.pass;
    draw.projection = s.projection;
    Graphics::Submit(std::move(draw));
}

void GL::UsePass(std::shared_ptr<Material> material, int pass) {
    GLState& s = State();
    s.material = std::move(material);
    s.pass = pass;
}

}  // namespace engine
