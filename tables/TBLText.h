#pragma once
// The text form of the data tables: UTF-8 lines (a leading byte-order mark skipped; lines end at LF,
// CR or CR LF; the last line needs no line end), each line one row, its fields split at U+318D and
// taken by position. Numbers are read in invariant notation and range-checked by type; every failure
// is a TBLLoadError naming the table, the line and the field.
//
//     TBLText::ForEachRow(tblName, [&](const TBLTextRow& row) {
//         SI_TEAM_COLOR_INFO info;
//         info.m_UID = row.Get<std::uint32_t>(0);
//         info.m_RValue = row.Get<float>(1);
//         ...
//     });
//
// Tables whose rows have a Serialize function read them with TBLTextIn (see TBLRows.h).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/Engine.h"
#include "tables/TBLLoadError.h"
#include "tables/TBLLoadStats.h"

namespace ballpark {

// The field separator U+318D, as UTF-8.
inline constexpr std::string_view TBL_FIELD_SEPARATOR = "\xE3\x86\x8D";

// Typed reading of one field's text; throws std::invalid_argument with the reason.
template <class T>
T TBLParseField(std::string_view text);

template <> std::uint8_t TBLParseField<std::uint8_t>(std::string_view text);
template <> std::int8_t TBLParseField<std::int8_t>(std::string_view text);
template <> std::uint16_t TBLParseField<std::uint16_t>(std::string_view text);
template <> std::int16_t TBLParseField<std::int16_t>(std::string_view text);
template <> std::uint32_t TBLParseField<std::uint32_t>(std::string_view text);
template <> std::int32_t TBLParseField<std::int32_t>(std::string_view text);
template <> std::uint64_t TBLParseField<std::uint64_t>(std::string_view text);
template <> std::int64_t TBLParseField<std::int64_t>(std::string_view text);
template <> float TBLParseField<float>(std::string_view text);
// A flag column is a byte; 1 is true, every other value false.
template <> bool TBLParseField<bool>(std::string_view text);
template <> std::string TBLParseField<std::string>(std::string_view text);

// The name of a field type in error messages ("uint32", "float32", ...).
template <class T>
const char* TBLTypeName();

// One line of a text table.
class TBLTextRow {
public:
    // The row refers to the table name and the text: both must outlive it.
    TBLTextRow(const std::string& table, int line, std::string_view text);
    TBLTextRow(const std::string& table, int line, const char* text)
        : TBLTextRow(table, line, std::string_view(text)) {}
    TBLTextRow(const std::string& table, int line, std::string&& text) = delete;
    TBLTextRow(std::string&& table, int line, std::string_view text) = delete;

    const std::string& Table() const { return m_table; }
    // 1 for the first line of the file.
    int Line() const { return m_line; }
    // The whole line, separators included.
    std::string_view Text() const { return m_text; }
    std::size_t FieldCount() const { return m_fields.size(); }
    bool Has(std::size_t index) const { return index < m_fields.size(); }

    // The field at the position as it stands; an error when the row has no such field.
    std::string_view Field(std::size_t index) const;
    std::string String(std::size_t index) const { return std::string(Field(index)); }

    // The field at the position converted to T (numbers, bool, std::string, enumerations by their
    // underlying type); an error naming table, line and field when it is missing or does not fit.
    template <class T>
    T Get(std::size_t index) const {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(Get<std::underlying_type_t<T>>(index));
        } else {
            std::string_view text = Field(index);
            try {
                return TBLParseField<T>(text);
            } catch (const std::invalid_argument& e) {
                Fail(index, e.what());
            }
        }
    }

    // The whole line converted to T (tables whose lines are one value each).
    template <class T>
    T GetLine() const {
        try {
            return TBLParseField<T>(m_text);
        } catch (const std::invalid_argument& e) {
            Fail(e.what());
        }
    }

    [[noreturn]] void Fail(std::size_t field, const std::string& what) const;
    [[noreturn]] void Fail(const std::string& what) const;

private:
    const std::string& m_table;
    int m_line;
    std::string_view m_text;
    std::vector<std::string_view> m_fields;
};

class TBLText {
public:
    // The lines of a text resource, the byte-order mark skipped. A line end at the very end of the
    // data makes no further line; empty data has no line.
    static std::vector<std::string_view> SplitLines(std::string_view data);

    // The text resource's bytes from the current table source; a missing resource is an error.
    static std::vector<std::uint8_t> Load(const std::string& tblName);

    // Calls fn(const TBLTextRow&) for every line of the data, in order.
    template <class Fn>
    static void ForEachRow(const std::string& tblName, std::string_view data, Fn&& fn) {
        const std::vector<std::string_view> lines = SplitLines(data);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const TBLTextRow row(tblName, static_cast<int>(i + 1), lines[i]);
            TBLLoadStats::CountRow();
            fn(row);
        }
    }

    // Loads the text resource tblName and calls fn for every row.
    template <class Fn>
    static void ForEachRow(const std::string& tblName, Fn&& fn) {
        const std::vector<std::uint8_t> bytes = Load(tblName);
        ForEachRow(tblName, AsText(bytes), std::forward<Fn>(fn));
    }

    static std::string_view AsText(const std::vector<std::uint8_t>& bytes) {
        return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
};

// Reads the fields of one text row in order, for a row's Serialize function (see TBLRows.h).
class TBLTextIn {
public:
    static constexpr bool IsText = true;
    static constexpr bool IsReading = true;

    explicit TBLTextIn(const TBLTextRow& row, std::size_t first = 0) : m_row(row), m_position(first) {}

    // The next field into value; fixed arrays take one field per element.
    template <class T>
    TBLTextIn& operator()(T& value) {
        if constexpr (requires { value.size(); value[0]; } && !std::is_same_v<T, std::string>) {
            for (auto& element : value) (*this)(element);
        } else if constexpr (requires { value.x; value.y; value.z; }) {
            (*this)(value.x)(value.y)(value.z);
        } else {
            value = m_row.Get<T>(m_position++);
        }
        return *this;
    }
    // A field that only the text form has.
    template <class T>
    TBLTextIn& TextOnly(T& value) { return (*this)(value); }
    // Text columns that are not read at all.
    TBLTextIn& Skip(std::size_t count = 1) {
        m_position += count;
        return *this;
    }
    // A text column parsed only to check it, and dropped; the argument's type is the column's:
    // io.Check(std::uint32_t{}).
    template <class T>
    TBLTextIn& Check(const T&) {
        (void)m_row.Get<T>(m_position++);
        return *this;
    }

    // Position of the next field.
    std::size_t Position() const { return m_position; }
    void Position(std::size_t position) { m_position = position; }
    const TBLTextRow& Row() const { return m_row; }

private:
    const TBLTextRow& m_row;
    std::size_t m_position;
};

}  // namespace ballpark
