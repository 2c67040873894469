#pragma once
// TBDGameInfo: the match team data of both sides (away 0, home 1), built from the match info before
// the match starts and read by the teams in play for the whole match.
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

    bool Initialize() { return true; }
    // Destroys both sides' data and drops them.
    void Destroy();
    // Makes a new side at its team-type index from its entry of the match info, by the game mode and
    // the side's control type: the user's side from his cards (AI and real-time play), the other
    // side from the default line-up (AI play, the batting tutorial) or from the real-time opponent's
    // cards (real-time play). Another game mode logs "TBDGameInfo CreateTeam Error!! GAME_MODE = "
    // with the mode and leaves the side empty. True when the side holds its players.
    bool CreateTeam(const MATCH_INFO& matchInfo, TEAM_TYPE eTeamType, CONTROL_TYPE eControlType);
    // Each side takes its new starting pitcher from its new entry of the match info.
    void ReMatch(const MATCH_INFO& matchInfo);
    void LogLineUPPlayer(TEAM_TYPE /*eTeamType*/) const {}

    TBDTeam* AWAY_TEAM() const { return m_PlayTeam[0].get(); }
    TBDTeam* HOME_TEAM() const { return m_PlayTeam[1].get(); }
    // The side's data; none for a value that is not a side or a side not made.
    TBDTeam* GetTeam(TEAM_TYPE eTeamType) const;

private:
    std::array<std::unique_ptr<TBDTeam>, 2> m_PlayTeam;
};

}  // namespace ballpark
