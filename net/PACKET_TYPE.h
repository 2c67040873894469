#pragma once
// Packet ids of the game protocol (16 bits on the wire) and the encryption kinds of a frame:
// PACKET_ENCRYPT_NONE (10) leaves the body as written, PACKET_ENCRYPT_AESCIPHER (26) is AES-128 in
// ECB mode with PKCS#7 padding under the run's key, PACKET_ENCRYPT_XOR (42) is every body byte XOR
// the frame's sequence number.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE PACKET_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "net/PACKET_TYPE.def"
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE PACKET_ENCRYPT_TYPE
#define ENUM_BASE uint8_t
#define ENUM_DEF "net/PACKET_ENCRYPT_TYPE.def"
#include "engine/enum/EnumDefine.inc"

}  // namespace ballpark
