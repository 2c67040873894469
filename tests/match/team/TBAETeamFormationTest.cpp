// The defensive formations: for each catch player's role, the duties of the other eight fielders
// and the base cover registry over the ball's angles at their boundaries, the runners on base, the
// catch range, the ball's distance and the back-shifted formation; and the steal and pick-off covers
// with the places they move the infielders to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/physics/BBHitBall.h"
#include "support/match/FieldPlayFixture.h"

namespace ballpark::test {
namespace {

using SR = SIPLAYER_ROLE;
using PR = PROCESS_ROLE;
using AC = AI_COMMAND;
using CR = CATCH_RANGE_TYPE;
using RT = RUNNER_TYPE;
using RS = RUNNER_STATE;

constexpr uint32_t kBackward = TBAETeam::eDF_BACKWARD;

// A process role as the tables write it.
std::string Short(PR r) {
    // A role not listed prints as a question mark and its number, so an unexpected duty fails the
    // comparison and still says which role it was.
    switch (r) {
        case PR::ePR_NONE: return "0";
        case PR::ePR_BASE1: return "B1";
        case PR::ePR_BASE2: return "B2";
        case PR::ePR_BASE3: return "B3";
        case PR::ePR_BASE_HOME: return "H";
        case PR::ePR_RELAY: return "R";
        case PR::ePR_RELAY_2B: return "R2";
        case PR::ePR_RELAY_3B: return "R3";
        case PR::ePR_SUB_RELAY_3B: return "SR3";
        case PR::ePR_INFIELDER_BACKUP: return "IB";
        case PR::ePR_IF_CATCH_BACKUP: return "CB";
        case PR::ePR_IF_CATCHTRY_BASE_1B: return "T1";
        case PR::ePR_IF_CATCHTRY_BASE_2B: return "T2";
        case PR::ePR_IF_CATCHTRY_BASE_3B: return "T3";
        case PR::ePR_IF_CATCHTRY_RELAY_2B: return "TR2";
        case PR::ePR_IF_CATCHTRY_RELAY_3B: return "TR3";
        case PR::ePR_IF_CATCHTRY_RELAY_HOME: return "TRH";
        case PR::ePR_BACKUP_L: return "BL";
        case PR::ePR_BACKUP_R: return "BR";
        case PR::ePR_CATCH_PLAYER: return "*";
        case PR::ePR_DEF_WAIT: return "W";
        case PR::ePR_DEF_COVER_1B: return "C1";
        case PR::ePR_DEF_COVER_2B: return "C2";
        case PR::ePR_DEF_COVER_3B: return "C3";
        case PR::ePR_DEF_COVER_HOME: return "CH";
        case PR::ePR_BACKUP: return "BK";
        default: return "?" + std::to_string(static_cast<int>(r));
    }
}

// The index is the SIPLAYER_ROLE value, the same order in which Duties prints its columns.
// Reordering one without the other would mislabel the registry.
const char* const kLabel[] = {"C", "P", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

// One batted-ball situation.
struct Situation {
    // The fielder who catches the ball, not necessarily the man behind the plate. He is the one
    // member without a default; the rest describe a grounder in the infield with nobody on, the
    // ball 30 in front of home.
    SR catcher;
    float h = 0.0f, v = 10.0f;
    AC command = AC::eAC_GROUND_TRACE;
    CR range = CR::eCRT_INFIELDER;
    std::vector<RT> runners{};
    uint32_t formation = TBAETeam::kNormalFormation;
    Vector3 ballPos{0, 0, 30};
};

struct Case {
    // The play to build; the two strings are what Duties and Registry must print for it, compared
    // character by character.
    Situation s;
    // The duties of C P 1B 2B 3B SS LF CF RF: the role ("~" slow, "D>x" the pitcher's dodge then x,
    // "-" left as it was), then the registry (h, 1, 2, 3 the base covers, r relay, b back-up,
    // i infield back-up).
    const char* duties;
    const char* registry;
};

// Runs tables of batted balls through BuildDefenceAction and compares the outcome as text. Check
// calls Run for each row; Run clears the players, primes fielders and registry with left-over
// values, sets the team's state and builds the play. Duties and Registry then turn the nine
// fielders and the base covers into strings. The priming lets a table show what a formation did
// not touch as well as what it set.
class FormationTest : public FieldPlayFixture {
protected:
    // Every fielder with a left-over duty, the registry with left-over entries.
    void Prime() {
        Bases().ClearBasePlayer();
        for (int i = 0; i < 9; ++i) {
            TBAEPlayer& p = F(static_cast<SR>(i));
            // ePS_DEF_WAIT is the mark of an untouched fielder: Duties prints a dash for it
            // whatever the role. A formation that gives a fielder any duty also has to change this
            // status.
            p.SetAction(PR::ePR_BACKUP_L, PLAYER_STATUS::ePS_DEF_WAIT);
            // Back to his usual spot, because covers are chosen by running distance and some calls
            // move the infielders.
            p.SetPosition(Spot(static_cast<SR>(i)));
        }
        // Outfielders stand in for entries of an earlier play. A formation that clears the
        // registry leaves none of them, while the steal and pick-off covers keep r:LF b:RF i:CF.
        Bases().RegistBasePlayer(BASE_ROLE::eBR_2BASE, &F(SR::eSR_LFMAN));
        Bases().RegistRelayPlayer(&F(SR::eSR_LFMAN));
        Bases().RegistBackUPPlayer(&F(SR::eSR_RFMAN));
        Bases().INF_BACKUP(&F(SR::eSR_CFMAN));
    }

    void Run(const Situation& s) {
        // All rows of a table share one fixture, so each starts by dropping the players of the row
        // before.
        ClearPlayers();
        Prime();
        for (RT slot : s.runners) {
            // Base and run state are computed from the slot's number, so the three enums must keep
            // their order. The slot numbered 1 gives the first base value and eRRE_1B itself; the
            // states of standing on second and third lie 3 and 6 above it.
            const auto base = static_cast<BASE_ROLE>(static_cast<int>(slot) - 1);
            Runner(slot, static_cast<RS>(static_cast<int>(RS::eRRE_1B) + 3 * (static_cast<int>(slot) - 1)), BasePos(base));
        }
        TBAEPlayer& catcher = F(s.catcher);
        // Set before the build, which starts from a chosen catch player. The star in the duty
        // strings is this role still in place afterwards.
        catcher.SetAction(PR::ePR_CATCH_PLAYER, PLAYER_STATUS::ePS_CALC_DEF_MOVE_WAIT);
        // The build takes only the ball as an argument; catch player, command, range, catch
        // position and formation have to be on the team before it is called.
        Defense().CatchPlayer(&catcher);
        Defense().AICOMMAND(s.command);
        Defense().CATCH_RTYPE(s.range);
        Defense().SetBallCatchPos(s.ballPos);
        Defense().FORMATION(s.formation);
        BBHitBall ball;
        // The angle h, to either side of the middle, goes to BLRDegree and v to BLHDegree.
        // Swapping them would test the wrong boundaries, as most rows leave v at 10.
        ball.BLRDegree(s.h);
        ball.BLHDegree(s.v);
        Defense().BuildDefenceAction(ball);
    }

    std::string Duties() {
        std::string out;
        for (int i = 0; i < 9; ++i) {
            TBAEPlayer& p = F(static_cast<SR>(i));
            std::string d;
            // The status is tested before the role. A dash therefore means the status ePS_DEF_WAIT
            // left by Prime, while W means the role ePR_DEF_WAIT handed out under another status.
            // A zero needs both role and status to be none; a question mark shows a pair that does
            // not match.
            if (p.PSTATUS() == PLAYER_STATUS::ePS_DEF_WAIT)
                d = "-";
            else if (p.PSTATUS() == PLAYER_STATUS::ePS_PITCHER_DODGE_CALC)
                d = (p.PR_ROLE() == PR::ePR_DEF_DODGE_CALC ? "D>" : "?>") + Short(p.PR_NEXT_ROLE());
            else if (p.PSTATUS() == PLAYER_STATUS::ePS_NONE)
                d = p.PR_ROLE() == PR::ePR_NONE ? "0" : "?";
            else
                d = Short(p.PR_ROLE()) + (p.NCommand() == NOTIFY_COMMAND::eNC_SLOW_MOVE ? "~" : "");
            out += (i ? " " : "") + d;
        }
        return out;
    }
    // Players are matched by address: a dash is an empty entry, a question mark somebody who is
    // not one of the nine fielders.
    std::string Label(const TBAEPlayer* p) {
        if (!p) return "-";
        for (int i = 0; i < 9; ++i)
            if (p == &F(static_cast<SR>(i))) return kLabel[i];
        return "?";
    }
    // Home comes first, then the bases in order, relay, back-up and infield back-up. The expected
    // strings depend on this order and on the single spaces.
    std::string Registry() {
        std::string out = "h:" + Label(Bases().GetBasePlayer(BASE_ROLE::eBR_HOME_BASE));
        out += " 1:" + Label(Bases().GetBasePlayer(BASE_ROLE::eBR_1BASE));
        out += " 2:" + Label(Bases().GetBasePlayer(BASE_ROLE::eBR_2BASE));
        out += " 3:" + Label(Bases().GetBasePlayer(BASE_ROLE::eBR_3BASE));
        out += " r:" + Label(Bases().RELEAY_PLAYER());
        out += " b:" + Label(Bases().BACKUP_PLAYER());
        out += " i:" + Label(Bases().INF_BACKUP());
        return out;
    }

    void Check(const std::vector<Case>& cases) {
        int n = 0;
        // The row number starts at 0 and goes into each message, since the strings alone do not
        // tell the situation. A failed row does not stop the later ones.
        for (const Case& c : cases) {
            Run(c.s);
            EXPECT_EQ(Duties(), c.duties) << "case " << n;
            EXPECT_EQ(Registry(), c.registry) << "case " << n;
            ++n;
        }
    }
};

// The digits name the occupied bases, so k13 is first and third. Run puts a runner on each.
const std::vector<RT> k1 = {RT::eRT_1ST_BASE};
const std::vector<RT> k2 = {RT::eRT_2ST_BASE};
const std::vector<RT> k3 = {RT::eRT_3ST_BASE};
const std::vector<RT> k12 = {RT::eRT_1ST_BASE, RT::eRT_2ST_BASE};
const std::vector<RT> k13 = {RT::eRT_1ST_BASE, RT::eRT_3ST_BASE};
const std::vector<RT> k23 = {RT::eRT_2ST_BASE, RT::eRT_3ST_BASE};
const std::vector<RT> k123 = {RT::eRT_1ST_BASE, RT::eRT_2ST_BASE, RT::eRT_3ST_BASE};

// The side of the middle decides who covers second. For the catcher's ball the shortstop has it at
// 0 and the second baseman at -0.5, and the other of the two gets no duty. For the pitcher's ball
// 0 already belongs to the second baseman, and the other man backs up the infield.
TEST_F(FormationTest, CatcherAndPitcherCatchesSplitBySide) {
    // The pitcher's rows also find a bound at -25 that includes its own value: at -24.9 the third
    // baseman keeps third, at -25.0 the shortstop takes it and the third baseman becomes the
    // infield back-up.
    Check({
        {{SR::eSR_CATCHER, 0.0f}, "* H B1 0 B3 B2 0 0 0", "h:P 1:1B 2:SS 3:3B r:- b:- i:-"},
        {{SR::eSR_CATCHER, -0.5f}, "* H B1 B2 B3 0 0 0 0", "h:P 1:1B 2:2B 3:3B r:- b:- i:-"},
        {{SR::eSR_PITCHER, 0.5f}, "H * B1 IB B3 B2 W W W", "h:C 1:1B 2:SS 3:3B r:- b:- i:2B"},
        {{SR::eSR_PITCHER, 0.0f}, "H * B1 B2 B3 IB W W W", "h:C 1:1B 2:2B 3:3B r:- b:- i:SS"},
        {{SR::eSR_PITCHER, -24.9f}, "H * B1 B2 B3 IB W W W", "h:C 1:1B 2:2B 3:3B r:- b:- i:SS"},
        {{SR::eSR_PITCHER, -25.0f}, "H * B1 B2 IB B3 W W W", "h:C 1:1B 2:2B 3:SS r:- b:- i:3B"},
    });
}

// The right fielder comes in to back up when the ball is 50 or more away or is caught running, and
// waits at 49.9. The pitcher's C1 is not entered in the registry: first base belongs to the second
// baseman there.
TEST_F(FormationTest, FirstBasemanCatchesByWhoGetsToFirstAndTheBallsDistance) {
    // From the usual spots the second baseman is hardly slower than the pitcher: he covers first.
    Check({
        {{SR::eSR_FBMAN}, "H C1 * B1 B3~ B2 W W W", "h:C 1:2B 2:SS 3:3B r:- b:- i:-"},
        {{.catcher = SR::eSR_FBMAN, .command = AC::eAC_FLY_CATCH_RUN}, "H C1 * B1 B3~ B2 W W BK",
         "h:C 1:2B 2:SS 3:3B r:- b:- i:-"},
        {{.catcher = SR::eSR_FBMAN, .ballPos = {0, 0, 50.0f}}, "H C1 * B1 B3~ B2 W W BK",
         "h:C 1:2B 2:SS 3:3B r:- b:- i:-"},
        {{.catcher = SR::eSR_FBMAN, .ballPos = {0, 0, 49.9f}}, "H C1 * B1 B3~ B2 W W W",
         "h:C 1:2B 2:SS 3:3B r:- b:- i:-"},
    });
    // A second baseman far from first: the pitcher covers it, and the second baseman backs up the
    // infield when the ball is near him, else moves toward it.
    const auto far = [this](const Vector3& ballPos, const char* duties, const char* registry) {
        // This first build uses the normal spots and only serves to set the team's state. Its
        // covers are wrong for the deep second baseman placed next.
        Run({.catcher = SR::eSR_FBMAN, .ballPos = ballPos});
        // Run placed everyone at his spot: the second baseman goes deep and the play runs again.
        F(SR::eSR_SBMAN).SetPosition({-10, 0, 40});
        // Empties the registry of the first build's covers, so the strings below show only what
        // FBMANFormation enters. The duties are not primed again.
        Bases().ClearBasePlayer();
        BBHitBall ball;
        // Called directly, because Run would put the second baseman back at his spot. The ball
        // keeps its default angles.
        Defense().FBMANFormation(ball, AC::eAC_GROUND_TRACE);
        EXPECT_EQ(Duties(), duties);
        EXPECT_EQ(Registry(), registry);
    };
    // The two balls lie 14.9 and 15.0 beyond the second baseman. Exactly 15 no longer counts as
    // near: he gets CB instead of IB and drops out of the registry's i entry. Both balls are more
    // than 50 from home, hence the right fielder's BK.
    far({-10, 0, 40 + 14.9f}, "H B1 * IB B3~ B2 W W BK", "h:C 1:P 2:SS 3:3B r:- b:- i:2B");
    far({-10, 0, 40 + 15.0f}, "H B1 * CB B3~ B2 W W BK", "h:C 1:P 2:SS 3:3B r:- b:- i:-");
}

// The pitcher's lead at first base: it counts only beyond one second.
TEST_F(FormationTest, APitcherIsTheFasterCoverOnlyByMoreThanASecond) {
    const Vector3 first = BasePos(BASE_ROLE::eBR_1BASE);
    F(SR::eSR_PITCHER).SetPosition(first + Vector3(0, 0, 10));
    // kFielderPace s per 100 m: 0.9 s and 1.1 s of running.
    const float d9 = 0.9f / (kFielderPace * 0.01f), d11 = 1.1f / (kFielderPace * 0.01f);
    // The pitcher is 10 from the base and the second baseman 10 + d9, so the pitcher arrives 0.9 s
    // earlier. That is enough for the plain comparison but not for the one used at the hit.
    F(SR::eSR_SBMAN).SetPosition(first + Vector3(0, 0, 10 + d9));
    EXPECT_FALSE(Defense().CalcHitTimeFastPlayer(SR::eSR_PITCHER, SR::eSR_SBMAN, BASE_ROLE::eBR_1BASE));
    EXPECT_TRUE(Defense().CalcFastPlayer(SR::eSR_PITCHER, SR::eSR_SBMAN, BASE_ROLE::eBR_1BASE));
    // Now the lead is 1.1 s, past the one-second margin, and the pitcher counts as the faster
    // cover.
    F(SR::eSR_SBMAN).SetPosition(first + Vector3(0, 0, 10 + d11));
    EXPECT_TRUE(Defense().CalcHitTimeFastPlayer(SR::eSR_PITCHER, SR::eSR_SBMAN, BASE_ROLE::eBR_1BASE));
    // Another fielder first needs only to be faster.
    F(SR::eSR_FBMAN).SetPosition(first + Vector3(0, 0, 10.1f));
    // False because the first baseman, at 10.1 against 10, is simply the slower of the two.
    EXPECT_TRUE(Defense().CalcHitTimeFastPlayer(SR::eSR_FBMAN, SR::eSR_PITCHER, BASE_ROLE::eBR_1BASE) == false);
    // The pitcher is nearer here, but by much less than a second's run, so the margin holds
    // against him; the plain comparison in the next line takes him.
    EXPECT_TRUE(Defense().CalcHitTimeFastPlayer(SR::eSR_PITCHER, SR::eSR_FBMAN, BASE_ROLE::eBR_1BASE) == false);
    EXPECT_TRUE(Defense().CalcFastPlayer(SR::eSR_PITCHER, SR::eSR_FBMAN, BASE_ROLE::eBR_1BASE));
}

// Inside 7 degrees either way the shortstop does not cover second and the base has no entry; at
// exactly 7.0 and -7.0 he covers it. A runner on first or the back-shifted formation gives him the
// base in the middle too.
TEST_F(FormationTest, SecondBasemanCatchesSplitTheMiddleAtSeven) {
    // Near and far decide only what the shortstop does with a ball up the middle: IB and an entry
    // as infield back-up, or CB and none. With a runner on second he gets IB even for the far
    // ball.
    const Vector3 near{-8, 0, 40};  // the shortstop 4 away
    const Vector3 far{20, 0, 30};
    // The last two rows change the outfield alone: a fly, or a ball 50 away, turns the centre and
    // right fielders from W to BL and BR. The back-shifted formation does the same. The pitcher
    // dodges first and then waits in each row.
    Check({
        {{.catcher = SR::eSR_SBMAN, .h = 7.0f}, "H D>W B1 * B3 B2 W W W", "h:C 1:1B 2:SS 3:3B r:- b:- i:-"},
        {{.catcher = SR::eSR_SBMAN, .h = -7.0f}, "H D>W B1 * B3 B2 W W W", "h:C 1:1B 2:SS 3:3B r:- b:- i:-"},
        {{.catcher = SR::eSR_SBMAN, .h = 6.9f, .ballPos = near}, "H D>W B1 * B3 IB W W W",
         "h:C 1:1B 2:- 3:3B r:- b:- i:SS"},
        {{.catcher = SR::eSR_SBMAN, .h = 6.9f, .ballPos = far}, "H D>W B1 * B3 CB W W W",
         "h:C 1:1B 2:- 3:3B r:- b:- i:-"},
        {{.catcher = SR::eSR_SBMAN, .h = 0.0f, .formation = kBackward}, "H D>W B1 * B3 B2 W BL BR",
         "h:C 1:1B 2:SS 3:3B r:- b:- i:-"},
        {{.catcher = SR::eSR_SBMAN, .h = 0.0f, .runners = k1}, "H D>W B1 * B3 B2 W W W",
         "h:C 1:1B 2:SS 3:3B r:- b:- i:-"},
        {{.catcher = SR::eSR_SBMAN, .h = 0.0f, .runners = k2, .ballPos = far}, "H D>W B1 * B3 IB W W W",
         "h:C 1:1B 2:- 3:3B r:- b:- i:SS"},
        {{.catcher = SR::eSR_SBMAN, .h = 0.0f, .runners = k2, .formation = kBackward}, "H D>W B1 * B3 B2 W BL BR",
         "h:C 1:1B 2:SS 3:3B r:- b:- i:-"},
        {{.catcher = SR::eSR_SBMAN, .h = 10.0f, .command = AC::eAC_FLY_CATCH_STAND}, "H D>W B1 * B3 B2 W BL BR",
         "h:C 1:1B 2:SS 3:3B r:- b:- i:-"},
        {{.catcher = SR::eSR_SBMAN, .h = 10.0f, .ballPos = {0, 0, 50}}, "H D>W B1 * B3 B2 W BL BR",
         "h:C 1:1B 2:SS 3:3B r:- b:- i:-"},
    });
}

// Several bounds meet here. With nobody on, a ball at 0 gives the second baseman T2 and leaves
// second unregistered; at -7, or with a runner on first, he has B2 and the base. The outfield
// back-up passes from centre to left between -15.0 and -15.1.
TEST_F(FormationTest, ShortstopCatchesSplitByAngleAndRunners) {
    const SR ss = SR::eSR_SSMAN;
    // Past -20 the third baseman gets T3 and third base stays open in the registry, unless there
    // is a runner on second: k2 and k12 keep B3 and the entry, k1 does not. At 15 it is the right
    // fielder who backs up.
    Check({
        {{.catcher = ss, .h = 0.0f}, "H D>W B1 T2 B3~ * W BK W", "h:C 1:1B 2:- 3:3B r:- b:- i:-"},
        {{.catcher = ss, .h = 6.9f, .runners = k1}, "H D>W B1 B2 B3~ * W BK W", "h:C 1:1B 2:2B 3:3B r:- b:- i:-"},
        {{.catcher = ss, .h = -7.0f}, "H D>W B1 B2 B3~ * W BK W", "h:C 1:1B 2:2B 3:3B r:- b:- i:-"},
        {{.catcher = ss, .h = -15.0f}, "H D>W B1 B2 B3~ * W BK W", "h:C 1:1B 2:2B 3:3B r:- b:- i:-"},
        {{.catcher = ss, .h = -15.1f}, "H D>W B1 B2 B3~ * BK W W", "h:C 1:1B 2:2B 3:3B r:- b:- i:-"},
        {{.catcher = ss, .h = -20.0f}, "H D>W B1 B2 B3~ * BK W W", "h:C 1:1B 2:2B 3:3B r:- b:- i:-"},
        {{.catcher = ss, .h = -20.1f}, "H D>W B1 B2 T3 * BK W W", "h:C 1:1B 2:2B 3:- r:- b:- i:-"},
        {{.catcher = ss, .h = -20.1f, .runners = k1}, "H D>W B1 B2 T3 * BK W W", "h:C 1:1B 2:2B 3:- r:- b:- i:-"},
        {{.catcher = ss, .h = -20.1f, .runners = k2}, "H D>W B1 B2 B3~ * BK W W", "h:C 1:1B 2:2B 3:3B r:- b:- i:-"},
        {{.catcher = ss, .h = -20.1f, .runners = k12}, "H D>W B1 B2 B3~ * BK W W", "h:C 1:1B 2:2B 3:3B r:- b:- i:-"},
        {{.catcher = ss, .h = 15.0f}, "H D>W B1 B2 B3~ * W W BK", "h:C 1:1B 2:2B 3:3B r:- b:- i:-"},
        {{.catcher = ss, .h = 0.0f, .command = AC::eAC_FLY_CATCH_RUN}, "H D>W B1 T2 B3~ * BK BK W",
         "h:C 1:1B 2:- 3:3B r:- b:- i:-"},
    });
}

// Both rows register the shortstop at third; only his role changes, T3 up to -23.5 and B3 beyond.
// So T3 here does not mean an open base, as it does when the shortstop catches. The registered
// back-up is the right fielder, although his own duty is W.
TEST_F(FormationTest, ThirdBasemanCatchesSplitAtTheLine) {
    Check({
        {{SR::eSR_TBMAN, -23.5f}, "H W B1 B2 * T3 BL BR W", "h:C 1:1B 2:2B 3:SS r:- b:RF i:-"},
        {{SR::eSR_TBMAN, -23.6f}, "H W B1 B2 * B3 BL BR W", "h:C 1:1B 2:2B 3:SS r:- b:RF i:-"},
    });
}

// The line at -23.5 splits the left side. Up to it the third baseman is the relay and the
// shortstop takes third; beyond it the third baseman stays on his base and the shortstop relays.
// Home, first, second and the centre fielder's back-up are the same in each row that has a range.
TEST_F(FormationTest, LeftFielderCatchesByRangeAndRunners) {
    const SR lf = SR::eSR_LFMAN;
    const CR s = CR::eCRT_OUT_SHORT, l = CR::eCRT_OUT_LONG;
    // Runners and range mostly change the pitcher's and the right fielder's covers. A short ball
    // with nobody on is relayed toward second, the other rows toward third. A long ball with a
    // runner on first gives the same covers as a short one with a runner on second.
    Check({
        {{.catcher = lf, .h = -23.5f, .range = s}, "H W B1 B2 TR2 T3 * BR W", "h:C 1:1B 2:2B 3:SS r:3B b:CF i:-"},
        {{.catcher = lf, .h = -23.6f, .range = s}, "H W B1 B2 T3 R2~ * BR W", "h:C 1:1B 2:2B 3:3B r:SS b:CF i:-"},
        {{.catcher = lf, .h = -10.0f, .range = l}, "H C3~ B1 B2 TR3 T3 * BR C2~", "h:C 1:1B 2:2B 3:SS r:3B b:CF i:-"},
        {{.catcher = lf, .h = -10.0f, .range = s, .runners = k1}, "H C3~ B1 B2 TR3 T3 * BR C1",
         "h:C 1:1B 2:2B 3:SS r:3B b:CF i:-"},
        {{.catcher = lf, .h = -23.5f, .range = s, .runners = k1, .formation = kBackward}, "H C3~ B1 B2 TR3 B3 * BR C1",
         "h:C 1:1B 2:2B 3:SS r:3B b:CF i:-"},
        {{.catcher = lf, .h = -23.6f, .range = s, .runners = k1, .formation = kBackward}, "H C3~ B1 B2 T3 R3~ * BR C1",
         "h:C 1:1B 2:2B 3:3B r:SS b:CF i:-"},
        {{.catcher = lf, .h = -10.0f, .range = s, .runners = k3, .formation = kBackward}, "H C3~ B1 B2 TR3 T3 * BR C1",
         "h:C 1:1B 2:2B 3:SS r:3B b:CF i:-"},
        {{.catcher = lf, .h = -10.0f, .range = s, .runners = k2}, "H CH~ B1 B2 TR3 T3 * BR C2",
         "h:C 1:1B 2:2B 3:SS r:3B b:CF i:-"},
        {{.catcher = lf, .h = -10.0f, .range = l, .runners = k1}, "H CH~ B1 B2 TR3 T3 * BR C2",
         "h:C 1:1B 2:2B 3:SS r:3B b:CF i:-"},
        {{.catcher = lf, .h = -10.0f, .range = l, .runners = k3}, "H C3~ B1 B2 TR3 T3 * BR C2~",
         "h:C 1:1B 2:2B 3:SS r:3B b:CF i:-"},
        {{.catcher = lf, .h = -10.0f, .range = s, .runners = k12}, "H CH~ B1 B2 TR3 T3 * BR C2~",
         "h:C 1:1B 2:2B 3:SS r:3B b:CF i:-"},
        {{.catcher = lf, .h = -10.0f, .range = s, .runners = k23}, "H CH~ B1 B2 TR3 T3 * BR C2~",
         "h:C 1:1B 2:2B 3:SS r:3B b:CF i:-"},
        {{.catcher = lf, .h = -10.0f, .range = s, .runners = k13}, "H C3~ B1 B2 TR3 T3 * BR C1",
         "h:C 1:1B 2:2B 3:SS r:3B b:CF i:-"},
        {{.catcher = lf, .h = -10.0f, .range = l, .runners = k13}, "H C3~ B1 B2 TR3 T3 * BR C2~",
         "h:C 1:1B 2:2B 3:SS r:3B b:CF i:-"},
        {{.catcher = lf, .h = -10.0f, .range = s, .runners = k123}, "H CH~ B1 B2 TR3 T3 * BR C2~",
         "h:C 1:1B 2:2B 3:SS r:3B b:CF i:-"},
        {{.catcher = lf, .h = -23.6f, .range = l, .runners = k123}, "H C3~ B1 B2 T3 R3 * BR C2~",
         "h:C 1:1B 2:2B 3:3B r:SS b:CF i:-"},
        // No outfield range: the registry is cleared and nobody is told anything.
        {{.catcher = lf, .h = -10.0f, .range = CR::eCRT_NONE}, "- - - - - - * - -", "h:- 1:- 2:- 3:- r:- b:- i:-"},
    });
}

// Second base and the relay are shared by the shortstop and the second baseman: whenever one is
// registered at second, the other is the relay. The pitcher dodges first in each row that is
// built, and only what follows the dodge varies.
TEST_F(FormationTest, CentreFielderCatchesByRangeAndRunners) {
    const SR cf = SR::eSR_CFMAN;
    const CR s = CR::eCRT_OUT_SHORT, l = CR::eCRT_OUT_LONG;
    // On a long ball with nobody on, the far outfielder goes to cover second instead of backing
    // up. The bounds are not symmetric: 10.0 still leaves both as back-ups and 10.1 does not,
    // while -10.0 already sends the right fielder and -9.9 does not.
    Check({
        {{.catcher = cf, .range = s}, "H D>W B1 T2 B3 TR2 BL * BR", "h:C 1:1B 2:2B 3:3B r:SS b:LF i:-"},
        {{.catcher = cf, .h = 10.1f, .range = l}, "H D>C3 B1 T2 B3 TR3 C2~ * BR", "h:C 1:1B 2:2B 3:3B r:SS b:RF i:-"},
        {{.catcher = cf, .h = 10.0f, .range = l}, "H D>C3 B1 T2 B3 TR3 BL * BR", "h:C 1:1B 2:2B 3:3B r:SS b:RF i:-"},
        {{.catcher = cf, .h = -9.9f, .range = l}, "H D>C3 B1 T2 B3 TR3 BL * BR", "h:C 1:1B 2:2B 3:3B r:SS b:RF i:-"},
        {{.catcher = cf, .h = -10.0f, .range = l}, "H D>C3 B1 T2 B3 TR3 BL * C2~", "h:C 1:1B 2:2B 3:3B r:SS b:LF i:-"},
        {{.catcher = cf, .range = s, .runners = k1}, "H D>C3 B1 T2 B3 TR3 BL * BR", "h:C 1:1B 2:2B 3:3B r:SS b:LF i:-"},
        {{.catcher = cf, .range = s, .runners = k3}, "H D>C3 B1 T2 B3 TR3 BL * BR", "h:C 1:1B 2:2B 3:3B r:SS b:LF i:-"},
        {{.catcher = cf, .range = s, .runners = k2}, "H D>CH B1 T2 B3 TR2 BL * BR", "h:C 1:1B 2:2B 3:3B r:SS b:LF i:-"},
        {{.catcher = cf, .range = l, .runners = k1}, "H D>CH B1 TR3~ B3 T2 BL * C2", "h:C 1:1B 2:SS 3:3B r:2B b:LF i:-"},
        {{.catcher = cf, .range = l, .runners = k2}, "H D>CH B1 B2 B3 TR3 BL * C2~", "h:C 1:1B 2:2B 3:3B r:SS b:LF i:-"},
        {{.catcher = cf, .range = l, .runners = k3}, "H D>CH B1 B2 B3 TR3 BL * C2~", "h:C 1:1B 2:2B 3:3B r:SS b:LF i:-"},
        {{.catcher = cf, .range = s, .runners = k12}, "H D>CH B1 TR3 B3 B2 BL * BR", "h:C 1:1B 2:SS 3:3B r:2B b:LF i:-"},
        {{.catcher = cf, .range = s, .runners = k23}, "H D>CH B1 TRH B3 B2 BL * BR", "h:C 1:1B 2:SS 3:3B r:2B b:LF i:-"},
        {{.catcher = cf, .range = s, .runners = k13}, "H D>C3 B1 TR3 B3 B2 BL * BR", "h:C 1:1B 2:SS 3:3B r:2B b:LF i:-"},
        {{.catcher = cf, .range = l, .runners = k23}, "H D>W B1 TR3~ B3 T2 BL * C2~", "h:C 1:1B 2:SS 3:3B r:2B b:LF i:-"},
        // Bases loaded: one arrangement whatever the range, even none.
        {{.catcher = cf, .range = CR::eCRT_NONE, .runners = k123}, "H D>CH B1 TR3 B3 B2 BL * BR",
         "h:C 1:1B 2:SS 3:3B r:2B b:LF i:-"},
        {{.catcher = cf, .range = CR::eCRT_NONE, .runners = k12}, "- - - - - - - * -", "h:- 1:- 2:- 3:- r:- b:- i:-"},
    });
}

// The second baseman is the relay in all rows with a range, as R beyond 23.5 degrees and TR2 up to
// it. The first two rows sit on either side of both angle bounds, 23.5 for h and 20 for v.
TEST_F(FormationTest, RightFielderCatchesByRangeRunnersAndAngles) {
    const SR rf = SR::eSR_RFMAN;
    const CR s = CR::eCRT_OUT_SHORT, l = CR::eCRT_OUT_LONG;
    // With a runner on third and a long ball at 24, the pitcher takes first, the first baseman
    // goes to second and the shortstop becomes the second relay. Short balls with k2 or k23 leave
    // the back-up entry empty although the centre fielder has BL. Unlike for the centre fielder,
    // loaded bases without a range build nothing.
    Check({
        {{.catcher = rf, .h = 23.5f, .v = 20.0f, .range = s}, "H C2~ T1 TR2 B3~ B2 C3 BL *",
         "h:C 1:1B 2:SS 3:3B r:2B b:LF i:-"},
        {{.catcher = rf, .h = 23.6f, .v = 20.1f, .range = s}, "H C2~ B1 R B3~ B2 C3 BL *",
         "h:C 1:1B 2:SS 3:3B r:2B b:LF i:-"},
        {{.catcher = rf, .h = 30.0f, .v = 30.0f, .range = l}, "H C2~ T1 R B3 B2 C3~ BL *",
         "h:C 1:1B 2:SS 3:3B r:2B b:CF i:-"},
        {{.catcher = rf, .h = 10.0f, .range = s, .runners = k1}, "H C3~ T1 TR2 B3 B2 C3~ BL *",
         "h:C 1:1B 2:SS 3:3B r:2B b:CF i:-"},
        {{.catcher = rf, .h = 10.0f, .range = s, .runners = k2}, "H C1~ T1 TR2 B3 B2 C2 BL *",
         "h:C 1:1B 2:SS 3:3B r:2B b:- i:-"},
        {{.catcher = rf, .h = 10.0f, .range = l, .runners = k1}, "H CH~ B1 TR2 B3 B2 C2 BL *",
         "h:C 1:1B 2:SS 3:3B r:2B b:CF i:-"},
        {{.catcher = rf, .h = 24.0f, .range = l, .runners = k3}, "H B1 T2 R B3 SR3 C3~ BL *",
         "h:C 1:P 2:1B 3:3B r:2B b:CF i:-"},
        {{.catcher = rf, .h = 10.0f, .v = 25.0f, .range = s, .runners = k12}, "H C3~ T1 TR2 B3 B2 C3~ BL *",
         "h:C 1:1B 2:SS 3:3B r:2B b:CF i:-"},
        {{.catcher = rf, .h = 10.0f, .range = s, .runners = k23}, "H CH~ T1 TR2 B3 B2 C2 BL *",
         "h:C 1:1B 2:SS 3:3B r:2B b:- i:-"},
        {{.catcher = rf, .h = 10.0f, .v = 25.0f, .range = s, .runners = k13}, "H C3~ B1 TR2 B3 B2 C3~ BL *",
         "h:C 1:1B 2:SS 3:3B r:2B b:CF i:-"},
        {{.catcher = rf, .h = 10.0f, .range = l, .runners = k23}, "H C3~ T1 TR2 B3 B2 C3~ BL *",
         "h:C 1:1B 2:SS 3:3B r:2B b:CF i:-"},
        {{.catcher = rf, .h = 10.0f, .range = l, .runners = k123}, "H C3~ T1 TR2 B3 B2 C3~ BL *",
         "h:C 1:1B 2:SS 3:3B r:2B b:CF i:-"},
        {{.catcher = rf, .h = 10.0f, .range = CR::eCRT_NONE, .runners = k123}, "- - - - - - - - *",
         "h:- 1:- 2:- 3:- r:- b:- i:-"},
    });
}

// Steal and pick-off covers do not clear the registry and move infielders toward their bases.
TEST_F(FormationTest, StealAndPickOffCoversMoveTheInfieldersPartOfTheWay) {
    // Primed by hand rather than through Run, since no ball is hit and no catch player is chosen.
    Prime();
    Bases().UnRegistBasePlayer(BASE_ROLE::eBR_2BASE);
    const Vector3 second = BasePos(BASE_ROLE::eBR_2BASE);
    // Second already belongs to the second baseman, and the steal cover must replace him with the
    // shortstop. His own duty is left as it was.
    Bases().RegistBasePlayer(BASE_ROLE::eBR_2BASE, &F(SR::eSR_SBMAN));
    Defense().StealBaseFormation();
    EXPECT_EQ(Duties(), "- - B1 - B3 B2 - - -");
    // The catcher is entered at home although the steal gives him no duty. Relay and back-ups are
    // still the primed outfielders, which shows that the registry was not cleared.
    EXPECT_EQ(Registry(), "h:C 1:1B 2:SS 3:3B r:LF b:RF i:CF");
    // The factor is the part of the distance that remains: a shortstop 10 from second ends 6 from
    // it, having covered 4.
    EXPECT_TRUE(F(SR::eSR_SSMAN).GetPosition().Equals(second + (Spot(SR::eSR_SSMAN) - second) * 0.6f));

    const Vector3 first = BasePos(BASE_ROLE::eBR_1BASE), third = BasePos(BASE_ROLE::eBR_3BASE);
    // Just inside half a unit the first baseman is put on the base itself. At 0.5 he is scaled
    // like the others and ends 0.5 * 0.3 = 0.15 from it.
    for (float off : {0.49f, 0.5f}) {
        // Needed in each pass, because the call before moved the infielders and a second scaling
        // would start from the wrong places.
        Prime();
        F(SR::eSR_FBMAN).SetPosition(first + Vector3(off, 0, 0));
        Defense().PickOffFormation_New();
        // Unlike the steal cover, the pick-off also gives the catcher his duty at home.
        EXPECT_EQ(Duties(), "H - B1 - B3 B2 - - -");
        EXPECT_EQ(Registry(), "h:C 1:1B 2:SS 3:3B r:LF b:RF i:CF");
        const Vector3 expected = off < 0.5f ? first : first + Vector3(off * 0.3f, 0, 0);
        EXPECT_TRUE(F(SR::eSR_FBMAN).GetPosition().Equals(expected)) << off;
        // Only 0.3 of the distance remains after a pick-off cover, so a third baseman 10 away ends
        // 3 from his base.
        EXPECT_TRUE(F(SR::eSR_TBMAN).GetPosition().Equals(third + (Spot(SR::eSR_TBMAN) - third) * 0.3f));
        EXPECT_TRUE(F(SR::eSR_SSMAN).GetPosition().Equals(second + (Spot(SR::eSR_SSMAN) - second) * 0.3f));
    }
}

// The pick-off and steal covers of the team result: the named fielders cover with the steal-cover
// status.
TEST_F(FormationTest, PickOffAndStealActionsNameTheirCovers) {
    Prime();
    // Removes the entries Prime has just made, relay and back-ups included, so the registry below
    // lists only the named covers. The primed ePS_DEF_WAIT stays as the mark of an uninvolved
    // fielder.
    Bases().ClearBasePlayer();
    Defense().BuildPickOffAction(0);
    // Second goes to the second baseman here, whereas PickOffFormation_New gives it to the
    // shortstop.
    EXPECT_EQ(Registry(), "h:C 1:1B 2:2B 3:3B r:- b:- i:-");
    for (SR r : {SR::eSR_CATCHER, SR::eSR_FBMAN, SR::eSR_SBMAN, SR::eSR_TBMAN})
        EXPECT_EQ(F(r).PSTATUS(), PLAYER_STATUS::ePS_DEF_STEALBASE_COVER);
    EXPECT_EQ(F(SR::eSR_CATCHER).PR_ROLE(), PR::ePR_BASE_HOME);
    // A fresh start for the steal; otherwise the second baseman would still carry the cover status
    // of the pick-off and the last check would fail.
    Prime();
    Bases().ClearBasePlayer();
    Defense().BuildStealBaseAction(0);
    // Home stays empty on a steal, and the shortstop is the one who covers second.
    EXPECT_EQ(Registry(), "h:- 1:1B 2:SS 3:3B r:- b:- i:-");
    EXPECT_EQ(F(SR::eSR_SSMAN).PR_ROLE(), PR::ePR_BASE2);
    EXPECT_EQ(F(SR::eSR_SSMAN).PSTATUS(), PLAYER_STATUS::ePS_DEF_STEALBASE_COVER);
    // Still the primed status: the steal does not involve the second baseman.
    EXPECT_EQ(F(SR::eSR_SBMAN).PSTATUS(), PLAYER_STATUS::ePS_DEF_WAIT);
}

}  // namespace
}  // namespace ballpark::test
