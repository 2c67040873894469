#pragma once
// A row field kept in memory as one type and stored in both file forms as another (an enumeration
// held as int32 and written as one byte), for a row's Serialize function:
//
//     TBLFieldAs<std::uint8_t>(io, m_Skin);        // CS_SKIN_TYPE in memory, a byte in the files
//
// The text form parses the column as the stored type (range-checked as that type), the binary form
// reads and writes exactly the stored width.
#include <cstddef>

#include "foundation/Engine.h"

namespace ballpark {

template <class Stored, class IO, class T>
void TBLFieldAs(IO& io, T& value) {
    Stored stored = static_cast<Stored>(value);
    io(stored);
    if constexpr (IO::IsReading) value = static_cast<T>(stored);
}

// The same for every element of a fixed array.
template <class Stored, class IO, class Array>
void TBLFieldsAs(IO& io, Array& values) {
    for (auto& value : values) TBLFieldAs<Stored>(io, value);
}

}  // namespace ballpark
