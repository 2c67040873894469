/*
 * Pins down the text that Format, TryFormat and ToString produce for composite strings such as
 * "{0,6:F2}", with the number, alignment and escape rules of .NET formatting. Tables pair a format
 * and a value with the exact text, separately for doubles, floats, integers and custom patterns,
 * because the argument's type changes rounding, hex width and which formats are allowed. The last
 * tests cover failure: malformed input must end in FormatError, or in false and an empty string
 * from TryFormat, and the output size is capped.
 */
#include "engine/text/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

using namespace engine;

namespace sample {
// The three macros are the input of EnumDefine.inc and must be set before the include. It stands
// inside the namespace so that the enum is declared in sample.
#define ENUM_TYPE SAMPLE_SIDE
#define ENUM_BASE int32_t
#define ENUM_DEF "tests/engine/text/SAMPLE_SIDE.def"
#include "engine/enum/EnumDefine.inc"
// A plain enum with no such definition, so it formats as its number, 3, and not as a name.
enum class Plain : uint8_t { A = 3 };
struct Point {
    int x, y;
    // Format calls this member for a type it does not know itself, which gives "at (1, -2)" below.
    std::string ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }
};
}  // namespace sample

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
}

TEST(Format, CompositeItemsAlignmentAndBraces) {
    EXPECT_EQ(Format("{0}/{1}", 3, 10), "3/10");
    EXPECT_EQ(Format("{1}{0}{1}", "a", "b"), "bab");
    // A positive width aligns to the right and a negative one to the left. Text longer than the
    // width is not cut, as "abcd" with width 3 shows.
    EXPECT_EQ(Format("{0,5}|{0,-5}|", 42), "   42|42   |");
    EXPECT_EQ(Format("[{0,6:F2}]", 3.14159), "[  3.14]");
    EXPECT_EQ(Format("{0,3}", "abcd"), "abcd");
    // The character takes three bytes but counts as one unit, so width 4 adds three spaces.
    EXPECT_EQ(Format("{0,4}", "\xED\x95\x9C"), "   \xED\x95\x9C");  // pads by UTF-16 units
    // Read from the left, the first two braces give a literal one, then {0} gives 5, then the last
    // two give a closing brace.
    EXPECT_EQ(Format("{{{0}}} {{0}} a}}b", 5), "{5} {0} a}b");
    EXPECT_EQ(Format("{0 , 4 :D2}", 7), "  07");
    EXPECT_EQ(Format("no items"), "no items");
    EXPECT_EQ(Format("\xE2\x82\xA9 {0:n0}", 5000), "\xE2\x82\xA9 5,000");
}

TEST(Format, ArgumentKinds) {
    EXPECT_EQ(Format("{0} {1} {2}", true, false, std::string("s")), "True False s");
    EXPECT_EQ(Format("{0:D2}", true), "True");  // a format on a bool or a text is ignored
    EXPECT_EQ(Format("{0}{1}", 'x', std::string_view("y")), "xy");
    // One-byte integers print as numbers; only char prints as a character.
    EXPECT_EQ(Format("{0} {1}", static_cast<int8_t>(-5), static_cast<uint8_t>(200)), "-5 200");
    // The largest unsigned value fits neither int64_t nor double, so it has to be formatted in its
    // own type.
    EXPECT_EQ(Format("{0} {1}", std::numeric_limits<int64_t>::min(), std::numeric_limits<uint64_t>::max()),
              "-9223372036854775808 18446744073709551615");
    // Without a format the name is used. D gives the number, and X fills eight digits because the
    // base type has 32 bits.
    EXPECT_EQ(Format("{0} {0:D} {0:X}", sample::SAMPLE_SIDE::eSIDE_HOME), "eSIDE_HOME 1 00000001");
    // No name belongs to 7, so the number is printed instead.
    EXPECT_EQ(Format("{0}", sample::SAMPLE_SIDE(7)), "7");
    EXPECT_EQ(Format("{0}", sample::Plain::A), "3");
    EXPECT_EQ(Format("at {0}", sample::Point{1, -2}), "at (1, -2)");
    const char* none = nullptr;
    // A null C string counts as empty text.
    EXPECT_EQ(Format("[{0}]", none), "[]");
}

struct NumberCase {
    const char* format;
    double value;
    const char* expected;
};

