#pragma once
// WindowFrameMeter: the live window's frame rate. Each frame tells it the seconds the frame's own
// work took (pump, steps, drawing and present), the match steps it ran and the wall clock at its
// end; once a whole second has passed since the last report, Frame returns true and Line describes
// that second:
//
//     "31 fps, 24.8 ms a frame (longest 33.1), 2.0 steps a frame, match time 1.00x real"
//
// The match-time figure is the steps' match time over the wall time of the second, so a machine too
// slow for the speed asked shows it. Pure arithmetic: the caller owns the clocks.
#include <string>

namespace ballpark::app {

class WindowFrameMeter {
public:
    // `stepSeconds`: the match time of one step.
    explicit WindowFrameMeter(double stepSeconds) : m_StepSeconds(stepSeconds) {}

    // One frame; true when a second is complete and Line describes it.
    bool Frame(double workSeconds, int steps, double wallNow);
    std::string Line() const { return m_Line; }
    double FRAMES_PER_SECOND() const { return m_Fps; }

private:
    double m_StepSeconds;
    bool m_bStarted = false;
    double m_Start = 0.0;
    int m_Frames = 0;
    int m_Steps = 0;
    double m_Work = 0.0;
    double m_Longest = 0.0;
    double m_Fps = 0.0;
    std::string m_Line;
};

}  // namespace ballpark::app
