// The strike-zone overlay: the markers the play reads, the pooled pitch marks, the elements shown
// and hidden, the release tint, the bat tilt and the timing ring, on the client's own layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "match/physics/AimEllipse3D.h"
#include "match/physics/PitchTrack.h"

namespace ballpark::test {
namespace {

using SZ = E_SZONE_OBJECT;

TEST(PitchTrackTest, ThePitchAndContactMarkersStandWhereTheyWereMoved) {
    PitchTrack track;
    EXPECT_EQ(track.GetObjectPosition(SZ::PitcherBallPos), Vector3::zero());
    track.SetObjectPosition(SZ::PitcherBallPos, Vector3(0.1f, 0.8f, -1.4f));
    track.SetObjectPosition(SZ::BContact, Vector3(-0.2f, 0.7f, 0.0f));
    track.SetObjectPosition(SZ::Bat, Vector3(5.0f, 5.0f, 5.0f));  // not a marker the play reads
    EXPECT_EQ(track.GetObjectPosition(SZ::PitcherBallPos), Vector3(0.1f, 0.8f, -1.4f));
    EXPECT_EQ(track.GetObjectPosition(SZ::BContact), Vector3(-0.2f, 0.7f, 0.0f));
    EXPECT_EQ(track.GetObjectPosition(SZ::Bat), Vector3::zero());
}

class PitchTrackLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene::Reset();
        engine::Time::Reset();
        GameObject* copy = Instantiate(PitchTrack::CreateTemplate("PitchTrack"));
        track = copy->GetComponent<PitchTrack>();
        track->Initialize();
    }
    void TearDown() override {
        engine::Scene::Reset();
        engine::Time::Reset();
    }
    std::vector<std::string> Numbers() const {
        std::vector<std::string> out;
        for (const PitchTrackData* mark : track->DRAW_LIST()) out.push_back(mark->m_NumberSprite);
        return out;
    }
    bool Shown(SZ e) const { return track->ELEMENT(e)->activeSelf(); }
    PitchTrack* track = nullptr;
};

// Ten hidden marks wait in the cache and the main elements start hidden; showing the zone, the
// marker and the contact marker (which brings its backdrop) works on the instance's own objects.
TEST_F(PitchTrackLayoutTest, InitializeFillsTheCacheAndHidesTheMainElements) {
    EXPECT_EQ(track->CACHE_COUNT(), 10u);
    EXPECT_NE(track->transform()->Find("TrackData9"), nullptr);
    for (SZ e : {SZ::StrikeZone, SZ::PitcherBallPos, SZ::BContact, SZ::Bat}) EXPECT_FALSE(Shown(e));
    track->SetActive(SZ::BContact, true);
    EXPECT_TRUE(Shown(SZ::BContact));
    EXPECT_TRUE(track->m_StrikeZoneBatterBack->activeSelf());
    track->SetObjectPosition(SZ::BContact, Vector3(0.1f, 0.9f, 0.0f));
    EXPECT_EQ(track->ELEMENT(SZ::BContact)->transform()->position(), Vector3(0.1f, 0.9f, 0.0f));
    track->SetObjectScale(SZ::BContact_Size, 0.5f);
    EXPECT_EQ(track->ELEMENT(SZ::BContact_Size)->transform()->localScale(), Vector3(0.5f, 0.5f, 1.0f));
}

