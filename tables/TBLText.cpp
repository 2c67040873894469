/*
 * Turns the bytes of a text table into lines, lines into fields and fields into typed values. Load
 * fetches the bytes from the current TBLSource, SplitLines cuts them, a TBLTextRow splits one line
 * and TBLParseField converts one field. Lines and fields are views, so the bytes must outlive
 * them. A failed number conversion is a std::invalid_argument that knows only the field's text,
 * while a row's Fail throws a TBLLoadError with table and line.
 */
#include "tables/TBLText.h"

#include <stdexcept>

#include "engine/text/Parse.h"
#include "engine/text/Utf.h"
#include "tables/TBLSource.h"

namespace ballpark {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string Quoted(std::string_view text) {
    constexpr std::size_t kMaxShown = 40;
    // The cut counts bytes and can fall inside a multi-byte character, so the text is sanitized
    // after it, not before.
    std::string shown = engine::SanitizeUtf8(text.substr(0, kMaxShown));
    if (text.size() > kMaxShown) shown += "...";
    return "\"" + shown + "\"";
}

// A fixed ASCII set, so the result does not depend on the locale.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

[[noreturn]] void NotA(std::string_view text, const char* type) {
    throw std::invalid_argument(Quoted(text) + " is not a " + type);
}

[[noreturn]] void DoesNotFit(std::string_view text, const char* type) {
    throw std::invalid_argument(Quoted(text) + " does not fit a " + type);
}

bool AllDigits(std::string_view text) {
    // Without this an empty field, a lone "-" or an exponent without digits as in "1e" would pass
    // as a number.
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// An optional sign followed by decimal digits, white space around it allowed.
bool IsIntegerNotation(std::string_view field) {
    std::string_view text = Trim(field);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    return AllDigits(text);
}

// An optional sign, digits, an optional "." with digits and an optional exponent (at least one digit
// before the exponent), white space around it allowed.
bool IsFloatNotation(std::string_view field) {
    std::string_view text = Trim(field);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    std::size_t i = 0;
    // Counts digits on both sides of the point together, so "5." and ".5" pass while "." and "-"
    // fail. Words such as "nan" and "inf" fail here too, as they have no digits.
    std::size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i == text.size()) return true;
    if (text[i] != 'e' && text[i] != 'E') return false;
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    // What follows the exponent's sign must be digits to the end: "1.5e-3" passes, "1.5e-3x" does
    // not.
    return AllDigits(text.substr(i));
}

// The notation is checked here; the engine's invariant parser converts it and checks the range.
template <class T, class Parse>
T ParseNumber(std::string_view field, bool (*notation)(std::string_view), Parse parse) {
    const char* type = TBLTypeName<T>();
    if (!notation(field)) NotA(field, type);
    try {
        return parse(field);
    } catch (const engine::ParseError&) {
        DoesNotFit(field, type);
    }
}

}  // namespace

// These names appear in the error messages of ParseNumber.
template <> const char* TBLTypeName<std::uint8_t>() { return "byte"; }
template <> const char* TBLTypeName<std::int8_t>() { return "sbyte"; }
template <> const char* TBLTypeName<std::uint16_t>() { return "uint16"; }
template <> const char* TBLTypeName<std::int16_t>() { return "int16"; }
template <> const char* TBLTypeName<std::uint32_t>() { return "uint32"; }
template <> const char* TBLTypeName<std::int32_t>() { return "int32"; }
template <> const char* TBLTypeName<std::uint64_t>() { return "uint64"; }
template <> const char* TBLTypeName<std::int64_t>() { return "int64"; }
template <> const char* TBLTypeName<float>() { return "float32"; }
template <> const char* TBLTypeName<bool>() { return "flag byte"; }
template <> const char* TBLTypeName<std::string>() { return "string"; }

