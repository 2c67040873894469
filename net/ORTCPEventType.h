#pragma once
// What the transport's queues carry to the main thread. The transport raises Connected,
// Disconnected, ForceDisconnected, ConnectionRefused and DataReceived; the others are never raised.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE ORTCPEventType
#define ENUM_BASE int32_t
#define ENUM_DEF "net/ORTCPEventType.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
