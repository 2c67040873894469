// The play state's pitcher rules at their boundaries and the match result: the save situation, the
// starter to be replaced, the outs a reliever needs for a save, the end of the match (a level game
// is a draw), the match given up, and the pitchers' game results.
#include <gtest/gtest.h>

#include <string>

#include "cards/PlayerRecordManager.h"
#include "match/team/SD_MATCH_RESULT_INFO.h"
#include "support/match/PlayStateFixture.h"

namespace ballpark::test {
namespace {

using PGR = PITCHER_GAME_RESULT_TYPE;
using RS = RUNNER_STATE;
using RT = RUNNER_TYPE;
using SR = SIPLAYER_ROLE;

class TBAEPlayInfoResultTest : public PlayStateFixture {
protected:
    // The away side bats at the counter against the home side's pitcher of that order number, who
    // came in at the given counter; the totals as given.
    TBAEPlayInfo& Situation(int32_t half, int32_t away, int32_t home, int32_t order = 5, uint8_t entered = 10) {
        TBAEPlayInfo& play = Play();
        play.SetCurrInning(half);
        play.AWAY_TEAM()->TOTAL_SCORE(away);
        play.HOME_TEAM()->TOTAL_SCORE(home);
        PlayerCard& pitcher = *F(SR::eSR_PITCHER).PLAYER_CARD();
        pitcher.BATTING_ORDER(order);
        pitcher.PITCHER_START_INNING(entered);
        return play;
    }
};

TEST_F(TBAEPlayInfoResultTest, TheSaveSituationAndTheStarterToBeReplaced) {
    EXPECT_FALSE(Situation(15, 1, 3).IsPitcherSaveCondition());  // the eighth inning
    EXPECT_TRUE(Situation(16, 1, 3).IsPitcherSaveCondition());
    EXPECT_FALSE(Situation(16, 1, 3, 10).IsPitcherSaveCondition());      // the closer is pitching
    EXPECT_FALSE(Situation(16, 1, 3, 5, 16).IsPitcherSaveCondition());   // he entered in the ninth
    EXPECT_FALSE(Situation(16, 3, 8).IsPitcherSaveCondition());          // a lead of five
    EXPECT_TRUE(Situation(16, 3, 7).IsPitcherSaveCondition());           // a lead of four
    EXPECT_FALSE(Situation(17, 3, 3).IsPitcherSaveCondition());          // level

    EXPECT_TRUE(Situation(12, 3, 0, 0).IsPitcherSPCondition());
    EXPECT_FALSE(Situation(13, 2, 0, 0).IsPitcherSPCondition());
    EXPECT_TRUE(Situation(14, 2, 0, 0).IsPitcherSPCondition());
    EXPECT_FALSE(Situation(20, 1, 0, 0).IsPitcherSPCondition());
    EXPECT_TRUE(Situation(14, 2, 0, 2).IsPitcherSPCondition());
    EXPECT_FALSE(Situation(14, 2, 0, 3).IsPitcherSPCondition());  // a reliever
}

TEST_F(TBAEPlayInfoResultTest, TheOutsAPitcherNeedsForASave) {
    struct Case {
        int32_t away, home, runners;
        uint8_t outs;
    };
    for (const Case& c : {Case{0, 2, 0, 1}, Case{0, 3, 0, 3}, Case{0, 3, 1, 1}, Case{0, 4, 1, 9}, Case{0, 5, 0, 9},
                          Case{2, 2, 0, 0}, Case{4, 2, 2, 0}, Case{0, 4, 2, 1}}) {
        NewPlay(true);
        Situation(16, c.away, c.home);
        const RT slots[] = {RT::eRT_1ST_BASE, RT::eRT_2ST_BASE, RT::eRT_3ST_BASE};
        const RS states[] = {RS::eRRE_1B, RS::eRRE_2B, RS::eRRE_3B};
        for (int i = 0; i < c.runners; ++i) Runner(slots[i], states[i], Vector3::zero());
        Runner(RT::eRT_BATTER, RS::eRRE_BATTER, Vector3::zero());  // the batter does not count
        EXPECT_EQ(Play().GetPitcherSaveConditionInning(), c.outs)
            << "lead " << c.home - c.away << ", runners " << c.runners;
    }
}

TEST_F(TBAEPlayInfoResultTest, TheEndOfTheMatch) {
    struct Case {
        int32_t away, home;
        TEAM_TYPE winner;
        bool largeWin;
    };
    for (const Case& c : {Case{7, 2, TEAM_TYPE::eTM_AWAY, true}, Case{2, 2, TEAM_TYPE::eTM_NONE, false},
                          Case{3, 4, TEAM_TYPE::eTM_HOME, false}, Case{1, 6, TEAM_TYPE::eTM_HOME, true}}) {
        NewPlay(true);
        services.calls.clear();
        TBAEPlayInfo& play = Situation(17, c.away, c.home);
        play.AWAY_TEAM()->TEAM_DATA()->SetInningScore(3, c.away);
        play.EndGameReady();
        const SD_MATCH_RESULT_INFO& result = *TINFO::TMATCH_MANAGER()->CURR_MATCH()->MATCH_RESULT();
        EXPECT_EQ(result.m_Winner, c.winner) << c.away << "-" << c.home;
        EXPECT_FALSE(result.m_IsGiveUpMatch);
        EXPECT_EQ(result.m_TeamMatchResult[0].m_TotalScore, c.away);
        EXPECT_EQ(result.m_TeamMatchResult[1].m_TotalScore, c.home);
        EXPECT_EQ(result.m_TeamMatchResult[0].m_InningScore[3], c.away);
        EXPECT_EQ(result.m_TeamMatchResult[1].m_UserIndex, kHomeGameIndex);
        EXPECT_EQ(result.m_TeamMatchResult[0].m_TeamName, "Away");
        EXPECT_EQ(result.m_TeamMatchResult[0].m_PlayInningCnt, 17);
        const MATCH_INFO& match = *TINFO::TMATCH_MANAGER()->CURR_MATCH()->MINFO();
        EXPECT_TRUE(match.m_IsGameEnd);
        EXPECT_EQ(match.AWAY_TEAM()->m_Score, c.away);
        EXPECT_EQ(match.HOME_TEAM()->m_Score, c.home);
        // The winning side's pitcher earns the large-win count (kind 8).
        const std::string winnerKey = std::to_string(c.away > c.home ? kAwayGameIndex : kHomeGameIndex);
        EXPECT_EQ(services.calls, c.largeWin ? std::vector<std::string>{"AddAchievement " + winnerKey + " kind 8 x1"}
                                           : std::vector<std::string>{});
        // Whoever reads the result sees the draw.
        EXPECT_EQ(result.GetMatchResult(kAwayGameIndex, 0) == GAME_END_RESULT_TYPE::E_DRAW, c.away == c.home);
    }
}

TEST_F(TBAEPlayInfoResultTest, AMatchTheOpponentGaveUp) {
    ClearPlayers();
    TestMatchSides sides;
    sides.homeControl = CONTROL_TYPE::eCT_NONE;
    sides.homeGameIndex = kMyTeam;
    TestMatchPlayer& mode = StartTestMatch(GAME_MODE::eGM_QRB9_AIPLAY, 9, true, sides);
    TBAEPlayInfo& play = SetUpHalfInning(mode.play, 5);
    play.AWAY_TEAM()->TOTAL_SCORE(5);
    play.GiveUpGameReady();
    const SD_MATCH_RESULT_INFO& result = *TINFO::TMATCH_MANAGER()->CURR_MATCH()->MATCH_RESULT();
    EXPECT_EQ(result.m_Winner, TEAM_TYPE::eTM_HOME);  // the user's side, whatever the score
    EXPECT_TRUE(result.m_IsGiveUpMatch);
    EXPECT_EQ(result.GetMatchResult(kMyTeam, 0), GAME_END_RESULT_TYPE::E_WIN);
    EXPECT_TRUE(TINFO::TMATCH_MANAGER()->CURR_MATCH()->MINFO()->m_IsGameEnd);
}

TEST_F(TBAEPlayInfoResultTest, AStartersPersonalResult) {
    const auto record = [](int32_t runs, int32_t outs) {
        PlayerRecordData r;
        r.SetRecord(PLAYER_RECORD_TYPE::ePRT_P_RUNS, runs);
        r.SetRecord(PLAYER_RECORD_TYPE::ePRT_P_OUTS, outs);
        return r;
    };
    EXPECT_EQ(TBAEPlayInfo::CalcPitcherPersnalRecord_SP(record(3, 18), false), PGR::E_QS);
    EXPECT_EQ(TBAEPlayInfo::CalcPitcherPersnalRecord_SP(record(3, 17), false), PGR::E_NONE);
    EXPECT_EQ(TBAEPlayInfo::CalcPitcherPersnalRecord_SP(record(4, 27), false), PGR::E_NONE);
    EXPECT_EQ(TBAEPlayInfo::CalcPitcherPersnalRecord_SP(record(0, 27), true), PGR::E_SHO);
    EXPECT_EQ(TBAEPlayInfo::CalcPitcherPersnalRecord_SP(record(3, 27), true), PGR::E_CG_QS);
    EXPECT_EQ(TBAEPlayInfo::CalcPitcherPersnalRecord_SP(record(4, 27), true), PGR::E_CG);
}

TEST_F(TBAEPlayInfoResultTest, AStartersWinHoldsOnlyWhenTheLeadHolds) {
    // Home (the starter's side) scores 3 in the first; away 1 in the fourth, then as the case says.
    PlayerRecordData record;
    record.SetRecord(PLAYER_RECORD_TYPE::ePRT_P_RUNS, 1);
    record.SetRecord(PLAYER_RECORD_TYPE::ePRT_P_OUTS, 18);
    struct Case {
        int32_t awayLate;  // away runs in the eighth, after he left in the seventh
        PGR result;
    };
    for (const Case& c : {Case{0, PGR::E_WIN}, Case{1, PGR::E_WIN}, Case{2, PGR::E_NONE}, Case{3, PGR::E_NONE}}) {
        NewPlay(true);
        TBDTeam& home = *Play().HOME_TEAM()->TEAM_DATA();
        TBDTeam& away = *Play().AWAY_TEAM()->TEAM_DATA();
        home.SetInningScore(0, 3);
        away.SetInningScore(3, 1);
        away.SetInningScore(7, c.awayLate);
        // He left after the top of the seventh (counter 12) with 18 outs.
        EXPECT_EQ(Play().CalcPitcherRecord_SP(12, TEAM_TYPE::eTM_HOME, record, 18), c.result) << c.awayLate;
    }
    record.SetRecord(PLAYER_RECORD_TYPE::ePRT_P_OUTS, 14);  // too short for a win
    EXPECT_EQ(Play().CalcPitcherRecord_SP(12, TEAM_TYPE::eTM_HOME, record, 18), PGR::E_NONE);
}

}  // namespace
}  // namespace ballpark::test
