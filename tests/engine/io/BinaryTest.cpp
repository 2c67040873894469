/*
 * Pins the byte format of BinaryWriter and BinaryReader, and the in-memory stream beneath them.
 * Values go through the writer, the bytes are compared with literals, and the same bytes go back
 * through the reader. A read must follow the order, widths and encoding of the writes, since the
 * bytes carry no type marks. Malformed data and data that ends too early raise different errors.
 */
#include "engine/io/Binary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/text/Utf.h"

using namespace engine;
using Bytes = std::vector<std::uint8_t>;

TEST(Binary, FixedWidthValuesAreLittleEndian) {
    BinaryWriter w;
    w.WriteBoolean(true);
    w.WriteSByte(-2);
    w.WriteInt16(-2);
    w.WriteUInt16(0xBEEF);
    w.WriteInt32(0x01020304);
    w.WriteUInt32(0xFFFFFFFEu);
    w.WriteInt64(-1);
    w.WriteSingle(1.0f);
    w.WriteDouble(-2.0);
    // The low byte comes first: 0x01020304 gives 04 03 02 01, and 1.0f, whose bits are 0x3F800000,
    // gives 00 00 80 3F. Negative integers are two's complement, so -2 is FE in one byte and FE FF
    // in two.
    Bytes expected = {0x01, 0xFE, 0xFE, 0xFF, 0xEF, 0xBE, 0x04, 0x03, 0x02, 0x01, 0xFE, 0xFF, 0xFF, 0xFF,
                      0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x80, 0x3F,
                      0, 0, 0, 0, 0, 0, 0x00, 0xC0};
    ASSERT_EQ(w.ToArray(), expected);

    BinaryReader r(expected);
    EXPECT_TRUE(r.ReadBoolean());
    EXPECT_EQ(r.ReadSByte(), -2);
    EXPECT_EQ(r.ReadInt16(), -2);
    EXPECT_EQ(r.ReadUInt16(), 0xBEEF);
    EXPECT_EQ(r.ReadInt32(), 0x01020304);
    EXPECT_EQ(r.ReadUInt32(), 0xFFFFFFFEu);
    EXPECT_EQ(r.ReadInt64(), -1);
    EXPECT_EQ(r.ReadSingle(), 1.0f);
    EXPECT_EQ(r.ReadDouble(), -2.0);
    EXPECT_FALSE(r.HasMore());
}

TEST(Binary, AnyNonZeroByteReadsAsTrueAndNaNBitsSurvive) {
    // The last four bytes are the float bits 0x7FC00001, a NaN with an extra low bit set. A NaN
    // never equals itself, so the test writes it again and compares bytes to prove that this bit
    // was kept.
    BinaryReader r(Bytes{0x00, 0x02, 0xFF, 0x01, 0x00, 0xC0, 0x7F});
    EXPECT_FALSE(r.ReadBoolean());
    EXPECT_TRUE(r.ReadBoolean());
    EXPECT_TRUE(r.ReadBoolean());
    float nan = r.ReadSingle();
    EXPECT_TRUE(std::isnan(nan));
    BinaryWriter w;
    w.WriteSingle(nan);
    EXPECT_EQ(w.ToArray(), (Bytes{0x01, 0x00, 0xC0, 0x7F}));
}

TEST(Binary, SevenBitIntegers) {
    struct Case {
        std::int32_t value;
        Bytes bytes;
    };
    // Each byte holds seven bits, lowest group first, and its top bit says that more follow. For
    // 400 the low group is 400 & 127 = 16, written as 0x90, and 400 >> 7 = 3 ends it. -1 is taken
    // as 32 unsigned bits: four full groups make 28 bits, and the last four give 0x0F.
    for (const Case& c : {Case{0, {0x00}}, Case{127, {0x7F}}, Case{128, {0x80, 0x01}}, Case{400, {0x90, 0x03}},
                          Case{16383, {0xFF, 0x7F}}, Case{16384, {0x80, 0x80, 0x01}},
                          Case{std::numeric_limits<std::int32_t>::max(), {0xFF, 0xFF, 0xFF, 0xFF, 0x07}},
                          Case{-1, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}}}) {
        BinaryWriter w;
        w.Write7BitEncodedInt(c.value);
        EXPECT_EQ(w.ToArray(), c.bytes) << c.value;
        BinaryReader r(c.bytes);
        EXPECT_EQ(r.Read7BitEncodedInt(), c.value);
    }
    // Six bytes, or a fifth byte carrying bits beyond 32, are refused.
    EXPECT_THROW(BinaryReader(Bytes{0x80, 0x80, 0x80, 0x80, 0x80, 0x01}).Read7BitEncodedInt(), InvalidDataError);
    // Only four bits of the fifth byte fit into 32; 0x1F sets a fifth one.
    EXPECT_THROW(BinaryReader(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x1F}).Read7BitEncodedInt(), InvalidDataError);
    // The last byte still announces another, so the data is cut short rather than malformed.
    EXPECT_THROW(BinaryReader(Bytes{0x80, 0x80}).Read7BitEncodedInt(), EndOfStream);

    BinaryWriter w;
    w.Write7BitEncodedInt64(-1);
    // 64 bits in groups of seven need ten bytes, as nine hold only 63.
    EXPECT_EQ(w.ToArray().size(), 10u);
    EXPECT_EQ(BinaryReader(w.ToArray()).Read7BitEncodedInt64(), -1);
}

