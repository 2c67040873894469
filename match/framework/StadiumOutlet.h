#pragma once
// StadiumOutlet: the stadium of a match as the match framework and the modes reach it, above them
// in the presentation: loaded for a ground number when a mode sets its match up, its dugouts built
// with both teams, and both removed when the match lets its mode go. The registry hands out the
// client's (TINFO::STADIUM_OUTLET(): the ground manager, none before it exists).
#include <cstdint>

#include "foundation/Engine.h"

namespace ballpark {

class MATCH_INFO;
class TBAEPlayInfo;

class StadiumOutlet {
public:
    virtual ~StadiumOutlet() = default;

    // The stadium of a ground number (a home team's ground, or a match grade's).
    virtual void InitializeFromHomeTeamUID(uint32_t groundNo) = 0;
    // The dugouts of a stadium number, with the players of both teams of the play state dressed by
    // the match settings.
    virtual void BuildDugout(const MATCH_INFO& mInfo, const TBAEPlayInfo& tplayinfo, uint32_t stadiumNo) = 0;
    // The loaded stadium, and the loaded dugouts, removed.
    virtual void Destory() = 0;
    virtual void DestoryDugout() = 0;
    // The ground display: its home-run view while bHomerun, the normal view otherwise.
    virtual void ActionDisplay(bool bHomerun) = 0;
};

}  // namespace ballpark
