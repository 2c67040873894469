#pragma once

// Scalar float32 maths in the style of the scripting runtime's Mathf.
//
// Every operation works in single precision: arguments, intermediates and results are float, and the
// transcendental functions are the float overloads of <cmath>, so results round the same way on every run.
// Angles are degrees except in the raw trigonometric functions (Sin, Cos, Tan, Asin, Acos, Atan, Atan2),
// which take and give radians.

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>

namespace engine {

class Mathf final {
public:
    Mathf() = delete;

    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    // Degrees to radians: 2 pi / 360 rounded to float (0.017453292...).
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    // Radians to degrees: the float reciprocal of Deg2Rad (57.29578...).
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    // The smallest positive float (a denormal, 1.4e-45): our builds keep denormals.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    // --- trigonometry (radians) and powers ---
    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float power) { return std::exp(power); }
    // Natural logarithm.
    static float Log(float f) { return std::log(f); }
    // Logarithm of f in base p: ln f / ln p.
    static float Log(float f, float p) { return std::log(f) / std::log(p); }
    static float Log10(float f) { return std::log10(f); }

    // --- sign, magnitude, extremes ---
    static float Abs(float f) { return std::fabs(f); }
    static int Abs(int value) { return value < 0 ? -value : value; }
    // 1 for zero and positive values, -1 for negative ones (and for NaN).
    static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    static float Min(float a, float b) { return a < b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    // Lists: the first smallest (largest) value; an empty list gives 0.
    static float Min(std::initializer_list<float> values) { return Min(std::span<const float>(values.begin(), values.size())); }
    static int Min(std::initializer_list<int> values) { return Min(std::span<const int>(values.begin(), values.size())); }
    static float Max(std::initializer_list<float> values) { return Max(std::span<const float>(values.begin(), values.size())); }
    static int Max(std::initializer_list<int> values) { return Max(std::span<const int>(values.begin(), values.size())); }
    static float Min(std::span<const float> values);
    static int Min(std::span<const int> values);
    static float Max(std::span<const float> values);
    static int Max(std::span<const int> values);

    // --- clamping and interpolation ---
    static float Clamp(float value, float min, float max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static int Clamp(int value, int min, int max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
    // a + (b - a) * t with t clamped to 0..1.
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    // a + (b - a) * t for any t.
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where value lies between a and b, clamped to 0..1; 0 when a equals b.
    static float InverseLerp(float a, float b, float value);
    // Lerp of angles in degrees along the shorter way round; t clamped to 0..1. The result is not wrapped.
    static float LerpAngle(float a, float b, float t);
    // Hermite ease between from and to, t clamped to 0..1.
    static float SmoothStep(float from, float to, float t);
    // Moves current toward target by at most maxDelta, never past it. A negative maxDelta moves away.
    static float MoveTowards(float current, float target, float maxDelta);
    // MoveTowards for angles in degrees: goes the shorter way round and lands exactly on target.
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // Critically damped spring toward target. The velocity is carried by the caller between calls; the frame
    // step is passed explicitly (callers hand in Time::deltaTime()). A non-positive smoothTime counts as 0.0001.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed, float deltaTime);

    // --- angles and periodic values ---
    // t wrapped into [0, length]: t - floor(t / length) * length, clamped to 0..length.
    static float Repeat(float t, float length);
    // Bounces between 0 and length.
    static float PingPong(float t, float length);
    // Shortest signed difference from current to target in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target);

    // --- rounding ---
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
    static float Round(float f);
    // The integer forms saturate at the int range; NaN gives 0.
    static int FloorToInt(float f);
    static int CeilToInt(float f);
    static int RoundToInt(float f);

    // --- comparisons and integers ---
    // |a - b| < max(1e-6 * max(|a|, |b|), Epsilon * 8).
    static bool Approximately(float a, float b);
    // True for 1, 2, 4, ...; false for zero and negative values.
    static bool IsPowerOfTwo(int value);
    // The smallest power of two at or above value; 0 and negative values give 0.
    static int NextPowerOfTwo(int value);
    // The power of two nearest to value (ties go up); values of 0 or less give 0.
    static int ClosestPowerOfTwo(int value);
};

} // namespace engine
