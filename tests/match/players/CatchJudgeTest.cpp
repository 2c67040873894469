// Catch judgement: the pitcher's pick-up test on both sides of its distances, the end motion of a
// throw, and the judgements on built flights: a fly at its landing tolerance, at the 2 m point and
// in its descent, flies that meet the fence; short flies by distance, height and jump ability;
// bounding balls at the slide margin by role; rolling balls and the pitcher's pick-up; the
// receiving motions and the catch turns.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <utility>

#include "engine/scene/Scene.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/physics/BBHitBall.h"
#include "match/physics/BBMath.h"
#include "match/physics/BBThrowBall.h"
#include "match/players/CatchMath.h"
#include "match/players/DefenseMath.h"
#include "match/players/TBAECache.h"
#include "match/players/TBAEPlayer.h"
#include "match/players/TBDPlayer.h"
#include "match/team/TBAETeam.h"
#include "presentation/TestStadium.h"
#include "support/match/DefenceActionRules.h"
#include "support/match/FieldPlayFixture.h"
#include "support/match/MatchObjectCache.h"
#include "support/match/OwnCard.h"
#include "support/match/TestMatch.h"
#include "tables/SIDefenseRuleTBL.h"
#include "tables/SIOBJPositionTBL.h"

namespace ballpark {
namespace {

using PMT = PLAYER_MOTION_TYPE;

TEST(CatchJudgeTest, PitcherPicksUpByHeadingAndDistance) {
    const Vector3 pitcher(0, 0, 18.44f);
    const struct {
        float heading;
        Vector3 ball;
        bool expected;
    } cases[] = {
        {-10.0f, {0, 0, 30.44f}, false},  // 30.4 m from home, 12 m from him
        {-10.0f, {0, 0, 27.44f}, true},   // 9 m from him
        {-10.0f, {0, 0, 28.44f}, false},  // exactly 10 m from him
        {-10.0f, {0, 0, 13.9f}, true},    // near home plate
        {-10.0f, {14.0f, 0, 0}, false},   // exactly 14 m from home, 22.9 m from him
        {0.0f, {0, 0, 60.0f}, true},      // a heading not negative: always his
    };
    for (const auto& c : cases) {
        BBHitBall ball;
        ball.BLRDegree(c.heading);
        EXPECT_EQ(CatchMath::CalcPitcherCatchRoll(ball, pitcher, c.ball), c.expected) << c.heading << " " << c.ball.z;
    }
}

TEST(CatchJudgeTest, FinMotionOfTheLastThrow) {
    R27_GLOBAL::TBAE_CACHE(test::MakeTBAECache());
    TBAEPlayer player;
    player.Initialize(nullptr, nullptr, true);
    player.CreateObject(PITCHER_HAND::ePH_RP_OVER);
    const struct {
        int last, fin;
    } cases[] = {{104, 105}, {106, 107}, {108, 109}, {155, 156}, {302, 303}, {124, 125}, {-1, 125}};
    for (const auto& c : cases) {
        player.POBJECT()->LAST_MOTION(static_cast<PMT>(c.last));
        EXPECT_EQ(static_cast<int>(CatchMath::CalcFinMotion(player)), c.fin) << c.last;
    }
    player.ClearData();
    R27_GLOBAL::TBAE_CACHE(nullptr);
}

TEST(CatchJudgeTest, MotionFitsNeedTimeToSpare) {
    TBAEPlayer player;  // no clips: every motion lasts 0
    EXPECT_EQ(CatchMath::FindMidCatchMotion(player, AI_COMMAND::eAC_MID_FLY_CATCH_JUMP, 0.01f),
              PMT::ePMT_DC_JUMPCATCH_READY);
    EXPECT_EQ(CatchMath::FindMidCatchMotion(player, AI_COMMAND::eAC_MID_FLY_CATCH_RUN, 0.01f),
              PMT::ePMT_DC_FLYBALLCATCH_READY);
    EXPECT_EQ(CatchMath::FindMidCatchMotion(player, AI_COMMAND::eAC_MID_FLY_CATCH_RUN, 0.0f), PMT::ePMT_NONE);
    EXPECT_FALSE(CatchMath::CalcMotionReachTime(player, 2.0f, 2.0f, PMT::ePMT_DC_FLYBALLCATCH_READY));
    EXPECT_TRUE(CatchMath::CalcMotionReachTime(player, 2.01f, 2.0f, PMT::ePMT_DC_FLYBALLCATCH_READY));
}


// ---------------------------------------------------------------- judgements on built flights

using AC = AI_COMMAND;
using AI = SI_PLAYER_AI_STAT;

// A fielder in engine mode (headless body) with chosen reaction, pace and jump height, and flights
// built over open ground (a test adds the stadium when it needs the fence).
class CatchFlightTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene::Reset();
        BBMath::ResetClassValues();
        if (WithCardRules()) rules = std::make_unique<DefenceActionRules>(100.0f, 0.0f);
        if (!R27_GLOBAL::TBAE_CACHE()) R27_GLOBAL::TBAE_CACHE(test::MakeTBAECache());
        DefenseMath::UseTables(&defenseRule, &positions);
        Stats(0.0f, 14.0f, 2.5f);
        player.Initialize(&team, &data, true);
        player.PLAY_CONTEXT(team.PLAY_CONTEXT());
        player.CreateObject(PITCHER_HAND::ePH_RP_OVER);
        Place(SIPLAYER_ROLE::eSR_CFMAN, Vector3::zero());
    }
    void TearDown() override {
        player.ClearData();
        DefenseMath::UseTables(nullptr, nullptr);
        TINFO::TMATCH_MANAGER(nullptr);
        R27_GLOBAL::TBAE_CACHE(nullptr);
        rules.reset();
        engine::Scene::Reset();
    }
    virtual bool WithCardRules() const { return false; }

