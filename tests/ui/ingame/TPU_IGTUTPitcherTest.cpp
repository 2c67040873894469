// The pitching lesson on the shipped tutorial template and on one that lacks a panel: one panel at a
// time, the last step's notice made opaque and its fade started, the finger image hidden on the
// finger-hide event, and a missing panel neither shown nor made current.
#include <gtest/gtest.h>

#include <string>

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "match/players/PLAY_EVENT.h"
#include "support/ui/ShippedWidgetOnCanvas.h"
#include "ui/framework/UGUITweener.h"
#include "ui/ingame/TPU_IGTUTPitcher.h"

namespace ballpark {
namespace {

using T = TUT_PITCHER_STEP;

class TPU_IGTUTPitcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::root(BALLPARK_SOURCE_DIR "/assets");
        m_root = test::ShippedWidgetOnCanvas("UIPrefabs/UIGroupQRB9TUTInGame");
        ASSERT_NE(m_root, nullptr);
        m_lesson.SetUIObject(m_root->transform());
    }
    void TearDown() override { engine::Resources::Reset(); }
    GameObject* At(const std::string& path) const { return m_root->transform()->Find(path)->gameObject(); }

    GameObject* m_root = nullptr;
    TPU_IGTUTPitcher m_lesson;
};

TEST_F(TPU_IGTUTPitcherTest, EachStepShowsItsOwnPanelOnlyAndThePitchButtonsSitWhereThePanelsHaveThem) {
    for (int step = 0; step < TPU_IGTUTPitcher::kSteps; ++step) {
        m_lesson.SetActiveTutStep(static_cast<T>(step));
        EXPECT_EQ(m_lesson.CURR_STEP(), static_cast<T>(step));
        for (int n = 1; n <= TPU_IGTUTPitcher::kSteps; ++n)
            EXPECT_EQ(At("TPStep" + std::to_string(n))->activeSelf(), n == step + 1) << step << " " << n;
        const TPUIObject* widget = m_lesson.STEP(step).uiObject.get();
        const bool buttons = step == 1 || step == 2 || step >= 5;
        EXPECT_EQ(widget && widget->GetUIType() == TPUI_TYPE::eTUIT_IG_BALLTYPE, buttons) << step;
    }
}

TEST_F(TPU_IGTUTPitcherTest, TheLastStepMakesItsNoticeOpaqueAndStartsItsFade) {
    engine::Text* notice = m_lesson.STEP(8).dlgText.get();
    ASSERT_NE(notice, nullptr);
    notice->color(Color(1, 1, 1, 0.25f));
    auto* fade = notice->gameObject()->GetComponent<UGUITweenAlpha>();
    ASSERT_FALSE(fade->enabled());
    m_lesson.SetActiveTutStep(T::eTUTP_STEP9);
    EXPECT_FLOAT_EQ(notice->color().a, 1.0f);
    EXPECT_TRUE(fade->enabled());
    m_lesson.SetActiveTutStep(T::eTUTP_STEP1);  // no pitch track: the aim display is left alone
}

TEST_F(TPU_IGTUTPitcherTest, TheFingerHideEventHidesTheCurrentStepsFingerImage) {
    m_lesson.SetActiveTutStep(T::eTUTP_STEP3);
    GameObject* finger = At("TPStep3/BTGroup/BType0/Finger");
    m_lesson.OnPlayEvent(static_cast<int32_t>(PLAY_EVENT::ePE_TBA_STRIKE));
    EXPECT_TRUE(finger->activeSelf());
    m_lesson.OnPlayEvent(static_cast<int32_t>(PLAY_EVENT::ePE_TUT_FINGER_HIDE));
    EXPECT_FALSE(finger->activeSelf());
}

TEST(TPU_IGTUTPitcherMissingPanel, AStepWhosePanelTheTemplateLacksIsNeitherShownNorMadeCurrent) {
    GameObject* root = GameObject::Create("Root");
    for (const char* name : {"TPStep1", "TPStep2"}) GameObject::Create(name)->transform()->SetParent(root->transform(), false);
    TPU_IGTUTPitcher lesson;
    lesson.SetUIObject(root->transform());
    lesson.SetActiveTutStep(T::eTUTP_STEP2);
    lesson.SetActiveTutStep(T::eTUTP_STEP5);
    EXPECT_EQ(lesson.CURR_STEP(), T::eTUTP_STEP2);
    EXPECT_FALSE(root->transform()->Find("TPStep2")->gameObject()->activeSelf()) << "every present panel is hidden";
    lesson.FillData(T::eTUTP_STEP5);  // nothing to fill, nothing read
}

}  // namespace
}  // namespace ballpark
