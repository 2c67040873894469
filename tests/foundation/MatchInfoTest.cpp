// The match records: the settings' defaults, the team entries, the rematch rotation, whose side
// the user plays and who won.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "foundation/MATCH_INFO.h"

namespace ballpark {
namespace {

TEST(MatchInfoTest, ANewRecordHasItsDefaultsAndNoEntriesUntilInitialize) {
    MATCH_INFO info;
    EXPECT_EQ(info.m_eGameMode, GAME_MODE::eGM_NONE);
    EXPECT_EQ(static_cast<int>(info.m_eGameMode), -1);
    EXPECT_EQ(info.m_Stadium_No, 10000);
    EXPECT_EQ(info.m_eLoadStadiumType, LOAD_STADIUM_TYPE::eLST_MATCH_LEVEL);
    EXPECT_FALSE(info.m_LoadGame);
    EXPECT_FALSE(info.m_IsGameEnd);
    EXPECT_EQ(info.AWAY_TEAM(), nullptr);
    EXPECT_EQ(info.HOME_TEAM(), nullptr);
    // Without entries the lookup answers 0 and does not follow the null pointer, so it may be
    // called before Initialize().
    EXPECT_EQ(info.GetTeamUID(TEAM_TYPE::eTM_HOME), 0u);
    info.Initialize();
    ASSERT_NE(info.AWAY_TEAM(), nullptr);
    EXPECT_EQ(info.AWAY_TEAM()->m_InningScore, (std::array<uint8_t, 12>{}));
    // The sixth argument is the defence level. The shorter overload used below has no place for it
    // and leaves the 5 standing.
    info.HOME_TEAM()->SetInfo(7, 10003, 44, 2, 1, 5, "Home", 82, 3, "fb");
    EXPECT_EQ(info.GetTeamUID(TEAM_TYPE::eTM_HOME), 10003u);
    EXPECT_EQ(info.GetPartsGroupID(TEAM_TYPE::eTM_HOME), 44u);
    // A type that names neither side also gets 0, so 0 serves as "no team" for callers.
    EXPECT_EQ(info.GetPartsGroupID(TEAM_TYPE::eTM_NONE), 0u);
    EXPECT_EQ(info.HOME_TEAM()->m_DefenseLevel, 5);
    info.HOME_TEAM()->SetInfo(8, 1, 2, 3, 0, "Other", 1, 1, "");
    EXPECT_EQ(info.HOME_TEAM()->m_DefenseLevel, 5);  // the short form keeps the defence level
    EXPECT_EQ(info.HOME_TEAM()->m_TeamName, "Other");
    info.Destory();
    EXPECT_EQ(info.HOME_TEAM(), nullptr);
}

TEST(MatchInfoTest, ReMatchRotatesThePitchersZeroOneTwo) {
    MATCH_INFO info;
    info.Initialize();
    info.AWAY_TEAM()->m_PitcherRot = 0;
    // 7 is outside the rotation. The first rematch must bring it back to 0 and not count on to 8.
    info.HOME_TEAM()->m_PitcherRot = 7;
    std::vector<int> away;
    for (int i = 0; i < 3; ++i) {
        info.ReMatch();
        away.push_back(info.AWAY_TEAM()->m_PitcherRot);
        if (i == 0) { EXPECT_EQ(info.HOME_TEAM()->m_PitcherRot, 0); }  // above 2: back to 0 at once
    }
    // Starting from 0, three rematches give 1, 2 and then 0 again.
    EXPECT_EQ(away, (std::vector<int>{1, 2, 0}));
}

TEST(MatchInfoTest, TheUserPlaysAwayOnlyWhenTheAwaySideIsUserControlled) {
    MATCH_INFO info;
    info.Initialize();
    struct Case {
        CONTROL_TYPE away, home;
        TEAM_TYPE mine;
    };
    // The third case has no user on either side and still answers home: home is the fallback, not
    // a sign that the home side is controlled by a user.
    for (const Case& c : {Case{CONTROL_TYPE::eCT_USER, CONTROL_TYPE::eCT_DATA, TEAM_TYPE::eTM_AWAY},
                          Case{CONTROL_TYPE::eCT_DATA, CONTROL_TYPE::eCT_USER, TEAM_TYPE::eTM_HOME},
                          Case{CONTROL_TYPE::eCT_NETWORK, CONTROL_TYPE::eCT_DATA, TEAM_TYPE::eTM_HOME}}) {
        info.AWAY_TEAM()->CONTROL_TYPE(static_cast<uint8_t>(c.away));
        info.HOME_TEAM()->CONTROL_TYPE(static_cast<uint8_t>(c.home));
        EXPECT_EQ(info.GetMyTeamType(), c.mine);
    }
}

TEST(MatchInfoTest, TeamWinAnswersForTheTwoSidesOnlyAndOnlyAtTheEnd) {
    MATCH_INFO info;
    info.Initialize();
    // CalcTeamWin compares its key with these values, not with the team UID. They differ so that
    // each key names one side.
    info.AWAY_TEAM()->m_GameIndex = 100;
    info.HOME_TEAM()->m_GameIndex = 200;
    struct Case {
        uint8_t away, home;
        uint32_t key;
        int32_t win;
    };
    // The expected answers are 1 for a win, 0 for a loss, 2 for a draw and -1 for no answer. In
    // the last case 200 read as a signed byte would be -56 and lose against 100.
    const std::vector<Case> cases = {
        {3, 5, 200, 1}, {3, 5, 100, 0},  // home wins
        {6, 5, 100, 1}, {6, 5, 200, 0},  // away wins
        {4, 4, 100, 2}, {4, 4, 200, 2},  // a draw
        {6, 5, 999, -1}, {3, 5, 999, -1}, {4, 4, 999, -1},  // a key of neither team has no answer
        {200, 100, 100, 1},  // scores compare as unsigned bytes
    };
    for (const Case& c : cases) {
        info.AWAY_TEAM()->m_Score = c.away;
        info.HOME_TEAM()->m_Score = c.home;
        // The same scores are first asked about with the game still running, where the answer must
        // be -1 whatever the key and the scores are.
        info.m_IsGameEnd = false;
        EXPECT_EQ(info.CalcTeamWin(c.key), -1);
        info.m_IsGameEnd = true;
        EXPECT_EQ(info.CalcTeamWin(c.key), c.win) << int(c.away) << ":" << int(c.home) << " key " << c.key;
    }
}

TEST(MatchInfoTest, CopyTakesEveryFieldAndItsOwnEntries) {
    MATCH_INFO a;
    a.Initialize();
    a.m_MatchUID = 9;
    a.m_eMatchPlayerType = TPMATCHPLAYER_TYPE::eTPMT_QRB9_SIM_PLAY;
    a.m_PlayEndType = PLAY_END_TYPE::E_PET_GIVE_UP;
    a.GAME_END_RESULT(static_cast<uint8_t>(GAME_END_RESULT_TYPE::E_DRAW));
    a.AWAY_TEAM()->m_TeamName = "A";
    // Initialize() is not called on this record, so Copy() has to create the entries itself.
    MATCH_INFO b;
    b.Copy(a);
    EXPECT_EQ(b.m_MatchUID, 9u);
    EXPECT_EQ(b.m_eMatchPlayerType, TPMATCHPLAYER_TYPE::eTPMT_QRB9_SIM_PLAY);
    EXPECT_EQ(b.m_PlayEndType, PLAY_END_TYPE::E_PET_GIVE_UP);
    EXPECT_EQ(b.GAME_END_RESULT(), 2);
    ASSERT_NE(b.AWAY_TEAM(), nullptr);
    // The pointers must differ: with shared entries, a later change to one record's team would
    // show up in the other.
    EXPECT_NE(b.AWAY_TEAM(), a.AWAY_TEAM());
    EXPECT_EQ(b.AWAY_TEAM()->m_TeamName, "A");
}

}  // namespace
}  // namespace ballpark
