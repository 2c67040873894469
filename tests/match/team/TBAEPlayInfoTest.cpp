// The play state of a match: its set-up from match team data, the half-innings it names, the player
// lookups, the credit of an out, the per-step update, and a few half-innings driven by direct calls
// as a scorer would write them down.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/log/Console.h"
#include "match/players/TBAEAIObject.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBDGameInfo.h"
#include "support/match/FieldPlayFixture.h"

namespace ballpark::test {
namespace {

using RS = RUNNER_STATE;
using RT = RUNNER_TYPE;
using SR = SIPLAYER_ROLE;
using POT = PLAYER_OUT_TYPE;

class TBAEPlayInfoTest : public FieldPlayFixture {
protected:
    TBDGameInfo& GameData() { return *TINFO::TMATCH_MANAGER()->CURR_MATCH()->GINFO(); }
    // Both sides of the fixture line-up, away and home under these control types and team keys.
    void Sides(CONTROL_TYPE away, CONTROL_TYPE home, uint32_t homeKey) {
        match.Initialize();
        match.m_eGameMode = GAME_MODE::eGM_TUT_BATTER;
        match.HOME_TEAM()->m_GameIndex = homeKey;
        ASSERT_TRUE(data.CreateTeam(match, TEAM_TYPE::eTM_AWAY, away));
        ASSERT_TRUE(data.CreateTeam(match, TEAM_TYPE::eTM_HOME, home));
    }
    MATCH_INFO match;
    TBDGameInfo data;
};

TEST_F(TBAEPlayInfoTest, TheComputerBatsWithThePredictedSwingAndTheUserWithTheNormalOne) {
    TBAEPlayInfo info;
    info.InitilaizeSwingMode(true);
    EXPECT_EQ(info.BSWING_MODE(), BATTER_SWING_MODE::eBST_PREDICT_SWING);
    info.InitilaizeSwingMode(false);
    EXPECT_EQ(info.BSWING_MODE(), BATTER_SWING_MODE::eBST_NORMAL_SWING);
}

TEST_F(TBAEPlayInfoTest, TheCounterNamesTheBattingSide) {
    TBAEPlayInfo& play = Play();
    EXPECT_EQ(play.AWAY_TEAM_NAME(), "Away");
    EXPECT_EQ(play.HOME_TEAM_NAME(), "Home");
    for (int32_t inning : {0, 1, 18, 5}) {
        SetUpHalfInning(play, inning);
        TBAETeam* bats = (inning & 1) ? play.HOME_TEAM() : play.AWAY_TEAM();
        TBAETeam* fields = (inning & 1) ? play.AWAY_TEAM() : play.HOME_TEAM();
        EXPECT_EQ(play.ATTACK_TEAM(), bats) << inning;
        EXPECT_EQ(play.DEFENSE_TEAM(), fields) << inning;
        EXPECT_TRUE(bats->IS_ATTACK_TEAM());
        EXPECT_TRUE(fields->IS_DEFENSE_TEAM());
        EXPECT_EQ(play.DefenseTeamType(), fields->TEAM_TYPE());
        // The fielding side got the brains of the mode (engine) and its fielding motions.
        TBAEPlayer* catcher = fields->CURR_CATHER();
        EXPECT_NE(catcher->TBE_PLAYER(), nullptr);
        EXPECT_EQ(catcher->GetMotionData(PLAYER_MOTION_TYPE::ePMT_C_WAIT),
                  MOTION_CONVERT::DEFENDER_MOTION(PLAYER_MOTION_TYPE::ePMT_C_WAIT));
    }
    // The same batting side without reading the counter.
    play.SetCurrInning(2);
    play.InitializeInningFromChangeModule();
    EXPECT_EQ(play.ATTACK_TEAM(), play.HOME_TEAM());
}

TEST_F(TBAEPlayInfoTest, TheUsersTeamByControlType) {
    struct Case {
        CONTROL_TYPE away, home;
        uint32_t homeKey;
        int32_t mine;  // CheckMyTeamType
    };
    for (const Case& c : {Case{CONTROL_TYPE::eCT_USER, CONTROL_TYPE::eCT_NONE, kMyTeam, 1},
                          Case{CONTROL_TYPE::eCT_USER, CONTROL_TYPE::eCT_NONE, 7, 0},
                          Case{CONTROL_TYPE::eCT_DATA, CONTROL_TYPE::eCT_NETWORK, kMyTeam, -1},
                          Case{CONTROL_TYPE::eCT_NETWORK, CONTROL_TYPE::eCT_USER, 7, 1}}) {
        Sides(c.away, c.home, c.homeKey);
        TBAEPlayInfo play;
        play.CreateTeam(data);
        EXPECT_EQ(play.CheckMyTeamType(), c.mine) << static_cast<int>(c.away) << "/" << static_cast<int>(c.home);
        SetUpHalfInning(play, c.mine == 1 ? 1 : 0);
        EXPECT_EQ(play.MustCalcRTPlay(), c.mine >= 0);
        EXPECT_EQ(play.IsMyTeamAttack(), c.mine >= 0);
        play.Destroy();
        EXPECT_EQ(play.MY_TEAM(), nullptr);
    }
}

// The copy a calculation works on: its own entities for the same cards, the runners found again by
// card, the counts and the user's side; the source is left as it is.
TEST_F(TBAEPlayInfoTest, ACopyForACalculationHasItsOwnPlayersOfTheSameCards) {
    Sides(CONTROL_TYPE::eCT_DATA, CONTROL_TYPE::eCT_USER, 7);
    TBAEPlayInfo real;
    real.Initialize(false);
    real.CreateTeam(data);
    SetUpHalfInning(real, 3);  // the bottom of the second: the user's home side bats
    real.NextBatter();
    real.SetBallCount(2, 1);
    real.SetOutCount(1);
    TBAETeam& attack = *real.ATTACK_TEAM();
    attack.CreateAndAddRunnerToggle(RT::eRT_2ST_BASE, false);
    ASSERT_TRUE(attack.IsExistRunner(RT::eRT_2ST_BASE));
    attack.TOTAL_SCORE(4);

    TBAEPlayInfo calc;
    calc.Initialize(true);
    calc.CopyFromPlayInfo(real);
    EXPECT_EQ(calc.CURR_INNING(), 3);
    EXPECT_EQ(calc.CURR_ATTACK_TEAM_TYPE(), TEAM_TYPE::eTM_HOME);
    EXPECT_EQ(calc.STRIKE_COUNT(), 2);
    EXPECT_EQ(calc.BALL_COUNT(), 1);
    EXPECT_EQ(calc.OUT_COUNT(), 1);
    EXPECT_EQ(calc.MATCH_INFO(), real.MATCH_INFO());
    ASSERT_NE(calc.MY_TEAM(), nullptr);
    EXPECT_EQ(calc.MY_TEAM(), calc.HOME_TEAM());
    EXPECT_NE(calc.MY_TEAM(), real.MY_TEAM());
    EXPECT_EQ(calc.ATTACK_TEAM()->TOTAL_SCORE(), 4);
    EXPECT_EQ(calc.ATTACK_TEAM()->BATTING_ORDER(), attack.BATTING_ORDER());
    EXPECT_TRUE(calc.ATTACK_TEAM()->USE_TBE());
    for (RT t : {RT::eRT_BATTER, RT::eRT_2ST_BASE}) {
        const TBAEPlayer* mine = calc.ATTACK_TEAM()->GetRunner(t);
        const TBAEPlayer* theirs = attack.GetRunner(t);
        ASSERT_NE(mine, nullptr) << static_cast<int>(t);
        EXPECT_NE(mine, theirs);
        EXPECT_EQ(mine->PLAYER_CARD(), theirs->PLAYER_CARD());
    }
    EXPECT_FALSE(calc.ATTACK_TEAM()->IsExistRunner(RT::eRT_1ST_BASE));
    const TBAEPlayer* pitcher = calc.DEFENSE_TEAM()->CURR_PITCHER();
    ASSERT_NE(pitcher, nullptr);
    EXPECT_NE(pitcher, real.DEFENSE_TEAM()->CURR_PITCHER());
    EXPECT_EQ(pitcher->PLAYER_CARD(), real.DEFENSE_TEAM()->CURR_PITCHER()->PLAYER_CARD());

    // A copy is made into an emptied play state only, and never of itself.
    EXPECT_THROW(calc.CopyFromPlayInfo(real), std::logic_error);
    TBAEPlayInfo empty;
    EXPECT_THROW(empty.CopyFromPlayInfo(empty), std::invalid_argument);
    calc.Destroy();
    EXPECT_EQ(real.ATTACK_TEAM()->GetRunner(RT::eRT_2ST_BASE), attack.GetRunner(RT::eRT_2ST_BASE));
    EXPECT_EQ(real.STRIKE_COUNT(), 2);
    real.Destroy();
}

TEST_F(TBAEPlayInfoTest, PlayersByFieldRoleAndTheCreditOfAnOut) {
    TBAEPlayInfo& play = Play();
    for (int r = 0; r <= 8; ++r)
        EXPECT_EQ(play.GetPlayer(static_cast<SR>(r)), &F(static_cast<SR>(r))) << r;
    EXPECT_EQ(play.GetPlayer(SR::eSR_2ST_RUNNER), nullptr);  // nobody on second
    TBAEPlayer& runner = Runner(RT::eRT_2ST_BASE, RS::eRRE_2B, BasePos(BASE_ROLE::eBR_2BASE));
    EXPECT_EQ(play.GetPlayer(SR::eSR_2ST_RUNNER), &runner);
    EXPECT_EQ(play.GetPlayer(SR::eSR_OUTER), nullptr);
    EXPECT_EQ(play.GetPlayer(SR::eSR_NONE), nullptr);

    Defense().SetCatchPlayer(&F(SR::eSR_LFMAN), false);
    Defense().SetThrowPlayer(&F(SR::eSR_SSMAN));
    struct Case {
        POT type;
        RS state;
        TBAEPlayer* credited;
        SR role;
    };
    TBAEPlayer batter;
    const Case cases[] = {
        {POT::ePOT_FLY_BALL, RS::eRRE_OUT_T_1B, &F(SR::eSR_LFMAN), SR::eSR_LFMAN},
        {POT::ePOT_BASE, RS::eRRE_OUT_T_2B, &F(SR::eSR_SSMAN), SR::eSR_SSMAN},
        {POT::ePOT_BATTER, RS::eRRE_OUT_BATTER, &F(SR::eSR_PITCHER), SR::eSR_PITCHER},
        {POT::ePOT_BUNT_OUT, RS::eRRE_OUT_T_1B, &batter, SR::eSR_BATTER},
    };
    for (const Case& c : cases) {
        play.SetLastPlayer(nullptr, SR::eSR_NONE);
        play.CalcLastPlayer(&batter, c.type, c.state, SI_RESULT::eSI_HIT);
        EXPECT_EQ(play.GetLastPlayer(), c.credited) << static_cast<int>(c.type);
        EXPECT_EQ(play.GetLastPlayerRole(), c.role) << static_cast<int>(c.type);
    }
    EXPECT_EQ(play.GetLastPlayerFromRole(), nullptr);  // the batter's runner slot is empty
    // A base out of a state that is no base out credits nobody new.
    play.CalcLastPlayer(&batter, POT::ePOT_BASE, RS::eRRE_OUT_BATTER);
    EXPECT_EQ(play.GetLastPlayer(), &batter);

    EXPECT_TRUE(TBAEPlayInfo::ConvertInfoType2UseTBEEngine(PLAY_INFO_TYPE::ePIT_NONE));
    EXPECT_TRUE(TBAEPlayInfo::ConvertInfoType2UseTBEEngine(PLAY_INFO_TYPE::ePIT_TBE_SIMMULATION));
    EXPECT_FALSE(TBAEPlayInfo::ConvertInfoType2UseTBEEngine(PLAY_INFO_TYPE::ePIT_TBE_ACTION));
    EXPECT_FALSE(TBAEPlayInfo::ConvertInfoType2UseTBEEngine(PLAY_INFO_TYPE::ePIT_TBA_BASIC));
    EXPECT_FALSE(play.IsRTPlay());  // a simulated match
}

// A body whose step fails, to show what the play state does with a failed team step.
class FailingBody : public TBAEAIObject {
public:
    void ForceUpdate() override { throw std::runtime_error(message); }
    std::string message = "the body cannot step";
};

TEST_F(TBAEPlayInfoTest, AFailedTeamStepIsLoggedOncePerKindAndTheMatchGoesOn) {
    auto owned = std::make_unique<FailingBody>();
    FailingBody* body = owned.get();
    R27_GLOBAL::TBAE_CACHE()->PushTBAECache(TBAE_CACHE_TYPE::eCT_TBAE_AIOBJECT, std::move(owned));
    TBAEPlayer& catcher = F(SR::eSR_CATCHER);
    catcher.CreateObject(PITCHER_HAND::ePH_RP_OVER);
    ASSERT_EQ(catcher.POBJECT(), body);
    engine::ConsoleCapture log;
    for (int step = 0; step < 3; ++step) EXPECT_NO_THROW(Play().UpdateAction());
    body->message = "another failure";
    EXPECT_NO_THROW(Play().UpdateAction());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "a team step failed: the body cannot step"));
    catcher.ClearData();
}

