#pragma once
// What a mail box delivery brought, as the mail box shows it: stackable goods and equipment.
#include <cstdint>

#include "foundation/Engine.h"

namespace ballpark {

class RECVED_STACKITEM {
public:
    // The item table id for stackable goods (40000001 points, 40000002 gems).
    std::uint32_t nItemUID = 0;
    std::uint32_t nItemCount = 0;  // amount received

    void Initialize() {
        nItemUID = 0;
        nItemCount = 0;
    }
};

class RECVED_EQUIPITEM {
public:
    std::uint32_t nItemUID = 0;  // unique id of the received equipment item
    std::uint8_t btGrade = 0;

    void Initialize() {
        nItemUID = 0;
        btGrade = 0;
    }
};

}  // namespace ballpark
