#pragma once
// ReStartManager (TINFO::restart_mgr(), made on first use): whether the client is on its first start;
// the version request marks the first start as over (Start). Nothing reads the flag.
#include "foundation/Engine.h"

namespace ballpark {

class ReStartManager {
public:
    ReStartManager() = default;
    virtual ~ReStartManager() = default;

    void Start() { m_bFristStart = false; }
    bool FRIST_START() const { return m_bFristStart; }

    bool m_bFristStart = true;
};

}  // namespace ballpark
