/*
 * Keeps the frame and fixed-step times in one state object held by the current engine context.
 * BeginFrame reads the frame clock, derives the frame's deltas and adds them to the running
 * totals; BeginFixedStep then lets fixedTime catch up with time one step at a time. While a step
 * is open, time() and deltaTime() answer with the fixed values. Totals are kept as doubles and
 * narrowed to float only when read.
 */
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/context/EngineContext.h"

namespace engine {

namespace {

constexpr float kDefaultFixedDeltaTime = 0.02f;
constexpr float kDefaultMaximumDeltaTime = 1.0f / 3.0f;
constexpr float kMinimumFixedDeltaTime = 0.0001f;
constexpr float kSmoothing = 0.2f;

// A clock that may be replaced, whose seconds since startup run on across the replacement.
struct ReplaceableClock {
    explicit ReplaceableClock(std::unique_ptr<Clock> first) : clock(std::move(first)) {}

    double Seconds() const { return base + (clock->Now() - start); }
    // A null clock throws before anything changes. The old clock's elapsed seconds are banked
    // before it is destroyed: after 10 s, a new clock already reading 3 gives base 10 and start 3,
    // so Seconds() continues from 10.
    void Replace(std::unique_ptr<Clock> next, const char* caller) {
        if (!next) throw std::invalid_argument(std::string("Time::") + caller + ": no clock given");
        base += clock->Now() - start;
        clock = std::move(next);
        start = clock->Now();
    }

    std::unique_ptr<Clock> clock;
    double start = 0.0;  // the current clock's reading that counts as startup
    double base = 0.0;   // seconds accumulated on earlier clocks
};

struct TimeState {
    ReplaceableClock frameClock{std::make_unique<VirtualClock>()};
    double lastNow = 0.0;         // frame clock reading at the previous frame start
    ReplaceableClock wall{std::make_unique<RealClock>()};

    float fixedDeltaTime = kDefaultFixedDeltaTime;
    float timeScale = 1.0f;
    float maximumDeltaTime = kDefaultMaximumDeltaTime;

    double time = 0.0;
    double fixedTime = 0.0;
    bool restartFixedSteps = false;  // the next frame starts the fixed steps again
    double unscaledTime = 0.0;
    float deltaTime = 0.0f;
    float smoothDeltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    int frameCount = 0;