    // Every reaction (infield, outfield, the pitcher's rule row) the same.
    void Stats(float fReaction, float fPace, float fJump) {
        data.AI_STAT().SetAIStat(AI::E_DEF_WAIT_TIME, fReaction);
        data.AI_STAT().SetAIStat(AI::E_DEF_WAIT_TIME_OUTFIELDER, fReaction);
        defenseRule.m_DefenseRuleValue[20] = fReaction;
        data.AI_STAT().SetAIStat(AI::E_MOVESPEED_TIME, fPace);
        data.AI_STAT().SetAIStat(AI::E_JUMPCATCH_HEIGHT, fJump);
    }
    void Place(SIPLAYER_ROLE eRole, const Vector3& v3Pos) {
        player.PLAYER_ROLE(eRole);
        player.SetPosition(v3Pos);
        player.LookAt(v3Pos + Vector3(0, 0, 1), false);
    }
    // A batted ball from the start point at v m/s, elevation lh and heading lr.
    static void Hit(BBHitBall& ball, float lh, float lr, float v, Vector3 start = {0, 1, 0}) {
        ball.Initialize();
        ball.BLHDegree(lh);
        ball.BLRDegree(lr);
        ball.BHitPos(start);
        ball.BForce(v * BBMath::cfBallMass);
        ball.BuildBall(true);
    }
    static Vector3 Ground(const Vector3& p) { return {p.x, 0.0f, p.z}; }

    struct Outs {
        Vector3 playerPos{1, 1, 1}, ballPos{1, 1, 1};
        float playerTime = -1.0f, ballTime = -1.0f;
        PMT motion = PMT::ePMT_MAX;
    };
    AC Fly(const Vector3& from, const BBHitBall& ball, Outs& o) {
        return player.CheckFlyCatching(from, ball, o.playerPos, o.playerTime, o.ballTime, o.ballPos);
    }
    AC MidFly(const Vector3& from, const BBHitBall& ball, Outs& o) {
        return player.CheckMiddleFlyCatching(nullptr, from, ball, o.playerPos, o.ballPos, o.playerTime, o.ballTime,
                                             o.motion);
    }
    static void ExpectCleared(const Outs& o) {
        EXPECT_TRUE(o.playerPos.Equals(Vector3::zero()));
        EXPECT_TRUE(o.ballPos.Equals(Vector3::zero()));
        EXPECT_EQ(o.playerTime, 0.0f);
    }

    std::unique_ptr<DefenceActionRules> rules;
    SIDefenseRuleTBL defenseRule;
    SIOBJPositionTBL positions;
    TBAETeam team;
    TBDPlayer data;
    PlayerCard& card = test::OwnCard(data);
    TBAEPlayer player;
};

