/*
 * Turns text into integers, floating-point numbers and bools without consulting the locale. The
 * public functions are thin wrappers over three shared parsers, one per kind of value, which clear
 * the output first, trim the text and report a Result instead of throwing. The Parse wrappers turn
 * a failing Result into a ParseError, while the TryParse wrappers reduce it to false. No state is
 * kept between calls.
 */
#include "engine/text/Parse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

namespace engine {

namespace {

// Overflow means well-formed text whose value the target type cannot hold, and Bad means the text
// itself is malformed. The throwing wrappers word their message by this difference; the Try
// wrappers ignore it.
enum class Result { Ok, Bad, Overflow };

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The two ends differ: NUL characters are dropped from the back, also when mixed with white space,
// but a NUL at the front stays and makes the text malformed. The result is a view into the
// caller's text.
std::string_view TrimWhite(std::string_view s) {
    while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && (IsWhite(s.back()) || s.back() == '\0')) s.remove_suffix(1);
    return s;
}

template <class T>
Result ParseIntegerImpl(std::string_view text, T& out) {
    // Set before any return, so that a failing call leaves 0 behind.
    out = 0;
    std::string_view s = TrimWhite(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // Reached by empty or blank text and by a lone sign.
    if (s.empty()) return Result::Bad;
    // Digits gather unsigned in 64 bits for every T, and the range of T is checked once at the
    // end.
    std::uint64_t magnitude = 0;
    bool overflow = false;
    for (char c : s) {
        if (c < '0' || c > '9') return Result::Bad;
        unsigned d = static_cast<unsigned>(c - '0');
        // Tests before multiplying, so the sum cannot wrap. With 1844674407370955161 gathered, a
        // next digit 5 still fits exactly, while 6 sets the flag. The loop then goes on, because a
        // later non-digit must still give Bad rather than Overflow.
        if (magnitude > (std::numeric_limits<std::uint64_t>::max() - d) / 10)
            overflow = true;
        else
            magnitude = magnitude * 10 + d;
    }
    if (overflow) return Result::Overflow;
    if constexpr (std::is_signed_v<T>) {
        // The negative side reaches one further: for an 8-bit T the limit is 127, or 128 after a
        // minus sign.
        std::uint64_t limit = static_cast<std::uint64_t>(std::numeric_limits<T>::max()) + (negative ? 1 : 0);
        if (magnitude > limit) return Result::Overflow;
        // Negating in unsigned arithmetic avoids signed overflow at the minimum. For "-128" as 8
        // bits, 0 - 128 wraps to 2^64 - 128, which narrows to -128.
        out = negative ? static_cast<T>(std::uint64_t{0} - magnitude) : static_cast<T>(magnitude);
    } else {
        if (negative && magnitude != 0) return Result::Overflow;
        if (magnitude > std::numeric_limits<T>::max()) return Result::Overflow;
        out = static_cast<T>(magnitude);
    }
    return Result::Ok;
}

// Folds only ASCII A to Z on both sides; other bytes must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

template <class F>
Result ParseFloatingImpl(std::string_view text, F& out) {
    out = 0;
    std::string_view s = TrimWhite(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // The special words are compared with the whole remainder after the sign, so "infinity1" falls
    // through to the digit scan and fails there. The three bytes are the infinity sign in UTF-8.
    if (EqualsIgnoreCase(s, "infinity") || s == "\xE2\x88\x9E") {
        out = negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
        return Result::Ok;
    }
    // A sign before NaN is accepted but has no effect on the result.
    if (EqualsIgnoreCase(s, "nan")) {
        out = std::numeric_limits<F>::quiet_NaN();
        return Result::Ok;
    }
    // Normalise to digits[.digits][e[-]digits] for from_chars, noting where the first significant
    // digit stands to tell an overflow from an underflow.
    std::string clean;
    clean.reserve(s.size());
    std::size_t i = 0;
    int intDigits = 0, leadingFractionZeros = 0;
    bool anyDigit = false, significant = false;
    while (i < s.size()) {
        char c = s[i];
        if (c >= '0' && c <= '9') {
            anyDigit = true;
            if (c != '0') significant = true;
            // Counts from the first non-zero digit, so "00120" gives 3.
            if (significant) ++intDigits;
            clean += c;
            ++i;
        } else if (c == ',' && anyDigit) {
            // Commas are dropped without checking group sizes, so "1,2,3" reads as 123. One before
            // any digit ends the scan and leads to Bad.
            ++i;
        } else {
            break;
        }
    }
    if (i < s.size() && s[i] == '.') {
        clean += '.';
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            anyDigit = true;
            if (s[i] != '0') significant = true;
            if (!significant) ++leadingFractionZeros;
            clean += s[i++];
        }
    }
    // Either side of the point may lack digits, but not both: "5." and ".5" pass, "." does not.
    if (!anyDigit) return Result::Bad;
    long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            expNegative = s[i] == '-';
            ++i;
        }
        if (i >= s.size() || s[i] < '0' || s[i] > '9') return Result::Bad;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            // Stops growing once nine digits are reached, so the exponent stays below 1000000000
            // and fits a 32-bit long however many digits follow.
            if (exponent < 100000000) exponent = exponent * 10 + (s[i] - '0');
            ++i;
        }
        if (expNegative) exponent = -exponent;
        clean += 'e';
        clean += std::to_string(exponent);
    }
    if (i != s.size()) return Result::Bad;
    // Zero is settled here, so "0e999999999" is zero and its exponent never counts as out of
    // range.
    if (!significant) {
        out = negative ? -F(0) : F(0);
        return Result::Ok;
    }
    F value = 0;
    auto res = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // from_chars reports too large and too small with the same error, so the decimal position
        // of the first significant digit decides. "1e400" gives 1 + 400 = 401, an overflow;
        // "0.001e-400" gives -2 - 400 = -402, which becomes a signed zero.
        long magnitude = (intDigits > 0 ? intDigits : -leadingFractionZeros) + exponent;
        if (magnitude > 0) return Result::Overflow;
        out = negative ? -F(0) : F(0);
        return Result::Ok;
    }
    if (res.ec != std::errc{} || res.ptr != clean.data() + clean.size()) return Result::Bad;
    if (std::isinf(value)) return Result::Overflow;
    // The sign was removed before the conversion and is put back here.
    out = negative ? -value : value;
    return Result::Ok;
}

