// The aim and pitch-track objects: the registered scene objects and the aim displays at each stage
// of a plate appearance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/PlayerCard.h"
#include "engine/log/Console.h"
#include "foundation/R27_GLOBAL.h"
#include "match/physics/GObjectManager.h"
#include "match/physics/TBParameter.h"
#include "match/physics/AimPlayState.h"
#include "support/match/MatchFrameworkFixture.h"
#include "support/match/RecordingPitchTrack.h"

namespace ballpark::test {
namespace {

using BSM = BATTER_SWING_MODE;

// The play state as the aim displays read it: whether the user bats, the fielding side, the batter's
// card and the match level.
struct AimPlay : AimPlayState {
    // Both queries answer from the same flag, so a test switches sides by setting myTeamBats
    // alone.
    bool IsMyTeamAttack() const override { return myTeamBats; }
    bool MyTeamBats() const override { return myTeamBats; }
    TEAM_TYPE DefenseTeamType() const override { return TEAM_TYPE::eTM_HOME; }
    const PlayerCard* CurrentBatterCard() const override { return nullptr; }
    uint8_t MatchLevel() const override { return level; }
    bool myTeamBats = false;
    uint8_t level = 0;
};

class GObjectManagerTest : public MatchFrameworkFixture {
protected:
    void SetUp() override {
        MatchFrameworkFixture::SetUp();
        // Every row starts at 1, so a multiplier that a test does not set has no effect. The rows
        // set below get distinct values, which lets a result show which rule was used.
        std::vector<std::string> rules(124, "1");
        // The maximum stands one row before the minimum; swapping the two would make the contact
        // marker shrink as the stat rises.
        rules[50] = "3";    // contact max
        rules[51] = "1";    // contact min
        rules[106] = "0.5";  // predict mode
        rules[107] = "2";    // bunt mode
        rules[108] = "1.5";  // sudden bunt
        rules[109] = "0.25";  // bunt return
        LoadTables({{"TBL/SIRuleDefineTBL", rules}});
        track = engine::GameObject::Create("PitchTrack")->AddComponent<RecordingPitchTrack>();
        // The manager reaches the overlay through this global. The recorder put there writes each
        // call down as text, so the tests can compare both the calls and their order.
        TINFO::PITCH_TRACK(track);
        engine::GameObject* group = engine::GameObject::Create("GObjGroup");
        // The names are what the manager matches, and SoundManager is left out on purpose to give
        // the tests an empty slot.
        for (const char* name : {"THPoint", "IKPicker", "Mark"})
            objects.push_back(engine::GameObject::Create(name, group->transform()));
        // The group and its children must exist before this call, as the slots are filled from
        // them by name.
        ASSERT_TRUE(manager.Initilaize());
    }
    Vector3 Picker() const { return manager.GetObjectPosition(GOB::IKPicker); }

    RecordingPitchTrack* track = nullptr;
    std::vector<engine::GameObject*> objects;
    GObjectManager manager;
};

TEST_F(GObjectManagerTest, ObjectsAreRegisteredByNameAndTheMarkStartsHidden) {
    EXPECT_EQ(manager.GetObject(GOB::THPoint), objects[0]);
    EXPECT_EQ(manager.GetObject(GOB::IKPicker), objects[1]);
    EXPECT_EQ(manager.GetObject(GOB::SoundManager), nullptr);  // no such child: the slot is empty
    EXPECT_FALSE(objects[2]->activeSelf());
    manager.SetActive(GOB::SoundManager, false);  // an empty slot is skipped
    // The end marker of the enumeration is not a slot. Using it logs an error, whereas an empty
    // slot is passed over.
    manager.SetActive(GOB::eGOMax, true);
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "GObjectManager SetActive  eGOMax"));
    manager.SetObjectPosition(GOB::THPoint, Vector3(1, 2, 3));
    EXPECT_EQ(manager.GetObjectPosition(GOB::THPoint), Vector3(1, 2, 3));
    // Reading an empty slot gives the zero vector, so a caller cannot tell it from an object
    // standing at the origin.
    EXPECT_EQ(manager.GetObjectPosition(GOB::SoundManager), Vector3::zero());
}

