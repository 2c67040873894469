#include "net/PacketWriter.h"

#include <stdexcept>
#include <vector>

#include "engine/text/Utf.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/TINFO.h"
#include "net/NetworkClient.h"

namespace ballpark {

PacketWriter::PacketWriter()
    : m_Packet(std::make_unique<MemoryStream>(MemoryStream::FixedSize(kSendBufferSize))),
      m_Writer(std::make_unique<BinaryWriter>(*m_Packet)) {}

void PacketWriter::Initialize(SendInterface* pISend) { m_ISend = pISend; }

void PacketWriter::PacketPrepare(PACKET_TYPE ePType, PACKET_ENCRYPT_TYPE btEncryptType) {
    m_ePType = ePType;
    m_btEncryptType = btEncryptType;
    m_Packet->Position(0);
    m_Writer->WriteUInt16(0);
    m_Writer->WriteByte(static_cast<uint8_t>(btEncryptType));
    m_Writer->WriteByte(1);
    m_Writer->WriteUInt16(0);
    m_Writer->WriteUInt16(static_cast<uint16_t>(ePType));
}

void PacketWriter::Write(int32_t value) { m_Writer->WriteInt32(value); }
void PacketWriter::Write(uint32_t value) { m_Writer->WriteUInt32(value); }

void PacketWriter::WriteUnicode(const std::string& value) {
    std::vector<uint8_t> bytes = Utf8ToUtf16LeBytes(value);
    if (bytes.size() >= 65536) throw std::length_error("WriteUnicode: text of 32768 or more UTF-16 units");
    m_Writer->WriteUInt16(static_cast<uint16_t>(bytes.size()));
    m_Writer->WriteBytes(bytes);
}

void PacketWriter::PacketEnd() {
    NetworkClient* client = TINFO::NET_CLIENT();
    if (client == nullptr || !client->IsConnected()) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "PacketEnd 네트워크 연결이 끊어짐!! IsConnected");
        return;
    }
    try {
        PacketSend();
    } catch (const std::exception& e) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_GREEN, std::string("패킷 쓰기 예외 = ") + e.what());
        client->DisConnect();
    }
}

void PacketWriter::PacketSend() {
    const int64_t end = m_Packet->Position();
    const size_t bodyLength = static_cast<size_t>(end - usHeaderSize);
    const int32_t sequence = m_SendCount < MAX_SEND_PACKET_SEQUENCE ? m_SendCount + 1 : 1;
    std::vector<uint8_t> frame = m_Packet->ToArray();
    frame.resize(static_cast<size_t>(end));

    switch (m_btEncryptType) {
        case PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE:
            break;
        case PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_XOR:
            for (size_t i = 0; i < bodyLength; ++i) frame[usHeaderSize + i] ^= static_cast<uint8_t>(sequence);
            break;
        default:
            throw std::runtime_error("encryption kind " + std::to_string(static_cast<int>(m_btEncryptType)) +
                                     " needs the connection layer's cipher");
    }
    uint32_t checksum = 0;
    for (size_t i = 0; i < bodyLength; ++i) checksum += frame[usHeaderSize + i];
    const uint16_t size = static_cast<uint16_t>(bodyLength + usHeaderSize);
    frame[0] = static_cast<uint8_t>(size & 0xFF);
    frame[1] = static_cast<uint8_t>(size >> 8);
    frame[2] = static_cast<uint8_t>(m_btEncryptType);
    frame[3] = static_cast<uint8_t>(sequence);
    frame[4] = static_cast<uint8_t>(checksum & 0xFF);
    frame[5] = static_cast<uint8_t>((checksum >> 8) & 0xFF);

    if (m_ISend) m_ISend->SendPacket(frame.data(), static_cast<int>(frame.size()));
    m_SendCount = sequence;
}

}  // namespace ballpark
