/*
 * Drives the emoticon fader frame by frame and reads back its state, its image's alpha and whether
 * its object is active. SetFadeInOut takes the fade-in, hold and fade-out times in seconds, then
 * the frame loop moves the fader from fade-in to hold to fade-out and back to none. The fixture's
 * reset of scene, clock and registry matters because they are global and would carry over between
 * tests. The last test reaches the same fader through a click on the sample component.
 */
#include "ui/framework/DelayActiveFade_UGUI.h"

#include <gtest/gtest.h>

#include "engine/loop/PlayerLoop.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "ui/framework/UGUISample.h"

namespace ballpark {
namespace {

// An emoticon image with its fader; the registry's update step is the fixed 0.02 s.
class FadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene::Reset();
        engine::Time::Reset();
        R27_GLOBAL::Release();
        TINFO::Release();
        GAME_OPTION_MANAGER::ResetToInitialValues();
        GAME_OPTION_MANAGER::USE_FIXED_UPDATE(true);
        go = GameObject::Create("Emoticon");
        image = go->AddComponent<engine::Image>();
        fader = go->AddComponent<DelayActiveFade_UGUI>();
    }
    void TearDown() override {
        engine::Scene::Reset();
        engine::Time::Reset();
        R27_GLOBAL::Release();
    }
    float alpha() const { return image->color().a; }

    GameObject* go = nullptr;
    engine::Image* image = nullptr;
    DelayActiveFade_UGUI* fader = nullptr;
};

TEST_F(FadeTest, HiddenEmoticonFadesInHoldsFadesOutAndHides) {
    go->SetActive(false);
    fader->SetFadeInOut(0.5f, 5.0f, 0.5f);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(alpha(), 0.0f);
    // 0.26 s of a 0.5 s fade-in gives 0.26 / 0.5 = 0.52, so alpha rises linearly with time.
    engine::PlayerLoop::RunFrames(13);  // 0.26 s
    EXPECT_NEAR(alpha(), 0.52f, 1e-3f);
    engine::PlayerLoop::RunFrames(13);  // past 0.5 s: held at 1
    EXPECT_EQ(fader->m_eState, DelayActiveFade_UGUI::E_STATE::eST_KEEP);
    EXPECT_EQ(alpha(), 1.0f);
    engine::PlayerLoop::RunFrames(250);  // 5 s later, still held
    EXPECT_EQ(alpha(), 1.0f);
    // After 291 frames, 5.82 s in all, the 5 s hold is over but the 0.5 s fade-out is still under
    // way.
    engine::PlayerLoop::RunFrames(15);
    EXPECT_EQ(fader->m_eState, DelayActiveFade_UGUI::E_STATE::eST_FADE_OUT);
    EXPECT_LT(alpha(), 1.0f);
    // 30 frames are 0.6 s, longer than the whole fade-out, so the object must be hidden by now.
    engine::PlayerLoop::RunFrames(30);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(fader->m_eState, DelayActiveFade_UGUI::E_STATE::eST_NONE);
    EXPECT_EQ(alpha(), 0.0f);
}

TEST_F(FadeTest, ShownEmoticonSkipsTheFadeInAndAStoppedClockHolds) {
    // The object is already active, so the state goes straight to the hold without a frame being
    // run.
    fader->SetFadeInOut(0.5f, 0.0f, 0.5f);
    EXPECT_EQ(fader->m_eState, DelayActiveFade_UGUI::E_STATE::eST_KEEP);
    engine::Time::timeScale(0.0f);  // the update step is 0
    engine::PlayerLoop::RunFrames(100);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(fader->m_eState, DelayActiveFade_UGUI::E_STATE::eST_KEEP);
    engine::Time::timeScale(1.0f);
    engine::PlayerLoop::RunFrames(40);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(FadeTest, SampleRegistersAsPlayManagerAndStartsTheFade) {
    GameObject* host = GameObject::Create("Sample");
    auto* sample = host->AddComponent<UGUISample>();
    EXPECT_EQ(R27_GLOBAL::TPLAY_MANAGER(), sample);
    sample->m_UGUI = fader;
    go->SetActive(false);
    sample->OnClickEmoticonFadeStart();
    EXPECT_EQ(fader->m_fKeepTime, 5.0f);
    EXPECT_EQ(fader->m_eState, DelayActiveFade_UGUI::E_STATE::eST_FADE_IN);
}

}  // namespace
}  // namespace ballpark
