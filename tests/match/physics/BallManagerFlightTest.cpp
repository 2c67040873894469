// The hit and thrown ball objects flying their flight models: the play events each flight reports,
// the home run reported ahead of the impact, and the throw reach queries of the manager.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <vector>

#include "engine/scene/Scene.h"
#include "foundation/BehaviourExt.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBMath.h"
#include "match/physics/MatchContext.h"
#include "match/players/TBAEPlayer.h"
#include "presentation/TestStadium.h"
#include "support/match/BattedBall.h"
#include "support/match/PlayEventRecorder.h"

namespace ballpark::test {
namespace {

using BUT = BALL_UPDATE_TYPE;
using PE = BallPlayEvent;

// The match, as far as the balls see it: the events they raise.
class EventLog : public PlayEventSink {
public:
    void Post(int32_t ePlayEvent, std::any tbeObj) override { Send(ePlayEvent, tbeObj); }
    // Both entry points end in this one list, so front() and back() give the order in which the
    // balls raised their events. An event that carried a payload would fail the test here.
    void Send(int32_t ePlayEvent, const std::any& tbeObj) override {
        EXPECT_FALSE(tbeObj.has_value());
        events.push_back(ePlayEvent);
    }
    std::vector<int32_t> events;
};

class BallManagerFlightTest : public testing::Test {
protected:
    void SetUp() override {
        // Reset runs before the test as well as after it, because the globals and the scene are
        // static and would carry state over from a test that ran earlier in the same process.
        Reset();
        BBMath::ResetClassValues();
        TestStadium::Build();
        context.events = &events;
        balls.PLAY_CONTEXT(&context);
        balls.Initilaize();
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        R27_GLOBAL::Release();
        TINFO::Release();
        engine::Scene::Reset();
    }

    // A batted ball from (0, 1, 0) at speed v (m/s), elevation lh and heading lr, built as the swing
    // gives it (physical force).
    BBHitBallObject* Hit(float lh, float lr, float v) { return LaunchHitBall(balls, lh, lr, v); }
    // Steps a hit or thrown ball by hand until it goes inactive. The limit of 2000 steps, 80 s of
    // flight at 0.04 s a step, turns a ball that never ends into a failed expectation instead of
    // an endless loop.
    template <class Ball>
    int Fly(Ball* ball, float step) {
        int steps = 0;
        while (ball->BACTIVE() && steps < 2000) {
            ball->ForceUpdate(step);
            ++steps;
        }
        EXPECT_FALSE(ball->BACTIVE());
        return steps;
    }

