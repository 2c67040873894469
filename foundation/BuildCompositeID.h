#pragma once
// Two 32-bit ids packed into one 64-bit id: the first in the low half, the second in the high half.
// UI events carry their parameter this way (event low, parameter high), and player records are keyed
// by a team's database key (low) and a card table id (high).
#include <cstdint>

#include "foundation/Engine.h"

namespace ballpark {

struct CompositeID {
    uint32_t teamID = 0;  // low 32 bits
    uint32_t cardID = 0;  // high 32 bits
};

struct CompositeLID {
    uint64_t LID = 0;
};

// A value with two views of the same 8 bytes: the pair of ids and the 64-bit id.
struct BuildCompositeID {
    CompositeLID lID;

    CompositeID cID() const {
        CompositeID id;
        ConvertToCID(lID.LID, id.teamID, id.cardID);
        return id;
    }
    void cID(const CompositeID& id) { lID.LID = ConvertToLID(id.teamID, id.cardID); }

    static constexpr uint64_t ConvertToLID(uint32_t value1, uint32_t value2) {
        return static_cast<uint64_t>(value1) | (static_cast<uint64_t>(value2) << 32);
    }
    static constexpr void ConvertToCID(uint64_t value, uint32_t& uID1, uint32_t& uID2) {
        uID1 = static_cast<uint32_t>(value & 0xFFFFFFFFu);
        uID2 = static_cast<uint32_t>(value >> 32);
    }
};

}  // namespace ballpark
