#pragma once
// Screen: the size of the display in pixels and how soon it dims without input. Headless runs only
// record them; SetResolution changes the size from the next query on. Defaults: 1280 x 720, full
// screen, the system's sleep setting.
//
//     engine::Screen::SetResolution(1920, 1080, true);
//
// Sizes below 1 throw std::invalid_argument. Main thread only.

namespace engine {

// Values of Screen::sleepTimeout besides a number of seconds.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

class Screen {
public:
    static int width();
    static int height();
    static bool fullScreen();
    static void SetResolution(int width, int height, bool fullscreen);
    static int sleepTimeout();
    // Seconds, NeverSleep or SystemSetting; any other negative value throws std::invalid_argument.
    static void sleepTimeout(int value);

    // Back to the defaults (tests).
    static void Reset();
};

}  // namespace engine
