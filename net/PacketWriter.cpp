/*
 * Builds one outgoing frame at a time in a reused fixed-size buffer and hands it to the send
 * interface. Initialize comes first; then, for each packet, PacketPrepare lays down the header,
 * the Write calls append the body, and PacketEnd encrypts, completes the header and sends. The
 * stream position marks the end of the body, so writes must stay in order.
 */
#include "net/PacketWriter.h"

#include <stdexcept>

#include "engine/text/Utf.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/TINFO.h"
#include "match/framework/MatchCheckManager.h"
#include "net/CryptoGraph.h"
#include "net/NetworkClient.h"
#include "net/ServerSettings.h"

namespace ballpark {

PacketWriter::PacketWriter()
    : m_Packet(std::make_unique<MemoryStream>(MemoryStream::FixedSize(kSendBufferSize))),
      m_Writer(std::make_unique<BinaryWriter>(*m_Packet)) {}

// Repeated calls replace only the send interface; the buffer and cipher come from the first call.
// The cipher is kept as a plain pointer, so it must outlive its use here.
void PacketWriter::Initialize(SendInterface* pISend, int32_t bufferSize, const CryptoGraph* Cipher) {
    m_ISend = pISend;
    if (m_bInitialized) return;
    m_bInitialized = true;
    if (bufferSize < usHeaderSize) throw std::invalid_argument("PacketWriter: a send buffer must hold the header");
    if (bufferSize != kSendBufferSize) {
        // The writer is bound to its stream, so the two are replaced together.
        m_Packet = std::make_unique<MemoryStream>(MemoryStream::FixedSize(static_cast<size_t>(bufferSize)));
        m_Writer = std::make_unique<BinaryWriter>(*m_Packet);
    }
    m_CryptoGraph = Cipher;
}

// Writes size, encryption kind, sequence, checksum and packet type, 8 bytes in all. The size,
// sequence and checksum are placeholders until PacketSend overwrites them; the type is final.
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

void PacketWriter::Write(char16_t value) { Write(std::u16string(1, value)); }

// Writes bare UTF-8 with no length prefix, unlike WriteUnicode and WriteASCII.
void PacketWriter::Write(const std::u16string& value) {
    const std::string utf8 = Utf16ToUtf8(value);
    m_Writer->WriteBytes(reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size());
}

void PacketWriter::Write(const std::vector<uint8_t>& value, int32_t index, int32_t count) {
    if (index < 0 || count < 0 || static_cast<size_t>(index) + static_cast<size_t>(count) > value.size())
        throw std::out_of_range("PacketWriter::Write: bytes " + std::to_string(index) + " to " +
                                std::to_string(index + count) + " of an array of " + std::to_string(value.size()));
    m_Writer->WriteBytes(value.data() + index, static_cast<size_t>(count));
}

// Reverses the first three groups: 00 11 22 33 44 55 66 77 becomes 33 22 11 00 55 44 77 66, and
// the last eight bytes keep their order. GuidFromBytes applies the same swap, which undoes itself.
std::array<uint8_t, 16> PacketWriter::GuidToBytes(const Guid& value) {
    const std::array<uint8_t, 16>& t = value.bytes();
    return {t[3], t[2], t[1], t[0], t[5], t[4], t[7], t[6], t[8], t[9], t[10], t[11], t[12], t[13], t[14], t[15]};
}

Guid PacketWriter::GuidFromBytes(const uint8_t* b) {
    return Guid(std::array<uint8_t, 16>{b[3], b[2], b[1], b[0], b[5], b[4], b[7], b[6], b[8], b[9], b[10], b[11],
                                        b[12], b[13], b[14], b[15]});
}

void PacketWriter::Write(const Guid& value) {
    const std::array<uint8_t, 16> bytes = GuidToBytes(value);
    m_Writer->WriteBytes(bytes.data(), bytes.size());
}

void PacketWriter::WriteUnicode(const std::string& value) {
    std::vector<uint8_t> bytes = Utf8ToUtf16LeBytes(value);
    // The prefix is a uint16 byte count; the check precedes both writes, so overlong text leaves
    // the frame untouched.
    if (bytes.size() >= 65536) throw std::length_error("WriteUnicode: text of 32768 or more UTF-16 units");
    m_Writer->WriteUInt16(static_cast<uint16_t>(bytes.size()));
    m_Writer->WriteBytes(bytes);
}

void PacketWriter::WriteASCII(const std::string& value) {
    std::vector<uint8_t> bytes;
    // Works on whole code points, so a character outside ASCII becomes a single question mark.
    for (char32_t c : Utf8ToUtf32(value)) bytes.push_back(c < 0x80 ? static_cast<uint8_t>(c) : uint8_t{'?'});
    if (bytes.size() >= 65536) throw std::length_error("WriteASCII: text of 65536 or more characters");
    m_Writer->WriteUInt16(static_cast<uint16_t>(bytes.size()));
    m_Writer->WriteBytes(bytes);
}

// Exceptions from PacketSend end here: the match check is cleared, the client disconnects and the
// caller gets false.
bool PacketWriter::PacketEnd() {
    if (m_ISend == nullptr || !m_ISend->IsConnected()) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "PacketEnd 네트워크 연결이 끊어짐!! IsConnected");
        return false;
    }
    try {
        return PacketSend();
    } catch (const std::exception& e) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_GREEN, std::string("패킷 쓰기 예외 = ") + e.what());
        if (MatchCheckManager* watchdog = TINFO::match_check()) watchdog->Clear();
        if (NetworkClient* client = TINFO::NET_CLIENT()) client->DisConnect();
        return false;
    }
}

