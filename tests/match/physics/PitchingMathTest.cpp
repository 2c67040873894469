// The pitcher's share of a pitch: courses and aim sides, the aimed point of a course, the scatter,
// and the flight time, shown speed and quality worked by hand from the fixture's tables.
#include <gtest/gtest.h>

#include <vector>

#include "PitchFixture.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "match/physics/MatchContext.h"
#include "match/players/PitchingMath.h"
#include "tables/SIBallDataTBL.h"

namespace ballpark::test {
namespace {

using PM = PitchingMath;
using TC = THROW_COURSE;
using CTM = CALC_THROW_METHOD;
using PTT = PITCHER_THROWPOS_TYPE;
using PR = PITCHER_RELEASE;

class PitchingMathTest : public PitchFixture {
protected:
    const SIBallData* Ball(int id) {
        const SIBallData* row = nullptr;
        R27_GLOBAL::TBL_MANAGER()->GetTable<SIBallDataTBL>(TBL::eTBL_BALLDTA_TBL)->FindFromTBL(id, row);
        return row;
    }
};

TEST_F(PitchingMathTest, CoursesAndAimSides) {
    pitcherRule[4] = 100.0f;  // inside at two strikes and three balls
    pitcherRule[0] = 0.0f;    // never inside on other counts
    StartPitch();
    for (int i = 0; i < 400; ++i) {
        EXPECT_NE(PM::CalcPitcherThrowCourse(CTM::eCTM_AUTO), TC::eTC_RD);
        EXPECT_EQ(PM::CalcPitcherThrowCourse(CTM::eCTM_POUT), TC::eTC_C);
    }
    EXPECT_EQ(PM::CalcPitcherThrowPosType(2, 3, CTM::eCTM_AUTO), PTT::ePTT_INSIDE);
    EXPECT_EQ(PM::CalcPitcherThrowPosType(2, 2, CTM::eCTM_AUTO), PTT::ePTT_OUTSIDE);
    EXPECT_EQ(PM::CalcPitcherThrowPosType(0, 0, CTM::eCTM_ITN4BALL), PTT::ePTT_INSIDE);
    EXPECT_EQ(PM::CalcPitcherThrowPosType(0, 0, CTM::eCTM_BALL), PTT::ePTT_OUTSIDE);
}

TEST_F(PitchingMathTest, TheCentreIsOneFixedPoint) {
    StartPitch();
    for (PR r : {PR::ePR_BAD, PR::ePR_PERFECT}) {
        const Vector3 p = PM::CalcPitchingPositionByConner2(TC::eTC_C, 3, r, PTT::ePTT_INSIDE);
        EXPECT_FLOAT_EQ(p.x, 0.2f - 0.3f);  // W/3 - W/2
        EXPECT_FLOAT_EQ(p.y, 0.5f + 0.3f);  // Y0 + H/3
        EXPECT_FLOAT_EQ(p.z, -1.0f);
    }
}

TEST_F(PitchingMathTest, CornerBands) {
    StartPitch();
    // Control level 6 and a perfect release: spread min(4.1, 4) = 4, so dx = W/3 = 0.2, dy = 0.3.
    int side = 0;
    for (int i = 0; i < 300; ++i) {
        const Vector3 p = PM::CalcPitchingPositionByConner2(TC::eTC_LU, 6, PR::ePR_PERFECT, PTT::ePTT_OUTSIDE);
        const float x = p.x + 0.3f;  // zone coordinates
        const float y = p.y - 0.5f;
        if (x <= 0.0f) {  // side band: left of the zone, anywhere in the top row
            ++side;
            EXPECT_GE(x, -0.2f - 1e-6f);
            EXPECT_GE(y, 0.6f - 1e-6f);
            EXPECT_LE(y, 0.9f + 1e-6f);
        } else {  // top band outside: above the zone, over the left cell
            EXPECT_LE(x, 0.2f + 1e-6f);
            EXPECT_GE(y, 0.9f - 1e-6f);
            EXPECT_LE(y, 1.2f + 1e-6f);
        }
    }
    EXPECT_GT(side, 100);
    EXPECT_LT(side, 200);
}

TEST_F(PitchingMathTest, ScatterBelowAMillimetreIsNone) {
    pitcherRule[5] = 60.0f;  // grade 1 from 60: every control counts as grade 1
    pitcherRule[9] = 0.01f;  // control width
    pitcherRule[41] = 0.05f; // perfect release width: 0.0005 in all
    pitcherRule[44] = 10.0f; // bad release width: 0.1
    StartPitch();
    const Vector2 target{0.1f, 0.8f};
    const Vector2 same = PM::AdjustPitchPosition(*pitcher, PR::ePR_PERFECT, target);
    EXPECT_FLOAT_EQ(same.x, target.x);
    EXPECT_FLOAT_EQ(same.y, target.y);
    for (int i = 0; i < 100; ++i) {
        const Vector2 moved = PM::AdjustPitchPosition(*pitcher, PR::ePR_BAD, target);
        EXPECT_LT((moved - target).magnitude(), 0.1f);
    }
}

TEST_F(PitchingMathTest, BallSpeedByHand) {
    ruleDefine[5] = 0.0f;  // no reduction for a perfect release
    ruleDefine[6] = 10.0f; // 10 % for a good one
    ruleDefine[2] = 0.0f;  // no reduction at full strength
    StartPitch();
    struct Case {
        PR release;
        uint8_t metric;
        float km, power, seconds;
    };
    // 140-150 km/h at pitch rate (80 - 60) / 40 = 0.5: 145 km/h; 18.3 m at 145000 / 3600 m/s.
    const Case cases[] = {
        {PR::ePR_PERFECT, 0, 145.0f, 271.875f, 18.3f / (145000.0f / 3600.0f)},
        {PR::ePR_PERFECT, 1, 145.0f / 1.609344f, 271.875f, 18.3f / (145000.0f / 3600.0f)},
        {PR::ePR_GOOD, 0, 130.5f, 244.6875f, 18.3f / (130500.0f / 3600.0f)},
    };
    for (const Case& c : cases) {
        GAME_OPTION_MANAGER::METRIC_SYSTEM(c.metric);
        float power = 0.0f;
        float km = 0.0f;
        const float t = PM::CalcBallSpeed(*pitcher, Ball(kFastball), c.release, false, power, km);
        EXPECT_NEAR(km, c.km, 1e-3f);
        EXPECT_NEAR(power, c.power, 1e-3f);
        EXPECT_NEAR(t, c.seconds, 1e-5f);
    }
    GAME_OPTION_MANAGER::METRIC_SYSTEM(0);
    EXPECT_NEAR(cases[0].seconds, 0.4543f, 1e-4f);
}

TEST_F(PitchingMathTest, QualityByHand) {
    ruleDefine[9] = 10.0f;   // quality reduction at full strength, percent
    ruleDefine[12] = 20.0f;  // perfect release
    StartPitch();
    // Value 80: q = 0.5; 0.5 - 0.05 - 0.1.
    EXPECT_NEAR(PM::CalcBallQuality(*pitcher, PR::ePR_PERFECT, kFastball), 0.35f, 1e-6f);
    EXPECT_NEAR(PM::CalcBallQuality(*pitcher, PR::ePR_NONE, kFastball), 0.45f, 1e-6f);
    // Value 60: q = 0, and a pitch outside the repertoire: value 0, rate -1.5, quality 0.
    EXPECT_FLOAT_EQ(PM::CalcBallQuality(*pitcher, PR::ePR_PERFECT, kSlider), 0.0f);
    EXPECT_FLOAT_EQ(PM::CalcPitcherPitchValue(*pitcher, 4242), 0.0f);
    EXPECT_FLOAT_EQ(PM::CalcBallQuality(*pitcher, PR::ePR_PERFECT, 4242), 0.0f);
}

// Stamina above gauge 1 (70) costs nothing, down to gauge 2 (40) 3 % of the speed and 5 % of the
// quality, below it 6 % and 10 %.
TEST_F(PitchingMathTest, ATiredPitcherThrowsSlowerAndFlatter) {
    ruleDefine[0] = 70.0f;
    ruleDefine[1] = 40.0f;
    ruleDefine[3] = 3.0f;
    ruleDefine[4] = 6.0f;
    ruleDefine[10] = 5.0f;
    ruleDefine[11] = 10.0f;
    StartPitch();
    struct Case {
        float stamina, km, quality;
    };
    // 145 km/h and quality 0.5 when fresh (Ball speed and Quality by hand, no release loss).
    // The gauges compare the stamina's whole percent.
    for (const Case& c : {Case{100.0f, 145.0f, 0.5f}, Case{71.0f, 145.0f, 0.5f}, Case{70.9f, 140.65f, 0.475f},
                          Case{41.0f, 140.65f, 0.475f}, Case{40.9f, 136.3f, 0.45f}, Case{0.0f, 136.3f, 0.45f}}) {
        SCOPED_TRACE(c.stamina);
        pitcher->PLAYER_CARD()->SetSaveStrength(static_cast<int32_t>(c.stamina * 100.0f));
        float power = 0.0f;
        float km = 0.0f;
        (void)PM::CalcBallSpeed(*pitcher, Ball(kFastball), PR::ePR_NONE, false, power, km);
        EXPECT_NEAR(km, c.km, 1e-3f);
        EXPECT_NEAR(PM::CalcBallQuality(*pitcher, PR::ePR_NONE, kFastball), c.quality, 1e-6f);
    }
}

TEST_F(PitchingMathTest, RepertoireAndReleasePoint) {
    StartPitch();
    EXPECT_EQ(PM::Calc1stPitcherPitchType(*pitcher), kFastball);
    EXPECT_EQ(PM::CalcPitcherPitchType(*pitcher, PLAYER_PITCH::eP_PITCH2), kSlider);
    EXPECT_TRUE(PM::FindPitcherPitchType(*pitcher, kSlider));
    EXPECT_FALSE(PM::FindPitcherPitchType(*pitcher, 4242));
    for (int i = 0; i < 50; ++i) {
        const int slot = PM::CalcPitchingBallType(*pitcher);
        EXPECT_TRUE(slot == 0 || slot == 1);
    }
    // A hand offset turned by half a turn about the vertical, on the mound point.
    const Vector3 p = PM::ReleasePointFromOffset({0.3f, 1.6f, 1.2f});
    EXPECT_NEAR(p.x, -0.3f, 1e-5f);
    EXPECT_NEAR(p.y, 1.9f, 1e-5f);
    EXPECT_NEAR(p.z, 18.44f - 1.2f, 1e-5f);
}

TEST_F(PitchingMathTest, APlayersDrawsComeFromHisMatchsStream) {
    StartPitch();
    const MatchContext* before = pitcher->PLAY_CONTEXT();
    MatchContext match;
    engine::RandomStream stream(77);
    match.random = &stream;
    pitcher->PLAY_CONTEXT(&match);
    const engine::Random::State client = engine::Random::state();
    std::vector<Vector3> aimed;
    for (int i = 0; i < 20; ++i) aimed.push_back(pitcher->CalcPitchingPosition(TC::eTC_LU));
    for (int i = 0; i < 20; ++i) aimed.push_back(pitcher->CalcPitchingPositionByConner2(TC::eTC_LU, 2, PR::ePR_GOOD, PTT::ePTT_INSIDE));
    // The client's stream is untouched; the same seed gives the same points again.
    EXPECT_EQ(engine::Random::state(), client);
    engine::RandomStream again(77);
    match.random = &again;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(pitcher->CalcPitchingPosition(TC::eTC_LU), aimed[static_cast<std::size_t>(i)]);
    for (int i = 20; i < 40; ++i)
        EXPECT_EQ(pitcher->CalcPitchingPositionByConner2(TC::eTC_LU, 2, PR::ePR_GOOD, PTT::ePTT_INSIDE),
                  aimed[static_cast<std::size_t>(i)]);
    // Without a stream of its match the player draws from his client's.
    pitcher->PLAY_CONTEXT(before);
    (void)pitcher->CalcPitchingPosition(TC::eTC_LU);
    EXPECT_NE(engine::Random::state(), client);
}

}  // namespace
}  // namespace ballpark::test
