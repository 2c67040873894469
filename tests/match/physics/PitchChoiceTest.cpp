// The other ways a pitch is chosen or built: the default pitch by order, the computer pitcher's
// pitch, the home-run-derby pitch and the path rebuilt from a stored pitch.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "PitchFixture.h"
#include "match/physics/SIBuildBall.h"
#include "match/team/QRB9_AI.h"
#include "tables/SIBallDataTBL.h"
#include "tables/SIQRB9PitchingAITBL.h"
#include "tables/SIRuleDefineTBL.h"

namespace ballpark::test {
namespace {

using PR = PITCHER_RELEASE;
using PMT = PLAYER_MOTION_TYPE;

// Checks how a pitch is picked and turned into a flight, mostly against the one shared TBParameter
// that Param() returns. The tests on the fixture call StartPitch first, since it loads the tables
// and sets pitcher and info. They clear the shared parameter before building on it, because a
// pitch id left there blocks the default choice. The derby lookups are static and hand back a
// table row or fill their reference arguments, so they need no cleared parameter.
class PitchChoiceTest : public PitchFixture {};

TEST_F(PitchChoiceTest, DefaultPitchByOrderOnlyWhileNoneIsChosen) {
    StartPitch();
    TBParameter& p = Param();
    p.ClearData();
    // A negative id means that no pitch is chosen, which is the state BuildDefaultBallType needs
    // before it acts.
    ASSERT_LT(p.BALL_TYPE_ID(), 0);
    p.BuildDefaultBallType(*pitcher, 1);  // the second pitch held: slot 1
    EXPECT_EQ(p.BALL_TYPE(), 1);
    EXPECT_EQ(p.BALL_TYPE_ID(), kSlider);
    p.BuildDefaultBallType(*pitcher, 0);  // a pitch is chosen: nothing changes
    EXPECT_EQ(p.BALL_TYPE_ID(), kSlider);
    p.ClearData();
    p.BuildDefaultBallType(*pitcher, 5);  // fewer pitches than that: slot 0
    EXPECT_EQ(p.BALL_TYPE(), 0);
    EXPECT_EQ(p.BALL_TYPE_ID(), kFastball);
}

TEST_F(PitchChoiceTest, ComputerPitchForALeagueLevel) {
    StartPitch();
    SIQRB9PitchingAITBL pitching;
    SIRuleDefineTBL rules;
    rules.m_RuleDefineValue[31] = 0.6f;
    rules.m_RuleDefineValue[32] = 0.9f;
    rules.m_RuleDefineValue[33] = 0.5f;
    // Index 2 matches the level passed to BuildAIThrowParam below.
    SIQRB9PitchingAIData& row = pitching.m_DataList[2];
    row.m_FBRate = 0;  // breaking balls: the slider of slot 2 is not held, slot 1 is a cutter
    row.m_PReleaseRate = 0;
    // The good release has the only rate above zero, so the random draw can end in no other grade.
    row.m_GReleaseRate = 100;
    row.m_NReleaseRate = 0;
    row.m_BReleaseRate = 0;
    QRB9_AI::UseTables(&pitching, &rules);
    TBParameter& p = Param();
    p.ClearData();
    p.BuildAIThrowParam(2, *info);
    // No breaking ball held: the four-seam default.
    EXPECT_EQ(p.BALL_TYPE(), 0);
    EXPECT_EQ(p.BALL_TYPE_ID(), kFastball);
    EXPECT_EQ(p.PITCH_RELEASE(), PR::ePR_GOOD);
    // 0.3 is half the zone's 0.6 m width, so the aim may reach 0.39 m from the middle, 0.09 m
    // outside the zone.
    EXPECT_LE(std::fabs(p.ADJ_PITCH_POS().x), 0.3f * 1.3f + 1e-5f);
    // Both tables are locals of this test, so their pointers are withdrawn before they go out of
    // scope.
    QRB9_AI::UseTables(nullptr, nullptr);
}

TEST_F(PitchChoiceTest, DerbyPitchBallRowsBySpeedBandAndHand) {
    StartPitch();
    // The over-arm right hand reads ids 101000n: the fixture's fastball and slider.
    const SIBallData* ball = TBParameter::CalcDerbyBallType(*pitcher, DB_BALL_TYPE::eDBT_4SIM);
    // An assert, because the row is dereferenced here and again in the speed loop.
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->m_UID, static_cast<uint32_t>(kFastball));
    ASSERT_NE(TBParameter::CalcDerbyBallType(*pitcher, static_cast<DB_BALL_TYPE>(1)), nullptr);
    EXPECT_EQ(TBParameter::CalcDerbyBallType(*pitcher, static_cast<DB_BALL_TYPE>(1))->m_UID,
              static_cast<uint32_t>(kSlider));
    EXPECT_EQ(TBParameter::CalcDerbyBallType(*pitcher, DB_BALL_TYPE::eDBT_2CHG), nullptr);  // 1010008: no row

