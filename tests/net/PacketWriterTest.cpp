/*
 * Checks the exact frames PacketWriter hands to its transport. A packet is opened with
 * PacketPrepare, filled by the Write calls and closed by PacketEnd, which sends it and returns
 * whether that worked. CapturingSend keeps each frame and can be told to be disconnected or to
 * refuse, so both the bytes and the sequence counter can be examined. The plain tests fix the
 * layout of the eight-byte header, and the cipher tests show how the body changes behind it.
 */
#include "net/PacketWriter.h"

#include <gtest/gtest.h>

#include "engine/io/Stream.h"
#include "net/CryptoGraph.h"
#include "support/CapturingSend.h"

namespace ballpark {
namespace {

using test::CapturingSend;
using Bytes = std::vector<uint8_t>;

class PacketWriterTest : public ::testing::Test {
public:
    void SetUp() override { writer.Initialize(&send, PacketWriter::kSendBufferSize, &cipher); }

    // Builds one packet with the given body bytes and returns the frame handed to the transport.
    Bytes Frame(PACKET_ENCRYPT_TYPE kind, const Bytes& body, PACKET_TYPE type = PACKET_TYPE::R_CLIENT_PING) {
        writer.PacketPrepare(type, kind);
        writer.Write(body);
        EXPECT_TRUE(writer.PacketEnd());
        return send.frames.back();
    }
    // Reads two bytes, low byte first. The shift binds tighter than the bitwise or, so 0xD9, 0x02
    // gives 0x02D9, which is 729.
    static uint16_t U16(const Bytes& b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }
    static Bytes Body(const Bytes& frame) { return Bytes(frame.begin() + 8, frame.end()); }

