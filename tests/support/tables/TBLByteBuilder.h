/*
 * Chains typed writes into one BinaryWriter; each call returns the builder, so the order of the
 * calls is the order of the bytes.
 */
#pragma once
// Hand-made bytes of a binary table file, little-endian, strings as a 7-bit byte count and UTF-16LE:
//
//     Bytes file = TBLByteBuilder().Header().U32(5).U8(1).F32(1.5f).Str("name").Bytes();
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/io/Binary.h"

namespace ballpark {

class TBLByteBuilder {
public:
    // Seven bytes, so the first field after it starts at offset 7.
    TBLByteBuilder& Header() { return Raw({0x00, 0x00, 0x00, 0x00, 0x5A, 0x52, 0x58}); }
    // Keeps the low eight bits only: U8(256) writes 0 and U8(-1) writes 255.
    TBLByteBuilder& U8(int value) { m_writer.WriteByte(static_cast<std::uint8_t>(value)); return *this; }
    TBLByteBuilder& I32(std::int32_t value) { m_writer.WriteInt32(value); return *this; }
    TBLByteBuilder& U32(std::uint32_t value) { m_writer.WriteUInt32(value); return *this; }
    // Four bytes per value, in list order; an empty list writes nothing.
    TBLByteBuilder& F32(std::initializer_list<float> values) {
        for (float v : values) m_writer.WriteSingle(v);
        return *this;
    }
    TBLByteBuilder& Str(const std::string& text) { m_writer.WriteString(text, engine::Encoding::Unicode); return *this; }
    TBLByteBuilder& Raw(std::initializer_list<std::uint8_t> bytes) {
        for (std::uint8_t b : bytes) m_writer.WriteByte(b);
        return *this;
    }
    std::vector<std::uint8_t> Bytes() const { return m_writer.ToArray(); }

private:
    engine::BinaryWriter m_writer{engine::Encoding::Unicode};
};

}  // namespace ballpark
