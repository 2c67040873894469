#include "match/team/TBDGameInfo.h"

#include "foundation/LOG_MANAGER.h"

namespace ballpark {

void TBDGameInfo::Destroy() {
    m_Team[0].reset();
    m_Team[1].reset();
}

void TBDGameInfo::CreateTeam(const MATCH_INFO& matchInfo, TEAM_TYPE eTeamType, uint8_t controlType) {
    int side = static_cast<int>(eTeamType);
    if (side < 0 || side > 1) return;
    switch (matchInfo.m_eGameMode) {
        case GAME_MODE::eGM_QRB9_AIPLAY:
        case GAME_MODE::eGM_QRB9_RTPLAY:
        case GAME_MODE::eGM_QRB9_RTPLAY_AI:
        case GAME_MODE::eGM_TUT_BATTER:
            m_Team[side] = std::make_unique<TBDTeam>(eTeamType, controlType);
            break;
        default:
            LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "TBDGameInfo CreateTeam Error!! GAME_MODE = " +
                                                           std::to_string(static_cast<int>(matchInfo.m_eGameMode)));
            break;
    }
}

void TBDGameInfo::ReMatch(const MATCH_INFO& matchInfo) {
    Destroy();
    if (const MATCH_TEAM_INFO* home = matchInfo.HOME_TEAM()) CreateTeam(matchInfo, TEAM_TYPE::eTM_HOME, home->CONTROL_TYPE());
    if (const MATCH_TEAM_INFO* away = matchInfo.AWAY_TEAM()) CreateTeam(matchInfo, TEAM_TYPE::eTM_AWAY, away->CONTROL_TYPE());
}

TBDTeam* TBDGameInfo::GetTeam(TEAM_TYPE eTeamType) const {
    int side = static_cast<int>(eTeamType);
    return side >= 0 && side <= 1 ? m_Team[side].get() : nullptr;
}

}  // namespace ballpark
