#pragma once
// The pitch and swing parameter state, reached as R27_GLOBAL::TB_PARAM().
// (Least form: the physics work fills this class in place.)
#include "foundation/Engine.h"

namespace ballpark {

class TBParameter {
public:
    TBParameter() = default;
    virtual ~TBParameter() = default;
};

}  // namespace ballpark
