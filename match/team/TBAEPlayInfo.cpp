#include "match/team/TBAEPlayInfo.h"

namespace ballpark {

namespace {

int Side(TEAM_TYPE eTeamType) {
    int side = static_cast<int>(eTeamType);
    return side >= 0 && side <= 1 ? side : -1;
}

}  // namespace

void TBAEPlayInfo::SetMatchInfo(const MATCH_INFO* matchInfo) {
    m_MatchInfo = matchInfo;
    for (int side = 0; side < 2; ++side) {
        const MATCH_TEAM_INFO* team = matchInfo ? matchInfo->m_TeamInfo[side].get() : nullptr;
        m_TeamName[side] = team ? team->m_TeamName : std::string();
    }
}

void TBAEPlayInfo::CreateTeam(TEAM_TYPE eTeamType, const TBDTeam* team) {
    int side = Side(eTeamType);
    if (side >= 0) m_TeamData[side] = team;
}

const TBDTeam* TBAEPlayInfo::GetTeamData(TEAM_TYPE eTeamType) const {
    int side = Side(eTeamType);
    return side >= 0 ? m_TeamData[side] : nullptr;
}

TBAETeam* TBAEPlayInfo::GetTeam(TEAM_TYPE eTeamType) const {
    int side = Side(eTeamType);
    return side >= 0 ? m_Team[static_cast<size_t>(side)].get() : nullptr;
}

const std::string& TBAEPlayInfo::GetTeamName(TEAM_TYPE eTeamType) const {
    static const std::string empty;
    int side = Side(eTeamType);
    return side >= 0 ? m_TeamName[side] : empty;
}

}  // namespace ballpark
