#pragma once
// Strings are std::string holding UTF-8 everywhere; UTF-16 appears only at the wire and file
// boundaries and where a rule counts UTF-16 code units. Every conversion accepts any input: an
// invalid sequence (a bad or cut UTF-8 sequence, an unpaired surrogate, an odd trailing byte)
// becomes U+FFFD, one per maximal invalid subpart, as the runtime's decoders do. Nothing throws.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr char32_t kReplacementChar = U'\uFFFD';

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);
std::u32string Utf8ToUtf32(std::string_view utf8);
std::string Utf32ToUtf8(std::u32string_view utf32);
// Appends the UTF-8 form of one code point (surrogates and values above U+10FFFF give U+FFFD).
void AppendUtf8(std::string& out, char32_t codePoint);

// UTF-16LE bytes (no byte-order mark) to and from UTF-8 text.
std::vector<std::uint8_t> Utf8ToUtf16LeBytes(std::string_view utf8);
std::string Utf16LeBytesToUtf8(const std::uint8_t* bytes, std::size_t count);

// The text as valid UTF-8 (invalid sequences replaced).
std::string SanitizeUtf8(std::string_view utf8);
bool IsValidUtf8(std::string_view utf8);

// Number of UTF-16 code units of the text (a character above U+FFFF counts 2).
std::size_t Utf16Length(std::string_view utf8);
// The first `maxUnits` UTF-16 units of the text, as UTF-8. A surrogate pair cut in half leaves a lone
// unit, which turns into U+FFFD (one unit), so Utf16Length of the result is min(length, maxUnits).
std::string Utf16Truncate(std::string_view utf8, std::size_t maxUnits);
// UTF-16 substring by unit index and count (clamped to the text), with the same rule for cut pairs.
std::string Utf16Substring(std::string_view utf8, std::size_t start, std::size_t count = std::string::npos);

}  // namespace engine
