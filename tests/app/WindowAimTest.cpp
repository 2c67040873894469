// The timing ring at the user's controls in the window: the pitch aim shows the overlay's ring, each
// match step shrinks it, and releasing the pitch stick reads its scale, which grades the release;
// the ring's line is drawn at that scale.
#include <gtest/gtest.h>

#include <cmath>

#include "app/WindowAim.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "foundation/PITCHER_RELEASE.h"
#include "foundation/TINFO.h"
#include "match/modes/TMatchPlayQRB9AIPlay.h"
#include "match/physics/AimEllipse3D.h"
#include "match/physics/PitchTrack.h"
#include "support/RegistryFixture.h"

namespace ballpark::test {
namespace {

class WindowAimTest : public RegistryFixture {
protected:
    void SetUp() override {
        RegistryFixture::SetUp();
        track = Instantiate(PitchTrack::CreateTemplate("PitchTrack"))->GetComponent<PitchTrack>();
        track->Initialize();
        TINFO::PITCH_TRACK(track);
        engine::Time::BeginFrame();  // a step of 1/60 s
    }
    PitchTrack* track = nullptr;
    app::WindowAim aim;
};

TEST_F(WindowAimTest, TheReleaseReadsTheShrinkingRingAndGradesByIt) {
    struct Case {
        int steps;  // of 1/60 s between the aim and the release
        float rate;
        PITCHER_RELEASE grade;
    };
    for (const Case& c : {Case{6, 0.9f, PITCHER_RELEASE::ePR_BAD}, Case{30, 0.5f, PITCHER_RELEASE::ePR_NICE},
                          Case{45, 0.25f, PITCHER_RELEASE::ePR_GOOD}, Case{57, 0.05f, PITCHER_RELEASE::ePR_PERFECT}}) {
        aim.UpdateAimImagePitcher();
        aim.ShowAimControl();
        AimController* ring = track->AIM_CONTROL();
        EXPECT_TRUE(ring->m_AimLine->gameObject()->activeSelf());
        for (int i = 0; i < c.steps; ++i) aim.ForceUpdatePitcherAim();
        const float rate = aim.StopAim();
        EXPECT_NEAR(rate, c.rate, 1e-4f) << c.steps;
        EXPECT_EQ(TMatchPlayQRB9AIPlay::CalcReleaseGrade(rate), static_cast<int32_t>(c.grade)) << c.steps;
        // The line's band of the same thickness sits at its inner radius grown by the scale.
        const AimEllipse3D_New& line = *ring->m_AimLine;
        const Vector3 inner = line.VERTICES()[1];
        EXPECT_NEAR(std::hypot(inner.x, inner.y), line.innerRadius * (1.0f + rate), 1e-5f) << c.steps;
        aim.ForceUpdatePitcherAim();  // stopped: the ring stays where it was released
        EXPECT_NEAR(track->GetAimRate(), rate, 1e-6f);
    }
    EXPECT_EQ(track->AIM_SPRITE(), "aim_guide_3");
}

// Without an overlay the release reads the middle of the ring's range.
TEST_F(WindowAimTest, WithoutAnOverlayTheReleaseIsTheMiddleOfTheRange) {
    TINFO::PITCH_TRACK(nullptr);
    aim.ShowAimControl();
    EXPECT_FLOAT_EQ(aim.StopAim(), InGameUIOutlet::kMiddleAimRate);
}

}  // namespace
}  // namespace ballpark::test
