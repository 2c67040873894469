#pragma once
// The social-network adapter, reached as R27_GLOBAL::FB_MANAGER().
// It holds the profile cache that Initailize empties; it signs in to nothing.
#include <map>
#include <string>

#include "foundation/Engine.h"

namespace ballpark {

class FaceBookManager {
public:
    FaceBookManager() = default;
    virtual ~FaceBookManager() = default;
    // Creates the cache of social profiles and starts the SDK.
    void Initailize() {
        m_ProfileCache.clear();
        m_bInitialized = true;
    }
    bool IsInitialized() const { return m_bInitialized; }

    std::map<std::string, std::string> m_ProfileCache;

private:
    bool m_bInitialized = false;
};

}  // namespace ballpark
