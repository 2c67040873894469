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
    EXPECT_EQ(ToUpperInvariant("abC\xC3\xA9"), "ABC\xC3\xA9");
}
