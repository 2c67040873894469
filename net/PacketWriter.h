#pragma once
// The single builder of outgoing packets. Every request follows the same three steps on the main
// thread:
//
//     PacketWriter* w = NetworkClient::WRITER();
//     w->PacketPrepare(PACKET_TYPE::R_VERSION, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_AESCIPHER);
//     w->Write(static_cast<uint8_t>(0));
//     w->WriteUnicode("1.0.0");
//     bool sent = w->PacketEnd();
//
// PacketPrepare writes the 8-byte frame header with placeholders at offset 0 of the one send
// buffer; the typed Write calls append the body (little-endian, no padding); PacketEnd encrypts the
// body as the kind asks, completes the header (size = 8 + body as it travels, kind, sequence 1..200
// then 1 again, checksum = sum of the body bytes as they travel modulo 65536) and hands the frame to
// the send interface. The send counter advances with every frame handed over, sent or not.
//
// A packet built while the connection is down is dropped with a log line, never queued or retried:
// PacketEnd then answers false, as it does when the transport refused the bytes. A Write that would
// run past the send buffer throws (IoError) to the request's builder; nothing is sent and the next
// PacketPrepare starts clean.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/guid/Guid.h"
#include "engine/io/Binary.h"
#include "engine/io/Stream.h"
#include "foundation/Engine.h"
#include "net/PACKET_TYPE.h"

namespace ballpark {

class CryptoGraph;

// Where finished frames go (the connection layer).
class SendInterface {
public:
    virtual ~SendInterface() = default;
    virtual bool SendPacket(const uint8_t* data, int32_t offset, int32_t size) = 0;
    // True while the transport is connected; frames are handed over only then.
    virtual bool IsConnected() const = 0;
};

class PacketWriter {
public:
    static constexpr uint16_t usHeaderSize = 8;
    static constexpr int32_t MAX_SEND_PACKET_SEQUENCE = 200;
    static constexpr int32_t kSendBufferSize = 8192;

    PacketWriter();
    virtual ~PacketWriter() = default;

    // The first call allocates the send buffer of bufferSize bytes and keeps the cipher (needed for
    // the AES kind); later calls only replace the send interface.
    void Initialize(SendInterface* pISend, int32_t bufferSize = kSendBufferSize, const CryptoGraph* Cipher = nullptr);

    // Starts a packet at offset 0 of the buffer.
    void PacketPrepare(PACKET_TYPE ePType, PACKET_ENCRYPT_TYPE btEncryptType);

    void Write(bool value) { m_Writer->WriteBoolean(value); }
    void Write(uint8_t value) { m_Writer->WriteByte(value); }
    void Write(int8_t value) { m_Writer->WriteSByte(value); }
    void Write(int16_t value) { m_Writer->WriteInt16(value); }
    void Write(uint16_t value) { m_Writer->WriteUInt16(value); }
    void Write(int32_t value) { m_Writer->WriteInt32(value); }
    void Write(uint32_t value) { m_Writer->WriteUInt32(value); }
    void Write(int64_t value) { m_Writer->WriteInt64(value); }
    void Write(uint64_t value) { m_Writer->WriteUInt64(value); }
    void Write(float value) { m_Writer->WriteSingle(value); }
    // A character or characters as their UTF-8 bytes, no count.
    void Write(char16_t value);
    void Write(const std::u16string& value);
    // Raw bytes, no count.
    void Write(const std::vector<uint8_t>& value) { m_Writer->WriteBytes(value); }
    void Write(const std::vector<uint8_t>& value, int32_t index, int32_t count);
    // 16 bytes in the standard binary layout: the first field as a little-endian uint32, the second
    // and third as little-endian uint16, the last eight bytes as they are.
    void Write(const Guid& value);
    void Write(char) = delete;  // a byte or a character: say which

    // uint16 byte count (twice the UTF-16 units; fewer than 32768 units), then UTF-16LE text.
    void WriteUnicode(const std::string& value);
    // uint16 character count (fewer than 65536), then one byte per character; others become "?".
    void WriteASCII(const std::string& value);

    // Completes the packet and hands it to the send interface. False, with nothing sent and the
    // send counter unchanged, while the connection is down; false when the transport refused the
    // bytes; false when completing the frame failed (logged; the match watchdog is cleared and the
    // network client disconnected).
    bool PacketEnd();
    void ResetSendCount() { m_SendCount = 0; }
    static int32_t GetPacketHeaderSize() { return usHeaderSize; }
    void Destroy();

    int32_t SEND_COUNT() const { return m_SendCount; }
    PACKET_TYPE PACKET() const { return m_ePType; }

    // The text form of the client's identity GUID, sent as 16 bytes in the connect packet: the
    // setting BALLPARK_CLIENT_GUID (ServerSettings), whose value the servers define.
    static std::string strUUID();

    // The standard binary layout of a GUID, both ways.
    static std::array<uint8_t, 16> GuidToBytes(const Guid& value);
    static Guid GuidFromBytes(const uint8_t* bytes);

private:
    bool PacketSend();
    // Encrypts the body in the buffer as the kind asks; the length of the body as it travels.
    size_t PacketEncrypt(size_t bodyLength, int32_t sequence);

    std::unique_ptr<MemoryStream> m_Packet;
    std::unique_ptr<BinaryWriter> m_Writer;
    SendInterface* m_ISend = nullptr;
    bool m_bInitialized = false;
    int32_t m_SendCount = 0;
    const CryptoGraph* m_CryptoGraph = nullptr;
    PACKET_ENCRYPT_TYPE m_btEncryptType = PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE;
    PACKET_TYPE m_ePType = PACKET_TYPE::A_CLIENT_PING;
};

}  // namespace ballpark
