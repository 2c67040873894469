/*
 * Opens the SDL window with its OpenGL context and turns SDL's event queue into calls on Input.
 * Open works in a fixed order: hints, video subsystem, context attributes, window, context,
 * version check; a failing step fills why and returns null, and the half-built Window cleans up
 * after itself. PumpEvents then drains the queue, using the stored height to turn SDL's top-down y
 * into one counted from the bottom. Finger events also pass through FingerNumber, whose map lives
 * from one PumpEvents call to the next.
 */
#include "engine/render/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdint>
#include <map>

#include "engine/input/Input.h"

namespace engine {

namespace {

// The function keys and Escape.
bool InputKey(SDL_Keycode code, KeyCode& key) {
    // Built once, on the first call. On a miss the caller's key is left untouched, so it may be
    // read only after a true result.
    static const std::map<SDL_Keycode, KeyCode> keys = {
        {SDLK_F1, KeyCode::F1},   {SDLK_F2, KeyCode::F2},   {SDLK_F3, KeyCode::F3},     {SDLK_F4, KeyCode::F4},
        {SDLK_F5, KeyCode::F5},   {SDLK_F6, KeyCode::F6},   {SDLK_F7, KeyCode::F7},     {SDLK_F8, KeyCode::F8},
        {SDLK_F9, KeyCode::F9},   {SDLK_F10, KeyCode::F10}, {SDLK_F11, KeyCode::F11},   {SDLK_F12, KeyCode::F12},
        {SDLK_ESCAPE, KeyCode::Escape}};
    auto found = keys.find(code);
    if (found == keys.end()) return false;
    key = found->second;
    return true;
}

// The letters and the arrow keys.
bool SharedKey(SDL_Keycode code, KeyCode& key) {
    // SDL's codes for letters are their lower-case ASCII values, so inside this range the cast to
    // char loses nothing. The arrow codes lie far outside a char and need the switch.
    if (code >= SDLK_a && code <= SDLK_z) return LetterKey(static_cast<char>(code), key);
    switch (code) {
        case SDLK_UP: key = KeyCode::UpArrow; return true;
        case SDLK_DOWN: key = KeyCode::DownArrow; return true;
        case SDLK_LEFT: key = KeyCode::LeftArrow; return true;
        case SDLK_RIGHT: key = KeyCode::RightArrow; return true;
        default: return false;
    }
}

}  // namespace

std::unique_ptr<Window> Window::Open(int width, int height, const std::string& title, std::string& why, bool hidden) {
    if (width < 1 || height < 1) {
        why = "the window size " + std::to_string(width) + " x " + std::to_string(height) + " is not at least 1 x 1";
        return nullptr;
    }
    // Touches arrive as finger events only: the input layer makes the first one drive the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The opposite direction is off too: otherwise a mouse click would arrive both as a button
    // event and as a finger event.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A window needs a display: SDL's off-screen and dummy drivers are left out unless SDL_VIDEODRIVER
    // names them.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    // SDL takes no signals: SIGINT and SIGTERM are the program's (engine/loop/StopRequest.h).
    SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
    // The driver and signal hints are read during this call, so they must be set before it.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = std::string("no display can be opened: ") + SDL_GetError();
        return nullptr;
    }
    // Held by the unique_ptr from here on, so an early return runs the destructor, which copes
    // with members still null. The constructor is private, which rules out std::make_unique.
    std::unique_ptr<Window> window(new Window());
    // The attributes must be in place before SDL_CreateWindow: the window's pixel format is chosen
    // from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const Uint32 flags = SDL_WINDOW_OPENGL | (hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    SDL_Window* sdl = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height, flags);
    if (!sdl) {
        why = std::string("the window cannot be made: ") + SDL_GetError();
        return nullptr;
    }
    window->m_window = sdl;
    window->m_width = width;
    window->m_height = height;
    SDL_GLContext context = SDL_GL_CreateContext(sdl);
    if (!context) {
        why = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;  // the destructor closes the window
    }
    window->m_context = context;
    // libepoxy needs a current context for this, and SDL_GL_CreateContext has just made one
    // current. The version comes as ten times the major plus the minor number: 3.3 is 33, and a
    // driver giving 21 is reported as "2.1".
    if (epoxy_gl_version() < 33) {
        why = "the OpenGL driver offers version " + std::to_string(epoxy_gl_version() / 10) + "." +
              std::to_string(epoxy_gl_version() % 10) + ", not 3.3";
        return nullptr;
    }
    // With interval 0, Present does not wait for the display's refresh, so the pace of the frames
    // is left to the caller.
    SDL_GL_SetSwapInterval(0);
    return window;
}

