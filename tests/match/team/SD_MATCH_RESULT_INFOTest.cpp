// The match result record: its cleared state and the game-end result a user gets.
#include <gtest/gtest.h>

#include <vector>

#include "match/team/SD_MATCH_RESULT_INFO.h"

namespace ballpark {
namespace {

using R = GAME_END_RESULT_TYPE;

TEST(SD_MATCH_RESULT_INFOTest, InitializeClearsEverything) {
    SD_MATCH_RESULT_INFO info;
    info.m_TeamMatchResult[1].m_TotalScore = 5;
    info.m_TeamMatchResult[1].m_InningScore[3] = 2;
    info.m_Winner = TEAM_TYPE::eTM_HOME;
    info.m_WinPitcher = "Kim";
    info.m_RewardItemID[2] = 7;
    info.m_IsGiveUpMatch = true;
    info.Initialize();
    EXPECT_EQ(info.m_TeamMatchResult[1].m_TotalScore, 0);
    EXPECT_EQ(info.m_TeamMatchResult[1].m_InningScore[3], 0);
    EXPECT_EQ(info.m_Winner, TEAM_TYPE::eTM_AWAY);
    EXPECT_TRUE(info.m_WinPitcher.empty());
    EXPECT_EQ(info.m_RewardItemID[2], 0u);
    EXPECT_FALSE(info.m_IsGiveUpMatch);
}

TEST(SD_MATCH_RESULT_INFOTest, TheResultOfAUser) {
    struct Case {
        int away, home;
        TEAM_TYPE winner;
        uint32_t winnerKey;
        bool givenUp;
        uint32_t user;
        R result;
    };
    const std::vector<Case> cases = {
        {2, 5, TEAM_TYPE::eTM_HOME, 200, false, 200, R::E_WIN},
        {2, 5, TEAM_TYPE::eTM_HOME, 200, false, 100, R::E_LOSE},
        {3, 3, TEAM_TYPE::eTM_NONE, 200, false, 200, R::E_DRAW},  // a draw is a winner of no side
        {3, 3, TEAM_TYPE::eTM_NONE, 200, false, 100, R::E_DRAW},
        {2, 5, TEAM_TYPE::eTM_HOME, 0, false, 0, R::E_LOSE},  // a winner entry of key 0: everyone loses
        {2, 5, TEAM_TYPE::eTM_HOME, 0, false, 200, R::E_LOSE},
        // Given up: the side that gave up loses and the winner entry decides, equal totals or not.
        {0, 0, TEAM_TYPE::eTM_HOME, 200, true, 200, R::E_WIN},
        {0, 0, TEAM_TYPE::eTM_HOME, 200, true, 100, R::E_LOSE},
        {4, 1, TEAM_TYPE::eTM_HOME, 200, true, 100, R::E_LOSE},
    };
    for (const Case& c : cases) {
        SD_MATCH_RESULT_INFO info;
        info.Initialize();
        info.m_TeamMatchResult[0].m_TotalScore = c.away;
        info.m_TeamMatchResult[1].m_TotalScore = c.home;
        info.m_TeamMatchResult[0].m_UserIndex = 100;
        info.m_TeamMatchResult[1].m_UserIndex = c.winnerKey;
        info.m_Winner = c.winner;
        info.m_IsGiveUpMatch = c.givenUp;
        EXPECT_EQ(info.GetMatchResult(c.user, 12345), c.result)
            << c.away << ":" << c.home << " given up " << c.givenUp << " user " << c.user;
    }
}

}  // namespace
}  // namespace ballpark
