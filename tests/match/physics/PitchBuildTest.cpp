// Building a pitch: the path's points and times, the record form and its rebuild, and the
// release-dependent start rate of the glove's follow.
#include <gtest/gtest.h>

#include "PitchFixture.h"
#include "engine/io/Binary.h"

namespace ballpark::test {
namespace {

using PR = PITCHER_RELEASE;
using CTM = CALC_THROW_METHOD;

class PitchBuildTest : public PitchFixture {};

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(PitchBuildTest, PathPointsAndTimes) {
    StartPitch(1.0f, 0.9f);
    TBParameter& p = Param();
    p.ClearData();
    p.PITCH_RELEASE(PR::ePR_NICE);
    p.CalcThrow(*info, {0.0f, 0.8f}, PLAYER_MOTION_TYPE::ePMT_P_THROW_1, false, CTM::eCTM_DBALL);
    ASSERT_NE(p.SPLINE(), nullptr);
    EXPECT_GE(p.BALL_TYPE_ID(), kFastball);
    EXPECT_GT(p.SPEED(), 0.0f);
    EXPECT_FLOAT_EQ(p.FIN_TIME(), p.SPEED());
    EXPECT_FLOAT_EQ(p.ZTIME(), 0.9f / 1.0f * p.SPEED());
    ExpectNear(p.FIN_POS(), p.SPLINE()->FindPosition(0.9f));
    ExpectNear(p.LAST_POS(), p.SPLINE()->FindPosition(1.0f));
    // No corner and no miss for a hit-by-pitch: the target stays, and the pitch ends near the plate.
    EXPECT_FLOAT_EQ(p.PITCH_POS().x, 0.0f);
    EXPECT_FLOAT_EQ(p.PITCH_POS().y, 0.8f);
    EXPECT_LT(p.LAST_POS().z, 1.0f);
    EXPECT_GT(p.SPLINE()->FindPosition(0.0f).z, 17.0f);
}

// A pitch aimed at a point drops and breaks away from it (the fixture's by 1.2 m); aimed where
// CalcAimForBreak says, it comes in within a tenth of that of the point, as a computer pitcher's
// corner pitch, aimed by the same one correction, does.
TEST_F(PitchBuildTest, AnAimAllowingForTheBreakBringsThePitchToItsTarget) {
    StartPitch();
    TBParameter& p = Param();
    const Vector2 target{0.1f, 0.7f};
    auto arrival = [&](const Vector2& aim) {
        p.ClearData();
        p.BALL_TYPE(0);
        p.BALL_TYPE_ID(kFastball);
        p.PITCH_RELEASE(PR::ePR_NICE);
        p.CalcThrow(*info, aim, PLAYER_MOTION_TYPE::ePMT_P_THROW_1, false, CTM::eCTM_DBALL);  // no corner, no miss
        return Vector2(p.FIN_POS().x, p.FIN_POS().y);
    };
    const float naive = (arrival(target) - target).magnitude();
    EXPECT_GT(naive, 1.0f);
    const Vector2 aim = p.CalcAimForBreak(*pitcher, PR::ePR_NICE, PLAYER_MOTION_TYPE::ePMT_P_THROW_1, target);
    EXPECT_GT(aim.y, target.y + 1.0f);  // above it, against the drop
    EXPECT_LT((arrival(aim) - target).magnitude(), 0.1f * naive);
    // A type without ball data: the target as it is.
    p.BALL_TYPE_ID(4242);
    const Vector2 same = p.CalcAimForBreak(*pitcher, PR::ePR_NICE, PLAYER_MOTION_TYPE::ePMT_P_THROW_1, target);
    EXPECT_FLOAT_EQ(same.x, target.x);
    EXPECT_FLOAT_EQ(same.y, target.y);
}

TEST_F(PitchBuildTest, CentreRateEqualToEndRate) {
    StartPitch(1.0f, 1.0f);
    TBParameter& p = Param();
    p.ClearData();
    p.CalcThrow(*info, {0.0f, 0.8f}, PLAYER_MOTION_TYPE::ePMT_P_THROW_1, true, CTM::eCTM_AUTO);
    EXPECT_FLOAT_EQ(p.ZTIME(), p.SPEED());
    ExpectNear(p.FIN_POS(), p.LAST_POS());
}

TEST_F(PitchBuildTest, RecordRoundTrips) {
    StartPitch();
    TBParameter& p = Param();
    p.ClearData();
    p.PITCH_RELEASE(PR::ePR_GOOD);
    p.CalcThrow(*info, {0.05f, 0.7f}, PLAYER_MOTION_TYPE::ePMT_P_THROW_1, true, CTM::eCTM_AUTO);
    const TBE_TBPARAM record = p.BuildTBParam();
    EXPECT_EQ(record.BallTypeID, p.BALL_TYPE_ID());
    EXPECT_EQ(record.ePitcherRelease, PR::ePR_GOOD);

    BinaryWriter writer;
    record.Write(writer);
    std::vector<uint8_t> bytes = writer.ToArray();
    ASSERT_EQ(bytes.size(), static_cast<std::size_t>(TBE_TBPARAM::kByteSize));
    BinaryReader reader(bytes);
    const TBE_TBPARAM back = TBE_TBPARAM::Read(reader);
    EXPECT_EQ(back, record);

    // Rebuilt for playback, the pitch carries the same record; the shown speed stays.
    const float km = p.BALLSPEED_KM();
    p.ClearData();
    p.CalcThrowFromMsg(back, pitcher);
    EXPECT_EQ(p.BuildTBParam(), record);
    EXPECT_FLOAT_EQ(p.BALLSPEED_KM(), km);
    ExpectNear(p.LAST_POS(), p.SPLINE()->FindPosition(1.0f));

    // A cut record and a bad release grade are refused.
    std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + 20);
    BinaryReader cutReader(cut);
    EXPECT_THROW(TBE_TBPARAM::Read(cutReader), std::exception);
    bytes[8] = 9;
    BinaryReader badReader(bytes);
    EXPECT_THROW(TBE_TBPARAM::Read(badReader), std::runtime_error);
}

TEST_F(PitchBuildTest, FourTBERecordIgnoresTheMotion) {
    StartPitch();
    TBParameter& p = Param();
    p.ClearData();
    const Random::State saved = Random::state();
    const TBE_TBPARAM a = p.CalcThrow4TBE(*info, {0, 0}, PLAYER_MOTION_TYPE::ePMT_P_THROW_1, true, CTM::eCTM_AUTO);
    Random::state(saved);
    const TBE_TBPARAM b = p.CalcThrow4TBE(*info, {0, 0}, PLAYER_MOTION_TYPE::ePMT_NONE, true, CTM::eCTM_AUTO);
    EXPECT_EQ(a, b);
    EXPECT_EQ(p.BALL_TYPE_ID(), -1);  // the object is not written
    EXPECT_EQ(p.SPLINE(), nullptr);
}

TEST_F(PitchBuildTest, StartRateByRelease) {
    pitcherRule[45] = 20.0f;  // perfect: the glove follows from 20 % of the flight
    StartPitch();
    TBParameter& p = Param();
    p.PITCH_RELEASE(PR::ePR_NONE);
    EXPECT_FLOAT_EQ(p.CalcPitchRateFromRelease(0.37f), 0.37f);
    p.PITCH_RELEASE(PR::ePR_PERFECT);
    EXPECT_FLOAT_EQ(p.CalcPitchRateFromRelease(0.1f), 0.0f);
    EXPECT_NEAR(p.CalcPitchRateFromRelease(0.6f), 0.5f, 1e-6f);
}

}  // namespace
}  // namespace ballpark::test
