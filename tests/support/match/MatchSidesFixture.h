#pragma once
// MatchFrameworkFixture with the match sides' tables loaded and both sides' match team data made
// from them (computer-controlled, away and home), for tests that build play states of their own
// on that data:
//
//     TBAEPlayInfo play;
//     play.CreateTeam(game);
//     SetUpHalfInning(play, 0);   // the away side bats
#include <gtest/gtest.h>

#include "foundation/MATCH_INFO.h"
#include "match/team/TBDGameInfo.h"
#include "support/match/MatchFrameworkFixture.h"
#include "support/match/MatchSideTables.h"

namespace ballpark::test {

class MatchSidesFixture : public MatchFrameworkFixture {
protected:
    void SetUp() override {
        MatchFrameworkFixture::SetUp();
        LoadTables(MatchSideCardTables());
        match.Initialize();
        match.m_eGameMode = GAME_MODE::eGM_TUT_BATTER;
        ASSERT_TRUE(game.CreateTeam(match, TEAM_TYPE::eTM_AWAY, CONTROL_TYPE::eCT_DATA));
        ASSERT_TRUE(game.CreateTeam(match, TEAM_TYPE::eTM_HOME, CONTROL_TYPE::eCT_DATA));
    }

    MATCH_INFO match;
    TBDGameInfo game;
};

}  // namespace ballpark::test