TEST(Format, StandardFormatsOnDoubles) {
    // F and N round the exact stored value, with halves going away from zero. 2.675 is stored
    // slightly below that, so F2 gives 2.67, while 0.125 is an exact half and gives 0.13. With no
    // format the shortest text that reads back to the same double is used, hence
    // 0.30000000000000004.
    const NumberCase cases[] = {
        {"{0:n0}", 1234567, "1,234,567"},   {"{0:N}", 1234567, "1,234,567.00"}, {"{0:n0}", 999.5, "1,000"},
        {"{0:N2}", -1234.567, "-1,234.57"}, {"{0:F3}", 3.14159, "3.142"},       {"{0:F2}", 2.675, "2.67"},
        {"{0:F2}", 0.125, "0.13"},          {"{0:F0}", 2.5, "3"},               {"{0:F0}", -2.5, "-3"},
        {"{0:F1}", 0.05, "0.1"},            {"{0:F2}", -0.001, "-0.00"},        {"{0:F}", 7, "7.00"},
        {"{0:P}", 0.125, "12.50 %"},        {"{0:P0}", 0.5, "50 %"},            {"{0:P1}", 1234.5, "123,450.0 %"},
        {"{0:p}", -0.125, "-12.50 %"},      {"{0:E}", 1234.5678, "1.234568E+003"}, {"{0:e2}", 0, "0.00e+000"},
        {"{0:E3}", -0.00012345, "-1.234E-004"} /* exact: -0.000123449999... */, {"{0:G}", 1234.5, "1234.5"},  {"{0:G3}", 1234.5, "1.23E+03"},
        {"{0:C}", 1234.567, "$1,234.57"},   {"{0:C0}", -5, "-$5"},              {"{0:R}", 0.1, "0.1"},
        {"{0}", 0.1 + 0.2, "0.30000000000000004"}, {"{0}", 1.0 / 3, "0.3333333333333333"}, {"{0}", 100, "100"},
        {"{0}", 1e20, "1E+20"},             {"{0}", 0.0001, "0.0001"},          {"{0}", 0.00001, "1E-05"},
        {"{0}", -0.0, "-0"},                {"{0:G17}", 0.1, "0.10000000000000001"},
        {"{0}", 123456789012345680.0, "1.2345678901234568E+17"},
        {"{0:F2}", kInf, "Infinity"},       {"{0:n0}", -kInf, "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format(c.format, c.value), c.expected) << c.format << " of " << c.value;
    EXPECT_EQ(Format("{0}", std::nan("")), "NaN");
}

TEST(Format, FloatsAreFormattedAsFloat32) {
    // Widening the float to double first would print 0.10000000149011612, so the shortest text
    // must be sought among floats.
    EXPECT_EQ(Format("{0}", 0.1f), "0.1");
    EXPECT_EQ(Format("{0}", 1.0f / 3), "0.33333334");
    EXPECT_EQ(Format("{0}", 16777216.0f), "16777216");
    EXPECT_EQ(Format("{0}", 1e10f), "1E+10");
    EXPECT_EQ(Format("{0}", std::numeric_limits<float>::max()), "3.4028235E+38");
    EXPECT_EQ(Format("{0:F3}", 1.5f), "1.500");
    EXPECT_EQ(Format("{0:F3}", 1.0005f), "1.000");  // exact float value 1.000499963...
    // With a fixed number of digits the stored value shows through: 0.1f is about 0.10000000149,
    // which rounds to 0.1000000015.
    EXPECT_EQ(Format("{0:F10}", 0.1f), "0.1000000015");
    EXPECT_EQ(Format("{0:f1}m", 12.25f), "12.3m");
    EXPECT_EQ(Format("{0:F0}%", 99.5f), "100%");
    EXPECT_EQ(Format("{0:F3}, {1:F3}", 0.5f, -2.0f), "0.500, -2.000");
    EXPECT_EQ(ToString(1.5f), "1.5");
    EXPECT_EQ(ToString(2.5, "F0"), "3");
    EXPECT_EQ(ToString(1.23456f, "F3"), "1.235");
}

TEST(Format, Integers) {
    // Holds an int32_t where NumberCase holds a double, because D and X are refused for a double
    // and the test depends on the argument's type.
    struct Case {
        const char* format;
        int32_t value;
        const char* expected;
    };
    // For D the number counts digits without the sign, so -5 with D3 gives -005. X shows the two's
    // complement bits, so -1 gives eight F digits.
    const Case cases[] = {
        {"{0:n0}", 1234567, "1,234,567"}, {"{0:n0}", -1234567, "-1,234,567"}, {"{0:N1}", 5, "5.0"},
        {"{0:D2}", 5, "05"},              {"{0:D3}", -5, "-005"},             {"{0:D2}", 123, "123"},
        {"{0:d}", 0, "0"},                {"{0:D3}", 7, "007"},               {"{0:X}", 255, "FF"},
        {"{0:x4}", 255, "00ff"},          {"{0:X}", -1, "FFFFFFFF"},          {"{0:F2}", 3, "3.00"},
        {"{0:P0}", 1, "100 %"},           {"{0:E2}", 12345, "1.23E+004"},     {"{0:G2}", 12345, "1.2E+04"},
        {"{0:C}", 1234, "$1,234.00"},     {"{0:n0}K", 12345, "12,345K"},      {"+{0:n0}", 0, "+0"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format(c.format, c.value), c.expected) << c.format << " of " << c.value;
    // The hex width follows the argument's own type: four digits for 16 bits, sixteen for 64.
    EXPECT_EQ(Format("{0:X}", static_cast<int16_t>(-1)), "FFFF");
    EXPECT_EQ(Format("{0:X}", static_cast<int64_t>(-1)), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(Format("{0:X2}", static_cast<uint8_t>(10)), "0A");
    EXPECT_EQ(ToString(-42), "-42");
    EXPECT_EQ(ToString(7u, "D3"), "007");
}

TEST(Format, CustomFormats) {
    // Up to three sections separated by semicolons serve positive, negative and zero values. A
    // negative section gets the value without its sign, so -1234 becomes (1,234). Custom patterns
    // round from 15 digits, so 2.675 gives 2.68 here but 2.67 under F2. A percent sign multiplies
    // by 100: 0.256 becomes 25.6 and prints as 26%.
    const NumberCase cases[] = {
        {"{0:0.00}", 3.14159, "3.14"},
        {"{0:0.00}", 2.675, "2.68"},  // rounded to 15 digits first
        {"{0:0.00}", 5, "5.00"},
        {"{0:#,##0}", 1234567, "1,234,567"},
        {"{0:#,##0}", 12, "12"},
        {"{0:#,##0}", 0, "0"},
        {"{0:0,0.00}", 1234.5, "1,234.50"},
        {"{0:#,##0,}", 1234567, "1,235"},  // a comma before the point divides by 1000
        {"{0:0.#}", 2, "2"},
        {"{0:0.#}", 2.25, "2.3"},
        {"{0:00}", 7, "07"},
        {"{0:00}", -7, "-07"},
        {"{0:#}", 0, ""},
        {"{0:#.##}", 0.001, ""},
        {"{0:0.0}", -0.5, "-0.5"},
        {"{0:0%}", 0.256, "26%"},
        {"{0:0\xE2\x80\xB0}", 0.0123, "12\xE2\x80\xB0"},
        {"{0:#,##0;(#,##0);zero}", -1234, "(1,234)"},
        {"{0:#,##0;(#,##0);zero}", 0, "zero"},
        {"{0:#,##0;(#,##0);zero}", 1234, "1,234"},
        {"{0:0.00;-0.00;'nil'}", 0.001, "nil"},  // rounds to zero: the zero section
        {"{0:0;}", -3, "-3"},                    // empty negative section: the first, with a sign
        {"{0:0.00E+00}", 12345, "1.23E+04"},
        {"{0:0.###E-0}", 0.00012345, "1.235E-4"},
        {"{0:0.0e0}", 0, "0.0e0"},
        {"{0:\\#0}", 5, "#5"},
        {"{0:'a;b'0}", 5, "a;b5"},
        {"{0:\"pts \"0}", 5, "pts 5"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format(c.format, c.value), c.expected) << c.format << " of " << c.value;
    EXPECT_EQ(Format("{0:#,##0}", 1234567), "1,234,567");
    EXPECT_EQ(Format("{0:0.00}", 1.005f), "1.01");  // float: first 7 digits (1.005000), then half up
}

TEST(Format, MalformedFormatsThrowFormatErrorAndNeverCrash) {
    // Some entries are bad only for the single int passed below: {1} has no argument, and R is
    // accepted for doubles but not for integers.
    const char* bad[] = {"{0",     "{",        "{a}",   "{0:",   "}",      "a}b",   "{1}",       "{0,}",
                         "{0,-}",  "{ 0}",     "{-1}",  "{0:Q}", "{0:{}",  "{0:R}", "{99999999}", "{0,9999999}",
                         "{0:F100}", "{0 x}",  "}{",    "{0}}",  "{{0}",   "{0:D2"};
    for (const char* f : bad) {
        SCOPED_TRACE(f);
        EXPECT_THROW(Format(f, 1), FormatError);
        // Starts with text in it, to show that a failed TryFormat empties the string and does not
        // leave the old content.
        std::string out = "stale";
        EXPECT_FALSE(TryFormat(out, f, 1));
        EXPECT_TRUE(out.empty());
    }
    // D and X are for integers only, even where the format itself is well formed.
    EXPECT_THROW(Format("{0:D2}", 1.5), FormatError);
    EXPECT_THROW(Format("{0:X}", 1.5f), FormatError);
    EXPECT_THROW(Format("{0:Z}", sample::SAMPLE_SIDE::eSIDE_AWAY), FormatError);
    EXPECT_THROW(Format("{0}"), FormatError);
    // The message has to name the missing index and quote the whole format, so that the faulty
    // string can be found from the error alone.
    try {
        Format("Gold {1:n0}", 5);
        FAIL();
    } catch (const FormatError& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("index 1"), std::string::npos) << what;
        EXPECT_NE(what.find("Gold {1:n0}"), std::string::npos) << what;
    }
    std::string out;
    EXPECT_TRUE(TryFormat(out, "{0:F1}", 2.25));
    EXPECT_EQ(out, "2.3");
    EXPECT_THROW(ToString(5, "Q"), FormatError);
}

TEST(Format, TheWholeOutputIsCapped) {
    // Each item may pad to 999999 units; a few hundred of them together pass the 1 MiB cap.
    std::string wide;
    // 300 items ask for 299,999,700 units, although no single width is refused by itself.
    for (int n = 0; n < 300; ++n) wide += "{0,999999}";
    std::string out = "stale";
    EXPECT_FALSE(TryFormat(out, wide, 1));
    EXPECT_TRUE(out.empty());
    try {
        Format(wide, 1);
        FAIL();
    } catch (const FormatError& e) {
        EXPECT_NE(std::string(e.what()).find("would exceed 1048576 bytes"), std::string::npos);
    }
    // One wide item, and output right up to the cap, still format.
    EXPECT_EQ(Format("{0,999999}", 1).size(), 999999u);
    // Fills the 48,577 bytes that remain, so the output is exactly 1,048,576 bytes long. One more
    // byte must throw, which makes the cap inclusive.
    const std::string rest(1048576 - 999999, 'x');
    EXPECT_EQ(Format("{0,999999}{1}", 1, rest).size(), 1048576u);
    EXPECT_THROW(Format("{0,999999}{1}", 1, rest + "x"), FormatError);
}

TEST(Format, RandomFormatsOnlyEverThrowFormatError) {
    // The braces stand in twice to make items likelier among the random strings.
    const std::string alphabet = "{}{}0123,:-#.;%Ee'\\\"FNDXPCGRaz ";
    // A fixed seed gives the same strings on every run, so a failure can be repeated.
    std::uint32_t state = 2024;
    // The state wraps modulo 2^32. The low bits of such a generator repeat quickly, so they are
    // shifted out before the callers take a remainder.
    auto next = [&] { return state = state * 1664525u + 1013904223u, state >> 8; };
    int formatted = 0;
    for (int n = 0; n < 20000; ++n) {
        std::string f;
        std::size_t len = next() % 12;
        for (std::size_t i = 0; i < len; ++i) f += alphabet[next() % alphabet.size()];
        std::string out;
        // Only FormatError is caught; any other exception leaves the loop and fails the test. When
        // Format throws, out stays empty.
        try {
            out = Format(f, 1234.5, -7, "s", 0.5f);
            ++formatted;
        } catch (const FormatError&) {
        }
        ASSERT_LT(out.size(), 4096u) << f;
    }
    // Guards the loop itself: if nearly all strings were rejected, it would pass without having
    // tested any formatting.
    EXPECT_GT(formatted, 1000);
}
