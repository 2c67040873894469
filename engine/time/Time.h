#pragma once
// Time: the frame and fixed-step time values, as the frame loop advances them.
//
//     float dt = engine::Time::deltaTime();          // scaled seconds of this frame (or of this fixed step)
//     engine::Time::timeScale(0.5f);                 // slow motion from the next frame on
//     engine::Time::fixedDeltaTime(1.0f / 25.0f);    // fixed step, used from the next frame on
//
// Driving: the frame loop (engine/loop) calls BeginFrame() once a frame, then BeginFixedStep() /
// EndFixedStep() around each fixed step it owes; game code only reads (and sets the settable values).
// Time reads real time from its Clock: a stepped VirtualClock (the default: 1/60 s a frame,
// deterministic) or a RealClock for interactive runs.
//
// The wall clock is a second clock, real by default whatever drives the frames: waits on the world
// outside the process (a server's answer, the delay before a reconnection) count it, so a headless
// run, whose frames step a virtual clock as fast as they can, waits for them as long as a device
// would. A test may step it instead (UseVirtualWallClock: each frame start advances it as it does a
// virtual frame clock).
//
// Per frame, with raw = clock seconds since the previous frame:
//   unscaledDeltaTime = raw                     unscaledTime += raw
//   deltaTime         = min(raw, maximumDeltaTime) * timeScale
//   time             += deltaTime               frameCount += 1 (the first frame reads 1)
//   smoothDeltaTime   = deltaTime on the first frame, then an exponential average (factor 0.2) of
//                       deltaTime; a constant deltaTime gives exactly that constant.
// Fixed steps: one is owed while fixedTime + step <= time, where step is fixedDeltaTime as it read at
// the start of the frame. Inside a fixed step deltaTime() is that step and time() is fixedTime().
//
// Settable values: fixedDeltaTime (> 0, finite; values below 0.0001 become 0.0001 — read it back to
// see the step in use), timeScale (>= 0, finite), maximumDeltaTime (> 0, finite). Bad values throw
// std::invalid_argument. Reset() restores every default and a fresh VirtualClock (for tests).
// Main thread only.

#include <memory>

#include "engine/time/Clock.h"

namespace engine {

class Time {
public:
    static float deltaTime();
    static float smoothDeltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void fixedDeltaTime(float seconds);
    static float timeScale();
    static void timeScale(float scale);
    static float maximumDeltaTime();
    static void maximumDeltaTime(float seconds);

    static float time();
    static float fixedTime();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static int frameCount();
    static bool inFixedTimeStep();

    // The clock. SetClock keeps realtimeSinceStartup continuous across the change.
    static Clock& clock();
    static void SetClock(std::unique_ptr<Clock> clock);
    static VirtualClock& UseVirtualClock(double step = 1.0 / 60.0);
    static void UseRealClock();

    // Seconds of the wall clock since this context's time began (continuous across SetWallClock).
    static double wallTime();
    static Clock& wallClock();
    static void SetWallClock(std::unique_ptr<Clock> clock);
    static VirtualClock& UseVirtualWallClock(double step = 1.0 / 60.0);

    // Every value to its default (fixedDeltaTime 0.02, timeScale 1, maximumDeltaTime 1/3, all times
    // and the frame count 0), a fresh VirtualClock of 1/60 s and a fresh real wall clock.
    static void Reset();

    // The fixed steps start again at the next frame: that frame owes exactly one, and the next one
    // falls a step later. A world that runs on fixed steps calls it as it begins, so its steps fall
    // on the same frames whatever time the frames before it took.
    static void RestartFixedSteps();

    // Frame driving, for the frame loop.
    static void BeginFrame();
    static bool BeginFixedStep();  // true (and inside a step) when a fixed step is owed
    static void EndFixedStep();
};

}  // namespace engine
