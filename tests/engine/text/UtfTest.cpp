#include "engine/text/Utf.h"

#include <gtest/gtest.h>

#include "engine/text/StringUtil.h"

using namespace engine;

TEST(Utf, RoundTripsAndCountsUtf16Units) {
    const std::string text = "a\xC3\xA9\xED\x95\x9C\xF0\x9F\x98\x80";  // a é 한 😀
    std::u16string units = Utf8ToUtf16(text);
    EXPECT_EQ(units, (std::u16string{u'a', u'\u00E9', u'\uD55C', 0xD83D, 0xDE00}));
    EXPECT_EQ(Utf16ToUtf8(units), text);
    EXPECT_EQ(Utf16Length(text), 5u);
    EXPECT_EQ(Utf16Length(""), 0u);
    auto bytes = Utf8ToUtf16LeBytes("A\xED\x95\x9C");
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x41, 0x00, 0x5C, 0xD5}));
    EXPECT_EQ(Utf16LeBytesToUtf8(bytes.data(), bytes.size()), "A\xED\x95\x9C");
}

// The little-endian decoder takes plain ASCII four units at a time: runs of every length around
// that step, at every offset beside wider characters, pairs, lone surrogates and a cut last byte,
// decode as the unit-by-unit conversion does.
TEST(Utf, Utf16LeBytesDecodeAsciiRunsBesideOtherCharacters) {
    const std::u16string others[] = {u"", u"\u00E9", u"\uD55C", u"\U0001F600", std::u16string{0xD800},
                                     std::u16string{0xDC00}, std::u16string{0x007F, 0x0080}};
    for (const std::u16string& before : others) {
        for (const std::u16string& after : others) {
            for (std::size_t run = 0; run <= 9; ++run) {
                std::u16string units = before;
                for (std::size_t i = 0; i < run; ++i) units.push_back(static_cast<char16_t>(u'a' + i));
                units += after;
                std::vector<std::uint8_t> bytes;
                for (char16_t u : units) {
                    bytes.push_back(static_cast<std::uint8_t>(u & 0xFF));
                    bytes.push_back(static_cast<std::uint8_t>(u >> 8));
                }
                EXPECT_EQ(Utf16LeBytesToUtf8(bytes.data(), bytes.size()), Utf16ToUtf8(units)) << "run " << run;
                bytes.push_back('z');  // a cut last unit: one replacement character at the end
                EXPECT_EQ(Utf16LeBytesToUtf8(bytes.data(), bytes.size()), Utf16ToUtf8(units) + "\xEF\xBF\xBD");
            }
        }
    }
}

// Texts of every width at the lengths around where the decoder stops writing on the stack and
// bounds the string first (512 units): widest characters, pairs, a lone surrogate at the end and
// a cut last byte decode as the unit-by-unit conversion does.
TEST(Utf, Utf16LeBytesDecodeLongTextsOfEveryWidth) {
    const std::u16string fills[] = {u"a", u"\u00E9", u"\uD55C", u"\U0001F600"};
    for (const std::u16string& fill : fills) {
        for (std::size_t length : {510u, 511u, 512u, 513u, 514u, 2000u}) {
            std::u16string units;
            while (units.size() < length) units += fill;
            units.resize(length);  // a pair cut in two leaves a lone surrogate at the end
            std::vector<std::uint8_t> bytes;
            for (char16_t u : units) {
                bytes.push_back(static_cast<std::uint8_t>(u & 0xFF));
                bytes.push_back(static_cast<std::uint8_t>(u >> 8));
            }
            EXPECT_EQ(Utf16LeBytesToUtf8(bytes.data(), bytes.size()), Utf16ToUtf8(units)) << "length " << length;
            bytes.push_back('z');
            EXPECT_EQ(Utf16LeBytesToUtf8(bytes.data(), bytes.size()), Utf16ToUtf8(units) + "\xEF\xBF\xBD") << "length " << length;
        }
    }
}

TEST(Utf, InvalidInputBecomesReplacementCharacters) {
    const std::string R = "\xEF\xBF\xBD";
    struct Case {
        std::string in, out;
    };
    for (const Case& c : {Case{"\xC3\x28", R + "("}, Case{"\xFF", R}, Case{"\x80\x80", R + R},
                          Case{"\xE2\x82", R},                       // cut sequence: one replacement
                          Case{"\xC0\xAF", R + R},                   // overlong
                          Case{"\xED\xA0\x80", R + R + R},           // encoded surrogate
                          Case{"\xF4\x90\x80\x80", R + R + R + R},   // above U+10FFFF
                          Case{"ok\xF0\x9F\x98", "ok" + R}}) {
        EXPECT_EQ(SanitizeUtf8(c.in), c.out);
        EXPECT_FALSE(IsValidUtf8(c.in));
        EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(c.in)), c.out);
    }
    EXPECT_TRUE(IsValidUtf8("plain " + R));
    EXPECT_EQ(Utf16ToUtf8(std::u16string{u'x', 0xD800}), "x" + R);  // unpaired high
    EXPECT_EQ(Utf16ToUtf8(std::u16string{0xDC00, u'y'}), R + "y");  // unpaired low
}

