/*
 * Converts colours between float and byte channels, indexes them and blends them. Converting to
 * bytes rounds, while blending two Color32 values truncates, so the same halfway value can differ
 * by one between the two. Each Lerp clamps t and hands over to its LerpUnclamped.
 */
#include "engine/math/Color.h"

#include <stdexcept>

namespace engine {

namespace {

// A channel in 0..1 to a byte; NaN counts as 0.
std::uint8_t ChannelToByte(float c) {
    // NaN has to leave before the cast, which is undefined for it. For other values, 0.5 gives
    // 127.5 and rounds to the even 128.
    if (std::isnan(c)) return 0;
    return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(c) * 255.0f));
}

// A lerped byte value, truncated toward zero and kept in 0..255 (NaN counts as 0).
std::uint8_t TruncateToByte(float v) {
    // The negated test catches NaN along with zero and negatives; both bounds keep the cast within
    // a byte's range.
    if (!(v > 0.0f)) return 0;
    if (v >= 255.0f) return 255;
    return static_cast<std::uint8_t>(v);
}

std::uint8_t LerpByte(std::uint8_t a, std::uint8_t b, float t) {
    const float fa = static_cast<float>(a);
    const float fb = static_cast<float>(b);
    // From 0 to 255 at t = 0.5 this gives 127.5, stored as 127. An unclamped t may overshoot: 200
    // to 250 at t = 2 gives 300, stored as 255.
    return TruncateToByte(fa + (fb - fa) * t);
}

} // namespace

// Dividing by 255 maps a full byte to exactly 1, and converting back restores the original byte.
Color::Color(const Color32& c)
    : r(static_cast<float>(c.r) / 255.0f), g(static_cast<float>(c.g) / 255.0f), b(static_cast<float>(c.b) / 255.0f),
      a(static_cast<float>(c.a) / 255.0f) {}

float Color::operator[](int index) const {
    switch (index) {
    case 0: return r;
    case 1: return g;
    case 2: return b;
    case 3: return a;
    default: throw std::out_of_range("Invalid Color index!");
    }
}

float& Color::operator[](int index) {
    switch (index) {
    case 0: return r;
    case 1: return g;
    case 2: return b;
    case 3: return a;
    default: throw std::out_of_range("Invalid Color index!");
    }
}

Color Color::Lerp(const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Color Color::LerpUnclamped(const Color& a, const Color& b, float t) {
    // Nothing is clamped here, so t = 2 from 0.5 to 1 gives 1.5.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color32::Color32(const Color& c)
    : r(ChannelToByte(c.r)), g(ChannelToByte(c.g)), b(ChannelToByte(c.b)), a(ChannelToByte(c.a)) {}

std::uint8_t Color32::operator[](int index) const {
    switch (index) {
    case 0: return r;
    case 1: return g;
    case 2: return b;
    case 3: return a;
    default: throw std::out_of_range("Invalid Color32 index!");
    }
}

std::uint8_t& Color32::operator[](int index) {
    switch (index) {
    case 0: return r;
    case 1: return g;
    case 2: return b;
    case 3: return a;
    default: throw std::out_of_range("Invalid Color32 index!");
    }
}

Color32 Color32::Lerp(const Color32& a, const Color32& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Color32 Color32::LerpUnclamped(const Color32& a, const Color32& b, float t) {
    return {LerpByte(a.r, b.r, t), LerpByte(a.g, b.g, t), LerpByte(a.b, b.b, t), LerpByte(a.a, b.a, t)};
}

} // namespace engine
