#pragma once
// BinaryReader / BinaryWriter with the runtime's semantics:
// - little-endian; bool is one byte (written 0 or 1, any non-zero byte reads as true);
// - float32/float64 as their IEEE bits;
// - strings: the BYTE count as a 7-bit encoded integer (low 7 bits first, high bit set on every
//   byte but the last; 0..127 one byte, 128..16383 two), then the bytes in the encoding the caller
//   names: UTF-8 (the default) or Unicode (UTF-16LE, no byte-order mark). A 200-unit UTF-16 string
//   is announced by 90 03 (400 bytes).
// Reading past the end throws EndOfStream; a length prefix larger than what is left throws
// EndOfStream before anything is allocated; a 7-bit integer longer than 5 bytes or overflowing
// 32 bits throws InvalidDataError. Strings are handed out as UTF-8 std::string; invalid bytes
// decode to U+FFFD.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/io/Stream.h"

namespace engine {

enum class Encoding {
    UTF8,
    Unicode,  // UTF-16LE
};

// The bytes of the text in the encoding.
std::vector<std::uint8_t> EncodeText(std::string_view utf8, Encoding encoding);
std::string DecodeText(const std::uint8_t* bytes, std::size_t count, Encoding encoding);

class BinaryReader {
public:
    // Reads from a stream the caller keeps alive.
    explicit BinaryReader(Stream& stream, Encoding encoding = Encoding::UTF8);
    // Reads from its own memory stream over the bytes.
    explicit BinaryReader(std::vector<std::uint8_t> bytes, Encoding encoding = Encoding::UTF8);

    Stream& BaseStream() { return *m_stream; }
    Encoding encoding() const { return m_encoding; }
    std::int64_t Position() const { return m_memory ? m_memory->Position() : m_stream->Position(); }
    void Position(std::int64_t position) { m_stream->Position(position); }
    std::int64_t Length() const { return m_memory ? m_memory->Length() : m_stream->Length(); }
    std::int64_t Remaining() const { return m_stream->Remaining(); }
    // True while the position is before the end of the data.
    bool HasMore() const { return m_memory ? m_memory->ReadLeft() > 0 : m_stream->Position() < m_stream->Length(); }
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) { return m_stream->Seek(offset, origin); }
    void Close() { m_stream->Close(); }

    bool ReadBoolean() { return ReadByte() != 0; }
    std::uint8_t ReadByte() { return ReadLittle<std::uint8_t>(); }
    std::int8_t ReadSByte() { return ReadLittle<std::int8_t>(); }
    std::int16_t ReadInt16() { return ReadLittle<std::int16_t>(); }
    std::uint16_t ReadUInt16() { return ReadLittle<std::uint16_t>(); }
    std::int32_t ReadInt32() { return ReadLittle<std::int32_t>(); }
    std::uint32_t ReadUInt32() { return ReadLittle<std::uint32_t>(); }
    std::int64_t ReadInt64() { return ReadLittle<std::int64_t>(); }
    std::uint64_t ReadUInt64() { return ReadLittle<std::uint64_t>(); }
    float ReadSingle() { return ReadLittle<float>(); }
    double ReadDouble() { return ReadLittle<double>(); }
    // Exactly `count` bytes (EndOfStream when fewer are left; checked before allocating).
    std::vector<std::uint8_t> ReadBytes(std::int64_t count);
    // Exactly `count` bytes into `dst`.
    void ReadExactly(std::uint8_t* dst, std::size_t count);
    // One character in the reader's encoding, as a UTF-16 unit (a character above U+FFFF is refused).
    char16_t ReadChar();
    // A 7-bit length-prefixed string in the reader's encoding.
    std::string ReadString();
    // The same with the encoding named for this one string.
    std::string ReadString(Encoding encoding);
    // Steps over a 7-bit length-prefixed string without decoding it (the same checks as reading it).
    void SkipString();
    // `byteCount` bytes decoded as text (no prefix): fixed-width and 16-bit counted strings.
    std::string ReadText(std::size_t byteCount, Encoding encoding);