TEST_F(GObjectManagerTest, TurnPrepareShowsTheBatterOnlyWhenTheUserBats) {
    AimPlay play;
    play.level = 11;  // every in-game help is on above level 10
    play.myTeamBats = true;
    manager.OnEnterTurnPrepare(play);
    EXPECT_EQ(Picker(), Vector3(0.0f, 0.7f, -1.4f));
    // The whole list is compared, so an added, dropped or reordered overlay call fails here even
    // if the final display would look the same.
    EXPECT_EQ(track->calls,
              (std::vector<std::string>{"ApplyContactColorByRelease -1", "SetActive StrikeZone 1",
                                        "SetActive PitcherBallPos 0", "BuildTrackData 1 1", "SetActive BContact 1",
                                        "SetActive Bat 1", "SetActive Bat_Right 1",
                                        "SetObjectPosition PitcherBallPos 0 0.75 0"}));
    // The recorder keeps adding to its list, so it is emptied to leave only the calls of the next
    // stage.
    track->calls.clear();
    play.level = 0;  // the pitch-track help off at this level (the registry's in-game UI grid is empty)
    play.myTeamBats = false;  // the user fields: bat sides are left as they are
    manager.OnEnterTurnPrepare(play);
    // With the help off, ClearTrackDrawList takes the place of BuildTrackData, and the contact and
    // bat displays are switched off. The strike zone is still shown and the ball marker still goes
    // back to the centre.
    EXPECT_EQ(track->calls, (std::vector<std::string>{"ApplyContactColorByRelease -1", "SetActive StrikeZone 1",
                                                      "SetActive PitcherBallPos 0", "ClearTrackDrawList",
                                                      "SetActive BContact 0", "SetActive Bat 0",
                                                      "SetObjectPosition PitcherBallPos 0 0.75 0"}));
}

// The size is (min + (max - min) * rate) * release * mode factor, here (1 + 2 * rate) * release *
// factor. Rate 0.5 with release 0.5 gives 2 * 0.5 = 1, and a bunt at full rate gives 3 * 2 = 6. A
// sudden bunt multiplies the bunt factor by its own, so it gives 3 * 2 * 1.5 = 9.
TEST_F(GObjectManagerTest, TheContactSizeScalesByRateReleaseAndSwingMode) {
    EXPECT_FLOAT_EQ(GObjectManager::ContactSize(0.0f, 1.0f, BSM::eBST_NORMAL_SWING), 1.0f);   // stat 60: the minimum
    EXPECT_FLOAT_EQ(GObjectManager::ContactSize(1.0f, 1.0f, BSM::eBST_NORMAL_SWING), 3.0f);   // stat 100: the maximum
    EXPECT_FLOAT_EQ(GObjectManager::ContactSize(1.5f, 1.0f, BSM::eBST_NORMAL_SWING), 4.0f);   // beyond: not clamped
    EXPECT_FLOAT_EQ(GObjectManager::ContactSize(0.5f, 0.5f, BSM::eBST_NORMAL_SWING), 1.0f);
    EXPECT_FLOAT_EQ(GObjectManager::ContactSize(1.0f, 1.0f, BSM::eBST_PREDICT_SWING), 1.5f);
    EXPECT_FLOAT_EQ(GObjectManager::ContactSize(1.0f, 1.0f, BSM::eBST_BUNT_SWING), 6.0f);
    EXPECT_FLOAT_EQ(GObjectManager::ContactSize(1.0f, 1.0f, BSM::eBST_BUNT_SUDDEN_SWING), 9.0f);  // 2 x 1.5
    EXPECT_FLOAT_EQ(GObjectManager::ContactSize(1.0f, 1.0f, BSM::eBST_BUNT_RETURN_SWING), 0.75f);
}