// A fly to centre field (30 m/s at 40 degrees) lands at T; a fielder 10 m to the side of the
// landing point who needs T + delta to get there.
TEST_F(CatchFlightTest, FlyInTimeAtTheLandingPointWithinAMillisecond) {
    BBHitBall ball;
    Hit(ball, 40.0f, 0.0f, 30.0f);
    const float T = ball.GetFirstImpactTime();
    const Vector3 landing = ball.GetFirstImpactPosition();
    const Vector3 from = landing + Vector3(10, 0, 0);
    const struct {
        float delta;
        AC expected;
    } cases[] = {{-0.5f, AC::eAC_FLY_CATCH_STAND}, {0.0005f, AC::eAC_FLY_CATCH_RUN}, {0.002f, AC::eAC_NONE}};
    for (const auto& c : cases) {
        Stats(0.0f, (T + c.delta) * 10.0f, 2.5f);
        Outs o;
        EXPECT_EQ(Fly(from, ball, o), c.expected) << c.delta;
        if (c.expected == AC::eAC_FLY_CATCH_RUN) {  // at the landing point itself
            EXPECT_TRUE(o.playerPos.Equals(landing));
            EXPECT_FLOAT_EQ(o.ballTime, T);
            EXPECT_NEAR(o.playerTime, T + c.delta, 1e-5f);
        } else if (c.expected == AC::eAC_NONE) {
            ExpectCleared(o);
            EXPECT_EQ(o.ballTime, 0.0f);
        }
    }
}

// Standing under the 2 m point of the descent with a reaction that leaves the spare time given.
TEST_F(CatchFlightTest, TwoMetrePointStandsWithMoreThanAFifthOfASecond) {
    BBHitBall ball;
    Hit(ball, 40.0f, 0.0f, 30.0f);
    float t2 = 0.0f;
    const Vector3 p2 = ball.GetFirstReachYPosition(2.0f, t2);
    const struct {
        float spare;
        AC expected;
    } cases[] = {{0.21f, AC::eAC_FLY_CATCH_STAND},
                 {0.201f, AC::eAC_FLY_CATCH_STAND},
                 {0.199f, AC::eAC_FLY_CATCH_RUN},
                 {0.19f, AC::eAC_FLY_CATCH_RUN}};
    for (const auto& c : cases) {
        Stats(t2 - c.spare, 1.0f, 2.5f);
        Outs o;
        EXPECT_EQ(Fly(Ground(p2), ball, o), c.expected) << c.spare;
        EXPECT_FLOAT_EQ(o.ballTime, t2);
        EXPECT_NEAR(o.ballPos.y, 2.0f, 1e-3f);
        EXPECT_TRUE(o.playerPos.Equals(Ground(p2)));
    }
}

// A liner that never climbs to 2 m (40 m/s at 3 degrees): the descent scan finds the fielder 13 m
// out as the ball passes him; his reach to the landing point is set so that he is there exactly
// when it passes him with the given gap between his reach and the ball.
TEST_F(CatchFlightTest, DescentScanStandsWithMoreThanThreeTenths) {
    BBHitBall ball;
    Hit(ball, 3.0f, 0.0f, 40.0f);
    ASSERT_LT(ball.GetFirstMaxBoudPosition(), 2.0f);
    const Vector3 from(0, 0, 13);
    const float tPass = ball.GetFirstReachTime(13.0f);
    const float d = ball.GetFirstImpactPosition().z - 13.0f;
    for (const auto& [gap, expected] : {std::pair{0.31f, AC::eAC_FLY_CATCH_STAND}, {0.29f, AC::eAC_FLY_CATCH_RUN}}) {
        Stats(tPass - gap, gap / (0.01f * d), 2.5f);
        Outs o;
        EXPECT_EQ(Fly(from, ball, o), expected) << gap;
        EXPECT_NEAR(o.ballTime, tPass, 1e-4f);
        EXPECT_NEAR(o.playerTime, tPass - gap, 1e-4f);
        EXPECT_NEAR(o.playerPos.z, 13.0f, 1e-3f);
        EXPECT_EQ(o.playerPos.y, 0.0f);
        EXPECT_GT(o.ballPos.y, 0.5f);
    }
    // No reach at all (a jump height of 0): nothing in the descent, the landing point is the fallback.
    Stats(tPass - 0.31f, 0.31f / (0.01f * d), 0.0f);
    Outs o;
    EXPECT_EQ(Fly(from, ball, o), AC::eAC_FLY_CATCH_RUN);
    EXPECT_TRUE(o.playerPos.Equals(ball.GetFirstImpactPosition()));
}

