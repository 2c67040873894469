// The pitcher-appearance set-ups: every fielder's status cleared, then the appearance motion under
// its camera, or the practice pitch with its camera, the plate umpire and the catcher's crouch; any
// other type changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/framework/TBAEActionScene.h"
#include "support/match/ActionPitchFixture.h"
#include "support/match/RecordingMatchServices.h"

namespace ballpark::test {
namespace {

using SR = SIPLAYER_ROLE;
using ST = TACTION_SCENE_TYPE;

class TBAEActionSceneTest : public ActionPitchFixture {
protected:
    void SetUp() override {
        ActionPitchFixture::SetUp();
        services.Install();
        matchUmpires = &umpires;
        Mode().umpires = &umpires;
        MotionLength(PMT::ePMT_P_THROW_2, 1.21f);
        // The shortstop is busy and the pitcher stands in his last pitch.
        BrainOf(F(SR::eSR_SSMAN)).DefWaitThrowCalc(1.0f);
        Pitcher().PlayAnimationForce(PMT::ePMT_P_THROW_END, 0.0f);
        Catcher().PlayAnimationForce(PMT::ePMT_C_WAIT, 0.0f);
    }
    void TearDown() override {
        services.Uninstall();
        ActionPitchFixture::TearDown();
    }
    // Whether the player's brain has nothing running and nothing queued.
    bool Idle(TBAEPlayer& p) { return BrainOf(p).CURR_STATUS() == S::eTBA_NONE && BrainOf(p).STATUS_LIST().empty(); }
    std::vector<S> Queue(TBAEPlayer& p) {
        std::vector<S> ids;
        for (const auto& s : BrainOf(p).STATUS_LIST()) ids.push_back(s->m_eStatus);
        return ids;
    }
    RecordingMatchServices services;
    RecordingUmpireCrew umpires{services};
    TBAEActionScene scene;
};

TEST_F(TBAEActionSceneTest, TheAppearanceShowsThePitchersMotionUnderItsCamera) {
    ASSERT_FALSE(Queue(F(SR::eSR_SSMAN)).empty());
    scene.SetSceneType(Play(), ST::eTAST_PITCHER_APP1);
    EXPECT_EQ(Pitcher().LAST_MOTION(), PMT::ePMT_P_APPEARANCE_01);
    Step();  // the clearing takes effect in the next step
    EXPECT_TRUE(Idle(F(SR::eSR_SSMAN)));
    EXPECT_TRUE(Idle(Pitcher()));
    EXPECT_EQ(Catcher().LAST_MOTION(), PMT::ePMT_C_WAIT);
    EXPECT_EQ(services.calls, std::vector<std::string>{"ActiveGameCamera eCT_PAPP eCA_INSTANCE 0 -1"});
}

TEST_F(TBAEActionSceneTest, ThePracticePitchFollowsItsWaitWithTheUmpireAndTheCatcherReady) {
    scene.SetSceneType(Play(), ST::eTAST_PITCHER_APP2);
    EXPECT_TRUE(Pitcher().UPDATE_THROW_POS());
    EXPECT_EQ(Catcher().LAST_MOTION(), PMT::ePMT_C_CATCH_READY_5);
    EXPECT_EQ(services.calls,
              (std::vector<std::string>{"ActiveGameCamera eCT_PIT_PRACTICE eCA_INSTANCE 0 -1", "MainUmpirePractice"}));
    // The pitcher waits half a second in his wait motion, then winds up for the practice pitch.
    EXPECT_EQ(Pitcher().LAST_MOTION(), PMT::ePMT_P_WAIT_2);
    ASSERT_EQ(Queue(Pitcher()), (std::vector<S>{S::eTBA_NONE, S::eTBA_PIT_PRACTICE_THROW_WAIT}));
    StepFor(0.48f);
    EXPECT_TRUE(Idle(F(SR::eSR_SSMAN)));
    EXPECT_EQ(BrainOf(Pitcher()).CURR_STATUS(), S::eTBA_PIT_PRACTICE_THROW_WAIT);
    StepFor(0.08f);
    EXPECT_EQ(BrainOf(Pitcher()).CURR_STATUS(), S::eTBA_PIT_PRACTICE_THROW_START);
    EXPECT_EQ(Pitcher().LAST_MOTION(), PMT::ePMT_P_THROW_2);
}

TEST_F(TBAEActionSceneTest, AnyOtherTypeChangesNothing) {
    scene.SetSceneType(Play(), static_cast<ST>(3));
    EXPECT_FALSE(Queue(F(SR::eSR_SSMAN)).empty());
    EXPECT_EQ(Pitcher().LAST_MOTION(), PMT::ePMT_P_THROW_END);
    EXPECT_TRUE(services.calls.empty());
}

}  // namespace
}  // namespace ballpark::test
