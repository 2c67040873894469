#pragma once
// Enum<T>: the game's converter between enumeration values and their names.
//
// Names are data (widgets keep the name of their button id, sounds and motions are found by the
// names of enumeration values), so comparison is ordinal; case is ignored only on request.
//
//     Enum<COLOR_TYPE>::ToString(COLOR_TYPE::eCT_RED)        -> "eCT_RED"
//     Enum<COLOR_TYPE>::ToString(40)                         -> "40"
//     Enum<COLOR_TYPE>::Parse("eCT_RED")                     -> COLOR_TYPE::eCT_RED
//     Enum<COLOR_TYPE>::Parse("-3")                          -> COLOR_TYPE(-3) (numbers need not be values)
//     Enum<COLOR_TYPE>::Parse("-3", false, false)            -> throws EnumParseError "Enum value wasn't found"
//     Enum<COLOR_TYPE>::TryParse("ect_red", true, value)     -> true, eCT_RED
//
// The converter is chosen once per type, from the names and values of its name table (the X-macro
// list of engine/enum), in ascending order of the values:
// - a flags set (ENUM_FLAGS): FlagsEnumConverter. ToString of a value without a name of its own lists
//   its flags in ascending order joined by ", " ("A, B"), or gives the number when bits are left over.
//   Parse splits at ',' dropping empty pieces: one piece parses the whole text as it stands, none
//   gives 0, several are trimmed, parsed one by one and combined with bitwise or.
// - values exactly 0, 1, 2, ...: ArrayEnumConverter (the value is the index of its name);
// - anything else: DictionaryEnumConverter.
// A text looks numeric when numbers are allowed and it starts with a decimal digit, '-' or '+'; it is
// then read as a decimal int32 (trailing white space allowed), with no check that it is a value.
// Errors of Parse: "Value is empty", "Enum value wasn't found", or a bad or out-of-range number,
// each as EnumParseError. TryParse never throws; on failure the result is 0.
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

// Marks enumeration fields that the authoring editor shows as bit masks; nothing reads it at run time.
struct EnumMask {};

namespace enum_detail {

inline bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

inline std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsWhiteSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsWhiteSpace(s.back())) s.remove_suffix(1);
    return s;
}

inline bool LooksNumeric(std::string_view s, bool parseNumeric) {
    if (!parseNumeric || s.empty()) return false;
    char c = s.front();
    return (c >= '0' && c <= '9') || c == '-' || c == '+';
}

inline char FoldCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

inline bool NameEquals(std::string_view a, std::string_view b, bool ignoreCase) {
    if (a.size() != b.size()) return false;
    if (!ignoreCase) return a == b;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (FoldCase(a[i]) != FoldCase(b[i])) return false;
    return true;
}

// Decimal int32 with an optional sign and trailing white space. Empty string on success, else why.
inline std::string ParseInt32(std::string_view text, int32_t& out) {
    out = 0;
    std::string_view s = text;
    while (!s.empty() && IsWhiteSpace(s.back())) s.remove_suffix(1);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty() || s.front() < '0' || s.front() > '9')
        return "Value '" + std::string(text) + "' is not a valid number";
    uint64_t magnitude = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude);
    if (ec == std::errc::result_out_of_range) return "Value '" + std::string(text) + "' is out of range for int32";
    if (ec != std::errc{} || ptr != s.data() + s.size())
        return "Value '" + std::string(text) + "' is not a valid number";
    const uint64_t limit = negative ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1;
    if (magnitude > limit) return "Value '" + std::string(text) + "' is out of range for int32";
    out = negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude)) : static_cast<int32_t>(magnitude);
    return {};
}

}  // namespace enum_detail

// The converter of one enumeration type; values are handled as their bits widened to 64 (the
// underlying type taken as unsigned, which is also the order of the values).
class EnumConverter {
public:
    struct Entry {
        uint64_t bits;
        std::string_view name;
    };

    EnumConverter(const engine::EnumTableBase& table, uint64_t mask) : m_table(table), m_mask(mask) {
        for (const auto& item : table.sorted()) m_entries.push_back(Entry{item.bits, item.name});
    }
    virtual ~EnumConverter() = default;

    virtual std::string ToStringInternal(uint64_t bits) const = 0;
    // Empty string on success, else the reason of the failure.
    virtual std::string ParseInternal(std::string_view value, bool ignoreCase, bool parseNumeric,
                                      uint64_t& out) const = 0;
    virtual bool TryParseInternal(std::string_view value, bool ignoreCase, bool parseNumeric, uint64_t& out) const {
        return ParseInternal(value, ignoreCase, parseNumeric, out).empty();
    }

protected:
    std::string NumberText(uint64_t bits) const { return m_table.NumberText(bits); }
    uint64_t FromInt32(int32_t value) const {
        return static_cast<uint64_t>(static_cast<int64_t>(value)) & m_mask;
    }
    // Numbers, then the names in value order; the first name that matches wins.
    std::string ParseSingle(std::string_view value, bool ignoreCase, bool parseNumeric, uint64_t& out) const {
        out = 0;
        if (value.empty()) return "Value is empty";
        if (enum_detail::LooksNumeric(value, parseNumeric)) {
            int32_t number = 0;
            std::string error = enum_detail::ParseInt32(value, number);
            if (!error.empty()) return error;
            out = FromInt32(number);
            return {};
        }
        for (const Entry& entry : m_entries) {
            if (enum_detail::NameEquals(entry.name, value, ignoreCase)) {
                out = entry.bits;
                return {};
            }
        }
        return "Enum value wasn't found";
    }

