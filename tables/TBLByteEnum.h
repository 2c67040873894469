#pragma once
// An enumeration field that both file forms store as one byte (the text column parsed as a byte):
//
//     template <class IO>
//     void Serialize(IO& io) {
//         io(m_UID);
//         TBLByteEnum(io, m_Type);     // PACKAGE_SLOT_TYPE, one byte
//         io(m_Level);
//     }
// A byte outside the enumeration's names loads unchanged.
#include <cstdint>
#include <type_traits>

#include "foundation/Engine.h"

namespace ballpark {

template <class IO, class E>
void TBLByteEnum(IO& io, E& value) {
    static_assert(std::is_enum_v<E>);
    if constexpr (IO::IsReading) {
        std::uint8_t byte = 0;
        io(byte);
        value = static_cast<E>(byte);
    } else {
        io(static_cast<std::uint8_t>(value));
    }
}

}  // namespace ballpark
