/*
 * Turns numbers and text into little-endian bytes and back, over a Stream that is either borrowed
 * from the caller or owned as a MemoryStream. When the reader's stream is a memory stream, a
 * second pointer to it lets values and strings come straight from its cursor; otherwise they go
 * through Require and ReadExactly. Both pointers share one position, so the two paths can be
 * mixed. A string travels as a 7-bit byte count followed by the output of EncodeText, which
 * DecodeText turns back. The bytes carry no type marks, so a reader must repeat the writer's
 * sequence of calls and encodings.
 */
#include "engine/io/Binary.h"

#include <bit>
#include <cstring>

#include "engine/text/Utf.h"

namespace engine {

// The UTF-8 branch cleans the text first, so the result can differ in length from the argument. A
// caller that writes a count must take it from the returned bytes, as WriteString does.
std::vector<std::uint8_t> EncodeText(std::string_view utf8, Encoding encoding) {
    if (encoding == Encoding::Unicode) return Utf8ToUtf16LeBytes(utf8);
    std::string clean = SanitizeUtf8(utf8);
    return std::vector<std::uint8_t>(clean.begin(), clean.end());
}

std::string DecodeText(const std::uint8_t* bytes, std::size_t count, Encoding encoding) {
    if (encoding == Encoding::Unicode) return Utf16LeBytesToUtf8(bytes, count);
    return SanitizeUtf8(std::string_view(reinterpret_cast<const char*>(bytes), count));
}

// ---- BinaryReader -------------------------------------------------------------------------------

BinaryReader::BinaryReader(Stream& stream, Encoding encoding)
    : m_stream(&stream), m_memory(dynamic_cast<MemoryStream*>(&stream)), m_encoding(encoding) {}

// The initialisers rely on the member order in the class: m_owned is declared first, so m_stream
// and m_memory can take its pointer. Moving m_owned below them would make them read it before it
// is set.
BinaryReader::BinaryReader(std::vector<std::uint8_t> bytes, Encoding encoding)
    : m_owned(std::make_unique<MemoryStream>(std::move(bytes))),
      m_stream(m_owned.get()),
      m_memory(m_owned.get()),
      m_encoding(encoding) {}

// Checks without moving, so a failed check leaves the position where it was. The memory test
// settles the common case early, and the message is built only on failure, with `what` naming the
// item that was wanted.
void BinaryReader::Require(std::size_t count, const char* what) const {
    if (m_memory && m_memory->ReadLeft() >= count) return;
    std::int64_t left = m_stream->Remaining();
    if (static_cast<std::uint64_t>(left) < count)
        throw EndOfStream(std::string("Unable to read beyond the end of the stream: ") + what + " needs " +
                          std::to_string(count) + " bytes at position " + std::to_string(m_stream->Position()) +
                          ", " + std::to_string(left) + " left");
}

void BinaryReader::ReadExactly(std::uint8_t* dst, std::size_t count) {
    Require(count, "read");
    std::size_t got = 0;
    // One Read may deliver fewer bytes than asked, so the loop goes on from dst + got. If 10 bytes
    // arrive as 6 and then 4, the second call asks for 4 at dst + 6.
    while (got < count) {
        std::size_t n = m_stream->Read(dst + got, count - got);
        // Zero means the stream ended although Require had counted enough bytes. Without the throw
        // the loop would never finish.
        if (n == 0) throw EndOfStream("Unable to read beyond the end of the stream");
        got += n;
    }
}

void BinaryReader::ReadFromStream(std::uint8_t* dst, std::size_t count) {
    // ReadExactly checks again, but this first check makes the message speak of a value instead of
    // a plain read.
    Require(count, "a value");
    ReadExactly(dst, count);
}

std::vector<std::uint8_t> BinaryReader::ReadBytes(std::int64_t count) {
    // Must precede the cast to size_t, where -1 would become the largest possible count.
    if (count < 0) throw InvalidDataError("ReadBytes count cannot be negative: " + std::to_string(count));
    Require(static_cast<std::size_t>(count), "ReadBytes");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count));
    if (count > 0) ReadExactly(bytes.data(), bytes.size());
    return bytes;
}

