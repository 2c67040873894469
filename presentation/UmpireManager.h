#pragma once
// The umpires, TINFO::UP_MANAGER().
// (Least form: the presentation work fills this class in place.)
#include "foundation/Engine.h"

namespace ballpark {

class UmpireManager {
public:
    UmpireManager() = default;
    virtual ~UmpireManager() = default;
};

}  // namespace ballpark
