// The shipped rule, spline and ball tables make physical sense together: the pitches of every pitch id
// the card tables use fly from the release point through the strike zone, the shipped bounce factors
// are the built-in ones, and swings of the shipped force range hit the ball from short of the wall to
// over it.
#include <gtest/gtest.h>

#include <set>

#include "engine/scene/Scene.h"
#include "match/physics/BBHitBall.h"
#include "match/physics/BBMath.h"
#include "match/physics/BBSpline.h"
#include "presentation/TestStadium.h"
#include "tables/NMPitchingStyleTBL.h"
#include "tables/SIBallCourseTBL.h"
#include "tables/SIBallDataTBL.h"
#include "tables/SIRuleDefineTBL.h"
#include "tables/SISplineTBL.h"
#include "tables/TBLSource.h"

namespace ballpark {
namespace {

class SampleBallTablesTest : public testing::Test {
protected:
    void SetUp() override {
        spline.Initialize("TBL/SISplineDataTBL");
        balls.Initialize("TBL/SIBallDataTBL");
        rules.Initialize("TBL/SIRuleDefineTBL");
    }
    TBLFolderSource source{std::string(BALLPARK_SOURCE_DIR) + "/assets", false};
    ScopedTBLSource use{source};
    SISplineTBL spline;
    SIBallDataTBL balls;
    SIRuleDefineTBL rules;
};

TEST_F(SampleBallTablesTest, EveryPitchOfTheCardsFliesThroughTheZone) {
    NMPitchingStyleTBL styles;
    styles.Initialize("TBL/NMPitchingStyleTBL");
    std::set<std::int32_t> ids;
    for (const auto& [card, style] : styles.m_PlayerPitchTBL)
        for (std::int32_t id : style.m_Pitch)
            if (id >= 1) ids.insert(id);
    for (std::uint32_t base : {1010001u, 1020001u, 1030001u, 2010001u, 2020001u, 2030001u})
        for (std::uint32_t slot = 0; slot < 8; ++slot) ids.insert(static_cast<std::int32_t>(base + slot));
    ASSERT_FALSE(ids.empty());

    const float width = rules.GetData(SI_RULE_DEFINE::eSRD_SZONE_WIDTH);
    for (std::int32_t id : ids) {
        const SIBallData* row = nullptr;
        ASSERT_TRUE(balls.FindFromTBL(static_cast<std::uint32_t>(id), row)) << id;
        EXPECT_GT(row->m_fMaxSpeed, row->m_fMinSpeed);
        EXPECT_LE(row->m_fMaxSpeed * 1000.0f, BBMath::cfThrowBallSpeedMax);
        EXPECT_LT(row->m_fCenterRate, row->m_fEndRate);
        for (float quality : {0.0f, 1.0f}) {
            const auto path = BBMath::BuildRealSpline({0.4f, 1.9f, 1.3f}, *row, quality, &spline);
            const Vector3 release = path->FindSplinePoint(0.0f);
            EXPECT_NEAR(release.y, 1.9f, 0.01f) << id;
            const Vector3 zone = path->FindSplinePoint(row->m_fCenterRate);
            EXPECT_NEAR(zone.z, 18.44f, 0.05f) << id;  // the zone plane at the centre rate
            EXPECT_GT(zone.y, 0.1f) << id;
            EXPECT_LT(zone.y, 1.2f) << id;
            EXPECT_LT(std::fabs(zone.x), width) << id;
        }
    }
}

TEST_F(SampleBallTablesTest, ShippedPhysicsFactorsAndForces) {
    // The shipped bounce factors are the ones a flight uses, and a ball that lands steeper keeps less
    // of its speed.
    BBMath::ApplyPhysicParameter(rules);
    const auto& k = BBMath::CLASS_VALUES();
    EXPECT_FLOAT_EQ(k.cfBoundNormal, rules.GetData(SI_RULE_DEFINE::eSRD_BOUND_NORMAL));
    EXPECT_FLOAT_EQ(k.cfBoundFence, rules.GetData(SI_RULE_DEFINE::eSRD_BOUND_FENCE));
    EXPECT_GT(k.cfBoundAtten1, k.cfBoundAtten2);
    EXPECT_GT(k.cfBoundAtten2, k.cfBoundAtten3);
    EXPECT_GT(k.cfBoundAtten3, k.cfBoundAtten4);
    EXPECT_GT(k.cfBoundAtten4, 0.0f);
    EXPECT_LT(BBMath::CalcReductionValue(5.0f, k.cfBoundNormal), 1.0f);  // no bounce gains speed
    BBMath::ResetClassValues();

    engine::Scene::Reset();
    TestStadium::Build();
    auto hit = [](float force, float lh) {
        BBHitBall ball;
        ball.Initialize();
        ball.BLHDegree(lh);
        ball.BHitPos({0, 1, 0});
        ball.BForce(force);
        ball.BuildBall(false);
        return ball;
    };
    // The weakest batter's force at a good elevation stays in the park; the strongest sweet-spot hit
    // (power plus the pitch-speed term of a 150 km/h pitch) leaves it.
    const float weakest = rules.GetData(SI_RULE_DEFINE::eSRD_BATTER_MIN_FORCE);
    const float strongest = rules.GetData(SI_RULE_DEFINE::eSRD_BATTER_MAX_FORCE) +
                            rules.GetData(SI_RULE_DEFINE::eSRD_PITCHER_BALLSPPED_FORCE_MAX) * 150.0f / 160.0f;
    EXPECT_FALSE(BBMath::CheckHomeRun(hit(weakest, 28.0f)));
    EXPECT_GT(hit(weakest, 28.0f).GetFirstImpactPosition().z, 60.0f);
    EXPECT_TRUE(BBMath::CheckHomeRun(hit(strongest, 28.0f)));
    EXPECT_FALSE(BBMath::CheckHomeRun(hit(strongest, -5.0f)));  // a hard grounder
    engine::Scene::Reset();
}

TEST_F(SampleBallTablesTest, CourseRowsForEverySlotAndSet) {
    SIBallCourseTBL courses;
    courses.Initialize("TBL/SIBallCourseTBL");
    for (int slot = 0; slot < 8; ++slot) {
        for (int set = 0; set < 5; ++set) {
            const BallCourseRateData* row = courses.m_BallCourseRateTBL.Find(static_cast<std::uint32_t>((slot + 1) * 100 + set));
            ASSERT_NE(row, nullptr) << slot << " " << set;
            int sum = 0;
            for (std::uint8_t w : row->m_CourseRate) sum += w;
            EXPECT_EQ(sum, 100);
        }
    }
}

}  // namespace
}  // namespace ballpark
