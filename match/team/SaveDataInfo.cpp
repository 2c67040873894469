/*
 * Rebuilds a playable match from a stored description in two steps: Initilaize takes a private
 * copy of the description, and BuildSaveData creates the team data from it and then a play state
 * on top. The play state points into the other two objects, so this class owns all three together.
 */
#include "match/team/SaveDataInfo.h"

#include <stdexcept>

#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBDGameInfo.h"

namespace ballpark {

SaveDataInfo::SaveDataInfo() = default;
// Defaulted here, where the play state and game info are complete types; the header only forward
// declares them, and unique_ptr needs the full type to delete.
SaveDataInfo::~SaveDataInfo() = default;

void SaveDataInfo::Initilaize(const MATCH_INFO& matchInfo) {
    m_MatchInfo = std::make_unique<MATCH_INFO>();
    m_MatchInfo->Initialize();
    m_MatchInfo->Copy(matchInfo);
}

void SaveDataInfo::BuildSaveData() {
    if (!m_MatchInfo) throw std::logic_error("SaveDataInfo::BuildSaveData before Initilaize");
    if (m_GameInfo) {
        m_GameInfo->Destroy();
        m_GameInfo.reset();
    }
    auto controlType = [this](int side) {
        // A side without a team entry gets control type 0.
        const MATCH_TEAM_INFO* team = m_MatchInfo->m_TeamInfo[side].get();
        return static_cast<CONTROL_TYPE>(team ? team->CONTROL_TYPE() : 0);
    };
    m_GameInfo = std::make_unique<TBDGameInfo>();
    m_GameInfo->Initialize();
    m_GameInfo->CreateTeam(*m_MatchInfo, TEAM_TYPE::eTM_AWAY, controlType(0));
    m_GameInfo->CreateTeam(*m_MatchInfo, TEAM_TYPE::eTM_HOME, controlType(1));

    m_PlayInfo = std::make_unique<TBAEPlayInfo>();
    m_PlayInfo->Initialize(true);
    m_PlayInfo->SetMatchInfo(m_MatchInfo.get());
    m_PlayInfo->CreateTeam(TEAM_TYPE::eTM_AWAY, m_GameInfo->AWAY_TEAM());
    m_PlayInfo->CreateTeam(TEAM_TYPE::eTM_HOME, m_GameInfo->HOME_TEAM());  // a side it cannot field stays empty
}

}  // namespace ballpark
