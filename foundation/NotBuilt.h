#pragma once
// NotBuilt: the error of an operation whose work is not built yet, where the caller cannot go on
// without it. The unfinished classes are listed in the README ("What the system does not do (yet)").
//
//     throw NotBuilt("CWSeasonInstace: the season instance job");   // "... is not built"
#include <stdexcept>
#include <string>
#include <string_view>

#include "foundation/Engine.h"

namespace ballpark {

class NotBuilt : public std::logic_error {
public:
    explicit NotBuilt(std::string_view what) : std::logic_error(std::string(what) + " is not built") {}
};

}  // namespace ballpark
