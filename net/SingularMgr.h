#pragma once
// The analytics adapter, created and cleared on first read of TINFO::singular().
// It sends no events; Clear counts its calls.
#include "foundation/Engine.h"

namespace ballpark {

class SingularMgr {
public:
    SingularMgr() = default;
    virtual ~SingularMgr() = default;
    void Clear() { ++m_nClearCount; }
    int ClearCount() const { return m_nClearCount; }

private:
    int m_nClearCount = 0;
};

}  // namespace ballpark
