/*
 * Clears a match's result record and answers from it whether a given user won, lost or drew. The
 * answer goes through the winning side's entry and compares its user key, so both the winner and
 * the entries must be filled first.
 */
#include "match/team/SD_MATCH_RESULT_INFO.h"

namespace ballpark {

void SD_TEAM_MATCH_RESULT::Init() { *this = SD_TEAM_MATCH_RESULT{}; }

void SD_MATCH_RESULT_INFO::Initialize() {
    for (SD_TEAM_MATCH_RESULT& entry : m_TeamMatchResult) entry.Init();
    // With the user keys also at 0, a cleared record answers a loss for everyone, not a draw.
    m_Winner = TEAM_TYPE::eTM_AWAY;
    m_WinPitcher.clear();
    m_SavePitcher.clear();
    m_LosePitcher.clear();
    m_RewardItemID.fill(0);
    m_RewardItemCount.fill(0);
    m_RewardItemGrade.fill(0);
    m_RecvRewardItemType = 0;
    m_RecvRewardItemGrade = 0;
    m_RecvRewardItemID = 0;
    m_IsGiveUpMatch = false;
}

const SD_TEAM_MATCH_RESULT* SD_MATCH_RESULT_INFO::Winner() const {
    const int side = static_cast<int>(m_Winner);
    return side == 0 || side == 1 ? &m_TeamMatchResult[static_cast<size_t>(side)] : nullptr;
}

GAME_END_RESULT_TYPE SD_MATCH_RESULT_INFO::GetMatchResult(uint32_t userIndex, uint32_t /*teamID*/) const {
    if (!m_IsGiveUpMatch && m_Winner == TEAM_TYPE::eTM_NONE) return GAME_END_RESULT_TYPE::E_DRAW;
    const SD_TEAM_MATCH_RESULT* winner = Winner();
    // Key 0 is tested separately so that a userIndex of 0 cannot match an unfilled entry and count
    // as a win.
    if (!winner || winner->m_UserIndex == 0 || winner->m_UserIndex != userIndex) return GAME_END_RESULT_TYPE::E_LOSE;
    return GAME_END_RESULT_TYPE::E_WIN;
}

}  // namespace ballpark
