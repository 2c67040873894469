// A team in play over the fixture line-up: its entities from the pool and back, its per-play results
// and team-wide events, and its batting order, batters and runners.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/log/Console.h"
#include "match/team/TBAETeam.h"
#include "match/team/TBDGameInfo.h"
#include "support/match/FieldPlayFixture.h"

namespace ballpark::test {
namespace {

using RS = RUNNER_STATE;
using RT = RUNNER_TYPE;
using SR = SIPLAYER_ROLE;
using BOS = BATTING_ORDER_STATUS;

class TBAETeamTest : public FieldPlayFixture {
protected:
    void SetUp() override {
        FieldPlayFixture::SetUp();
        positions.m_PositionList[3] = kRightBox;
        positions.m_PositionList[4] = kLeftBox;
    }
    TBDGameInfo& GameData() { return *TINFO::TMATCH_MANAGER()->CURR_MATCH()->GINFO(); }
    static uint32_t Id(const TBAEPlayer* p) { return p && p->PLAYER_CARD() ? p->PLAYER_CARD()->TBL_CARD_ID() : 0; }
    static std::vector<uint32_t> Ids(const std::vector<PlayerCard*>& cards) {
        std::vector<uint32_t> ids;
        for (const PlayerCard* c : cards) ids.push_back(c ? c->TBL_CARD_ID() : 0);
        return ids;
    }
    int Pooled() const { return R27_GLOBAL::TBAE_CACHE()->GetCacheSize(TBAE_CACHE_TYPE::eCT_TBAEPLAYER); }

    const Vector3 kRightBox{0.8f, 0.0f, 0.0f};
    const Vector3 kLeftBox{-0.8f, 0.0f, 0.0f};
};

// ---------------------------------------------------------------- life cycle

TEST_F(TBAETeamTest, ATeamTakesItsEighteenEntitiesFromThePoolAndGivesThemBack) {
    TBAETeam& away = Attack();
    EXPECT_EQ(away.TEAM_TYPE(), TEAM_TYPE::eTM_AWAY);
    EXPECT_EQ(away.GAME_INDEX(), kAwayGameIndex);
    EXPECT_EQ(away.TEAM_NAME(), "Away");
    EXPECT_EQ(away.TEAM_DATA(), GameData().AWAY_TEAM());
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(Id(away.GetBatterLineup(i)), kMatchSideFirstBatter + i) << i;
        EXPECT_EQ(away.GetBatterLineup(i)->PLAYER_TEAM(), &away);
    }
    EXPECT_EQ(Id(away.GetDefenceLineup(DEFENSE_ROLE::eDR_PITCHER)), 1202u);  // the rotation's starter
    EXPECT_EQ(Id(away.GetDefenceLineup(DEFENSE_ROLE::eDR_CFMAN)), 1107u);
    // A player who bats and fields is two entities bound to one match player.
    EXPECT_NE(away.GetBatterLineup(0), away.GetDefenceLineup(DEFENSE_ROLE::eDR_CATCHER));
    EXPECT_EQ(away.GetBatterLineup(0)->TBD_PLAYER(), away.GetDefenceLineup(DEFENSE_ROLE::eDR_CATCHER)->TBD_PLAYER());
    EXPECT_EQ(away.START_PITCHER(), away.CURR_PITCHER()->PLAYER_CARD());
    EXPECT_EQ(away.GetDefenceLineup(static_cast<DEFENSE_ROLE>(9)), nullptr);
    EXPECT_EQ(away.GetDefenceLineup(DEFENSE_ROLE::eDR_NONE), nullptr);
    EXPECT_EQ(away.CURR_BATTER(), nullptr);  // before the first batter
    EXPECT_EQ(away.BATTING_ORDER(), -1);
    EXPECT_EQ(away.GetBattingOrderStatus(), BOS::eBOS_NEXT_BATTER);
    EXPECT_EQ(away.FORMATION(), TBAETeam::kNormalFormation);

