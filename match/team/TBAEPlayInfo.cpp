#include "match/team/TBAEPlayInfo.h"

#include "match/players/TBAEPlayer.h"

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

TEAM_TYPE TBAEPlayInfo::DefenseTeamType() const { return DEFENSE_TEAM()->TEAM_TYPE(); }

const PlayerCard* TBAEPlayInfo::CurrentBatterCard() const {
    const TBAEPlayer* batter = ATTACK_TEAM()->CURR_BATTER();
    return batter ? batter->PLAYER_CARD() : nullptr;
}

void TBAEPlayInfo::AddStrikeCount() {
    ++Count(BALL_COUNT_TYPE::E_STRIKE);
    ++Count(BALL_COUNT_TYPE::E_PITCHING_1TURN);
    Count(BALL_COUNT_TYPE::E_STREAK_FOUL) = 0;
}

void TBAEPlayInfo::AddBallCount() {
    ++Count(BALL_COUNT_TYPE::E_BALL);
    ++Count(BALL_COUNT_TYPE::E_PITCHING_1TURN);
    Count(BALL_COUNT_TYPE::E_STREAK_FOUL) = 0;
}

int32_t TBAEPlayInfo::GetBallCount(BALL_COUNT_TYPE eType) const {
    const int index = static_cast<int>(eType);
    return index >= 0 && index < static_cast<int>(m_BallCountList.size()) ? m_BallCountList[static_cast<size_t>(index)] : 0;
}

void TBAEPlayInfo::CURR_INNING(int32_t value) {
    m_CurrInning = value;
    ATTACK_TEAM()->IS_ATTACK_TEAM(true);
    DEFENSE_TEAM()->IS_ATTACK_TEAM(false);
}

void TBAEPlayInfo::CalcLastPlayer(TBAEPlayer* tPlayer, PLAYER_OUT_TYPE ePOutType, RUNNER_STATE eRState) {
    const TBAETeam* defense = DEFENSE_TEAM();
    TBAEPlayer* credited = nullptr;
    switch (ePOutType) {
        case PLAYER_OUT_TYPE::ePOT_FLY_BALL: credited = defense->CatchPlayer(); break;
        case PLAYER_OUT_TYPE::ePOT_BASE: {
            const int s = static_cast<int>(eRState);
            if (s < static_cast<int>(RUNNER_STATE::eRRE_OUT_T_1B) || s > static_cast<int>(RUNNER_STATE::eRRE_OUT_HOME))
                return;
            credited = defense->LAST_THROWPLAYER();
            break;
        }
        case PLAYER_OUT_TYPE::ePOT_BATTER: credited = defense->CURR_PITCHER(); break;
        case PLAYER_OUT_TYPE::ePOT_BUNT_OUT:
            m_LastOutPlayer = tPlayer;
            m_eLastOutRole = SIPLAYER_ROLE::eSR_BATTER;
            return;
        default: return;
    }
    m_LastOutPlayer = credited;
    m_eLastOutRole = credited ? credited->PLAYER_ROLE() : SIPLAYER_ROLE::eSR_NONE;
}

}  // namespace ballpark
