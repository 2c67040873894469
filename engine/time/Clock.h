#pragma once
// Clock: where Time takes the passing of real time from.
//
// - VirtualClock: deterministic and stepped; every frame advances it by a set step (1/60 s by
//   default). Headless runs and tests use it, so a run is the same on every machine.
// - RealClock: std::chrono::steady_clock, for interactive runs.
//
// Time owns the current clock (Time::SetClock / Time::UseVirtualClock); the frame loop calls
// BeginFrame once at the start of each frame.

#include <chrono>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the clock started, as of now.
    virtual double Now() const = 0;
    // Start of a frame: a stepped clock advances here. Returns Now() afterwards.
    virtual double BeginFrame() = 0;
};

class VirtualClock : public Clock {
public:
    explicit VirtualClock(double step = 1.0 / 60.0);

    double Now() const override { return now_; }
    double BeginFrame() override;

    double step() const { return step_; }
    void step(double seconds);            // > 0 and finite, else std::invalid_argument
    void Advance(double seconds);         // extra time between frames (e.g. a stall); >= 0

private:
    double step_;
    double now_ = 0.0;
};

class RealClock : public Clock {
public:
    RealClock();
    double Now() const override;
    double BeginFrame() override { return Now(); }

private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace engine
