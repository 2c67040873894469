#pragma once
// The binary form of the data tables: a 7-byte header (int32 0, then the magic "ZRX"), then the
// rows back to back to the end of the data, little-endian, strings as a 7-bit encoded byte count
// and UTF-16LE text. The reader never looks at the header; data that ends inside a row (or inside
// the header) is a TBLLoadError naming the table and the row's byte offset.
//
//     TBLBinary::ForEachRow(tblName, [&](TBLBinaryIn& in) {
//         SI_TEAM_COLOR_INFO info;
//         in(info.m_UID)(info.m_RValue)(info.m_GValue)(info.m_BValue);
//         ...
//     });
//     TBLBinary::Write(path, [&](TBLBinaryOut& out) { for (...) out(info.m_UID)(info.m_RValue)...; });
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/io/Binary.h"
#include "foundation/Engine.h"
#include "tables/TBLLoadError.h"
#include "tables/TBLLoadStats.h"

namespace ballpark {

inline constexpr std::size_t TBL_BIN_HEADER_SIZE = 7;

// Reads the fields of binary rows; also the reader of a row's Serialize function (see TBLRows.h).
// It reads the bytes in place (shared with the resource cache that holds them, never copied), each
// value with one comparison against what is left; a value, a string prefix or a string that the
// data cuts is a TBLLoadError at its row.
class TBLBinaryIn {
public:
    using SharedBytes = std::shared_ptr<const std::vector<std::uint8_t>>;

    static constexpr bool IsText = false;
    static constexpr bool IsReading = true;

    TBLBinaryIn(std::string table, SharedBytes bytes);

    const std::string& Table() const { return m_table; }
    std::size_t Position() const { return m_at; }
    std::size_t Length() const { return m_size; }
    // True while the position is before the end of the data.
    bool HasMore() const { return m_at < m_size; }

    // Skips the 7-byte header without looking at it; shorter data is an error.
    void SkipHeader();
    // Marks the start of the next row (for the offset and number in error messages).
    void BeginRow() {
        m_rowStart = m_at;
        ++m_rowCount;
        TBLLoadStats::CountRow();
    }
    // Number of rows begun so far, and where the current one begins.
    std::size_t RowCount() const { return m_rowCount; }
    std::size_t RowStart() const { return m_rowStart; }

    // One value: bool, integers, float, std::string (UTF-16LE), enumerations by their underlying type.
    template <class T>
    T Read() {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(Read<std::underlying_type_t<T>>());
        } else if constexpr (std::is_same_v<T, bool>) {
            return *Take(1, "a value") != 0;
        } else if constexpr (std::is_same_v<T, std::string>) {
            const std::size_t length = ReadStringLength();
            return engine::DecodeText(Take(length, "a string"), length, engine::Encoding::Unicode);
        } else if constexpr (std::is_integral_v<T> || std::is_same_v<T, float>) {
            const std::uint8_t* bytes = Take(sizeof(T), "a value");
            if constexpr (std::endian::native == std::endian::little) {
                T value;
                std::memcpy(&value, bytes, sizeof(T));
                return value;
            } else {
                std::uint64_t bits = 0;
                for (std::size_t i = 0; i < sizeof(T); ++i) bits |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
                if constexpr (std::is_same_v<T, float>)
                    return std::bit_cast<float>(static_cast<std::uint32_t>(bits));
                else
                    return static_cast<T>(static_cast<std::make_unsigned_t<T>>(bits));
            }
        } else {
            static_assert(sizeof(T) == 0, "no binary table encoding for this type");
        }
    }

    // Steps over one string field without decoding it (a cut one is the same error as reading it).
    void SkipString() { Take(ReadStringLength(), "a string"); }

    // Exactly count raw bytes.
    std::vector<std::uint8_t> ReadBytes(std::size_t count) {
        const std::uint8_t* bytes = Take(count, "raw bytes");
        return std::vector<std::uint8_t>(bytes, bytes + count);
    }

    // The next field into value; fixed arrays take one value per element, vectors (x, y, z) three.
    template <class T>
    TBLBinaryIn& operator()(T& value) {
        if constexpr (requires { value.size(); value[0]; } && !std::is_same_v<T, std::string>) {
            for (auto& element : value) (*this)(element);
        } else if constexpr (requires { value.x; value.y; value.z; }) {
            (*this)(value.x)(value.y)(value.z);
        } else {
            value = Read<T>();
        }
        return *this;
    }
    // Fields that only the text form has: nothing to read here.
    template <class T>
    TBLBinaryIn& TextOnly(T&) { return *this; }
    TBLBinaryIn& Skip(std::size_t = 1) { return *this; }
    template <class T>
    TBLBinaryIn& Check(const T&) { return *this; }

