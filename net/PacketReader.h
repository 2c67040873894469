#pragma once
// The reader of an incoming packet's body. The connection layer positions it on the plain body of
// each accepted frame (DeSerializeStart) for the length of one OnProcessPacket call; an answer
// reader calls the Read operations in the body's field order, inside that call:
//
//     PacketReader* r = NetworkClient::READER();
//     uint32_t index = r->ReadUInt32();
//     bool result = r->ReadBoolean();
//
// Encodings are those of the writer: little-endian, no padding; a string is a uint16 byte count and
// UTF-16LE text. Nothing checks that the whole body was read; extra bytes at the end are ignored.
// Reading past the end (a cut packet, a count larger than what is left) throws PacketReadError,
// which the dispatch treats as a malformed packet: that packet is dropped and reported, later
// packets keep flowing.
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/guid/Guid.h"
#include "foundation/Engine.h"

namespace ballpark {

// A packet body that is not what its reader expects: a read past its end, or no body at all.
class PacketReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PacketReader {
public:
    // Positions the reader at the start of the body (the reader keeps its own copy).
    void DeSerializeStart(const std::vector<uint8_t>& pPacket);
    void DeSerializeEnd();
    bool IsReading() const { return m_bReading; }

    // Any non-zero byte reads as true.
    bool ReadBoolean();
    uint8_t ReadByte();
    int8_t ReadSByte();
    int16_t ReadInt16();
    uint16_t ReadUInt16();
    int32_t ReadInt32();
    uint32_t ReadUInt32();
    int64_t ReadInt64();
    uint64_t ReadUInt64();
    float ReadFloat();
    double ReadDouble();
    // The next `count` bytes, fewer when the body ends first.
    std::vector<uint8_t> ReadBytes(int32_t count);
    // Copies up to `count` bytes into buffer[index...]; returns how many.
    int32_t Read(std::vector<uint8_t>& buffer, int32_t index, int32_t count);
    // uint16 byte count, then that many bytes of UTF-16LE.
    std::string ReadString();
    // nLength bytes of UTF-16LE, cut at the first NUL character, then trimmed of white space.
    std::string ReadFixedString(int32_t nLength);
    // 16 bytes in the standard binary GUID layout.
    Guid ReadGuid();

    // Bytes of the body not read yet.
    size_t Remaining() const { return m_Body.size() - m_nPosition; }

    // Cuts at the first NUL character and trims white space.
    static std::string ExtendedTrim(const std::u16string& text);

    // True for the errors a malformed packet raises while it is read: a read past the body's end
    // (PacketReadError, or the stream readers' IoError) or a peer's index past an array
    // (std::out_of_range). The connection layer drops such a packet and reports it; every other error
    // is a fault of the handler and goes to the exception watcher.
    static bool IsMalformedPacket(const std::exception_ptr& error);

private:
    const uint8_t* Take(size_t count, const char* what);
    template <class T>
    T ReadLittle(const char* what);

    std::vector<uint8_t> m_Body;
    size_t m_nPosition = 0;
    bool m_bReading = false;
};

}  // namespace ballpark
