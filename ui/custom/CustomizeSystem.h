#pragma once
// Team emblems, uniforms and player looks, reached as TINFO::CUST_SYSTEM().
// It holds nothing.
#include "foundation/Engine.h"

namespace ballpark {

class CustomizeSystem {
public:
    CustomizeSystem() = default;
    virtual ~CustomizeSystem() = default;
};

}  // namespace ballpark
