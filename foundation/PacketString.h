#pragma once
// Packet strings as the servers' records carry them: a uint16 byte count, then UTF-16LE text.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/io/Binary.h"
#include "foundation/Engine.h"

namespace ballpark {

inline std::string ReadPacketString(BinaryReader& in) {
    const std::uint16_t count = in.ReadUInt16();
    return in.ReadText(count, Encoding::Unicode);
}

// std::length_error for a text of more than 65535 bytes.
inline void WritePacketString(BinaryWriter& out, const std::string& text) {
    const std::vector<std::uint8_t> bytes = EncodeText(text, Encoding::Unicode);
    if (bytes.size() > 0xFFFF) throw std::length_error("a packet string holds at most 65535 bytes");
    out.WriteUInt16(static_cast<std::uint16_t>(bytes.size()));
    out.WriteBytes(bytes);
}

}  // namespace ballpark
