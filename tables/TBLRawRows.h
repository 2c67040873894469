#pragma once
// TBLRawRows: the rows of a table file kept as they stand, for a table class that does not read its
// own columns yet. The text form keeps every line's fields as strings; the binary form keeps the
// bytes after the header, and writes them back unchanged. A text load keeps no binary rows, so the
// file it writes holds the header alone.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Engine.h"

namespace ballpark {

class TBLRawRows {
public:
    // Every line of the text resource, split into its fields; a missing resource is an error.
    void LoadText(const std::string& tblName);
    // The bytes after the 7-byte header; a missing resource leaves nothing (after the common warning),
    // a file shorter than the header is an error.
    void LoadBinary(const std::string& tblName);
    // The header and the kept binary rows.
    void SaveBinary(const std::string& path) const;
    void Clear();

    const std::vector<std::vector<std::string>>& TextRows() const { return m_TextRows; }
    const std::vector<std::uint8_t>& BinaryRows() const { return m_BinaryRows; }

private:
    std::vector<std::vector<std::string>> m_TextRows;
    std::vector<std::uint8_t> m_BinaryRows;
};

}  // namespace ballpark
