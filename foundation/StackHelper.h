#pragma once
// StackHelper: texts naming a place in the source, for error reports.
//
//     StackHelper::ReportError("bad slot")  -> "Error: bad slot, File: foundation/Foo.cpp, nLine: 42"
//
// The place is the call site (the compiler's source location), or the one given: a helper that
// reports for its own caller passes its SourceLocation on.
#include <cstdint>
#include <string>
#include <version>

#include "foundation/Engine.h"

#if defined(__cpp_lib_source_location)
#include <source_location>
#endif

namespace ballpark {

#if defined(__cpp_lib_source_location)
using SourceLocation = std::source_location;
#else
// The standard library has no source location with this compiler (its builtin is missing): the
// same interface from the compiler's older file and line builtins.
class SourceLocation {
public:
    static constexpr SourceLocation current(const char* file = __builtin_FILE(), const char* function = __builtin_FUNCTION(),
                                            std::uint_least32_t line = __builtin_LINE()) noexcept {
        SourceLocation where;
        where.m_file = file;
        where.m_function = function;
        where.m_line = line;
        return where;
    }
    constexpr std::uint_least32_t line() const noexcept { return m_line; }
    constexpr std::uint_least32_t column() const noexcept { return 0; }
    constexpr const char* file_name() const noexcept { return m_file; }
    constexpr const char* function_name() const noexcept { return m_function; }

private:
    const char* m_file = "";
    const char* m_function = "";
    std::uint_least32_t m_line = 0;
};
#endif

class StackHelper {
public:
    static std::string ReportError(const std::string& Message,
                                   const SourceLocation& where = SourceLocation::current());
    // The line number of the place; the file name of the place, empty when none is known.
    static int32_t LineNumber(const SourceLocation& where = SourceLocation::current());
    static std::string FileName(const SourceLocation& where = SourceLocation::current());
};

}  // namespace ballpark