template <> std::uint8_t TBLParseField<std::uint8_t>(std::string_view text) {
    return ParseNumber<std::uint8_t>(text, IsIntegerNotation, engine::ParseByte);
}
template <> std::int8_t TBLParseField<std::int8_t>(std::string_view text) {
    return ParseNumber<std::int8_t>(text, IsIntegerNotation, engine::ParseSByte);
}
template <> std::uint16_t TBLParseField<std::uint16_t>(std::string_view text) {
    return ParseNumber<std::uint16_t>(text, IsIntegerNotation, engine::ParseUInt16);
}
template <> std::int16_t TBLParseField<std::int16_t>(std::string_view text) {
    return ParseNumber<std::int16_t>(text, IsIntegerNotation, engine::ParseInt16);
}
template <> std::uint32_t TBLParseField<std::uint32_t>(std::string_view text) {
    return ParseNumber<std::uint32_t>(text, IsIntegerNotation, engine::ParseUInt32);
}
template <> std::int32_t TBLParseField<std::int32_t>(std::string_view text) {
    return ParseNumber<std::int32_t>(text, IsIntegerNotation, engine::ParseInt32);
}
template <> std::uint64_t TBLParseField<std::uint64_t>(std::string_view text) {
    return ParseNumber<std::uint64_t>(text, IsIntegerNotation, engine::ParseUInt64);
}
template <> std::int64_t TBLParseField<std::int64_t>(std::string_view text) {
    return ParseNumber<std::int64_t>(text, IsIntegerNotation, engine::ParseInt64);
}
template <> float TBLParseField<float>(std::string_view text) {
    return ParseNumber<float>(text, IsFloatNotation, engine::ParseFloat);
}
template <> bool TBLParseField<bool>(std::string_view text) {
    // Only the value 1 is true; "0" and "2" both give false. Text that is no byte still throws.
    return ParseNumber<std::uint8_t>(text, IsIntegerNotation, engine::ParseByte) == 1;
}
// Kept exactly as it stands: unlike numbers, strings may carry white space that matters.
template <> std::string TBLParseField<std::string>(std::string_view text) { return std::string(text); }

TBLTextRow::TBLTextRow(const std::string& table, int line, std::string_view text)
    : m_table(table), m_line(line), m_text(text) {
    // A line with n separators gives n + 1 fields. An empty line therefore has one empty field,
    // and a separator at the end adds an empty last field, which keeps the column positions fixed.
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(TBL_FIELD_SEPARATOR, start);
        if (at == std::string_view::npos) {
            m_fields.push_back(text.substr(start));
            break;
        }
        m_fields.push_back(text.substr(start, at - start));
        start = at + TBL_FIELD_SEPARATOR.size();
    }
}

std::string_view TBLTextRow::Field(std::size_t index) const {
    // Fail throws, so the access below is reached only with a valid index. Indexes count from 0: a
    // row of 3 fields refuses index 3.
    if (index >= m_fields.size()) {
        Fail(index, "the row has " + std::to_string(m_fields.size()) + " field(s), field " + std::to_string(index) +
                        " is missing");
    }
    return m_fields[index];
}

void TBLTextRow::Fail(std::size_t field, const std::string& what) const {
    throw TBLLoadError::AtField(m_table, m_line, field, what);
}

void TBLTextRow::Fail(const std::string& what) const { throw TBLLoadError::AtLine(m_table, m_line, what); }

std::vector<std::string_view> TBLText::SplitLines(std::string_view data) {
    // Left in place, the mark would become part of the first field and make a number there fail
    // its notation check.
    if (data.substr(0, kByteOrderMark.size()) == kByteOrderMark) data.remove_prefix(kByteOrderMark.size());
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < data.size()) {
        const char c = data[i];
        if (c == '\n' || c == '\r') {
            lines.push_back(data.substr(start, i - start));
            // "\r\n" is one line end; taken as two it would add an empty line after each row. For
            // example, "a\r\nb\n\nc" gives "a", "b", "" and "c", so a truly blank line is kept.
            i += (c == '\r' && i + 1 < data.size() && data[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    // Adds a last line that has no line end. Data that ends with one gets no extra empty line, and
    // empty data gives no lines.
    if (start < data.size()) lines.push_back(data.substr(start));
    return lines;
}

std::vector<std::uint8_t> TBLText::Load(const std::string& tblName) {
    std::optional<std::vector<std::uint8_t>> bytes = TBLSource::Current().LoadTBL(tblName);
    // Only an absent resource is an error here; one with zero bytes is returned and simply has no
    // lines.
    if (!bytes) throw TBLLoadError(tblName, "", "the text resource is missing");
    return std::move(*bytes);
}

}  // namespace ballpark