TEST_F(CatchFlightTest, FliesThatMeetTheFenceAreNeverCaught) {
    TestStadium::Build();
    Stats(0.0f, 1.0f, 2.5f);
    BBHitBall ball;
    for (const auto& [lh, lr, v] : {std::tuple{25.0f, 0.0f, 40.0f}, {20.0f, 20.0f, 45.0f}, {30.0f, 0.0f, 40.0f}}) {
        Hit(ball, lh, lr, v);
        ASSERT_TRUE(ball.Bound(0).BImpactFense() || ball.Bound(0).BOverFence()) << lh;
        Outs o;
        EXPECT_EQ(Fly(Ground(ball.GetFirstImpactPosition()), ball, o), AC::eAC_NONE) << lh;
        ExpectCleared(o);
    }
    // A fly landing in the park, seen by a fielder behind the fence: in time, but the fence is in
    // the way of every catch point; the last values stay with the answer none.
    Hit(ball, 40.0f, 0.0f, 30.0f);
    Outs o;
    EXPECT_EQ(Fly({0, 0, 130}, ball, o), AC::eAC_NONE);
    EXPECT_TRUE(o.playerPos.Equals(ball.GetFirstImpactPosition()));
    EXPECT_GT(o.ballTime, 0.0f);
    // The same fielder in front of the fence takes it.
    EXPECT_EQ(Fly({0, 0, 110}, ball, o), AC::eAC_FLY_CATCH_STAND);
}

// A short fly (20 m/s at 45 degrees) passes the point where it is at height h on its way down; the
// fielder stands dx to the side of it.
class CatchShortFlyTest : public CatchFlightTest {
protected:
    AC At(float h, float dx, Outs& o) {
        float t = 0.0f;
        const Vector3 p = ball.GetFirstReachYPosition(h, t);
        return MidFly({dx, 0, p.z}, ball, o);
    }
    void SetUp() override {
        CatchFlightTest::SetUp();
        Hit(ball, 45.0f, 0.0f, 20.0f);
        Stats(0.3f, 14.0f, 2.5f);
        Place(SIPLAYER_ROLE::eSR_SSMAN, Vector3::zero());
    }
    BBHitBall ball;
};

TEST_F(CatchShortFlyTest, StandingOrRunningWithoutJumpCatches) {
    const struct {
        float h, dx, jump;
        AC expected;
    } cases[] = {
        {2.3f, 1.6f, 2.5f, AC::eAC_MID_FLY_CATCH_STAND},  // no jump catch on his card: he stands
        {2.3f, 1.69f, 2.5f, AC::eAC_MID_FLY_CATCH_STAND},
        {2.3f, 1.71f, 2.5f, AC::eAC_MID_FLY_CATCH_RUN},
        {2.3f, 1.6f, 2.29f, AC::eAC_NONE},  // above his reach
        {1.0f, 5.0f, 2.5f, AC::eAC_MID_FLY_CATCH_RUN},
    };
    for (const auto& c : cases) {
        Stats(0.3f, 14.0f, c.jump);
        Outs o;
        EXPECT_EQ(At(c.h, c.dx, o), c.expected) << c.h << " " << c.dx;
        if (c.expected == AC::eAC_NONE) {
            ExpectCleared(o);
            EXPECT_GT(o.ballTime, 0.0f);  // the nearest point's time stays
            EXPECT_EQ(o.motion, PMT::ePMT_NONE);
        } else {
            EXPECT_NEAR(o.ballPos.y, c.h, 1e-3f);
            EXPECT_NEAR(o.playerPos.y, c.h, 1e-3f);  // the nearest point keeps its height
            EXPECT_EQ(o.motion, PMT::ePMT_DC_FLYBALLCATCH_READY);  // no clip lengths: the first fits
        }
    }
}

TEST_F(CatchShortFlyTest, RejectedForThePitcherTheLateAndBeyondTheLanding) {
    Outs o;
    Place(SIPLAYER_ROLE::eSR_PITCHER, Vector3::zero());
    EXPECT_EQ(At(2.3f, 1.0f, o), AC::eAC_NONE);
    ExpectCleared(o);
    EXPECT_EQ(o.ballTime, 0.0f);

    Place(SIPLAYER_ROLE::eSR_SBMAN, Vector3::zero());
    Stats(0.3f, 400.0f, 2.5f);  // 4 s per metre
    EXPECT_EQ(At(2.3f, 1.0f, o), AC::eAC_NONE);
    ExpectCleared(o);

    Stats(0.0f, 1.0f, 2.5f);
    const float landing = ball.GetFirstImpactPosition().z;
    EXPECT_EQ(MidFly({0, 0, landing + 3.0f}, ball, o), AC::eAC_NONE);
    ExpectCleared(o);
    EXPECT_EQ(MidFly({0, 0, landing - 0.5f}, ball, o), AC::eAC_MID_FLY_CATCH_STAND);
}

class CatchShortFlyJumpTest : public CatchShortFlyTest {
protected:
    bool WithCardRules() const override { return true; }
};

