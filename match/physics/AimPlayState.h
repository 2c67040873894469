#pragma once
// AimPlayState: what the physics objects (the aim and pitch track of GObjectManager, the pitched
// ball) read of a match's play state, which lives above them; the play state answers it.
#include <cstdint>

#include "foundation/Engine.h"
#include "foundation/TEAM_TYPE.h"

namespace ballpark {

class PlayerCard;

class AimPlayState {
public:
    virtual ~AimPlayState() = default;
    // The user's team is the batting team.
    virtual bool IsMyTeamAttack() const = 0;
    // The user's team carries the batting flag (set on both teams when a half-inning is set up,
    // so it may lag a change of the batting side until then).
    virtual bool MyTeamBats() const = 0;
    // The fielding team's side.
    virtual TEAM_TYPE DefenseTeamType() const = 0;
    // The card of the current batter, or none.
    virtual const PlayerCard* CurrentBatterCard() const = 0;
    // The match (league) level of the match's settings; 0 without settings.
    virtual uint8_t MatchLevel() const = 0;
};

}  // namespace ballpark
