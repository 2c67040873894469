// The match's render resolution: the scale by quality in float32, the cameras' side of a change,
// and the camera aspect component.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "ui/framework/RenderScaleOutlet.h"
#include "ui/framework/ResolutionManager.h"

namespace ballpark {
namespace {

// Records what the resolution side asks of the cameras: released counts the calls, and volume
// keeps the last value passed, so a test can tell a repeated call from a changed state.
struct Cameras : RenderScaleOutlet {
    void ReleaseCaptureImage() override { ++released; }
    void SetPostProcessVolume(bool bActive) override { volume = bActive; }
    int released = 0;
    bool volume = false;
};

class ResolutionManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        resolution.SetOriginResolution(1080, 2340);
        resolution.RENDER_OUTLET(&cameras);
    }
    void TearDown() override {
        // Screen, QualitySettings and the quality option are reached through static calls and
        // outlive the fixture, so they are put back for the next test.
        engine::Screen::Reset();
        engine::QualitySettings::Reset();
        GAME_OPTION_MANAGER::QUALITY(0);
    }
    ResolutionManager resolution;
    Cameras cameras;
};

TEST_F(ResolutionManagerTest, TheScaledSizeByQualityConvertedTowardZero) {
    struct Row {
        int32_t quality;
        int width, height;
        bool volume;
    };
    // 0.7f lies just under 0.7: 1080 times it is about 755.99999, which rounds to 756 in float32
    // but would truncate to 755 in double. Qualities 7 and -1 take the same half scale as 0.
    for (const Row& r : {Row{1, 756, 1638, true}, Row{0, 540, 1170, false}, Row{7, 540, 1170, false},
                         Row{2, 1080, 2340, true}, Row{-1, 540, 1170, false}}) {
        // Cleared for each row, so a true read below was set by this row's call.
        cameras.volume = false;
        GAME_OPTION_MANAGER::QUALITY(static_cast<uint8_t>(r.quality));
        resolution.ApplyResolutionScale(r.quality);
        EXPECT_EQ(engine::Screen::width(), r.width) << r.quality;
        EXPECT_EQ(engine::Screen::height(), r.height) << r.quality;
        EXPECT_TRUE(engine::Screen::fullScreen());
        EXPECT_EQ(cameras.volume, r.volume) << r.quality;
    }
    EXPECT_EQ(cameras.released, 5);
    EXPECT_EQ(ResolutionManager::ScaleOfQuality(1), 0.7f);
    resolution.ApplyResolutionScale(1);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
}

TEST_F(ResolutionManagerTest, TheNativeSizeAfterAMatchSwitchesTheVolumeOffWhateverTheQuality) {
    GAME_OPTION_MANAGER::QUALITY(2);
    resolution.ApplyResolutionScale(2);
    ASSERT_TRUE(cameras.volume);
    resolution.SetResolutionScale(0.5f);
    resolution.ApplyResolutionScale();
    EXPECT_EQ(engine::Screen::width(), 540);
    resolution.ApplyOriginalScale();
    EXPECT_EQ(engine::Screen::width(), 1080);
    EXPECT_EQ(engine::Screen::height(), 2340);
    EXPECT_FALSE(cameras.volume);
    // Cameras that went are no longer asked.
    resolution.ForgetRenderOutlet(&cameras);
    // Each call with a quality released once in the first test, so a count of 3 here would mean
    // the forgotten cameras were still reached.
    resolution.ApplyResolutionScale(1);
    EXPECT_EQ(cameras.released, 2);
}

TEST(ScreenRatioTest, TheCameraOnItsObjectGetsFiveToThree) {
    GameObject* go = GameObject::Create("Camera");
    Camera* camera = go->AddComponent<Camera>();
    go->AddComponent<ScreenRatio>()->Start();
    EXPECT_FLOAT_EQ(camera->aspect(), 1.6666666f);
    Object::DestroyImmediate(go);
}

}  // namespace
}  // namespace ballpark
