// Swing and contact: the launch angles by ring, the full-swing and bunt forces, the contact scale by
// release grade and swing mode, the whole swing build and the hit range.
#include <gtest/gtest.h>

#include "SwingFixture.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "match/physics/BBHitBall.h"

namespace ballpark::test {
namespace {

using RD = SI_RULE_DEFINE;
using BST = BATTER_SWING_TYPE;
using BSM = BATTER_SWING_MODE;
using PR = PITCHER_RELEASE;

// Checks how a swing turns the offset between ball and contact point into launch angles, a force
// and a hit or miss. The early tests probe the angle, force and scale rules one at a time, and the
// later ones run the same rules together through BuildHitParameter. The expected numbers come from
// the rule rows and stats of the base fixture, so a change there shifts them here. StartSwing has
// to run first in each test, because it loads the tables, creates the players and clears the pitch
// parameters. The class itself adds only the saving and restoring of the unit option.
class SwingTest : public SwingFixture {
protected:
    // The base runs first, so the saved option is the one in force once the fixture is ready.
    void SetUp() override {
        SwingFixture::SetUp();
        savedMetric = GAME_OPTION_MANAGER::METRIC_SYSTEM();
    }
    // The option is static and outlives the fixture, so a test that switches units would otherwise
    // pass its setting on to the next test.
    void TearDown() override {
        GAME_OPTION_MANAGER::METRIC_SYSTEM(savedMetric);
        SwingFixture::TearDown();
    }
    uint8_t savedMetric = 0;
};

// Contact stat 80, power 80: Rm 0.075, Rc 0.15, Re 0.25; batter power P = 150.
TEST_F(SwingTest, RingsOfTheFixture) {
    StartSwing();
    // The angle and force tables below are worked by hand from these three radii. If this test
    // fails, look at the stats or ring rows before the other failures.
    EXPECT_NEAR(Rm(), 0.075f, 1e-6f);
    EXPECT_NEAR(Rc(), 0.15f, 1e-6f);
    EXPECT_NEAR(Re(), 0.25f, 1e-6f);
    EXPECT_EQ(R27_GLOBAL::PS_BALLMAMANAGER(), nullptr);  // no pitched ball: no push/pull angle
}

// Offsets are ball minus contact point, so negative is below. The angle jumps at two places: from
// 10 to 15 on leaving the contact point upward, and from 12.5 back to 10 on passing the mid rim
// downward. Elsewhere within the rings it runs linearly, e.g. halfway through the upper extended
// ring (30 + 45) / 2 = 37.5.
TEST_F(SwingTest, VerticalAngleByRing) {
    StartSwing();
    const float m = Rm(), c = Rc(), e = Re();
    // Large enough to land in the next ring, small enough for the tolerance: the steepest case
    // here moves 10 degrees over 0.075 m, so 1e-4 m shifts the angle by about 0.013, under the
    // 0.02 allowed.
    const float eps = 1e-4f;
    struct Case {
        const char* name;
        float dy, angle;
    } cases[] = {
        {"at the contact point (below)", 0.0f, 10.0f},
        {"just above the contact point", 1e-6f, 15.0f},             // the midpoint h of rows 59 and 56
        {"below, on the mid rim", -m, 12.5f},                       // row 59 toward h over Rc: half way
        {"below, just past the mid rim", -(m + eps), 10.0f},
        {"below, middle of the contact ring", -(m + (c - m) * 0.5f), 5.0f},
        {"below, on the contact rim", -c, 0.0f},
        {"below, middle of the extended ring", -(c + (e - c) * 0.5f), -5.0f},
        {"below, on the extended rim", -e, -10.0f},
        {"below, past the extended rim", -(e + eps), 0.0f},
        {"above, on the mid rim", m, 20.0f},
        {"above, middle of the contact ring", m + (c - m) * 0.5f, 25.0f},
        {"above, on the contact rim", c, 30.0f},
        {"above, middle of the extended ring", c + (e - c) * 0.5f, 37.5f},
        {"above, on the extended rim", e, 45.0f},
        {"above, past the extended rim", e + eps, 0.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_NEAR(Param().BuildLHValue(*batter, k.dy, BST::eBST_SWING, 1.0f), k.angle, 0.02f);
    }
}

// The two sides are listed separately because they are not mirror images. The left reaches its
// full 5 degrees on the mid rim and goes on without a step, while the right has 6 x 0.135 / 0.27 =
// 3 there and steps to 6 just beyond.
TEST_F(SwingTest, HorizontalAngleByRing) {
    StartSwing();
    // Rings are 1.8 times as wide as they are high, giving 0.135, 0.27 and 0.45 m across.
    const float m = Rm() * 1.8f, c = Rc() * 1.8f, e = Re() * 1.8f;
    const float eps = 1e-4f;
    struct Case {
        const char* name;
        bool left;
        float dx, angle;
    } cases[] = {
        {"left at the contact point", true, 0.0f, 0.0f},
        {"left on the mid rim", true, -m, 5.0f},
        {"left just past the mid rim", true, -(m + eps), 5.0f},
        {"left middle of the contact ring", true, -(m + (c - m) * 0.5f), 10.0f},
        {"left middle of the extended ring", true, -(c + (e - c) * 0.5f), 22.5f},
        {"left on the extended rim", true, -e, 30.0f},
        {"left past the extended rim", true, -(e + eps), 0.0f},
        {"right at the contact point", false, 0.0f, 0.0f},
        {"right on the mid rim", false, m, 3.0f},  // 0 toward row 65 over 1.8 Rc: half way
        {"right just past the mid rim", false, m + eps, 6.0f},
        {"right middle of the contact ring", false, m + (c - m) * 0.5f, 11.0f},
        {"right middle of the extended ring", false, c + (e - c) * 0.5f, 24.0f},
        {"right on the extended rim", false, e, 32.0f},
        {"right past the extended rim", false, e + eps, 0.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_NEAR(Param().BuildLRValue(*batter, k.left, k.dx, 1.0f), k.angle, 0.02f);
    }
}

// Up to and including the mid rim the force depends on ball speed: 80 x 0.9 x 0.5 + 150 - 10 =
// 176. Beyond it only a share of P counts, falling from 1 to 0.8 over the contact ring and from
// 0.8 to 0.5 over the extended ring, then dropping to 0.
TEST_F(SwingTest, FullSwingForceByDistance) {
    StartSwing();
    Param().BALLSPEED_KM(144.0f);  // quality 0 after ClearData
    const float m = Rm(), c = Rc(), e = Re();
    const float eps = 1e-4f;
    const float P = 150.0f;
    struct Case {
        const char* name;
        float d, force;
    } cases[] = {
        {"centre: sweet spot", 0.0f, 80.0f * (144.0f / 160.0f) * 0.5f + P - 10.0f},
        {"on the mid rim: sweet spot", m, 176.0f},
        {"just past the mid rim", m + eps, P},
        {"middle of the contact ring", m + (c - m) * 0.5f, 0.9f * P},
        {"on the contact rim", c, 0.8f * P},
        {"middle of the extended ring", c + (e - c) * 0.5f, 0.65f * P},
        {"on the extended rim", e, 0.5f * P},
        {"past the extended rim", e + eps, 0.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_NEAR(Param().BuildHitForce(*batter, k.d, P, 1.0f), k.force, 0.3f);
    }
}

// The line from centre to rim carries on outside the ring: at 1.5 times the rim distance it gives
// 20 - 10 x 1.5 = 5, times 1.5 = 7.5. BuildBuntForce does not cut the force off there; the miss is
// decided in BuildHitParameter.
TEST_F(SwingTest, BuntForceFromCentreToRim) {
    StartSwing();
    const float e = Re();
    struct Case {
        float d, force;  // rows 73 (10) at the rim to 72 (20) at the centre, x 1.5
    } cases[] = {{0.0f, 30.0f}, {e * 0.5f, 22.5f}, {e, 15.0f}, {e * 1.5f, 7.5f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.d);
        EXPECT_NEAR(Param().BuildBuntForce(*batter, k.d, 1.0f), k.force, 1e-4f);
    }
    // Closer than the centre never raises it past the centre value.
    EXPECT_NEAR(Param().BuildBuntForce(*batter, -0.1f, 1.0f), 30.0f, 1e-4f);
}

TEST_F(SwingTest, SweetSpotForceSameInKilometresAndMiles) {
    float force[2] = {0, 0}, shown[2] = {0, 0};
    for (uint8_t metric : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(static_cast<int>(metric));
        // Set before the tables and the throw, so the whole round runs in one unit.
        GAME_OPTION_MANAGER::METRIC_SYSTEM(metric);
        StartSwing();
        // The same seed in both rounds gives both throws the same random draws; without it the two
        // forces could not be compared so tightly.
        Random::InitState(77);
        Param().PITCH_RELEASE(PR::ePR_GOOD);
        Param().CalcThrow(*info, {0.0f, 0.8f}, PLAYER_MOTION_TYPE::ePMT_P_THROW_1, false, CALC_THROW_METHOD::eCTM_DBALL);
        shown[metric] = Param().BALLSPEED_KM();
        force[metric] = Param().BuildHitForce(*batter, 0.0f, 150.0f, 1.0f);
        // Rebuilds the fixture so that the second round starts from the same state as the first.
        // TearDown puts the option back before SetUp saves it again, so the saved value stays the
        // original one, and the last SetUp leaves a live fixture for the framework's own TearDown.
        TearDown();
        SetUp();
    }
    EXPECT_NEAR(shown[1] * 1.609344f, shown[0], 1e-3f);  // the same pitch, shown in mph
    // Shows that the option really took effect; equal forces would prove nothing if both rounds
    // had run in the same unit.
    EXPECT_GT(shown[0] - shown[1], 30.0f);
    EXPECT_NEAR(force[1], force[0], 1e-4f);
}

// Both functions are static and read the loaded tables. The grades at the two ends of the enum,
// NONE and MAX, have no scale of their own here and give the neutral 1.
TEST_F(SwingTest, ContactScaleByReleaseAndMode) {
    StartSwing();
    struct ReleaseCase {
        PR release;
        float scale;
    } releases[] = {{PR::ePR_NONE, 1.0f}, {PR::ePR_BAD, 0.9f},     {PR::ePR_NICE, 1.0f},
                    {PR::ePR_GOOD, 1.1f}, {PR::ePR_PERFECT, 1.2f}, {PR::ePR_MAX, 1.0f}};
    for (const auto& c : releases) {
        SCOPED_TRACE(static_cast<int>(c.release));
        EXPECT_FLOAT_EQ(TBParameter::CalcContactScaleByPitcherRelease(c.release), c.scale);
    }
    struct ModeCase {
        BSM mode;
        float scale;
    } modes[] = {{BSM::eBST_NORMAL_SWING, 1.0f},
                 {BSM::eBST_PREDICT_SWING, 1.0f},
                 {BSM::eBST_BUNT_SWING, 0.5f},
                 {BSM::eBST_BUNT_SUDDEN_SWING, 0.25f},
                 {BSM::eBST_BUNT_RETURN_SWING, 2.0f}};
    for (const auto& c : modes) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_FLOAT_EQ(TBParameter::CalcContactScaleBySwingMode(c.mode), c.scale);
    }
}

TEST_F(SwingTest, BuildAtTheContactPoint) {
    StartSwing();
    TBParameter& p = Param();
    // The throw comes first because the expected power reads its speed and quality, and the hit
    // position its end point. The grade is then set to NONE so that the contact scale is 1.
    p.CalcThrow(*info, {0.0f, 0.8f}, PLAYER_MOTION_TYPE::ePMT_P_THROW_1, false, CALC_THROW_METHOD::eCTM_DBALL);
    p.PITCH_RELEASE(PR::ePR_NONE);
    const Vector2 K(0.1f, 0.8f);
    ASSERT_TRUE(p.BuildHitParameter(*batter, 70, BSM::eBST_NORMAL_SWING, BST::eBST_SWING, K, K));
    EXPECT_FLOAT_EQ(p.HIT_LHVALUE(), 10.0f);
    EXPECT_FLOAT_EQ(p.HIT_LRVALUE(), 0.0f);
    EXPECT_NEAR(p.HIT_POWER(), 80.0f * (p.BALLSPEED_KM() / 160.0f) * 0.5f + 150.0f - (10.0f + 10.0f * p.QUALITY()),
                1e-3f);
    // The x and y come from the pitch's end point, not from the ball offset passed in, whose x is
    // 0.1.
    EXPECT_EQ(p.HIT_POS(), Vector3(p.FIN_POS().x, p.FIN_POS().y, 0.4f));
    // Just above: the vertical angle jumps from row 59 to the midpoint.
    ASSERT_TRUE(p.BuildHitParameter(*batter, 70, BSM::eBST_NORMAL_SWING, BST::eBST_SWING, {0.1f, 0.8001f}, K));
    EXPECT_NEAR(p.HIT_LHVALUE(), 15.0f, 0.05f);
}

// No pitch is thrown: outside the mid ring the force has no ball-speed term.
TEST_F(SwingTest, BuildOnTheRimAndOutside) {
    StartSwing();
    TBParameter& p = Param();
    p.PITCH_RELEASE(PR::ePR_NONE);
    const float e = Re();
    const Vector2 K(0.0f, 0.0f);

    // On the rim across: contact, extended-ring angle, d = Re.
    ASSERT_TRUE(p.BuildHitParameter(*batter, 70, BSM::eBST_NORMAL_SWING, BST::eBST_SWING, {e * 1.8f, 0.0f}, K));
    // The sideways offset of 0.45 m counts as 0.45 / 1.8 = 0.25 m, exactly the extended radius,
    // and the rim itself still belongs to the hit area.
    EXPECT_NEAR(p.HIT_LRVALUE(), 32.0f, 1e-3f);
    EXPECT_NEAR(p.HIT_POWER(), 0.5f * 150.0f, 1e-3f);
    ASSERT_TRUE(p.BuildHitParameter(*batter, 70, BSM::eBST_NORMAL_SWING, BST::eBST_BUNT_SWING, {e * 1.8f, 0.0f}, K));
    EXPECT_NEAR(p.HIT_POWER(), 15.0f, 1e-3f);
    // On the rim up: the extended up angle.
    ASSERT_TRUE(p.BuildHitParameter(*batter, 70, BSM::eBST_NORMAL_SWING, BST::eBST_SWING, {0.0f, e}, K));
    EXPECT_NEAR(p.HIT_LHVALUE(), 45.0f, 1e-3f);

    // Outside: a miss that changes nothing.
    p.HIT_LHVALUE(7.0f);
    p.HIT_LRVALUE(8.0f);
    p.HIT_POWER(9.0f);
    p.HIT_POS(Vector3(1, 2, 3));
    EXPECT_FALSE(p.BuildHitParameter(*batter, 70, BSM::eBST_NORMAL_SWING, BST::eBST_SWING, {0.0f, e * 1.001f}, K));
    EXPECT_FALSE(p.BuildHitParameter(*batter, 70, BSM::eBST_NORMAL_SWING, BST::eBST_SWING, {e * 1.8f * 1.001f, 0.0f}, K));
    EXPECT_EQ(p.HIT_LHVALUE(), 7.0f);
    EXPECT_EQ(p.HIT_LRVALUE(), 8.0f);
    EXPECT_EQ(p.HIT_POWER(), 9.0f);
    EXPECT_EQ(p.HIT_POS(), Vector3(1, 2, 3));
}

// The release and mode scales multiply before the radius is taken. A perfect release with a bunt
// gives 1.2 x 0.5 = 0.6 and a reach of 0.15 m, a miss at 0.2 m; a bad release with a returned bunt
// gives 0.9 x 2 = 1.8 and 0.45 m, a hit.
TEST_F(SwingTest, ScaleDecidesContact) {
    StartSwing();
    TBParameter& p = Param();
    const Vector2 K(0.0f, 0.0f);
    const Vector2 B(0.0f, 0.2f);  // inside Re = 0.25, outside 0.25 x 0.5 and inside 0.25 x 0.9
    struct Case {
        PR release;
        BSM mode;
        bool hit;
    } cases[] = {{PR::ePR_NONE, BSM::eBST_NORMAL_SWING, true},     {PR::ePR_BAD, BSM::eBST_NORMAL_SWING, true},
                 {PR::ePR_NONE, BSM::eBST_BUNT_SWING, false},      {PR::ePR_PERFECT, BSM::eBST_BUNT_SWING, false},
                 {PR::ePR_NONE, BSM::eBST_BUNT_SUDDEN_SWING, false}, {PR::ePR_BAD, BSM::eBST_BUNT_RETURN_SWING, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.release) << " " << static_cast<int>(c.mode));
        p.PITCH_RELEASE(c.release);
        EXPECT_EQ(p.BuildHitParameter(*batter, 70, c.mode, BST::eBST_SWING, B, K), c.hit);
    }
    // Just inside and outside the rim of the scale 0.9 x 0.5 = 0.45.
    p.PITCH_RELEASE(PR::ePR_BAD);
    // The rim is taken from the same radius function instead of a literal 0.1125, so rounding
    // cannot push the point outside.
    EXPECT_TRUE(p.BuildHitParameter(*batter, 70, BSM::eBST_BUNT_SWING, BST::eBST_BUNT_SWING, {0.0f, Re(0.45f)}, K));
    EXPECT_FALSE(p.BuildHitParameter(*batter, 70, BSM::eBST_BUNT_SWING, BST::eBST_BUNT_SWING,
                                     {0.0f, Re(0.45f) * 1.001f}, K));
}

TEST_F(SwingTest, ForceBySwingType) {
    StartSwing();
    TBParameter& p = Param();
    p.PITCH_RELEASE(PR::ePR_NONE);
    const Vector2 K(0.0f, 0.0f);
    // The bunt force at this distance is 20 - 10 x (0.15 / 0.25) = 14, times 1.5 = 21.
    const Vector2 B(0.0f, Rc());  // on the contact rim: swing 0.8 P = 120, bunt (0.1 / 0.25) -> 16 x 1.5
    struct Case {
        BST type;
        float force;
    } cases[] = {{BST::eBST_NONE, 21.0f},           {BST::eBST_SLASH_SWING, 120.0f},
                 {BST::eBST_SWING, 120.0f},         {BST::eBST_BUNT_SWING, 21.0f},
                 {BST::eBST_BUNT_SUDDEN_SWING, 21.0f}, {BST::eBST_FULL_AUTO_SWING, 42.0f},
                 {BST::eBST_MANUAL_AUTO_SWING, 42.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Seeded before each build: the two auto types still make contact but leave the power
        // alone, so 42 comes back.
        p.HIT_POWER(42.0f);
        ASSERT_TRUE(p.BuildHitParameter(*batter, 70, BSM::eBST_NORMAL_SWING, c.type, B, K));
        EXPECT_NEAR(p.HIT_POWER(), c.force, 1e-3f);
    }
    // With the power cleared instead of seeded, the auto type leaves it at 0, which confirms that
    // it computes no force.
    p.ClearData();
    p.PITCH_RELEASE(PR::ePR_NONE);
    ASSERT_TRUE(p.BuildHitParameter(*batter, 70, BSM::eBST_NORMAL_SWING, BST::eBST_FULL_AUTO_SWING, B, K));
    EXPECT_EQ(p.HIT_POWER(), 0.0f);
}

// z falls as the ball comes in. The start is inclusive, and passing the end at -0.5 does not close
// the range again: -3 is still open.
TEST_F(SwingTest, HitRangeOpensAtTheStartAndStaysOpen) {
    StartSwing();  // start 1.0, end -0.5
    struct Case {
        float z;
        bool open;
    } cases[] = {{5.0f, false}, {1.0001f, false}, {1.0f, true}, {0.9999f, true}, {0.0f, true}, {-0.5f, true},
                 {-3.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        EXPECT_EQ(TBParameter::CheckHitRangeAt(c.z), c.open);
    }
    EXPECT_FALSE(TBParameter::CheckHitRange(nullptr));
}

TEST_F(SwingTest, LaunchValuesLoadTheBattedBall) {
    StartSwing();
    TBParameter& p = Param();
    // Set directly instead of through BuildHitParameter, so the test covers only the handing on of
    // the values to the ball and to the attack command.
    p.HIT_LHVALUE(25.0f);
    p.HIT_LRVALUE(10.0f);
    p.HIT_POWER(150.0f);
    p.HIT_POS(Vector3(0.1f, 0.8f, 0.4f));
    BBHitBall ball;
    p.BuildPhysicParameter(ball);
    EXPECT_EQ(ball.BLHDegree(), 25.0f);
    EXPECT_EQ(ball.BHitPos(), Vector3(0.1f, 0.8f, 0.4f));
    // Fills the attack command from the stored launch values, so it has to come after the setters
    // above and before the command is read.
    p.BuildSimulationCase();
    const AttackCommandParam& command = p.ATK_COMMAND_PARAM();
    EXPECT_EQ(command.SWING_TYPE(), CP_SWING_TYPE::eCST_NORMAL_SWING);
    EXPECT_EQ(command.SWING_RESULT(), CP_SWING_RESULT_TYPE::eCSRT_FORCE_HIT);
    EXPECT_EQ(command.HIT_POS(), Vector3(0.1f, 0.8f, 0.4f));
    EXPECT_EQ(command.LHVALUE(), 25.0f);
    EXPECT_EQ(command.LRVALUE(), 10.0f);
    EXPECT_EQ(command.HIT_FORCE(), 150.0f);
}

}  // namespace
}  // namespace ballpark::test