    BBBallManager balls;
    EventLog events;
    MatchContext context;
    EventLog* log = &events;
};

// At 30 m/s and 30 degrees the ball stays inside the park, so the flight has bounces and no home
// run event. The home run test uses the same angles at 40 m/s.
TEST_F(BallManagerFlightTest, GroundBallReportsEachBounceOnceAndTheEndLast) {
    BBHitBallObject* hit = Hit(30.0f, 0.0f, 30.0f);
    EXPECT_FLOAT_EQ(hit->BActionTime(), 0.0f);
    Fly(hit, 0.04f);
    // With two entries or more, the front and back checked below are different events.
    ASSERT_GE(log->events.size(), 2u);
    EXPECT_EQ(log->events.front(), PE::ePE_TBA_BALL_BOUND);
    EXPECT_EQ(log->events.back(), PE::ePE_TBA_BALL_END);
    for (int32_t ev : {PE::ePE_TBA_BALL_BOUND, PE::ePE_TBA_BALL_BOUND_END, PE::ePE_TBA_BALL_END})
        EXPECT_LE(std::count(log->events.begin(), log->events.end(), ev), 1) << ev;
    EXPECT_EQ(std::count(log->events.begin(), log->events.end(), PE::ePE_TBA_HOMERUN_END), 0);
    // The clock moves in steps of 0.04 s and need not land on the end of the flight. The ball must
    // still rest exactly where the model puts it at its live time, so the last step has to place
    // it by that time and not by the stepped clock.
    const Vector3 end = hit->BBall()->GetPosition(hit->BLiveTime());
    const Vector3 at = hit->transform()->position();
    EXPECT_FLOAT_EQ(at.x, end.x);
    EXPECT_FLOAT_EQ(at.y, end.y);
    EXPECT_FLOAT_EQ(at.z, end.z);
    EXPECT_TRUE(hit->CheckUpdateImpact());
    EXPECT_TRUE(hit->IsImpact());
    // Stepping after the end does nothing more.
    const std::size_t count = log->events.size();
    EXPECT_FALSE(hit->BallUpdate(0.04f));
    EXPECT_EQ(log->events.size(), count);

    // Built again without Initialize: the earlier flight's flags keep its bounce events quiet.
    log->events.clear();
    hit->BuildBall(true, BUT::e_BUT_OUTSIDE);
    Fly(hit, 0.04f);
    EXPECT_EQ(std::count(log->events.begin(), log->events.end(), PE::ePE_TBA_BALL_BOUND), 0);
    EXPECT_EQ(log->events.back(), PE::ePE_TBA_BALL_END);
}

// The event is due 0.1 s before the impact. With steps of 0.02 s it comes on the first step that
// reaches that moment, at most about 0.02 s late and so still ahead of the impact.
TEST_F(BallManagerFlightTest, HomeRunIsReportedOnceFromATenthBeforeTheImpact) {
    BBHitBallObject* hit = Hit(30.0f, 0.0f, 40.0f);  // over the centre-field wall
    ASSERT_TRUE(hit->BBall()->Bound(0).BOverFence());
    const float impact = hit->BBall()->Bound(0).BImpactTime();
    float reportedAt = -1.0f;
    for (int i = 0; i < 3000 && hit->BACTIVE(); ++i) {
        const float before = hit->BActionTime();
        hit->ForceUpdate(0.02f);
        // A negative reportedAt means not seen yet, so the time is taken once. If the event never
        // came, the value would stay at -1 and fail the lower bound after the loop.
        if (reportedAt < 0.0f && !log->events.empty() && log->events.back() == PE::ePE_TBA_HOMERUN_END) {
            reportedAt = hit->BActionTime();
            EXPECT_LT(before, impact - 0.1f);  // not a step earlier
        }
    }
    EXPECT_GE(reportedAt, impact - 0.1f);
    EXPECT_LT(reportedAt, impact);
    EXPECT_EQ(std::count(log->events.begin(), log->events.end(), PE::ePE_TBA_HOMERUN_END), 1);
    EXPECT_EQ(log->events.back(), PE::ePE_TBA_BALL_END);
}

TEST_F(BallManagerFlightTest, ShadowScaleFollowsTheBallHeight) {
    BBHitBallObject* hit = Hit(30.0f, 0.0f, 30.0f);
    Transform* shadow = hit->BShadow.get();
    ASSERT_NE(shadow, nullptr);
    // The expected scale is 1 + height / 4, held at 3: a height of 4 gives 2, 8 gives 3, and 20
    // would give 6 but stays at 3. The y scale is left at 1, so the shadow grows flat on the
    // ground.
    const std::vector<std::pair<float, float>> cases = {{0.0f, 1.0f}, {4.0f, 2.0f}, {8.0f, 3.0f}, {20.0f, 3.0f}};
    for (const auto& [y, s] : cases) {
        hit->UpdateShadow(y);
        EXPECT_FLOAT_EQ(shadow->localScale().x, s) << y;
        EXPECT_FLOAT_EQ(shadow->localScale().y, 1.0f);
        EXPECT_FLOAT_EQ(shadow->localScale().z, s);
    }
}

TEST_F(BallManagerFlightTest, ThrownBallCreatedUnlocksTheThrower) {
    TBAEPlayer thrower;
    // The lock is set first so that its release by CreateThrowBall can be seen.
    thrower.LOCKSTATE(LOCK_SATTE::eLS_THROW_LOCK);
    BBThrowBallObject* thrown = balls.CreateThrowBall(&thrower);
    ASSERT_NE(thrown, nullptr);
    EXPECT_EQ(thrower.LOCKSTATE(), LOCK_SATTE::eLS_NONE);
    EXPECT_EQ(balls.GetBallObject(), static_cast<BObject*>(thrown));
    thrown->BLHDegree(10.0f);
    thrown->BHitPos({0, 1.5f, 0});
    thrown->BForce(30.0f * BBMath::cfBallMass);
    ASSERT_TRUE(thrown->BuildBall(true, BBMath::BALL_RATE(), BUT::e_BUT_OUTSIDE));
    Fly(thrown, 0.04f);
    EXPECT_EQ(log->events.back(), PE::ePE_TBA_BALL_END);
}

TEST_F(BallManagerFlightTest, ReachTimeAtAndJustBeyondTheLastImpact) {
    const Vector3 dir(0, 0, 1), start(0, 1.5f, 0);
    const float force = 30.0f * BBMath::cfBallMass;
    // Repeats by hand the throw that the manager is asked about, with the same direction, start,
    // angle and force, so the exact limit of its reach is known.
    BBThrowBall model;
    model.Initialize();
    model.BRotate(Quaternion::LookRotation(dir, Vector3::up()));
    model.BLRDegree(0.0f);
    model.BLHDegree(15.0f);
    model.BHitPos(start);
    model.BForce(force);
    model.BuildBall(true, BBMath::cfThrowRate);
    // Straight distance in space from the release point, so the 1.5 m of release height counts in
    // it too.
    const float last = Vector3::Distance(start, model.GetLastImpactPosition());

    float reach = -1.0f;
    EXPECT_TRUE(balls.CalcTBallReachTime2(dir, start, 15.0f, force, last, reach));
    EXPECT_FLOAT_EQ(reach, model.GetReachTime(last));
    // nextafter gives the next larger float, the smallest distance beyond the limit; 1e9f just
    // sets the direction. The refused query must also overwrite the reach time left by the
    // successful call with 0.
    EXPECT_FALSE(balls.CalcTBallReachTime2(dir, start, 15.0f, force, std::nextafter(last, 1e9f), reach));
    EXPECT_EQ(reach, 0.0f);

    // This query has another limit: the second impact (index 1, counted from 0), not the last one.
    const float second = Vector3::Distance(start, model.GetImpactPosition(1));
    EXPECT_TRUE(balls.CalcBBallReachDist(dir, start, 15.0f, force, second));
    EXPECT_FALSE(balls.CalcBBallReachDist(dir, start, 15.0f, force, std::nextafter(second, 1e9f)));
}

}  // namespace
}  // namespace ballpark::test
