/*
 * Records the lines and cubes that behaviours draw during one pass into a list kept per engine
 * context. DrawScene empties the list, raises the flag that DrawLine and DrawCube check, calls the
 * behaviours one by one and lowers the flag. The colour is copied into each draw, so changing it
 * affects only later ones; unlike drawing, it may be read or set outside the pass.
 */
#include "engine/render/Gizmos.h"

#include <stdexcept>

#include "engine/context/EngineContext.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

struct GizmoState {
    bool drawing = false;
    Color color = Color::white();
    std::vector<GizmoDraw> draws;
};

GizmoState& State() { return EngineContext::Current().Get<GizmoState>(); }

GizmoState& Drawing() {
    GizmoState& s = State();
    if (!s.drawing) throw std::logic_error("Gizmos: drawing outside the scene view's pass (Gizmos::DrawScene)");
    return s;
}

}  // namespace

Color Gizmos::color() { return State().color; }
void Gizmos::color(const Color& value) { State().color = value; }

void Gizmos::DrawLine(const Vector3& from, const Vector3& to) {
    GizmoState& s = Drawing();
    s.draws.push_back(GizmoDraw{GizmoDraw::Kind::Line, from, to, s.color});
}

void Gizmos::DrawCube(const Vector3& center, const Vector3& size) {
    GizmoState& s = Drawing();
    s.draws.push_back(GizmoDraw{GizmoDraw::Kind::Cube, center, size, s.color});
}

void Gizmos::DrawScene() {
    GizmoState& s = State();
    s.draws.clear();
    // A behaviour may change the scene while it draws: the list is taken first, as handles.
    std::vector<Ref<Behaviour>> behaviours;
    for (GameObject* root : Scene::GetRootGameObjects())
        for (Behaviour* behaviour : root->GetComponentsInChildren<Behaviour>()) behaviours.emplace_back(behaviour);
    s.drawing = true;
    try {
        for (const Ref<Behaviour>& handle : behaviours) {
            Behaviour* behaviour = handle.get();
            // Checked at each behaviour's turn, not when the list is taken, because one that drew
            // earlier may have removed or disabled it.
            if (behaviour == nullptr || !behaviour->isActiveAndEnabled()) continue;
            s.color = Color::white();
            behaviour->OnDrawGizmos();
        }
    } catch (...) {
        // Without this, an exception would leave the flag raised and later calls outside the pass
        // would be accepted. Draws recorded before the exception stay in the list.
        s.drawing = false;
        throw;
    }
    s.drawing = false;
}

const std::vector<GizmoDraw>& Gizmos::Draws() { return State().draws; }

}  // namespace engine