TEST(Utf, TruncateByUtf16Units) {
    const std::string text = "ab\xF0\x9F\x98\x80" "c";  // a b 😀(2 units) c
    EXPECT_EQ(Utf16Truncate(text, 10), text);
    EXPECT_EQ(Utf16Truncate(text, 4), "ab\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf16Truncate(text, 3), "ab\xEF\xBF\xBD");  // half a pair: one replacement unit
    EXPECT_EQ(Utf16Length(Utf16Truncate(text, 3)), 3u);
    EXPECT_EQ(Utf16Substring(text, 4), "c");
    EXPECT_EQ(Utf16Substring(text, 9), "");
}

TEST(StringUtil, SplitLinesTrimReplace) {
    const std::string sep = "\xE3\x86\x8D";  // U+318D, the table field separator
    EXPECT_EQ(Split("1" + sep + sep + "x", sep), (std::vector<std::string>{"1", "", "x"}));
    EXPECT_EQ(Split("", ','), (std::vector<std::string>{""}));
    EXPECT_EQ(SplitLines("a\r\nb\rc\n"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(SplitLines("a\n\nb"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(SplitLines("\n"), (std::vector<std::string>{""}));
    EXPECT_TRUE(SplitLines("").empty());
    EXPECT_EQ(Trim(" \t\xE3\x80\x80x y\xC2\xA0\n"), "x y");  // ideographic and no-break spaces
    EXPECT_EQ(TrimStart("  x "), "x ");
    EXPECT_EQ(TrimEnd("  x "), "  x");
    EXPECT_TRUE(IsNullOrWhiteSpace(" \r\n"));
    EXPECT_EQ(Replace("a{0}b{0}", "{0}", "12"), "a12b12");
    EXPECT_EQ(Replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(Join(", ", {"a", "b"}), "a, b");
    EXPECT_TRUE(StartsWith("Sound/x", "Sound/"));
    EXPECT_TRUE(EndsWith("x.bytes", ".bytes"));
}

TEST(StringUtil, CaseMappingIsUnicodeInTheRootLocale) {
    struct Case {
        const char* text;
        const char* upper;
        const char* lower;
    };
    const Case cases[] = {
        {"abC\xC3\xA9", "ABC\xC3\x89", "abc\xC3\xA9"},                                  // é É
        {"stra\xC3\x9F" "e", "STRASSE", "stra\xC3\x9F" "e"},                              // ß grows to SS
        {"iI", "II", "ii"},                                                                // no Turkish i
        {"\xC4\xB0", "\xC4\xB0", "i\xCC\x87"},                                          // İ: i and a dot above
        {"\xCE\x9F\xCE\x94\xCE\x9F\xCE\xA3", "\xCE\x9F\xCE\x94\xCE\x9F\xCE\xA3",
         "\xCE\xBF\xCE\xB4\xCE\xBF\xCF\x82"},                                          // ΟΔΟΣ: final ς
        {"\xEF\xBD\x81", "\xEF\xBC\xA1", "\xEF\xBD\x81"},                               // full-width a
        {"\xED\x99\x8D\xEA\xB8\xB8\xEB\x8F\x99 1", "\xED\x99\x8D\xEA\xB8\xB8\xEB\x8F\x99 1",
         "\xED\x99\x8D\xEA\xB8\xB8\xEB\x8F\x99 1"},                                    // Hangul kept
        {"A\xFF", "A\xEF\xBF\xBD", "a\xEF\xBF\xBD"},                                    // invalid byte: U+FFFD
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToUpperInvariant(c.text), c.upper) << c.text;
        EXPECT_EQ(ToLowerInvariant(c.text), c.lower) << c.text;
    }
}

TEST(StringUtil, TrimTakesUnicodeWhiteSpaceOnly) {
    struct Case {
        const char* text;
        const char* trimmed;
    };
    const Case cases[] = {
        {"\xC2\x85\xE2\x80\xA9x\xE2\x80\x83", "x"},      // next line, paragraph separator, em space
        {"\xE1\x9A\x80x\xE2\x80\xAF\xE2\x81\x9F", "x"},   // ogham space, narrow no-break, math space
        {"\xE2\x80\x8Bx\xE2\x80\x8B", "\xE2\x80\x8Bx\xE2\x80\x8B"},  // zero-width space is not white space
        {"\xEF\xBB\xBFx", "\xEF\xBB\xBFx"},                  // nor the byte-order mark
        {" \xED\x99\x8D \xEA\xB8\xB8 ", "\xED\x99\x8D \xEA\xB8\xB8"},  // inner spaces stay
        {"\xE3\x80\x80 \t", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Trim(c.text), c.trimmed) << c.text;
    EXPECT_TRUE(IsWhiteSpace(0x3000));
    EXPECT_FALSE(IsWhiteSpace(0x200B));
    EXPECT_FALSE(IsWhiteSpace(U'x'));
}
