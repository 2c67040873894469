// The group base on the stepped clock: the creation and hide-and-destroy steps frame by frame, the
// timed waits, and a hidden group's frozen queue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Console.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiDump.h"
#include "foundation/BTC_TYPE.h"
#include "support/TestTempDir.h"
#include "support/ui/UIManagerScene.h"

namespace ballpark {
namespace {

using engine::LogLevel;

class TPUIGroupTest : public test::UIManagerScene {
protected:
    // Frames from creation until the group takes eUE_UI_INITIALIZE_END.
    static constexpr int kReadyFrames = 15;

    // The review popup's row (upper canvas, "UIPrefabs/UpperUIReviewPopup", sibling 1200) made
    // with a test group.
    test::TestGroup* AddReview() {
        RegisterTestGroup(TPUI_GROUP::eTG_REVIEW_POPUP);
        ui->AddUIGroup(TPUI_GROUP::eTG_REVIEW_POPUP);
        return made;
    }
    float Alpha(const TPUIGroup* group) const {
        return group->ROOT()->gameObject()->GetComponent<CanvasGroup>()->alpha();
    }
    bool FadeShown() const { return At(lower, "InGameFadeBG")->activeSelf(); }
};

TEST_F(TPUIGroupTest, CreationFadesInLockedBehindBlackAndUnlocksOnInitializeEnd) {
    test::TestGroup* group = AddReview();
    ASSERT_NE(group, nullptr);
    ASSERT_NE(group->ROOT(), nullptr);
    EXPECT_EQ(group->ROOT()->gameObject()->name(), "UpperUIReviewPopup");
    EXPECT_EQ(group->ROOT()->parent(), upper->transform());
    EXPECT_TRUE(group->IsLocked());
    EXPECT_TRUE(FadeShown());
    EXPECT_EQ(group->PUSHED_UI_EVENT(), UI_EVENT::eUE_UI_INITIALIZE);

    // 0.2 s at 60 frames a second: the alpha climbs while locked; the wait ends on the first frame
    // past 0.2 s of the state timer, and 32 is taken the frame after.
    std::vector<float> alphas;
    int unlockedAt = 0;
    std::string midDump;
    for (int frame = 1; frame <= 20 && !unlockedAt; ++frame) {
        Frame();
        alphas.push_back(Alpha(group));
        if (frame == 5) midDump = engine::DumpScreen();
        if (!group->IsLocked()) unlockedAt = frame;
    }
    EXPECT_EQ(group->taken, (std::vector<int>{31, 32}));
    EXPECT_EQ(unlockedAt, kReadyFrames);
    EXPECT_FALSE(FadeShown());
    EXPECT_FLOAT_EQ(alphas.back(), 1.0f);
    for (size_t i = 1; i < alphas.size(); ++i) EXPECT_GE(alphas[i], alphas[i - 1]);
    EXPECT_LT(alphas.front(), 0.2f);
    EXPECT_NE(midDump.find("UpperUIReviewPopup alpha=0.5 interactable=false"), std::string::npos) << midDump;
    EXPECT_NE(midDump.find("  InGameFadeBG color=#000000FF\n"), std::string::npos) << midDump;
    const std::string endDump = engine::DumpScreen();
    EXPECT_NE(endDump.find("  UpperUIReviewPopup\n"), std::string::npos) << endDump;
    EXPECT_EQ(endDump.find("InGameFadeBG"), std::string::npos) << endDump;
}

TEST_F(TPUIGroupTest, HideAndDestroyRunsElevenTwelveThenTheManagerFreesTheSlotTheNextFrame) {
    test::TestGroup* group = AddReview();
    ui->SetCurrentUIGroup(TPUI_GROUP::eTG_REVIEW_POPUP);
    Frames(kReadyFrames);
    group->taken.clear();

    ui->HideUIGroup(TPUI_GROUP::eTG_REVIEW_POPUP, TPUIG_ACTION_EVENT::eTAE_HIDE_AND_DESTORY_ACTION);
    EXPECT_TRUE(group->IsLocked());
    int frames = 0;
    while (group->taken.size() < 2 && frames < 30) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(group->taken, (std::vector<int>{11, 12}));
    EXPECT_EQ(frames, kReadyFrames);
    EXPECT_FALSE(group->IsShow());
    EXPECT_FLOAT_EQ(Alpha(group), 0.0f);
    // The destroy request waits in the manager's queue: the slot is still held.
    EXPECT_TRUE(ui->FindUI(TPUI_GROUP::eTG_REVIEW_POPUP));
    EXPECT_EQ(ui->PendingUIEvents(), 1u);

    Frame();
    EXPECT_FALSE(ui->FindUI(TPUI_GROUP::eTG_REVIEW_POPUP));
    EXPECT_EQ(ui->CURR_UI(), nullptr);  // never a destroyed group
    EXPECT_EQ(ui->CURR_UI_TYPE(), TPUI_GROUP::eTG_MAX);
    EXPECT_EQ(At(upper, "UpperUIReviewPopup"), nullptr);
}

TEST_F(TPUIGroupTest, AnEventPushedByTheHandlerIsTakenInTheSameBaseStep) {
    test::TestGroup* group = AddReview();
    group->chainOn = UI_EVENT::eUE_UI_INITIALIZE;
    group->chainTo = UI_EVENT::eUE_PAGE_CHANGE_COMPLETE;
    Frame();
    EXPECT_EQ(group->taken, (std::vector<int>{31, 30}));
    EXPECT_EQ(group->QUEUED_UI_EVENTS(), 0u);
}

TEST_F(TPUIGroupTest, MillisecondParameters) {
    struct Case {
        float seconds;
        uint32_t ms;
    };
    for (const Case& c : {Case{0.2f, 200}, Case{0.0005f, 0}, Case{1.5f, 1500}, Case{0.0f, 0}, Case{-1.0f, 0}})
        EXPECT_EQ(TPUIGroup::ConvUIParam2Float(c.seconds), c.ms) << c.seconds;
    test::TestGroup group(TPUI_GROUP::eTG_OPTION);
    group.PushUIEvent(UI_EVENT::eUE_PAGE_CHANGE, 200);
    group.UpdateBase();
    EXPECT_FLOAT_EQ(group.GetUIParam2Float(), 0.2f);
}

// A wait of 0 is over once the timer moved at all: on the stepped clock real time stands still
// within a frame, so the follow-up is pushed by the next frame's OnUpdate and taken the frame after.
TEST_F(TPUIGroupTest, AWaitOfZeroFiresOnTheNextFramesUpdate) {
    test::TestGroup* group = AddReview();
    Frames(kReadyFrames);
    group->taken.clear();
    group->PushUIEvent(UI_EVENT::eUE_PAGE_CHANGE, 0);
    Frame();
    EXPECT_EQ(group->PUSHED_UI_EVENT(), UI_EVENT::eUE_PAGE_CHANGE);
    Frame();
    EXPECT_EQ(group->PUSHED_UI_EVENT(), UI_EVENT::eUE_PAGE_CHANGE_COMPLETE);
    Frame();
    EXPECT_EQ(group->taken, (std::vector<int>{29, 30}));
}

TEST_F(TPUIGroupTest, ASecondEventTakenInTheSameFrameDropsTheWait) {
    test::TestGroup* group = AddReview();
    Frames(kReadyFrames);
    group->taken.clear();
    group->PushUIEvent(UI_EVENT::eUE_PAGE_CHANGE, 100);
    group->PushUIEvent(UI_EVENT::eUE_SETTING_CLOSE, 0);
    Frames(30);
    EXPECT_EQ(group->taken, (std::vector<int>{29, 37}));
    EXPECT_EQ(group->CUI_EVENT(), UI_EVENT::eUE_SETTING_CLOSE);
}

TEST_F(TPUIGroupTest, AHiddenGroupKeepsItsQueueAndFinishesAPendingWaitWhenShownAgain) {
    test::TestGroup* group = AddReview();
    Frames(kReadyFrames);
    group->taken.clear();
    group->PushUIEvent(UI_EVENT::eUE_PAGE_CHANGE, 100);
    Frame();  // the wait of 0.1 s starts
    group->ROOT()->gameObject()->SetActive(false);
    Frames(20);
    EXPECT_EQ(group->PUSHED_UI_EVENT(), UI_EVENT::eUE_PAGE_CHANGE);  // no step ran

    ui->ShowUIGroup(TPUI_GROUP::eTG_REVIEW_POPUP, TPUIG_ACTION_EVENT::eTAE_SHOW_NORMAL);
    Frame();  // the time has passed: the first step completes the wait
    EXPECT_EQ(group->PUSHED_UI_EVENT(), UI_EVENT::eUE_PAGE_CHANGE_COMPLETE);
    Frame();
    EXPECT_EQ(group->taken, (std::vector<int>{29, 30}));

    ui->HideUIGroup(TPUI_GROUP::eTG_REVIEW_POPUP, TPUIG_ACTION_EVENT::eTAE_HIDE_NORMAL);
    Frame();  // the completion is taken while still shown, and hides the group
    ASSERT_FALSE(group->IsShow());
    group->PushUIEvent(UI_EVENT::eUE_SETTING_CLOSE, 0);
    Frames(5);
    EXPECT_EQ(group->QUEUED_UI_EVENTS(), 1u);
    ui->ShowUIGroup(TPUI_GROUP::eTG_REVIEW_POPUP, TPUIG_ACTION_EVENT::eTAE_SHOW_NORMAL);
    Frame();
    EXPECT_EQ(group->taken, (std::vector<int>{29, 30, 10, 37}));
}

TEST_F(TPUIGroupTest, AMissingTemplateIsLoggedAndTheGroupNeverShows) {
    engine::ConsoleCapture console;
    // The templates are looked up in a folder that has none.
    const test::TestTempDir noTemplates("no-templates");
    engine::Resources::root(noTemplates.str());
    RegisterTestGroup(TPUI_GROUP::eTG_RANK_LIST);
    ui->AddUIGroup(TPUI_GROUP::eTG_RANK_LIST);
    EXPECT_TRUE(console.Contains(LogLevel::Error, "     LoadedObject   go == null UIPrefabs/UpperUIRankingPopup"));
    ASSERT_TRUE(ui->FindUI(TPUI_GROUP::eTG_RANK_LIST));
    EXPECT_FALSE(made->IsShow());
    Frames(3);
    EXPECT_TRUE(made->taken.empty());
}

TEST_F(TPUIGroupTest, APressWithoutHandlingIsLoggedWithTheControlName) {
    struct Plain : TPUIGroup {
        TPUI_GROUP UI_GROUP() const override { return TPUI_GROUP::eTG_OPTION; }
    } group;
    engine::ConsoleCapture console;
    group.OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_POPUP_OK));
    EXPECT_TRUE(console.Contains(LogLevel::Error, "버튼 핸들링이 없습니다. 버튼타입 = eBTC_POPUP_OK"));
}

}  // namespace
}  // namespace ballpark
