#include "engine/text/Utf.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {

// Decodes one code point at `i`, advancing `i`. Invalid input yields U+FFFD and advances past the
// maximal invalid subpart (at least one byte), never past a byte that could start a new sequence.
char32_t DecodeOne(std::string_view s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int need;
    unsigned char lo = 0x80, hi = 0xBF;
    char32_t cp;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        cp = b0 & 0x0F;
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        cp = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        ++i;
        return kReplacementChar;
    }
    ++i;
    for (int k = 0; k < need; ++k) {
        if (i >= s.size()) return kReplacementChar;
        unsigned char b = byte(i);
        if (b < lo || b > hi) return kReplacementChar;
        cp = (cp << 6) | (b & 0x3F);
        lo = 0x80;
        hi = 0xBF;
        ++i;
    }
    return cp;
}

template <class Fn>
void ForEachCodePoint(std::string_view s, Fn&& fn) {
    std::size_t i = 0;
    while (i < s.size()) fn(DecodeOne(s, i));
}

template <class Fn>
void ForEachUtf16CodePoint(std::u16string_view s, Fn&& fn) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        char16_t u = s[i];
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
                fn(0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (s[i + 1] - 0xDC00));
                ++i;
            } else {
                fn(kReplacementChar);
            }
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
            fn(kReplacementChar);
        } else {
            fn(u);
        }
    }
}

void AppendUtf16(std::u16string& out, char32_t cp) {
    if (cp >= 0x10000) {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(cp));
    }
}

}  // namespace

void AppendUtf8(std::string& out, char32_t cp) {
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacementChar;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    ForEachCodePoint(utf8, [&](char32_t cp) { AppendUtf16(out, cp); });
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    ForEachUtf16CodePoint(utf16, [&](char32_t cp) { AppendUtf8(out, cp); });
    return out;
}

std::u32string Utf8ToUtf32(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    ForEachCodePoint(utf8, [&](char32_t cp) { out.push_back(cp); });
    return out;
}

std::string Utf32ToUtf8(std::u32string_view utf32) {
    std::string out;
    out.reserve(utf32.size());
    for (char32_t cp : utf32) AppendUtf8(out, cp);
    return out;
}

std::vector<std::uint8_t> Utf8ToUtf16LeBytes(std::string_view utf8) {
    std::u16string units = Utf8ToUtf16(utf8);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(units.size() * 2);
    for (char16_t u : units) {
        bytes.push_back(static_cast<std::uint8_t>(u & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(u >> 8));
    }
    return bytes;
}

namespace {

// The UTF-8 of `count` UTF-16LE bytes written from `out` on (at most three bytes a unit, and three
// for a cut last byte); the number of bytes written.
std::size_t WriteUtf16LeAsUtf8(const std::uint8_t* bytes, std::size_t count, char* const out) {
    const std::size_t units = count / 2;
    char* o = out;
    auto put3 = [&](char32_t cp) {
        *o++ = static_cast<char>(0xE0 | (cp >> 12));
        *o++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *o++ = static_cast<char>(0x80 | (cp & 0x3F));
    };
    std::size_t i = 0;
    while (i < units) {
        if constexpr (std::endian::native == std::endian::little) {
            // Runs of plain ASCII four units at a time: no unit has a bit above the seventh.
            while (i + 4 <= units) {
                std::uint64_t four;
                std::memcpy(&four, bytes + 2 * i, sizeof four);
                if ((four & 0xFF80FF80FF80FF80ull) != 0) break;
                o[0] = static_cast<char>(four);
                o[1] = static_cast<char>(four >> 16);
                o[2] = static_cast<char>(four >> 32);
                o[3] = static_cast<char>(four >> 48);
                o += 4;
                i += 4;
            }
            if (i == units) break;
        }
        const char32_t u = static_cast<char32_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
        if (u >= 0x800 && (u < 0xD800 || u > 0xDFFF)) {
            // Runs of three-byte characters (Hangul, kana, ideographs) one after another, without
            // looking for ASCII between them.
            put3(u);
            for (++i; i < units; ++i) {
                const char32_t next = static_cast<char32_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
                if (next < 0x800 || (next >= 0xD800 && next <= 0xDFFF)) break;
                put3(next);
            }
            continue;
        }
        if (u < 0x80) {
            *o++ = static_cast<char>(u);
        } else if (u < 0x800) {
            *o++ = static_cast<char>(0xC0 | (u >> 6));
            *o++ = static_cast<char>(0x80 | (u & 0x3F));
        } else if (u <= 0xDBFF && i + 1 < units) {  // a surrogate from here on
            const char32_t low = static_cast<char32_t>(bytes[2 * i + 2] | (bytes[2 * i + 3] << 8));
            if (low >= 0xDC00 && low <= 0xDFFF) {
                const char32_t cp = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
                *o++ = static_cast<char>(0xF0 | (cp >> 18));
                *o++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
                *o++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                *o++ = static_cast<char>(0x80 | (cp & 0x3F));
                ++i;
            } else {
                put3(kReplacementChar);
            }
        } else {
            put3(kReplacementChar);  // a lone surrogate
        }
        ++i;
    }
    if (count % 2 != 0) put3(kReplacementChar);
    return static_cast<std::size_t>(o - out);
}

}  // namespace

std::string Utf16LeBytesToUtf8(const std::uint8_t* bytes, std::size_t count) {
    // A short text (every table string is one) is decoded once into a buffer on the stack, and the
    // string handed out is made at its exact length from it: one pass, no zero fill, and no heap at
    // all for a text that fits the string's own storage. A longer one bounds its length first with
    // a cheap pass (one byte per unit below U+0080, two below U+0800, else three: exact but for
    // surrogate pairs, six for their four), is written straight into the string and cut to the
    // length written.
    constexpr std::size_t kStackUnits = 512;
    const std::size_t units = count / 2;
    if (units <= kStackUnits) {
        char buffer[kStackUnits * 3 + 3];
        return std::string(buffer, WriteUtf16LeAsUtf8(bytes, count, buffer));
    }
    std::size_t bound = count % 2 != 0 ? 3 : 0;
    for (std::size_t i = 0; i < units; ++i) {
        const unsigned u = static_cast<unsigned>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
        bound += 1 + (u >= 0x80) + (u >= 0x800);
    }
    std::string out(bound, '\0');
    out.resize(WriteUtf16LeAsUtf8(bytes, count, out.data()));
    return out;
}

std::string SanitizeUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    ForEachCodePoint(utf8, [&](char32_t cp) { AppendUtf8(out, cp); });
    return out;
}

bool IsValidUtf8(std::string_view utf8) {
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::size_t start = i;
        char32_t cp = DecodeOne(utf8, i);
        // A genuine U+FFFD is encoded as EF BF BD; anything else decoding to it was invalid.
        if (cp == kReplacementChar && !(i - start == 3 && static_cast<unsigned char>(utf8[start]) == 0xEF)) return false;
    }
    return true;
}

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t n = 0;
    ForEachCodePoint(utf8, [&](char32_t cp) { n += cp >= 0x10000 ? 2 : 1; });
    return n;
}

std::string Utf16Substring(std::string_view utf8, std::size_t start, std::size_t count) {
    std::u16string units = Utf8ToUtf16(utf8);
    if (start >= units.size()) return {};
    return Utf16ToUtf8(std::u16string_view(units).substr(start, count));
}

std::string Utf16Truncate(std::string_view utf8, std::size_t maxUnits) { return Utf16Substring(utf8, 0, maxUnits); }

}  // namespace engine

