#pragma once
// StackHelper: texts naming a place in the source, for error reports.
//
//     StackHelper::ReportError("bad slot")  -> "Error: bad slot, File: foundation/Foo.cpp, nLine: 42"
//
// The place is the call site (the compiler's source location), or the one given: a helper that
// reports for its own caller passes its std::source_location on.
#include <cstdint>
#include <source_location>
#include <string>

#include "foundation/Engine.h"

namespace ballpark {

class StackHelper {
public:
    static std::string ReportError(const std::string& Message,
                                   const std::source_location& where = std::source_location::current());
    // The line number of the place; the file name of the place, empty when none is known.
    static int32_t LineNumber(const std::source_location& where = std::source_location::current());
    static std::string FileName(const std::source_location& where = std::source_location::current());
};

}  // namespace ballpark
