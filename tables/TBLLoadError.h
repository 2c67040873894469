#pragma once
// TBLLoadError: a table file that cannot be loaded (missing text resource, a field that does not
// parse or does not fit its type, a short row, a duplicate id, data that ends inside a binary row).
// The message names the table's resource and the line (text form) or the byte offset (binary form).
#include <cstddef>
#include <stdexcept>
#include <string>

#include "foundation/Engine.h"

namespace ballpark {

class TBLLoadError : public std::runtime_error {
public:
    // where: "line 3, field 2", "offset 23" or empty.
    TBLLoadError(const std::string& table, const std::string& where, const std::string& what);

    static TBLLoadError AtLine(const std::string& table, int line, const std::string& what);
    static TBLLoadError AtField(const std::string& table, int line, std::size_t field, const std::string& what);
    static TBLLoadError AtOffset(const std::string& table, std::size_t offset, const std::string& what);

    const std::string& table() const { return m_table; }
    const std::string& where() const { return m_where; }

private:
    std::string m_table;
    std::string m_where;
};

}  // namespace ballpark
