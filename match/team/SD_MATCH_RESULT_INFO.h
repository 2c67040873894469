#pragma once
// SD_MATCH_RESULT_INFO: the result record every match owns: both sides' result entries
// (SD_TEAM_MATCH_RESULT, away 0 and home 1), the deciding pitchers, the winner, the rewards and
// whether the match was given up. Initialize clears it when a match is built; the play state fills it
// when a game ends or is given up.
#include <array>
#include <cstdint>
#include <string>

#include "foundation/Engine.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/TEAM_TYPE.h"

namespace ballpark {

// One side's result.
struct SD_TEAM_MATCH_RESULT {
    uint32_t m_UserIndex = 0;  // the side's key
    uint32_t m_TeamID = 0;
    std::string m_TeamName;
    uint8_t m_TeamLogo = 0;
    int32_t m_PlayInningCnt = 0;  // innings played
    int32_t m_TotalScore = 0;
    std::array<int32_t, 12> m_InningScore{};  // runs per inning
    int32_t m_HitsCount = 0;
    int32_t m_ErrorsCount = 0;
    int32_t m_BallsCount = 0;
    int32_t m_StealCount = 0;
    int32_t m_StrikeOutCount = 0;
    int32_t m_HomerunCount = 0;

    // Every field zero or empty.
    void Init();
};

class SD_MATCH_RESULT_INFO {
public:
    SD_MATCH_RESULT_INFO() = default;
    virtual ~SD_MATCH_RESULT_INFO() = default;

    // Both entries cleared, winner away, pitcher names empty, rewards 0, not given up.
    void Initialize();

    // The result for the user of that key. The side that gave up loses: in a given-up match the
    // winner entry decides alone (never a draw). Otherwise a draw is a winner of no side (eTM_NONE,
    // as the play state records a game that ends level); else the user of the winner entry's key
    // wins and every other user (and everyone when that key is 0) loses. The team id does not change
    // the answer.
    GAME_END_RESULT_TYPE GetMatchResult(uint32_t userIndex, uint32_t teamID) const;

    std::array<SD_TEAM_MATCH_RESULT, 2> m_TeamMatchResult{};
    std::string m_WinPitcher;
    std::string m_SavePitcher;
    std::string m_LosePitcher;
    TEAM_TYPE m_Winner = TEAM_TYPE::eTM_AWAY;
    std::array<uint32_t, 3> m_RewardItemID{};
    std::array<uint32_t, 3> m_RewardItemCount{};
    std::array<uint8_t, 3> m_RewardItemGrade{};
    uint8_t m_RecvRewardItemType = 0;
    uint8_t m_RecvRewardItemGrade = 0;
    uint32_t m_RecvRewardItemID = 0;
    bool m_IsGiveUpMatch = false;

private:
    // The winner's result entry; none when m_Winner names no side.
    const SD_TEAM_MATCH_RESULT* Winner() const;
};

}  // namespace ballpark
