/*
 * Opens binary table resources, steps over their header, decodes long string lengths and raises
 * the reader's errors. A load runs through Load, Open and SkipHeader, then BeginRow once per row;
 * error messages depend on the row start and count kept on that path. A missing resource gives an
 * empty result, cut data an exception.
 */
#include "tables/TBLBinary.h"
#include "tables/TBLLoadStats.h"

#include "engine/io/File.h"
#include "foundation/Debug.h"
#include "tables/TBLSource.h"

namespace ballpark {

// Null bytes become an empty vector, so m_bytes can be dereferenced below. m_bytes has to stay
// declared before m_data and m_size, which are initialised from it.
TBLBinaryIn::TBLBinaryIn(std::string table, SharedBytes bytes)
    : m_table(std::move(table)),
      m_bytes(bytes ? std::move(bytes) : std::make_shared<const std::vector<std::uint8_t>>()),
      m_data(m_bytes->data()),
      m_size(m_bytes->size()) {}

void TBLBinaryIn::SkipHeader() {
    if (Length() - Position() < TBL_BIN_HEADER_SIZE) {
        throw TBLLoadError::AtOffset(m_table, Position(),
                                     "the data ends inside the 7-byte header (" + std::to_string(Length()) +
                                         " bytes in all)");
    }
    m_at += TBL_BIN_HEADER_SIZE;
    // An error before the first BeginRow then reports the offset just after the header.
    m_rowStart = m_at;
}

void TBLBinaryIn::Fail(const std::string& what) const {
    // Rows count from 1; at 0 no row has begun and the number is left out.
    const std::string row = m_rowCount > 0 ? "row " + std::to_string(m_rowCount) + ": " : "";
    throw TBLLoadError::AtOffset(m_table, m_rowStart, row + what);
}

// Seven bits per byte, lowest group first: 0xAC 0x02 gives 44 + (2 << 7) = 300.
std::size_t TBLBinaryIn::ReadLongStringLength() {
    const std::size_t at = m_at;
    std::uint32_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        const std::uint8_t b = *Take(1, "a string length");
        // After 28 bits only four of the 32 are left, so a fifth byte above 0x0F cannot fit.
        if (shift == 28 && b > 0x0F) FailCut("too many bytes in the 7-bit encoded string length at byte " + std::to_string(at));
        length |= static_cast<std::uint32_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) {
            // A fifth byte of 0x08 or more sets bit 31, which makes the length negative.
            if (static_cast<std::int32_t>(length) < 0)
                FailCut("invalid string length " + std::to_string(static_cast<std::int32_t>(length)) + " at byte " +
                        std::to_string(at));
            return length;
        }
    }
    FailCut("too many bytes in the 7-bit encoded string length at byte " + std::to_string(at));
}

void TBLBinaryIn::FailShort(std::size_t count, const char* what) const {
    FailCut(std::string(what) + " needs " + std::to_string(count) + " bytes, " + std::to_string(m_size - m_at) + " left");
}

void TBLBinaryIn::FailCut(const std::string& what) const {
    Fail("the data ends inside the row at byte " + std::to_string(Position()) + " of " + std::to_string(Length()) +
         " (" + what + ")");
}

TBLBinaryIn::SharedBytes TBLBinary::Load(const std::string& tblName) {
    TBLBinaryIn::SharedBytes bytes = TBLSource::Current().LoadTable(tblName);
    if (!bytes) {
        Debug::LogWarning(" LoadTable :   " + tblName);
        TBLLoadStats::NoteMissing(tblName);
    }
    return bytes;
}

std::optional<TBLBinaryIn> TBLBinary::Open(const std::string& tblName) {
    TBLBinaryIn::SharedBytes bytes = Load(tblName);
    if (!bytes) return std::nullopt;
    return TBLBinaryIn(tblName, std::move(bytes));
}

std::vector<std::uint8_t> TBLBinary::Header() { return {0x00, 0x00, 0x00, 0x00, 0x5A, 0x52, 0x58}; }

void TBLBinary::WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    engine::File::WriteAllBytes(path, bytes);
}

}  // namespace ballpark