    const engine::EnumTableBase& m_table;
    uint64_t m_mask;
    std::vector<Entry> m_entries;  // ascending by value, aliases kept
};

class ArrayEnumConverter : public EnumConverter {
public:
    using EnumConverter::EnumConverter;
    std::string ToStringInternal(uint64_t bits) const override {
        // Index by the signed value: a negative value of a signed type has no name.
        if (bits < m_entries.size()) return std::string(m_entries[bits].name);
        return NumberText(bits);
    }
    std::string ParseInternal(std::string_view value, bool ignoreCase, bool parseNumeric, uint64_t& out) const override {
        return ParseSingle(value, ignoreCase, parseNumeric, out);
    }
};

class DictionaryEnumConverter : public EnumConverter {
public:
    using EnumConverter::EnumConverter;
    std::string ToStringInternal(uint64_t bits) const override {
        std::string_view name = m_table.NameOf(bits);
        return name.empty() ? NumberText(bits) : std::string(name);
    }
    std::string ParseInternal(std::string_view value, bool ignoreCase, bool parseNumeric, uint64_t& out) const override {
        return ParseSingle(value, ignoreCase, parseNumeric, out);
    }
};

class FlagsEnumConverter : public DictionaryEnumConverter {
public:
    using DictionaryEnumConverter::DictionaryEnumConverter;

    std::string ToStringInternal(uint64_t bits) const override {
        std::string_view exact = m_table.NameOf(bits);
        if (!exact.empty()) return std::string(exact);
        uint64_t rest = bits;
        std::string text;
        for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
            if (it->bits != 0 && (rest & it->bits) == it->bits) {
                text = std::string(it->name) + ", " + text;
                rest &= ~it->bits;
            }
        }
        if (rest == 0 && !text.empty()) return text.substr(0, text.size() - 2);
        return NumberText(bits);
    }

    std::string ParseInternal(std::string_view value, bool ignoreCase, bool parseNumeric, uint64_t& out) const override {
        out = 0;
        std::vector<std::string_view> pieces = Split(value);
        if (pieces.empty()) return {};
        if (pieces.size() == 1) return ParseSingle(value, ignoreCase, parseNumeric, out);
        uint64_t bits = 0;
        for (std::string_view piece : pieces) {
            uint64_t one = 0;
            std::string error = ParseSingle(enum_detail::Trim(piece), ignoreCase, parseNumeric, one);
            if (!error.empty()) return error;
            bits |= one;
        }
        out = bits;
        return {};
    }

    static constexpr std::string_view Seps = ",";

private:
    static std::vector<std::string_view> Split(std::string_view value) {
        std::vector<std::string_view> pieces;
        std::size_t start = 0;
        while (start <= value.size()) {
            std::size_t comma = value.find(Seps, start);
            std::size_t end = comma == std::string_view::npos ? value.size() : comma;
            if (end > start) pieces.push_back(value.substr(start, end - start));
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
        return pieces;
    }
};

template <class T>
class Enum {
    static_assert(std::is_enum_v<T>, "Generic Enum type works only with enums");

public:
    using Underlying = std::underlying_type_t<T>;

    static std::string ToString(T value) { return Converter().ToStringInternal(engine::EnumBits(value)); }
    static std::string ToString(int32_t value) { return ToString(static_cast<T>(static_cast<Underlying>(value))); }

    static T Parse(std::string_view value, bool ignoreCase = false, bool parseNumeric = true) {
        uint64_t bits = 0;
        std::string error = Converter().ParseInternal(value, ignoreCase, parseNumeric, bits);
        if (!error.empty())
            throw engine::EnumParseError(error + " (" + std::string(engine::Enum<T>::TypeName()) + ": '" +
                                         std::string(value) + "')");
        return engine::EnumFromBits<T>(bits);
    }

    static bool TryParse(std::string_view value, bool ignoreCase, bool parseNumeric, T& result) {
        uint64_t bits = 0;
        bool ok = Converter().TryParseInternal(value, ignoreCase, parseNumeric, bits);
        result = ok ? engine::EnumFromBits<T>(bits) : T{};
        return ok;
    }
    static bool TryParse(std::string_view value, bool ignoreCase, T& result) {
        return TryParse(value, ignoreCase, true, result);
    }
    static bool TryParse(std::string_view value, T& result) { return TryParse(value, false, true, result); }

    static const EnumConverter& Converter() {
        static const EnumConverter& converter = Build();
        return converter;
    }

private:
    static const EnumConverter& Build() {
        const engine::EnumTableBase& table = engine::Enum<T>::Table();
        const uint64_t mask = sizeof(Underlying) >= 8 ? ~uint64_t{0} : (uint64_t{1} << (sizeof(Underlying) * 8)) - 1;
        if (table.isFlags()) {
            static const FlagsEnumConverter flags(table, mask);
            return flags;
        }
        bool dense = true;
        uint64_t index = 0;
        for (const auto& item : table.sorted()) {
            if (item.bits != index++) {
                dense = false;
                break;
            }
        }
        if (dense) {
            static const ArrayEnumConverter array(table, mask);
            return array;
        }
        static const DictionaryEnumConverter dictionary(table, mask);
        return dictionary;
    }
};

}  // namespace ballpark
