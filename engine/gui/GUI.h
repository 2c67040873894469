#pragma once
// GUI: the immediate-mode GUI that behaviours draw in their OnGUI (the frame loop's GUI pass, after
// LateUpdate). Headless nothing is rendered: every control drawn is recorded with its style, and the
// record of the latest frame that drew is kept for tests and tools; a window draws the same record
// over the canvases (engine/render/SceneDrawer.h).
//
//     void OnGUI() override {
//         engine::GUI::Box(m_DisplayRect, "Code Profiler");
//         engine::GUI::Label(m_DisplayRect, "Sample!!!! ", m_LabelStyle);
//     }
//     ...
//     engine::PlayerLoop::RunFrame();
//     const auto& items = engine::GUI::drawn();   // what that frame's GUI pass drew, in order
//
// A control drawn without a style takes its kind's style of the current skin (GUI::skin), or the
// default style when no skin is set. A style's background is a picture named in it; as no pictures
// ship, a window shows it as the flat colour of that name (SceneDrawer::SpriteColor).
//
// Rectangles are in GUI coordinates (pixels from the top left of the screen). Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

class Font;

struct GUIStyle {
    std::string name;
    // The background picture's name; empty: no background.
    std::string background;
    Color textColor = Color::white();
    // Pixels; 0: the default size (kDefaultFontSize).
    int fontSize = 0;
    // The text's font; none: the default font.
    std::shared_ptr<Font> font;
    // Text centred in the rectangle; else from its top left.
    bool centred = false;
    bool wordWrap = false;

    static constexpr int kDefaultFontSize = 14;
    int shownFontSize() const { return fontSize > 0 ? fontSize : kDefaultFontSize; }
};

// The styles of a GUI pass: one per kind of control.
struct GUISkin {
    std::string name;
    GUIStyle box;
    GUIStyle label;
    GUIStyle button;
};

struct GUIItem {
    enum class Kind { Box, Label, Button };
    Kind kind;
    Rect position;
    std::string text;
    GUIStyle style;
};

class GUI {
public:
    static void Box(const Rect& position, const std::string& text);
    static void Box(const Rect& position, const std::string& text, const GUIStyle& style);
    static void Label(const Rect& position, const std::string& text);
    static void Label(const Rect& position, const std::string& text, const GUIStyle& style);
    // A button: true in the pass of the frame in which mouse button 0 is released over it (the mouse
    // position turned to GUI coordinates, y from the top).
    static bool Button(const Rect& position, const std::string& text);
    static bool Button(const Rect& position, const std::string& text, const GUIStyle& style);

    // The skin the controls drawn without a style take; none: the default styles.
    static void skin(std::shared_ptr<const GUISkin> value);
    static std::shared_ptr<const GUISkin> skin();

    // The controls drawn during the current frame (Time::frameCount), in drawing order; empty when
    // that frame drew nothing.
    static std::vector<GUIItem> drawn();

    // Forgets what was drawn and the skin (tests).
    static void Reset();
};

}  // namespace engine
