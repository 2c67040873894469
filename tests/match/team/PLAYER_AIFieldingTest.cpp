// Where a fielder starts moving by his process role, and a fielder's throw turned into a thrown
// ball: its force and distance by the speed type and the thrower, the height it arrives at, and the
// catch-ball speed of the infield throws whose speed type names none.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/random/Random.h"
#include "match/physics/BBMath.h"
#include "match/physics/BBThrowBall.h"
#include "match/team/PLAYER_AI.h"
#include "support/match/FieldPlayFixture.h"

namespace ballpark::test {
namespace {

using BR = BASE_ROLE;
using PMT = PLAYER_MOTION_TYPE;
using SR = SIPLAYER_ROLE;
using TBS = THROW_BALL_SPEED_TYPE;

class PLAYER_AIFieldingTest : public FieldPlayFixture {
protected:
    void SetUp() override {
        FieldPlayFixture::SetUp();
        engine::Random::InitState(11);
    }
    static float Arm(float stat) { return BBMath::ConvertForce(stat); }
    // The thrower stands that far straight behind first base (his hand 1.5 above the ground); the
    // first baseman covers it.
    TBAEPlayer& ThrowerBehindFirst(SR role, float dist) {
        TBAEPlayer& thrower = F(role);
        thrower.SetPosition(BasePos(BR::eBR_1BASE) + Vector3(0, 0, dist));
        F(SR::eSR_FBMAN).BaseRole(BR::eBR_1BASE);
        return thrower;
    }
    // The height a throw arrived at, from the distance it returned (which is 2 short of the way).
    static float Height(float returned, float ground) {
        const float way = returned + 2.0f;
        return 1.5f + std::sqrt(std::max(way * way - ground * ground, 0.0f)) * -1.0f;
    }
    BBThrowBall ball;
};

TEST_F(PLAYER_AIFieldingTest, WhereAFielderStartsMoving) {
    using PR = PROCESS_ROLE;
    NewPlay(false);
    const Vector3 catchAt(10.0f, 0.0f, 60.0f);
    Defense().CatchPosition(catchAt);
    Defense().SetCatchPlayer(&F(SR::eSR_CFMAN), false);
    TBAEPlayer& f = F(SR::eSR_SSMAN);
    f.SetPosition(Vector3(-8, 0, 36));
    const Vector3 first = BasePos(BR::eBR_1BASE), second = BasePos(BR::eBR_2BASE), third = BasePos(BR::eBR_3BASE);
    const auto beyond = [&](const Vector3& base) { return base + (base - catchAt).normalized() * 6.0f; };
    struct Case {
        PR role, next;
        Vector3 target;
        bool moves;
    };
    const Case cases[] = {
        {PR::ePR_BASE2, PR::ePR_NONE, second, true},
        {PR::ePR_BASE_HOME, PR::ePR_NONE, Vector3::zero(), true},
        {PR::ePR_RELAY, PR::ePR_NONE, (second + catchAt) * 0.5f, true},  // an outfield catch
        {PR::ePR_RELAY_1B, PR::ePR_NONE, (first + catchAt) * 0.5f, true},
        {PR::ePR_SUB_RELAY_3B, PR::ePR_NONE, third + (catchAt - third) * 0.3f, true},
        {PR::ePR_INFIELDER_BACKUP, PR::ePR_NONE, catchAt + catchAt.normalized() * 8.0f, true},
        {PR::ePR_IF_CATCH_BACKUP, PR::ePR_NONE, Vector3(-8, 0, 36) + (catchAt - Vector3(-8, 0, 36)) * 0.7f, true},
        {PR::ePR_CATCH_PLAYER, PR::ePR_NONE, catchAt, true},
        {PR::ePR_DEF_COVER_3B, PR::ePR_NONE, beyond(third), true},
        {PR::ePR_DEF_DODGE_CALC, PR::ePR_DEF_COVER_1B, beyond(first), true},
        {PR::ePR_DEF_DODGE_CALC, PR::ePR_BACKUP, Vector3::zero(), false},  // a dodge that covers nothing
        {PR::ePR_BACKUP, PR::ePR_NONE, catchAt + (Vector3(-8, 0, 36) - catchAt).normalized() * 8.0f, true},
        {PR::ePR_NONE, PR::ePR_NONE, Vector3::zero(), true},
    };
    float time = -1.0f;
    Vector3 target(1, 1, 1);
    for (const Case& c : cases) {
        f.PR_ROLE(c.role);
        f.PR_NEXT_ROLE(c.next);
        time = -1.0f;
        target = Vector3(1, 1, 1);
        EXPECT_EQ(PLAYER_AI::DefenceMoveStartPos(&f, &Defense(), time, target), c.moves) << Enum<PR>::ToString(c.role);
        EXPECT_LT(Vector3::Distance(target, c.target), 1e-3f) << Enum<PR>::ToString(c.role);
        EXPECT_EQ(time, 0.0f);  // action mode
    }
    EXPECT_THROW(PLAYER_AI::DefenceMoveStartPos(nullptr, &Defense(), time, target), std::invalid_argument);
}

TEST_F(PLAYER_AIFieldingTest, TheRelayManBetweenCatchAndSecond) {
    using PR = PROCESS_ROLE;
    const Vector3 catchAt(10.0f, 0.0f, 60.0f);
    const Vector3 relay = (BasePos(BR::eBR_2BASE) + catchAt) * 0.5f;
    float time = 0.0f;
    Vector3 target;
    // An infield catch leaves the relay man's target at the origin (action mode).
    NewPlay(false);
    Defense().CatchPosition(catchAt);
    Defense().SetCatchPlayer(&F(SR::eSR_TBMAN), false);
    F(SR::eSR_SSMAN).PR_ROLE(PR::ePR_RELAY);
    PLAYER_AI::DefenceMoveStartPos(&F(SR::eSR_SSMAN), &Defense(), time, target);
    EXPECT_EQ(target, Vector3::zero());
    EXPECT_EQ(time, 0.0f);
    // In engine mode he runs toward the relay point for the time left until the catch, less his stop.
    NewPlay(true);
    MotionLength(PMT::ePMT_DC_RUNSTOP, 0.5f);
    Defense().CatchPosition(catchAt);
    Defense().SetCatchPlayer(&F(SR::eSR_CFMAN), false);
    Defense().AICOMMAND(AI_COMMAND::eAC_NONE);
    Defense().PLAYER_REACHTIME(3.0f);
    TBAEPlayer& relayMan = F(SR::eSR_SSMAN);
    relayMan.PR_ROLE(PR::ePR_RELAY);
    const Vector3 from = relayMan.GetPosition();
    PLAYER_AI::DefenceMoveStartPos(&relayMan, &Defense(), time, target);
    EXPECT_NEAR(time, 2.5f, 1e-4f);
    const float run = 2.5f * 100.0f / kFielderPace;
    EXPECT_LT(Vector3::Distance(target, from + (relay - from).normalized() * run), 1e-2f);
}

TEST_F(PLAYER_AIFieldingTest, AnInfieldThrowsForceByItsDistance) {
    struct Case {
        float dist;
        TBS type;
        float force;  // of the converted infield arm (260)
    };
    const Case cases[] = {
        {7.9f, TBS::eTBS_NORMAL, 0.75f},        // near, no toss: as a catch-ball throw
        {15.0f, TBS::eTBS_NORMAL, 0.75f},       // medium
        {20.0f, TBS::eTBS_NORMAL, 1.0f},        // the fastest
        {20.0f, TBS::eTBS_CATCHBALL_SPEED, 0.75f},
        {7.0f, TBS::eTBS_MAX_SPEED, 1.0f},
        // The two types that name no speed get the catch-ball speed, so the ball carries.
        {15.0f, TBS::eTBS_DEFAULT, 0.75f},
        {15.0f, TBS::eTBS_CATCHBALL, 0.75f},
    };
    for (const Case& c : cases) {
        TBAEPlayer& thrower = ThrowerBehindFirst(SR::eSR_SSMAN, c.dist);
        const float returned = PLAYER_AI::BuildThrowBall(ball, &thrower, THROW_TYPE::eTT_BASE, &F(SR::eSR_FBMAN), c.type);
        const std::string what = std::to_string(c.dist) + " " + Enum<TBS>::ToString(c.type);
        EXPECT_NEAR(ball.BForce(), Arm(260.0f) * c.force, 1e-3f) << what;
        EXPECT_GT(ball.BForce(), 0.0f) << what;
        EXPECT_GE(returned, c.dist - 2.0f) << what;
        EXPECT_LE(returned, c.dist - 2.0f + 0.05f) << what;  // the arrival height adds a little
        EXPECT_FALSE(thrower.IsBallAttached());
    }
}

TEST_F(PLAYER_AIFieldingTest, TheHeightAThrowArrivesAt) {
    // An infielder's throw of 27 to a receiver who covers no base arrives 0.2 to 0.8 high; one of 40
    // arrives 0.1 to 0.6 high; a short one to a base man 1.0 to 1.5 high.
    struct Case {
        float dist;
        bool covers;
        float low, high;
    };
    for (const Case& c : {Case{27.0f, false, 0.2f, 0.8f}, Case{40.0f, false, 0.1f, 0.6f}, Case{12.0f, true, 1.0f, 1.5f}}) {
        for (int draw = 0; draw < 20; ++draw) {
            TBAEPlayer& thrower = ThrowerBehindFirst(SR::eSR_TBMAN, c.dist);
            TBAEPlayer& receiver = F(SR::eSR_FBMAN);
            receiver.SetPosition(BasePos(BR::eBR_1BASE));
            receiver.BaseRole(c.covers ? BR::eBR_1BASE : BR::eBR_NONE);
            const float returned = PLAYER_AI::BuildThrowBall(ball, &thrower, THROW_TYPE::eTT_PLAYER, &receiver, TBS::eTBS_NORMAL);
            const float y = Height(returned, c.dist);
            EXPECT_GE(y, c.low - 1e-3f) << c.dist;
            EXPECT_LE(y, c.high + 1e-3f) << c.dist;
        }
    }
}

TEST_F(PLAYER_AIFieldingTest, TossesPickOffsAndTheOtherThrowers) {
    // An underhand toss: the toss's power, and the distance one short (at least 1).
    TBAEPlayer& second = ThrowerBehindFirst(SR::eSR_SBMAN, 4.0f);
    second.PlayAnimationForce(PMT::ePMT_DI_THROW_TOSS, 0.0f);
    float angle = 0.0f, power = 0.0f;
    PLAYER_AI::CalcTossAnglePowerByDist(&second, 4.0f, angle, power);
    EXPECT_NEAR(power, Arm(260.0f) * 0.325f, 1e-3f);
    EXPECT_NEAR(angle, 15.0f, 1e-4f);
    EXPECT_NEAR(PLAYER_AI::BuildThrowBall(ball, &second, THROW_TYPE::eTT_BASE, &F(SR::eSR_FBMAN), TBS::eTBS_NORMAL), 3.0f, 1e-4f);
    EXPECT_NEAR(ball.BForce(), power, 1e-3f);

    // After a pick-off motion the distance is the one measured to the height of 1.5.
    TBAEPlayer& pitcher = ThrowerBehindFirst(SR::eSR_PITCHER, 18.0f);
    pitcher.PlayAnimationForce(PMT::ePMT_P_PICKOFF1B, 0.0f);
    EXPECT_NEAR(PLAYER_AI::BuildThrowBall(ball, &pitcher, THROW_TYPE::eTT_BASE, &F(SR::eSR_FBMAN), TBS::eTBS_CATCHBALL_SPEED),
                16.0f, 1e-4f);
    // The pitcher throws with the outer arm: 0.7 of it for the soft types, all of it otherwise.
    EXPECT_NEAR(ball.BForce(), Arm(300.0f) * 0.7f, 1e-3f);
    TBAEPlayer& left = ThrowerBehindFirst(SR::eSR_LFMAN, 50.0f);
    PLAYER_AI::BuildThrowBall(ball, &left, THROW_TYPE::eTT_BASE, &F(SR::eSR_FBMAN), TBS::eTBS_MAX_SPEED);
    EXPECT_NEAR(ball.BForce(), Arm(300.0f), 1e-3f);

    EXPECT_THROW(PLAYER_AI::BuildThrowBall(ball, nullptr, THROW_TYPE::eTT_BASE, nullptr, TBS::eTBS_NORMAL),
                 std::invalid_argument);
    EXPECT_EQ(PLAYER_AI::CalcThrowTypeByDist(TBS::eTBS_NORMAL, 8.0f), TBS::eTBS_MEDIUM_SPEED);
    EXPECT_EQ(PLAYER_AI::CalcThrowTypeByDist(TBS::eTBS_CATCHBALL, 30.0f), TBS::eTBS_CATCHBALL);
}

}  // namespace
}  // namespace ballpark::test