    // An error at the current row.
    [[noreturn]] void Fail(const std::string& what) const;

private:
    // The `count` bytes at the position, stepped past; fewer left is a cut row (`what` names what
    // was read).
    const std::uint8_t* Take(std::size_t count, const char* what) {
        if (count > m_size - m_at) FailShort(count, what);
        const std::uint8_t* bytes = m_data + m_at;
        m_at += count;
        return bytes;
    }
    // A string's 7-bit encoded byte count: one byte below 128 (the common case), else up to five;
    // a longer or negative one is an error at the row.
    std::size_t ReadStringLength() {
        if (m_at < m_size && m_data[m_at] < 0x80) return m_data[m_at++];
        return ReadLongStringLength();
    }
    std::size_t ReadLongStringLength();

    [[noreturn]] void FailShort(std::size_t count, const char* what) const;
    [[noreturn]] void FailCut(const std::string& what) const;

    std::string m_table;
    SharedBytes m_bytes;  // keeps m_data alive
    const std::uint8_t* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_at = 0;
    std::size_t m_rowStart = 0;
    std::size_t m_rowCount = 0;
};

// Writes the fields of binary rows; also the writer of a row's Serialize function.
class TBLBinaryOut {
public:
    static constexpr bool IsText = false;
    static constexpr bool IsReading = false;

    explicit TBLBinaryOut(engine::BinaryWriter& writer) : m_writer(writer) {}

    template <class T>
    TBLBinaryOut& operator()(const T& value) {
        if constexpr (requires { value.size(); value[0]; } && !std::is_same_v<T, std::string>) {
            for (const auto& element : value) (*this)(element);
        } else if constexpr (requires { value.x; value.y; value.z; }) {
            (*this)(value.x)(value.y)(value.z);
        } else if constexpr (std::is_enum_v<T>) {
            m_writer.Write(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_same_v<T, std::string>) {
            m_writer.WriteString(value, engine::Encoding::Unicode);
        } else {
            m_writer.Write(value);
        }
        return *this;
    }
    template <class T>
    TBLBinaryOut& TextOnly(const T&) { return *this; }
    TBLBinaryOut& Skip(std::size_t = 1) { return *this; }
    template <class T>
    TBLBinaryOut& Check(const T&) { return *this; }

    engine::BinaryWriter& Writer() { return m_writer; }

private:
    engine::BinaryWriter& m_writer;
};

class TBLBinary {
public:
    // The binary resource from the current table source (its bytes shared, not copied), or null
    // after the warning " LoadTable :   " + name.
    static TBLBinaryIn::SharedBytes Load(const std::string& tblName);
    // A reader over the resource, or nothing when it is missing (after the warning).
    static std::optional<TBLBinaryIn> Open(const std::string& tblName);

    // The common form: skips the header and calls fn(TBLBinaryIn&) once per row while data is left.
    template <class Fn>
    static void ForEachRow(TBLBinaryIn& in, Fn&& fn) {
        in.SkipHeader();
        while (in.HasMore()) {
            in.BeginRow();
            fn(in);
        }
    }
    // Loads tblName and reads it in the common form; false when the resource is missing.
    template <class Fn>
    static bool ForEachRow(const std::string& tblName, Fn&& fn) {
        std::optional<TBLBinaryIn> in = Open(tblName);
        if (!in) return false;
        ForEachRow(*in, std::forward<Fn>(fn));
        return true;
    }

    // The 7 header bytes: int32 0 and "ZRX".
    static std::vector<std::uint8_t> Header();

    // Builds the file image (header, then what fn(TBLBinaryOut&) writes) and writes it to the path,
    // replacing any file there.
    template <class Fn>
    static void Write(const std::string& path, Fn&& fn) {
        engine::BinaryWriter writer(engine::Encoding::Unicode);
        writer.WriteBytes(Header());
        TBLBinaryOut out(writer);
        fn(out);
        WriteFile(path, writer.ToArray());
    }

    // Writes bytes to the path, replacing any file there (engine::IoError when it cannot).
    static void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);
};

}  // namespace ballpark
