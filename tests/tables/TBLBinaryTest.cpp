// The binary form of the tables and the common load / write pattern of TBLRows.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/collections/OrderedMap.h"
#include "engine/io/File.h"
#include "support/TestTempDir.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/TBLBinary.h"
#include "tables/TBLRows.h"

namespace ballpark {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The first row starts at offset 7, right after these bytes. The error offsets expected below
// count from the start of the file, header included.
const Bytes kHeader = {0x00, 0x00, 0x00, 0x00, 0x5A, 0x52, 0x58};

// Joins header and rows without separators, as the binary form stores them.
Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A fresh folder of this process, removed at exit.
const ballpark::test::TestTempDir& Dir() {
    static const ballpark::test::TestTempDir dir("tbl");
    return dir;
}

// The tests share this one folder, so each needs its own file name.
std::string TempPath(const std::string& name) { return Dir() / name; }

// The reference row of the common pattern: uint32 id, three float32 (16 bytes).
struct ColorRow {
    // Four fields of 4 bytes make a 16-byte row, so row n starts at 7 + 16 * (n - 1): the second
    // at offset 23.
    std::uint32_t m_UID = 0;
    float m_RValue = 0, m_GValue = 0, m_BValue = 0;
    template <class IO>
    void Serialize(IO& io) {
        // One function serves text and binary, reading and writing. The order of the calls is the
        // column order and the byte order, so moving a field changes both formats.
        io(m_UID)(m_RValue)(m_GValue)(m_BValue);
    }
    bool operator==(const ColorRow&) const = default;
};

// A row with every field type, a text-only name and a skipped / checked text column.
struct MixedRow {
    // The text form has more columns than the binary one: the name, the skipped column and the
    // checked column are found in text only.
    std::uint32_t m_UID = 0;
    std::string m_strName;
    std::int32_t m_Int = 0;
    std::uint16_t m_U16 = 0;
    std::int16_t m_I16 = 0;
    std::uint8_t m_Byte = 0;
    std::int8_t m_SByte = 0;
    bool m_bFlag = false;
    float m_fValue = 0;
    std::string m_Text;
    std::array<std::uint8_t, 2> m_Pair{};
    template <class IO>
    void Serialize(IO& io) {
        // Each of the last three calls uses up one text column and adds no bytes to the binary
        // row. Removing one would shift all later columns of the text by one place.
        io(m_UID).TextOnly(m_strName).Skip().Check(std::uint32_t{});
        io(m_Int)(m_U16)(m_I16)(m_Byte)(m_SByte)(m_bFlag)(m_fValue)(m_Text)(m_Pair);
    }
    bool operator==(const MixedRow&) const = default;
};

TEST(TBLBinaryTest, HeaderIsInt32ZeroAndZRX) { EXPECT_EQ(TBLBinary::Header(), kHeader); }

// The bytes are written by hand, so the reader is tested without the writer. The id 265 does not
// fit in one byte and comes out right only if the id is read low byte first.
TEST(TBLBinaryTest, HandMadeFileOfTheReferenceRowsLoads) {
    TBLMemorySource files;
    files.Put("TBL_BIN/Color", Concat({kHeader,
                                       {0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x3F, 0x00,
                                        0x00, 0x80, 0x3E},
                                       {0x09, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x00,
                                        0x00, 0x20, 0x41}}));
    ScopedTBLSource use(files);
    OrderedMap<std::uint32_t, ColorRow> rows;
    ASSERT_TRUE(TBLRows::LoadBinary("TBL_BIN/Color", rows, &ColorRow::m_UID));
    ASSERT_EQ(rows.Count(), 2);
    EXPECT_EQ(rows.At(7), (ColorRow{7, 1.0f, 0.5f, 0.25f}));
    EXPECT_EQ(rows.At(265), (ColorRow{265, 0.0f, -2.0f, 10.0f}));
    EXPECT_EQ(rows.Keys(), (std::vector<std::uint32_t>{7, 265}));
}

// The prefix counts bytes of UTF-16, not characters, and is stored in groups of 7 bits, lowest
// first. For 200 letters it is 400 = 3 * 128 + 16, giving 0x10 with the continuation bit set
// (0x90), then 0x03.
TEST(TBLBinaryTest, StringsAreByteCountPrefixedUtf16Le) {
    const std::string path = TempPath("strings.bin");
    std::vector<std::string> texts = {"", "A\xEA\xB0\x80", std::string(200, 'x'), "\xF0\x9F\x98\x80"};
    TBLBinary::Write(path, [&](TBLBinaryOut& out) {
        for (const std::string& text : texts) out(text);
    });
    const Bytes bytes = engine::File::ReadAllBytes(path);
    // Header, empty string, two units, 200 units behind a two-byte prefix, and one surrogate pair:
    // 7 + 1 + 5 + 402 + 5 = 420 bytes.
    ASSERT_EQ(bytes.size(), 7u + 1 + (1 + 4) + (2 + 400) + (1 + 4));
    EXPECT_EQ(bytes[7], 0x00);  // the empty string is the single byte 0
    EXPECT_EQ(Bytes(bytes.begin() + 8, bytes.begin() + 13), (Bytes{0x04, 0x41, 0x00, 0x00, 0xAC}));
    EXPECT_EQ(bytes[13], 0x90);  // 400 bytes: 0x90 0x03
    EXPECT_EQ(bytes[14], 0x03);
    EXPECT_EQ(Bytes(bytes.end() - 5, bytes.end()), (Bytes{0x04, 0x3D, 0xD8, 0x00, 0xDE}));  // a surrogate pair

    TBLMemorySource files;
    files.Put("TBL_BIN/Strings", bytes);
    ScopedTBLSource use(files);
    std::vector<std::string> back;
    ASSERT_TRUE(TBLRows::LoadBinary("TBL_BIN/Strings", back));
    EXPECT_EQ(back, texts);
}

// An existing resource must hold at least the whole header. One with 0 or 3 bytes throws at offset
// 0, unlike a missing resource, for which LoadBinary returns false.
TEST(TBLBinaryTest, HeaderOnlyIsAnEmptyTableAndShorterDataIsAnError) {
    TBLMemorySource files;
    files.Put("TBL_BIN/Empty", kHeader);
    files.Put("TBL_BIN/Zero", Bytes{});
    files.Put("TBL_BIN/Three", Bytes{0, 0, 0});
    ScopedTBLSource use(files);
    std::vector<ColorRow> rows;
    EXPECT_TRUE(TBLRows::LoadBinary("TBL_BIN/Empty", rows));
    EXPECT_TRUE(rows.empty());
    for (const std::string name : {"TBL_BIN/Zero", "TBL_BIN/Three"}) {
        try {
            TBLRows::LoadBinary(name, rows);
            FAIL() << name;
        } catch (const TBLLoadError& e) {
            EXPECT_EQ(e.table(), name);
            EXPECT_EQ(e.where(), "offset 0");
        }
    }
}

// The header is read to get past it, but its values are not compared: neither the number nor the
// three letters need to match. The row after it loads as usual.
TEST(TBLBinaryTest, AnotherMagicLoadsAsIfItWereZRX) {
    TBLMemorySource files;
    files.Put("TBL_BIN/Odd", Concat({{1, 2, 3, 4, 'A', 'B', 'C'}, {5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}));
    ScopedTBLSource use(files);
    std::vector<ColorRow> rows;
    ASSERT_TRUE(TBLRows::LoadBinary("TBL_BIN/Odd", rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].m_UID, 5u);
}

TEST(TBLBinaryTest, ACutRowIsAnErrorNamingTableAndRowOffset) {
    Bytes data = Concat({kHeader, Bytes(16, 0), Bytes(16, 0)});
    // The ids must differ. With equal ids, a duplicate error would report the same offset 23 and
    // hide whether the cut was noticed.
    data[7 + 16] = 1;  // the second row's id
    // This leaves 39 - 3 = 36 bytes, so the last float of the second row has one byte of its four.
    data.resize(data.size() - 3);
    TBLMemorySource files;
    files.Put("TBL_BIN/Cut", data);
    ScopedTBLSource use(files);
    OrderedMap<std::uint32_t, ColorRow> rows;
    try {
        TBLRows::LoadBinary("TBL_BIN/Cut", rows, &ColorRow::m_UID);
        FAIL();
    } catch (const TBLLoadError& e) {
        EXPECT_EQ(e.table(), "TBL_BIN/Cut");
        // The offset is where the broken row starts, 7 + 16 = 23, not where the data ran out. Rows
        // in the message count from 1.
        EXPECT_EQ(e.where(), "offset 23");
        EXPECT_NE(std::string(e.what()).find("row 2"), std::string::npos) << e.what();
    }
    EXPECT_EQ(rows.Count(), 1);  // the rows before it stay
}

// Each broken prefix must end in a TBLLoadError, so that callers have one exception type to
// handle, whether the length is too large, too long or cut off.
TEST(TBLBinaryTest, BrokenStringPrefixesAreErrorsNotCrashes) {
    const std::vector<Bytes> bodies = {
        {0x05, 0x41},                                 // 5 bytes announced, 1 there
        {0xFF, 0xFF, 0xFF, 0xFF, 0x0F},               // 4 GB announced
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},         // a 7-bit integer of more than 5 bytes
        {0x80},                                       // a prefix cut in the middle
    };
    for (const Bytes& body : bodies) {
        TBLMemorySource files;
        files.Put("TBL_BIN/S", Concat({kHeader, body}));
        ScopedTBLSource use(files);
        std::vector<std::string> rows;
        EXPECT_THROW(TBLRows::LoadBinary("TBL_BIN/S", rows), TBLLoadError);
    }
    // An odd byte count still decodes (the odd byte becomes U+FFFD).
    TBLMemorySource files;
    // Three bytes are announced: the first two form the letter A, and the third is half a unit,
    // which decodes to the replacement character.
    files.Put("TBL_BIN/S", Concat({kHeader, {0x03, 0x41, 0x00, 0x42}}));
    ScopedTBLSource use(files);
    std::vector<std::string> rows;
    ASSERT_TRUE(TBLRows::LoadBinary("TBL_BIN/S", rows));
    EXPECT_EQ(rows, (std::vector<std::string>{"A\xEF\xBF\xBD"}));
}

// A false return means that nothing was read. The row already in the container stays, so a caller
// cannot take a filled container as a sign of success.
TEST(TBLBinaryTest, MissingBinaryResourceLeavesTheContainerAndReturnsFalse) {
    TBLMemorySource files;
    ScopedTBLSource use(files);
    std::vector<ColorRow> rows = {ColorRow{1, 0, 0, 0}};
    EXPECT_FALSE(TBLRows::LoadBinary("TBL_BIN/Missing", rows));
    EXPECT_EQ(rows.size(), 1u);
}

TEST(TBLBinaryTest, DuplicateIdsFailAtTheSecondRowInBothForms) {
    TBLMemorySource files;
    files.Text("TBL/Dup", {TBLTestRow({"1", "0", "0", "0"}), TBLTestRow({"2", "0", "0", "0"}),
                           TBLTestRow({"1", "1", "1", "1"})});
    files.Put("TBL_BIN/Dup", Concat({kHeader, Bytes(16, 0), Bytes(16, 0)}));
    ScopedTBLSource use(files);
    OrderedMap<std::uint32_t, ColorRow> text;
    try {
        TBLRows::LoadText("TBL/Dup", text, &ColorRow::m_UID);
        FAIL();
    } catch (const TBLLoadError& e) {
        EXPECT_EQ(std::string(e.what()), "table TBL/Dup, line 3: duplicate id 1");
    }
    EXPECT_EQ(text.Count(), 2);
    OrderedMap<std::uint32_t, ColorRow> binary;
    try {
        TBLRows::LoadBinary("TBL_BIN/Dup", binary, &ColorRow::m_UID);
        FAIL();
    } catch (const TBLLoadError& e) {
        EXPECT_EQ(e.where(), "offset 23");
    }
}

// Writes the rows read from text as binary and reads them back. Apart from the text-only name,
// each row must return unchanged.
TEST(TBLBinaryTest, TextAndTheBinaryWrittenFromItGiveEqualRowsInEqualOrder) {
    TBLMemorySource files;
    // The first row uses limits of the integer types, such as 65535, -32768, 255 and -128, and
    // ends in a surplus column that is ignored. The ids 30, 10, 20 are unsorted, so equal key
    // lists prove that file order is kept.
    files.Text("TBL/Mixed",
               {TBLTestRow({"30", "thirty", "skipped", "4294967295", "-5", "65535", "-32768", "255", "-128", "1",
                            "0.1", "\xED\x95\x9C\xEA\xB8\x80", "1", "2", "extra"}),
                TBLTestRow({"10", "", "", "0", "2147483647", "0", "0", "0", "0", "7", "-1e-3", "", "0", "0"}),
                TBLTestRow({"20", "n", "s", "1", "0", "1", "1", "1", "1", "0", "3", "a\\nb", "9", "8"})});
    ScopedTBLSource use(files);
    OrderedMap<std::uint32_t, MixedRow> text;
    TBLRows::LoadText("TBL/Mixed", text, &MixedRow::m_UID);
    ASSERT_EQ(text.Count(), 3);
    EXPECT_FALSE(text.At(10).m_bFlag);  // only 1 is true
    EXPECT_EQ(text.At(30).m_Text, "\xED\x95\x9C\xEA\xB8\x80");

    const std::string path = TempPath("mixed.txt");
    // The fixed fields take 21 bytes a row. The texts add 5, 1 and 9 bytes with their prefixes, so
    // the file has 7 + 63 + 15 = 85 bytes. The last text counts four characters, as its backslash
    // and n are stored separately.
    TBLRows::SaveBinary(path, text);
    // 4 + 4 + 2 + 2 + 1 + 1 + 1 + 4 + string + 2 bytes a row.
    EXPECT_EQ(engine::File::Length(path), 7 + 3 * 21 + (1 + 4) + (1 + 0) + (1 + 8));
    files.Put("TBL_BIN/Mixed", engine::File::ReadAllBytes(path));
    OrderedMap<std::uint32_t, MixedRow> binary;
    ASSERT_TRUE(TBLRows::LoadBinary("TBL_BIN/Mixed", binary, &MixedRow::m_UID));
    EXPECT_EQ(binary.Keys(), text.Keys());
    for (auto& [id, row] : text) {
        MixedRow expected = row;
        expected.m_strName.clear();  // the binary form has no name
        EXPECT_EQ(binary.At(id), expected) << id;
    }
}

// A list of plain values needs no row type or key. Each line gives its first column, so the
// comment beside 25 is ignored, and each value takes 4 bytes in the binary form.
TEST(TBLBinaryTest, ListsOfPlainValues) {
    TBLMemorySource files;
    files.Text("TBL/Values", {TBLTestRow({"25", "a comment"}), "-3", "7"});
    ScopedTBLSource use(files);
    std::vector<std::int32_t> values;
    TBLRows::LoadText("TBL/Values", values);
    EXPECT_EQ(values, (std::vector<std::int32_t>{25, -3, 7}));
    const std::string path = TempPath("values.txt");
    TBLRows::SaveBinary(path, values);
    EXPECT_EQ(engine::File::ReadAllBytes(path),
              Concat({kHeader, {25, 0, 0, 0, 0xFD, 0xFF, 0xFF, 0xFF, 7, 0, 0, 0}}));
}

}  // namespace
}  // namespace ballpark
