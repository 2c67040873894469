// The user's batter's guide while the fixture's pitch flies: the pitch marker stands on the line
// from the crossing point toward the ball, at the ball's offset times the aim scale, the catcher's
// glove target with it, and the ring at the pitch's remaining part; once the ball is past the zone
// plane the marker sits on the crossing point and the ring at 0.
#include <gtest/gtest.h>

#include <memory>

#include "match/modes/BatterAimController.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBPithcerThrowBall.h"
#include "match/physics/PitchFixture.h"
#include "match/physics/PitchTrack.h"
#include "tables/SIRuleDefineTBL.h"

namespace ballpark::test {
namespace {

class BatterAimControllerTest : public PitchFixture {
protected:
    void SetUp() override {
        PitchFixture::SetUp();
        ruleDefine[110] = 0.5f;  // predicting swings
        ruleDefine[111] = 1.0f;  // the normal swing
        StartPitch();
        Param().ClearData();
        Param().PITCH_RELEASE(PITCHER_RELEASE::ePR_NICE);
        Param().CalcThrow(*info, {0.0f, 0.8f}, PLAYER_MOTION_TYPE::ePMT_P_THROW_1, false, CALC_THROW_METHOD::eCTM_DBALL);
        balls = std::make_unique<BBBallManager>();
        balls->Initilaize();
        balls->PLAY_CONTEXT(&info->CONTEXT());
        ball = balls->CreatePitcherThrowBall();
        ball->Initialize(Param(), BALL_UPDATE_TYPE::e_BUT_OUTSIDE);
        track = Instantiate(PitchTrack::CreateTemplate("PitchTrack"))->GetComponent<PitchTrack>();
        track->Initialize();
    }
    std::unique_ptr<BBBallManager> balls;
    BBPithcerThrowBall* ball = nullptr;
    PitchTrack* track = nullptr;
    BatterAimController guide;
};

TEST_F(BatterAimControllerTest, TheGuideClosesInOnTheCrossingPointAndStaysThereOnceThePitchPassed) {
    const Vector3 fin = Param().FIN_POS();
    for (BATTER_SWING_MODE mode : {BATTER_SWING_MODE::eBST_NORMAL_SWING, BATTER_SWING_MODE::eBST_PREDICT_SWING}) {
        info->BSWING_MODE(mode);
        const float k = mode == BATTER_SWING_MODE::eBST_NORMAL_SWING ? 1.0f : 0.5f;
        ASSERT_TRUE(ball->ForceUpdate(0.1f));
        guide.Update(*ball, Param(), *info, *track, nullptr);
        const Vector3 p = ball->GetPosition(ball->CUR_TIME());
        const Vector2 f(fin.x, fin.y), at(p.x, p.y);
        const Vector2 want = f + (at - f).normalized() * (k * (at - f).magnitude());
        const Vector3 marker = track->GetObjectPosition(E_SZONE_OBJECT::PitcherBallPos);
        EXPECT_NEAR(marker.x, want.x, 1e-5f);
        EXPECT_NEAR(marker.y, want.y, 1e-5f);
        EXPECT_EQ(marker.z, 0.0f);
        EXPECT_FLOAT_EQ(guide.t_fScale, k);
        EXPECT_EQ(guide.t_objPos2, Vector3(want.x, want.y, -1.4f));
        EXPECT_NEAR(track->GetAimRate(), 1.0f - ball->GetPitchRate(), 1e-6f);
        EXPECT_EQ(track->AIM_IMAGE_TYPE(), AIM_IMAGE::eAI_BATTER);  // far from the hit range
    }
    // Flown on until it is past the zone plane (or the flight's end).
    while (ball->GetPosition(ball->CUR_TIME()).z >= fin.z && ball->ForceUpdate(0.005f)) {
    }
    ASSERT_TRUE(ball->BACTIVE()) << "the pitch ended before it passed the zone plane";
    guide.Update(*ball, Param(), *info, *track, nullptr);
    EXPECT_EQ(track->GetObjectPosition(E_SZONE_OBJECT::PitcherBallPos), Vector3(fin.x, fin.y, 0.0f));
    EXPECT_EQ(guide.t_objPos, Vector3(fin.x, fin.y, -1.4f));
    EXPECT_FLOAT_EQ(track->GetAimRate(), 0.0f);
}

// With the ball's clock stopped the guide does nothing.
TEST_F(BatterAimControllerTest, AStoppedPitchMovesNothing) {
    while (ball->ForceUpdate(0.05f)) {
    }
    track->SetObjectPosition(E_SZONE_OBJECT::PitcherBallPos, Vector3(1.0f, 2.0f, 0.0f));
    guide.Update(*ball, Param(), *info, *track, nullptr);
    EXPECT_EQ(track->GetObjectPosition(E_SZONE_OBJECT::PitcherBallPos), Vector3(1.0f, 2.0f, 0.0f));
}

}  // namespace
}  // namespace ballpark::test