    // A second play state on the same team data takes eighteen more and gives them back.
    const int pooled = Pooled();
    {
        TBAEPlayInfo second;
        second.CreateTeam(GameData());
        TBAETeam& team = *second.AWAY_TEAM();
        team.TOTAL_SCORE(3);
        team.BATTING_ORDER(4);
        team.IS_ATTACK_TEAM(true);
        team.LAST_RECVPLAYER(team.GetBatterLineup(1));
        team.TURN_END_PALYER(team.GetBatterLineup(2));
        team.SetCatchPlayer(team.CURR_CATHER(), false);
        team.FIND_LIST()[0].tPlayer = team.CURR_PITCHER();
        team.DTHROW_EVENT(DEFENCE_THROW_EVENT::eDTE_THROW_2B);
        TBAEPlayer* entity = team.GetBatterLineup(0);
        team.Destroy();
        EXPECT_EQ(Pooled(), pooled + 18);
        EXPECT_EQ(entity->PLAYER_TEAM(), nullptr);  // pooled, bound to nothing
        EXPECT_EQ(team.GetBatterLineup(0), nullptr);
        EXPECT_EQ(team.TEAM_DATA(), nullptr);
        EXPECT_EQ(team.TOTAL_SCORE(), 0);
        EXPECT_EQ(team.BATTING_ORDER(), -1);
        EXPECT_FALSE(team.IS_ATTACK_TEAM());
        // No reference to a pooled player is left behind.
        EXPECT_EQ(team.LAST_RECVPLAYER(), nullptr);
        EXPECT_EQ(team.TURN_END_PALYER(), nullptr);
        EXPECT_EQ(team.CatchPlayer(), nullptr);
        EXPECT_EQ(team.FIND_LIST()[0].tPlayer, nullptr);
        EXPECT_EQ(team.DTHROW_EVENT(), DEFENCE_THROW_EVENT::eDTE_THROW_2B);  // the user's choice stays
        second.Destroy();
        EXPECT_EQ(second.AWAY_TEAM(), nullptr);
        EXPECT_EQ(second.HOME_TEAM(), nullptr);
    }
    EXPECT_EQ(Pooled(), pooled + 36);
}

TEST_F(TBAETeamTest, DataThatCannotFieldATeamIsRefusedAndStopsTheSetUp) {
    TBAETeam team;
    EXPECT_FALSE(team.Initialize(nullptr, false));
    TBDTeam empty;
    empty.Initialize();
    engine::ConsoleCapture log;
    EXPECT_FALSE(team.Initialize(&empty, false));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no player in batting slot 0"));
    EXPECT_EQ(team.GetBatterLineup(0), nullptr);

    TBAEPlayInfo play;
    EXPECT_FALSE(play.CreateTeam(TEAM_TYPE::eTM_HOME, &empty));
    EXPECT_EQ(play.HOME_TEAM(), nullptr);
    TBDGameInfo oneSide;
    MATCH_INFO match;
    match.Initialize();
    match.m_eGameMode = GAME_MODE::eGM_TUT_BATTER;
    ASSERT_TRUE(oneSide.CreateTeam(match, TEAM_TYPE::eTM_AWAY, CONTROL_TYPE::eCT_DATA));
    EXPECT_THROW(play.CreateTeam(oneSide), std::runtime_error);  // no home side
    EXPECT_NE(play.AWAY_TEAM(), nullptr);
    EXPECT_EQ(play.HOME_TEAM(), nullptr);
    play.Destroy();
}

// ---------------------------------------------------------------- results and events

TEST_F(TBAETeamTest, ResultsClearAsEachPlayAsks) {
    TBAETeam& d = Defense();
    EXPECT_TRUE(d.IS_DEFENSE_TEAM());
    EXPECT_FALSE(d.IS_ATTACK_TEAM());
    for (DTEAM_RESULT r : {DTEAM_RESULT::eDR_NORMAL, DTEAM_RESULT::eDR_HOME_RUN, DTEAM_RESULT::eDR_FOUL_BALL,
                           DTEAM_RESULT::eDR_CALL_FOUL_BALL, DTEAM_RESULT::eDR_STEAL_BASE}) {
        d.DR_RESULT(r);
        EXPECT_EQ(d.IS_FOUL_RESULT(), r == DTEAM_RESULT::eDR_FOUL_BALL || r == DTEAM_RESULT::eDR_CALL_FOUL_BALL);
    }
    auto dirty = [&] {
        d.DR_RESULT(DTEAM_RESULT::eDR_2BASE);
        d.BallResult(BALL_RESULT::eBR_FLY_RESULT);
        d.CATCH_RTYPE(CATCH_RANGE_TYPE::eCRT_OUT_LONG);
        d.IsPickOff(true);
        d.ARUN_EVENT(ATTACK_RUNNER_EVENT::eARE_RUN_TO_ALL);
        d.DTHROW_EVENT(DEFENCE_THROW_EVENT::eDTE_THROW_HOME);
        d.SetdefaultThrowRecvPlayer();
        d.SetCatchPlayer(&F(SR::eSR_CFMAN), false);
        d.AICOMMAND(AI_COMMAND::eAC_FLY_CATCH_RUN);
        Bases().RegistBasePlayer(BASE_ROLE::eBR_1BASE, &F(SR::eSR_FBMAN));
    };
    dirty();
    EXPECT_EQ(d.LAST_THROWPLAYER(), &F(SR::eSR_PITCHER));
    EXPECT_EQ(d.LAST_RECVPLAYER(), &F(SR::eSR_CATCHER));
    d.ClearResult();
    EXPECT_EQ(d.DR_RESULT(), DTEAM_RESULT::eDR_NORMAL);
    EXPECT_EQ(d.BallResult(), BALL_RESULT::eBR_NONE);
    EXPECT_EQ(d.DTHROW_EVENT(), DEFENCE_THROW_EVENT::eDTE_NONE);
    EXPECT_EQ(d.CatchPlayer(), nullptr);
    EXPECT_EQ(d.LAST_THROWPLAYER(), nullptr);
    EXPECT_EQ(d.PLAYER_REACHTIME(), FElement::kNoReach);
    EXPECT_EQ(Bases().GetBasePlayer(BASE_ROLE::eBR_1BASE), nullptr);
    EXPECT_EQ(F(SR::eSR_FBMAN).BaseRole(), BASE_ROLE::eBR_NONE);
    // ClearResult keeps the catch range, the pick-off and the user's run event; ClearPrevData the last.
    EXPECT_EQ(d.CATCH_RTYPE(), CATCH_RANGE_TYPE::eCRT_OUT_LONG);
    EXPECT_TRUE(d.IsPickOff());
    EXPECT_EQ(d.ARUN_EVENT(), ATTACK_RUNNER_EVENT::eARE_RUN_TO_ALL);
    dirty();
    d.ClearPrevData();
    EXPECT_EQ(d.CATCH_RTYPE(), CATCH_RANGE_TYPE::eCRT_NONE);
    EXPECT_FALSE(d.IsPickOff());
    EXPECT_EQ(d.ARUN_EVENT(), ATTACK_RUNNER_EVENT::eARE_RUN_TO_ALL);
    EXPECT_EQ(F(SR::eSR_SSMAN).PLAYER_ROLE(), SR::eSR_NONE);  // the fielders' previous data cleared
    d.ClearAICommand();
    EXPECT_EQ(d.AICOMMAND(), AI_COMMAND::eAC_NONE);

    // The ball's reach time for the catches that meet the ball, the fielder's for the others.
    d.BALL_REACHTIME(2.0f);
    d.PLAYER_REACHTIME(3.0f);
    using AC = AI_COMMAND;
    for (AC c : {AC::eAC_MID_FLY_CATCH_STAND, AC::eAC_FLY_CATCH_RUN, AC::eAC_MID_GROUND_CATCH_RUN, AC::eAC_GROUND_TRACE,
                 AC::eAC_NONE, AC::eAC_MID_GROUND_CATCH_SLIDING, AC::eAC_POSITION_TRACE}) {
        d.AICOMMAND(c);
        const bool ball = c != AC::eAC_NONE && c != AC::eAC_MID_GROUND_CATCH_SLIDING && c != AC::eAC_POSITION_TRACE;
        EXPECT_EQ(d.BallCatchTime(), ball ? 2.0f : 3.0f) << static_cast<int>(c);
    }
    d.SetBallCatchPos(Vector3(1, 2.5f, 3));
    EXPECT_EQ(d.BALL_CATCH_Y(), 2.5f);

    // Runs go to the team data's inning and the total; a stored score sheet only to the innings.
    TBAETeam& a = Attack();
    a.AddScore(2, 1);
    EXPECT_EQ(a.TEAM_DATA()->GetInningScore(2), 1);
    EXPECT_EQ(a.TOTAL_SCORE(), 1);
    a.SetInningScore({0, 2, 0});
    EXPECT_EQ(a.TEAM_DATA()->GetInningScore(1), 2);
    EXPECT_EQ(a.TEAM_DATA()->GetInningScore(2), 0);
    EXPECT_EQ(a.TOTAL_SCORE(), 1);
}

TEST_F(TBAETeamTest, ACatchIsHeardByTheInfieldAndAThrowByTheOthers) {
    NewPlay(false);  // action mode: the action brains hear the events
    TBAETeam& d = Defense();
    TBAEPlayer& catcher = F(SR::eSR_SSMAN);
    catcher.PR_ROLE(PROCESS_ROLE::ePR_CATCH_PLAYER);
    for (int i = 0; i < 9; ++i)
        if (i != 5) F(static_cast<SR>(i)).PR_ROLE(PROCESS_ROLE::ePR_INFIELDER_BACKUP);
    d.SetCatchPlayer(&catcher, true);
    EXPECT_EQ(d.CatchPlayer(), &catcher);
    for (int i = 0; i < 9; ++i) {
        const std::vector<std::string> names = Names(F(static_cast<SR>(i)));
        const bool stopped = std::find(names.begin(), names.end(), "DEFMoveStop") != names.end();
        EXPECT_EQ(stopped, i <= 5 && i != 5) << "fielder " << i;  // not the catcher, not the outfield
    }
    d.SetThrowPlayer(&catcher);
    d.SetRecvPlayer(&F(SR::eSR_SBMAN));
    d.DefenderTHrowBallEvent();
    for (int i = 0; i < 9; ++i) {
        const std::vector<std::string> names = Names(F(static_cast<SR>(i)));
        EXPECT_EQ(std::count(names.begin(), names.end(), "DefenderTHrowBallEvent"), i == 3 || i == 5 ? 0 : 1) << i;
    }
}

// ---------------------------------------------------------------- batting order

TEST_F(TBAETeamTest, TheOrderStepsFromTheFirstPlaceAndWrapsAfterTheNinth) {
    TBAETeam& a = Attack();
    a.CreateBatter(&Defense());
    EXPECT_EQ(a.BATTING_ORDER(), 0);
    TBAEPlayer* batter = a.CURR_BATTER();
    ASSERT_EQ(batter, a.GetBatterLineup(0));
    EXPECT_EQ(batter->PLAYER_ROLE(), SR::eSR_BATTER);
    EXPECT_EQ(Runners().GetRunner(RT::eRT_BATTER), batter);
    EXPECT_EQ(batter->GetPosition(), kRightBox);  // bats right
    ASSERT_NE(batter->TBE_PLAYER(), nullptr);     // engine mode
    EXPECT_EQ(batter->PLAYER_CARD()->OPPONENT_PITCHER_TBLID(), 1202u);
    for (int i = 1; i < 9; ++i) a.CreateBatter(&Defense());
    EXPECT_EQ(a.BATTING_ORDER(), 8);
    a.CreateBatter(&Defense());
    EXPECT_EQ(a.BATTING_ORDER(), 0);  // after place 8 comes place 0

    // A batter still at bat when the side was retired leads off again, once.
    a.BATTING_ORDER(6);
    a.SetBattingOrderSattus(BOS::eBOS_CURR_BATTER);
    a.CreateBatter(&Defense());
    EXPECT_EQ(a.BATTING_ORDER(), 6);
    EXPECT_EQ(a.GetBattingOrderStatus(), BOS::eBOS_NEXT_BATTER);
    a.CreateBatter(&Defense());
    EXPECT_EQ(a.BATTING_ORDER(), 7);

    // The extra inning's order: three places on.
    a.Set10InningBattingOrder();
    EXPECT_EQ(a.BATTING_ORDER(), 1);

    // The look-ahead starts with the batter who comes up next.
    struct Case {
        int32_t order;
        BOS status;
        std::vector<uint32_t> next;
    };
    for (const Case& c : {Case{8, BOS::eBOS_NEXT_BATTER, {1101, 1102, 1103}}, Case{8, BOS::eBOS_CURR_BATTER, {1109, 1101, 1102}},
                          Case{-1, BOS::eBOS_NEXT_BATTER, {1101, 1102, 1103}}, Case{3, BOS::eBOS_NEXT_BATTER, {1105, 1106, 1107}}}) {
        a.BATTING_ORDER(c.order);
        a.SetBattingOrderSattus(c.status);
        EXPECT_EQ(Ids(a.GetNextBatterLineup()), c.next) << c.order;
    }
    a.SetBattingOrderSattus(BOS::eBOS_NEXT_BATTER);
    EXPECT_THROW(a.CreateBatter(4242, SR::eSR_BATTER, PITCHER_HAND::ePH_RP_OVER), std::invalid_argument);
    a.BATTING_ORDER(2);
    a.CreateBatter(1106, SR::eSR_1ST_RUNNER, PITCHER_HAND::ePH_LP_OVER);  // by card: the order stays
    EXPECT_EQ(a.BATTING_ORDER(), 2);
    EXPECT_EQ(Runners().GetRunner(RT::eRT_BATTER), a.FindBatterLineUp(1106));
    EXPECT_EQ(a.FindBatterLineUp(1106)->PLAYER_ROLE(), SR::eSR_BATTER);  // the role given is not used
}

TEST_F(TBAETeamTest, RunnersPlacedByTheTeamAreTheBattersBeforeTheOrder) {
    TBAETeam& a = Attack();
    a.BATTING_ORDER(0);
    // The previous place of place 0 is place 8; a runner there is passed over.
    EXPECT_EQ(a.FindPrevOrderPlayer(), a.GetBatterLineup(8));
    a.CreateAndAddRunner(SR::eSR_2ST_RUNNER);
    TBAEPlayer* second = Runners().GetRunner(RT::eRT_2ST_BASE);
    ASSERT_EQ(second, a.GetBatterLineup(8));
    EXPECT_EQ(second->RUN_STATE(), RS::eRRE_2B);
    EXPECT_EQ(second->PSTATUS(), PLAYER_STATUS::ePS_RUNNER_BASE_WAIT);
    EXPECT_EQ(second->GetPosition(), BasePos(BASE_ROLE::eBR_2BASE));
    EXPECT_EQ(Runners().GetBaseRunner(RT::eRT_2ST_BASE), second);
    EXPECT_EQ(a.FindPrevOrderPlayer(), a.GetBatterLineup(7));
    a.CreateAndAddRunner(SR::eSR_3ST_RUNNER);
    EXPECT_EQ(Runners().GetRunner(RT::eRT_3ST_BASE), a.GetBatterLineup(7));

    // Toggled twice, second base ends empty; replaced twice, it holds a fresh runner.
    a.CreateAndAddRunnerToggle(RT::eRT_2ST_BASE, true);
    EXPECT_FALSE(a.IsExistRunner(RT::eRT_2ST_BASE));
    EXPECT_EQ(second->PLAYER_ROLE(), SR::eSR_NONE);  // cleared when removed
    a.CreateAndAddRunnerToggle(RT::eRT_2ST_BASE, true);
    EXPECT_TRUE(a.IsExistRunner(RT::eRT_2ST_BASE));
    a.CreateAndAddRunnerToggle(RT::eRT_2ST_BASE, false);
    a.CreateAndAddRunnerToggle(RT::eRT_2ST_BASE, false);
    EXPECT_TRUE(a.IsExistRunner(RT::eRT_2ST_BASE));
    EXPECT_EQ(a.GetRunnerInfo(RT::eRT_2ST_BASE), a.GetRunner(RT::eRT_2ST_BASE)->PLAYER_CARD());

    // The batter's type is no base: refused before anything is removed.
    a.CreateBatter(&Defense());
    TBAEPlayer* batter = Runners().GetRunner(RT::eRT_BATTER);
    engine::ConsoleCapture log;
    a.CreateAndAddRunnerToggle(RT::eRT_BATTER, true);
    EXPECT_EQ(Runners().GetRunner(RT::eRT_BATTER), batter);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "여기로 들어오면 안됨!!"));

    // A player of no runner role waits on base but takes no slot.
    TBAEPlayer* bench = a.GetBatterLineup(4);
    bench->PLAYER_ROLE(SR::eSR_NONE);
    a.AddRunner(bench);
    EXPECT_EQ(bench->PSTATUS(), PLAYER_STATUS::ePS_RUNNER_BASE_WAIT);
    EXPECT_EQ(Runners().GetPlayerRunerType(bench), RT::eRT_NONE);
}

TEST_F(TBAETeamTest, TheBatterResetsToHisBoxFacingThePitcher) {
    TBAETeam& a = Attack();
    a.BatterResetPosition();  // nobody at bat yet: nothing
    a.CreateBatter(&Defense());
    TBAEPlayer* batter = a.CURR_BATTER();
    batter->SetPosition(Vector3(5, 0, 5));
    batter->RUN_STATE(RS::eRRE_TO_1B);
    a.BatterResetPosition();
    EXPECT_EQ(batter->GetPosition(), kRightBox);
    EXPECT_EQ(batter->RUN_STATE(), RS::eRRE_BATTER);
    EXPECT_NEAR(Vector3::Distance(batter->GetForward(), (Vector3(0, 0, 18) - kRightBox).normalized()), 0.0f, 1e-4f);
    EXPECT_EQ(a.FindPlayerCard(1103), a.TEAM_DATA()->FindPlayerCard(1103));
    EXPECT_EQ(a.GetStartingLineup().size(), 10u);
}

}  // namespace
}  // namespace ballpark::test
