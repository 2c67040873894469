#pragma once
// The analytics adapter, created and cleared on first read of TINFO::singular().
// (Least form: the analytics work fills this class in place.)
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
