#pragma once
// The current match and a stack of earlier ones, reached as TINFO::TMATCH_MANAGER().
// (Least form: the match framework work fills this class in place.)
#include "foundation/Engine.h"

namespace ballpark {

class TMatchManager {
public:
    TMatchManager() = default;
    virtual ~TMatchManager() = default;
    void Initialize() {}
};

}  // namespace ballpark
