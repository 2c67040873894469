/*
 * Feeds PacketReader hand-written bytes and checks the values, the reading position and the errors
 * that result. DeSerializeStart loads a body, after which each read takes its bytes from the
 * front, so the calls must follow the order of the layout. The last test builds a frame with
 * PacketWriter and reads it back, which ties the two encodings together.
 */
#include "net/PacketReader.h"

#include <gtest/gtest.h>

#include "engine/io/Stream.h"
#include "net/PacketWriter.h"

namespace ballpark {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(PacketReaderTest, ReadsTheValueEncodings) {
    PacketReader r;
    // The string's prefix counts bytes, so three UTF-16 characters give 6. Numbers are stored low
    // byte first, and so are the first three groups of the GUID, while its last eight bytes keep
    // their written order.
    r.DeSerializeStart(Bytes{6, 0, 'A', 0, 'B', 0, 'C', 0,   // "ABC"
                             2,                              // any non-zero byte is true
                             0xFE, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 4, 3, 2, 1,
                             0x00, 0x00, 0x80, 0x3F,
                             0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD,
                             0xEE, 0xFF});
    EXPECT_EQ(r.ReadString(), "ABC");
    EXPECT_TRUE(r.ReadBoolean());
    EXPECT_EQ(r.ReadInt16(), -2);
    EXPECT_EQ(r.ReadInt32(), -2);
    EXPECT_EQ(r.ReadUInt32(), 0x01020304u);
    EXPECT_EQ(r.ReadFloat(), 1.0f);
    EXPECT_EQ(r.ReadGuid(), Guid::Parse("00112233-4455-6677-8899-aabbccddeeff"));
    EXPECT_EQ(r.Remaining(), 0u);
}

TEST(PacketReaderTest, FixedStringsCutAtNulAndTrim) {
    PacketReader r;
    // Two fields of eight bytes each. The first read stops its text at the NUL and drops the 'C',
    // yet uses up all eight bytes, so the second field starts in the right place.
    r.DeSerializeStart(Bytes{'A', 0, 'B', 0, 0, 0, 'C', 0, ' ', 0, 'x', 0, ' ', 0, 0, 0});
    EXPECT_EQ(r.ReadFixedString(8), "AB");
    EXPECT_EQ(r.ReadFixedString(8), "x");
}

TEST(PacketReaderTest, ReadingPastTheEndIsAPacketError) {
    PacketReader r;
    r.DeSerializeStart(Bytes{5, 0, 'A', 0});  // a string that claims five bytes
    EXPECT_THROW(r.ReadString(), PacketReadError);
    r.DeSerializeStart(Bytes{1, 2, 3});
    EXPECT_THROW(r.ReadUInt32(), PacketReadError);
    // The failed four-byte read consumed nothing, so all three bytes are still there.
    EXPECT_EQ(r.ReadBytes(10), (Bytes{1, 2, 3})) << "ReadBytes gives what is left";
    r.DeSerializeEnd();
    EXPECT_THROW(r.ReadByte(), PacketReadError);
}

TEST(PacketReaderTest, MalformedPacketErrorsAreToldFromHandlerFaults) {
    auto raised = [](auto error) {
        try {
            throw error;
        } catch (...) {
            return std::current_exception();
        }
    };
    EXPECT_TRUE(PacketReader::IsMalformedPacket(raised(PacketReadError("cut"))));
    EXPECT_TRUE(PacketReader::IsMalformedPacket(raised(engine::EndOfStream("cut"))));
    // std::out_of_range derives from std::logic_error, yet only the derived type counts as a
    // malformed packet, as the next check shows.
    EXPECT_TRUE(PacketReader::IsMalformedPacket(raised(std::out_of_range("index 9"))));
    EXPECT_FALSE(PacketReader::IsMalformedPacket(raised(std::logic_error("a fault"))));
    EXPECT_FALSE(PacketReader::IsMalformedPacket(raised(42)));
    EXPECT_FALSE(PacketReader::IsMalformedPacket(nullptr));
}

TEST(PacketReaderTest, ReadCopiesUpToTheCount) {
    PacketReader r;
    r.DeSerializeStart(Bytes{1, 2, 3});
    Bytes buffer(5, 0);
    // Asks for four bytes from index 1 with three left, so three are copied and the last place
    // stays 0.
    EXPECT_EQ(r.Read(buffer, 1, 4), 3);
    EXPECT_EQ(buffer, (Bytes{0, 1, 2, 3, 0}));
    // Index 3 plus 4 bytes ends at 7, past the buffer's five, which is an error even though the
    // packet is used up.
    EXPECT_THROW(r.Read(buffer, 3, 4), std::out_of_range);
}

TEST(PacketReaderTest, WhatTheWriterWritesTheReaderReads) {
    struct Send : SendInterface {
        bool SendPacket(const uint8_t* d, int32_t o, int32_t n) override {
            frame.assign(d + o, d + o + n);
            return true;
        }
        bool IsConnected() const override { return true; }
        Bytes frame;
    } send;
    PacketWriter w;
    w.Initialize(&send);
    const Guid id = Guid::NewGuid();
    w.PacketPrepare(PACKET_TYPE::R_CLIENT_PING, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w.Write(id);
    w.WriteUnicode("\xED\x95\x9C\xEA\xB8\x80 \xF0\x9F\x98\x80");  // Hangul and a character above U+FFFF
    w.Write(static_cast<uint64_t>(0x0102030405060708ull));
    ASSERT_TRUE(w.PacketEnd());
    PacketReader r;
    // Skips the eight-byte frame header, since the reader is given only the body.
    r.DeSerializeStart(Bytes(send.frame.begin() + 8, send.frame.end()));
    EXPECT_EQ(r.ReadGuid(), id);
    EXPECT_EQ(r.ReadString(), "\xED\x95\x9C\xEA\xB8\x80 \xF0\x9F\x98\x80");
    EXPECT_EQ(r.ReadUInt64(), 0x0102030405060708ull);
}

}  // namespace
}  // namespace ballpark
