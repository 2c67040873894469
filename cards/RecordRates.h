#pragma once
// The rules the record rates share: 32-bit float divisions of integer counters, where a
// not-a-number result reads as 0 and, for the pitching rates, an infinite one as 99.99; and the
// thousandths that integer fields keep, truncated toward zero.
#include <cmath>
#include <cstdint>
#include <limits>

#include "foundation/Engine.h"

namespace ballpark::RecordRates {

// The rate shown for an infinite pitching rate (runs or runners without an out).
inline constexpr float kInfiniteRate = 99.99f;

// num / den in 32-bit floats, a not-a-number result as 0.
inline float Divide(int64_t num, int64_t den) {
    const float value = static_cast<float>(num) / static_cast<float>(den);
    return std::isnan(value) ? 0.0f : value;
}

// The same, an infinite result as 99.99.
inline float PitchingRate(float value) {
    if (std::isnan(value)) return 0.0f;
    if (std::isinf(value)) return kInfiniteRate;
    return value;
}

// Innings in scorebook form: 7 outs are 2.1.
inline float InningCount(int32_t outs) {
    return static_cast<float>(outs / 3) + static_cast<float>(outs % 3) * 0.1f;
}

// 32-bit integer arithmetic as the counters keep it: wrapping, never undefined.
inline int32_t Add32(int64_t a, int64_t b) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(a + b))); }
inline int32_t Mul32(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(a) * b)));
}

// A float truncated toward zero into an integer type, held to the type's range (NaN gives 0).
template <class Int>
Int Truncate(float value) {
    if (std::isnan(value)) return 0;
    const double v = std::trunc(static_cast<double>(value));
    if (v <= static_cast<double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
    if (v >= static_cast<double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
    return static_cast<Int>(v);
}

}  // namespace ballpark::RecordRates