    float frameFixedStep = kDefaultFixedDeltaTime;  // fixedDeltaTime as it read at the frame start
    bool inFixedStep = false;
};

TimeState& S() { return EngineContext::Current().Get<TimeState>(); }

void RequireFinite(float v, const char* what) {
    if (!std::isfinite(v)) throw std::invalid_argument(std::string("Time::") + what + ": value is not finite");
}

}  // namespace

float Time::deltaTime() {
    const TimeState& s = S();
    // Inside a step this is the length captured at the frame start, so setting fixedDeltaTime in a
    // step does not change the value read there.
    return s.inFixedStep ? s.frameFixedStep : s.deltaTime;
}
float Time::smoothDeltaTime() { return S().smoothDeltaTime; }
float Time::unscaledDeltaTime() { return S().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return S().fixedDeltaTime; }

void Time::fixedDeltaTime(float seconds) {
    RequireFinite(seconds, "fixedDeltaTime");
    if (seconds <= 0.0f)
        throw std::invalid_argument("Time::fixedDeltaTime: the fixed step must be positive, got " +
                                    std::to_string(seconds));
    S().fixedDeltaTime = std::max(seconds, kMinimumFixedDeltaTime);
}

float Time::timeScale() { return S().timeScale; }

void Time::timeScale(float scale) {
    RequireFinite(scale, "timeScale");
    if (scale < 0.0f)
        throw std::invalid_argument("Time::timeScale: the time scale must not be negative, got " +
                                    std::to_string(scale));
    S().timeScale = scale;
}

float Time::maximumDeltaTime() { return S().maximumDeltaTime; }

void Time::maximumDeltaTime(float seconds) {
    RequireFinite(seconds, "maximumDeltaTime");
    if (seconds <= 0.0f)
        throw std::invalid_argument("Time::maximumDeltaTime: must be positive, got " + std::to_string(seconds));
    S().maximumDeltaTime = seconds;
}

float Time::time() {
    const TimeState& s = S();
    return static_cast<float>(s.inFixedStep ? s.fixedTime : s.time);
}
float Time::fixedTime() { return static_cast<float>(S().fixedTime); }
float Time::unscaledTime() { return static_cast<float>(S().unscaledTime); }
int Time::frameCount() { return S().frameCount; }
bool Time::inFixedTimeStep() { return S().inFixedStep; }

float Time::realtimeSinceStartup() {
    const TimeState& s = S();
    // Reads the clock live, so with a real clock it moves on within a frame, while time() holds
    // still.
    return static_cast<float>(s.frameClock.Seconds());
}

// The reference lasts until the frame clock is replaced or Reset is called.
Clock& Time::clock() { return *S().frameClock.clock; }

void Time::SetClock(std::unique_ptr<Clock> clock) {
    TimeState& s = S();
    s.frameClock.Replace(std::move(clock), "SetClock");
    // Without this the next frame would subtract readings of two unrelated clocks. Time the old
    // clock ran since the last frame start enters no delta, though realtimeSinceStartup keeps it.
    s.lastNow = s.frameClock.start;
}

VirtualClock& Time::UseVirtualClock(double step) {
    auto clock = std::make_unique<VirtualClock>(step);
    // Taken before the move, and still valid after it because only ownership passes on, not the
    // object.
    VirtualClock& ref = *clock;
    SetClock(std::move(clock));
    return ref;
}

void Time::UseRealClock() { SetClock(std::make_unique<RealClock>()); }

double Time::wallTime() { return S().wall.Seconds(); }

Clock& Time::wallClock() { return *S().wall.clock; }

void Time::SetWallClock(std::unique_ptr<Clock> clock) { S().wall.Replace(std::move(clock), "SetWallClock"); }

VirtualClock& Time::UseVirtualWallClock(double step) {
    auto clock = std::make_unique<VirtualClock>(step);
    VirtualClock& ref = *clock;
    SetWallClock(std::move(clock));
    return ref;
}

void Time::Reset() { S() = TimeState{}; }

void Time::BeginFrame() {
    TimeState& s = S();
    s.inFixedStep = false;
    // A stepped wall clock advances here; frame deltas never use its reading.
    s.wall.clock->BeginFrame();
    double now = s.frameClock.clock->BeginFrame();
    // A clock that reads earlier than before gives a zero delta, so the totals never run
    // backwards.
    double raw = std::max(0.0, now - s.lastNow);
    s.lastNow = now;

    ++s.frameCount;
    s.unscaledDeltaTime = static_cast<float>(raw);
    s.unscaledTime += raw;

    // Only scaled time is clamped: a 2 s stall with the default maximum and a scale of 0.5 gives a
    // deltaTime of about 0.167, while unscaledTime gains the full 2 s.
    float clamped = std::min(static_cast<float>(raw), s.maximumDeltaTime);
    s.deltaTime = clamped * s.timeScale;
    s.time += s.deltaTime;
    s.smoothDeltaTime = (s.frameCount == 1) ? s.deltaTime : s.smoothDeltaTime + (s.deltaTime - s.smoothDeltaTime) * kSmoothing;

    s.frameFixedStep = s.fixedDeltaTime;
    if (s.restartFixedSteps) {
        s.restartFixedSteps = false;
        // Needs this frame's time, so it comes after the totals are updated. Setting fixedTime one
        // step behind drops any backlog of older steps.
        s.fixedTime = s.time - s.frameFixedStep;
    }
}

bool Time::BeginFixedStep() {
    TimeState& s = S();
    // Cleared first, so a call that returns false leaves the readers on frame values.
    s.inFixedStep = false;
    // The remainder carries over: at 1/60 s a frame and a 0.02 s step, the first frame owes
    // nothing, and the second reaches 0.0333, runs one step and leaves 0.0133.
    if (s.fixedTime + s.frameFixedStep > s.time) return false;
    s.fixedTime += s.frameFixedStep;
    s.inFixedStep = true;
    return true;
}

void Time::EndFixedStep() { S().inFixedStep = false; }

// Only sets a flag, so steps still owed in the current frame are unaffected.
void Time::RestartFixedSteps() { S().restartFixedSteps = true; }

}  // namespace engine