char16_t BinaryReader::ReadChar() {
    if (m_encoding == Encoding::Unicode) return static_cast<char16_t>(ReadUInt16());
    std::uint8_t lead = ReadByte();
    // The high bits of the lead byte give the number of bytes to follow: 0x41 gives 0, 0xC3 gives
    // 1, 0xE2 gives 2, 0xF0 gives 3. A stray continuation byte such as 0x80, or anything from 0xF8
    // up, gives -1 and is used up as one replacement character.
    int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0) return static_cast<char16_t>(kReplacementChar);
    std::string seq(1, static_cast<char>(lead));
    for (int i = 0; i < extra; ++i) {
        // A byte that does not continue the sequence stays for the next read.
        std::int64_t at = m_stream->Position();
        int b = m_stream->ReadByte();
        if (b < 0) throw EndOfStream("Unable to read beyond the end of the stream: cut character");
        // With C3 41 in the data, 41 fails this test: this call returns the replacement character
        // and the next one reads 'A'.
        if ((b & 0xC0) != 0x80) {
            m_stream->Position(at);
            break;
        }
        seq.push_back(static_cast<char>(b));
    }
    std::u16string units = Utf8ToUtf16(seq);
    // Comes before the size test so that bad bytes yield a replacement character, while a valid
    // character needing two units throws below. F0 9F 98 80 is such a character, and its four
    // bytes are already consumed by then.
    if (units.empty() || units[0] == kReplacementChar) return static_cast<char16_t>(kReplacementChar);
    if (units.size() != 1)
        throw InvalidDataError("ReadChar: the character at position " + std::to_string(m_stream->Position()) +
                               " does not fit one UTF-16 unit");
    return units[0];
}

std::int32_t BinaryReader::Read7BitEncodedInt() {
    std::uint32_t result = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        std::uint8_t b = ReadByte();
        // Four bytes have filled 28 bits, so the fifth may hold only the top 4. The limit also
        // rules out a continuation bit, so a sixth byte is never read. FF FF FF FF 0F is accepted
        // and gives -1.
        if (shift == 28 && b > 0x0F)
            throw InvalidDataError("Too many bytes in what should have been a 7-bit encoded Int32");
        // Groups arrive lowest first: AC 02 gives 44 + (2 << 7) = 300.
        result |= static_cast<std::uint32_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) return static_cast<std::int32_t>(result);
    }
    throw InvalidDataError("Too many bytes in what should have been a 7-bit encoded Int32");
}

std::int64_t BinaryReader::Read7BitEncodedInt64() {
    std::uint64_t result = 0;
    for (int shift = 0; shift < 70; shift += 7) {
        std::uint8_t b = ReadByte();
        // Nine bytes have filled 63 bits, so the tenth can add only the last one and must be 0 or
        // 1.
        if (shift == 63 && b > 0x01)
            throw InvalidDataError("Too many bytes in what should have been a 7-bit encoded Int64");
        result |= static_cast<std::uint64_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) return static_cast<std::int64_t>(result);
    }
    throw InvalidDataError("Too many bytes in what should have been a 7-bit encoded Int64");
}

std::string BinaryReader::ReadString() { return ReadString(m_encoding); }

