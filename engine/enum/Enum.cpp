/*
 * Converts enumeration values, held as 64-bit patterns, to text and back through tables built once
 * in the constructor. Printing tries an exact name by binary search, then for flags a split into
 * named parts, and last the plain number. Parsing cuts flags text at commas, reads each piece as a
 * number or a name, and ORs the results. Failures come back as message text, so the caller decides
 * whether to throw.
 */
#include "engine/enum/Enum.h"

#include <algorithm>
#include <charconv>

namespace engine {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view TrimView(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

// The type name and item names are kept as views, so their characters must outlive the table.
EnumTableBase::EnumTableBase(std::string_view typeName, bool flags, bool isSigned, unsigned bytes,
                             std::vector<Item> declared)
    : m_typeName(typeName), m_flags(flags), m_signed(isSigned), m_bytes(bytes), m_declared(std::move(declared)) {
    m_sorted = m_declared;
    // The sort must be stable: with A=1, B=0, C=1 it gives B, A, C, so the first of each equal run
    // is the first listed name and m_unique becomes B, A.
    std::stable_sort(m_sorted.begin(), m_sorted.end(), [](const Item& a, const Item& b) { return a.bits < b.bits; });
    for (const Item& item : m_sorted) {
        if (m_unique.empty() || m_unique.back().bits != item.bits) m_unique.push_back(item);
        m_byName.emplace(item.name, item.bits);
    }
}

std::uint64_t EnumTableBase::Mask() const {
    // Shifting a 64-bit value by 64 is undefined, hence the separate 8-byte case. One byte gives
    // (1 << 8) - 1 = 0xFF.
    return m_bytes >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (m_bytes * 8)) - 1;
}

std::string_view EnumTableBase::NameOf(std::uint64_t bits) const {
    auto it = std::lower_bound(m_unique.begin(), m_unique.end(), bits,
                               [](const Item& item, std::uint64_t b) { return item.bits < b; });
    // lower_bound may stop at the next larger value, so the bits are compared again.
    if (it == m_unique.end() || it->bits != bits) return {};
    return it->name;
}

bool EnumTableBase::IsDefinedName(std::string_view name) const { return m_byName.count(name) != 0; }

std::string EnumTableBase::NumberText(std::uint64_t bits) const {
    if (m_signed) {
        std::int64_t value;
        unsigned width = m_bytes * 8;
        if (width >= 64) {
            value = static_cast<std::int64_t>(bits);
        } else {
            // Sign extension by flipping the top bit and subtracting its weight. For one byte,
            // 0xFF becomes 0x7F, and 127 - 128 = -1; 0x05 becomes 0x85, and 133 - 128 = 5.
            std::uint64_t sign = std::uint64_t{1} << (width - 1);
            value = static_cast<std::int64_t>((bits ^ sign)) - static_cast<std::int64_t>(sign);
        }
        return std::to_string(value);
    }
    return std::to_string(bits);
}

std::string EnumTableBase::ToString(std::uint64_t bits) const {
    std::string_view exact = NameOf(bits);
    if (!exact.empty()) return std::string(exact);
    if (!m_flags || bits == 0) return NumberText(bits);
    // Highest flag first, each name put in front, so the text ends up in ascending value order.
    std::uint64_t rest = bits;
    std::vector<std::string_view> parts;
    for (auto it = m_unique.rbegin(); it != m_unique.rend(); ++it) {
        // An item counts only when all its bits are still left, so a combined name wins over its
        // parts. With A=1, B=2, AB=3, C=4, the value 7 takes C, then AB, and prints "AB, C".
        if (it->bits != 0 && (rest & it->bits) == it->bits) {
            parts.push_back(it->name);
            rest &= ~it->bits;
        }
    }
    // One bit without a name discards the names found: with only A=1 and B=2, the value 5 prints
    // "5".
    if (rest != 0 || parts.empty()) return NumberText(bits);
    std::string text;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (!text.empty()) text += ", ";
        text += *it;
    }
    return text;
}

std::string EnumTableBase::ParseOne(std::string_view piece, std::uint64_t& out) const {
    std::string_view text = TrimView(piece);
    if (text.empty()) return "Value is empty when parsing " + std::string(m_typeName);
    char first = text.front();
    if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
        bool negative = first == '-';
        std::string_view digits = (first == '-' || first == '+') ? text.substr(1) : text;
        std::uint64_t magnitude = 0;
        auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
        // On overflow from_chars still moves past all the digits, so this tells a number that is
        // too large from one with stray characters behind it.
        bool whole = ptr == digits.data() + digits.size() && !digits.empty();
        std::string range = "Value '" + std::string(text) + "' is out of range for " + std::string(m_typeName);
        if (ec == std::errc::result_out_of_range && whole) return range;
        if (ec != std::errc{} || !whole)
            return "Requested value '" + std::string(text) + "' is not a valid number for " + std::string(m_typeName);
        if (m_signed) {
            // A signed type reaches one further below zero: one byte allows 127 or -128, and -128
            // is stored as 0x80.
            std::uint64_t limit = (Mask() >> 1) + (negative ? 1 : 0);
            if (magnitude > limit) return range;
            out = (negative ? std::uint64_t{0} - magnitude : magnitude) & Mask();
        } else {
            // For unsigned types "-0" is accepted and "-1" is out of range.
            if ((negative && magnitude != 0) || magnitude > Mask()) return range;
            out = magnitude;
        }
        return {};
    }
    auto it = m_byName.find(text);
    if (it == m_byName.end())
        return "Requested value '" + std::string(text) + "' was not found in " + std::string(m_typeName);
    out = it->second;
    return {};
}

std::string EnumTableBase::TryParse(std::string_view text, std::uint64_t& out) const {
    out = 0;
    if (!m_flags || text.find(',') == std::string_view::npos) return ParseOne(text, out);
    std::uint64_t bits = 0;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = text.find(',', start);
        std::string_view piece = text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        std::uint64_t one = 0;
        std::string error = ParseOne(piece, one);
        // Leaves `out` at 0 even when earlier pieces parsed. A doubled or trailing comma makes an
        // empty piece, which is an error too.
        if (!error.empty()) return error;
        bits |= one;
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    out = bits;
    return {};
}

}  // namespace engine
