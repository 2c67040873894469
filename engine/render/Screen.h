#pragma once
// Screen: the size of the display in pixels. Headless runs only record it; SetResolution changes it
// from the next query on. Defaults: 1280 x 720, full screen.
//
//     engine::Screen::SetResolution(1920, 1080, true);
//
// Sizes below 1 throw std::invalid_argument. Main thread only.

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static bool fullScreen();
    static void SetResolution(int width, int height, bool fullscreen);

    // Back to the defaults (tests).
    static void Reset();
};

}  // namespace engine