// The 11th pitch of a team drops its first: the marks then read 1 ... 10 for pitches 2 ... 11, each
// at its crossing point, its dot coloured by its pitch slot; the other team's list is apart.
TEST_F(PitchTrackLayoutTest, EachTeamKeepsItsLastTenPitchesNumberedInOrder) {
    for (int i = 1; i <= 11; ++i) track->AddTrackData(1, i % 9, Vector3(0.01f * i, 0.5f, 0.0f));
    track->AddTrackData(0, 2, Vector3(0.3f, 0.6f, 0.0f));
    track->BuildTrackData(TEAM_TYPE::eTM_HOME, false);
    ASSERT_EQ(track->DRAW_LIST().size(), 10u);
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"num_1", "num_2", "num_3", "num_4", "num_5", "num_6", "num_7",
                                                   "num_8", "num_9", "num_10"}));
    EXPECT_NEAR(track->DRAW_LIST()[0]->transform()->position().x, 0.02f, 1e-6f);  // pitch 2
    const float half = 128.0f / 255.0f;
    // Pitches 2 ... 11 had the slots 2 3 4 5 6 7 8 0 1 2.
    EXPECT_EQ(LookColor(track->DRAW_LIST()[0]->m_Image.get()), Color(1, 0, 0, half));  // slot 2
    EXPECT_EQ(LookColor(track->DRAW_LIST()[2]->m_Image.get()), Color(0, 1, 0, half));  // slot 4
    EXPECT_EQ(LookColor(track->DRAW_LIST()[3]->m_Image.get()), Color(0, 0, 1, half));  // slot 5
    EXPECT_EQ(LookColor(track->DRAW_LIST()[6]->m_Image.get()), Color(1, 1, 1, 0.5f));  // slot 8: as it was
    EXPECT_EQ(track->CACHE_COUNT(), 0u);
    track->BuildTrackData(TEAM_TYPE::eTM_AWAY, true);
    ASSERT_EQ(track->DRAW_LIST().size(), 1u);
    EXPECT_EQ(track->CACHE_COUNT(), 9u);
    track->AllClear();
    EXPECT_TRUE(track->DRAW_LIST().empty());
    EXPECT_TRUE(track->TRACK_LIST(0).empty());
    EXPECT_EQ(track->CACHE_COUNT(), 10u);
}

// With the cache short of marks fewer are drawn, and the numbers still follow the list positions.
TEST_F(PitchTrackLayoutTest, AShortCacheDrawsFewerMarksNumberedByTheirPlace) {
    for (int i = 0; i < 4; ++i) track->AddTrackData(0, 0, Vector3::zero());
    std::vector<PitchTrackData*> taken;
    for (int i = 0; i < 8; ++i) taken.push_back(track->PopFromCache());
    track->BuildTrackData(TEAM_TYPE::eTM_AWAY, false);
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"num_1", "num_2"}));
    EXPECT_EQ(track->PopFromCache(), nullptr);
    EXPECT_EQ(PitchTrack::GetNumberImage(11), "");
    EXPECT_EQ(PitchTrack::GetNumberImage(0), "num_0");
}

// The bats: showing the left one hides the right one, but a left bat already shown changes nothing.
TEST_F(PitchTrackLayoutTest, TheTwoBatImagesShowOneAtATime) {
    track->SetActive(SZ::Bat_Left, true);
    EXPECT_TRUE(Shown(SZ::Bat_Left));
    EXPECT_FALSE(Shown(SZ::Bat_Right));
    track->m_Bat_Right->SetActive(true);  // shown from elsewhere
    track->SetActive(SZ::Bat_Left, true);
    EXPECT_TRUE(Shown(SZ::Bat_Right));
    track->SetActive(SZ::Bat_Right, false);
    EXPECT_FALSE(Shown(SZ::Bat_Right));
    EXPECT_TRUE(Shown(SZ::Bat_Left));
}

// The bat tilts 20 degrees at the zone's bottom (and below), none at its top (and above), negated
// for a right-handed batter.
TEST_F(PitchTrackLayoutTest, TheBatTiltsByTheContactPointsHeightInTheZone) {
    struct Case {
        float y;
        bool left;
        float angle;
    };
    // Without a rule table the zone runs from 0.45 to 1.05.
    for (const Case& c : {Case{0.0f, true, 20.0f}, Case{0.45f, true, 20.0f}, Case{0.75f, true, 10.0f},
                          Case{2.0f, true, 0.0f}, Case{0.0f, false, -20.0f}, Case{0.75f, false, -10.0f}}) {
        track->ApplyBatRotate(Vector3(0.0f, c.y, 0.0f), c.left);
        float z = track->m_Bat->transform()->localEulerAngles().z;
        if (z > 180.0f) z -= 360.0f;
        EXPECT_NEAR(z, c.angle, 1e-3f) << c.y << " " << c.left;
    }
}

