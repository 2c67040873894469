#pragma once
// Restart state of the client, created on first read of TINFO::restart_mgr().
// It holds the first-start flag only.
#include "foundation/Engine.h"

namespace ballpark {

class ReStartManager {
public:
    ReStartManager() = default;
    virtual ~ReStartManager() = default;

    bool m_bFristStart = true;
};

}  // namespace ballpark