// SDL's video subsystem stays up until the process ends (one display connection a process, as
// SDL keeps it): quitting it unloads the display libraries it loaded, with what they still hold.
Window::~Window() {
    // The context goes first, while the window it was made for still exists.
    if (m_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_context));
    if (m_window) SDL_DestroyWindow(static_cast<SDL_Window*>(m_window));
}

std::string Window::Renderer() const {
    // glGetString gives null when it cannot answer, for instance without a current context; a
    // std::string must not be built from null, hence the "?".
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return std::string(renderer ? renderer : "?") + ", OpenGL " + (version ? version : "?");
}

bool Window::PumpEvents() {
    // A quit event does not stop the loop: events queued behind it are still delivered. The next
    // call starts from true again, so the caller has to act on the false when it gets it.
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: open = false; break;
            case SDL_MOUSEMOTION:
                // In a window 720 high, an SDL y of 20 becomes 700.
                Input::InjectMousePosition(Vector2(static_cast<float>(e.motion.x), static_cast<float>(m_height - e.motion.y)));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                const int button = e.button.button == SDL_BUTTON_LEFT    ? 0
                                   : e.button.button == SDL_BUTTON_RIGHT ? 1
                                   : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                          : -1;
                // Other buttons are dropped whole, without even moving the mouse position.
                if (button < 0) break;
                // The position goes in before the button, so the press or release is seen at the
                // place where it happened.
                Input::InjectMousePosition(Vector2(static_cast<float>(e.button.x), static_cast<float>(m_height - e.button.y)));
                Input::InjectMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
                break;
            }
            case SDL_MOUSEWHEEL: Input::InjectMouseScroll(e.wheel.preciseY); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const TouchPhase phase = e.type == SDL_FINGERDOWN   ? TouchPhase::Began
                                         : e.type == SDL_FINGERUP   ? TouchPhase::Ended
                                                                    : TouchPhase::Moved;
                // Finger positions run from 0 to 1 from the top left: y 0.25 in a window 720 high
                // gives 0.75 * 720 = 540 from the bottom.
                const Vector2 at(e.tfinger.x * static_cast<float>(m_width), (1.0f - e.tfinger.y) * static_cast<float>(m_height));
                Input::InjectTouch(FingerNumber(static_cast<std::int64_t>(e.tfinger.fingerId), phase == TouchPhase::Ended),
                                   phase, at);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // Auto-repeat is dropped for the listener as well, so a held key reports one press
                // and one release.
                if (e.key.repeat) break;
                const bool down = e.type == SDL_KEYDOWN;
                KeyCode key;
                if (InputKey(e.key.keysym.sym, key) || SharedKey(e.key.keysym.sym, key)) Input::InjectKey(key, down);
                if (m_onKey) m_onKey(SDL_GetKeyName(e.key.keysym.sym), down);
                break;
            }
            default: break;
        }
    }
    return open;
}

// A finger keeps its number from its first event to its release. With numbers 0 and 2 taken, a new
// finger gets 1: 0 is found used, the count moves to 1, and 1 is free.
int Window::FingerNumber(std::int64_t finger, bool release) {
    auto found = m_fingers.find(finger);
    int number = 0;
    if (found != m_fingers.end()) {
        number = found->second;
    } else {
        // The smallest number no finger down holds.
        for (bool used = true; used; number += used ? 1 : 0) {
            used = false;
            for (const auto& entry : m_fingers) used = used || entry.second == number;
        }
        m_fingers[finger] = number;
    }
    // Erased after the lookup, so the closing event still carries the finger's number, which is
    // then free for the next finger.
    if (release) m_fingers.erase(finger);
    return number;
}

void Window::Present() { SDL_GL_SwapWindow(static_cast<SDL_Window*>(m_window)); }

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(static_cast<SDL_Window*>(m_window), title.c_str()); }

}  // namespace engine
