// Batting timing and contact: the computer batter's swing time and aim, the contact radius and the
// contact ellipse, the hitting range of a swing and the push or pull angle.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "SwingFixture.h"
#include "match/players/TBAECache.h"

namespace ballpark::test {
namespace {

using RD = SI_RULE_DEFINE;
using BSJ = BATTER_SWING_JUDGMENT;

class BattingTimingTest : public SwingFixture {
protected:
    void Pitch(bool bBody = false) { PitchToBatter({0.0f, 0.8f}, bBody); }
    // The calculation returns nothing; it stores its result in the batter's action brain, where
    // this helper reads it back. A pitch must be set up first, and the brain must not be null.
    float Timing() {
        BattingMath::CalcBatterHitTimming(*batter, &Param());
        return batter->TBA_PLAYER()->BATTER_HIT_TIMMING();
    }
};

TEST_F(BattingTimingTest, BuntMeetsTheBallAtAFixedTime) {
    Pitch(true);
    batter->POBJECT()->LAST_MOTION(PLAYER_MOTION_TYPE::ePMT_B_BUNT_START);
    const float first = Timing();
    EXPECT_EQ(first, Z - (S - Z));
    // The bunt time has no random part, so a second calculation on the same pitch gives the
    // identical value. The swing time tested next is drawn afresh on each call.
    EXPECT_EQ(Timing(), first);
}

// The margins fit (100 - contact) / 400: contact 60 opens the window 0.1 earlier, and contact 120
// opens it 0.05 later. The end of the window stays at S for every case.
TEST_F(BattingTimingTest, SwingWindowByContactRate) {
    struct Case {
        int contact;
        float margin;  // how much earlier than Z - (S - Z) a swing may start
    } cases[] = {{60, 0.1f}, {100, 0.0f}, {120, -0.05f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contact);
        Hitter(c.contact, 80);
        Pitch();
        const float earliest = Z - (S - Z) - c.margin;
        float lo = 1e9f, hi = -1e9f;
        // The time is random, so 300 draws are taken to bring the smallest and the largest within
        // 0.02 of the two ends of the window.
        for (int i = 0; i < 300; ++i) {
            const float t = Timing();
            lo = std::min(lo, t);
            hi = std::max(hi, t);
        }
        EXPECT_GE(lo, earliest - 1e-6f);
        EXPECT_LE(hi, S);
        EXPECT_LT(lo, earliest + 0.02f);  // the window is used down to its start
        EXPECT_GT(hi, S - 0.02f);
        // Rebuilds the fixture by hand so that the next case starts with a new batter and pitch.
        // The order matters: the framework's own SetUp precedes the first case and its TearDown
        // follows the last, so the calls stay paired.
        TearDown();
        SetUp();
    }
}

TEST_F(BattingTimingTest, NoActionBrainNoTiming) {
    Pitch();
    // Timing() would dereference the null brain to read the result, so the calculation is called
    // directly here.
    batter->TBA_PLAYER(nullptr);
    EXPECT_NO_THROW(BattingMath::CalcBatterHitTimming(*batter, &Param()));
}

TEST_F(BattingTimingTest, AIAimIsOneOfTwoHeights) {
    StartSwing();
    int high = 0, low = 0;
    for (int i = 0; i < 200; ++i) {
        const Vector2 p = BattingMath::CalcAIHitPredictPosition(*batter, &Param());
        EXPECT_EQ(p.x, 0.0f);
        // The heights are compared exactly, so they must come from the same float arithmetic: 0.5
        // + 0.9 * 0.7 = 1.13 and 0.5 + 0.9 * 0.3 = 0.77. Anything in between is reported as a
        // failure.
        if (p.y == 0.5f + 0.9f * 0.7f) ++high;
        else if (p.y == 0.5f + 0.9f * 0.3f) ++low;
        else ADD_FAILURE() << p.y;
    }
    // An even choice gives about 100 of each in 200 draws; the bound of 60 leaves room for chance
    // and still catches a one-sided choice.
    EXPECT_GT(high, 60);
    EXPECT_GT(low, 60);
}

// The offset is random but no longer than reach * (1 - rate). With a reach of 0.3, rate 0 allows
// 0.3, rate 0.5 allows 0.15 and rate 1 leaves no offset at all.
TEST_F(BattingTimingTest, AimSpreadShrinksWithAdaptRate) {
    Hitter(60, 80);  // reach = row 77 = 0.3
    StartSwing();
    float longest = 0.0f;
    for (int i = 0; i < 200; ++i) {
        longest = std::max(longest, BattingMath::AdjustBatterPredictPosition(*batter, 0.0f).magnitude());
        EXPECT_LT(BattingMath::AdjustBatterPredictPosition(*batter, 1.0f).magnitude(), 1e-6f);
        EXPECT_LE(BattingMath::AdjustBatterPredictPosition(*batter, 0.5f).magnitude(), 0.15f + 1e-5f);
    }
    EXPECT_LE(longest, 0.3f + 1e-5f);
    // Guards against a spread that respects the limit but hardly uses it.
    EXPECT_GT(longest, 0.25f);
}

TEST_F(BattingTimingTest, ContactRadiusByContactStatUnclamped) {
    struct Case {
        int contact;
        float scale, radius;  // extended ring: rows 53 (0.4) to 52 (0.6)
    } cases[] = {{60, 1.0f, 0.2f}, {80, 1.0f, 0.25f}, {100, 1.0f, 0.3f}, {120, 1.0f, 0.35f}, {80, 2.0f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contact);
        Hitter(c.contact, 80);
        StartSwing();
        EXPECT_NEAR(BattingMath::CalcContactRadius(*batter, RD::eSRD_CONTACT_EXT_MIN, RD::eSRD_CONTACT_EXT_MAX, c.scale),
                    c.radius, 1e-6f);
        TearDown();
        SetUp();
    }
}

TEST_F(BattingTimingTest, ContactEllipseBoundaryIncluded) {
    StartSwing();
    const float r = Re();
    // The cases below are multiples of r, so this pins its real size first: half height 0.25 and
    // half width 0.25 * 1.8 = 0.45.
    ASSERT_NEAR(r, 0.25f, 1e-6f);
    const Vector2 K(0.0f, 0.0f);
    struct Case {
        Vector2 ball;
        bool inside;
    } cases[] = {
        {{0.0f, 0.0f}, true},
        {{r * 1.8f, 0.0f}, true},            // the rim across: 1.8 times the height
        {{-r * 1.8f, 0.0f}, true},
        {{r * 1.8f * 1.001f, 0.0f}, false},
        {{0.0f, r}, true},                   // the rim up and down
        {{0.0f, -r}, true},
        {{0.0f, r * 1.001f}, false},
        {{r * 1.2f, r * 0.5f}, true},        // (1.2/1.8)^2 + 0.25 < 1
        {{r * 1.6f, r * 0.5f}, false},       // (1.6/1.8)^2 + 0.25 > 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ball.x << "," << c.ball.y);
        EXPECT_EQ(BattingMath::CalcContactInside(*batter, K, c.ball, 1.0f), c.inside);
    }
    // The centre moves the ellipse; a larger scale widens it.
    EXPECT_TRUE(BattingMath::CalcContactInside(*batter, {1.0f, 1.0f}, {1.0f + r * 1.7f, 1.0f}, 1.0f));
    EXPECT_FALSE(BattingMath::CalcContactInside(*batter, {1.0f, 1.0f}, {1.0f + r * 1.9f, 1.0f}, 1.0f));
    // The ball that was inside around the centre (1, 1) is outside once the centre goes back to
    // the origin.
    EXPECT_FALSE(BattingMath::CalcContactInside(*batter, K, {1.0f + r * 1.7f, 1.0f}, 1.0f));
    // Scale 2 doubles the half height to 0.5, so a ball at 0.375 is now inside; at scale 1 it
    // would be outside.
    EXPECT_TRUE(BattingMath::CalcContactInside(*batter, K, {0.0f, r * 1.5f}, 2.0f));
}

// Both ends of the range count as a hit. Depth falls as the ball comes in, so a ball still beyond
// 1.0 means the swing was too fast, and one already past -0.5 means it was too late.
TEST_F(BattingTimingTest, HitRangeJudgement) {
    StartSwing();  // A = 1.0, B = -0.5
    struct Case {
        float z;
        bool hit;
        BSJ judgment;
    } cases[] = {{1.2f, false, BSJ::eBSJ_FAST}, {1.0001f, false, BSJ::eBSJ_FAST}, {1.0f, true, BSJ::eBSJ_GOOD},
                 {0.3f, true, BSJ::eBSJ_GOOD},   {-0.5f, true, BSJ::eBSJ_GOOD},     {-0.5001f, false, BSJ::eBSJ_LATE},
                 {-0.6f, false, BSJ::eBSJ_LATE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        const BatterSwingCheck check = BattingMath::CheckBatterHitAtDepth(c.z);
        EXPECT_EQ(check.bHit, c.hit);
        EXPECT_EQ(check.eJudgment, c.judgment);
        EXPECT_EQ(check.fSwingTiming, c.z);
    }
    // Without pitch parameters a preset result comes back. It pairs a hit with the LATE judgment,
    // which none of the depths above does, so bHit and eJudgment have to be read separately.
    const BatterSwingCheck none = BattingMath::CheckBatterHitFromHitRange(nullptr);
    EXPECT_TRUE(none.bHit);
    EXPECT_EQ(none.eJudgment, BSJ::eBSJ_LATE);
    EXPECT_EQ(none.fSwingTiming, -1.5f);
}

// The depth is divided by the end of the range on its own side of zero, then multiplied by 10. So
// 0.5 / 1.0 gives 5 degrees and -0.25 / -0.5 also gives 5: the angle has the same sign in front
// and behind. Hand 1 flips the sign, and depth 2.0 gives 20 because nothing clamps it.
TEST_F(BattingTimingTest, PushPullAngleByDepthAndHand) {
    struct Case {
        int hand;
        float z, angle;  // row 105 = 10, A = 1.0, B = -0.5
    } cases[] = {{0, 1.0f, 10.0f}, {1, 1.0f, -10.0f}, {0, 0.0f, 0.0f},    {1, 0.0f, 0.0f},
                 {0, 0.5f, 5.0f},  {0, -0.5f, 10.0f}, {0, -0.25f, 5.0f},  {0, 2.0f, 20.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hand << " " << c.z);
        Hitter(80, 80, c.hand);
        StartSwing();
        EXPECT_NEAR(BattingMath::CalcPushPullAngleFromHitRange(*batter, c.z), c.angle, 1e-5f);
        TearDown();
        SetUp();
    }
}

TEST_F(BattingTimingTest, PracticeWaitReachesTheBrain) {
    StartSwing();
    BattingMath::DBY_BatterHitWait(*batter, true);  // no brain: nothing
    batter->TBA_PLAYER(std::make_unique<TBAE_BBPlayer>());
    BattingMath::DBY_BatterHitWait(*batter, true);
    // The practice swing is queued with the pulled-back bunt as its motion.
    const auto& queue = TBAE_BBPlayer::Of(batter)->STATUS_LIST();
    // A size of one shows that the earlier call without a brain left nothing queued. It has to be
    // an ASSERT, because front() on an empty queue is undefined.
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue.front()->m_eStatus, TBA_STATUS::eTBA_DBY_HIT_SWING);
    EXPECT_EQ(queue.front()->D.Get<TBE_MOTION_MOVE>().ePMotion, PLAYER_MOTION_TYPE::ePMT_B_BUNT_CANCEL);
}

}  // namespace
}  // namespace ballpark::test
