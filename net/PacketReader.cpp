/*
 * Decodes the fields of one packet body in sequence from a private copy, moving a single read
 * position forward. The Read operations reach the bytes through Take, directly or by way of
 * ReadLittle, so the bounds check lives in one place. DeSerializeStart must come first; after
 * DeSerializeEnd a read throws. IsMalformedPacket sorts the resulting exceptions for the caller.
 */
#include "net/PacketReader.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "engine/io/Stream.h"
#include "engine/text/Utf.h"
#include "net/PacketWriter.h"

namespace ballpark {

void PacketReader::DeSerializeStart(const std::vector<uint8_t>& pPacket) {
    m_Body = pPacket;
    m_nPosition = 0;
    m_bReading = true;
}

void PacketReader::DeSerializeEnd() {
    m_Body.clear();
    m_nPosition = 0;
    m_bReading = false;
}

// Both checks run before the position moves, so a failed read consumes nothing. The returned
// pointer looks into m_Body and holds only until the next DeSerializeStart or DeSerializeEnd.
const uint8_t* PacketReader::Take(size_t count, const char* what) {
    if (!m_bReading) throw PacketReadError(std::string(what) + ": no packet is being read");
    if (count > Remaining())
        throw PacketReadError(std::string(what) + ": " + std::to_string(count) + " bytes asked at offset " +
                              std::to_string(m_nPosition) + " of a body of " + std::to_string(m_Body.size()));
    const uint8_t* p = m_Body.data() + m_nPosition;
    m_nPosition += count;
    return p;
}

// Builds the value by shifts, so the host's byte order does not matter: bytes 34 12 give 0x1234.
template <class T>
T PacketReader::ReadLittle(const char* what) {
    using Bits = std::conditional_t<sizeof(T) == 2, uint16_t, std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>;
    static_assert(sizeof(Bits) == sizeof(T));
    const uint8_t* p = Take(sizeof(T), what);
    Bits bits = 0;
    for (size_t i = 0; i < sizeof(T); ++i) bits = static_cast<Bits>(bits | static_cast<Bits>(p[i]) << (8 * i));
    T value;
    // Copying the bit pattern serves signed integers and floating point alike, without a numeric
    // conversion.
    std::memcpy(&value, &bits, sizeof(T));
    return value;
}

bool PacketReader::ReadBoolean() { return *Take(1, "ReadBoolean") != 0; }
uint8_t PacketReader::ReadByte() { return *Take(1, "ReadByte"); }
int8_t PacketReader::ReadSByte() { return static_cast<int8_t>(*Take(1, "ReadSByte")); }
int16_t PacketReader::ReadInt16() { return ReadLittle<int16_t>("ReadInt16"); }
uint16_t PacketReader::ReadUInt16() { return ReadLittle<uint16_t>("ReadUInt16"); }
int32_t PacketReader::ReadInt32() { return ReadLittle<int32_t>("ReadInt32"); }
uint32_t PacketReader::ReadUInt32() { return ReadLittle<uint32_t>("ReadUInt32"); }
int64_t PacketReader::ReadInt64() { return ReadLittle<int64_t>("ReadInt64"); }
uint64_t PacketReader::ReadUInt64() { return ReadLittle<uint64_t>("ReadUInt64"); }
float PacketReader::ReadFloat() { return ReadLittle<float>("ReadFloat"); }
double PacketReader::ReadDouble() { return ReadLittle<double>("ReadDouble"); }

// Clamps instead of throwing: with 4 bytes left, a count of 10 returns 4 bytes, and a negative
// count returns none.
std::vector<uint8_t> PacketReader::ReadBytes(int32_t count) {
    if (!m_bReading) throw PacketReadError("ReadBytes: no packet is being read");
    const size_t n = std::min(static_cast<size_t>(std::max(0, count)), Remaining());
    const uint8_t* p = Take(n, "ReadBytes");
    return std::vector<uint8_t>(p, p + n);
}

int32_t PacketReader::Read(std::vector<uint8_t>& buffer, int32_t index, int32_t count) {
    if (index < 0 || count < 0 || static_cast<size_t>(index) + static_cast<size_t>(count) > buffer.size())
        throw std::out_of_range("PacketReader::Read: room for " + std::to_string(count) + " bytes at " +
                                std::to_string(index) + " in a buffer of " + std::to_string(buffer.size()));
    std::vector<uint8_t> bytes = ReadBytes(count);
    std::copy(bytes.begin(), bytes.end(), buffer.begin() + index);
    return static_cast<int32_t>(bytes.size());
}

// The prefix counts bytes, not characters: "AB" arrives as 04 00 41 00 42 00.
std::string PacketReader::ReadString() {
    const uint16_t count = ReadUInt16();
    const uint8_t* p = Take(count, "ReadString");
    return Utf16LeBytesToUtf8(p, count);
}

// Consumes the whole field whatever the text's length, so the next read starts at the next field.
// With an odd length the last byte is skipped: 5 bytes give two units.
std::string PacketReader::ReadFixedString(int32_t nLength) {
    if (nLength < 0) throw PacketReadError("ReadFixedString: a negative length");
    const uint8_t* p = Take(static_cast<size_t>(nLength), "ReadFixedString");
    std::u16string units;
    for (int32_t i = 0; i + 1 < nLength; i += 2) units.push_back(static_cast<char16_t>(p[i] | p[i + 1] << 8));
    return ExtendedTrim(units);
}

// Rethrows the stored error so that the catch clauses can test its type; a null pointer counts as
// no error.
bool PacketReader::IsMalformedPacket(const std::exception_ptr& error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const PacketReadError&) {
        return true;
    } catch (const IoError&) {
        return true;
    } catch (const std::out_of_range&) {
        return true;
    } catch (...) {
        return false;
    }
}

Guid PacketReader::ReadGuid() { return PacketWriter::GuidFromBytes(Take(16, "ReadGuid")); }

// Without a NUL, find returns npos and substr keeps the whole text. The cut comes before the trim,
// so "  AB ", NUL, "xy" becomes "AB"; text of only white space becomes empty.
std::string PacketReader::ExtendedTrim(const std::u16string& text) {
    std::u16string cut = text.substr(0, text.find(u'\0'));
    auto space = [](char16_t c) {
        return c == u' ' || (c >= u'\t' && c <= u'\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
               (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
               c == 0x3000;
    };
    size_t begin = 0;
    size_t end = cut.size();
    while (begin < end && space(cut[begin])) ++begin;
    while (end > begin && space(cut[end - 1])) --end;
    return Utf16ToUtf8(cut.substr(begin, end - begin));
}

}  // namespace ballpark
