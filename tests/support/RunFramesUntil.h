#pragma once
// Runs frames of the scene until a condition holds, for tests that wait on work outside the frame
// (web requests on the HTTP worker). Bounded by wall time, so a test can never hang.
#include <chrono>
#include <functional>
#include <thread>

#include "engine/loop/PlayerLoop.h"

namespace ballpark::test {

inline bool RunFramesUntil(const std::function<bool()>& condition,
                           std::chrono::milliseconds limit = std::chrono::milliseconds(10000)) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        engine::PlayerLoop::RunFrame();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
}

// Runs frames for a while (wall time), for tests that check that nothing more happens.
inline void RunFramesFor(std::chrono::milliseconds span) {
    auto deadline = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < deadline) {
        engine::PlayerLoop::RunFrame();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
}

}  // namespace ballpark::test
