#pragma once
// The button and control ids (BTC_TYPE): what a button binding reports to its handler and the
// handlers switch on. The vocabulary numbers 0 to 1083; this list holds the ids the client's
// handlers name, each with its fixed number, and grows with the screens and modes that handle more.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE BTC_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/BTC_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// A control name that a template or code gives and the id list lacks.
class UnknownControlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The id of a control name (exact case, or a decimal number); UnknownControlError naming the text
// otherwise.
BTC_TYPE ParseControlId(const std::string& name);

}  // namespace ballpark
