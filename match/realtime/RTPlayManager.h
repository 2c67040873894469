#pragma once
// The online match manager, reached as TINFO::RTPLAY().
// (Least form: the real-time match work fills this class in place.)
#include "foundation/Engine.h"

namespace ballpark {

class RTPlayManager {
public:
    RTPlayManager() = default;
    virtual ~RTPlayManager() = default;
};

}  // namespace ballpark
