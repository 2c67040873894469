// The catcher's mitt values and the catch motion by where the pitch arrives.
#include <gtest/gtest.h>

#include "match/players/CatcherMath.h"

namespace ballpark::test {
namespace {

using PMT = PLAYER_MOTION_TYPE;

// The three cases fit blend x = -x / 0.26 and blend y = (y - 0.75) / 0.33 - 0.15. For the target
// (0.26, 1.08) that is -1 across and 1 - 0.15 = 0.85 up, so the horizontal sign flips and the
// mitt's centre height does not map to zero.
TEST(BatterActionTest, MittBlendValues) {
    struct Case {
        Vector2 target, blend;
    } cases[] = {{{0.0f, 0.75f}, {0.0f, -0.15f}}, {{0.26f, 1.08f}, {-1.0f, 0.85f}}, {{-0.13f, 0.42f}, {0.5f, -1.15f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target.x << "," << c.target.y);
        const Vector2 v = CatcherMath::ConvertCatcherIKValue(c.target);
        EXPECT_NEAR(v.x, c.blend.x, 1e-5f);
        EXPECT_NEAR(v.y, c.blend.y, 1e-5f);
    }
}

TEST(BatterActionTest, CatchMotionByArrival) {
    struct Case {
        Vector3 last;
        bool single;
        PMT motion;
    } cases[] = {
        {{0.0f, 0.1f, 0.5f}, true, PMT::ePMT_C_CATCH_11},    // moves up to 0.2 m: gy about -1.67
        {{0.1f, 0.1f, 0.5f}, true, PMT::ePMT_C_CATCH_10},    // gx about 0.38 (moved mostly up)
        {{-0.1f, 0.1f, 0.5f}, true, PMT::ePMT_C_CATCH_12},
        {{0.0f, 0.35f, 0.5f}, false, PMT::ePMT_NONE},        // moves up to 0.45 m: gy about -0.91
        {{0.0f, 0.75f, 0.5f}, false, PMT::ePMT_NONE},        // at the mitt's centre: stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.last.x << "," << c.last.y);
        const Vector3 look = CatcherMath::CalcCatchLookPoint(c.last);
        // The look point lies 0.1 m from the arrival point. A pitch already at the centre (0,
        // 0.75) has no direction to move in, so its distance is 0.
        EXPECT_NEAR(Vector3::Distance(look, c.last), c.last.y == 0.75f && c.last.x == 0.0f ? 0.0f : 0.1f, 1e-5f);
        // Reset for each case, because a rejected pitch must still show ePMT_NONE after the call.
        PMT motion = PMT::ePMT_NONE;
        EXPECT_EQ(CatcherMath::CalcSingleCatchMotion(CatcherMath::CalcCatchGrid(look), motion), c.single);
        EXPECT_EQ(motion, c.motion);
    }
}

TEST(BatterActionTest, SingleCatchThresholds) {
    struct Case {
        Vector2 grid;
        bool single;
        PMT motion;
    } cases[] = {{{0.0f, -1.5f}, false, PMT::ePMT_NONE},        {{0.0f, -1.5001f}, true, PMT::ePMT_C_CATCH_11},
                 {{-0.23f, -2.0f}, true, PMT::ePMT_C_CATCH_11}, {{-0.2301f, -2.0f}, true, PMT::ePMT_C_CATCH_12},
                 {{0.2299f, -2.0f}, true, PMT::ePMT_C_CATCH_11}, {{0.23f, -2.0f}, true, PMT::ePMT_C_CATCH_10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.grid.x << "," << c.grid.y);
        PMT motion = PMT::ePMT_NONE;
        EXPECT_EQ(CatcherMath::CalcSingleCatchMotion(c.grid, motion), c.single);
        EXPECT_EQ(motion, c.motion);
    }
}

}  // namespace
}  // namespace ballpark::test
