/*
 * Holds the display settings in a ScreenState kept by the engine context, so getters and setters
 * act on whichever context is current at the call. Both setters check their values before they
 * touch the state: a call that throws leaves the earlier settings whole.
 */
#include "engine/render/Screen.h"

#include <stdexcept>
#include <string>

#include "engine/context/EngineContext.h"

namespace engine {

namespace {

struct ScreenState {
    int width = 1280;
    int height = 720;
    bool fullScreen = true;
    int sleepTimeout = SleepTimeout::SystemSetting;
};

ScreenState& State() { return EngineContext::Current().Get<ScreenState>(); }

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
bool Screen::fullScreen() { return State().fullScreen; }

void Screen::SetResolution(int width, int height, bool fullscreen) {
    if (width < 1 || height < 1)
        throw std::invalid_argument("Screen::SetResolution: bad size " + std::to_string(width) + " x " +
                                    std::to_string(height));
    ScreenState& state = State();
    state.width = width;
    state.height = height;
    state.fullScreen = fullscreen;
}

int Screen::sleepTimeout() { return State().sleepTimeout; }

void Screen::sleepTimeout(int value) {
    // The two named values are themselves negative, so they are let through by name; 0 passes as a
    // number of seconds.
    if (value < 0 && value != SleepTimeout::NeverSleep && value != SleepTimeout::SystemSetting)
        throw std::invalid_argument("Screen::sleepTimeout: bad value " + std::to_string(value));
    State().sleepTimeout = value;
}

// The defaults are the initialisers of ScreenState.
void Screen::Reset() { State() = ScreenState(); }

}  // namespace engine
