/*
 * Splits, joins, trims, searches and case-maps UTF-8 text. Splitting, replacing and the prefix,
 * suffix and containment tests compare plain bytes, while trimming decodes one code point at a
 * time and case mapping passes through UTF-16 for ICU. Strings are returned as copies that do not
 * depend on the input's lifetime, and the functions share no state.
 */
#include "engine/text/StringUtil.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <cstdint>
#include <stdexcept>

#include "engine/text/Utf.h"

namespace engine {

// Keeps empty pieces, so n matches give n + 1 parts: "a,,b" gives "a", "" and "b", and empty text
// gives one empty string.
std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    // An empty separator would match at start again and again without advancing, so the loop below
    // would never end.
    if (separator.empty()) {
        parts.emplace_back(text);
        return parts;
    }
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

// The view points at the by-value parameter, which outlives the inner call; the parts are copies,
// so none refers to it afterwards.
std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

// A line break ends a line rather than separating two, so "a\n" gives one line, "\n\n" two empty
// ones, and empty text none.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\n' || c == '\r') {
            lines.emplace_back(text.substr(start, i - start));
            // Takes "\r\n" as one break. In "a\r\nb" the index moves from 1 to 2, and the next
            // line starts at 3.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

// Undoes Split when given the same separator; an empty list gives an empty string.
std::string Join(std::string_view separator, const std::vector<std::string>& parts) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += separator;
        out += parts[i];
    }
    return out;
}

// Uses the Unicode White_Space property, so it also accepts U+00A0 and U+3000, which the number
// parser's ASCII test does not.
bool IsWhiteSpace(char32_t c) { return u_isUWhiteSpace(static_cast<UChar32>(c)) != 0; }

namespace {

// Byte length of the UTF-8 sequence starting at i (1 for an invalid lead).
std::size_t SequenceLength(std::string_view s, std::size_t i) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off by the end of the text counts as one byte, which keeps the caller's step
    // within bounds.
    return i + n <= s.size() ? n : 1;
}

// Returns a count of bytes, not characters: a leading U+00A0 adds 2. Anything that does not decode
// to exactly one white-space code point ends the run.
std::size_t LeadingSpace(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t n = SequenceLength(s, i);
        std::u32string cp = Utf8ToUtf32(s.substr(i, n));
        if (cp.size() != 1 || !IsWhiteSpace(cp[0])) break;
        i += n;
    }
    return i;
}

std::size_t TrailingSpace(std::string_view s) {
    std::size_t end = s.size();
    while (end > 0) {
        // Steps back over continuation bytes, at most four bytes in all, to find where the last
        // character starts. For "a" followed by U+3000 (E3 80 80), start goes from 3 to 1, and the
        // three bytes are decoded together.
        std::size_t start = end - 1;
        while (start > 0 && end - start < 4 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
        std::u32string cp = Utf8ToUtf32(s.substr(start, end - start));
        if (cp.size() != 1 || !IsWhiteSpace(cp[0])) break;
        end = start;
    }
    return s.size() - end;
}

}  // namespace

std::string TrimStart(std::string_view text) { return std::string(text.substr(LeadingSpace(text))); }

std::string TrimEnd(std::string_view text) { return std::string(text.substr(0, text.size() - TrailingSpace(text))); }

std::string Trim(std::string_view text) {
    // The end is measured on what is left after the front is cut. On text that is all white space,
    // both counts would cover the same bytes and the subtraction would wrap.
    std::size_t lead = LeadingSpace(text);
    std::string_view rest = text.substr(lead);
    return std::string(rest.substr(0, rest.size() - TrailingSpace(rest)));
}

// Also true for empty text, where both sides are 0.
bool IsNullOrWhiteSpace(std::string_view text) { return LeadingSpace(text) == text.size(); }

// Works in one pass from left to right and does not search the inserted text again: replacing "a"
// with "aa" in "aba" gives "aabaa".
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(from, start);
        if (at == std::string_view::npos) break;
        out.append(text.substr(start, at - start));
        out.append(to);
        start = at + from.size();
    }
    out.append(text.substr(start));
    return out;
}

// substr shortens itself when the text is shorter than the prefix, so the comparison just fails.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool EndsWith(std::string_view text, std::string_view suffix) {
    // The size test must come first, or the unsigned subtraction would wrap and substr would
    // throw.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

namespace {

using CaseMapping = int32_t (*)(UChar*, int32_t, const UChar*, int32_t, const char*, UErrorCode*);

// One of ICU's whole-string case mappings in the root locale, on the text as UTF-16.
std::string MapCase(std::string_view text, CaseMapping map, const char* what) {
    if (text.empty()) return {};
    const std::u16string source = Utf8ToUtf16(text);
    // ICU takes 32-bit lengths, so the limit leaves room for a result three times as long.
    if (source.size() > static_cast<std::size_t>(INT32_MAX / 3))
        throw std::length_error(std::string(what) + ": the text is too long");
    const auto length = static_cast<int32_t>(source.size());
    // A full case mapping at most triples the length; the first try fits nearly always.
    std::u16string mapped(source.size() + 16, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    int32_t needed = map(reinterpret_cast<UChar*>(mapped.data()), static_cast<int32_t>(mapped.size()),
                         reinterpret_cast<const UChar*>(source.data()), length, "", &status);
    // On overflow ICU still returns the full length needed, so the second try gets a buffer of
    // exactly that size. The status must be reset first, because ICU functions do nothing when
    // handed a failing one.
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        mapped.assign(static_cast<std::size_t>(needed), u'\0');
        status = U_ZERO_ERROR;
        needed = map(reinterpret_cast<UChar*>(mapped.data()), needed, reinterpret_cast<const UChar*>(source.data()),
                     length, "", &status);
    }
    if (U_FAILURE(status)) throw std::runtime_error(std::string(what) + ": " + u_errorName(status));
    // Cuts the spare room off: upper-casing "straße" fills 7 of 22 units.
    mapped.resize(static_cast<std::size_t>(needed));
    return Utf16ToUtf8(mapped);
}

}  // namespace

std::string ToUpperInvariant(std::string_view text) { return MapCase(text, &u_strToUpper, "ToUpperInvariant"); }

std::string ToLowerInvariant(std::string_view text) { return MapCase(text, &u_strToLower, "ToLowerInvariant"); }

}  // namespace engine
