#include "foundation/StackHelper.h"

namespace ballpark {

std::string StackHelper::ReportError(const std::string& Message, const std::source_location& where) {
    return "Error: " + Message + ", File: " + FileName(where) + ", nLine: " + std::to_string(LineNumber(where));
}

int32_t StackHelper::LineNumber(const std::source_location& where) { return static_cast<int32_t>(where.line()); }

std::string StackHelper::FileName(const std::source_location& where) {
    const char* file = where.file_name();
    return file ? std::string(file) : std::string();
}

}  // namespace ballpark
