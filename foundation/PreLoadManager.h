#pragma once
// The object, sound and texture caches, reached as R27_GLOBAL::CACHE_MANAGER().
// (Least form: the cache work fills this class in place.)
#include "foundation/Engine.h"

namespace ballpark {

class PreLoadManager {
public:
    PreLoadManager() = default;
    virtual ~PreLoadManager() = default;
    void Initialize() { m_bInitialized = true; }
    bool IsInitialized() const { return m_bInitialized; }

private:
    bool m_bInitialized = false;
};

}  // namespace ballpark
