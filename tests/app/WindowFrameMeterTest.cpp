// The live window's frame rate line: a report once a whole second has passed, describing that
// second's frames, their work, the steps they ran and the match time over the wall time.
#include <gtest/gtest.h>

#include "app/WindowFrameMeter.h"

namespace ballpark::test {
namespace {

// Frames of 40 ms back to back, each with 2 steps of 0.04 s (2x real time): the 25th closes the first
// second (counted from the first frame's start) and its line describes it; the next second starts
// afresh, and a slow frame in it shows as the longest.
TEST(WindowFrameMeterTest, ASecondOfFramesGivesOneLine) {
    app::WindowFrameMeter meter(0.04);
    int reports = 0;
    for (int i = 1; i <= 25; ++i) {
        if (meter.Frame(0.04, 2, 40 * i / 1000.0)) ++reports;
        EXPECT_EQ(reports, i == 25 ? 1 : 0) << "frame " << i;
    }
    EXPECT_EQ(meter.Line(), "25 fps, 40.0 ms a frame (longest 40.0), 2.0 steps a frame, match time 2.00x real");
    // The next second: ten frames 100 ms apart with one step each, one of them 150 ms of work.
    for (int i = 1; i <= 10; ++i)
        if (meter.Frame(i == 4 ? 0.15 : 0.1, 1, (1000 + 100 * i) / 1000.0)) ++reports;
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(meter.Line(), "10 fps, 105.0 ms a frame (longest 150.0), 1.0 steps a frame, match time 0.40x real");
}

}  // namespace
}  // namespace ballpark::test