namespace {

// The 7-bit byte count of a string (a negative one is InvalidDataError); `at` is where it began.
// A count below 128 is one byte, taken straight from memory when the reader reads from memory.
std::int32_t ReadStringLength(BinaryReader& reader, MemoryStream* memory, std::int64_t& at) {
    at = reader.Position();
    // The emptiness test guards the dereference after it. An exhausted stream or a first byte of
    // 0x80 or more falls through to the general decoder, which throws or reads the longer count.
    if (memory && memory->ReadLeft() > 0 && *memory->ReadCursor() < 0x80) {
        const std::int32_t length = *memory->ReadCursor();
        memory->Skip(1);
        return length;
    }
    const std::int32_t length = reader.Read7BitEncodedInt();
    // A five-byte count can set the sign bit. The callers cast the length to size_t, where a
    // negative one would turn huge.
    if (length < 0)
        throw InvalidDataError("Invalid string length " + std::to_string(length) + " at position " + std::to_string(at));
    return length;
}

}  // namespace

void BinaryReader::SkipString() {
    std::int64_t at = 0;
    const std::int32_t length = ReadStringLength(*this, m_memory, at);
    // Checked before moving, so a cut string does not push the position past the data. The prefix
    // has been consumed even when this throws.
    Require(static_cast<std::size_t>(length), "a string");
    if (m_memory)
        m_memory->Skip(static_cast<std::size_t>(length));
    else
        m_stream->Position(m_stream->Position() + length);
}

std::string BinaryReader::ReadString(Encoding encoding) {
    std::int64_t at = 0;
    const std::int32_t length = ReadStringLength(*this, m_memory, at);
    const std::int64_t left = m_memory ? static_cast<std::int64_t>(m_memory->ReadLeft()) : m_stream->Remaining();
    // The position is already past the prefix here, so `at` is what lets the message point to the
    // start of the string.
    if (length > left)
        throw EndOfStream("String length " + std::to_string(length) + " at position " + std::to_string(at) +
                          " exceeds the " + std::to_string(left) + " bytes left");
    if (m_memory) {
        // The cursor must be taken before Skip moves it beyond the text. The bytes are then
        // decoded in place, without a buffer in between.
        const std::uint8_t* bytes = m_memory->ReadCursor();
        m_memory->Skip(static_cast<std::size_t>(length));
        return DecodeText(bytes, static_cast<std::size_t>(length), encoding);
    }
    return ReadText(static_cast<std::size_t>(length), encoding);
}

// The count is in bytes, not characters: a 16-byte Unicode field holds 8 UTF-16 units.
std::string BinaryReader::ReadText(std::size_t byteCount, Encoding encoding) {
    Require(byteCount, "a string");
    if (m_memory) {
        const std::uint8_t* bytes = m_memory->ReadCursor();
        m_memory->Skip(byteCount);
        return DecodeText(bytes, byteCount, encoding);
    }
    std::vector<std::uint8_t> bytes(byteCount);
    if (byteCount > 0) ReadExactly(bytes.data(), byteCount);
    return DecodeText(bytes.data(), bytes.size(), encoding);
}

// ---- BinaryWriter -------------------------------------------------------------------------------

BinaryWriter::BinaryWriter(Stream& stream, Encoding encoding) : m_stream(&stream), m_encoding(encoding) {}

BinaryWriter::BinaryWriter(Encoding encoding)
    : m_owned(std::make_unique<MemoryStream>()), m_stream(m_owned.get()), m_encoding(encoding) {}

// The kind of stream is found at call time, since the writer, unlike the reader, keeps no separate
// memory pointer.
std::vector<std::uint8_t> BinaryWriter::ToArray() const {
    if (auto* memory = dynamic_cast<const MemoryStream*>(m_stream)) return memory->ToArray();
    throw IoError("BinaryWriter::ToArray needs a memory stream");
}

