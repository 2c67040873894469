// The inning transition overlay from the shipped resource: loaded once into a canvas, filled with
// the inning's number and the half's arrow, shown with its video from the start, faded out, hidden
// and destroyed.
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Application.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/render/RenderTexture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/VideoPlayer.h"
#include "support/ui/ShippedAssetsFixture.h"
#include "ui/framework/TransitionManager.h"
#include "ui/framework/UGUITweener.h"
#include "ui/framework/VideoPlayerController.h"

namespace ballpark {
namespace {

// Gives each test an unloaded manager and a canvas that already has one child. The helpers below
// read the loaded overlay by path, so they may be called only after LoadTransition() has
// succeeded.
class TransitionManagerTest : public test::ShippedAssetsFixture {
protected:
    void SetUp() override {
        ShippedAssetsFixture::SetUp();
        m_canvas = GameObject::Create("LowerUI");
        m_canvas->AddComponent<engine::Canvas>();
        // This child takes index 0. In the tests below a canvas count of 2 after loading therefore
        // means one overlay, and a count of 1 means that nothing was added.
        GameObject::Create("Screen", m_canvas->transform())->AddComponent<RectTransform>();
    }
    // Gives null for a path that is not found, but the overlay itself must be loaded because
    // TransitionObject() is dereferenced first.
    GameObject* Part(const char* path) const {
        Transform* t = m_transition.TransitionObject()->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    engine::VideoPlayer* Video() const { return Part("VideoPlayer")->GetComponent<engine::VideoPlayer>(); }
    float ArrowAngle() const { return Part("VideoPlayer/Image_arrow")->transform()->localEulerAngles().z; }
    std::string Number() const {
        auto sprite = Part("VideoPlayer/Image_Number")->GetComponent<engine::Image>()->sprite();
        // An image without a sprite reads as "none", so a sprite that was not set fails as a plain
        // name mismatch.
        return sprite ? sprite->name() : "none";
    }

    GameObject* m_canvas = nullptr;
    TransitionManager m_transition;
};

// The argument counts half innings from 0: the number is half / 2 + 1 and the arrow follows
// whether the half is even or odd. Half 5 gives 5 / 2 + 1 = 3 and, being odd, 270 degrees; half 16
// gives inning 9 and 90 degrees.
TEST_F(TransitionManagerTest, FillDataSetsTheInningsNumberAndTheHalfsArrow) {
    m_transition.LoadTransition(m_canvas->transform());
    ASSERT_TRUE(m_transition.IsLoaded());
    struct Case {
        int32_t half;
        const char* number;
        float angle;  // 0..360
    };
    // In this order on one overlay, as a match fills it: the arrow is set each time, not turned on.
    for (Case c : {Case{16, "inning_9", 90.0f}, Case{17, "inning_9", 270.0f}, Case{0, "inning_1", 90.0f},
                   Case{5, "inning_3", 270.0f}, Case{17, "inning_9", 270.0f}}) {
        m_transition.FillData(c.half);
        EXPECT_EQ(Number(), c.number) << c.half;
        EXPECT_NEAR(ArrowAngle(), c.angle, 1e-3f) << c.half;
    }
}

TEST_F(TransitionManagerTest, TheOverlayLoadsOnceShowsItsVideoFromTheStartAndHides) {
    m_transition.LoadTransition(m_canvas->transform());
    RectTransform* overlay = m_transition.TransitionObject();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->transform()->parent(), m_canvas->transform());
    EXPECT_EQ(overlay->transform()->GetSiblingIndex(), 1);
    // Loading again while loaded must keep the overlay: the same pointer and an unchanged child
    // count show that no second copy was made.
    m_transition.LoadTransition(m_canvas->transform());
    EXPECT_EQ(m_transition.TransitionObject(), overlay);
    EXPECT_EQ(m_canvas->transform()->childCount(), 2);

    // Its first run points the player at the file, prepares it and hides the video object.
    engine::PlayerLoop::RunFrame();
    EXPECT_TRUE(overlay->gameObject()->activeSelf());
    EXPECT_FALSE(Part("VideoPlayer")->activeSelf());
    EXPECT_EQ(Video()->url(), engine::Application::streamingAssetsPath() + "/SceneTransition.mp4");
    EXPECT_TRUE(Video()->isPrepared());

