#pragma once
// Restart state of the client, created on first read of TINFO::restart_mgr().
// (Least form: the match framework work fills this class in place.)
#include "foundation/Engine.h"

namespace ballpark {

class ReStartManager {
public:
    ReStartManager() = default;
    virtual ~ReStartManager() = default;

    bool m_bFristStart = true;
};

}  // namespace ballpark
