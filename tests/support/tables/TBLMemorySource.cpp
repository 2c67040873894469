/*
 * Builds a table's text form, from fields to rows to lines to bytes, and looks files up by exact
 * name.
 */
#include "support/tables/TBLMemorySource.h"

#include "tables/TBLText.h"

namespace ballpark {

std::string TBLTestRow(std::initializer_list<std::string> fields) {
    std::string row;
    // A flag, not row.empty(), so that an empty first field still gets its separator.
    bool first = true;
    for (const std::string& field : fields) {
        if (!first) row += TBL_FIELD_SEPARATOR;
        row += field;
        first = false;
    }
    return row;
}

std::string TBLTestLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += lines[i];
    }
    return text;
}

std::vector<std::uint8_t> TBLTestBytes(const std::string& text) { return {text.begin(), text.end()}; }

// Returns a copy, which LoadTable moves from without touching the stored file. A stored empty file
// gives an empty vector, not nullopt.
std::optional<TBLSource::Bytes> TBLMemorySource::Find(const std::string& name) const {
    auto found = m_files.find(name);
    if (found == m_files.end()) return std::nullopt;
    return found->second;
}

}  // namespace ballpark
