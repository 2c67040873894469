// The text form of the tables: lines, fields and typed fields.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/tables/TBLMemorySource.h"
#include "tables/TBLRows.h"
#include "tables/TBLText.h"

namespace ballpark {
namespace {

// Pins down how table text becomes typed values, one layer at a time: SplitLines cuts the data
// into lines, TBLTextRow cuts a line into fields at kSep, and TBLParseField turns one field into a
// value. A field that does not parse is a std::invalid_argument on its own, but a TBLLoadError
// naming table, line and field when read through a row. PackedRow adds the top layer, a Serialize
// that takes the fields in column order. kSep is one character but three bytes in UTF-8.
const std::string kSep = "\xE3\x86\x8D";  // U+318D

std::vector<std::string> Lines(const std::string& data) {
    std::vector<std::string> lines;
    for (std::string_view line : TBLText::SplitLines(data)) lines.emplace_back(line);
    return lines;
}

TEST(TBLTextTest, LinesEndAtLfCrOrCrLfAndTheLastNeedsNone) {
    struct Case {
        std::string data;
        std::vector<std::string> lines;
    };
    // A line end closes a line and does not open another: "a\n" is one line and "\n" one empty
    // line, while no data is no line. CR LF counts as one end, so "a\r\n\r\n" gives two lines, not
    // four.
    const std::vector<Case> cases = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\n\nb", {"a", "", "b"}},          // a blank line is a row
        {"\n", {""}},
        {"a\r\n\r\n", {"a", ""}},
        {"\xEF\xBB\xBF" "a\nb", {"a", "b"}},  // byte-order mark skipped
        {"a\n\xEF\xBB\xBF" "b", {"a", "\xEF\xBB\xBF" "b"}},  // only a leading one
    };
    for (const Case& c : cases) EXPECT_EQ(Lines(c.data), c.lines) << testing::PrintToString(c.data);
}

TEST(TBLTextTest, FieldsSplitOnlyAtU318DAndStandAsWritten) {
    const std::string table = "TBL/Test";
    // Three separators make four fields, two of them empty. The literals are broken before c and d
    // because these are hex digits and would be taken into the escape.
    const std::string text = " a " + kSep + kSep + "b\xC2\xB7" "c\xE3\x83\xBB" "d" + kSep;
    TBLTextRow row(table, 1, text);
    ASSERT_EQ(row.FieldCount(), 4u);
    EXPECT_EQ(row.Field(0), " a ");  // no trimming
    EXPECT_EQ(row.Field(1), "");     // empty fields kept
    EXPECT_EQ(row.Field(2), "b\xC2\xB7" "c\xE3\x83\xBB" "d");  // U+00B7 and U+30FB do not split
    EXPECT_EQ(row.Field(3), "");
}

TEST(TBLTextTest, NumbersParseByTypeInInvariantNotation) {
    EXPECT_EQ(TBLParseField<std::uint32_t>("4294967295"), 4294967295u);
    EXPECT_EQ(TBLParseField<std::uint32_t>(" 12 "), 12u);
    EXPECT_EQ(TBLParseField<std::uint32_t>("+7"), 7u);
    // A minus sign is accepted for an unsigned type when the value is zero; "-1" is refused in the
    // next test.
    EXPECT_EQ(TBLParseField<std::uint32_t>("-0"), 0u);
    EXPECT_EQ(TBLParseField<std::uint32_t>("007"), 7u);
    EXPECT_EQ(TBLParseField<std::int32_t>("-2147483648"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(TBLParseField<std::int16_t>("-32768"), -32768);
    EXPECT_EQ(TBLParseField<std::uint16_t>("65535"), 65535);
    EXPECT_EQ(TBLParseField<std::uint8_t>("255"), 255);
    EXPECT_EQ(TBLParseField<std::int8_t>("-128"), -128);
    EXPECT_EQ(TBLParseField<std::int64_t>("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_FLOAT_EQ(TBLParseField<float>("1.5"), 1.5f);
    EXPECT_FLOAT_EQ(TBLParseField<float>("-.25"), -0.25f);
    EXPECT_FLOAT_EQ(TBLParseField<float>("3."), 3.0f);
    EXPECT_FLOAT_EQ(TBLParseField<float>("+1e3"), 1000.0f);
    EXPECT_FLOAT_EQ(TBLParseField<float>("2.5E-1"), 0.25f);
    EXPECT_FLOAT_EQ(TBLParseField<float>("\t42 "), 42.0f);
    EXPECT_EQ(TBLParseField<float>("0.1"), 0.1f);  // rounded once, to the nearest float32
    // Too small for a float32 becomes zero, while too large, as "1e39" below, is refused.
    EXPECT_EQ(TBLParseField<float>("1e-60"), 0.0f);
    EXPECT_TRUE(TBLParseField<bool>("1"));
    EXPECT_FALSE(TBLParseField<bool>("0"));
    // Not a nonzero test: 2 reads as false and is not an error either.
    EXPECT_FALSE(TBLParseField<bool>("2"));
}

TEST(TBLTextTest, FieldsThatAreNotNumbersOrDoNotFitAreRefused) {
    // The whole field must be one integer of the type: 4294967296 is one past the largest uint32,
    // and "1e3" is refused although float takes that notation.
    const std::vector<std::string> notUint = {"", " ", "abc", "1.5", "1e3", "4294967296", "-1", "1,000",
                                              "0x10", "1 2", "++1", "+", "12a", "\xEF\xBC\x91"};
    for (const std::string& text : notUint) {
        EXPECT_THROW(TBLParseField<std::uint32_t>(text), std::invalid_argument) << text;
    }
    for (const char* text : {"256", "-1"}) EXPECT_THROW(TBLParseField<std::uint8_t>(text), std::invalid_argument);
    for (const char* text : {"128", "-129"}) EXPECT_THROW(TBLParseField<std::int8_t>(text), std::invalid_argument);
    for (const char* text : {"2147483648", "-2147483649"}) {
        EXPECT_THROW(TBLParseField<std::int32_t>(text), std::invalid_argument);
    }
    // Words such as NaN and inf are refused along with broken numbers; -3.5e38 lies beyond the
    // float32 limit of about 3.4e38.
    const std::vector<std::string> notFloat = {"", ".", "e5", "1e", "1e+", "1.2.3", "NaN", "Infinity", "inf",
                                               "1,5", "0x1p3", "1e39", "-3.5e38", "5f"};
    for (const std::string& text : notFloat) {
        EXPECT_THROW(TBLParseField<float>(text), std::invalid_argument) << text;
    }
}

TEST(TBLTextTest, RowErrorsNameTableLineAndField) {
    const std::string table = "TBL/SITeamColorTBL";
    const std::string line = "7" + kSep + "abc";
    TBLTextRow row(table, 3, line);
    EXPECT_EQ(row.Get<std::uint32_t>(0), 7u);
    try {
        (void)row.Get<float>(1);
        FAIL();
    } catch (const TBLLoadError& e) {
        EXPECT_EQ(e.table(), table);
        EXPECT_EQ(std::string(e.what()), "table TBL/SITeamColorTBL, line 3, field 1: \"abc\" is not a float32");
    }
    try {
        (void)row.Get<float>(2);  // a short row
        FAIL();
    } catch (const TBLLoadError& e) {
        // The line has fields 0 and 1; asking for 2 is reported as missing, not read as zero.
        EXPECT_EQ(e.where(), "line 3, field 2");
        EXPECT_NE(std::string(e.what()).find("missing"), std::string::npos);
    }
}

struct PackedRow {
    std::uint32_t m_UID = 0;
    std::string m_strName;
    std::array<std::uint8_t, 3> m_Rate{};
    float m_fValue = 0;
    template <class IO>
    void Serialize(IO& io) {
        // The order of the chain is the order of the columns: 0 the id, 1 the name, 2 passed over
        // unread, 3 to 5 the array, 6 parsed as int32 and dropped, 7 the value. A member put in
        // between shifts the columns after it. Fields past the last one, such as "extra" below,
        // are ignored.
        io(m_UID).TextOnly(m_strName).Skip()(m_Rate).Check(std::int32_t{})(m_fValue);
    }
};

TEST(TBLTextTest, SerializeReadsFieldsByPositionWithSkippedAndCheckedColumns) {
    const std::string table = "TBL/Test";
    const std::string line = TBLTestRow({"5", "name", "not read", "1", "2", "3", "-9", "0.5", "extra"});
    const TBLTextRow text(table, 1, line);
    const PackedRow row = TBLRows::ReadText<PackedRow>(text);
    EXPECT_EQ(row.m_UID, 5u);
    EXPECT_EQ(row.m_strName, "name");
    EXPECT_EQ(row.m_Rate, (std::array<std::uint8_t, 3>{1, 2, 3}));
    EXPECT_EQ(row.m_fValue, 0.5f);
    // The checked column must still parse.
    const std::string badLine = TBLTestRow({"5", "name", "x", "1", "2", "3", "x", "0.5"});
    const TBLTextRow bad(table, 2, badLine);
    EXPECT_THROW(TBLRows::ReadText<PackedRow>(bad), TBLLoadError);
}

TEST(TBLTextTest, MissingTextResourceIsAnErrorNamingIt) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    try {
        // A missing file throws instead of passing for a table without rows.
        TBLText::ForEachRow("TBL/Nothing", [](const TBLTextRow&) {});
        FAIL();
    } catch (const TBLLoadError& e) {
        EXPECT_EQ(e.table(), "TBL/Nothing");
    }
}

}  // namespace
}  // namespace ballpark