TEST_F(TBAEPlayInfoTest, DestroyOnEmptySlotsOnlyResets) {
    TBAEPlayInfo play;
    play.SetOutCount(2);
    play.SetCurrInning(5);
    const int teams = R27_GLOBAL::TBAE_CACHE()->GetCacheSize(TBAE_CACHE_TYPE::eCT_TBA_TEAM);
    play.Destroy();
    EXPECT_EQ(play.OUT_COUNT(), 0);
    EXPECT_EQ(play.CURR_INNING(), 5);  // the counter stays
    EXPECT_EQ(R27_GLOBAL::TBAE_CACHE()->GetCacheSize(TBAE_CACHE_TYPE::eCT_TBA_TEAM), teams);
    play.UpdateAction();  // no teams: nothing to step
}

// ---------------------------------------------------------------- a scorer's sheet

class ScorerTest : public TBAEPlayInfoTest {
protected:
    // The turn is prepared and the next batter steps into his box with a fresh count.
    TBAEPlayer& Up() {
        TBAETeam& attack = *Play().ATTACK_TEAM();
        attack.ClearDeadPlayer();
        Play().SetBallCount(0, 0);
        attack.CreateBatter(Play().DEFENSE_TEAM());
        attack.BatterResetPosition();
        return *attack.CURR_BATTER();
    }
    // The play ends: the runners move to their bases and the runs are booked.
    void EndPlay() {
        int32_t runs = 0;
        Play().ATTACK_TEAM()->UpdateRunners(runs);
        if (runs > 0) Play().ATTACK_TEAM()->AddScore(Play().CURR_INNING() / 2, runs);
    }
    // Four balls: the batter to first, every forced runner one base on.
    void Walk(TBAEPlayer& batter) {
        for (int i = 0; i < 4; ++i) Play().AddBallCount();
        TBAERunnerManager& r = Runners();
        if (r.IsExistRunner(RT::eRT_1ST_BASE)) {
            if (r.IsExistRunner(RT::eRT_2ST_BASE)) {
                if (TBAEPlayer* third = r.GetRunner(RT::eRT_3ST_BASE)) third->RUN_STATE(RS::eRRE_HOME);
                r.GetRunner(RT::eRT_2ST_BASE)->RUN_STATE(RS::eRRE_3B);
            }
            r.GetRunner(RT::eRT_1ST_BASE)->RUN_STATE(RS::eRRE_2B);
        }
        batter.RUN_STATE(RS::eRRE_1B);
        EndPlay();
    }
    void StrikeOut(TBAEPlayer& batter) {
        for (int i = 0; i < 3; ++i) Play().AddStrikeCount();
        batter.ProcessOut(POT::ePOT_BATTER, SI_RESULT::eSI_NONE);
        EndPlay();
    }
    // Over the fence: everybody home.
    void HomeRun(TBAEPlayer& batter) {
        for (TBAEPlayer* p : Runners().RUNNER_LIST())
            if (p) p->RUN_STATE(RS::eRRE_HOME);
        batter.RUN_STATE(RS::eRRE_HOME);
        EndPlay();
    }
    // The side is retired: runners and fielders cleared, the next half-inning set up.
    void ChangeSides() {
        Play().AWAY_TEAM()->ClearRunnerList();
        Play().HOME_TEAM()->ClearRunnerList();
        Play().DEFENSE_TEAM()->ClearDefenders();
        Play().SetCurrInning(Play().CURR_INNING() + 1);
        Play().ClearCount();
        Play().InitializeInning();
    }
    // What the scorer writes after a plate appearance.
    std::string Sheet() {
        std::ostringstream os;
        os << "B" << Play().BALL_COUNT() << " S" << Play().STRIKE_COUNT() << " O" << Play().OUT_COUNT() << " [";
        for (int slot = 1; slot <= 3; ++slot) {
            const PlayerCard* card = Runners().GetRunnerInfo(static_cast<RT>(slot));
            os << (slot > 1 ? " " : "") << (card ? std::to_string(card->TBL_CARD_ID()) : "-");
        }
        const TBAETeam& away = *Play().AWAY_TEAM();
        const TBAETeam& home = *Play().HOME_TEAM();
        os << "] " << away.TOTAL_SCORE() << "-" << home.TOTAL_SCORE();
        return os.str();
    }
    static std::string Innings(const TBAETeam& team, int n) {
        std::string line;
        for (int i = 0; i < n; ++i) line += std::to_string(team.TEAM_DATA()->GetInningScore(i));
        return line;
    }
};

