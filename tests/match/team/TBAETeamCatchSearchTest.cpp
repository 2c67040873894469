// The catch-player search: the three area classifiers at their boundaries, the fielders each group
// admits, the least-time rule with its tie, and whole searches on built flights (a grounder to the
// shortstop, a fly, a foul roller, a home run chased to the fence) with the catch result, the ball
// result and the catch range they leave, on both play clocks.
#include <gtest/gtest.h>

#include <bitset>
#include <vector>

#include "match/physics/BBHitBall.h"
#include "match/physics/BBMath.h"
#include "match/team/PLAYER_AI.h"
#include "presentation/TestStadium.h"
#include "support/match/BattedBall.h"
#include "support/match/FieldPlayFixture.h"
#include "support/match/RecordingTeamTimeline.h"

namespace ballpark::test {
namespace {

using FAG = FIND_AREA_GROUP;
using SR = SIPLAYER_ROLE;
using AC = AI_COMMAND;

class CatchSearchTest : public FieldPlayFixture {
protected:
    void SetUp() override {
        FieldPlayFixture::SetUp();
        TestStadium::Build();  // the fence decides what leaves the park
        TINFO::TEAM_TIMELINE(&timeline);
    }
    void TearDown() override {
        TINFO::TEAM_TIMELINE(nullptr);
        engine::Scene::Reset();
        FieldPlayFixture::TearDown();
    }
    RecordingTeamTimeline timeline;
};

// The fixture's bases: first base 27.44 from home, second 38.8, so the infield fly limit lies at
// 38.8 + 11.36 x 1.5 = 55.85.
TEST_F(CatchSearchTest, AreaGroupsSplitAtTheirBoundaries) {
    const float d1 = BasePos(BASE_ROLE::eBR_1BASE).magnitude();
    const float t = 38.8f + (38.8f - d1) * 1.5f;
    const auto at = [](float dist) { return Vector3(0, 0, dist); };
    const struct {
        Vector3 impact;
        float lr;
        FAG fly, mid, ground;
    } cases[] = {
        {{0, 0, -2.0f}, 5.0f, FAG::eFAG_IN_CATCHER, FAG::eFAG_IN_CATCHER, FAG::eFAG_IN_CATCHER},
        {{0, 0, -1.99f}, -5.0f, FAG::eFAG_INC_LEFT, FAG::eFAG_MID_IN_LEFT, FAG::eFAG_INA_LEFT},
        {at(d1 - 0.01f), 0.0f, FAG::eFAG_INC_RIGHT, FAG::eFAG_MID_IN_RIGHT, FAG::eFAG_OUTA_RIGHT},
        {at(d1), -0.1f, FAG::eFAG_IN_LEFT, FAG::eFAG_MID_IN_LEFT, FAG::eFAG_OUTA_LEFT},
        {at(18.44f), 1.0f, FAG::eFAG_INC_RIGHT, FAG::eFAG_MID_IN_RIGHT, FAG::eFAG_INA_RIGHT},
        {at(18.45f), 1.0f, FAG::eFAG_INC_RIGHT, FAG::eFAG_MID_IN_RIGHT, FAG::eFAG_OUTA_RIGHT},
        {at(50.0f), -1.0f, FAG::eFAG_IN_LEFT, FAG::eFAG_MID_IN_LEFT, FAG::eFAG_OUTA_LEFT},
        {at(50.01f), -1.0f, FAG::eFAG_IN_LEFT, FAG::eFAG_MID_IN_LEFT, FAG::eFAG_OUT_LEFT},
        {at(t - 0.01f), 2.0f, FAG::eFAG_IN_RIGHT, FAG::eFAG_MID_IN_RIGHT, FAG::eFAG_OUT_RIGHT},
        {at(t), 2.0f, FAG::eFAG_OUT_RIGHT, FAG::eFAG_MID_OUT_RIGHT, FAG::eFAG_OUT_RIGHT},
        {at(t), -2.0f, FAG::eFAG_OUT_LEFT, FAG::eFAG_MID_OUT_LEFT, FAG::eFAG_OUT_LEFT},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TBAETeam::CalcFlyBallArea(c.impact, c.lr), c.fly) << c.impact.z;
        EXPECT_EQ(TBAETeam::CalcMiddleFlyBallArea(c.impact, c.lr), c.mid) << c.impact.z;
        EXPECT_EQ(TBAETeam::CalcGroundBallArea(c.impact, c.lr), c.ground) << c.impact.z;
    }
    // The middle-fly chance: a first impact 10 to 110 from home, both ends included.
    const BBHitBall flight = BattedBall(30.0f, 0.0f, 25.0f);
    const float land = flight.GetFirstImpactPosition().magnitude();
    EXPECT_EQ(TBAETeam::CheckPossible2MiddleFlyBall(flight), land >= 10.0f && land <= 110.0f);
}

TEST_F(CatchSearchTest, EachGroupAdmitsItsFielders) {
    // Roles C P 1B 2B 3B SS LF CF RF, left to right.
    const struct {
        FAG group;
        const char* roles;
    } cases[] = {
        {FAG::eFAG_NONE, "000000000"},        {FAG::eFAG_IN_CATCHER, "100000000"},
        {FAG::eFAG_IN_LEFT, "000111000"},     {FAG::eFAG_IN_RIGHT, "001101000"},
        {FAG::eFAG_INC_LEFT, "110111000"},    {FAG::eFAG_INC_RIGHT, "111101000"},
        {FAG::eFAG_INA_LEFT, "110111110"},    {FAG::eFAG_INA_RIGHT, "111101011"},
        {FAG::eFAG_OUT_LEFT, "000000110"},    {FAG::eFAG_OUT_RIGHT, "000000011"},
        {FAG::eFAG_OUTA_LEFT, "000011110"},   {FAG::eFAG_OUTA_RIGHT, "001100011"},
        {FAG::eFAG_MID_IN_LEFT, "010011000"}, {FAG::eFAG_MID_IN_RIGHT, "011100000"},
        {FAG::eFAG_MID_OUT_LEFT, "010011110"}, {FAG::eFAG_MID_OUT_RIGHT, "011100011"},
    };
    for (const auto& c : cases) {
        std::string got;
        for (int r = 0; r < 9; ++r) got += TBAETeam::CheckAreaPlayer(static_cast<SR>(r), c.group) ? '1' : '0';
        EXPECT_EQ(got, c.roles) << Enum<FAG>::ToString(c.group);
        EXPECT_FALSE(TBAETeam::CheckAreaPlayer(SR::eSR_BATTER, c.group));
    }
    EXPECT_FALSE(TBAETeam::CheckAreaPlayer(static_cast<const TBAEPlayer*>(nullptr), FAG::eFAG_INA_LEFT));
}

TEST_F(CatchSearchTest, TheLeastReachTimeWinsAndTheEarlierSlotOnATie) {
    TBAETeam::FindList list{};
    const auto slot = [&](int i, SR role, float time) {
        list[i].tPlayer = &F(role);
        list[i].fPlayerReachTime = time;
        list[i].fBallReachTime = 9.0f + i;
        list[i].eAICommand = AC::eAC_GROUND_TRACE;
        list[i].v3ResultPos = Vector3(float(i), 0, 0);
        list[i].v3BallPos = Vector3(0, float(i), 0);
        list[i].ePMotion = PLAYER_MOTION_TYPE::ePMT_DC_RUN;
        list[i].fCatchHeight = 1.0f;
    };
    const FElement none = TBAETeam::FindMinElement(list);
    EXPECT_EQ(none.tPlayer, nullptr);
    EXPECT_EQ(none.fPlayerReachTime, 1e7f);

    slot(0, SR::eSR_FBMAN, 2.0f);
    slot(2, SR::eSR_SBMAN, 2.0f);  // slot 1 stays empty
    slot(3, SR::eSR_SSMAN, 2.5f);
    const FElement best = TBAETeam::FindMinElement(list);
    EXPECT_EQ(best.tPlayer, &F(SR::eSR_FBMAN));
    EXPECT_EQ(best.fBallReachTime, 9.0f);
    EXPECT_TRUE(best.v3ResultPos.Equals(Vector3::zero()));
    EXPECT_EQ(static_cast<int>(best.ePMotion), 0);  // the search result carries no motion
    EXPECT_EQ(best.fCatchHeight, 0.0f);

    list[2].fPlayerReachTime = 1.99f;
    EXPECT_EQ(TBAETeam::FindMinElement(list).tPlayer, &F(SR::eSR_SBMAN));
}

// A hard grounder toward the hole at short: the shortstop takes it, the ground result is normal,
// and in timeline mode both times move by the time line and the catch point is stamped.
TEST_F(CatchSearchTest, AGrounderToShortGoesToTheShortstopOnTheTimeline) {
    const BBHitBall ball = BattedBall(-4.0f, -14.0f, 30.0f);
    ASSERT_FALSE(TBAETeam::CalcFoulBall(ball));
    const FElement raw = Defense().FindCatchBallPlayer(ball);
    ASSERT_EQ(raw.tPlayer, &F(SR::eSR_SSMAN)) << (raw.tPlayer ? int(raw.tPlayer->PLAYER_ROLE()) : -1);

    timeline.timeLine = 120;
    Defense().BuildCatchPlayer(1500, ball);
    TBAEPlayer& ss = F(SR::eSR_SSMAN);
    EXPECT_EQ(Defense().CatchPlayer(), &ss);
    EXPECT_EQ(ss.PR_ROLE(), PROCESS_ROLE::ePR_CATCH_PLAYER);
    EXPECT_EQ(ss.PSTATUS(), PLAYER_STATUS::ePS_CALC_DEF_MOVE_WAIT);
    EXPECT_EQ(Defense().AICOMMAND(), raw.eAICommand);
    EXPECT_FLOAT_EQ(Defense().PLAYER_REACHTIME(), raw.fPlayerReachTime + 1.5f);
    EXPECT_FLOAT_EQ(Defense().BALL_REACHTIME(), raw.fBallReachTime + 1.5f);
    EXPECT_TRUE(Defense().HitPos().Equals(ball.BHitPos()));
    EXPECT_EQ(Defense().DR_RESULT(), DTEAM_RESULT::eDR_NORMAL);
    EXPECT_EQ(Defense().CATCH_RTYPE(), CATCH_RANGE_TYPE::eCRT_INFIELDER);
    if (raw.eAICommand == AC::eAC_MID_GROUND_CATCH_SLIDING)
        EXPECT_EQ(Defense().BallResult(), BALL_RESULT::eBR_NONE);
    else
        EXPECT_EQ(Defense().BallResult(), BALL_RESULT::eBR_GROUND_RESULT);
    ASSERT_EQ(timeline.removed.size(), 1u);
    EXPECT_EQ(timeline.removed[0], SR::eSR_SSMAN);
    ASSERT_EQ(timeline.msgs.size(), 1u);
    EXPECT_EQ(timeline.msgs[0].kind, 'c');
    EXPECT_EQ(timeline.msgs[0].tLine, 120);
    EXPECT_TRUE(timeline.msgs[0].point.Equals(raw.v3BallPos));
}

// In action mode the times move by the fixed clock and no message is written.
TEST_F(CatchSearchTest, InActionModeTheTimesMoveByTheFixedClock) {
    NewPlay(false);
    R27_GLOBAL::SetFixedTime(7.25f);
    const BBHitBall ball = BattedBall(-4.0f, -14.0f, 30.0f);
    const FElement raw = Defense().FindCatchBallPlayer(ball);
    Defense().BuildCatchPlayer(1500, ball);
    EXPECT_FLOAT_EQ(Defense().PLAYER_REACHTIME(), raw.fPlayerReachTime + 7.25f);
    EXPECT_FLOAT_EQ(Defense().BALL_REACHTIME(), raw.fBallReachTime + 7.25f);
    EXPECT_TRUE(timeline.msgs.empty());
    R27_GLOBAL::ResetFixedTime();
}

// A pop-up behind first comes down within the middle-fly distances: the second baseman could take
// it as a short fly, but the first baseman's fly catch wins.
TEST_F(CatchSearchTest, AFlyStageFielderWinsOverTheMiddleFlyStage) {
    const BBHitBall ball = BattedBall(70.0f, 20.0f, 20.0f);
    ASSERT_TRUE(TBAETeam::CheckPossible2MiddleFlyBall(ball));
    FElement mid, fly;
    Defense().FindMiddleCatchPlayer(ball, Defense().FIND_LIST(), mid);
    Defense().FindFlyCatchPlayer(ball, Defense().FIND_LIST(), fly);
    ASSERT_NE(fly.tPlayer, nullptr);
    ASSERT_EQ(mid.tPlayer, &F(SR::eSR_SBMAN));
    EXPECT_EQ(mid.eAICommand, AC::eAC_MID_FLY_CATCH_RUN);
    ASSERT_EQ(fly.tPlayer, &F(SR::eSR_FBMAN));
    const FElement found = Defense().FindCatchBallPlayer(ball);
    EXPECT_EQ(found.tPlayer, fly.tPlayer);
    EXPECT_EQ(found.eAICommand, fly.eAICommand);
    Defense().BuildCatchPlayer(0, ball);
    EXPECT_EQ(Defense().BallResult(), BALL_RESULT::eBR_FLY_RESULT);
}

// A slow roller down the first-base line that comes to rest in foul ground: a pick-up chase to
// where it stops, and a foul result.
TEST_F(CatchSearchTest, AFoulRollerIsPickedUpWhereItStops) {
    const BBHitBall ball = BattedBall(-8.0f, 60.0f, 8.0f);
    ASSERT_TRUE(TBAETeam::CalcFoulBall(ball));
    FElement picked;
    Defense().FindPickBall(ball, Defense().FIND_LIST(), true, picked);
    ASSERT_NE(picked.tPlayer, nullptr);
    EXPECT_EQ(picked.eAICommand, AC::eAC_GROUND_TRACE);
    EXPECT_TRUE(picked.v3ResultPos.Equals(picked.v3BallPos));
    EXPECT_FLOAT_EQ(picked.fBallReachTime, ball.BLiveTime());
    Vector3 rest = ball.GetPosition(ball.BLiveTime());
    if (rest.y < 0.2f) rest.y = 0.0f;
    EXPECT_TRUE(picked.v3ResultPos.Equals(rest));
}

// A home run to centre: the chase to where the ball ends stops 80 % of the way to the fence.
TEST_F(CatchSearchTest, AChaseOutOfTheParkStopsShortOfTheFence) {
    const BBHitBall ball = BattedBall(30.0f, 0.0f, 48.0f);
    ASSERT_TRUE(BBMath::CheckHomeRun(ball));
    FElement picked;
    Defense().FindPickBall(ball, Defense().FIND_LIST(), false, picked);
    ASSERT_NE(picked.tPlayer, nullptr);
    const Vector3 from = picked.tPlayer->GetPosition();
    const Vector3 rest = ball.GetPosition(ball.BLiveTime());
    EXPECT_TRUE(picked.v3ResultPos.Equals(PLAYER_AI::CalcFenceAdjustPosition(from, rest, 0.8f)));
    EXPECT_LT(picked.v3ResultPos.magnitude(), TestStadium::kCenterFieldDistance);
    EXPECT_EQ(picked.v3ResultPos.y, 0.0f);
}

// With nobody to ask (the fielders gone), the search ends empty and hands no role to anyone.
TEST_F(CatchSearchTest, ASearchThatFindsNobodyGivesNoRole) {
    Defense().ClearDefenders();
    for (int i = 0; i < 9; ++i) F(static_cast<SR>(i)).PLAYER_ROLE(SR::eSR_NONE);
    const BBHitBall ball = BattedBall(-4.0f, -14.0f, 30.0f);
    Defense().BuildCatchPlayer(0, ball);
    EXPECT_EQ(Defense().CatchPlayer(), nullptr);
    EXPECT_EQ(Defense().CATCH_RTYPE(), CATCH_RANGE_TYPE::eCRT_NONE);
    EXPECT_EQ(Defense().BallResult(), BALL_RESULT::eBR_NONE);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(F(static_cast<SR>(i)).PR_ROLE(), PROCESS_ROLE::ePR_NONE);
    EXPECT_TRUE(timeline.msgs.empty());
    Defense().BuildDefenceAction(ball);  // nothing to set up around nobody
    for (int i = 0; i < 9; ++i) EXPECT_EQ(F(static_cast<SR>(i)).PSTATUS(), PLAYER_STATUS::ePS_NONE);
}

TEST_F(CatchSearchTest, TheCatchRangeOfAnOutfielderSplitsAtNinety) {
    EXPECT_EQ(Defense().CalcCatchRange(&F(SR::eSR_CATCHER)), CATCH_RANGE_TYPE::eCRT_INFIELDER);
    EXPECT_EQ(Defense().CalcCatchRange(&F(SR::eSR_SSMAN)), CATCH_RANGE_TYPE::eCRT_INFIELDER);
    Defense().CatchPosition(Vector3(0, 0, 89.99f));
    EXPECT_EQ(Defense().CalcCatchRange(&F(SR::eSR_CFMAN)), CATCH_RANGE_TYPE::eCRT_OUT_SHORT);
    Defense().CatchPosition(Vector3(0, 0, 90.0f));
    EXPECT_EQ(Defense().CalcCatchRange(&F(SR::eSR_LFMAN)), CATCH_RANGE_TYPE::eCRT_OUT_LONG);
    EXPECT_EQ(Defense().CalcCatchRange(nullptr), CATCH_RANGE_TYPE::eCRT_NONE);
}

}  // namespace
}  // namespace ballpark::test
