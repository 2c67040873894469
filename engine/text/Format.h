#pragma once
// Composite and numeric formatting with the runtime's rules, culture fixed to en-US.
//
//     Format("{0:n0}", 1234567)          -> "1,234,567"
//     Format("{0}/{1}", 3, 10)           -> "3/10"
//     Format("{0,5}|{0,-5}|", 42)        -> "   42|42   |"
//     Format("{0:F3}", 1.5f)             -> "1.500"
//     Format("{0:P}", 0.125)             -> "12.50 %"
//     Format("{{{0}}}", "x")             -> "{x}"
//     ToString(0.1f)                     -> "0.1"      ToString(2.5, "F0") -> "3"
//
// Format items: {index[,alignment][:format]}. Alignment pads with spaces to that many UTF-16 units,
// on the left when positive and on the right when negative. "{{" and "}}" are literal braces.
// A malformed format (they come from downloaded tables) throws FormatError with a clear message
// and the format text; TryFormat reports it as false instead. Nothing crashes. The whole output is
// capped at 1 MiB (FormatError past it), so a format that repeats wide items stays small.
//
// Arguments: every integer type, float, double, bool ("True"/"False"), char (the character),
// std::string / std::string_view / const char*, registered enumerations (their name; "D" or "X"
// give the number), and any type with a `std::string ToString() const`. A format on a bool or a
// text is ignored, as the runtime does.
//
// Number formats:
//   standard  a letter and an optional precision 0..99: C c (currency "$1,234.57", "-$1,234.57"),
//             D d (integers: at least n digits), E e ("1.234568E+003"), F f (fixed, 2 decimals by
//             default), G g (general), N n (group separators, 2 decimals by default), P p (x100 then
//             " %", "12.50 %"), R r (round trip, floating point only), X x (integers: hex of the
//             type's two's complement). Any other letter, D or X on a floating value, R on an integer
//             throws FormatError.
//   custom    anything else: 0 # . , % ‰ E+0 e-0 \x 'text' "text" and up to three sections a;b;c
//             (positive; negative; zero).
// Rounding: the decimal digits are exact (the exact binary value of a float or double), and a
//   digit is rounded half away from zero. So "F2" of 2.675 (the double 2.67499999999999982...) is
//   "2.67", "F0" of 2.5 is "3", "F2" of 0.125 is "0.13" - the behaviour of the runtime since
//   its floating-point formatting became exact. Custom formats first round a double to 15 and a
//   float to 7 significant digits, as the runtime does (so "0.00" of 2.675 is "2.68").
// Shortest form: a plain {0} (or "G", "R") of a float is the shortest text that reads back as the
//   same float32 ("0.1" for 0.1f), of a double the shortest for the double. Exponent form when the
//   integer part would need more than max(digits, 9) places for a float, max(digits, 17) for a
//   double ("1E+20", while 1e15 prints in full), or the value is below 0.0001 ("1E-05").
// Floating zero keeps its sign ("-0", "-0.00" for -0.001 in F2); NaN prints "NaN" and the
//   infinities "Infinity" / "-Infinity" whatever the format.

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/enum/Enum.h"