TEST_F(ScorerTest, ThreeHalfInningsOfWalksOutsAndAHomeRun) {
    // Top of the first: walk, strike out, two-run homer, walk, two strike outs.
    Walk(Up());
    EXPECT_EQ(Sheet(), "B4 S0 O0 [1101 - -] 0-0");
    StrikeOut(Up());
    EXPECT_EQ(Sheet(), "B0 S3 O1 [1101 - -] 0-0");
    EXPECT_EQ(Play().GetLastPlayer(), Play().DEFENSE_TEAM()->CURR_PITCHER());
    HomeRun(Up());
    EXPECT_EQ(Sheet(), "B0 S0 O1 [- - -] 2-0");
    EXPECT_EQ(Runners().DEAD_PLAYER_LIST().size(), 2u);  // both scorers walk off
    Walk(Up());
    StrikeOut(Up());
    StrikeOut(Up());
    EXPECT_EQ(Sheet(), "B0 S3 O3 [1104 - -] 2-0");
    EXPECT_EQ(Play().ATTACK_TEAM()->BATTING_ORDER(), 5);

    // Bottom of the first: three walks load the bases, a fourth forces a run home, three outs.
    ChangeSides();
    EXPECT_EQ(Play().ATTACK_TEAM(), Play().HOME_TEAM());
    for (int i = 0; i < 3; ++i) Walk(Up());
    EXPECT_EQ(Sheet(), "B4 S0 O0 [1103 1102 1101] 2-0");
    Walk(Up());
    EXPECT_EQ(Sheet(), "B4 S0 O0 [1104 1103 1102] 2-1");
    for (int i = 0; i < 3; ++i) StrikeOut(Up());
    EXPECT_EQ(Sheet(), "B0 S3 O3 [1104 1103 1102] 2-1");

    // Top of the second: the away order goes on from its seventh batter; a solo homer.
    ChangeSides();
    TBAEPlayer& seventh = Up();
    EXPECT_EQ(seventh.PLAYER_CARD()->TBL_CARD_ID(), 1107u);
    EXPECT_EQ(Sheet(), "B0 S0 O0 [- - -] 2-1");
    HomeRun(seventh);
    EXPECT_EQ(Sheet(), "B0 S0 O0 [- - -] 3-1");
    EXPECT_EQ(Innings(*Play().AWAY_TEAM(), 3), "210");
    EXPECT_EQ(Innings(*Play().HOME_TEAM(), 3), "100");
    EXPECT_EQ(Play().AWAY_TEAM()->TEAM_DATA()->GetPlayedInningScore(1, 2), 3);
}

}  // namespace
}  // namespace ballpark::test
