/*
 * Builds the common stream helpers on the virtual position, length and read calls, and gives those
 * calls two backings: a byte vector and a C stdio file. A memory stream is marked growable or
 * fixed when it is made, and its writes and SetLength obey that mark. A file stream takes its read
 * and write rights from the mode; once closed it throws on use, except that Flush and Close then
 * do nothing.
 */
#include "engine/io/Stream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

namespace engine {

std::int64_t Stream::Seek(std::int64_t offset, SeekOrigin origin) {
    std::int64_t base = origin == SeekOrigin::Begin ? 0 : origin == SeekOrigin::Current ? Position() : Length();
    // The first test keeps the sum from overflowing. With a length of 10, -3 from End gives 7 and
    // -11 throws; a target past the end is left to Position.
    if ((offset > 0 && base > std::numeric_limits<std::int64_t>::max() - offset) || base + offset < 0)
        throw IoError("Seek before the beginning of the stream");
    Position(base + offset);
    return Position();
}

int Stream::ReadByte() {
    std::uint8_t b = 0;
    // A read byte comes back as 0 to 255, so 0xFF is 255 and cannot be taken for the end.
    return Read(&b, 1) == 1 ? b : -1;
}

std::int64_t Stream::Remaining() const {
    std::int64_t left = Length() - Position();
    // The position may lie past the end, which counts as nothing left, not as a negative number.
    return left > 0 ? left : 0;
}

MemoryStream::MemoryStream(std::vector<std::uint8_t> bytes) : m_data(std::move(bytes)), m_expandable(false) {}

MemoryStream::MemoryStream(const std::uint8_t* bytes, std::size_t count)
    : m_data(bytes, bytes + count), m_expandable(false) {}

MemoryStream MemoryStream::FixedSize(std::size_t size) { return MemoryStream(std::vector<std::uint8_t>(size)); }

MemoryStream MemoryStream::WithCapacity(std::size_t capacity) {
    MemoryStream stream;
    // Only room is reserved: the length stays 0 until something is written.
    stream.m_data.reserve(capacity);
    return stream;
}

void MemoryStream::Position(std::int64_t position) {
    if (position < 0) throw IoError("Stream position cannot be negative");
    // The position may lie past the end; reads there return nothing and writes extend (when growable).
    m_position = static_cast<std::size_t>(position);
}

std::size_t MemoryStream::Read(std::uint8_t* dst, std::size_t count) {
    // Leaving here also keeps the subtraction below from wrapping when the position is past the
    // end.
    if (m_position >= m_data.size()) return 0;
    std::size_t n = std::min(count, m_data.size() - m_position);
    if (n > 0) std::memcpy(dst, m_data.data() + m_position, n);
    m_position += n;
    return n;
}

void MemoryStream::Write(const std::uint8_t* src, std::size_t count) {
    if (count == 0) return;
    if (count > std::numeric_limits<std::size_t>::max() - m_position) throw IoError("Memory stream too long");
    std::size_t end = m_position + count;
    // A refused write changes neither bytes nor position. Growing zero-fills any gap: 4 bytes
    // written at position 8 of a 5-byte stream make it 12 long, with bytes 5 to 7 zero. The source
    // must not lie in this stream's own buffer, as the resize may move it.
    if (end > m_data.size()) {
        if (!m_expandable)
            throw IoError("Memory stream is not expandable: writing " + std::to_string(count) + " bytes at " +
                          std::to_string(m_position) + " of " + std::to_string(m_data.size()));
        m_data.resize(end);
    }
    std::memcpy(m_data.data() + m_position, src, count);
    m_position = end;
}

void MemoryStream::SetLength(std::int64_t length) {
    if (length < 0) throw IoError("Stream length cannot be negative");
    if (!m_expandable) throw IoError("Memory stream is not expandable");
    m_data.resize(static_cast<std::size_t>(length));
    if (m_position > m_data.size()) m_position = m_data.size();
}

namespace {

std::string ErrnoText() { return std::strerror(errno); }

}  // namespace

FileStream::FileStream(const std::string& path, FileMode mode) : m_path(path) {
    const char* flags = "rb";
    switch (mode) {
        case FileMode::Open: flags = "rb"; m_canRead = true; break;
        case FileMode::Create: flags = "wb"; m_canWrite = true; break;
        case FileMode::Append: flags = "ab"; m_canWrite = true; break;
        case FileMode::OpenOrCreate:
            m_canRead = m_canWrite = true;
            // Tried first because "w+b" would empty an existing file. On a stream open both ways,
            // stdio needs a positioning call between reading and writing.
            m_file = std::fopen(path.c_str(), "r+b");
            if (!m_file && errno == ENOENT) m_file = std::fopen(path.c_str(), "w+b");
            if (!m_file) throw IoError("Cannot open '" + path + "': " + ErrnoText());
            return;
    }
    m_file = std::fopen(path.c_str(), flags);
    if (!m_file) {
        // In the writing modes the same errno points to a missing folder, so they throw a plain
        // IoError.
        if (errno == ENOENT && mode == FileMode::Open) throw FileNotFoundError("File not found: '" + path + "'");
        throw IoError("Cannot open '" + path + "': " + ErrnoText());
    }
}

FileStream::~FileStream() {
    // A failed last flush goes unreported here; call Close() to learn of it.
    if (m_file) std::fclose(m_file);
}

void FileStream::RequireOpen() const {
    if (!m_file) throw IoError("File stream '" + m_path + "' is closed");
}

std::int64_t FileStream::Position() const {
    RequireOpen();
    return static_cast<std::int64_t>(std::ftell(m_file));
}

void FileStream::Position(std::int64_t position) {
    RequireOpen();
    if (position < 0) throw IoError("Stream position cannot be negative");
    if (std::fseek(m_file, static_cast<long>(position), SEEK_SET) != 0) throw IoError("Cannot seek in '" + m_path + "'");
}

std::int64_t FileStream::Length() const {
    RequireOpen();
    // The length is found by seeking to the end, so the position is saved and put back.
    long here = std::ftell(m_file);
    std::fseek(m_file, 0, SEEK_END);
    long end = std::ftell(m_file);
    std::fseek(m_file, here, SEEK_SET);
    return static_cast<std::int64_t>(end);
}

std::size_t FileStream::Read(std::uint8_t* dst, std::size_t count) {
    RequireOpen();
    if (!m_canRead) throw IoError("File stream '" + m_path + "' is not readable");
    return std::fread(dst, 1, count, m_file);
}

void FileStream::Write(const std::uint8_t* src, std::size_t count) {
    RequireOpen();
    if (!m_canWrite) throw IoError("File stream '" + m_path + "' is not writable");
    // Success may only mean that stdio has buffered the bytes; a full disk can show up later, in
    // Flush or Close.
    if (count > 0 && std::fwrite(src, 1, count, m_file) != count)
        throw IoError("Cannot write to '" + m_path + "': " + ErrnoText());
}

void FileStream::Flush() {
    if (m_file && std::fflush(m_file) != 0) throw IoError("Cannot write to '" + m_path + "': " + ErrnoText());
}

void FileStream::Close() {
    if (m_file) {
        int rc = std::fclose(m_file);
        // Cleared before the throw: fclose ends the handle even when it fails, so the destructor
        // must not close it again.
        m_file = nullptr;
        if (rc != 0) throw IoError("Cannot close '" + m_path + "': " + ErrnoText());
    }
}

}  // namespace engine
