#pragma once
// Byte streams with the runtime's shape: a position, a length, Seek, Read/Write. MemoryStream is a
// growable buffer (or a fixed one over given bytes); FileStream reads or writes a file.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class IoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reading past the end of the data (a cut record, a length prefix larger than what is left).
class EndOfStream : public IoError {
public:
    using IoError::IoError;
};

// Bytes that cannot be what they claim to be (a 7-bit integer of more than 5 bytes, a negative length).
class InvalidDataError : public IoError {
public:
    using IoError::IoError;
};

class FileNotFoundError : public IoError {
public:
    using IoError::IoError;
};

enum class SeekOrigin { Begin, Current, End };

class Stream {
public:
    virtual ~Stream() = default;

    virtual std::int64_t Position() const = 0;
    virtual void Position(std::int64_t position) = 0;
    virtual std::int64_t Length() const = 0;
    // Reads up to `count` bytes; returns how many were read (0 at the end).
    virtual std::size_t Read(std::uint8_t* dst, std::size_t count) = 0;
    virtual void Write(const std::uint8_t* src, std::size_t count) = 0;
    virtual void Flush() {}
    virtual void Close() {}

    std::int64_t Seek(std::int64_t offset, SeekOrigin origin);
    // The next byte, or -1 at the end.
    int ReadByte();
    void WriteByte(std::uint8_t value) { Write(&value, 1); }
    std::int64_t Remaining() const;
};

class MemoryStream final : public Stream {
public:
    // An empty, growable stream.
    MemoryStream() = default;
    // A stream over these bytes: its length is fixed, as over a given buffer in the runtime; writes
    // may overwrite but not go past the end (IoError).
    explicit MemoryStream(std::vector<std::uint8_t> bytes);
    MemoryStream(const std::uint8_t* bytes, std::size_t count);
    // A fixed-size stream of `size` zero bytes (a fixed send or sync buffer).
    static MemoryStream FixedSize(std::size_t size);
    // An empty, growable stream with room for `capacity` bytes before it grows.
    static MemoryStream WithCapacity(std::size_t capacity);

    std::int64_t Position() const override { return static_cast<std::int64_t>(m_position); }
    void Position(std::int64_t position) override;
    std::int64_t Length() const override { return static_cast<std::int64_t>(m_data.size()); }
    std::size_t Read(std::uint8_t* dst, std::size_t count) override;
    void Write(const std::uint8_t* src, std::size_t count) override;
    // Growable streams only: truncates or zero-extends; the position is clamped.
    void SetLength(std::int64_t length);

    // Bytes the stream holds room for without growing (kept when the length is set back to 0).
    std::size_t Capacity() const { return m_data.capacity(); }
    std::vector<std::uint8_t> ToArray() const { return m_data; }
    // For readers that take bytes straight from memory: the bytes at the position, how many are
    // left there, and a step past bytes taken (at most ReadLeft()).
    const std::uint8_t* ReadCursor() const { return m_data.data() + m_position; }
    std::size_t ReadLeft() const { return m_position < m_data.size() ? m_data.size() - m_position : 0; }
    void Skip(std::size_t count) { m_position += count; }
    const std::vector<std::uint8_t>& buffer() const { return m_data; }
    bool expandable() const { return m_expandable; }

private:
    std::vector<std::uint8_t> m_data;
    std::size_t m_position = 0;
    bool m_expandable = true;
};

enum class FileMode {
    Open,          // read an existing file (FileNotFoundError when missing)
    Create,        // write a new file, replacing any file there
    Append,        // write at the end, creating the file when missing
    OpenOrCreate,  // read and write, creating the file when missing
};

class FileStream : public Stream {
public:
    FileStream(const std::string& path, FileMode mode);
    ~FileStream() override;
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    std::int64_t Position() const override;
    void Position(std::int64_t position) override;
    std::int64_t Length() const override;
    std::size_t Read(std::uint8_t* dst, std::size_t count) override;
    void Write(const std::uint8_t* src, std::size_t count) override;
    void Flush() override;
    void Close() override;

    const std::string& path() const { return m_path; }

private:
    void RequireOpen() const;

    std::string m_path;
    std::FILE* m_file = nullptr;
    bool m_canRead = false;
    bool m_canWrite = false;
};

}  // namespace engine
