#pragma once
// GUI: the immediate-mode GUI that behaviours draw in their OnGUI (the frame loop's GUI pass, after
// LateUpdate). Headless nothing is rendered: every control drawn is recorded, and the record of the
// latest frame that drew is kept for tests and tools; a window draws the same record.
//
//     void OnGUI() override {
//         engine::GUI::Box(m_DisplayRect, "Code Profiler");
//         engine::GUI::Label(m_DisplayRect, "Sample!!!! ");
//     }
//     ...
//     engine::PlayerLoop::RunFrame();
//     const auto& items = engine::GUI::drawn();   // what that frame's GUI pass drew, in order
//
// Rectangles are in GUI coordinates (pixels from the top left of the screen). Main thread only.

#include <string>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {

struct GUIItem {
    enum class Kind { Box, Label, Button };
    Kind kind;
    Rect position;
    std::string text;
};

class GUI {
public:
    static void Box(const Rect& position, const std::string& text);
    static void Label(const Rect& position, const std::string& text);
    // A button: true in the pass of the frame in which mouse button 0 is released over it (the mouse
    // position turned to GUI coordinates, y from the top).
    static bool Button(const Rect& position, const std::string& text);

    // The controls drawn during the current frame (Time::frameCount), in drawing order; empty when
    // that frame drew nothing.
    static std::vector<GUIItem> drawn();

    // Forgets what was drawn (tests).
    static void Reset();
};

}  // namespace engine
