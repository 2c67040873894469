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

struct TimeState {
    std::unique_ptr<Clock> clock = std::make_unique<VirtualClock>();
    double clockStart = 0.0;      // clock reading that counts as startup (for the current clock)
    double realBase = 0.0;        // realtime accumulated on earlier clocks
    double lastNow = 0.0;         // clock reading at the previous frame start

    float fixedDeltaTime = kDefaultFixedDeltaTime;
    float timeScale = 1.0f;
    float maximumDeltaTime = kDefaultMaximumDeltaTime;

    double time = 0.0;
    double fixedTime = 0.0;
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

float Time::deltaTime() { return S().inFixedStep ? S().frameFixedStep : S().deltaTime; }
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

float Time::time() { return static_cast<float>(S().inFixedStep ? S().fixedTime : S().time); }
float Time::fixedTime() { return static_cast<float>(S().fixedTime); }
float Time::unscaledTime() { return static_cast<float>(S().unscaledTime); }
int Time::frameCount() { return S().frameCount; }
bool Time::inFixedTimeStep() { return S().inFixedStep; }

float Time::realtimeSinceStartup() {
    const TimeState& s = S();
    return static_cast<float>(s.realBase + (s.clock->Now() - s.clockStart));
}

Clock& Time::clock() { return *S().clock; }

void Time::SetClock(std::unique_ptr<Clock> clock) {
    if (!clock) throw std::invalid_argument("Time::SetClock: no clock given");
    TimeState& s = S();
    s.realBase += s.clock->Now() - s.clockStart;
    s.clock = std::move(clock);
    s.clockStart = s.clock->Now();
    s.lastNow = s.clockStart;
}

VirtualClock& Time::UseVirtualClock(double step) {
    auto clock = std::make_unique<VirtualClock>(step);
    VirtualClock& ref = *clock;
    SetClock(std::move(clock));
    return ref;
}

void Time::UseRealClock() { SetClock(std::make_unique<RealClock>()); }

void Time::Reset() { S() = TimeState{}; }

void Time::BeginFrame() {
    TimeState& s = S();
    s.inFixedStep = false;
    double now = s.clock->BeginFrame();
    double raw = std::max(0.0, now - s.lastNow);
    s.lastNow = now;

    ++s.frameCount;
    s.unscaledDeltaTime = static_cast<float>(raw);
    s.unscaledTime += raw;

    float clamped = std::min(static_cast<float>(raw), s.maximumDeltaTime);
    s.deltaTime = clamped * s.timeScale;
    s.time += s.deltaTime;
    s.smoothDeltaTime = (s.frameCount == 1) ? s.deltaTime : s.smoothDeltaTime + (s.deltaTime - s.smoothDeltaTime) * kSmoothing;

    s.frameFixedStep = s.fixedDeltaTime;
}

bool Time::BeginFixedStep() {
    TimeState& s = S();
    s.inFixedStep = false;
    if (s.fixedTime + s.frameFixedStep > s.time) return false;
    s.fixedTime += s.frameFixedStep;
    s.inFixedStep = true;
    return true;
}

void Time::EndFixedStep() { S().inFixedStep = false; }

}  // namespace engine
