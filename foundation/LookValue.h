#pragma once
// Look values given as fractions 0 to 1 are kept as bytes: the hundredfold, truncated toward zero
// in single precision, and read back times 0.01. A fraction outside 0 to 2.55 is held at the
// nearer end (NaN gives 0), so the byte never wraps.
#include <cstdint>

namespace ballpark::look_value {

inline std::uint8_t ToByte(float fraction) {
    const float clamped = fraction > 0.0f ? (fraction < 2.55f ? fraction : 2.55f) : 0.0f;
    return static_cast<std::uint8_t>(clamped * 100.0f);
}
inline float ToFraction(std::uint8_t value) { return static_cast<float>(value) * 0.01f; }

}  // namespace ballpark::look_value
