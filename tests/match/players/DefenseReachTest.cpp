// Fielding clock: reaction and reach times, throw-motion choice by the catch just made and the
// throw distance, fixed paces, and the throw-wait and relay answers without a man to throw to.
#include <gtest/gtest.h>

#include <memory>

#include "engine/log/Console.h"
#include "foundation/R27_GLOBAL.h"
#include "match/players/DefenseMath.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/players/TBAECache.h"
#include "match/players/TBAEPlayer.h"
#include "match/players/TBDPlayer.h"
#include "match/status/TBAE_BBPlayer.h"
#include "match/team/TBAETeam.h"
#include "support/match/FieldPlayFixture.h"
#include "support/match/MatchObjectCache.h"
#include "tables/SIAnimationNameTBL.h"
#include "tables/SIDefenseRuleTBL.h"
#include "tables/SIOBJPositionTBL.h"

namespace ballpark {
namespace {

using PMT = PLAYER_MOTION_TYPE;
using AI = SI_PLAYER_AI_STAT;
using DM = DefenseMath;

// Holds one fielder, his team and data, and two hand-filled tables, all owned by value.
// DefenseMath reads the tables through pointers installed in SetUp, so the expected times and
// distances below follow from the few numbers set there.
class DefenseReachTest : public ::testing::Test {
protected:
    // The cache, the tables and the stats are in place before Make builds the player. A test that
    // needs the other mode calls Make again and keeps these settings.
    void SetUp() override {
        R27_GLOBAL::TBAE_CACHE(test::MakeTBAECache());
        rules.m_DefenseRuleValue[20] = 0.6f;  // the pitcher's reaction
        // Bases one to three, at indices 0 to 2, with home at the origin. Second is 38.8 m from
        // home, just past the 38 m limit of the infield throw; the relay and wait test relies on
        // that.
        positions.m_PositionList[0] = {19.4f, 0.0f, 19.4f};
        positions.m_PositionList[1] = {0.0f, 0.0f, 38.8f};
        positions.m_PositionList[2] = {-19.4f, 0.0f, 19.4f};
        // DefenseMath is handed the addresses of fixture members, so they have to be taken back
        // before the fixture is destroyed.
        DM::UseTables(&rules, &positions);
        data.AI_STAT().SetAIStat(AI::E_DEF_WAIT_TIME, 0.3f);
        data.AI_STAT().SetAIStat(AI::E_DEF_WAIT_TIME_OUTFIELDER, 0.5f);
        // Works as seconds per 100 m, not as a speed: 10 m takes 10 * 14 / 100 = 1.4 s, and a
        // larger value means a slower man.
        data.AI_STAT().SetAIStat(AI::E_MOVESPEED_TIME, 14.0f);
        Make(true);
    }
    // The player is cleared while the tables and the cache are still installed. The null pointers
    // then keep shared state from reaching into a dead fixture or leaking into the next test.
    void TearDown() override {
        player.ClearData();
        DM::UseTables(nullptr, nullptr);
        R27_GLOBAL::TBAE_CACHE(nullptr);
    }
    // Rebuilds the same player in the given mode. It clears first because it runs several times
    // within a test; on the first call, from SetUp, it clears a player that was never initialized.
    void Make(bool engine) {
        player.ClearData();
        player.Initialize(&team, &data, engine);
        player.PLAY_CONTEXT(team.PLAY_CONTEXT());
        player.CreateObject(PITCHER_HAND::ePH_RP_OVER);
        // At the origin facing +z his own axes match the world's, so a target's coordinates tell
        // directly whether it lies ahead, behind or to the right.
        player.SetPosition(Vector3::zero());
        player.LookAt(Vector3(0, 0, 10), false);  // facing +z
    }
    SIDefenseRuleTBL rules;
    SIOBJPositionTBL positions;
    TBAETeam team;
    TBDPlayer data;
    // Declared last and so destroyed first, before the team and data whose addresses Initialize
    // received.
    TBAEPlayer player;
};

// The outfield roles are decided before the base-reached command, so the centre fielder still
// waits 0.5 s with it set. The zero delay needs both engine mode and that command: the two
// first-base rows after it drop one condition each and are back at 0.3 s.
TEST_F(DefenseReachTest, ReactionDelayByRoleAndMode) {
    const struct {
        SIPLAYER_ROLE role;
        bool engine;
        NOTIFY_COMMAND command;
        float expected;
    } cases[] = {
        {SIPLAYER_ROLE::eSR_CFMAN, true, NOTIFY_COMMAND::eNC_DEF_BASE_REACHED, 0.5f},  // outfield first
        {SIPLAYER_ROLE::eSR_LFMAN, false, NOTIFY_COMMAND::eNC_NONE, 0.5f},
        {SIPLAYER_ROLE::eSR_NONE, false, NOTIFY_COMMAND::eNC_NONE, 0.5f},  // unset role counts as outfield
        {SIPLAYER_ROLE::eSR_SSMAN, false, NOTIFY_COMMAND::eNC_NONE, 0.3f},
        {SIPLAYER_ROLE::eSR_CATCHER, false, NOTIFY_COMMAND::eNC_NONE, 0.3f},
        {SIPLAYER_ROLE::eSR_PITCHER, false, NOTIFY_COMMAND::eNC_NONE, 0.6f},
        {SIPLAYER_ROLE::eSR_FBMAN, true, NOTIFY_COMMAND::eNC_DEF_BASE_REACHED, 0.0f},  // on his base
        {SIPLAYER_ROLE::eSR_FBMAN, true, NOTIFY_COMMAND::eNC_NONE, 0.3f},
        {SIPLAYER_ROLE::eSR_FBMAN, false, NOTIFY_COMMAND::eNC_DEF_BASE_REACHED, 0.3f},
    };
    for (const auto& c : cases) {
        // The mode is given through Initialize, so the player is rebuilt for the row, and role and
        // command are then set on the rebuilt player.
        Make(c.engine);
        player.PLAYER_ROLE(c.role);
        player.NCommand(c.command);
        EXPECT_FLOAT_EQ(DM::CalcDEFWaitTime(player), c.expected) << static_cast<int>(c.role) << " " << c.engine;
    }
}

// Time is distance times 14 / 100, measured from the start's real height to the target at ground
// level. Counting the target's 25 m would make the run 26.9 m and 3.77 s instead of 1.4 s.
TEST_F(DefenseReachTest, ReachTimeDropsTargetHeightKeepsOwn) {
    player.PLAYER_ROLE(SIPLAYER_ROLE::eSR_SSMAN);
    EXPECT_FLOAT_EQ(DM::PreCalcReachTime(player, {0, 0, 0}, {0, 0, 10}, false), 1.4f);
    EXPECT_FLOAT_EQ(DM::PreCalcReachTime(player, {0, 0, 0}, {0, 25, 10}, false), 1.4f);
    // The last argument adds the reaction delay: 1.4 s of running plus the shortstop's 0.3 s.
    EXPECT_FLOAT_EQ(DM::PreCalcReachTime(player, {0, 0, 0}, {0, 25, 10}, true), 1.7f);
    // Standing at 7.5 m height, 10 m across: 12.5 m.
    EXPECT_FLOAT_EQ(DM::PreCalcReachTime(player, {0, 7.5f, 0}, {0, 3, 10}, false), 1.75f);
    // Measured from the player's own position, the origin, with no reaction delay: 50 * 14 / 100 =
    // 7.0 s.
    EXPECT_FLOAT_EQ(DM::CalcRunTime(player, {0, 0, 50}), 7.0f);
}

// These take no player, so the move stat of 14 plays no part. The slow run costs 27 s per 100 m,
// the middle one 15 s and the walk 66 s, hence 33 s for 50 m. The last check is the slow run
// inverted, from time back to distance.
TEST_F(DefenseReachTest, FixedPaces) {
    EXPECT_FLOAT_EQ(DM::CalcSlowRunTime(100.0f), 27.0f);
    EXPECT_FLOAT_EQ(DM::CalcMidSlowRunTime(100.0f), 15.0f);
    EXPECT_FLOAT_EQ(DM::CalcWalkTime(50.0f), 33.0f);
    EXPECT_FLOAT_EQ(DM::CalcSlowRunDistByTime(27.0f), 100.0f);
}

// The last motion picks a family of throws; distance, side, role or base then choose within it.
// After RUNCATCH1L with the target behind, 8.9 m still gives the toss, while 20 m gives the back
// throw.
TEST_F(DefenseReachTest, ThrowMotionByCatchAndDistance) {
    const Vector3 ahead(0, 0, 20), behind(0, 0, -20), right(20, 0, 0);
    const struct {
        PMT last;
        // Role and base matter after the RUNCATCH1 catch without a side: with the target ahead at
        // 20 m, a shortstop throwing to first gets RUNCATCH1_THROW, but a second baseman, or a
        // shortstop throwing to second, gets RUNCATCH1R_THROW.
        SIPLAYER_ROLE role;
        BASE_ROLE base;
        // Gives the direction of the throw. To the right, the 3L catch leads to the plain throw
        // and the 3R catch to the back throw.
        Vector3 target;
        // Passed separately from the target and need not agree with it: the targets all lie 20 m
        // away while this runs from 3 to 60, so the distance limits are tested apart from the
        // side.
        float dist;
        PMT expected;
    } cases[] = {
        // default row: toss below 9 m, infield throw below 38 m, outfield throw from 38 m
        {PMT::ePMT_NONE, SIPLAYER_ROLE::eSR_SSMAN, BASE_ROLE::eBR_1BASE, ahead, 8.99f, PMT::ePMT_DI_THROW_TOSS},
        {PMT::ePMT_NONE, SIPLAYER_ROLE::eSR_SSMAN, BASE_ROLE::eBR_1BASE, ahead, 9.0f, PMT::ePMT_DC_THROW_NORMAL},
        {PMT::ePMT_NONE, SIPLAYER_ROLE::eSR_SSMAN, BASE_ROLE::eBR_1BASE, ahead, 37.99f, PMT::ePMT_DC_THROW_NORMAL},
        {PMT::ePMT_NONE, SIPLAYER_ROLE::eSR_SSMAN, BASE_ROLE::eBR_1BASE, ahead, 38.0f, PMT::ePMT_DO_THROW_NORMAL},
        // sliding and relay catches: the relay throw whatever the distance
        {PMT::ePMT_DC_SLIDINGCATCH_END, SIPLAYER_ROLE::eSR_SSMAN, BASE_ROLE::eBR_1BASE, ahead, 3.0f,
         PMT::ePMT_DC_RELAYCATCH_THROW},
        {PMT::ePMT_DC_RELAYCATCH, SIPLAYER_ROLE::eSR_SSMAN, BASE_ROLE::eBR_1BASE, ahead, 60.0f,
         PMT::ePMT_DC_RELAYCATCH_THROW},
        {PMT::ePMT_DI_DOUBLEPLAY_END, SIPLAYER_ROLE::eSR_SBMAN, BASE_ROLE::eBR_1BASE, ahead, 3.0f,
         PMT::ePMT_DI_DOUBLEPLAY_THROW},
        // a ground catch: the outfielder facing home-plate-away throws back, an infielder by default
        {PMT::ePMT_DC_GROUNDCATCH_READY, SIPLAYER_ROLE::eSR_CFMAN, BASE_ROLE::eBR_2BASE, ahead, 5.0f,
         PMT::ePMT_DC_GROUNDCATCH_BACKTHROW},
        {PMT::ePMT_DC_GROUNDCATCH_READY, SIPLAYER_ROLE::eSR_SSMAN, BASE_ROLE::eBR_2BASE, ahead, 5.0f,
         PMT::ePMT_DI_THROW_TOSS},
        // run catches: the toss first, then the side of the target
        {PMT::ePMT_DI_RUNCATCH1L_END, SIPLAYER_ROLE::eSR_SSMAN, BASE_ROLE::eBR_1BASE, behind, 8.9f,
         PMT::ePMT_DI_THROW_TOSS},
        {PMT::ePMT_DI_RUNCATCH1L_END, SIPLAYER_ROLE::eSR_SSMAN, BASE_ROLE::eBR_1BASE, behind, 20.0f,
         PMT::ePMT_DI_RUNCATCH1L_BACKTHROW},
        {PMT::ePMT_DI_RUNCATCH1L_END, SIPLAYER_ROLE::eSR_SSMAN, BASE_ROLE::eBR_1BASE, right, 20.0f,
         PMT::ePMT_DI_RUNCATCH1L_THROW},
        {PMT::ePMT_DI_RUNCATCH1L_END, SIPLAYER_ROLE::eSR_SSMAN, BASE_ROLE::eBR_1BASE, ahead, 20.0f,
         PMT::ePMT_DI_RUNCATCH1L_THROW},  // no card: no turn throw
        {PMT::ePMT_DI_RUNCATCH1R_END, SIPLAYER_ROLE::eSR_SSMAN, BASE_ROLE::eBR_1BASE, ahead, 20.0f,
         PMT::ePMT_DI_RUNCATCH1R_THROW},
        {PMT::ePMT_DI_RUNCATCH1R_END, SIPLAYER_ROLE::eSR_SSMAN, BASE_ROLE::eBR_1BASE, behind, 40.0f,
         PMT::ePMT_DI_RUNCATCH1R_BACKTHROW},
        {PMT::ePMT_DI_RUNCATCH1_END, SIPLAYER_ROLE::eSR_SSMAN, BASE_ROLE::eBR_1BASE, ahead, 20.0f,
         PMT::ePMT_DI_RUNCATCH1_THROW},
        {PMT::ePMT_DI_RUNCATCH1_END, SIPLAYER_ROLE::eSR_SBMAN, BASE_ROLE::eBR_1BASE, ahead, 20.0f,
         PMT::ePMT_DI_RUNCATCH1R_THROW},
        {PMT::ePMT_DI_RUNCATCH1_END, SIPLAYER_ROLE::eSR_SSMAN, BASE_ROLE::eBR_2BASE, ahead, 20.0f,
         PMT::ePMT_DI_RUNCATCH1R_THROW},
        {PMT::ePMT_DI_RUNCATCH1_END, SIPLAYER_ROLE::eSR_SSMAN, BASE_ROLE::eBR_1BASE, behind, 20.0f,
         PMT::ePMT_DI_RUNCATCH1R_BACKTHROW},
        {PMT::ePMT_DI_RUNCATCH2R_END, SIPLAYER_ROLE::eSR_TBMAN, BASE_ROLE::eBR_1BASE, right, 20.0f,
         PMT::ePMT_DI_RUNCATCH2R_BACKTHROW},
        {PMT::ePMT_DI_RUNCATCH2_END, SIPLAYER_ROLE::eSR_TBMAN, BASE_ROLE::eBR_1BASE, ahead, 20.0f,
         PMT::ePMT_DI_RUNCATCH2_THROW},
        {PMT::ePMT_DI_RUNCATCH3L_END, SIPLAYER_ROLE::eSR_SSMAN, BASE_ROLE::eBR_1BASE, right, 20.0f,
         PMT::ePMT_DI_RUNCATCH3L_THROW},
        {PMT::ePMT_DI_RUNCATCH3R_END, SIPLAYER_ROLE::eSR_SSMAN, BASE_ROLE::eBR_1BASE, right, 20.0f,
         PMT::ePMT_DI_RUNCATCH3R_BACKTHROW},
        {PMT::ePMT_DI_RUNCATCH3_END, SIPLAYER_ROLE::eSR_SSMAN, BASE_ROLE::eBR_1BASE, ahead, 20.0f,
         PMT::ePMT_DI_RUNCATCH3_THROW},
        // outfield run catches: the throw two ids on, no toss
        {PMT::ePMT_DO_RUNCATCH1L_END, SIPLAYER_ROLE::eSR_LFMAN, BASE_ROLE::eBR_1BASE, ahead, 3.0f,
         PMT::ePMT_DO_RUNCATCH1L_THROW},
        {PMT::ePMT_DO_RUNCATCH3R_END, SIPLAYER_ROLE::eSR_RFMAN, BASE_ROLE::eBR_1BASE, ahead, 50.0f,
         PMT::ePMT_DO_RUNCATCH3R_THROW},
    };
    for (const auto& c : cases) {
        player.PLAYER_ROLE(c.role);
        // The same player serves all rows, so role and last motion are written before the call and
        // no row depends on what an earlier one left behind.
        player.POBJECT()->LAST_MOTION(c.last);
        EXPECT_EQ(DM::CalcThrowMotion(player, c.base, c.target, c.dist), c.expected)
            << static_cast<int>(c.last) << " at " << c.dist;
    }
}

// The back throw applies while he faces the +z half, away from home: yaw below 90 or above 270.
// Looking at (10, 0, 0.1) is a yaw of about 89.4 degrees, and (10, 0, -0.1) about 90.6.
TEST_F(DefenseReachTest, GroundCatchBackThrowByYaw) {
    player.PLAYER_ROLE(SIPLAYER_ROLE::eSR_CFMAN);
    const struct {
        Vector3 look;
        PMT expected;
    } cases[] = {
        {{10, 0, 0.1f}, PMT::ePMT_DC_GROUNDCATCH_BACKTHROW},  // yaw just below 90
        {{10, 0, -0.1f}, PMT::ePMT_DC_THROW_NORMAL},          // just above 90
        {{-10, 0, -0.1f}, PMT::ePMT_DC_THROW_NORMAL},         // just below 270
        {{-10, 0, 0.1f}, PMT::ePMT_DC_GROUNDCATCH_BACKTHROW},  // just above 270
    };
    for (const auto& c : cases) {
        player.LookAt(c.look, false);
        player.POBJECT()->LAST_MOTION(PMT::ePMT_DC_GROUNDCATCH_READY);
        // Target and distance stay fixed so that yaw alone decides. At 20 m the fallback is the
        // infield throw, between the 9 m and 38 m limits.
        EXPECT_EQ(DM::CalcThrowMotion(player, BASE_ROLE::eBR_2BASE, {0, 0, 30}, 20.0f), c.expected)
            << c.look.x << "," << c.look.z;
    }
}

// The player stands 1 m up to show that height is ignored: with it, the distance to first would be
// about 19.43 m instead of 19.4 m.
TEST_F(DefenseReachTest, ThrowDistanceToBaseIsHorizontal) {
    player.SetPosition({0, 1.0f, 19.4f});
    Vector3 target;
    EXPECT_FLOAT_EQ(DM::CalcThrowDist2Base(player, BASE_ROLE::eBR_1BASE, target), 19.4f);
    EXPECT_EQ(target, Vector3(19.4f, 0, 19.4f));
    // Without a base the out parameter is overwritten with the origin, not left at first base. The
    // distance is 19.4 m again because he stands that far from home.
    EXPECT_FLOAT_EQ(DM::CalcThrowDist2Base(player, BASE_ROLE::eBR_NONE, target), 19.4f);
    EXPECT_EQ(target, Vector3::zero());  // no base: the origin
}

TEST_F(DefenseReachTest, NoBasemanNoWaitAndRelayWithoutBase) {
    // Starts as a real motion, as the time below starts at 5, so the checks prove that both are
    // reset when there is nobody to throw to.
    PLAYER_MOTION_TYPE motion = PMT::ePMT_DC_THROW_NORMAL;
    EXPECT_EQ(DM::CalcThrowWaitTIme2Base(player, BASE_ROLE::eBR_2BASE, motion), 0.0f);
    EXPECT_EQ(motion, PMT::ePMT_NONE);
    float time = 5.0f;
    EXPECT_FALSE(DM::CalcThrowTime2BaseFromOutFielder(player, BASE_ROLE::eBR_2BASE, time));  // no relay man
    EXPECT_EQ(time, 0.0f);
    // A baseman already on his base needs no time: the thrower does not wait.
    TBAEPlayer baseman;
    // Shares the thrower's team and data, so he runs at the same 14 s per 100 m and is found
    // through the same base manager.
    baseman.Initialize(&team, &data, true);
    baseman.PLAY_CONTEXT(team.PLAY_CONTEXT());
    baseman.CreateObject(PITCHER_HAND::ePH_RP_OVER);
    baseman.SetPosition(positions.m_PositionList[1]);
    team.BASE_MANAGER()->RegistBasePlayer(BASE_ROLE::eBR_2BASE, &baseman);
    EXPECT_EQ(DM::CalcRunTime2MyBase(baseman), 0.0f);
    // The motion is still chosen when the wait is zero; it depends on the thrower's distance to
    // the base, not on the baseman's run.
    EXPECT_EQ(DM::CalcThrowWaitTIme2Base(player, BASE_ROLE::eBR_2BASE, motion), 0.0f);
    EXPECT_EQ(motion, PMT::ePMT_DO_THROW_NORMAL);  // 38.8 m away
    baseman.SetPosition(positions.m_PositionList[1] + Vector3(0, 0, 10));
    EXPECT_FLOAT_EQ(DM::CalcRunTime2MyBase(baseman), 1.4f);  // no motion length without clips
    // With the baseman 10 m off his base, the wait is exactly his run of 1.4 s.
    EXPECT_FLOAT_EQ(DM::CalcThrowWaitTIme2Base(player, BASE_ROLE::eBR_2BASE, motion), 1.4f);
    // The base manager was given the address of a local, and the team outlives it, so the entry is
    // removed before the baseman is cleared and goes out of scope.
    team.BASE_MANAGER()->UnRegistBasePlayer(BASE_ROLE::eBR_2BASE);
    baseman.ClearData();
}

TEST_F(DefenseReachTest, MotionMoveWithoutRepositionRowEndsOnTargetWithAWarning) {
    // Created before the call, so that it is listening when the warning is written.
    engine::ConsoleCapture log;
    // Starts at an impossible time, so the later zero must have been written by the call.
    float start = -1.0f;
    const Vector3 end = DM::CalcMotionMovePosition(player, {0, 0, 10}, PMT::ePMT_DI_BASECATCH_TAGL, start);
    EXPECT_EQ(start, 0.0f);
    EXPECT_NEAR(Vector3::Distance(end, {0, 0, 10}), 0.0f, 1e-5f);
    EXPECT_EQ(player.GetAnimationRepositionEndDist(PMT::ePMT_DI_BASECATCH_TAGL), 0.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ePMT_DI_BASECATCH_TAGL has no reposition row"));
}

TEST_F(DefenseReachTest, ThrowWaitToAnEmptySlotIsNone) {
    PLAYER_MOTION_TYPE motion = PMT::ePMT_DC_THROW_NORMAL;
    // A team not yet set up has nobody at short: no motion, no wait.
    EXPECT_EQ(player.CalcThrowWaitTime2Player(DEFENSE_ROLE::eDR_SSMAN, motion), 0.0f);
    EXPECT_EQ(motion, PMT::ePMT_NONE);
}

// Needs a team whose defence slots are filled, which the bare team of DefenseReachTest does not
// have.
class ThrowWaitTest : public test::FieldPlayFixture {};

TEST_F(ThrowWaitTest, ThrowWaitToAPlayerIsTheMotionTowardHim) {
    // Gives a length to this one motion; the toss and the outfield throw have none, so their
    // expected wait is 0 although the motion is still reported.
    MotionLength(PMT::ePMT_DC_THROW_NORMAL, 0.6f);
    TBAEPlayer& thrower = F(SIPLAYER_ROLE::eSR_SBMAN);
    thrower.SetPosition(Vector3::zero());
    thrower.LookAt(Vector3(0, 0, 10), false);  // facing +z
    TBAEPlayer& receiver = F(SIPLAYER_ROLE::eSR_SSMAN);
    PLAYER_MOTION_TYPE motion = PMT::ePMT_NONE;
    const struct {
        // With the thrower at the origin, z is also the throw distance: 20, 5 and 40 m fall into
        // the infield, toss and outfield ranges.
        Vector3 at;
        PMT motion;
        float wait;
    } cases[] = {
        {{0, 0, 20}, PMT::ePMT_DC_THROW_NORMAL, 0.6f},
        {{0, 0, 5}, PMT::ePMT_DI_THROW_TOSS, 0.0f},  // no clip for the toss
        {{0, 0, 40}, PMT::ePMT_DO_THROW_NORMAL, 0.0f},
    };
    for (const auto& c : cases) {
        receiver.SetPosition(c.at);
        // The clip's length at the thrower's defence motion speed.
        EXPECT_FLOAT_EQ(thrower.CalcThrowWaitTime2Player(DEFENSE_ROLE::eDR_SSMAN, motion), c.wait * thrower.CalcDEFMotionRatio())
            << c.at.z;
        EXPECT_EQ(motion, c.motion) << c.at.z;
    }
}

// The rate needs both a brain and non-engine mode. The first two checks remove one condition each
// and expect 0; the last meets both and expects the brain's own answer passed on unchanged.
TEST_F(DefenseReachTest, RunnerReachRateComesFromTheActionBrainOnly) {
    Make(true);
    player.TBA_PLAYER(std::make_unique<TBAE_BBPlayer>());
    EXPECT_EQ(player.CalcRunnerReachRateByBallCatch(27.0f), 0.0f);  // engine mode
    // Rebuilding also leaves him without the brain given above, so a new one is handed over before
    // the last check.
    Make(false);
    EXPECT_EQ(player.CalcRunnerReachRateByBallCatch(27.0f), 0.0f);  // no brain
    player.TBA_PLAYER(std::make_unique<TBAE_BBPlayer>());
    EXPECT_EQ(player.CalcRunnerReachRateByBallCatch(27.0f),
              player.TBA_PLAYER()->CalcRunnerReachRateByBallCatch(27.0f));
}

}  // namespace
}  // namespace ballpark