TEST_F(CatchShortFlyJumpTest, JumpCatchWhenCloseAndHigh) {
    ASSERT_TRUE(card.IsPossibleDefAction(DEFENSE_ACTION_TYPE::E_JUMP_CATCH));
    const struct {
        float h, dx;
        AC expected;
        PMT motion;
    } cases[] = {
        {2.3f, 1.6f, AC::eAC_MID_FLY_CATCH_JUMP, PMT::ePMT_DC_JUMPCATCH_READY},
        {2.3f, 1.71f, AC::eAC_MID_FLY_CATCH_RUN, PMT::ePMT_DC_FLYBALLCATCH_READY},
        {2.25f, 1.6f, AC::eAC_MID_FLY_CATCH_JUMP, PMT::ePMT_DC_JUMPCATCH_READY},
        {2.15f, 1.6f, AC::eAC_MID_FLY_CATCH_STAND, PMT::ePMT_DC_FLYBALLCATCH_READY},
        {3.25f, 1.0f, AC::eAC_MID_FLY_CATCH_JUMP, PMT::ePMT_DC_JUMPCATCH_READY},  // above his own reach
        {3.35f, 1.0f, AC::eAC_NONE, PMT::ePMT_NONE},                              // above any jump
    };
    for (const auto& c : cases) {
        Outs o;
        EXPECT_EQ(At(c.h, c.dx, o), c.expected) << c.h << " " << c.dx;
        EXPECT_EQ(o.motion, c.motion) << c.h << " " << c.dx;
    }
}

// A grounder (25 m/s at 10 degrees) passes z = 42 between its second and third landings; the
// shortstop stands 3 m to the side and reacts so that he is there `spare` seconds before it.
class CatchBoundBallTest : public CatchFlightTest {
protected:
    void SetUp() override {
        CatchFlightTest::SetUp();
        Hit(ball, 10.0f, 0.0f, 25.0f);
        ASSERT_TRUE(BBMath::GetNearestPosition(ball, from, nearest, nearTime));
    }
    AC Judge(SIPLAYER_ROLE eRole, float fSpare, float fJump, Outs& o) {
        Stats(nearTime - 0.42f - fSpare, 14.0f, fJump);
        Place(eRole, from);
        return player.CalcMiddleCatchingBoundBall(ball, o.playerPos, o.ballPos, o.playerTime, o.ballTime);
    }
    BBHitBall ball;
    const Vector3 from{3, 0, 42};
    Vector3 nearest;
    float nearTime = 0.0f;
};

TEST_F(CatchBoundBallTest, SlidesOnlyTheInfieldAtTheLastMoment) {
    using R = SIPLAYER_ROLE;
    const struct {
        R role;
        float spare;
        AC expected;
    } cases[] = {
        {R::eSR_SSMAN, 0.12f, AC::eAC_MID_GROUND_CATCH_SLIDING},
        {R::eSR_CATCHER, 0.12f, AC::eAC_MID_GROUND_CATCH_SLIDING},
        {R::eSR_PITCHER, 0.12f, AC::eAC_MID_GROUND_CATCH_RUN},
        {R::eSR_CFMAN, 0.12f, AC::eAC_MID_GROUND_CATCH_RUN},
        {R::eSR_SSMAN, 0.14f, AC::eAC_MID_GROUND_CATCH_RUN},  // time to spare: the scan, no slide
        {R::eSR_SSMAN, -0.01f, AC::eAC_NONE},
    };
    for (const auto& c : cases) {
        Outs o;
        EXPECT_EQ(Judge(c.role, c.spare, 2.5f, o), c.expected) << static_cast<int>(c.role) << " " << c.spare;
        if (c.expected == AC::eAC_NONE) {
            ExpectCleared(o);
        } else if (c.spare < 0.13f) {
            EXPECT_TRUE(o.playerPos.Equals(nearest));
            EXPECT_FLOAT_EQ(o.ballTime, nearTime);
            EXPECT_TRUE(o.ballPos.Equals(ball.GetPosition(o.playerTime)));
        } else {
            EXPECT_GT(o.ballTime, o.playerTime);
            EXPECT_LE(o.ballTime, nearTime);
            EXPECT_TRUE(o.playerPos.Equals(Ground(o.ballPos)));
        }
    }
    // The bounce at the nearest point peaks above his reach and the ball is above it there.
    Outs o;
    ASSERT_GT(ball.GetPosition(nearTime).y, 0.2f);
    EXPECT_EQ(Judge(R::eSR_SSMAN, 0.12f, 0.2f, o), AC::eAC_NONE);
    ExpectCleared(o);
}

