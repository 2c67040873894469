// The ball path tool's pitcher and catcher on the procedural bodies: where they stand and what they
// play, the left-handed figure's release point, the throw motion's length as the release time and
// the catcher toggle.
#include "presentation/animation/devtools/BallToolFigures.h"

#include <gtest/gtest.h>

#include "foundation/BTC_TYPE.h"
#include "match/physics/devtools/BallToolScene.h"
#include "match/players/MOTION_CONVERT.h"
#include "presentation/animation/PlayerTemplate.h"

namespace ballpark {
namespace {

// Runs the ball tool scene with a pitcher and a catcher figure attached and works it through the
// tool's own toggles and buttons. The tool and the figures act on each other: toggles rebuild or
// hide a body, the pitcher's hand supplies the release point, and the throw motion's length
// decides when the ball leaves. Time passes only as the player loop runs frames, so the throw test
// counts frames to land before and after the release.
class BallToolFiguresTest : public test::BallToolScene {
protected:
    void BeforeFirstFrame(GameObject* host) override {
        // The templates go in before the component is added, so that they are there when the
        // figures load their bodies.
        PlayerTemplate::AddBuiltIn(*MOTION_CONVERT::AnimationTable());
        figures = host->AddComponent<BallToolFigures>();
    }
    static bool Plays(ObjectPlayer& figure, const char* state) {
        // A state counts as played while it is still being blended in: during a transition the
        // animator reports it as the next state, not the current one. A figure without an animator
        // plays nothing.
        const Animator* animator = figure.ANIMATOR();
        return animator && (animator->GetCurrentAnimatorStateInfo(0).IsName(state) ||
                            animator->GetNextAnimatorStateInfo(0).IsName(state));
    }
    void Toggle(BTC_TYPE control, bool on) { tool->OnValueChange(static_cast<int32_t>(control), on); }
    void Click(BTC_TYPE button) { tool->OnClick(static_cast<int32_t>(button)); }

    BallToolFigures* figures = nullptr;
};

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(BallToolFiguresTest, TheFiguresStandOnThePlateAndBehindHomePlateFacingItInTheirWaits) {
    EXPECT_EQ(tool->m_Figures, figures);
    ASSERT_NE(figures->PITCHER().POBJECT(), nullptr);
    ASSERT_NE(figures->CATCHER().POBJECT(), nullptr);
    ExpectNear(figures->PITCHER().GetPosition(), Vector3(0.0f, 0.0f, 18.44f));
    ExpectNear(figures->CATCHER().GetPosition(), Vector3(0.0f, 0.0f, -1.5f));
    // The two face each other along z: the pitcher looks down towards home plate, the catcher up
    // towards the mound.
    ExpectNear(figures->PITCHER().POBJECT()->transform()->forward(), Vector3(0.0f, 0.0f, -1.0f));
    ExpectNear(figures->CATCHER().POBJECT()->transform()->forward(), Vector3(0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(Plays(figures->PITCHER(), "P_RO_wait_1"));
    EXPECT_TRUE(Plays(figures->CATCHER(), "C_catch_wait_5"));

    Toggle(BTC_TYPE::eBTC_BALLTOOL_SHOW_CATCHER, false);
    EXPECT_FALSE(figures->CATCHER().POBJECT()->activeSelf());
    Toggle(BTC_TYPE::eBTC_BALLTOOL_SHOW_CATCHER, true);
    EXPECT_TRUE(figures->CATCHER().POBJECT()->activeSelf());
}

TEST_F(BallToolFiguresTest, ALeftHandedToggleBuildsTheLeftFigureWhoseLeftHandIsTheReleasePoint) {
    Click(BTC_TYPE::eBTC_BALLTOOL_UPDATE_THROW_POS);
    // Facing home is a half turn about y, which negates x and z: a hand at (0.3, 1.6, -0.1) in the
    // body's own space lands at -0.3 and 18.44 + 0.1 = 18.54.
    ExpectNear(tool->THROW_POSITION(), Vector3(-0.3f, 1.6f, 18.54f));  // the right hand, turned to face home

    // Kept to compare by identity: the same pointer afterwards means that no new body was built.
    GameObject* right = figures->PITCHER().POBJECT();
    Toggle(BTC_TYPE::eBTC_BALLTOOL_LP_SIDE, false);  // switching off changes nothing
    EXPECT_EQ(figures->PITCHER().POBJECT(), right);
    Toggle(BTC_TYPE::eBTC_BALLTOOL_LP_SIDE, true);
    EXPECT_EQ(tool->m_ePitcherHand, PITCHER_HAND::ePH_LP_SIDE);
    ASSERT_NE(figures->PITCHER().POBJECT(), nullptr);
    EXPECT_NE(figures->PITCHER().POBJECT()->name().find("MDefender_L"), std::string::npos)
        << figures->PITCHER().POBJECT()->name();
    Click(BTC_TYPE::eBTC_BALLTOOL_UPDATE_THROW_POS);
    // Only x changes sign against the right-handed figure; height and depth stay the same.
    ExpectNear(tool->THROW_POSITION(), Vector3(0.3f, 1.6f, 18.54f));
}

TEST_F(BallToolFiguresTest, AThrowWaitsForTheThrowClipAndEndsTheMotionAtTheRelease) {
    // The table row and the speed are entered before the throw is clicked.
    tool->m_TBLLoadFiled->text("1");
    Click(BTC_TYPE::eBTC_BALLTOOL_TBL_LOAD);
    tool->m_ThrowSpeed->text("120");
    Click(BTC_TYPE::eBTC_BALLTOOL_THROW_BALL);
    EXPECT_FLOAT_EQ(tool->m_fThrowMotionTime, 1.8f);  // the sample animation table's P_RO_throw_1
    EXPECT_TRUE(Plays(figures->PITCHER(), "P_RO_throw_1"));

    engine::PlayerLoop::RunFrames(100);  // 1.67 s: still in the motion
    EXPECT_FALSE(tool->m_ThrowBall);
    // Ten more frames make 110, about 1.83 s at 60 frames a second, just past the 1.8 s motion;
    // the ball is released and the pitcher has moved on to the end motion.
    engine::PlayerLoop::RunFrames(10);
    EXPECT_TRUE(tool->m_ThrowBall);
    EXPECT_TRUE(Plays(figures->PITCHER(), "P_RO_throw_end"));
}

}  // namespace
}  // namespace ballpark