// Returns the length that will travel, which AES padding makes longer than the plain body: 5 bytes
// become 16, and 16 become 32.
size_t PacketWriter::PacketEncrypt(size_t bodyLength, int32_t sequence) {
    if (m_btEncryptType != PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_XOR &&
        m_btEncryptType != PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_AESCIPHER)
        return bodyLength;
    const std::vector<uint8_t>& buffer = m_Packet->buffer();
    std::vector<uint8_t> body(buffer.begin() + usHeaderSize, buffer.begin() + usHeaderSize + bodyLength);
    if (m_btEncryptType == PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_XOR) {
        body = CryptoGraph::Encode_Decode_XOR(body, static_cast<uint8_t>(sequence));
    } else {
        if (m_CryptoGraph == nullptr) throw std::logic_error("PacketWriter: the AES kind needs the cipher");
        body = m_CryptoGraph->EncryptAES(body);
    }
    m_Packet->Position(usHeaderSize);
    m_Writer->WriteBytes(body);
    return body.size();
}

bool PacketWriter::PacketSend() {
    const size_t bodyLength = static_cast<size_t>(m_Packet->Position() - usHeaderSize);
    // Follows the last number and restarts at 1 after the maximum.
    const int32_t sequence = m_SendCount < MAX_SEND_PACKET_SEQUENCE ? m_SendCount + 1 : 1;
    const size_t travelLength = PacketEncrypt(bodyLength, sequence);
    const size_t size = travelLength + usHeaderSize;
    if (size > 0xFFFF) throw std::length_error("PacketWriter: a frame of " + std::to_string(size) + " bytes");
    const std::vector<uint8_t>& buffer = m_Packet->buffer();
    // Sums the body as it travels, after encryption, and keeps the low 16 bits: FF FF 02 gives
    // 0x0200.
    uint32_t checksum = 0;
    for (size_t i = 0; i < travelLength; ++i) checksum += buffer[usHeaderSize + i];

    // Filled in last because these values depend on the encrypted body. The six bytes written stop
    // just before the packet type.
    m_Packet->Position(0);
    m_Writer->WriteUInt16(static_cast<uint16_t>(size));
    m_Writer->WriteByte(static_cast<uint8_t>(m_btEncryptType));
    m_Writer->WriteByte(static_cast<uint8_t>(sequence));
    m_Writer->WriteUInt16(static_cast<uint16_t>(checksum & 0xFFFF));
    m_Packet->Position(static_cast<int64_t>(size));

    const bool sent = m_ISend->SendPacket(buffer.data(), 0, static_cast<int32_t>(size));
    // The number counts as used even when SendPacket returns false; an exception before this point
    // leaves it unchanged.
    m_SendCount = sequence;
    return sent;
}

std::string PacketWriter::strUUID() { return ServerSettings::ClientIdentity().ToString(); }

void PacketWriter::Destroy() { m_Packet->Close(); }

}  // namespace ballpark
