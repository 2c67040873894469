#pragma once
// Invariant number parsing with range checks, as the runtime's Parse/TryParse:
// - integers: optional white space, an optional '+' or '-', decimal digits, optional white space.
//   No group separators, no decimal point. A value outside the type throws ParseError ("-0" is a
//   valid unsigned zero; "-1" is not): nothing wraps.
// - floating point: white space, sign, digits with optional ',' group separators after the first
//   digit ("1,234.5" is 1234.5, as the runtime's default style), an optional '.' and fraction, an
//   optional exponent (e/E, sign, digits); "Infinity", "∞" and "NaN" (any case, with a sign).
//   Correctly rounded to the target type (a float is not rounded through double). A finite text
//   beyond the type's range throws ParseError (the runtime would give an infinity); a value too
//   small for the type gives zero of its sign.
// - bool: "True" or "False" in any case, surrounded by optional white space.
// White space is U+0020 and U+0009..U+000D. The Try forms never throw; on failure `out` is 0/false.

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace engine {

class ParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::int32_t ParseInt32(std::string_view text);
std::int64_t ParseInt64(std::string_view text);
std::int16_t ParseInt16(std::string_view text);
std::int8_t ParseSByte(std::string_view text);
std::uint32_t ParseUInt32(std::string_view text);
std::uint64_t ParseUInt64(std::string_view text);
std::uint16_t ParseUInt16(std::string_view text);
std::uint8_t ParseByte(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);

bool TryParseInt32(std::string_view text, std::int32_t& out);
bool TryParseInt64(std::string_view text, std::int64_t& out);
bool TryParseInt16(std::string_view text, std::int16_t& out);
bool TryParseSByte(std::string_view text, std::int8_t& out);
bool TryParseUInt32(std::string_view text, std::uint32_t& out);
bool TryParseUInt64(std::string_view text, std::uint64_t& out);
bool TryParseUInt16(std::string_view text, std::uint16_t& out);
bool TryParseByte(std::string_view text, std::uint8_t& out);
bool TryParseFloat(std::string_view text, float& out);
bool TryParseDouble(std::string_view text, double& out);
bool TryParseBool(std::string_view text, bool& out);

}  // namespace engine
