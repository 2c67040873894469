// The waiting-for-connection overlay stops the match clock while shown and gives back the time
// scale it found, and only when it stopped it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/time/Time.h"
#include "match/framework/TimeScaleManager.h"
#include "support/ui/UIManagerScene.h"

namespace ballpark {
namespace {

class TPU_WaitConnectionTest : public test::UIManagerScene {
protected:
    void SetUp() override {
        UIManagerScene::SetUp();
        auto timeScale = std::make_unique<TimeScaleManager>();
        timeScale->Initialize();
        TINFO::TIME_SCALE(std::move(timeScale));
    }
    TimeScaleManager& Scale() { return *TINFO::TIME_SCALE(); }
    GameObject* Overlay() const { return At(upper, "WaitConnection"); }
};

TEST_F(TPU_WaitConnectionTest, ShowingStopsTheClockAndHidingGivesBackTheScaleItFound) {
    Scale().ApplyTimeScale(E_TIME_SCALE::eTS_SLOW);
    const float slow = engine::Time::timeScale();
    ui->ShowWaitConnect("reconnecting");
    EXPECT_TRUE(ui->IsWaitConnectActive());
    EXPECT_EQ(At(upper, "WaitConnection/WaitMsg")->GetComponent<Text>()->text(), "reconnecting");
    EXPECT_FALSE(At(upper, "WaitConnection/MsgView")->activeSelf());
    EXPECT_EQ(Scale().LAST_TIME_SCALE(), E_TIME_SCALE::eTS_STOP);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);

    ui->ShowWaitConnect("still");  // shown twice: the scale found first is kept
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    ui->HideWaitConnect();
    EXPECT_FALSE(ui->IsWaitConnectActive());
    EXPECT_EQ(Scale().LAST_TIME_SCALE(), E_TIME_SCALE::eTS_SLOW);
    EXPECT_EQ(engine::Time::timeScale(), slow);
}

TEST_F(TPU_WaitConnectionTest, HidingAnOverlayThatIsNotShownLeavesTheTimeScale) {
    Scale().ApplyTimeScale(E_TIME_SCALE::eTS_FAST);
    ui->HideWaitConnect();
    EXPECT_EQ(Scale().LAST_TIME_SCALE(), E_TIME_SCALE::eTS_FAST);
    // Shown without the time scale (the matching lobby's buttons): hiding does not touch it either.
    ui->WAIT_CONNECT()->SetActive(true, false);
    ui->WAIT_CONNECT()->SetActive(false);
    EXPECT_EQ(Scale().LAST_TIME_SCALE(), E_TIME_SCALE::eTS_FAST);
}

TEST_F(TPU_WaitConnectionTest, TheOverlaySitsAtSibling10001OfTheUpperCanvas) {
    ui->ShowWaitConnect("x");
    EXPECT_EQ(Overlay()->transform()->GetSiblingIndex(), upper->transform()->childCount() - 1);
    // Without a time-scale manager it only shows and hides.
    TINFO::TIME_SCALE(nullptr);
    ui->HideWaitConnect();
    EXPECT_FALSE(Overlay()->activeSelf());
}

}  // namespace
}  // namespace ballpark
