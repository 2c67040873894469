#pragma once
// Window: the client's one window on the screen, an SDL2 window with an OpenGL 3.3 core context
// whose functions are reached through libepoxy. Open fails, with the reason in `why`, when no display
// can be reached, when the context cannot be made or when the driver offers less than OpenGL 3.3; the
// caller reports it and exits. Nothing else in the client touches SDL or GL: the scene drawer
// (engine/render/SceneDrawer.h) draws into the context that the window makes current.
//
//     std::string why;
//     auto window = engine::Window::Open(1280, 720, "ballpark", why);
//     if (!window) { ... report why ... }
//     while (window->PumpEvents()) { ...draw...; window->Present(); }
//
// PumpEvents hands the window's events to engine/input as injected events: the mouse (its position
// from the bottom left, buttons 0 primary, 1 secondary, 2 middle, the wheel), touches (SDL's finger
// events, their normalised positions scaled to the window) and the keys engine/input knows (the
// function keys, Escape, the letters and the arrow keys); every key also goes to the key listener,
// by its SDL key name ("Space", "B", "F1", "Return"). It returns false
// once the window has been asked to close. Main thread only; one window a process.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Window {
public:
    using KeyListener = std::function<void(const std::string& key, bool down)>;

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // A window of the size in pixels (at least 1 x 1); `hidden` keeps it off the screen (pictures and
    // id passes are drawn off screen all the same).
    static std::unique_ptr<Window> Open(int width, int height, const std::string& title, std::string& why,
                                        bool hidden = false);

    int width() const { return m_width; }
    int height() const { return m_height; }
    // The renderer and version string of the context ("llvmpipe (LLVM 15.0.6, 256 bits)", "4.5 ...").
    std::string Renderer() const;

    bool PumpEvents();
    void OnKey(KeyListener listener) { m_onKey = std::move(listener); }
    // Shows what was drawn into the window's own frame buffer.
    void Present();
    // The text of the window's title bar.
    void SetTitle(const std::string& title);

private:
    Window() = default;
    // SDL's finger ids are 64-bit; the input layer's are small numbers, kept per finger while it is down.
    int FingerNumber(std::int64_t finger, bool release);

    void* m_window = nullptr;
    void* m_context = nullptr;
    int m_width = 0;
    int m_height = 0;
    KeyListener m_onKey;
    std::map<std::int64_t, int> m_fingers;
};

}  // namespace engine
