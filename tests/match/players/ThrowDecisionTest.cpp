// Throw decisions of the fielder holding the ball: which throw, cover or wait each table row gives
// for the runners on the move, in which brain, and the thresholds of the outfield and relay rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/match/FieldPlayFixture.h"

namespace ballpark::test {
namespace {

using SR = SIPLAYER_ROLE;
using RS = RUNNER_STATE;
using BR = BASE_ROLE;
using RT = RUNNER_TYPE;
using PMT = PLAYER_MOTION_TYPE;

// One runner on the move: his state and whether any throw beats him (far and crawling) or none
// does (already at his base).
struct Mover {
    RS state;
    bool beatable;
};

class ThrowDecisionTest : public FieldPlayFixture {
protected:
    // Puts runners on the move, each in the slot of the base he started from.
    void Runs(const std::vector<Mover>& runs) {
        for (const Mover& r : runs) {
            RT slot = RT::eRT_BATTER;
            if (r.state == RS::eRRE_TO_2B || r.state == RS::eRRE_BACK_TO_1B) slot = RT::eRT_1ST_BASE;
            if (r.state == RS::eRRE_TO_3B || r.state == RS::eRRE_BACK_TO_2B) slot = RT::eRT_2ST_BASE;
            if (r.state == RS::eRRE_TO_HOME || r.state == RS::eRRE_BACK_TO_3B) slot = RT::eRT_3ST_BASE;
            Bound(slot, r.state, r.beatable);
        }
    }
    // The four usual cover men standing on their bases.
    void CoversOnBases() {
        Cover(BR::eBR_1BASE, SR::eSR_FBMAN, true);
        Cover(BR::eBR_2BASE, SR::eSR_SSMAN, true);
        Cover(BR::eBR_3BASE, SR::eSR_TBMAN, true);
        Cover(BR::eBR_HOME_BASE, SR::eSR_CATCHER, true);
    }
    // What the fielder's brain was told first, as "throw:<target>:<type>", "wait:<target>",
    // "player:<target>", "slow:<target>", "tag:<runner>", "recalc:<seconds>", "cover:<motion>",
    // "fin" or "none".
    std::string Outcome(TBAEPlayer& p) {
        for (const std::string& c : Calls(p)) {
            const std::string name = c.substr(0, c.find('('));
            const std::vector<std::string> a = Args(c);
            if (name == "ThrowStartMessage") return "throw:" + a[1] + ":" + a[2];
            if (name == "ThrowWaitMessage") return "wait:" + a[1];
            if (name == "InitThrow2Player") return "player:" + a[0];
            if (name == "InitThrow2Infielder")
                return (a[1] == "ePMT_DC_THROW_SLOW" ? "slow:" : "player:") + a[0];
            if (name == "BaseTagStart") return "tag:" + a[0];
            if (name == "DefWaitThrowCalc" || name == "DefNextThrowCalc") return "recalc:" + a[0];
            if (name == "SendMotionMoveMessage") return "cover:" + a.back();
            if (name == "SendMoveMessage") return "cover:move";
            if (name == "RecvFinAction") return "fin";
        }
        return "none";
    }
};

// ---------------------------------------------------------------- dispatch, steals

TEST_F(ThrowDecisionTest, TeamResultEndsOrSendsToTheStealThrow) {
    const struct {
        DTEAM_RESULT result;
        bool acts;
        std::string outcome;
    } cases[] = {
        {DTEAM_RESULT::eDR_HOME_RUN, false, "fin"},
        {DTEAM_RESULT::eDR_2BASE, false, "fin"},
        {DTEAM_RESULT::eDR_CALL_FOUL_BALL, false, "fin"},
        {DTEAM_RESULT::eDR_STEAL_BASE, true, "throw:eSR_CATCHER:eTT_BASE"},
        {DTEAM_RESULT::eDR_PICK_OFF_1B, true, "throw:eSR_CATCHER:eTT_BASE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Enum<DTEAM_RESULT>::ToString(c.result));
        NewPlay(true);
        CoversOnBases();
        TBAEPlayer& pitcher = F(SR::eSR_PITCHER);
        Defense().DR_RESULT(c.result);
        // Stealing home and third at once: home is tried first.
        Bound(RT::eRT_3ST_BASE, RS::eRRE_TO_HOME, true).NCommand(NOTIFY_COMMAND::eNC_ACTIVE_STEALBASE);
        Bound(RT::eRT_2ST_BASE, RS::eRRE_TO_3B, true).PSTATUS(PLAYER_STATUS::ePS_RUNNER_BASE_RUN);
        EXPECT_EQ(pitcher.CalcThrow(), c.acts);
        EXPECT_EQ(Outcome(pitcher), c.outcome);
        EXPECT_EQ(TurnEnds(), 0);  // the result ends the action, not the turn check
    }
}

TEST_F(ThrowDecisionTest, StealThrowNeedsAStealingRunner) {
    CoversOnBases();
    Defense().DR_RESULT(DTEAM_RESULT::eDR_STEAL_BASE);
    TBAEPlayer& catcher = F(SR::eSR_CATCHER);
    TBAEPlayer& runner = Bound(RT::eRT_1ST_BASE, RS::eRRE_TO_2B, true);
    EXPECT_FALSE(catcher.CalcThrowStealBase());  // running to second but not stealing
    EXPECT_EQ(Outcome(catcher), "fin");
    EXPECT_EQ(TurnEnds(), 1);

    runner.NCommand(NOTIFY_COMMAND::eNC_ACTTION_STEALBASE);
    EXPECT_TRUE(catcher.CalcThrowStealBase());
    EXPECT_EQ(Call(catcher, "ThrowStartMessage").rfind("ThrowStartMessage(ePMT_DC_THROW_NORMAL,eSR_SSMAN,eTT_BASE,", 0),
              0u);

    Play().SetOutCount(3);
    EXPECT_FALSE(catcher.CalcThrowStealBase());
}

// ---------------------------------------------------------------- base player

TEST_F(ThrowDecisionTest, BasePlayerThrowsByRunnersOnTheMove) {
    const struct {
        SR self;
        std::vector<Mover> runs;
        std::string outcome;
        int outs = 0;
    } cases[] = {
        // one runner
        {SR::eSR_SSMAN, {{RS::eRRE_TO_1B, true}}, "throw:eSR_FBMAN:eTT_BASE"},
        {SR::eSR_SSMAN, {{RS::eRRE_TO_1B, false}}, "throw:eSR_FBMAN:eTT_BASE"},  // plain throw
        {SR::eSR_SSMAN, {{RS::eRRE_TO_HOME, false}}, "throw:eSR_CATCHER:eTT_BASE"},
        {SR::eSR_SSMAN, {{RS::eRRE_TO_1B, true}}, "fin", 3},
        // two runners
        {SR::eSR_FBMAN, {{RS::eRRE_TO_1B, false}, {RS::eRRE_TO_2B, true}}, "throw:eSR_SSMAN:eTT_BASE"},
        {SR::eSR_TBMAN, {{RS::eRRE_TO_1B, true}, {RS::eRRE_TO_2B, false}}, "throw:eSR_FBMAN:eTT_BASE"},
        {SR::eSR_TBMAN, {{RS::eRRE_TO_1B, false}, {RS::eRRE_TO_2B, false}}, "throw:eSR_FBMAN:eTT_BASE"},
        {SR::eSR_TBMAN, {{RS::eRRE_TO_1B, false}, {RS::eRRE_TO_HOME, true}}, "throw:eSR_FBMAN:eTT_BASE"},
        {SR::eSR_FBMAN, {{RS::eRRE_TO_2B, false}, {RS::eRRE_TO_3B, true}}, "throw:eSR_TBMAN:eTT_BASE"},
        {SR::eSR_FBMAN, {{RS::eRRE_TO_2B, false}, {RS::eRRE_TO_3B, false}}, "throw:eSR_SSMAN:eTT_BASE"},
        {SR::eSR_TBMAN, {{RS::eRRE_TO_2B, false}, {RS::eRRE_TO_HOME, true}}, "throw:eSR_CATCHER:eTT_BASE"},
        {SR::eSR_TBMAN, {{RS::eRRE_TO_2B, false}, {RS::eRRE_TO_HOME, false}}, "throw:eSR_SSMAN:eTT_BASE"},
        {SR::eSR_SSMAN, {{RS::eRRE_TO_3B, false}, {RS::eRRE_TO_HOME, true}}, "throw:eSR_CATCHER:eTT_BASE"},
        {SR::eSR_SSMAN, {{RS::eRRE_TO_3B, false}, {RS::eRRE_TO_HOME, false}}, "throw:eSR_TBMAN:eTT_BASE"},
        // three runners: an out at his own base is a tag there; else the first out in base order
        {SR::eSR_FBMAN, {{RS::eRRE_TO_1B, true}, {RS::eRRE_TO_2B, true}, {RS::eRRE_TO_3B, true}}, "tag:eSR_BATTER"},
        {SR::eSR_SSMAN, {{RS::eRRE_TO_1B, true}, {RS::eRRE_TO_2B, true}, {RS::eRRE_TO_3B, true}}, "throw:eSR_FBMAN:eTT_BASE"},
        {SR::eSR_SSMAN, {{RS::eRRE_TO_1B, false}, {RS::eRRE_TO_2B, true}, {RS::eRRE_TO_3B, true}}, "tag:eSR_1ST_RUNNER"},
        // three runners, no out anywhere: by his own base
        {SR::eSR_SSMAN, {{RS::eRRE_TO_1B, false}, {RS::eRRE_TO_2B, false}, {RS::eRRE_TO_3B, false}}, "throw:eSR_FBMAN:eTT_BASE"},
        {SR::eSR_FBMAN, {{RS::eRRE_TO_1B, false}, {RS::eRRE_TO_3B, false}, {RS::eRRE_TO_HOME, false}}, "throw:eSR_TBMAN:eTT_BASE"},
        {SR::eSR_TBMAN, {{RS::eRRE_TO_2B, false}, {RS::eRRE_TO_3B, false}, {RS::eRRE_TO_HOME, false}}, "throw:eSR_SSMAN:eTT_BASE"},
        {SR::eSR_CATCHER, {{RS::eRRE_TO_2B, false}, {RS::eRRE_TO_3B, false}, {RS::eRRE_TO_HOME, false}}, "throw:eSR_SSMAN:eTT_BASE"},
        {SR::eSR_CATCHER, {{RS::eRRE_TO_1B, false}, {RS::eRRE_TO_2B, false}, {RS::eRRE_TO_3B, false}}, "throw:eSR_FBMAN:eTT_BASE"},
        // nobody or everybody on the move
        {SR::eSR_SSMAN, {}, "fin"},
        {SR::eSR_SSMAN, {{RS::eRRE_TO_1B, true}, {RS::eRRE_TO_2B, true}, {RS::eRRE_TO_3B, true}, {RS::eRRE_TO_HOME, true}}, "fin"},
    };
    for (const bool mode : {true, false}) {
        for (size_t i = 0; i < std::size(cases); ++i) {
            const auto& c = cases[i];
            SCOPED_TRACE(std::string(mode ? "engine " : "action ") + std::to_string(i));
            NewPlay(mode);
            CoversOnBases();
            Runs(c.runs);
            Play().SetOutCount(c.outs);
            TBAEPlayer& self = F(c.self);
            EXPECT_EQ(self.CalcThrow(), c.outcome != "fin");
            EXPECT_EQ(Outcome(self), c.outcome);
            EXPECT_EQ(TurnEnds(), c.outcome == "fin" ? 1 : 0);
        }
    }
}

TEST_F(ThrowDecisionTest, BasePlayerFinishesWhenTheBatterIsAlreadyOnFirst) {
    CoversOnBases();
    Runner(RT::eRT_BATTER, RS::eRRE_1B, BasePos(BR::eBR_1BASE));
    Bound(RT::eRT_1ST_BASE, RS::eRRE_BACK_TO_1B, false);
    TBAEPlayer& ss = F(SR::eSR_SSMAN);
    EXPECT_FALSE(ss.CalcThrowBasePlayer());
    EXPECT_EQ(Outcome(ss), "fin");
    EXPECT_EQ(ss.CalcPossible2ThrowBasePlayer(), BASE_ROLE_CALCTHROW::eBRC_NONE);
}

TEST_F(ThrowDecisionTest, WhereTheBasePlayerWillThrow) {
    using BRC = BASE_ROLE_CALCTHROW;
    const struct {
        SR self;
        std::vector<Mover> runs;
        BRC expected;
    } cases[] = {
        {SR::eSR_SSMAN, {{RS::eRRE_TO_1B, false}}, BRC::eBRC_1BASE},
        {SR::eSR_SSMAN, {{RS::eRRE_TO_3B, false}}, BRC::eBRC_3BASE},
        {SR::eSR_TBMAN, {{RS::eRRE_TO_1B, false}, {RS::eRRE_TO_2B, true}}, BRC::eBRC_2BASE},
        {SR::eSR_TBMAN, {{RS::eRRE_TO_1B, false}, {RS::eRRE_TO_2B, false}}, BRC::eBRC_1BASE},
        // No out at second: the answer is third, where the throw itself goes to second.
        {SR::eSR_FBMAN, {{RS::eRRE_TO_2B, false}, {RS::eRRE_TO_3B, false}}, BRC::eBRC_3BASE},
        {SR::eSR_TBMAN, {{RS::eRRE_TO_2B, false}, {RS::eRRE_TO_HOME, true}}, BRC::eBRC_HOME_BASE},
        {SR::eSR_TBMAN, {{RS::eRRE_TO_2B, false}, {RS::eRRE_TO_HOME, false}}, BRC::eBRC_2BASE},
        {SR::eSR_FBMAN, {{RS::eRRE_TO_1B, true}, {RS::eRRE_TO_2B, true}, {RS::eRRE_TO_3B, true}}, BRC::eBRC_SELF_1BASE},
        {SR::eSR_SSMAN, {{RS::eRRE_TO_1B, false}, {RS::eRRE_TO_2B, true}, {RS::eRRE_TO_3B, true}}, BRC::eBRC_SELF_2BASE},
        {SR::eSR_SSMAN, {{RS::eRRE_TO_1B, true}, {RS::eRRE_TO_2B, true}, {RS::eRRE_TO_3B, true}}, BRC::eBRC_1BASE},
        {SR::eSR_CATCHER, {{RS::eRRE_TO_1B, false}, {RS::eRRE_TO_3B, false}, {RS::eRRE_TO_HOME, true}}, BRC::eBRC_SELF_HOME_BASE},
        {SR::eSR_TBMAN, {{RS::eRRE_TO_2B, false}, {RS::eRRE_TO_3B, false}, {RS::eRRE_TO_HOME, false}}, BRC::eBRC_2BASE},
        {SR::eSR_SSMAN, {}, BRC::eBRC_NONE},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        NewPlay(true);
        CoversOnBases();
        Runs(cases[i].runs);
        TBAEPlayer& self = F(cases[i].self);
        EXPECT_EQ(self.CalcPossible2ThrowBasePlayer(), cases[i].expected);
        EXPECT_TRUE(Calls(self).empty());  // a question only: nothing is thrown
    }
    Play().SetOutCount(3);
    Runs({{RS::eRRE_TO_1B, true}});
    EXPECT_EQ(F(SR::eSR_SSMAN).CalcPossible2ThrowBasePlayer(), BRC::eBRC_NONE);
}

// ---------------------------------------------------------------- infielder without a base

TEST_F(ThrowDecisionTest, RelayManWhoCannotGetTheBatterWaitsToDecideAgain) {
    for (const bool mode : {false, true}) {
        SCOPED_TRACE(mode ? "engine" : "action");
        NewPlay(mode);
        CoversOnBases();
        // The batter still needs 1.5 s; the throw from deep short takes longer.
        Runner(RT::eRT_BATTER, RS::eRRE_TO_1B, BasePos(BR::eBR_1BASE) + Vector3(-10, 0, 0));
        TBAEPlayer& relay = F(SR::eSR_SBMAN);
        relay.SetPosition(Vector3(-15, 0, 60));
        relay.PR_ROLE(PROCESS_ROLE::ePR_RELAY_1B);
        const bool acts = relay.CalcThrow();
        if (mode) {
            EXPECT_TRUE(acts);
            EXPECT_EQ(Outcome(relay), "none");
        } else {
            EXPECT_FALSE(acts);
            ASSERT_EQ(Outcome(relay).substr(0, 7), "recalc:");
            EXPECT_NEAR(std::stof(Outcome(relay).substr(7)), 1.5f * 1.5f + 0.1f, 1e-4f);
        }
    }
}

TEST_F(ThrowDecisionTest, OneRunnerToFirstByCoverAndThrower) {
    MotionLength(PMT::ePMT_DC_THROW_SLOW, 0.5f);
    const struct {
        SR self;
        bool coverOnBase;
        bool beatable;
        std::string outcome;
    } cases[] = {
        // First baseman on his base: the slow throw for the pitcher, third baseman and shortstop
        // when it still beats the runner by a second; a throw to the fielder.
        {SR::eSR_SSMAN, true, true, "slowthrow:eSR_FBMAN:eTT_PLAYER"},
        {SR::eSR_PITCHER, true, true, "slowthrow:eSR_FBMAN:eTT_PLAYER"},
        {SR::eSR_SSMAN, true, false, "throw:eSR_FBMAN:eTT_PLAYER"},
        {SR::eSR_SBMAN, true, true, "throw:eSR_FBMAN:eTT_PLAYER"},
        // Still running and far ahead of the thrower: the slow throw for an out at the base.
        {SR::eSR_SSMAN, false, true, "slowthrow:eSR_FBMAN:eTT_BASE"},
        {SR::eSR_SBMAN, false, true, "slowthrow:eSR_FBMAN:eTT_BASE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Enum<SR>::ToString(c.self) + (c.coverOnBase ? " on base" : " running"));
        NewPlay(true);
        MotionLength(PMT::ePMT_DC_THROW_SLOW, 0.5f);
        Cover(BR::eBR_1BASE, SR::eSR_FBMAN, c.coverOnBase, 0.1f);
        Bound(RT::eRT_BATTER, RS::eRRE_TO_1B, c.beatable);
        TBAEPlayer& self = F(c.self);
        self.SetPosition(Vector3(-5, 0, 30));  // 25 m from first: no take-over
        EXPECT_TRUE(self.CalcThrow());
        const std::string call = Call(self, "ThrowStartMessage");
        const std::vector<std::string> a = Args(call);
        ASSERT_EQ(a.size(), 4u) << call;
        EXPECT_EQ((a[0] == "ePMT_DC_THROW_SLOW" ? "slowthrow:" : "throw:") + a[1] + ":" + a[2], c.outcome);
    }
}

TEST_F(ThrowDecisionTest, OneRunnerToFirstWhileTheCoverManRuns) {
    // The thrower is 15 m short of first, too far to take it over from a cover man 4.6 m away.
    const struct {
        SR self;
        Mover run;
        float coverRemain;
        std::string outcome;
        bool takesBase = false;
    } cases[] = {
        // Force at first, no slow throw: run with the ball while the cover man needs 0.3 s or more.
        {SR::eSR_SBMAN, {RS::eRRE_TO_1B, false}, 1.0f, "cover:move"},
        {SR::eSR_SBMAN, {RS::eRRE_TO_1B, false}, 0.2f, "throw:eSR_FBMAN:eTT_BASE"},
        // The pitcher never throws slow: a throw timed to the cover man when the runner is far
        // behind, else the run with the ball.
        {SR::eSR_PITCHER, {RS::eRRE_TO_1B, true}, 1.0f, "wait:eSR_FBMAN"},
        {SR::eSR_PITCHER, {RS::eRRE_TO_1B, false}, 1.0f, "cover:move"},
        // A runner back to first: no force; a tag cover when he beats the cover man there.
        {SR::eSR_SSMAN, {RS::eRRE_BACK_TO_1B, false}, 5.0f, "cover:move", true},
        {SR::eSR_SSMAN, {RS::eRRE_BACK_TO_1B, false}, 1.0f, "cover:move", false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(i);
        NewPlay(true);
        TBAEPlayer& fb = Cover(BR::eBR_1BASE, SR::eSR_FBMAN, false, c.coverRemain);
        Runs({c.run});
        TBAEPlayer& self = F(c.self);
        self.SetPosition(BasePos(BR::eBR_1BASE) - Vector3(15, 0, 0));
        EXPECT_TRUE(self.CalcThrow());
        EXPECT_EQ(Outcome(self), c.outcome);
        EXPECT_EQ(Bases().GetBasePlayer(BR::eBR_1BASE), c.takesBase ? &self : &fb);
        const bool moving = c.outcome == "cover:move" && !c.takesBase;
        EXPECT_EQ(Call(fb, "RecvMovingThrow").empty(), !moving);
    }
}

TEST_F(ThrowDecisionTest, UserThrowToACoverManOnHisBase) {
    MotionLength(PMT::ePMT_DC_THROW_SLOW, 0.5f);
    const struct {
        SR self;
        PMT lastMotion;
        bool beatable;
        PMT motion;
    } cases[] = {
        {SR::eSR_SSMAN, PMT::ePMT_NONE, true, PMT::ePMT_DC_THROW_SLOW},
        {SR::eSR_SSMAN, PMT::ePMT_NONE, false, PMT::ePMT_DC_THROW_NORMAL},
        {SR::eSR_SSMAN, PMT::ePMT_DI_DOUBLEPLAY_END, true, PMT::ePMT_DI_DOUBLEPLAY_THROW},  // never slowed
        {SR::eSR_SBMAN, PMT::ePMT_NONE, true, PMT::ePMT_DC_THROW_NORMAL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Enum<SR>::ToString(c.self) + " " + Enum<PMT>::ToString(c.lastMotion));
        NewPlay(true);
        MotionLength(PMT::ePMT_DC_THROW_SLOW, 0.5f);
        Cover(BR::eBR_1BASE, SR::eSR_FBMAN, true);
        Bound(RT::eRT_BATTER, RS::eRRE_TO_1B, c.beatable);
        TBAEPlayer& self = F(c.self);
        self.POBJECT()->LAST_MOTION(c.lastMotion);
        self.UserThrow2Base(BR::eBR_1BASE);
        const std::vector<std::string> a = Args(Call(self, "ThrowStartMessage"));
        ASSERT_EQ(a.size(), 4u);
        EXPECT_EQ(a[0], Enum<PMT>::ToString(c.motion));
        EXPECT_EQ(a[2], "eTT_PLAYER");
    }
}

TEST_F(ThrowDecisionTest, OneRunnerToFirstTakesAnEmptyBaseItself) {
    Bound(RT::eRT_BATTER, RS::eRRE_TO_1B, true);
    TBAEPlayer& pitcher = F(SR::eSR_PITCHER);
    EXPECT_TRUE(pitcher.CalcThrow());
    EXPECT_EQ(Outcome(pitcher), "cover:ePMT_DI_FORCEOUT");
    EXPECT_EQ(Bases().GetBasePlayer(BR::eBR_1BASE), &pitcher);
}

TEST_F(ThrowDecisionTest, RunnerToSecondGetsAThrowTimedToItsCoverMan) {
    // The shortstop is 10 m from second (1.4 s); the catcher's throw motion lasts 0.4 s.
    MotionLength(PMT::ePMT_DC_THROW_NORMAL, 0.4f);
    TBAEPlayer& ss = Cover(BR::eBR_2BASE, SR::eSR_SSMAN, false);
    ss.SetPosition(BasePos(BR::eBR_2BASE) + Vector3(-10, 0, 0));
    Bound(RT::eRT_1ST_BASE, RS::eRRE_TO_2B, false);  // standing on it: no out
    TBAEPlayer& pitcher = F(SR::eSR_PITCHER);
    pitcher.SetPosition(Vector3(0, 0, 15));
    EXPECT_TRUE(pitcher.CalcThrow());
    const std::vector<std::string> a = Args(Call(pitcher, "ThrowWaitMessage"));
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a[1], "eSR_SSMAN");
    EXPECT_EQ(a[2], "eTT_WAIT");
    EXPECT_NEAR(std::stof(a[4]), 1.4f - 0.4f, 1e-4f);
}

TEST_F(ThrowDecisionTest, InfielderWithTwoRunners) {
    const struct {
        SR self;
        Vector3 at;
        std::vector<Mover> runs;
        std::string outcome;
        int outs = 0;
    } cases[] = {
        // two outs and the batter: the force at first first
        {SR::eSR_PITCHER, {0, 0, 15}, {{RS::eRRE_TO_1B, true}, {RS::eRRE_TO_3B, true}}, "throw:eSR_SBMAN:eTT_BASE", 2},
        // the first baseman himself: second when it makes the out
        {SR::eSR_FBMAN, {25, 0, 30}, {{RS::eRRE_TO_1B, true}, {RS::eRRE_TO_2B, true}}, "throw:eSR_SSMAN:eTT_BASE"},
        // anybody else: second when it makes the out, else first (timed)
        {SR::eSR_PITCHER, {0, 0, 15}, {{RS::eRRE_TO_1B, true}, {RS::eRRE_TO_2B, true}}, "throw:eSR_SSMAN:eTT_BASE"},
        {SR::eSR_PITCHER, {0, 0, 15}, {{RS::eRRE_TO_1B, false}, {RS::eRRE_TO_2B, false}}, "throw:eSR_SBMAN:eTT_BASE"},
        // second and third: third when it makes the out
        {SR::eSR_PITCHER, {0, 0, 15}, {{RS::eRRE_TO_2B, false}, {RS::eRRE_TO_3B, true}}, "throw:eSR_TBMAN:eTT_BASE"},
        {SR::eSR_PITCHER, {0, 0, 15}, {{RS::eRRE_TO_2B, false}, {RS::eRRE_TO_3B, false}}, "throw:eSR_SSMAN:eTT_BASE"},
        // third and home, the plate in reach: home, third, else to the catcher
        {SR::eSR_PITCHER, {0, 0, 15}, {{RS::eRRE_TO_3B, false}, {RS::eRRE_TO_HOME, true}}, "throw:eSR_CATCHER:eTT_BASE"},
        {SR::eSR_PITCHER, {0, 0, 15}, {{RS::eRRE_TO_3B, false}, {RS::eRRE_TO_HOME, false}}, "player:eDR_CATCHER"},
        // nobody forced: the base a runner is returning to
        {SR::eSR_PITCHER, {0, 0, 15}, {{RS::eRRE_TO_2B, false}, {RS::eRRE_BACK_TO_2B, false}}, "throw:eSR_SSMAN:eTT_PLAYER"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(i);
        NewPlay(true);
        CoversOnBases();
        Bases().UnRegistBasePlayer(BR::eBR_1BASE);
        F(SR::eSR_FBMAN).BaseRole(BR::eBR_NONE);
        Cover(BR::eBR_1BASE, SR::eSR_SBMAN, true);  // the first baseman may field the ball
        Runs(c.runs);
        Play().SetOutCount(c.outs);
        TBAEPlayer& self = F(c.self);
        self.SetPosition(c.at);
        EXPECT_TRUE(self.CalcThrow());
        EXPECT_EQ(Outcome(self), c.outcome);
    }
}

TEST_F(ThrowDecisionTest, ThirdAndHomeOutOfReachGoesToThePitcher) {
    CoversOnBases();
    Runs({{RS::eRRE_TO_3B, false}, {RS::eRRE_TO_HOME, false}});
    TBAEPlayer& sb = F(SR::eSR_SBMAN);
    sb.SetPosition(Vector3(10, 0, 90));  // 90 m from the plate: the throw does not carry
    EXPECT_FALSE(sb.CalcThrow2Player(BR::eBR_HOME_BASE));
    EXPECT_TRUE(sb.CalcThrow());
    EXPECT_EQ(Outcome(sb), "player:eDR_PITCHER");
}

TEST_F(ThrowDecisionTest, MiddleInfielderTakesSecondFromTheManOnIt) {
    CoversOnBases();
    Bases().UnRegistBasePlayer(BR::eBR_1BASE);
    Cover(BR::eBR_1BASE, SR::eSR_PITCHER, true);
    Runs({{RS::eRRE_TO_1B, false}, {RS::eRRE_TO_2B, false}});
    TBAEPlayer& sb = F(SR::eSR_SBMAN);
    sb.SetPosition(BasePos(BR::eBR_2BASE) + Vector3(4, 0, 0));
    EXPECT_TRUE(sb.CalcThrow());
    EXPECT_EQ(Outcome(sb), "cover:move");
    EXPECT_EQ(Bases().GetBasePlayer(BR::eBR_2BASE), &sb);
}

TEST_F(ThrowDecisionTest, InfielderWithThreeRunners) {
    const Vector3 mound(0, 0, 15);
    const struct {
        SR self;
        Vector3 at;
        std::vector<Mover> runs;
        std::string outcome;
        int outs = 0;
    } cases[] = {
        // first, second and third
        {SR::eSR_PITCHER, mound, {{RS::eRRE_TO_1B, false}, {RS::eRRE_TO_2B, true}, {RS::eRRE_TO_3B, true}}, "throw:eSR_SSMAN:eTT_BASE"},
        {SR::eSR_PITCHER, mound, {{RS::eRRE_TO_1B, false}, {RS::eRRE_TO_2B, false}, {RS::eRRE_TO_3B, false}}, "throw:eSR_FBMAN:eTT_BASE"},
        {SR::eSR_TBMAN, {-19.4f, 0, 23.3f}, {{RS::eRRE_TO_1B, true}, {RS::eRRE_TO_2B, true}, {RS::eRRE_TO_3B, true}}, "cover:ePMT_DI_FORCEOUT"},
        {SR::eSR_TBMAN, {-19.4f, 0, 23.5f}, {{RS::eRRE_TO_1B, true}, {RS::eRRE_TO_2B, true}, {RS::eRRE_TO_3B, true}}, "throw:eSR_SSMAN:eTT_BASE"},
        {SR::eSR_PITCHER, mound, {{RS::eRRE_TO_1B, true}, {RS::eRRE_TO_2B, true}, {RS::eRRE_TO_3B, true}}, "throw:eSR_FBMAN:eTT_BASE", 2},
        // first, second and home: the catcher covers the plate first
        {SR::eSR_PITCHER, mound, {{RS::eRRE_TO_1B, true}, {RS::eRRE_TO_2B, true}, {RS::eRRE_TO_HOME, true}}, "throw:eSR_SSMAN:eTT_BASE"},
        {SR::eSR_CATCHER, {0, 0, 3}, {{RS::eRRE_TO_1B, true}, {RS::eRRE_TO_2B, true}, {RS::eRRE_TO_HOME, true}}, "cover:ePMT_DI_FORCEOUT"},
        // first, third and home / second, third and home: home, third, else timed
        {SR::eSR_PITCHER, mound, {{RS::eRRE_TO_1B, false}, {RS::eRRE_TO_3B, false}, {RS::eRRE_TO_HOME, true}}, "throw:eSR_CATCHER:eTT_BASE"},
        {SR::eSR_PITCHER, mound, {{RS::eRRE_TO_1B, false}, {RS::eRRE_TO_3B, true}, {RS::eRRE_TO_HOME, false}}, "throw:eSR_TBMAN:eTT_BASE"},
        {SR::eSR_PITCHER, mound, {{RS::eRRE_TO_1B, false}, {RS::eRRE_TO_3B, false}, {RS::eRRE_TO_HOME, false}}, "throw:eSR_CATCHER:eTT_BASE"},
        {SR::eSR_PITCHER, mound, {{RS::eRRE_TO_2B, true}, {RS::eRRE_TO_3B, false}, {RS::eRRE_TO_HOME, false}}, "throw:eSR_SSMAN:eTT_BASE"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(i);
        NewPlay(true);
        CoversOnBases();
        TBAEPlayer& self = F(c.self);
        if (self.IsBasePlayer()) {  // the fielder with the ball leaves his base uncovered
            Bases().UnRegistBasePlayer(self.BaseRole());
            self.BaseRole(BR::eBR_NONE);
        }
        Runs(c.runs);
        Play().SetOutCount(c.outs);
        self.SetPosition(c.at);
        EXPECT_TRUE(self.CalcThrow());
        EXPECT_EQ(Outcome(self), c.outcome);
    }
}

TEST_F(ThrowDecisionTest, InfielderWithTheBasesLoaded) {
    const struct {
        SR self;
        float fromPlate;
        bool pitcherOnPlate;  // else still 2 s from it
        bool homeOut;         // whether a throw home beats the runner
        int outs;
        std::string outcome;
    } cases[] = {
        // The catcher 9 m from the plate steps on it when he gets there first; else a throw home
        // when it makes the out, else to first.
        {SR::eSR_CATCHER, 9.0f, false, true, 0, "cover:ePMT_DI_FORCEOUT"},
        {SR::eSR_CATCHER, 9.0f, true, true, 0, "throw:eSR_PITCHER:eTT_BASE"},
        {SR::eSR_CATCHER, 9.0f, true, false, 0, "throw:eSR_FBMAN:eTT_BASE"},
        // From 11 m: home when it makes the out, else second.
        {SR::eSR_CATCHER, 11.0f, true, true, 0, "throw:eSR_PITCHER:eTT_BASE"},
        {SR::eSR_CATCHER, 11.0f, true, false, 0, "throw:eSR_SSMAN:eTT_BASE"},
        // Anybody else: second with no or one out, first with two.
        {SR::eSR_SBMAN, 30.0f, true, true, 0, "throw:eSR_SSMAN:eTT_BASE"},
        {SR::eSR_SBMAN, 30.0f, true, true, 1, "throw:eSR_SSMAN:eTT_BASE"},
        {SR::eSR_SBMAN, 30.0f, true, true, 2, "throw:eSR_FBMAN:eTT_BASE"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(i);
        NewPlay(true);
        CoversOnBases();
        Bases().UnRegistBasePlayer(BR::eBR_HOME_BASE);
        F(SR::eSR_CATCHER).BaseRole(BR::eBR_NONE);
        TBAEPlayer& pitcher = Cover(BR::eBR_HOME_BASE, SR::eSR_PITCHER, c.pitcherOnPlate, 2.0f);
        if (!c.pitcherOnPlate) pitcher.SetPosition(Vector3(0, 0, 18));
        Runs({{RS::eRRE_TO_1B, true}, {RS::eRRE_TO_2B, true}, {RS::eRRE_TO_3B, true}, {RS::eRRE_TO_HOME, c.homeOut}});
        Play().SetOutCount(c.outs);
        TBAEPlayer& self = F(c.self);
        self.SetPosition(Vector3(c.self == SR::eSR_CATCHER ? 0.0f : 10.0f, 0, c.fromPlate));
        EXPECT_TRUE(self.CalcThrow());
        EXPECT_EQ(Outcome(self), c.outcome);
    }
}

TEST_F(ThrowDecisionTest, FlyBallWithNobodyLeftEndsTheTurn) {
    Defense().BallResult(BALL_RESULT::eBR_FLY_RESULT);
    TBAEPlayer& ss = F(SR::eSR_SSMAN);
    EXPECT_FALSE(ss.CalcThrow());
    EXPECT_EQ(Outcome(ss), "fin");
    EXPECT_EQ(TurnEnds(), 1);
    EXPECT_EQ(Call(F(SR::eSR_FBMAN), "DefInfielderStop"), "DefInfielderStop()");  // the side stops

    // The catch puts the batter out; a runner still on the move keeps the play going, unless that
    // out was the third.
    for (const int outs : {0, 2}) {
        SCOPED_TRACE(outs);
        NewPlay(true);
        CoversOnBases();
        Defense().BallResult(BALL_RESULT::eBR_FLY_RESULT);
        Play().SetOutCount(outs);
        TBAEPlayer& batter = Runner(RT::eRT_BATTER, RS::eRRE_TO_1B, Vector3(5, 0, 5));
        Bound(RT::eRT_1ST_BASE, RS::eRRE_TO_2B, false);
        TBAEPlayer& pitcher = F(SR::eSR_PITCHER);
        EXPECT_EQ(pitcher.CalcThrow(), outs == 0);
        EXPECT_EQ(Defense().BallResult(), BALL_RESULT::eBR_FLY_CATCH_RESULT);
        EXPECT_TRUE(TBAERunnerManager::IsOutState(batter.RUN_STATE()));
        EXPECT_EQ(Outcome(pitcher), outs == 0 ? "throw:eSR_SSMAN:eTT_BASE" : "fin");
        EXPECT_EQ(TurnEnds(), outs == 0 ? 0 : 1);
    }

    NewPlay(true);
    Defense().BallResult(BALL_RESULT::eBR_FLY_CATCH_RESULT);
    Play().SetOutCount(3);
    EXPECT_FALSE(F(SR::eSR_SSMAN).CheckNotThrowCase(1, 0, BALL_RESULT::eBR_FLY_CATCH_RESULT));
    EXPECT_EQ(TurnEnds(), 1);
    Play().SetOutCount(2);
    EXPECT_TRUE(F(SR::eSR_SSMAN).CheckNotThrowCase(1, 0, BALL_RESULT::eBR_FLY_CATCH_RESULT));
}

// ---------------------------------------------------------------- outfielders

TEST_F(ThrowDecisionTest, CentreFielderThrowsToThirdOrTheRelayMan) {
    const struct {
        float fromPlate;
        SR thrower;
        bool ownReach;
        std::string outcome;
    } cases[] = {
        {85.0f, SR::eSR_CFMAN, false, "player:eSR_SBMAN"},
        {84.9f, SR::eSR_CFMAN, false, "player:eSR_TBMAN"},
        {84.9f, SR::eSR_RFMAN, false, "player:eSR_TBMAN"},
        // The left fielder throws to a base only with his own notification eNC_DEF_BASE_REACHED.
        {60.0f, SR::eSR_LFMAN, false, "player:eSR_SBMAN"},
        {60.0f, SR::eSR_LFMAN, true, "player:eSR_TBMAN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Enum<SR>::ToString(c.thrower) + " " + std::to_string(c.fromPlate));
        NewPlay(true);
        CoversOnBases();
        Defense().BASE_MANAGER()->RegistRelayPlayer(&F(SR::eSR_SBMAN));
        Runs({{RS::eRRE_TO_3B, false}});
        TBAEPlayer& of = F(c.thrower);
        of.SetPosition(Vector3(0, 0, c.fromPlate));
        if (c.ownReach) of.NCommand(NOTIFY_COMMAND::eNC_DEF_BASE_REACHED);
        ASSERT_TRUE(of.CalcThrow2Player(BR::eBR_3BASE));
        EXPECT_TRUE(of.CalcThrow());
        EXPECT_EQ(Outcome(of), c.outcome);
        EXPECT_EQ(Call(F(SR::eSR_LFMAN == c.thrower ? SR::eSR_CFMAN : SR::eSR_LFMAN), "DefInfielderStop"),
                  "DefInfielderStop()");  // the other outfielders stop
    }
}

TEST_F(ThrowDecisionTest, OutfielderThrowsHomeOnlyAgainstAClosingRunner) {
    const struct {
        float runnerLeft;  // metres to the plate
        std::string outcome;
    } cases[] = {{16.0f, "player:eSR_CATCHER"}, {16.3f, "player:eSR_SBMAN"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.runnerLeft);
        NewPlay(true);
        CoversOnBases();
        Defense().BASE_MANAGER()->RegistRelayPlayer(&F(SR::eSR_SBMAN));
        Runner(RT::eRT_3ST_BASE, RS::eRRE_TO_HOME, Vector3(-c.runnerLeft, 0, 0));
        TBAEPlayer& rf = F(SR::eSR_RFMAN);
        rf.SetPosition(Vector3(20, 0, 60));
        EXPECT_TRUE(rf.CalcThrow());
        EXPECT_EQ(Outcome(rf), c.outcome);
    }
}

TEST_F(ThrowDecisionTest, OutfielderWithNobodyOnTheFieldThrowsSlowToANearRelayMan) {
    const struct {
        float gap;
        bool runnerOnBase;
        std::string outcome;
    } cases[] = {{29.9f, false, "slow:eSR_SSMAN"}, {30.0f, false, "player:eSR_SSMAN"}, {20.0f, true, "player:eSR_SSMAN"}};
    for (const bool mode : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.gap) + (mode ? " engine" : " action"));
            NewPlay(mode);
            TBAEPlayer& relay = F(SR::eSR_SSMAN);
            Defense().BASE_MANAGER()->RegistRelayPlayer(&relay);
            relay.SetPosition(Vector3(-10, 0, 50));
            if (c.runnerOnBase) Runner(RT::eRT_1ST_BASE, RS::eRRE_1B, BasePos(BR::eBR_1BASE));
            TBAEPlayer& lf = F(SR::eSR_LFMAN);
            lf.SetPosition(Vector3(-10, 0, 50 + c.gap));
            EXPECT_TRUE(lf.CalcThrow());
            // The timeline has no slow throw.
            const std::string expected = mode ? "player:eSR_SSMAN" : c.outcome;
            EXPECT_EQ(Outcome(lf), expected);
        }
    }
}

TEST_F(ThrowDecisionTest, OutfielderWithoutARelayManOrAfterTheThirdOut) {
    TBAEPlayer& cf = F(SR::eSR_CFMAN);
    EXPECT_FALSE(cf.CalcThrow());  // no relay man
    EXPECT_EQ(Outcome(cf), "none");
    Play().SetOutCount(3);
    EXPECT_FALSE(cf.CalcThrow());
    EXPECT_EQ(Outcome(cf), "fin");
    EXPECT_EQ(TurnEnds(), 1);
    EXPECT_TRUE(F(SR::eSR_CFMAN).CalcThrowOutfielder2());
}

// ---------------------------------------------------------------- user throws, catcher tag

TEST_F(ThrowDecisionTest, UserDirectedThrows) {
    using DTE = DEFENCE_THROW_EVENT;
    const struct {
        DTE event;
        SR self;
        Vector3 at;
        bool result;
        std::string outcome;
    } cases[] = {
        {DTE::eDTE_THROW_1B, SR::eSR_FBMAN, {19.4f, 0, 19.4f}, false, "none"},  // his own base
        {DTE::eDTE_THROW_1B, SR::eSR_SSMAN, {-8, 0, 36}, true, "throw:eSR_FBMAN:eTT_PLAYER"},
        {DTE::eDTE_THROW_3B, SR::eSR_RFMAN, {50, 0, 100}, true, "player:eSR_SBMAN"},  // does not carry
        {DTE::eDTE_THROW_HOME, SR::eSR_CATCHER, {0, 0, 0}, false, "none"},
        {DTE::eDTE_THROW_HOME, SR::eSR_TBMAN, {-8, 0, 80}, true, "player:eSR_SSMAN"},  // to second's cover
        {DTE::eDTE_THROW_HOME, SR::eSR_CFMAN, {0, 0, 100}, true, "player:eSR_SBMAN"},
        {DTE::eDTE_THROW_RELAY, SR::eSR_SSMAN, {-8, 0, 36}, false, "none"},
        {DTE::eDTE_THROW_RELAY, SR::eSR_CFMAN, {0, 0, 80}, true, "player:eSR_SBMAN"},
        {DTE::eDTE_NONE, SR::eSR_CFMAN, {0, 0, 80}, true, "none"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(i);
        NewPlay(true);
        CoversOnBases();
        Defense().BASE_MANAGER()->RegistRelayPlayer(&F(SR::eSR_SBMAN));
        Defense().DTHROW_EVENT(c.event);
        TBAEPlayer& self = F(c.self);
        self.SetPosition(c.at);
        EXPECT_EQ(self.CalcUserThrow(), c.result);
        EXPECT_EQ(Outcome(self), c.outcome);
    }
}

TEST_F(ThrowDecisionTest, UserThrowToARunningCoverMan) {
    // No runner bound for second: nothing to throw for, the action ends.
    Cover(BR::eBR_2BASE, SR::eSR_SSMAN, false, 2.0f).SetPosition(Vector3(-8, 0, 36));
    TBAEPlayer& cf = F(SR::eSR_CFMAN);
    cf.UserThrow2Base(BR::eBR_2BASE);
    EXPECT_EQ(Outcome(cf), "fin");

    // With a runner and the cover man still 2 s away: the centre fielder, too far to take the
    // base or run with the ball, throws for the out.
    NewPlay(true);
    Cover(BR::eBR_2BASE, SR::eSR_SSMAN, false, 2.0f).SetPosition(Vector3(-8, 0, 36));
    Bound(RT::eRT_1ST_BASE, RS::eRRE_TO_2B, true);
    F(SR::eSR_CFMAN).UserThrow2Base(BR::eBR_2BASE);
    EXPECT_EQ(Outcome(F(SR::eSR_CFMAN)), "throw:eSR_SSMAN:eTT_BASE");
}

TEST_F(ThrowDecisionTest, CatcherTakesTheHomeTagInActionModeOnly) {
    for (const bool mode : {false, true}) {
        NewPlay(mode);
        TBAEPlayer& catcher = F(SR::eSR_CATCHER);
        catcher.NCommand(NOTIFY_COMMAND::eNC_RECV_BALL);
        EXPECT_FALSE(catcher.CalcCatcherHomeTag());  // nobody running home
        Bound(RT::eRT_3ST_BASE, RS::eRRE_TO_HOME, true);
        EXPECT_EQ(catcher.CalcCatcherHomeTag(), !mode);
        if (!mode) {
            EXPECT_EQ(catcher.PR_ROLE(), PROCESS_ROLE::ePR_BASE_HOME);
            EXPECT_EQ(catcher.NCommand(), NOTIFY_COMMAND::eNC_NONE);
            ASSERT_FALSE(Names(catcher).empty());
            EXPECT_EQ(Names(catcher).front(), "DefenderMoveStart");
        }
    }
}

TEST_F(ThrowDecisionTest, RelayProcessRoles) {
    TBAEPlayer& p = F(SR::eSR_SSMAN);
    for (int r = 0; r < 44; ++r) {
        p.PR_ROLE(static_cast<PROCESS_ROLE>(r));
        EXPECT_EQ(p.IsRelayPlayer(), r >= 5 && r <= 9) << r;
    }
}

TEST_F(ThrowDecisionTest, DecisionsOutsideAMatchAreAClearError) {
    TINFO::TMATCH_MANAGER()->DestoryCurrMatch();  // the fielders go with it
    TBAEPlayer fielder;
    fielder.PLAYER_ROLE(SR::eSR_SSMAN);
    EXPECT_THROW(fielder.CalcThrow(), std::logic_error);
}

}  // namespace
}  // namespace ballpark::test
