#pragma once
// The analytics adapter, created and cleared on first read of TINFO::singular().
// It sends no events and holds nothing, so Clear has nothing to empty.
#include "foundation/Engine.h"

namespace ballpark {

class SingularMgr {
public:
    SingularMgr() = default;
    virtual ~SingularMgr() = default;
    void Clear() {}
};

}  // namespace ballpark
