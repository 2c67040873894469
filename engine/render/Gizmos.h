#pragma once
// Gizmos: the scene view's developer drawing. Gizmos::DrawScene asks every active and enabled
// behaviour of the scene to draw (Behaviour::OnDrawGizmos); what they draw with DrawLine and DrawCube,
// in world space and in the colour set at the time, is kept as the scene view's picture until the next
// pass. A window's scene view draws the list; headless it is read back as data.
//
//     void OnDrawGizmos() override {
//         Gizmos::color(Color::white());
//         Gizmos::DrawLine(a, b);
//     }
//
// Nothing of the game draws gizmos outside the pass: a call outside it throws std::logic_error. The
// picture belongs to the current engine context. Main thread only.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

struct GizmoDraw {
    enum class Kind { Line, Cube };
    Kind kind = Kind::Line;
    // A line from `a` to `b`; a solid cube at centre `a` with edge lengths `b`.
    Vector3 a;
    Vector3 b;
    Color color;
};

class Gizmos {
public:
    static Color color();
    static void color(const Color& value);
    static void DrawLine(const Vector3& from, const Vector3& to);
    static void DrawCube(const Vector3& center, const Vector3& size);

    // Runs the pass over the scene's objects in hierarchy order; the colour starts white for each
    // behaviour.
    static void DrawScene();
    // The last pass's picture, in the order drawn.
    static const std::vector<GizmoDraw>& Draws();
};

}  // namespace engine
