#pragma once
// QualitySettings: the graphics quality level and the vertical sync of the display.
//
//     engine::QualitySettings::vSyncCount(0);        // no vertical sync
//     engine::QualitySettings::SetQualityLevel(2);
//
// Headless runs only record the values. vSyncCount is clamped to 0..4 and the quality level to
// 0..levelCount()-1, as the runtime clamps them. Defaults: vSyncCount 1, quality level 2 of 3.
// The global shadow settings, recorded as given: shadowDistance (world units, default 40) and
// shadowCascades (default 1).
// Main thread only.

namespace engine {

class QualitySettings {
public:
    static int vSyncCount();
    static void vSyncCount(int value);

    static int levelCount() { return 3; }
    static int GetQualityLevel();
    static void SetQualityLevel(int index);

    static float shadowDistance();
    static void shadowDistance(float value);
    static int shadowCascades();
    static void shadowCascades(int value);

    // Back to the defaults (tests).
    static void Reset();
};

}  // namespace engine
