/*
 * Passes a table's rows through uninterpreted, leaving line splitting and header handling to the
 * common readers and writer.
 */
#include "tables/TBLRawRows.h"

#include "tables/TBLBinary.h"
#include "tables/TBLText.h"

namespace ballpark {

// Appends to the text rows already held, whereas LoadBinary replaces its block, so Clear has to
// come before a repeated text load.
void TBLRawRows::LoadText(const std::string& tblName) {
    TBLText::ForEachRow(tblName, [&](const TBLTextRow& row) {
        std::vector<std::string> fields;
        fields.reserve(row.FieldCount());
        for (std::size_t i = 0; i < row.FieldCount(); ++i) fields.push_back(row.String(i));
        m_TextRows.push_back(std::move(fields));
    });
}

void TBLRawRows::LoadBinary(const std::string& tblName) {
    std::optional<TBLBinaryIn> in = TBLBinary::Open(tblName);
    if (!in) return;
    in->SkipHeader();
    in->BeginRow();
    // With the 7-byte header skipped, a 107-byte resource leaves 100 bytes to keep.
    m_BinaryRows = in->ReadBytes(in->Length() - in->Position());
}

void TBLRawRows::SaveBinary(const std::string& path) const {
    TBLBinary::Write(path, [&](TBLBinaryOut& out) { out.Writer().WriteBytes(m_BinaryRows); });
}

void TBLRawRows::Clear() {
    m_TextRows.clear();
    m_BinaryRows.clear();
}

}  // namespace ballpark
