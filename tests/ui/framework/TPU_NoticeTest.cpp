// The notice strip lasts 3 seconds of the game clock: longer under a stopped clock.
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "support/ui/UIManagerScene.h"

namespace ballpark {
namespace {

class TPU_NoticeTest : public test::UIManagerScene {
protected:
    GameObject* Strip() const { return At(upper, "TPU_Notice"); }
    // Frames until the strip hides (at most the limit).
    int FramesShown(int limit) {
        int frames = 0;
        while (Strip()->activeSelf() && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }
};

TEST_F(TPU_NoticeTest, ANoticeHidesAfterThreeSecondsOfGameTime) {
    ui->ShowNotice("saved");
    EXPECT_TRUE(Strip()->activeSelf());
    EXPECT_EQ(At(upper, "TPU_Notice/Image/Text")->GetComponent<Text>()->text(), "saved");
    const int frames = FramesShown(400);
    EXPECT_GE(frames, 180);
    EXPECT_LE(frames, 182);
    EXPECT_EQ(Strip()->GetComponent<UITimeHide>()->m_fEndTime, 0.0f);
}

TEST_F(TPU_NoticeTest, AStoppedClockKeepsTheNoticeAndANewTextRestartsIt) {
    ui->ShowNotice("first");
    Frames(120);
    ui->ShowNotice("second");  // 3 s again from now
    EXPECT_GE(FramesShown(400), 180);

    ui->ShowNotice("paused");
    engine::Time::timeScale(0.0f);
    Frames(400);
    EXPECT_TRUE(Strip()->activeSelf());
    engine::Time::timeScale(1.0f);
    EXPECT_LE(FramesShown(400), 182);
}

TEST_F(TPU_NoticeTest, AStripThatWasNeverArmedHidesOnItsFirstFrame) {
    Frame();  // the game clock moves past 0
    ui->Notice()->SetActive(true);
    Frame();
    EXPECT_FALSE(Strip()->activeSelf());
}

}  // namespace
}  // namespace ballpark
