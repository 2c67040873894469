#pragma once
// Daily missions, reached as R27_GLOBAL::MISSION_MANAGER().
// It holds no missions: Initialize only marks it ready.
#include "foundation/Engine.h"

namespace ballpark {

class MissionManager {
public:
    MissionManager() = default;
    virtual ~MissionManager() = default;
    // Creates the empty containers.
    void Initialize() { m_bInitialized = true; }
    bool IsInitialized() const { return m_bInitialized; }

private:
    bool m_bInitialized = false;
};

}  // namespace ballpark