namespace engine {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FormatArg {
public:
    enum class Kind { Signed, Unsigned, Single, Double, Bool, Text, Enum };

    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
                 !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t> &&
                 !std::is_same_v<T, wchar_t>)
    FormatArg(T v) : m_bytes(sizeof(T)) {
        if constexpr (std::is_signed_v<T>) {
            m_kind = Kind::Signed;
            m_int = static_cast<std::int64_t>(v);
        } else {
            m_kind = Kind::Unsigned;
            m_uint = static_cast<std::uint64_t>(v);
        }
    }
    FormatArg(bool v) : m_kind(Kind::Bool), m_uint(v ? 1 : 0) {}
    FormatArg(char c) : m_kind(Kind::Text), m_owned(1, c) { m_text = m_owned; }
    FormatArg(float v) : m_kind(Kind::Single), m_double(v) {}
    FormatArg(double v) : m_kind(Kind::Double), m_double(v) {}
    FormatArg(const char* s) : m_kind(Kind::Text), m_text(s ? s : "") {}
    FormatArg(char* s) : FormatArg(static_cast<const char*>(s)) {}
    FormatArg(std::string_view s) : m_kind(Kind::Text), m_text(s) {}
    FormatArg(const std::string& s) : m_kind(Kind::Text), m_text(s) {}
    template <class T>
        requires std::is_enum_v<T>
    FormatArg(T v) : m_bytes(sizeof(T)) {
        using U = std::underlying_type_t<T>;
        if constexpr (RegisteredEnum<T>) {
            m_kind = Kind::Enum;
            m_owned = Enum<T>::ToString(v);
            m_text = m_owned;
        } else {
            m_kind = std::is_signed_v<U> ? Kind::Signed : Kind::Unsigned;
        }
        m_signed = std::is_signed_v<U>;
        if constexpr (std::is_signed_v<U>)
            m_int = static_cast<std::int64_t>(static_cast<U>(v));
        else
            m_uint = static_cast<std::uint64_t>(static_cast<U>(v));
    }
    template <class T>
        requires(!std::is_arithmetic_v<T> && !std::is_enum_v<T> && requires(const T& t) {
            { t.ToString() } -> std::convertible_to<std::string>;
        })
    FormatArg(const T& v) : m_kind(Kind::Text), m_owned(v.ToString()) {
        m_text = m_owned;
    }
    template <class T>
    FormatArg(T*) = delete;  // a pointer would silently print as a bool

    FormatArg(const FormatArg& o) { *this = o; }
    FormatArg& operator=(const FormatArg& o) {
        m_kind = o.m_kind;
        m_bytes = o.m_bytes;
        m_signed = o.m_signed;
        m_int = o.m_int;
        m_uint = o.m_uint;
        m_double = o.m_double;
        m_owned = o.m_owned;
        m_text = o.m_text.data() == o.m_owned.data() ? std::string_view(m_owned) : o.m_text;
        return *this;
    }

    // The argument formatted with a format (empty = general), without alignment.
    std::string ToText(std::string_view format) const;

    Kind kind() const { return m_kind; }

private:
    Kind m_kind = Kind::Text;
    unsigned m_bytes = 8;
    bool m_signed = false;  // enumerations: sign of the underlying type
    std::int64_t m_int = 0;
    std::uint64_t m_uint = 0;
    double m_double = 0;
    std::string m_owned;
    std::string_view m_text;
};

// Composite formatting over an argument list (for callers that collect arguments at run time).
std::string FormatList(std::string_view format, std::span<const FormatArg> args);
bool TryFormatList(std::string& out, std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(format, list);
}

// False (and `out` empty) for a malformed format instead of throwing.
template <class... Args>
bool TryFormat(std::string& out, std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return TryFormatList(out, format, list);
}

// Number text with the same rules as a format item ("" = general); FormatError for a bad format.
std::string FormatNumber(std::int64_t value, std::string_view format = {}, unsigned bytes = 8);
std::string FormatNumber(std::uint64_t value, std::string_view format = {}, unsigned bytes = 8);
std::string FormatNumber(float value, std::string_view format = {});
std::string FormatNumber(double value, std::string_view format = {});

template <class T>
    requires std::is_arithmetic_v<T>
std::string ToString(T value, std::string_view format = {}) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_same_v<T, float>) {
        return FormatNumber(value, format);
    } else if constexpr (std::is_floating_point_v<T>) {
        return FormatNumber(static_cast<double>(value), format);
    } else if constexpr (std::is_signed_v<T>) {
        return FormatNumber(static_cast<std::int64_t>(value), format, sizeof(T));
    } else {
        return FormatNumber(static_cast<std::uint64_t>(value), format, sizeof(T));
    }
}

template <class T>
    requires RegisteredEnum<T>
std::string ToString(T value, std::string_view format = {}) {
    return FormatArg(value).ToText(format);
}

}  // namespace engine
