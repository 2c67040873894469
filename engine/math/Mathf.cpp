#include "engine/math/Mathf.h"

#include <cstdint>

namespace engine {

namespace {

// Float to int with saturation: the plain cast is undefined outside the int range.
int SaturatingToInt(float f) {
    if (std::isnan(f)) return 0;
    // 2^31 is exactly representable; every float below it fits in an int.
    if (f >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (f <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(f);
}

} // namespace

float Mathf::Min(std::span<const float> values) {
    if (values.empty()) return 0.0f;
    float m = values[0];
    for (float v : values.subspan(1)) {
        if (v < m) m = v;
    }
    return m;
}

int Mathf::Min(std::span<const int> values) {
    if (values.empty()) return 0;
    int m = values[0];
    for (int v : values.subspan(1)) {
        if (v < m) m = v;
    }
    return m;
}

float Mathf::Max(std::span<const float> values) {
    if (values.empty()) return 0.0f;
    float m = values[0];
    for (float v : values.subspan(1)) {
        if (v > m) m = v;
    }
    return m;
}

int Mathf::Max(std::span<const int> values) {
    if (values.empty()) return 0;
    int m = values[0];
    for (int v : values.subspan(1)) {
        if (v > m) m = v;
    }
    return m;
}

float Mathf::InverseLerp(float a, float b, float value) {
    if (a != b) return Clamp01((value - a) / (b - a));
    return 0.0f;
}

float Mathf::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float originalTo = target;

    const float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;

    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;

    // Never overshoot the target: stop on it at rest. (Setting the velocity to zero directly, rather than
    // dividing the zero offset by the step, keeps a paused clock with a zero step from producing NaN.)
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::Repeat(float t, float length) {
    return Clamp(t - Floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::Round(float f) {
    if (!std::isfinite(f)) return f;
    // Work on the magnitude: a - floor(a) is exact for a >= 0, so ties are seen exactly.
    const float a = std::fabs(f);
    const float lower = std::floor(a);
    const float fraction = a - lower;
    float r;
    if (fraction < 0.5f) {
        r = lower;
    } else if (fraction > 0.5f) {
        r = lower + 1.0f;
    } else {
        // A tie: take the even neighbour.
        r = std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
    }
    return std::copysign(r, f);
}

int Mathf::FloorToInt(float f) { return SaturatingToInt(std::floor(f)); }

int Mathf::CeilToInt(float f) { return SaturatingToInt(std::ceil(f)); }

int Mathf::RoundToInt(float f) { return SaturatingToInt(Round(f)); }

bool Mathf::Approximately(float a, float b) {
    return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

bool Mathf::IsPowerOfTwo(int value) {
    return value > 0 && (value & (value - 1)) == 0;
}

int Mathf::NextPowerOfTwo(int value) {
    if (value <= 0) return 0;
    std::uint32_t v = static_cast<std::uint32_t>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    // Values above 2^30 have no int power of two above them; they wrap to the int minimum as unsigned
    // arithmetic gives it.
    return static_cast<int>(v + 1u);
}

int Mathf::ClosestPowerOfTwo(int value) {
    if (value <= 0) return 0;
    const int next = NextPowerOfTwo(value);
    if (next <= 0) return 1 << 30;
    const int previous = next >> 1;
    if (value - previous < next - value) return previous;
    return next;
}

} // namespace engine
