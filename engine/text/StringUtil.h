#pragma once
// Small ordinal string helpers in the runtime's shape (UTF-8 in and out).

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

// Trims Unicode white space (the runtime's Char.IsWhiteSpace set).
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
// ASCII letters only; other characters are kept as they are.
std::string ToUpperInvariant(std::string_view text);
std::string ToLowerInvariant(std::string_view text);

}  // namespace engine
