#pragma once
// GroundManager (TINFO::GROUND_MANAGER(), made empty after patching): the stadium and its dugouts,
// which a match loads at set-up. No stadium is built yet: a load only keeps the ground number asked
// for, and there is nothing to remove.
#include <cstdint>

#include "foundation/Engine.h"

namespace ballpark {

class GroundManager {
public:
    GroundManager() = default;
    virtual ~GroundManager() = default;

    // The stadium of a ground number (a home team's ground, or a match grade's).
    virtual void InitializeFromHomeTeamUID(uint32_t groundNo) { m_GroundNo = groundNo; }
    // The ground number last asked for; 0 before any.
    uint32_t GROUND_NO() const { return m_GroundNo; }

    // Remove the loaded stadium / dugouts: none is loaded.
    virtual void Destory() {}
    virtual void DestoryDugout() {}

private:
    uint32_t m_GroundNo = 0;
};

}  // namespace ballpark