// Runs one of the parsers above and either returns its value or throws. The message quotes the
// text untrimmed, as the caller passed it.
template <class T, class Fn>
T Throwing(std::string_view text, const char* type, Fn parse) {
    T out{};
    switch (parse(text, out)) {
        case Result::Ok: return out;
        case Result::Overflow:
            throw ParseError("Value '" + std::string(text) + "' was either too large or too small for " + type);
        case Result::Bad: break;
    }
    throw ParseError("Input string '" + std::string(text) + "' was not in a correct format for " + type);
}

// The early false also serves as the answer for "false", so only "true" has to write to the
// output.
Result ParseBoolImpl(std::string_view text, bool& out) {
    out = false;
    std::string_view s = TrimWhite(text);
    if (EqualsIgnoreCase(s, "true")) {
        out = true;
        return Result::Ok;
    }
    return EqualsIgnoreCase(s, "false") ? Result::Ok : Result::Bad;
}

}  // namespace

// Stamps out the throwing and the Try function for one integer type. Name forms both function
// names and, as a string, the type named in error messages.
#define ENGINE_PARSE_INT(Name, T)                                                                          \
    T Parse##Name(std::string_view text) { return Throwing<T>(text, #Name, ParseIntegerImpl<T>); }          \
    bool TryParse##Name(std::string_view text, T& out) { return ParseIntegerImpl<T>(text, out) == Result::Ok; }

ENGINE_PARSE_INT(Int32, std::int32_t)
ENGINE_PARSE_INT(Int64, std::int64_t)
ENGINE_PARSE_INT(Int16, std::int16_t)
ENGINE_PARSE_INT(SByte, std::int8_t)
ENGINE_PARSE_INT(UInt32, std::uint32_t)
ENGINE_PARSE_INT(UInt64, std::uint64_t)
ENGINE_PARSE_INT(UInt16, std::uint16_t)
ENGINE_PARSE_INT(Byte, std::uint8_t)
#undef ENGINE_PARSE_INT

float ParseFloat(std::string_view text) { return Throwing<float>(text, "Single", ParseFloatingImpl<float>); }
double ParseDouble(std::string_view text) { return Throwing<double>(text, "Double", ParseFloatingImpl<double>); }
bool TryParseFloat(std::string_view text, float& out) { return ParseFloatingImpl<float>(text, out) == Result::Ok; }
bool TryParseDouble(std::string_view text, double& out) { return ParseFloatingImpl<double>(text, out) == Result::Ok; }

// Does not go through Throwing: a bool has no overflow case, and its message is worded
// differently.
bool ParseBool(std::string_view text) {
    bool out = false;
    if (ParseBoolImpl(text, out) != Result::Ok)
        throw ParseError("String '" + std::string(text) + "' was not recognized as a valid Boolean");
    return out;
}

bool TryParseBool(std::string_view text, bool& out) { return ParseBoolImpl(text, out) == Result::Ok; }

}  // namespace engine
