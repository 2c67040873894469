/*
 * Makes, reads and prints 128-bit identifiers held as 16 bytes in text order. Parse wraps
 * TryParse, which picks the layout by length and brackets and hands the digits to one shared
 * reader. ToString puts its hyphens where that reader expects them, so its text parses back to the
 * same bytes.
 */
#include "engine/guid/Guid.h"

#include <openssl/rand.h>

namespace engine {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads 32 hex digits, with hyphens at the D-form positions when `hyphens` is set.
bool ParseDigits(std::string_view text, bool hyphens, std::array<std::uint8_t, 16>& out) {
    std::size_t pos = 0;
    int byte = 0;
    for (int digit = 0; digit < 32; ++digit) {
        // Positions count digits, not characters: the hyphens stand at text offsets 8, 13, 18 and
        // 23.
        if (hyphens && (digit == 8 || digit == 12 || digit == 16 || digit == 20)) {
            if (pos >= text.size() || text[pos] != '-') return false;
            ++pos;
        }
        if (pos >= text.size()) return false;
        const int v = HexValue(text[pos++]);
        if (v < 0) return false;
        if (digit % 2 == 0) {
            // The even digit is the high half of a byte, kept until its partner comes: "3f" gives
            // 48, then 48 | 15 = 63.
            byte = v << 4;
        } else {
            out[static_cast<std::size_t>(digit / 2)] = static_cast<std::uint8_t>(byte | v);
        }
    }
    return pos == text.size();
}

}  // namespace

Guid Guid::NewGuid() {
    std::array<std::uint8_t, 16> bytes{};
    // RAND_bytes fills the buffer reliably only when it returns 1; going on after a failure could
    // hand out repeated ids.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("the system's random source failed");
    }
    // Only the high bits change: 0xA7 becomes 0x47, so the third group starts with 4. Likewise
    // 0xFF in byte 8 becomes 0xBF, and the fourth group starts with 8, 9, a or b.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return Guid(bytes);
}

bool Guid::TryParse(std::string_view text, Guid& out) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    std::array<std::uint8_t, 16> bytes{};
    bool ok = false;
    if (text.size() == 36) {
        ok = ParseDigits(text, true, bytes);
    } else if (text.size() == 32) {
        ok = ParseDigits(text, false, bytes);
    } else if (text.size() == 38 && ((text.front() == '{' && text.back() == '}') ||
                                     (text.front() == '(' && text.back() == ')'))) {
        ok = ParseDigits(text.substr(1, 36), true, bytes);
    }
    // On failure `out` keeps its former value.
    if (ok) out = Guid(bytes);
    return ok;
}

Guid Guid::Parse(std::string_view text) {
    Guid g;
    if (!TryParse(text, g)) {
        // Quotes at most 64 characters, so a huge input can't swell the message.
        throw GuidFormatError("'" + std::string(text.substr(0, 64)) + "' is not a guid (want 8-4-4-4-12 hex digits)");
    }
    return g;
}

std::string Guid::ToString() const {
    static const char kHex[] = "0123456789abcdef";
    std::string s;
    s.reserve(36);
    for (std::size_t i = 0; i < 16; ++i) {
        // Byte indexes, two digits each: 4, 6, 8 and 10 are digits 8, 12, 16 and 20.
        if (i == 4 || i == 6 || i == 8 || i == 10) s.push_back('-');
        s.push_back(kHex[m_bytes[i] >> 4]);
        s.push_back(kHex[m_bytes[i] & 0x0F]);
    }
    return s;
}

bool Guid::IsEmpty() const {
    for (std::uint8_t b : m_bytes) {
        if (b != 0) return false;
    }
    return true;
}

}  // namespace engine
