#pragma once
// GroundManager (TINFO::GROUND_MANAGER(), made empty after patching): the stadium and its dugouts,
// which a match loads at set-up (the match's StadiumOutlet). No stadium is built yet: a load only
// keeps the ground number asked for, no dugout is built, and there is nothing to remove.
#include <cstdint>

#include "foundation/Engine.h"
#include "match/framework/StadiumOutlet.h"

namespace ballpark {

class GroundManager : public StadiumOutlet {
public:
    GroundManager() = default;
    ~GroundManager() override = default;

    // The stadium of a ground number (a home team's ground, or a match grade's).
    void InitializeFromHomeTeamUID(uint32_t groundNo) override { m_GroundNo = groundNo; }
    // The ground number last asked for; 0 before any.
    uint32_t GROUND_NO() const { return m_GroundNo; }

    // The dugouts: there are none to build.
    void BuildDugout(const TBAEPlayInfo& /*play*/) override {}
    // Remove the loaded stadium / dugouts: none is loaded.
    void Destory() override {}
    void DestoryDugout() override {}

private:
    uint32_t m_GroundNo = 0;
};

}  // namespace ballpark
