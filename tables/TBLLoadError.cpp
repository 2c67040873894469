/*
 * Turns a line, field or byte offset into a position string and joins it with the table and cause
 * into the exception's message.
 */
#include "tables/TBLLoadError.h"

namespace ballpark {

namespace {

std::string BuildMessage(const std::string& table, const std::string& where, const std::string& what) {
    std::string text = "table " + table;
    if (!where.empty()) text += ", " + where;
    return text + ": " + what;
}

}  // namespace

TBLLoadError::TBLLoadError(const std::string& table, const std::string& where, const std::string& what)
    : std::runtime_error(BuildMessage(table, where, what)), m_table(table), m_where(where) {}

TBLLoadError TBLLoadError::AtLine(const std::string& table, int line, const std::string& what) {
    return TBLLoadError(table, "line " + std::to_string(line), what);
}

TBLLoadError TBLLoadError::AtField(const std::string& table, int line, std::size_t field, const std::string& what) {
    return TBLLoadError(table, "line " + std::to_string(line) + ", field " + std::to_string(field), what);
}

TBLLoadError TBLLoadError::AtOffset(const std::string& table, std::size_t offset, const std::string& what) {
    return TBLLoadError(table, "offset " + std::to_string(offset), what);
}

}  // namespace ballpark