TEST_F(CatchBoundBallTest, LastImpactAndImpactScan) {
    const Vector3 last = ball.GetLastImpactPosition();
    const float tLast = ball.GetLastImpactTime();
    Place(SIPLAYER_ROLE::eSR_SSMAN, last);
    Stats(tLast - 0.01f, 14.0f, 2.5f);
    EXPECT_TRUE(player.CalcPlayerFasterThanLastImpact(ball));
    Stats(tLast + 0.01f, 14.0f, 2.5f);
    EXPECT_FALSE(player.CalcPlayerFasterThanLastImpact(ball));

    // Standing on the third landing point, too slow for the second: the scan of the third bounce.
    Place(SIPLAYER_ROLE::eSR_SSMAN, ball.GetImpactPosition(2));
    Stats(1.5f, 14.0f, 2.5f);
    Outs o;
    EXPECT_EQ(player.CalcGroundImpactCatchingResult(ball, 2.5f, o.playerTime, o.ballTime, o.playerPos, o.ballPos),
              AC::eAC_MID_GROUND_CATCH_RUN);
    EXPECT_GT(o.ballTime, ball.GetImpactTime(1));
    EXPECT_LT(o.ballTime, ball.GetImpactTime(2));
    EXPECT_GT(o.ballTime, o.playerTime);
    // Too slow for every landing point.
    Stats(5.0f, 14.0f, 2.5f);
    EXPECT_EQ(player.CalcGroundImpactCatchingResult(ball, 2.5f, o.playerTime, o.ballTime, o.playerPos, o.ballPos),
              AC::eAC_NONE);
    ExpectCleared(o);
    EXPECT_EQ(o.ballTime, 0.0f);
}

// Rolling balls: a liner (40 m/s at 3 degrees) that rolls from z = 65 to 115, and a grounder to the
// left (heading -10) for the pitcher's pick-up.
TEST_F(CatchFlightTest, RollingBallStandingRunningAndAtRest) {
    BBHitBall ball;
    Hit(ball, 3.0f, 0.0f, 40.0f);
    const float z = ball.GetLastImpactPosition().z + 0.6f;
    Place(SIPLAYER_ROLE::eSR_SSMAN, Vector3::zero());
    const struct {
        Vector3 from;
        float reaction;
        AC expected;
    } cases[] = {
        {{0, 0, z}, 0.0f, AC::eAC_MID_GROUND_CATCH_STAND},   // on the path, first sample within 1 m
        {{2, 0, z}, 0.0f, AC::eAC_MID_GROUND_CATCH_RUN},
        {{0, 0, 130}, 0.0f, AC::eAC_MID_GROUND_CATCH_RUN},   // beyond the end: no nearest point
        {{0, 0, 130}, 9.0f, AC::eAC_NONE},                   // ... and too late for the ball at rest
    };
    for (const auto& c : cases) {
        Stats(c.reaction, 14.0f, 2.5f);
        Outs o;
        EXPECT_EQ(player.CalcMiddleCatchingRolllBall(c.from, ball, o.playerPos, o.ballPos, o.playerTime, o.ballTime),
                  c.expected)
            << c.from.x << " " << c.from.z;
        if (c.expected == AC::eAC_NONE) {
            ExpectCleared(o);
        } else {
            EXPECT_GE(o.ballTime, ball.GetLastImpactTime());
            EXPECT_LT(o.ballTime, ball.BLiveTime());
            EXPECT_GT(o.ballTime, o.playerTime);
        }
    }
}

TEST_F(CatchFlightTest, RollingBallToTheLeftIsThePitchersOnlyNearHim) {
    BBHitBall ball;
    Hit(ball, 10.0f, -10.0f, 25.0f);
    ASSERT_LT(ball.BLRDegree(), 0.0f);
    const Vector3 a = ball.GetLastImpactPosition();  // the first sample of the scan
    const Vector3 side = Vector3::Cross(Vector3::up(), (ball.GetLastPosition() - a).normalized()).normalized();
    Stats(0.0f, 1.0f, 2.5f);
    const struct {
        SIPLAYER_ROLE role;
        float dist;
        AC expected;
    } cases[] = {
        {SIPLAYER_ROLE::eSR_PITCHER, 12.0f, AC::eAC_NONE},  // 46 m from home, 12 m from him
        {SIPLAYER_ROLE::eSR_PITCHER, 9.0f, AC::eAC_MID_GROUND_CATCH_RUN},
        {SIPLAYER_ROLE::eSR_SSMAN, 12.0f, AC::eAC_MID_GROUND_CATCH_RUN},
    };
    for (const auto& c : cases) {
        Place(c.role, Vector3::zero());
        const Vector3 from = Ground(a) + side * c.dist;
        Outs o;
        EXPECT_EQ(player.CalcMiddleCatchingRolllBall(from, ball, o.playerPos, o.ballPos, o.playerTime, o.ballTime),
                  c.expected)
            << static_cast<int>(c.role) << " " << c.dist;
    }
}

