#pragma once

// RGBA colours: Color with four float32 channels (0..1 for displayable colours, not clamped) and Color32
// with four bytes.
//
// Color equality (==, !=) is the approximate Vector4 equality (squared distance below about 1e-10); Equals()
// is exact. A default-constructed Color is (0, 0, 0, 0); Color(r, g, b) is opaque.
// Color32 <-> Color convert implicitly: a byte b becomes b / 255; a channel c becomes
// Mathf::Round(Clamp01(c) * 255) (halves to even).

#include <cstdint>

#include "engine/math/Vector4.h"

namespace engine {

struct Color32;

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color(float r_, float g_, float b_) : r(r_), g(g_), b(b_), a(1.0f) {}
    constexpr Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {} // NOLINT: implicit, as the runtime's
    Color(const Color32& c);                                             // NOLINT: implicit, as the runtime's
    constexpr operator Vector4() const { return {r, g, b, a}; }           // NOLINT: implicit, as the runtime's

    // Channel by index 0..3 (r, g, b, a); other indices throw std::out_of_range.
    float operator[](int index) const;
    float& operator[](int index);

    // Luminance: 0.299 r + 0.587 g + 0.114 b.
    float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // The largest of r, g and b.
    float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
    bool Equals(const Color& other) const { return r == other.r && g == other.g && b == other.b && a == other.a; }

    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    // The runtime's yellow is slightly orange: (1, 235/255, 4/255).
    static constexpr Color yellow() { return {1.0f, 0.921568632f, 0.0156862754f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Channel by channel, t clamped to 0..1.
    static Color Lerp(const Color& a, const Color& b, float t);
    static Color LerpUnclamped(const Color& a, const Color& b, float t);

    friend Color operator+(const Color& x, const Color& y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend Color operator-(const Color& x, const Color& y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    // Channel-wise product.
    friend Color operator*(const Color& x, const Color& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend Color operator*(const Color& x, float f) { return {x.r * f, x.g * f, x.b * f, x.a * f}; }
    friend Color operator*(float f, const Color& x) { return {x.r * f, x.g * f, x.b * f, x.a * f}; }
    friend Color operator/(const Color& x, float f) { return {x.r / f, x.g / f, x.b / f, x.a / f}; }
    friend bool operator==(const Color& lhs, const Color& rhs) {
        return static_cast<Vector4>(lhs) == static_cast<Vector4>(rhs);
    }
    friend bool operator!=(const Color& lhs, const Color& rhs) { return !(lhs == rhs); }
};

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    Color32(const Color& c); // NOLINT: implicit, as the runtime's

    // Channel by index 0..3 (r, g, b, a); other indices throw std::out_of_range.
    std::uint8_t operator[](int index) const;
    std::uint8_t& operator[](int index);

    bool Equals(const Color32& other) const { return r == other.r && g == other.g && b == other.b && a == other.a; }

    // Channel by channel, the result truncated toward zero and kept in 0..255; Lerp clamps t to 0..1.
    static Color32 Lerp(const Color32& a, const Color32& b, float t);
    static Color32 LerpUnclamped(const Color32& a, const Color32& b, float t);
};

} // namespace engine
