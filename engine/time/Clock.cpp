/*
 * Provides a stepped clock that moves only when told to and a real one that counts from its own
 * construction. The stepped clock checks values before storing them, so a throw leaves its reading
 * unchanged.
 */
#include "engine/time/Clock.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

VirtualClock::VirtualClock(double step) : step_(1.0 / 60.0) { this->step(step); }

void VirtualClock::step(double seconds) {
    // The isfinite test is needed because NaN compares false with <= 0.0 and would pass.
    if (!std::isfinite(seconds) || seconds <= 0.0)
        throw std::invalid_argument("VirtualClock: the frame step must be a positive number of seconds, got " +
                                    std::to_string(seconds));
    step_ = seconds;
}

void VirtualClock::Advance(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0)
        throw std::invalid_argument("VirtualClock::Advance: seconds must be finite and not negative, got " +
                                    std::to_string(seconds));
    // The step is unchanged, so the next BeginFrame still adds it on top.
    now_ += seconds;
}

double VirtualClock::BeginFrame() {
    now_ += step_;
    return now_;
}

RealClock::RealClock() : start_(std::chrono::steady_clock::now()) {}

double RealClock::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace engine
