#pragma once
// What a mail box delivery brought, as the mail box shows it: stackable goods and equipment.
#include <cstdint>

#include "foundation/Engine.h"

namespace ballpark {

class RECVED_STACKITEM {
public:
    // The ids a tally gives the money of a delivery: gold (points), gems, and the further amount of
    // the mail box's receipt. (The pack faces' money icons are picture numbers, not these.)
    static constexpr std::uint32_t kGoldItemID = 40000001;
    static constexpr std::uint32_t kGemItemID = 40000002;
    static constexpr std::uint32_t kFurtherItemID = 41100000;

    // The item table id of stackable goods, or one of the money ids above.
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
