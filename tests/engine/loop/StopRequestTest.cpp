// SIGINT and SIGTERM as a request to stop: the next frame throws StopRequested before it begins,
// past the handlers of errors; a frame that a destructor runs while the stop unwinds still runs; a
// second signal ends the process at once. Each case runs in a child process of its own (a death
// test), whose signal handlers and stop request are its alone.
#include "engine/loop/StopRequest.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "engine/loop/PlayerLoop.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

class StopRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The children run the test program again from its start: no thread of this one is copied.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        Time::Reset();
        Time::UseVirtualClock(0.25);
    }
    void TearDown() override { Time::Reset(); }
};

// Runs a frame after the signal and ends the process with what came of it: the stop's exit code and
// a line naming the signal and the frames run, or 1 when the frame ran or 2 when an error handler
// caught the stop.
[[noreturn]] void FrameAfterStop() {
    try {
        PlayerLoop::RunFrame();
        std::fprintf(stderr, "the frame ran\n");
        std::_Exit(1);
    } catch (const std::exception&) {
        std::fprintf(stderr, "an error handler caught the stop\n");
        std::_Exit(2);
    } catch (const StopRequested& stop) {
        std::fprintf(stderr, "stopped by %s after %d frames\n", stop.SignalName().c_str(), Time::frameCount());
        std::_Exit(stop.ExitCode());
    }
}

TEST_F(StopRequestTest, TheFrameAfterTheSignalThrowsBeforeItBeginsOnAnyThreadTheSignalLands) {
    struct Case {
        int signal;
        bool otherThread;  // delivered to a thread that runs no frames
        const char* line;
    };
    const Case cases[] = {
        {SIGINT, false, "stopped by SIGINT after 1 frames"},
        {SIGTERM, false, "stopped by SIGTERM after 1 frames"},
        {SIGINT, true, "stopped by SIGINT after 1 frames"},
        {SIGTERM, true, "stopped by SIGTERM after 1 frames"},
    };
    for (const Case& c : cases) {
        EXPECT_EXIT(
            {
                StopRequest::InstallSignalHandlers();
                PlayerLoop::RunFrame();
                if (StopRequest::Signal() != 0) std::_Exit(3);
                if (c.otherThread)
                    std::thread([&c] { ::raise(c.signal); }).join();
                else
                    ::raise(c.signal);
                if (StopRequest::Signal() != c.signal) std::_Exit(4);
                FrameAfterStop();
            },
            ::testing::ExitedWithCode(128 + c.signal), c.line)
            << c.line << (c.otherThread ? " on another thread" : "");
    }
}

TEST_F(StopRequestTest, AFrameThatADestructorRunsWhileTheStopUnwindsRuns) {
    EXPECT_EXIT(
        {
            StopRequest::InstallSignalHandlers();
            ::raise(SIGTERM);
            struct FrameOnUnwind {
                ~FrameOnUnwind() { PlayerLoop::RunFrame(); }
            };
            try {
                FrameOnUnwind last;
                PlayerLoop::RunFrame();
            } catch (const StopRequested&) {
                std::fprintf(stderr, "%d frames\n", Time::frameCount());
                // Once the stop is caught, the next frame throws again.
                FrameAfterStop();
            }
            std::_Exit(1);
        },
        ::testing::ExitedWithCode(128 + SIGTERM), "1 frames\nstopped by SIGTERM after 1 frames");
}

TEST_F(StopRequestTest, ASecondSignalEndsTheProcessAtOnceByItsOwnAction) {
    struct Case {
        int first, second;
    };
    for (const Case c : {Case{SIGINT, SIGINT}, Case{SIGTERM, SIGTERM}, Case{SIGINT, SIGTERM}, Case{SIGTERM, SIGINT}}) {
        EXPECT_EXIT(
            {
                StopRequest::InstallSignalHandlers();
                ::raise(c.first);
                ::raise(c.second);
                std::_Exit(0);
            },
            ::testing::KilledBySignal(c.second), "")
            << c.first << " then " << c.second;
    }
}

}  // namespace
