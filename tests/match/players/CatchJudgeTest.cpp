// Catch judgement: the pitcher's pick-up test on both sides of its distances, and the end motion
// of a throw.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/R27_GLOBAL.h"
#include "match/physics/BBHitBall.h"
#include "match/players/CatchMath.h"
#include "match/players/TBAECache.h"
#include "match/players/TBAEPlayer.h"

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
    R27_GLOBAL::TBAE_CACHE(std::make_unique<TBAECache>());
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

}  // namespace
}  // namespace ballpark