TEST_F(GObjectManagerTest, OnlyAPredictSwingNeverRecentresTheContactMarker) {
    PlayerCard batter;
    // The rate and the release scale are read from the live card and pitch parameters. The
    // expected size therefore follows them, and the test checks the wiring; the formula has its
    // own test above.
    const float rate = batter.GetPhysicsStatRate(NMPLAYER_STAT::E_CONTACT);
    const float release = TBParameter::CalcContactScaleByPitcherRelease(R27_GLOBAL::TB_PARAM()->PITCH_RELEASE());
    for (BSM mode : {BSM::eBST_NORMAL_SWING, BSM::eBST_PREDICT_SWING}) {
        track->calls.clear();
        manager.ApplyBattercontact(false, batter, mode, true);
        std::vector<std::string> expected;
        // A predict swing has its own aim point, so moving the marker to the centre would throw
        // that aim away. Only the scale call is expected then.
        if (mode != BSM::eBST_PREDICT_SWING) expected.push_back("SetObjectPosition BContact 0 0.75 0");
        expected.push_back("SetObjectScale BContact_Size " +
                           RecordingPitchTrack::F(GObjectManager::ContactSize(rate, release, mode)));
        EXPECT_EQ(track->calls, expected) << static_cast<int>(mode);
    }
    track->calls.clear();
    manager.ApplyBattercontact(true, batter, BSM::eBST_NORMAL_SWING, false);
    EXPECT_EQ(track->calls.size(), 1u);  // no recentring without the re-align flag
}

TEST_F(GObjectManagerTest, TheThrowMovesTheMarkersToTheFinalPointKeepingTheMarkersDepth) {
    // Gives the marker a depth of 0.3, which neither the centre position nor the picker uses, so
    // the list below can show that the throw keeps it. The call is recorded too, hence the clear
    // that follows.
    track->SetObjectPosition(E_SZONE_OBJECT::PitcherBallPos, Vector3(5, 5, 0.3f));
    track->calls.clear();
    manager.OnEnterThrow(AimPlay(), true);
    const Vector3 fin = R27_GLOBAL::TB_PARAM()->FIN_POS();
    EXPECT_EQ(track->calls,
              (std::vector<std::string>{"SetActive PitcherBallPos 1",
                                        "ApplyContactColorByRelease " +
                                            std::to_string(static_cast<int>(R27_GLOBAL::TB_PARAM()->PITCH_RELEASE())),
                                        "SetActive AimControl 0", "SetAimDirection 1",
                                        "SetObjectPosition PitcherBallPos " + RecordingPitchTrack::F(fin.x) + " " +
                                            RecordingPitchTrack::F(fin.y) + " 0.3"}));
    // The picker takes the same x and y as the marker but stays on its own plane at z = -1.4.
    EXPECT_EQ(Picker(), Vector3(fin.x, fin.y, -1.4f));
    track->calls.clear();
    manager.OnEnterThrowEnd(true);
    // Only the first and last calls are fixed for this stage: the aim control goes off first, and
    // the ball marker ends up visible.
    EXPECT_EQ(track->calls.front(), "SetActive AimControl 0");
    EXPECT_EQ(track->calls.back(), "SetActive PitcherBallPos 1");
    track->calls.clear();
    manager.OnEnter4BallThrowEnd();
    EXPECT_EQ(track->calls, (std::vector<std::string>{"SetActive StrikeZone 0", "SetActive PitcherBallPos 0"}));
    track->calls.clear();
    manager.ActivePitcherObject(true);
    EXPECT_EQ(track->calls, (std::vector<std::string>{"SetActive StrikeZone 1", "SetActive PitcherBallPos 1",
                                                      "SetObjectPosition PitcherBallPos 0 0.75 0"}));
}

TEST_F(GObjectManagerTest, WithoutTheOverlayTheStagesOnlyMoveThePicker) {
    // Only the global is cleared. The recorder itself still exists, so its empty list at the end
    // proves that no stage reached it by another way, and the calls in between must all cope with
    // a null overlay.
    TINFO::PITCH_TRACK(nullptr);
    AimPlay play;
    manager.OnEnterTurnPrepare(play);
    manager.OnEnterBatterApp();
    manager.OnEnterThrow(play, true);
    manager.OnEnterThrowEnd(true);
    manager.SetBatterPredictPosition(1, 1);
    EXPECT_TRUE(track->calls.empty());
}

}  // namespace
}  // namespace ballpark::test
