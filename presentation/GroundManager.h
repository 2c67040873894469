#pragma once
// The stadium ground and dugouts, TINFO::GROUND_MANAGER().
// (Least form: the presentation work fills this class in place.)
#include "foundation/Engine.h"

namespace ballpark {

class GroundManager {
public:
    GroundManager() = default;
    virtual ~GroundManager() = default;
};

}  // namespace ballpark
