#pragma once
// The single builder of outgoing packets: PacketPrepare (type, encryption kind) writes the 8-byte
// frame header with placeholders, typed Write calls append the body, PacketEnd completes the header
// (size, kind, sequence 1..200, checksum) and hands the frame to the send interface.
// (Least form: header, int32 and string writes, plain and XOR frames; the connection work adds the
// other writes, AES and the transport.)
#include <cstdint>
#include <memory>
#include <string>

#include "engine/io/Binary.h"
#include "engine/io/Stream.h"
#include "foundation/Engine.h"
#include "net/PACKET_TYPE.h"

namespace ballpark {

// Where finished frames go (the connection layer).
class SendInterface {
public:
    virtual ~SendInterface() = default;
    virtual bool SendPacket(const uint8_t* data, int size) = 0;
};

class PacketWriter {
public:
    static constexpr uint16_t usHeaderSize = 8;
    static constexpr int MAX_SEND_PACKET_SEQUENCE = 200;
    static constexpr int kSendBufferSize = 8192;

    PacketWriter();
    virtual ~PacketWriter() = default;

    // Later calls only replace the send interface.
    void Initialize(SendInterface* pISend);

    // Starts a packet at offset 0 of the buffer.
    void PacketPrepare(PACKET_TYPE ePType, PACKET_ENCRYPT_TYPE btEncryptType);
    void Write(int32_t value);
    void Write(uint32_t value);
    // uint16 byte count (twice the UTF-16 units, fewer than 32768 units), then UTF-16LE text.
    void WriteUnicode(const std::string& value);
    // Completes and sends the packet; while the network client is not connected, logs an error and
    // drops it. A failure to send is logged and the client disconnected.
    void PacketEnd();
    void ResetSendCount() { m_SendCount = 0; }
    static int GetPacketHeaderSize() { return usHeaderSize; }

    int SEND_COUNT() const { return m_SendCount; }

private:
    void PacketSend();

    std::unique_ptr<MemoryStream> m_Packet;
    std::unique_ptr<BinaryWriter> m_Writer;
    SendInterface* m_ISend = nullptr;
    int32_t m_SendCount = 0;
    PACKET_ENCRYPT_TYPE m_btEncryptType = PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE;
    PACKET_TYPE m_ePType{};
};

}  // namespace ballpark