    std::int32_t Read7BitEncodedInt();
    std::int64_t Read7BitEncodedInt64();

private:
    // One little-endian value: straight from memory when the stream is a memory stream with the
    // bytes left (one bounds check, no call through the stream), else through the stream.
    template <class T>
    T ReadLittle() {
        std::uint8_t buffer[sizeof(T)];
        const std::uint8_t* bytes = buffer;
        if (m_memory && m_memory->ReadLeft() >= sizeof(T)) {
            bytes = m_memory->ReadCursor();
            m_memory->Skip(sizeof(T));
        } else {
            ReadFromStream(buffer, sizeof(T));
        }
        std::uint64_t bits = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) bits |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
        if constexpr (std::is_same_v<T, float>) {
            return std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        } else if constexpr (std::is_same_v<T, double>) {
            return std::bit_cast<double>(bits);
        } else {
            return static_cast<T>(static_cast<std::make_unsigned_t<T>>(bits));
        }
    }
    // Exactly count bytes of a value through the stream; EndOfStream when fewer are left.
    void ReadFromStream(std::uint8_t* dst, std::size_t count);
    void Require(std::size_t count, const char* what) const;

    std::unique_ptr<MemoryStream> m_owned;
    Stream* m_stream;
    MemoryStream* m_memory;  // m_stream when it is a memory stream: values are taken from it directly
    Encoding m_encoding;
};

class BinaryWriter {
public:
    // Writes to a stream the caller keeps alive.
    explicit BinaryWriter(Stream& stream, Encoding encoding = Encoding::UTF8);
    // Writes to its own growable memory stream (read back with ToArray()).
    explicit BinaryWriter(Encoding encoding = Encoding::UTF8);

    Stream& BaseStream() { return *m_stream; }
    Encoding encoding() const { return m_encoding; }
    std::int64_t Position() const { return m_stream->Position(); }
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) { return m_stream->Seek(offset, origin); }
    void Flush() { m_stream->Flush(); }
    void Close() { m_stream->Close(); }
    // The bytes written so far (own memory stream, or the memory stream it writes to).
    std::vector<std::uint8_t> ToArray() const;

    void WriteBoolean(bool value);
    void WriteByte(std::uint8_t value);
    void WriteSByte(std::int8_t value);
    void WriteInt16(std::int16_t value);
    void WriteUInt16(std::uint16_t value);
    void WriteInt32(std::int32_t value);
    void WriteUInt32(std::uint32_t value);
    void WriteInt64(std::int64_t value);
    void WriteUInt64(std::uint64_t value);
    void WriteSingle(float value);
    void WriteDouble(double value);
    void WriteBytes(const std::uint8_t* bytes, std::size_t count);
    void WriteBytes(const std::vector<std::uint8_t>& bytes) { WriteBytes(bytes.data(), bytes.size()); }
    void WriteChar(char16_t value);
    // 7-bit encoded byte count, then the text in the writer's (or the named) encoding.
    void WriteString(std::string_view utf8);
    void WriteString(std::string_view utf8, Encoding encoding);
    // The text's bytes only, no prefix.
    void WriteText(std::string_view utf8, Encoding encoding);

    void Write7BitEncodedInt(std::int32_t value);
    void Write7BitEncodedInt64(std::int64_t value);

    // Overloads in the runtime's style; each picks the width of its exact argument type.
    void Write(bool v) { WriteBoolean(v); }
    void Write(std::uint8_t v) { WriteByte(v); }
    void Write(std::int8_t v) { WriteSByte(v); }
    void Write(std::int16_t v) { WriteInt16(v); }
    void Write(std::uint16_t v) { WriteUInt16(v); }
    void Write(std::int32_t v) { WriteInt32(v); }
    void Write(std::uint32_t v) { WriteUInt32(v); }
    void Write(std::int64_t v) { WriteInt64(v); }
    void Write(std::uint64_t v) { WriteUInt64(v); }
    void Write(float v) { WriteSingle(v); }
    void Write(double v) { WriteDouble(v); }
    void Write(std::string_view s) { WriteString(s); }
    void Write(const std::string& s) { WriteString(s); }
    void Write(const char* s) { WriteString(s); }
    void Write(char) = delete;  // ambiguous between a byte and a character: say which

private:
    template <class T>
    void WriteLittle(T value);

    std::unique_ptr<MemoryStream> m_owned;
    Stream* m_stream;
    Encoding m_encoding;
};

}  // namespace engine