    // 140-150 km/h: thirds of 3.33 km/h, flight = 18.3 m at that speed.
    struct Band {
        DB_BALL_SPEED speed;
        float lo, hi;
    };
    const Band bands[] = {{DB_BALL_SPEED::eDBS_SLOW, 140.0f, 143.33f},
                          {DB_BALL_SPEED::eDBS_NORMAL, 143.33f, 146.66f},
                          {DB_BALL_SPEED::eDBS_FAST, 146.66f, 149.99f}};
    for (const Band& b : bands) {
        // The speed is drawn at random within its band, hence repeated draws against the limits.
        for (int i = 0; i < 50; ++i) {
            float power = 0.0f, km = 0.0f;
            const float flight = TBParameter::CalcDerbyBallSpeed(*ball, b.speed, power, km);
            EXPECT_GE(km, b.lo - 1e-3f);
            EXPECT_LE(km, b.hi + 1e-3f);
            // At 140 km/h, or 38.89 m/s, the flight takes about 0.4706 s.
            EXPECT_NEAR(flight, 18.3f / (km * 1000.0f / 3600.0f), 1e-4f);
            // Power grows in proportion to speed, 1.875 for each km/h: 144 km/h gives 270.
            EXPECT_NEAR(power, km * 1000.0f * 300.0f / 160000.0f, 1e-3f);
        }
    }
    float power = 0.0f, km = 0.0f;
    EXPECT_THROW(TBParameter::CalcDerbyBallSpeed(*ball, static_cast<DB_BALL_SPEED>(3), power, km),
                 std::runtime_error);  // no speed: the ball would never arrive
}

TEST_F(PitchChoiceTest, DerbyPitchIsAPerfectReleaseOfTheDerbyBall) {
    StartPitch();
    TBParameter& p = Param();
    p.ClearData();
    DERBY_PARAM derby;
    derby.eDBallType = static_cast<DB_BALL_TYPE>(1);
    derby.eDBallSpeed = DB_BALL_SPEED::eDBS_SLOW;
    derby.eDThrowPosType = DB_TPOS_TYPE::eDTT_CENTER;
    p.CalcThrowForDerby(*info, *pitcher, {0.0f, 0.9f}, PMT::ePMT_P_THROW_1, derby);
    EXPECT_EQ(p.BALL_TYPE(), 1);
    EXPECT_EQ(p.BALL_TYPE_ID(), kSlider);
    EXPECT_EQ(p.PITCH_RELEASE(), PR::ePR_PERFECT);
    EXPECT_GE(p.BALLSPEED_KM(), 140.0f - 1e-3f);
    EXPECT_LE(p.BALLSPEED_KM(), 143.33f + 1e-3f);
    ASSERT_NE(p.SPLINE(), nullptr);
    // SPEED is the flight time in seconds here; the km/h figure is BALLSPEED_KM.
    EXPECT_FLOAT_EQ(p.FIN_TIME(), p.SPEED());
    // The slider's value of 60 would give quality 0 through CalcBallQuality, so this floor shows
    // that a derby pitch gets its quality another way.
    EXPECT_GE(p.QUALITY(), 0.2f);
    EXPECT_LE(p.QUALITY(), 0.5f);

    // This type has no ball row, so the call must throw rather than build a path.
    derby.eDBallType = DB_BALL_TYPE::eDBT_2CHG;
    EXPECT_THROW(p.CalcThrowForDerby(*info, *pitcher, {0.0f, 0.9f}, PMT::ePMT_P_THROW_1, derby), std::runtime_error);
}

TEST_F(PitchChoiceTest, RebuildThrowRedrawsTheStoredPitch) {
    StartPitch();
    TBParameter& p = Param();
    p.ClearData();
    // After ClearData there is no stored pitch to rebuild from.
    EXPECT_THROW(p.RebuildThrow(*pitcher, PMT::ePMT_P_THROW_1), std::logic_error);
    // CalcThrow takes no release grade as an argument, so it is set beforehand.
    p.PITCH_RELEASE(PR::ePR_NICE);
    p.CalcThrow(*info, {0.1f, 0.8f}, PMT::ePMT_P_THROW_1, false, CALC_THROW_METHOD::eCTM_DBALL);
    // Held as local copies, so the rebuild cannot change the values it is compared with.
    const Vector3 fin = p.FIN_POS();
    const Vector3 last = p.LAST_POS();
    const float z = p.ZTIME();
    p.RebuildThrow(*pitcher, PMT::ePMT_P_THROW_1);
    EXPECT_EQ(p.FIN_POS(), fin);
    EXPECT_EQ(p.LAST_POS(), last);
    EXPECT_EQ(p.ZTIME(), z);
}

TEST(SIBuildBallTest, RandRangeIncludesBothEnds) {
    // A fixed seed makes the 200 draws repeat from run to run.
    Random::InitState(3);
    std::set<int32_t> seen;
    for (int i = 0; i < 200; ++i) seen.insert(SIBuildBall::RandRange(2, 4));
    // Comparing whole sets catches a missing end as well as a value outside 2 to 4.
    EXPECT_EQ(seen, (std::set<int32_t>{2, 3, 4}));
    // Equal ends are a valid range of one value.
    EXPECT_EQ(SIBuildBall::RandRange(5, 5), 5);
}

}  // namespace
}  // namespace ballpark::test