TEST(Binary, Utf16StringOf200UnitsHasTwoBytePrefix) {
    // The replacement puts three UTF-8 bytes in place of one 'x', so the string is 202 bytes long
    // but still 200 UTF-16 units. The prefix counts encoded bytes, 400, not units; with its own
    // two bytes that makes 402.
    std::string text(200, 'x');
    text.replace(0, 1, "\xEA\xB0\x80");  // U+AC00 counts one unit like 'x'
    BinaryWriter w(Encoding::Unicode);
    w.WriteString(text);
    Bytes bytes = w.ToArray();
    ASSERT_EQ(bytes.size(), 402u);
    EXPECT_EQ(bytes[0], 0x90);
    EXPECT_EQ(bytes[1], 0x03);
    EXPECT_EQ(bytes[2], 0x00);  // U+AC00 little-endian
    EXPECT_EQ(bytes[3], 0xAC);
    BinaryReader r(bytes, Encoding::Unicode);
    EXPECT_EQ(r.ReadString(), text);
    EXPECT_FALSE(r.HasMore());
}

TEST(Binary, StringsRoundTripInBothEncodings) {
    // The samples cover the empty text, one to four byte characters (the last needs a surrogate
    // pair in UTF-16) and a text long enough for a two-byte prefix.
    const std::string samples[] = {"", "abc", "\xED\x95\x9C\xEA\xB8\x80", "\xF0\x9F\x98\x80 emoji", std::string(300, 'z')};
    for (Encoding enc : {Encoding::UTF8, Encoding::Unicode}) {
        BinaryWriter w(enc);
        for (const auto& s : samples) w.WriteString(s);
        BinaryReader r(w.ToArray(), enc);
        for (const auto& s : samples) EXPECT_EQ(r.ReadString(), s);
        EXPECT_FALSE(r.HasMore());
    }
    // UTF-8 form: byte count then the bytes themselves.
    BinaryWriter w;
    w.WriteString("\xED\x95\x9C");
    EXPECT_EQ(w.ToArray(), (Bytes{0x03, 0xED, 0x95, 0x9C}));
    EXPECT_EQ(BinaryReader(Bytes{0x00}).ReadString(), "");
}

TEST(Binary, ReadingPastTheEndThrows) {
    EXPECT_THROW(BinaryReader(Bytes{}).ReadByte(), EndOfStream);
    EXPECT_THROW(BinaryReader(Bytes{1, 2, 3}).ReadInt32(), EndOfStream);
    EXPECT_THROW(BinaryReader(Bytes{1, 2, 3}).ReadBytes(4), EndOfStream);
    // A negative count can never be met by more data, so it is an invalid value and not an early
    // end.
    EXPECT_THROW(BinaryReader(Bytes{1, 2, 3}).ReadBytes(-1), InvalidDataError);
    EXPECT_THROW(BinaryReader(Bytes{5, 'a', 'b'}).ReadString(), EndOfStream);
    // A huge length prefix in a 3-byte buffer fails before any allocation of that size.
    EXPECT_THROW(BinaryReader(Bytes{0xFF, 0xFF, 0x7F}).ReadString(), EndOfStream);
    EXPECT_THROW(BinaryReader(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x07}).ReadString(), EndOfStream);
    EXPECT_THROW(BinaryReader(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x0F}).ReadString(), InvalidDataError);  // -1
    EXPECT_THROW(BinaryReader(Bytes{0x00, 0x00}).ReadBytes(std::numeric_limits<std::int64_t>::max()), EndOfStream);

    // One byte is taken first so that the failing read starts at position 1 with two bytes left of
    // the four it needs. The position must be the same afterwards.
    BinaryReader r(Bytes{7, 0, 0});
    EXPECT_EQ(r.ReadByte(), 7);
    try {
        r.ReadInt32();
        FAIL();
    } catch (const EndOfStream& e) {
        EXPECT_NE(std::string(e.what()).find("position 1"), std::string::npos) << e.what();
    }
    EXPECT_EQ(r.Position(), 1);  // nothing consumed by the failed read
}

