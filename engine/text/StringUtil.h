#pragma once
// Small ordinal string helpers in the runtime's shape (UTF-8 in and out). White space and case
// come from ICU's Unicode data; invalid UTF-8 reads as U+FFFD (engine/text/Utf.h).

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Splits at every occurrence of the separator; empty pieces are kept ("a,,b" -> "a", "", "b"; "" -> "").
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> Split(std::string_view text, char separator);
// Lines ended by "\n", "\r" or "\r\n"; the last line needs no end, and an end at the very end of the
// text makes no further line ("a\r\nb\n" -> "a", "b"; "" -> none; "\n" -> one empty line).
std::vector<std::string> SplitLines(std::string_view text);
std::string Join(std::string_view separator, const std::vector<std::string>& parts);

// Trims Unicode white space: the characters with the White_Space property (the runtime's
// Char.IsWhiteSpace set: tab to carriage return, space, U+0085, the no-break and ideographic spaces,
// the line and paragraph separators, ...). Zero-width characters such as U+200B are not white space.
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
bool IsWhiteSpace(char32_t c);
bool IsNullOrWhiteSpace(std::string_view text);

// Replaces every occurrence, left to right; an empty `from` leaves the text as it is.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
bool Contains(std::string_view text, std::string_view part);
// Unicode full case mapping of the root locale, the same on every machine: no language's special
// rules (i and I map to each other as in English, never to a dotted or dotless Turkish i); a mapping
// may change the length ("ß" upper-cases to "SS"; "İ" lower-cases to "i" and a combining dot above);
// a final sigma lower-cases to "ς"; scripts without case (Hangul, kana, digits) are kept as they are.
std::string ToUpperInvariant(std::string_view text);
std::string ToLowerInvariant(std::string_view text);

}  // namespace engine
