/*
 * Holds the match data of two sides in an array indexed by team type, and picks how each side is
 * built from the game mode and control type. CreateTeam installs a fresh side before filling it,
 * ReMatch changes only existing sides, and Destroy empties both slots.
 */
#include "match/team/TBDGameInfo.h"

#include "foundation/LOG_MANAGER.h"

namespace ballpark {

namespace {

// Turns a team type into an array index: 0 and 1 pass through, any other value gives -1, which
// callers test before indexing.
int Side(TEAM_TYPE eTeamType) {
    const int side = static_cast<int>(eTeamType);
    return side >= 0 && side <= 1 ? side : -1;
}

}  // namespace

void TBDGameInfo::Destroy() {
    for (auto& team : m_PlayTeam) {
        // Destory comes before the reset because it hands the players back to the object pool; the
        // side's destructor does not.
        if (team) team->Destory();
        team.reset();
    }
}

bool TBDGameInfo::CreateTeam(const MATCH_INFO& matchInfo, TEAM_TYPE eTeamType, CONTROL_TYPE eControlType) {
    const int side = Side(eTeamType);
    if (side < 0) return false;
    auto team = std::make_unique<TBDTeam>();
    team->Initialize();
    TBDTeam* made = team.get();
    // A side already in this slot returns its players to the pool before the assignment below
    // deletes it. The pointer taken above stays valid, since moving the owner does not move the
    // team.
    if (m_PlayTeam[static_cast<std::size_t>(side)]) m_PlayTeam[static_cast<std::size_t>(side)]->Destory();
    m_PlayTeam[static_cast<std::size_t>(side)] = std::move(team);

    const MATCH_TEAM_INFO* info = matchInfo.m_TeamInfo[static_cast<std::size_t>(side)].get();
    // The slot already holds the new, empty side here, so after this failure GetTeam returns a
    // side without players, not null.
    if (!info) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "TBDGameInfo CreateTeam: the match info has no entry for side " +
                                                       std::to_string(side));
        return false;
    }
    const bool user = eControlType == CONTROL_TYPE::eCT_USER;
    switch (matchInfo.m_eGameMode) {
        case GAME_MODE::eGM_QRB9_AIPLAY:
            return user ? made->CreateMyTeam(eTeamType, *info) : made->CreateDefaultTeam(eTeamType, *info, eControlType);
        case GAME_MODE::eGM_QRB9_RTPLAY:
        case GAME_MODE::eGM_QRB9_RTPLAY_AI:
            return user ? made->CreateMyTeam(eTeamType, *info) : made->CreateRTPlayVsTeam(eTeamType, *info, eControlType);
        case GAME_MODE::eGM_TUT_BATTER: return made->CreateDefaultTeam(eTeamType, *info, eControlType);
        default:
            LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "TBDGameInfo CreateTeam Error!! GAME_MODE = " +
                                                           Enum<GAME_MODE>::ToString(matchInfo.m_eGameMode));
            return false;
    }
}

void TBDGameInfo::ReMatch(const MATCH_INFO& matchInfo) {
    for (std::size_t side = 0; side < m_PlayTeam.size(); ++side) {
        const MATCH_TEAM_INFO* info = matchInfo.m_TeamInfo[side].get();
        if (m_PlayTeam[side] && info) m_PlayTeam[side]->ReMatch(*info);
    }
}

TBDTeam* TBDGameInfo::GetTeam(TEAM_TYPE eTeamType) const {
    const int side = Side(eTeamType);
    return side >= 0 ? m_PlayTeam[static_cast<std::size_t>(side)].get() : nullptr;
}

}  // namespace ballpark
