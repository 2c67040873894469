#include "tables/TBLBinary.h"
#include "tables/TBLLoadStats.h"

#include "engine/io/File.h"
#include "foundation/Debug.h"
#include "tables/TBLSource.h"

namespace ballpark {

TBLBinaryIn::TBLBinaryIn(std::string table, std::vector<std::uint8_t> bytes)
    : m_table(std::move(table)), m_reader(std::move(bytes), engine::Encoding::Unicode) {}

void TBLBinaryIn::SkipHeader() {
    if (Length() - Position() < TBL_BIN_HEADER_SIZE) {
        throw TBLLoadError::AtOffset(m_table, Position(),
                                     "the data ends inside the 7-byte header (" + std::to_string(Length()) +
                                         " bytes in all)");
    }
    m_reader.Position(m_reader.Position() + static_cast<std::int64_t>(TBL_BIN_HEADER_SIZE));
    m_rowStart = Position();
}

void TBLBinaryIn::BeginRow() {
    m_rowStart = Position();
    ++m_rowCount;
    TBLLoadStats::CountRow();
}

void TBLBinaryIn::Fail(const std::string& what) const {
    const std::string row = m_rowCount > 0 ? "row " + std::to_string(m_rowCount) + ": " : "";
    throw TBLLoadError::AtOffset(m_table, m_rowStart, row + what);
}

void TBLBinaryIn::FailCut(const std::string& what) const {
    Fail("the data ends inside the row at byte " + std::to_string(Position()) + " of " + std::to_string(Length()) +
         " (" + what + ")");
}

std::optional<std::vector<std::uint8_t>> TBLBinary::Load(const std::string& tblName) {
    std::optional<std::vector<std::uint8_t>> bytes = TBLSource::Current().LoadTable(tblName);
    if (!bytes) {
        Debug::LogWarning(" LoadTable :   " + tblName);
        TBLLoadStats::NoteMissing(tblName);
    }
    return bytes;
}

std::optional<TBLBinaryIn> TBLBinary::Open(const std::string& tblName) {
    std::optional<std::vector<std::uint8_t>> bytes = Load(tblName);
    if (!bytes) return std::nullopt;
    return TBLBinaryIn(tblName, std::move(*bytes));
}

std::vector<std::uint8_t> TBLBinary::Header() { return {0x00, 0x00, 0x00, 0x00, 0x5A, 0x52, 0x58}; }

void TBLBinary::WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    engine::File::WriteAllBytes(path, bytes);
}

}  // namespace ballpark
