#pragma once
// VsTeamSource: the team data's way to the real-time opponent's side as the other client sent it
// (the real-time match manager answers it; TINFO::VS_TEAM hands it out).
#include <vector>

#include "foundation/Engine.h"

namespace ballpark {

class PlayerCard;

class VsTeamSource {
public:
    virtual ~VsTeamSource() = default;

    // Whether the opponent's team base info has arrived.
    virtual bool HasVsTeamBaseInfo() const = 0;
    // The opponent's cards: three pitchers, then nine batters in batting order (borrowed).
    virtual std::vector<PlayerCard*> VsTeamGetPlayerCardList() const = 0;
};

}  // namespace ballpark
