/*
 * Fills, copies and queries a match record and its two team entries, which the record owns through
 * unique pointers. Initialize creates the entries, SetInfo fills them, and the queries reach them
 * through Entry or the AWAY_TEAM and HOME_TEAM accessors, allowing for an absent one. Initialize,
 * Destory and Copy replace or free the entry objects, so a raw pointer taken from an accessor must
 * not be kept across them.
 */
#include "foundation/MATCH_INFO.h"

namespace ballpark {

void MATCH_TEAM_INFO::SetInfo(uint32_t gameIndex, uint32_t teamUID, uint32_t partsGroupID, uint8_t teamLogoNo,
                              uint8_t pitcherRot, uint8_t defenseLevel, const std::string& teamName,
                              uint16_t countryCode, uint8_t leagueLv, const std::string& facebookID) {
    // The shorter form sets the nine shared fields. Neither form touches the control type, the
    // score or the inning scores, so these keep their earlier values.
    SetInfo(gameIndex, teamUID, partsGroupID, teamLogoNo, pitcherRot, teamName, countryCode, leagueLv, facebookID);
    m_DefenseLevel = defenseLevel;
}

void MATCH_TEAM_INFO::SetInfo(uint32_t gameIndex, uint32_t teamUID, uint32_t partsGroupID, uint8_t teamLogoNo,
                              uint8_t pitcherRot, const std::string& teamName, uint16_t countryCode, uint8_t leagueLv,
                              const std::string& facebookID) {
    m_GameIndex = gameIndex;
    m_TeamUID = teamUID;
    m_PartsGroupID = partsGroupID;
    m_TeamLogoNo = teamLogoNo;
    m_PitcherRot = pitcherRot;
    m_TeamName = teamName;
    m_CountryCode = countryCode;
    m_LeagueLv = leagueLv;
    m_FacebookID = facebookID;
}

void MATCH_INFO::Initialize() {
    m_TeamInfo[0] = std::make_unique<MATCH_TEAM_INFO>();
    m_TeamInfo[1] = std::make_unique<MATCH_TEAM_INFO>();
}

void MATCH_INFO::Destory() {
    m_TeamInfo[0].reset();
    m_TeamInfo[1].reset();
}

void MATCH_INFO::Copy(const MATCH_INFO& matchInfo) {
    // Copying a record onto itself stops here, so its entries and the pointers to them stay as
    // they are.
    if (&matchInfo == this) return;
    m_MatchUID = matchInfo.m_MatchUID;
    m_eGameMode = matchInfo.m_eGameMode;
    m_MatchType = matchInfo.m_MatchType;
    m_EventMatchType = matchInfo.m_EventMatchType;
    m_eMatchPlayerType = matchInfo.m_eMatchPlayerType;
    m_eLoadStadiumType = matchInfo.m_eLoadStadiumType;
    m_ID = matchInfo.m_ID;
    m_MatchCount = matchInfo.m_MatchCount;
    m_Stadium_No = matchInfo.m_Stadium_No;
    m_LoadGame = matchInfo.m_LoadGame;
    m_IsGameEnd = matchInfo.m_IsGameEnd;
    m_MatchLv = matchInfo.m_MatchLv;
    m_PlayInningCount = matchInfo.m_PlayInningCount;
    for (size_t i = 0; i < m_TeamInfo.size(); ++i) {
        // Each entry is cloned, so the two records share no entry and a later score change in one
        // does not show in the other. An entry absent in the source becomes absent here too.
        if (matchInfo.m_TeamInfo[i])
            m_TeamInfo[i] = std::make_unique<MATCH_TEAM_INFO>(*matchInfo.m_TeamInfo[i]);
        else
            m_TeamInfo[i].reset();
    }
    m_PlayEndType = matchInfo.m_PlayEndType;
    m_btGameEndResult = matchInfo.m_btGameEndResult;
}

const MATCH_TEAM_INFO* MATCH_INFO::Entry(TEAM_TYPE eTeamType) const {
    const int side = static_cast<int>(eTeamType);
    return side == 0 || side == 1 ? m_TeamInfo[static_cast<size_t>(side)].get() : nullptr;
}

uint32_t MATCH_INFO::GetPartsGroupID(TEAM_TYPE eTeamType) const {
    const MATCH_TEAM_INFO* entry = Entry(eTeamType);
    return entry ? entry->m_PartsGroupID : 0;
}

uint32_t MATCH_INFO::GetTeamUID(TEAM_TYPE eTeamType) const {
    const MATCH_TEAM_INFO* entry = Entry(eTeamType);
    return entry ? entry->m_TeamUID : 0;
}

TEAM_TYPE MATCH_INFO::GetMyTeamType() const {
    const MATCH_TEAM_INFO* away = AWAY_TEAM();
    // Away is tested first, so it is also the answer when both sides are user-controlled.
    if (away && away->CONTROL_TYPE() == static_cast<uint8_t>(CONTROL_TYPE::eCT_USER)) return TEAM_TYPE::eTM_AWAY;
    return TEAM_TYPE::eTM_HOME;
}

void MATCH_INFO::ReMatch() {
    for (const std::unique_ptr<MATCH_TEAM_INFO>& entry : m_TeamInfo)
        if (entry) entry->m_PitcherRot = entry->m_PitcherRot < 2 ? static_cast<uint8_t>(entry->m_PitcherRot + 1) : 0;
}

int32_t MATCH_INFO::CalcTeamWin(uint32_t teamKey) const {
    const MATCH_TEAM_INFO* away = AWAY_TEAM();
    const MATCH_TEAM_INFO* home = HOME_TEAM();
    if (!m_IsGameEnd || !away || !home) return -1;
    // The home key is looked at first, so a key both sides carry answers for home.
    const MATCH_TEAM_INFO* side = teamKey == home->m_GameIndex ? home : teamKey == away->m_GameIndex ? away : nullptr;
    if (!side) return -1;
    // With home 5 and away 3, the home key gets 1 and the away key 0; at 4 to 4 both get 2.
    if (home->m_Score == away->m_Score) return 2;
    const MATCH_TEAM_INFO* winner = home->m_Score > away->m_Score ? home : away;
    return side == winner ? 1 : 0;
}

}  // namespace ballpark