TEST_F(CatchFlightTest, ThrownBallRollWithNoTimeLeftEnds) {
    BBThrowBall ball;  // never built: stops at its last impact, at 0
    Outs o;
    EXPECT_EQ(player.CalcGroundRollCatchingResult(ball, 2.5f, o.playerTime, o.ballTime, o.playerPos, o.ballPos),
              AC::eAC_NONE);
    ExpectCleared(o);
    EXPECT_EQ(o.ballTime, 0.0f);
}

// ---------------------------------------------------------------- receiving motions and turns

TEST_F(CatchFlightTest, ReceivingMotionByBaseRoleAndHeight) {
    using PR = PROCESS_ROLE;
    const struct {
        BASE_ROLE base;
        PR role;
        float y;
        PMT expected;
    } cases[] = {
        {BASE_ROLE::eBR_NONE, PR::ePR_RELAY, 1.0f, PMT::ePMT_DC_RELAYCATCH_READY},
        {BASE_ROLE::eBR_NONE, PR::ePR_RELAY_HOME, 1.0f, PMT::ePMT_DC_RELAYCATCH_READY},
        {BASE_ROLE::eBR_NONE, PR::ePR_IF_CATCHTRY_RELAY_1B, 1.0f, PMT::ePMT_DC_RELAYCATCH_READY},
        {BASE_ROLE::eBR_NONE, PR::ePR_IF_CATCHTRY_RELAY_HOME, 3.0f, PMT::ePMT_DC_RELAYCATCH_READY},
        {BASE_ROLE::eBR_NONE, PR::ePR_BASE_HOME, 1.0f, PMT::ePMT_DI_BASECATCH_READY_1},
        {BASE_ROLE::eBR_NONE, PR::ePR_SUB_RELAY_1B, 1.0f, PMT::ePMT_DI_BASECATCH_READY_1},
        {BASE_ROLE::eBR_NONE, PR::ePR_IF_CATCHTRY_COVER_1B, 1.0f, PMT::ePMT_DI_BASECATCH_READY_1},
        {BASE_ROLE::eBR_1BASE, PR::ePR_RELAY, 2.01f, PMT::ePMT_DI_BASECATCH_READY_3},
        {BASE_ROLE::eBR_1BASE, PR::ePR_RELAY, 2.0f, PMT::ePMT_DI_BASECATCH_READY_1},
        {BASE_ROLE::eBR_HOME_BASE, PR::ePR_NONE, 1.31f, PMT::ePMT_DI_BASECATCH_READY_1},
        {BASE_ROLE::eBR_HOME_BASE, PR::ePR_NONE, 1.3f, PMT::ePMT_DI_BASECATCH_READY_2},
        {BASE_ROLE::eBR_2BASE, PR::ePR_BASE2, 0.5f, PMT::ePMT_DI_BASECATCH_READY_2},  // no match: no double play
    };
    for (const auto& c : cases) {
        player.BaseRole(c.base);
        player.PR_ROLE(c.role);
        EXPECT_EQ(player.CalcRecvMotion(c.y), c.expected) << static_cast<int>(c.base) << " " << static_cast<int>(c.role)
                                                          << " " << c.y;
    }
    // The overload by process role.
    const struct {
        PR role;
        float y;
        PMT expected;
    } byRole[] = {
        {PR::ePR_BASE1, 2.5f, PMT::ePMT_DI_BASECATCH_READY_3},
        {PR::ePR_BASE_HOME, 1.0f, PMT::ePMT_DI_BASECATCH_READY_2},
        {PR::ePR_BASE2, 1.5f, PMT::ePMT_DI_BASECATCH_READY_1},
        {PR::ePR_RELAY, 1.0f, PMT::ePMT_DC_RELAYCATCH_READY},
        {PR::ePR_RELAY_1B, 1.0f, PMT::ePMT_DI_BASECATCH_READY_1},
        {PR::ePR_NONE, 3.0f, PMT::ePMT_DI_BASECATCH_READY_1},
    };
    for (const auto& c : byRole)
        EXPECT_EQ(player.CalcRecvMotion(c.y, c.role), c.expected) << static_cast<int>(c.role) << " " << c.y;
}