// The release tint of the backdrop (alpha 0.15) and the contact area (alpha 0.7); none is white.
TEST_F(PitchTrackLayoutTest, TheReleaseGradeTintsTheBackdropAndTheContactArea) {
    struct Case {
        int32_t grade;
        Color back, area;
    };
    for (const Case& c : {Case{0, Color(1, 0, 0.2f, 0.15f), Color(1, 0, 0.2f, 0.7f)},
                          Case{1, Color(0, 1, 0.2f, 0.15f), Color(0, 1, 0.2f, 0.7f)},
                          Case{2, Color(0, 0.5f, 1, 0.15f), Color(0, 0, 1, 0.7f)},
                          Case{3, Color(0.5f, 0.2f, 1, 0.15f), Color(0.5f, 0.2f, 1, 0.7f)},
                          Case{-1, Color(1, 1, 1, 0.15f), Color(1, 1, 1, 0.7f)}}) {
        track->ApplyContactColorByRelease(c.grade);
        EXPECT_EQ(LookColor(track->m_StrikeZoneBatterBack.get()), c.back) << c.grade;
        EXPECT_EQ(LookColor(track->m_ContactColor.get()), c.area) << c.grade;
    }
}

// The marker's sprite changes only with its kind; a kind already in use leaves the sprite alone.
TEST_F(PitchTrackLayoutTest, TheAimImageChangesOnlyWithItsKind) {
    track->UpdateAimImage(AIM_IMAGE::eAI_BATTER_HIT);
    EXPECT_EQ(track->AIM_SPRITE(), "aim_guide_2");
    track->UpdateAimImage(AIM_IMAGE::eAI_NONE);
    EXPECT_EQ(track->AIM_SPRITE(), "aim_guide_2");
    track->UpdateAimImage(AIM_IMAGE::eAI_PITCHER);
    EXPECT_EQ(track->AIM_SPRITE(), "aim_guide_3");
    EXPECT_EQ(track->AIM_IMAGE_TYPE(), AIM_IMAGE::eAI_PITCHER);
}

// The timing ring: shown, it shrinks by each frame's time over its second, both ellipses at its
// scale, restarts once the second is up, and stops where it is.
TEST_F(PitchTrackLayoutTest, TheTimingRingShrinksOverItsSecondAndStopsWhereItIs) {
    AimController* aim = track->AIM_CONTROL();
    ASSERT_NE(aim, nullptr);
    track->ForceUpdatePitcherAim();
    EXPECT_FLOAT_EQ(track->GetAimRate(), 1.0f);  // not running before it is shown
    track->SetActive(SZ::AimControl, true);
    EXPECT_TRUE(aim->m_AimLine->gameObject()->activeSelf());
    engine::Time::BeginFrame();  // a frame of 1/60 s
    for (int i = 0; i < 30; ++i) track->ForceUpdatePitcherAim();
    EXPECT_NEAR(track->GetAimRate(), 0.5f, 1e-4f);
    EXPECT_NEAR(aim->m_AimLine->SCALE_TIME(), 0.5f, 1e-4f);
    EXPECT_NEAR(aim->m_AimBackground->SCALE_TIME(), 0.5f, 1e-4f);
    // The frame that reaches the second shows a scale at (or a little below) 0; the next starts again.
    float last = track->GetAimRate();
    int frames = 0;
    while (frames < 40) {
        track->ForceUpdatePitcherAim();
        ++frames;
        if (track->GetAimRate() > last) break;
        last = track->GetAimRate();
    }
    EXPECT_GE(frames, 31);  // the sum of sixty 1/60 s steps may fall a hair short of 1
    EXPECT_LE(frames, 32);
    EXPECT_NEAR(last, 0.0f, 1.0f / 60.0f + 1e-4f);
    EXPECT_NEAR(track->GetAimRate(), 1.0f - 1.0f / 60.0f, 1e-4f);
    track->StopAim();
    track->ForceUpdatePitcherAim();
    EXPECT_NEAR(track->GetAimRate(), 1.0f - 1.0f / 60.0f, 1e-4f);
    track->ForceUpdateBatterAim(0.25f);
    EXPECT_FLOAT_EQ(aim->m_AimLine->SCALE_TIME(), 0.25f);
}

}  // namespace
}  // namespace ballpark::test
