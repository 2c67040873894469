/*
 * Sums the frames, match steps and work time until a second of wall time has passed, then writes
 * the report line and starts the sums again.
 */
#include "app/WindowFrameMeter.h"

#include <algorithm>
#include <cstdio>

namespace ballpark::app {

bool WindowFrameMeter::Frame(double workSeconds, int steps, double wallNow) {
    if (!m_bStarted) {
        // The first frame opens the first second; its own time counts in it.
        m_bStarted = true;
        m_Start = wallNow - workSeconds;
    }
    ++m_Frames;
    m_Steps += steps;
    m_Work += workSeconds;
    m_Longest = std::max(m_Longest, workSeconds);
    const double elapsed = wallNow - m_Start;
    // A slow frame can overshoot the second, so the rates divide by the real span: 31 frames in
    // 1.25 s give 24.8 fps, printed as 25.
    if (elapsed < 1.0) return false;
    m_Fps = m_Frames / elapsed;
    char line[160];
    std::snprintf(line, sizeof line, "%.0f fps, %.1f ms a frame (longest %.1f), %.1f steps a frame, match time %.2fx real",
                  m_Fps, 1000.0 * m_Work / m_Frames, 1000.0 * m_Longest, static_cast<double>(m_Steps) / m_Frames,
                  m_Steps * m_StepSeconds / elapsed);
    m_Line = line;
    m_Start = wallNow;
    m_Frames = 0;
    m_Steps = 0;
    m_Work = 0.0;
    m_Longest = 0.0;
    return true;
}

}  // namespace ballpark::app