class SecondBaseCoverTest : public test::FieldPlayFixture {};

TEST_F(SecondBaseCoverTest, SecondBaseCoverWaitsForTheDoublePlay) {
    TBAEPlayer& player = F(SIPLAYER_ROLE::eSR_SBMAN);
    Runner(RUNNER_TYPE::eRT_BATTER, RUNNER_STATE::eRRE_TO_1B, Vector3::zero());

    player.BaseRole(BASE_ROLE::eBR_2BASE);
    Play().SetOutCount(1);
    EXPECT_EQ(player.CalcRecvMotion(1.0f), PMT::ePMT_DI_BASECATCH_READY_2);  // nobody running to second
    // The overload needs only the batter running to first, whatever the outs.
    EXPECT_EQ(player.CalcRecvMotion(1.0f, PROCESS_ROLE::ePR_BASE2), PMT::ePMT_DI_DOUBLEPLAY_READY);
    EXPECT_EQ(player.CalcRecvMotion(1.0f, PROCESS_ROLE::ePR_BASE1), PMT::ePMT_DI_BASECATCH_READY_2);

    Runner(RUNNER_TYPE::eRT_1ST_BASE, RUNNER_STATE::eRRE_TO_2B, BasePos(BASE_ROLE::eBR_1BASE));
    EXPECT_EQ(player.CalcRecvMotion(1.0f), PMT::ePMT_DI_DOUBLEPLAY_READY);
    Play().SetOutCount(2);
    EXPECT_EQ(player.CalcRecvMotion(1.0f), PMT::ePMT_DI_BASECATCH_READY_2);
    EXPECT_EQ(player.CalcRecvMotion(2.5f, PROCESS_ROLE::ePR_BASE2), PMT::ePMT_DI_DOUBLEPLAY_READY);
    Play().SetOutCount(0);
    player.BaseRole(BASE_ROLE::eBR_3BASE);
    EXPECT_EQ(player.CalcRecvMotion(1.0f), PMT::ePMT_DI_BASECATCH_READY_2);
}

TEST_F(CatchFlightTest, CatchTurns) {
    const float h = 0.70710677f;
    const struct {
        PMT motion;
        Vector3 target;
        Vector3 forward;
    } ready[] = {
        // home plate lies 225 degrees round from his facing; the side catches stand 90 degrees off it
        {PMT::ePMT_DI_CATCH_NORMALR_READY, {20, 0, 10}, {-h, 0, h}},
        {PMT::ePMT_DI_CATCH_NORMALL_READY, {20, 0, 10}, {h, 0, -h}},
        {PMT::ePMT_DI_CATCH_NORMAL_READY, {20, 0, 10}, {1, 0, 0}},  // toward the target
    };
    for (const auto& c : ready) {
        Place(SIPLAYER_ROLE::eSR_SSMAN, {10, 0, 10});
        player.CatchReadyMotionLookAt(c.target, c.motion);
        const Vector3 f = player.GetForward();
        EXPECT_NEAR(f.x, c.forward.x, 1e-4f) << static_cast<int>(c.motion);
        EXPECT_NEAR(f.z, c.forward.z, 1e-4f) << static_cast<int>(c.motion);
    }
    // After the side catches and the inning-change catch he faces home plate; otherwise no turn.
    const struct {
        bool endMotion;
        PMT motion;
        bool home;
    } ends[] = {
        {false, PMT::ePMT_DI_CATCH_NORMALL_END, true}, {false, PMT::ePMT_DI_CATCH_NORMALR_END, true},
        {false, PMT::ePMT_DC_FLYBALLCATCH_CATCH_INNINGCHANGE, false},
        {true, PMT::ePMT_DC_FLYBALLCATCH_CATCH_INNINGCHANGE, true}, {true, PMT::ePMT_DI_CATCH_NORMALL_END, false},
    };
    for (const auto& c : ends) {
        Place(SIPLAYER_ROLE::eSR_SSMAN, {10, 0, 10});
        if (c.endMotion)
            player.CatchEndMotionLookAtEnd(c.motion);
        else
            player.CatchMotionLookAtEnd(c.motion);
        const Vector3 f = player.GetForward();
        EXPECT_NEAR(f.x, c.home ? -h : 0.0f, 1e-4f) << static_cast<int>(c.motion) << " " << c.endMotion;
        EXPECT_NEAR(f.z, c.home ? -h : 1.0f, 1e-4f) << static_cast<int>(c.motion) << " " << c.endMotion;
    }
}

}  // namespace
}  // namespace ballpark