// The body is here and not in the header, so it can be instantiated only in this source file, by
// the Write methods below.
template <class T>
void BinaryWriter::WriteLittle(T value) {
    std::uint64_t bits;
    if constexpr (std::is_same_v<T, float>) {
        bits = std::bit_cast<std::uint32_t>(value);
    } else if constexpr (std::is_same_v<T, double>) {
        bits = std::bit_cast<std::uint64_t>(value);
    } else {
        // The unsigned type of the same width keeps the sign from spreading into the upper bits:
        // an int16 of -2 becomes 0xFFFE and is written FE FF.
        bits = static_cast<std::make_unsigned_t<T>>(value);
    }
    std::uint8_t bytes[sizeof(T)];
    // Shifting fixes the byte order whatever the machine's own is: 0x01020304 is written 04 03 02
    // 01.
    for (std::size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    m_stream->Write(bytes, sizeof(T));
}

void BinaryWriter::WriteBoolean(bool value) { WriteByte(value ? 1 : 0); }
void BinaryWriter::WriteByte(std::uint8_t value) { WriteLittle(value); }
void BinaryWriter::WriteSByte(std::int8_t value) { WriteLittle(value); }
void BinaryWriter::WriteInt16(std::int16_t value) { WriteLittle(value); }
void BinaryWriter::WriteUInt16(std::uint16_t value) { WriteLittle(value); }
void BinaryWriter::WriteInt32(std::int32_t value) { WriteLittle(value); }
void BinaryWriter::WriteUInt32(std::uint32_t value) { WriteLittle(value); }
void BinaryWriter::WriteInt64(std::int64_t value) { WriteLittle(value); }
void BinaryWriter::WriteUInt64(std::uint64_t value) { WriteLittle(value); }
void BinaryWriter::WriteSingle(float value) { WriteLittle(value); }
void BinaryWriter::WriteDouble(double value) { WriteLittle(value); }

void BinaryWriter::WriteBytes(const std::uint8_t* bytes, std::size_t count) {
    // An empty vector may hand over a null data(), which this test keeps from the stream.
    if (count > 0) m_stream->Write(bytes, count);
}

void BinaryWriter::WriteChar(char16_t value) {
    if (m_encoding == Encoding::Unicode) {
        WriteUInt16(value);
        return;
    }
    // The unit is converted on its own, so the two halves of a surrogate pair are never joined
    // here. Characters above U+FFFF belong in WriteString or WriteText.
    std::string utf8 = Utf16ToUtf8(std::u16string_view(&value, 1));
    WriteBytes(reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size());
}

void BinaryWriter::WriteString(std::string_view utf8) { WriteString(utf8, m_encoding); }

void BinaryWriter::WriteString(std::string_view utf8, Encoding encoding) {
    std::vector<std::uint8_t> bytes = EncodeText(utf8, encoding);
    // The prefix is a signed 32-bit count, so a larger size would read back as negative. The test
    // runs before the first write, so a refusal leaves the stream untouched.
    if (bytes.size() > 0x7FFFFFFF) throw IoError("String too long to write");
    Write7BitEncodedInt(static_cast<std::int32_t>(bytes.size()));
    WriteBytes(bytes);
}

void BinaryWriter::WriteText(std::string_view utf8, Encoding encoding) { WriteBytes(EncodeText(utf8, encoding)); }

void BinaryWriter::Write7BitEncodedInt(std::int32_t value) {
    // Unsigned, so the shift brings in zeros and the loop ends for negative values too: -1 takes
    // five bytes. For 300 the loop writes AC (0x2C plus the flag), then 300 >> 7 = 2 is written as
    // 02.
    std::uint32_t v = static_cast<std::uint32_t>(value);
    while (v >= 0x80) {
        WriteByte(static_cast<std::uint8_t>(v | 0x80));
        v >>= 7;
    }
    WriteByte(static_cast<std::uint8_t>(v));
}

// Small non-negative values get the same bytes as in the 32-bit form, but a negative one takes ten
// bytes, which Read7BitEncodedInt refuses.
void BinaryWriter::Write7BitEncodedInt64(std::int64_t value) {
    std::uint64_t v = static_cast<std::uint64_t>(value);
    while (v >= 0x80) {
        WriteByte(static_cast<std::uint8_t>(v | 0x80));
        v >>= 7;
    }
    WriteByte(static_cast<std::uint8_t>(v));
}

}  // namespace engine