    // Shown, after another screen came on top: last again, the video from time 0 with no old frame.
    GameObject::Create("Later", m_canvas->transform());
    engine::RenderTexture target(64, 32);
    target.Create();
    Video()->targetTexture(&target);
    // Moved off 0 so that the check after ActiveTransition() proves a rewind.
    Video()->time(3.5);
    m_transition.ActiveTransition();
    // The order was Screen, overlay, Later; moving the overlay to the end gives it index 2.
    EXPECT_EQ(overlay->transform()->GetSiblingIndex(), 2);
    EXPECT_TRUE(Part("VideoPlayer")->activeInHierarchy());
    EXPECT_TRUE(Video()->isPlaying());
    EXPECT_EQ(Video()->time(), 0.0);
    // The target was created above, so this shows that activating released it together with the
    // frame it held.
    EXPECT_FALSE(target.IsCreated());

    m_transition.DeActiveTransition();
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
    EXPECT_FALSE(Part("VideoPlayer")->activeSelf());

    m_transition.Clear();
    EXPECT_FALSE(m_transition.IsLoaded());
    // Screen and Later remain. No frame runs between Clear() and this count, so the overlay has to
    // leave the canvas at once.
    EXPECT_EQ(m_canvas->transform()->childCount(), 2);
    m_transition.ActiveTransition();  // nothing loaded: nothing happens
    m_transition.FillData(3);
    m_transition.HideEffect();
    EXPECT_EQ(m_canvas->transform()->childCount(), 2);
    m_transition.LoadTransition(m_canvas->transform());
    EXPECT_TRUE(m_transition.IsLoaded());
}

// The overlay's first run normally hides the video object. When ActiveTransition() comes before
// that run, it must still set the url and prepare the player, but leave the video visible.
TEST_F(TransitionManagerTest, AnOverlayShownInTheFrameItLoadedKeepsItsVideoShown) {
    m_transition.LoadTransition(m_canvas->transform());
    m_transition.ActiveTransition();
    engine::PlayerLoop::RunFrame();
    EXPECT_TRUE(Part("VideoPlayer")->activeSelf());
    EXPECT_TRUE(Video()->isPrepared());
    EXPECT_FALSE(Video()->url().empty());
}

TEST_F(TransitionManagerTest, HideEffectFadesTheOverlayOutInAFifthOfASecondAndHidesIt) {
    m_transition.LoadTransition(m_canvas->transform());
    m_transition.ActiveTransition();
    engine::PlayerLoop::RunFrame();
    auto* group = m_transition.TransitionObject()->GetComponent<engine::CanvasGroup>();
    m_transition.HideEffect();
    engine::PlayerLoop::RunFrames(6);  // 0.1 s
    // Halfway through the 0.2 s fade; the wide band leaves room for easing and for the frame on
    // which the fade starts.
    EXPECT_GT(group->alpha(), 0.2f);
    EXPECT_LT(group->alpha(), 0.6f);
    EXPECT_TRUE(m_transition.TransitionObject()->gameObject()->activeSelf());
    // 13 frames in all, about 0.217 s at 60 a second, which is just past the end of the fade.
    engine::PlayerLoop::RunFrames(7);
    EXPECT_FALSE(m_transition.TransitionObject()->gameObject()->activeSelf());
}

TEST_F(TransitionManagerTest, AMissingResourceLeavesNothingLoaded) {
    engine::Resources::root(BALLPARK_SOURCE_DIR "/tests");
    m_transition.LoadTransition(m_canvas->transform());
    EXPECT_FALSE(m_transition.IsLoaded());
    EXPECT_EQ(m_canvas->transform()->childCount(), 1);
}

TEST_F(TransitionManagerTest, ClearingARenderTextureLeavesItTransparentAndTheTargetAsItWas) {
    engine::RenderTexture texture(4, 4), other(2, 2);
    // Filled with a non-zero value first, so that reading 0 everywhere proves the clear.
    texture.pixels().assign(texture.pixels().size(), 200);
    // A different target is active during the call, so clearing has to switch targets and then put
    // this one back.
    engine::RenderTexture::active(&other);
    TransitionManager::ClearOutRenderTexture(&texture);
    for (std::uint8_t v : texture.pixels()) ASSERT_EQ(v, 0);
    EXPECT_EQ(engine::RenderTexture::active(), &other);
    // The active target is a local of this test, so it is unset before it goes out of scope.
    engine::RenderTexture::active(nullptr);
}

}  // namespace
}  // namespace ballpark