TEST(Binary, InvalidTextBytesDecodeToReplacement) {
    // 0xC3 opens a two-byte character, but 0x28 cannot continue it. Only the 0xC3 becomes U+FFFD,
    // and the '(' is read as itself.
    EXPECT_EQ(BinaryReader(Bytes{0x02, 0xC3, 0x28}).ReadString(), "\xEF\xBF\xBD(");
    // Odd byte count and an unpaired surrogate in UTF-16LE.
    EXPECT_EQ(BinaryReader(Bytes{0x03, 'A', 0, 'B'}, Encoding::Unicode).ReadString(), "A\xEF\xBF\xBD");
    EXPECT_EQ(BinaryReader(Bytes{0x02, 0x00, 0xD8}, Encoding::Unicode).ReadString(), "\xEF\xBF\xBD");
}

TEST(Binary, CharsAndOverloads) {
    BinaryWriter w;
    w.WriteChar(u'A');
    w.WriteChar(u'\uAC00');
    // Write picks the width from the argument's type, so the casts decide the format: two bytes
    // here, four for the next. The reads below must name the matching types.
    w.Write(std::uint16_t{1});
    w.Write(std::int32_t{-1});
    w.Write(2.5f);
    w.Write("hi");
    BinaryReader r(w.ToArray());
    EXPECT_EQ(r.ReadChar(), u'A');
    EXPECT_EQ(r.ReadChar(), u'\uAC00');
    EXPECT_EQ(r.ReadUInt16(), 1);
    EXPECT_EQ(r.ReadInt32(), -1);
    EXPECT_EQ(r.ReadSingle(), 2.5f);
    EXPECT_EQ(r.ReadString(), "hi");

    BinaryWriter u(Encoding::Unicode);
    u.WriteChar(u'\uAC00');
    EXPECT_EQ(u.ToArray(), (Bytes{0x00, 0xAC}));
}

TEST(MemoryStreamTest, GrowsSeeksAndFixedSizeRefusesToGrow) {
    MemoryStream ms;
    BinaryWriter w(ms);
    w.WriteInt32(1);
    w.WriteInt32(2);
    EXPECT_EQ(ms.Length(), 8);
    // Four back from the end of 8 is offset 4, so the next write replaces the second integer. The
    // writer has no position of its own; it writes wherever the stream stands.
    EXPECT_EQ(ms.Seek(-4, SeekOrigin::End), 4);
    w.WriteInt32(3);
    ms.Position(0);
    BinaryReader r(ms);
    EXPECT_EQ(r.ReadInt32(), 1);
    EXPECT_EQ(r.ReadInt32(), 3);
    // The bare stream reports its end as -1, whereas BinaryReader throws.
    EXPECT_EQ(ms.ReadByte(), -1);
    EXPECT_THROW(ms.Seek(-1, SeekOrigin::Begin), IoError);
    ms.Position(10);  // past the end: writing there zero-fills the gap
    ms.WriteByte(9);
    // Eight bytes were there, offsets 8 and 9 are the filled gap, and the 9 lands at offset 10.
    EXPECT_EQ(ms.ToArray(), (Bytes{1, 0, 0, 0, 3, 0, 0, 0, 0, 0, 9}));

    MemoryStream fixed = MemoryStream::FixedSize(4);
    BinaryWriter fw(fixed);
    fw.WriteUInt16(0x0102);
    fw.WriteUInt16(0x0304);
    // Two 16-bit values fill the four bytes exactly; the fifth is refused and the content stays as
    // it was.
    EXPECT_THROW(fw.WriteByte(5), IoError);
    EXPECT_EQ(fixed.ToArray(), (Bytes{2, 1, 4, 3}));
}
