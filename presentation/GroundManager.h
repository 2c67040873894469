#pragma once
// The stadium ground and dugouts, TINFO::GROUND_MANAGER().
// It shows nothing: the class holds nothing.
#include "foundation/Engine.h"

namespace ballpark {

class GroundManager {
public:
    GroundManager() = default;
    virtual ~GroundManager() = default;
};

}  // namespace ballpark
