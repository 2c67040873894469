/*
 * Builds error texts from a source location; ReportError joins the message with the results of the
 * two getters.
 */
#include "foundation/StackHelper.h"

namespace ballpark {

std::string StackHelper::ReportError(const std::string& Message, const SourceLocation& where) {
    return "Error: " + Message + ", File: " + FileName(where) + ", nLine: " + std::to_string(LineNumber(where));
}

int32_t StackHelper::LineNumber(const SourceLocation& where) { return static_cast<int32_t>(where.line()); }

std::string StackHelper::FileName(const SourceLocation& where) {
    const char* file = where.file_name();
    // Constructing a std::string from a null pointer is undefined.
    return file ? std::string(file) : std::string();
}

}  // namespace ballpark
