/*
 * Pins down which texts the parsers take and what a failure leaves behind. Each TEST gives good
 * input and its exact result first, then input that must be refused. The throwing Parse functions
 * signal refusal with ParseError, while the TryParse forms return false and reset their output, so
 * the out variables start at a value other than the expected one to make that reset visible.
 */
#include "engine/text/Parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

TEST(Parse, IntegersWithWhiteSpaceSignsAndRangeChecks) {
    EXPECT_EQ(ParseInt32("42"), 42);
    EXPECT_EQ(ParseInt32("  -17\t"), -17);
    EXPECT_EQ(ParseInt32("+0007"), 7);
    EXPECT_EQ(ParseInt32("2147483647"), 2147483647);
    EXPECT_EQ(ParseInt32("-2147483648"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(ParseInt64("-9223372036854775808"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(ParseUInt32("4294967295"), 4294967295u);
    // A minus sign alone does not disqualify unsigned text: "-0" has a value in range, while "-1"
    // in the table below does not.
    EXPECT_EQ(ParseUInt32("-0"), 0u);
    EXPECT_EQ(ParseUInt64("18446744073709551615"), std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(ParseByte("255"), 255);
    EXPECT_EQ(ParseInt16("-32768"), -32768);

    struct Bad {
        const char* text;
        int which;  // 0 Int32, 1 UInt32, 2 Byte, 3 Int64, 4 UInt64
    };
    // Overflow cases sit one step past the limits accepted above, for example 256 against 255 for
    // a byte. The others are malformed: no digits, a gap after the sign, a fraction, a thousands
    // comma, a hex prefix or trailing letters.
    for (Bad b : {Bad{"2147483648", 0}, Bad{"-2147483649", 0}, Bad{"", 0}, Bad{"  ", 0}, Bad{"-", 0},
                  Bad{"1.0", 0}, Bad{"1,000", 0}, Bad{"0x10", 0}, Bad{"12a", 0}, Bad{"- 1", 0},
                  Bad{"99999999999999999999999", 0}, Bad{"-1", 1}, Bad{"4294967296", 1}, Bad{"256", 2},
                  Bad{"-1", 2}, Bad{"9223372036854775808", 3}, Bad{"18446744073709551616", 4}}) {
        SCOPED_TRACE(b.text);
        switch (b.which) {
            case 0: {
                EXPECT_THROW(ParseInt32(b.text), ParseError);
                int32_t out = 5;
                EXPECT_FALSE(TryParseInt32(b.text, out));
                EXPECT_EQ(out, 0);
                break;
            }
            case 1: EXPECT_THROW(ParseUInt32(b.text), ParseError); break;
            case 2: EXPECT_THROW(ParseByte(b.text), ParseError); break;
            case 3: EXPECT_THROW(ParseInt64(b.text), ParseError); break;
            case 4: EXPECT_THROW(ParseUInt64(b.text), ParseError); break;
        }
    }
    try {
        ParseInt32("2147483648");
        FAIL();
    } catch (const ParseError& e) {
        // The message has to tell an out-of-range number from malformed text, since both arrive as
        // the same exception type.
        EXPECT_NE(std::string(e.what()).find("too large"), std::string::npos);
    }
}

TEST(Parse, FloatingPoint) {
    EXPECT_EQ(ParseFloat("0.1"), 0.1f);
    EXPECT_EQ(ParseDouble("0.1"), 0.1);
    EXPECT_EQ(ParseFloat(" -1.5e3 "), -1500.0f);
    // Commas between integer digits are accepted here, unlike in ParseInt32, which refuses
    // "1,000".
    EXPECT_EQ(ParseDouble("1,234.5"), 1234.5);
    EXPECT_EQ(ParseDouble(".5"), 0.5);
    EXPECT_EQ(ParseDouble("5."), 5.0);
    EXPECT_EQ(ParseDouble("+2E-2"), 0.02);
    EXPECT_EQ(ParseFloat("3.4028235E+38"), std::numeric_limits<float>::max());
    // Rounded once, straight to float32 (not through double).
    EXPECT_EQ(ParseFloat("1.00000005960464477539062499"), 1.0f);
    // -0.0 compares equal to 0.0, so only the sign bit shows that the minus survived.
    EXPECT_TRUE(std::signbit(ParseDouble("-0")));
    EXPECT_EQ(ParseFloat("1e-50"), 0.0f);  // too small: zero
    EXPECT_EQ(ParseDouble("Infinity"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(ParseDouble("-infinity"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(ParseFloat("\xE2\x88\x9E"), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(ParseDouble("NaN")));
    // "1e39" is well formed but lies above the float maximum of about 3.4e38; ParseDouble accepts
    // the same text below.
    for (const char* bad : {"", "abc", "1.2.3", "1e", "e5", ",5", "1,5.0,0", "--1", "0x1p3", "1e39"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ParseFloat(bad), ParseError);
        float out = 9;
        EXPECT_FALSE(TryParseFloat(bad, out));
        EXPECT_EQ(out, 0.0f);
    }
    EXPECT_THROW(ParseDouble("1e309"), ParseError);
    EXPECT_EQ(ParseDouble("1e39"), 1e39);
}

TEST(Parse, Bool) {
    EXPECT_TRUE(ParseBool("True"));
    EXPECT_TRUE(ParseBool(" true "));
    EXPECT_FALSE(ParseBool("FALSE"));
    bool out = true;
    EXPECT_FALSE(TryParseBool("1", out));
    EXPECT_FALSE(out);
    EXPECT_THROW(ParseBool("yes"), ParseError);
    EXPECT_THROW(ParseBool(""), ParseError);
}
