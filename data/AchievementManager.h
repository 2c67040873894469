#pragma once
// Achievements and honour ranks, reached as R27_GLOBAL::ACHIEVEMENT_MANAGER().
// It holds no achievements: Initialize only marks it ready.
#include "foundation/Engine.h"

namespace ballpark {

class AchievementManager {
public:
    AchievementManager() = default;
    virtual ~AchievementManager() = default;
    // Creates the empty containers.
    void Initialize() { m_bInitialized = true; }
    bool IsInitialized() const { return m_bInitialized; }

private:
    bool m_bInitialized = false;
};

}  // namespace ballpark