    // The writer is given pointers to the transport and the cipher. Both are declared before it
    // and so are destroyed after it.
    CapturingSend send;
    CryptoGraph cipher;
    PacketWriter writer;
};

TEST_F(PacketWriterTest, PlainFrameCarriesSizeKindSequenceChecksumAndType) {
    const Bytes body = {0x01, 0x02, 0x03, 0xF0, 0xF1, 0xF2};
    const Bytes frame = Frame(PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE, body, PACKET_TYPE::R_VERSION);
    // The size is 8 header bytes plus 6 of body. The checksum is the sum of the body: 1 + 2 + 3 +
    // 240 + 241 + 242 = 729, stored as 0xD9, 0x02.
    EXPECT_EQ(frame, (Bytes{14, 0, 10, 1, 0xD9, 0x02, 103, 0, 0x01, 0x02, 0x03, 0xF0, 0xF1, 0xF2}));
}

TEST_F(PacketWriterTest, AesBodyGrowsToWholeBlocksUnderTheCipherKey) {
    const Bytes six = {1, 2, 3, 4, 5, 6};
    const Bytes frame = Frame(PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_AESCIPHER, six);
    // Six bytes are padded to one block of 16, and the header makes 24. The size field counts the
    // padded length.
    EXPECT_EQ(frame.size(), 24u);
    EXPECT_EQ(U16(frame, 0), 24);
    EXPECT_EQ(frame[2], 26);
    EXPECT_EQ(cipher.DecryptAES(Body(frame)), six);
    uint32_t sum = 0;
    for (uint8_t b : Body(frame)) sum += b;
    EXPECT_EQ(U16(frame, 4), sum & 0xFFFF) << "the checksum covers the body as it travels";

    // A body that already fills a block gets a whole block of padding, so 16 bytes become 32 and
    // the frame 40.
    const Bytes sixteen(16, 0x42);
    const Bytes whole = Frame(PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_AESCIPHER, sixteen);
    EXPECT_EQ(whole.size(), 40u);
    EXPECT_EQ(U16(whole, 0), 40);
}

TEST_F(PacketWriterTest, SequenceRunsToTwoHundredThenOneAndXorFollowsIt) {
    for (int i = 1; i <= 199; ++i) Frame(PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE, {});
    EXPECT_EQ(send.frames.back()[3], 199);
    const Bytes at200 = Frame(PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_XOR, {0x00, 0xFF});
    EXPECT_EQ(at200[3], 200);
    // The sequence number is also the XOR key: 0x00 becomes 200 and 0xFF becomes 55. The number
    // after 200 is 1 and never 0, which as a key would leave the body unchanged.
    EXPECT_EQ(Body(at200), (Bytes{200, 0xFF ^ 200}));
    const Bytes at1 = Frame(PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_XOR, {0x00, 0xFF});
    EXPECT_EQ(at1[3], 1);
    EXPECT_EQ(Body(at1), (Bytes{1, 0xFE}));
    writer.ResetSendCount();
    EXPECT_EQ(Frame(PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE, {})[3], 1);
}

TEST_F(PacketWriterTest, AnEmptyPacketIsAnEightByteFrame) {
    const Bytes frame = Frame(PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE, {});
    EXPECT_EQ(frame, (Bytes{8, 0, 10, 1, 0, 0, 152, 0}));
}

TEST_F(PacketWriterTest, WhileDisconnectedNothingIsSentAndTheCounterStays) {
    Frame(PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE, {});
    send.connected = false;
    writer.PacketPrepare(PACKET_TYPE::R_CLIENT_PING, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    EXPECT_FALSE(writer.PacketEnd());
    EXPECT_EQ(send.frames.size(), 1u);
    // The number is not used up, so the next packet that is sent follows the last one without a
    // gap.
    EXPECT_EQ(writer.SEND_COUNT(), 1);
}

TEST_F(PacketWriterTest, ARefusedSendFailsBackButUsesItsNumber) {
    // The transport is still connected here and only turns the frame down, which is the case where
    // the number is spent.
    send.accept = false;
    writer.PacketPrepare(PACKET_TYPE::R_CLIENT_PING, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    EXPECT_FALSE(writer.PacketEnd());
    EXPECT_EQ(writer.SEND_COUNT(), 1);
}

TEST_F(PacketWriterTest, ValueEncodings) {
    writer.PacketPrepare(PACKET_TYPE::R_CLIENT_PING, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    // Both kinds of text carry a two-byte length in bytes, so "AB" gives 4 as UTF-16 and 2 as
    // ASCII. The é takes two bytes in the source but yields a single question mark.
    writer.WriteUnicode("");
    writer.WriteUnicode("AB");
    writer.WriteASCII("A\xC3\xA9");  // "Aé": the é is not ASCII
    writer.Write(true);
    writer.Write(static_cast<int8_t>(-2));
    writer.Write(static_cast<int16_t>(-2));
    writer.Write(static_cast<uint32_t>(0x01020304));
    writer.Write(1.0f);
    writer.Write(u'\u00e9');
    writer.Write(Guid::Parse("00112233-4455-6677-8899-aabbccddeeff"));
    // Starts at index 1 and takes two bytes, so only 8 and 7 are written.
    writer.Write(Bytes{9, 8, 7, 6}, 1, 2);
    ASSERT_TRUE(writer.PacketEnd());
    EXPECT_EQ(Body(send.frames.back()),
              (Bytes{0, 0,                                   // ""
                     4, 0, 'A', 0, 'B', 0,                   // "AB"
                     2, 0, 'A', '?',                         // ASCII
                     1, 0xFE, 0xFE, 0xFF, 4, 3, 2, 1,        // bool, sbyte, short, uint
                     0x00, 0x00, 0x80, 0x3F,                 // 1.0f
                     0xC3, 0xA9,                             // a character as UTF-8
                     0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                     0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF,  // GUID layout
                     8, 7}));
}

TEST_F(PacketWriterTest, ABodyPastTheBufferFailsAtItsWriteAndTheNextPacketStartsClean) {
    writer.PacketPrepare(PACKET_TYPE::R_CLIENT_PING, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    EXPECT_THROW(writer.Write(Bytes(PacketWriter::kSendBufferSize, 1)), engine::IoError);
    EXPECT_TRUE(send.frames.empty());
    // The sequence number is 1 because the packet that failed never reached PacketEnd. None of its
    // bytes are left in the size or the checksum.
    EXPECT_EQ(Frame(PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE, {5}), (Bytes{9, 0, 10, 1, 5, 0, 152, 0, 5}));
}

TEST_F(PacketWriterTest, AnAesBodyThatOutgrowsTheBufferIsNotSent) {
    writer.PacketPrepare(PACKET_TYPE::R_VERSION, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_AESCIPHER);
    // With the header this fills the buffer exactly, so the write succeeds. The padding adds at
    // least one byte, so the overflow appears only in PacketEnd, which returns false instead of
    // throwing.
    writer.Write(Bytes(PacketWriter::kSendBufferSize - 8, 1));
    EXPECT_FALSE(writer.PacketEnd());
    EXPECT_TRUE(send.frames.empty());
}

TEST_F(PacketWriterTest, TooLongTextsAreRefused) {
    writer.PacketPrepare(PACKET_TYPE::R_CLIENT_PING, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    // 32,768 characters take 65,536 bytes as UTF-16, one more than a two-byte length can hold.
    // ASCII meets the same limit at 65,536 characters.
    EXPECT_THROW(writer.WriteUnicode(std::string(32768, 'a')), std::length_error);
    EXPECT_THROW(writer.WriteASCII(std::string(65536, 'a')), std::length_error);
}

}  // namespace
}  // namespace ballpark
