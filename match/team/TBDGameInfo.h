#pragma once
// The match data of both sides.
// It makes the two sides by game mode, empty: no players are built from the match info.
#include <array>
#include <cstdint>
#include <memory>

#include "foundation/Engine.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/TEAM_TYPE.h"
#include "match/team/TBDTeam.h"

namespace ballpark {

class TBDGameInfo {
public:
    TBDGameInfo() = default;
    virtual ~TBDGameInfo() = default;

    void Initialize() {}
    // Destroys both sides' data.
    void Destroy();
    // Builds one side's data from the match info by its game mode; an unexpected mode logs an error
    // and builds nothing.
    void CreateTeam(const MATCH_INFO& matchInfo, TEAM_TYPE eTeamType, uint8_t controlType);
    // Rebuilds both sides from the match info for a rematch, home first, each with its entry's control
    // type.
    void ReMatch(const MATCH_INFO& matchInfo);

    TBDTeam* AWAY_TEAM() const { return m_Team[0].get(); }
    TBDTeam* HOME_TEAM() const { return m_Team[1].get(); }
    // The side's data; none for a value that is not a side.
    TBDTeam* GetTeam(TEAM_TYPE eTeamType) const;

private:
    std::array<std::unique_ptr<TBDTeam>, 2> m_Team;
};

}  // namespace ballpark
