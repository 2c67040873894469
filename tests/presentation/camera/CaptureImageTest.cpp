// The capture component: the capture size by rate, the kept settings, and a capture's course from
// the attached copy to the finished texture, with the shared texture's reuse and release.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/loop/PlayerLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "presentation/camera/CaptureImage.h"
#include "support/RegistryFixture.h"

namespace ballpark {
namespace {

// Each test gets a camera with the capture component and a ball straight ahead, whose white dot in
// the middle of the picture tells a filled texture from an empty one.
class CaptureImageTest : public test::RegistryFixture {
public:
    void SetUp() override {
        test::RegistryFixture::SetUp();
        GameObject* object = GameObject::Create("GameCamera");
        camera = object->AddComponent<Camera>();
        capture = object->AddComponent<CaptureImage>();
        capture->m_MainCamera = camera;
        // Straight ahead of the camera, which looks along +z.
        GameObject* ball = GameObject::Create("Ball");
        ball->transform()->position({0, 0, 10});
        ball->AddComponent<Renderer>();
    }
    void TearDown() override {
        // The captured texture and the screen size are static and would carry over into the next
        // test. Release also needs the component, so both resets come before the base class takes
        // the scene down.
        capture->Release();
        engine::Screen::Reset();
        test::RegistryFixture::TearDown();
    }

    // The RGBA pixel at (x, y) from the top left.
    static const std::uint8_t* Pixel(const RenderTexture& texture, int x, int y) {
        // Rows follow each other with four bytes per pixel: (10, 10) in a texture 256 wide starts
        // at byte (10 * 256 + 10) * 4 = 10280. Nothing checks the range, so x and y must lie
        // inside the texture.
        return &texture.pixels()[(static_cast<size_t>(y) * texture.width() + x) * 4];
    }
    // All four channels must be full, so neither a cleared texture nor the background passes for
    // the ball.
    static bool IsDot(const RenderTexture& texture, int x, int y) {
        const std::uint8_t* p = Pixel(texture, x, y);
        return p[0] == 255 && p[1] == 255 && p[2] == 255 && p[3] == 255;
    }

    Camera* camera = nullptr;
    CaptureImage* capture = nullptr;
};

// Each side is divided and then goes to the nearest power of two: 1920 x 1080 at x2 is 960 x 540,
// which gives 1024 x 512, and 1280 x 720 at x4 is 320 x 180, which gives 256 x 128. None skips the
// rounding, but x1 does not, so 1280 x 720 becomes 1024 x 512.
TEST_F(CaptureImageTest, TheCaptureSizeIsTheCameraSizeDividedAndRoundedToAPowerOfTwo) {
    struct Case {
        DesamplingRate rate;
        int screenWidth, screenHeight, width, height;
    };
    const Case cases[] = {
        {DesamplingRate::x2, 1920, 1080, 1024, 512},
        {DesamplingRate::x4, 1280, 720, 256, 128},
        {DesamplingRate::None, 1280, 720, 1280, 720},
        {DesamplingRate::None, 1920, 1080, 1920, 1080},
        {DesamplingRate::x1, 1280, 720, 1024, 512},
        {DesamplingRate::x8, 4, 4, 1, 1},  // divided to nothing: still a pixel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rate));
        // The size is worked out inside Capture, so the resolution and the rate must both be set
        // before it.
        engine::Screen::SetResolution(c.screenWidth, c.screenHeight, true);
        capture->m_DesamplingRate = c.rate;
        capture->Capture();
        ASSERT_NE(CaptureImage::capturedTexture(), nullptr);
        EXPECT_EQ(CaptureImage::capturedTexture()->width(), c.width);
        EXPECT_EQ(CaptureImage::capturedTexture()->height(), c.height);
        // Running the frame finishes this capture, so the next case starts without one in
        // progress.
        engine::PlayerLoop::RunFrame();
    }
}

TEST_F(CaptureImageTest, TheEffectSettingsStayWithinTheirRanges) {
    EXPECT_EQ(capture->toneLevel(), 1.0f);
    EXPECT_EQ(capture->blur(), 0.0f);
    EXPECT_EQ(capture->effectColor(), Color::white());
    capture->toneLevel(1.5f);
    EXPECT_EQ(capture->toneLevel(), 1.0f);
    capture->toneLevel(-0.5f);
    EXPECT_EQ(capture->toneLevel(), 0.0f);
    capture->blur(-1.0f);
    EXPECT_EQ(capture->blur(), 0.0f);
    capture->blur(9.0f);
    EXPECT_EQ(capture->blur(), 4.0f);
    // NaN compares false with everything, so comparing against the limits alone may let it
    // through. It has to end up as 0.
    capture->blur(std::nanf(""));
    EXPECT_EQ(capture->blur(), 0.0f);
}

TEST_F(CaptureImageTest, ACaptureHoldsTheCamerasFrameAtTheEndOfTheFrame) {
    engine::Screen::SetResolution(1280, 720, true);
    capture->m_DesamplingRate = DesamplingRate::x4;  // 256 x 128
    // Capture only prepares: it makes the texture and attaches a command buffer to the camera. The
    // picture arrives when the frame runs, so the middle pixel isn't white yet.
    capture->Capture();
    EXPECT_EQ(capture->STATE(), CAPTURE_STATE::eCS_CAPTURING);
    RenderTexture* texture = CaptureImage::capturedTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->name(), "noeffect");
    EXPECT_EQ(camera->commandBufferCount(), 1);
    EXPECT_FALSE(IsDot(*texture, 128, 64));

    engine::PlayerLoop::RunFrame();
    EXPECT_EQ(capture->STATE(), CAPTURE_STATE::eCS_COMPLETE);
    // The buffer is taken off once the capture is done. Left attached, it would copy again on
    // later frames.
    EXPECT_EQ(camera->commandBufferCount(), 0);
    EXPECT_EQ(CaptureImage::capturedTexture(), texture);
    EXPECT_TRUE(IsDot(*texture, 128, 64));   // the ball, in the middle
    EXPECT_FALSE(IsDot(*texture, 10, 10));   // background
    // Full alpha away from the ball shows that the background was copied too, as an opaque
    // picture.
    EXPECT_EQ(Pixel(*texture, 10, 10)[3], 255);

    // The complete state stays until it is cleared, so a caller can look for it after the frame
    // has ended.
    capture->ClearState();
    EXPECT_EQ(capture->STATE(), CAPTURE_STATE::eCS_NOTING);
}

TEST_F(CaptureImageTest, TheTextureIsReusedAtOneSizeAndReplacedWhenTheCameraChangesSize) {
    engine::Screen::SetResolution(1280, 720, true);
    capture->Capture();
    engine::PlayerLoop::RunFrame();
    RenderTexture* first = CaptureImage::capturedTexture();
    capture->Capture();
    // The camera size hasn't changed, so the same texture object is filled again instead of a new
    // one being made.
    EXPECT_EQ(CaptureImage::capturedTexture(), first);
    engine::PlayerLoop::RunFrame();

    engine::Screen::SetResolution(640, 360, true);
    capture->Capture();
    // The replaced texture may be gone by now, so first must not be dereferenced. A new one could
    // even get its address, which is why the width is checked and not the pointer.
    RenderTexture* second = CaptureImage::capturedTexture();
    ASSERT_NE(second, nullptr);
    // The width stays at 640 rather than going to 512, so the component's initial rate does no
    // rounding.
    EXPECT_EQ(second->width(), 640);
    engine::PlayerLoop::RunFrame();
    EXPECT_EQ(capture->STATE(), CAPTURE_STATE::eCS_COMPLETE);
    // The copy goes into the new texture, not the one it replaced.
    EXPECT_TRUE(IsDot(*second, 320, 180));
}

TEST_F(CaptureImageTest, ReleaseForgetsTheTextureAndDetachesTheCopy) {
    capture->Capture();
    // Released between the request and the end of the frame, the capture has lost both its texture
    // and its buffer. The frame must still bring it to the complete state, or a caller waiting for
    // that would never go on.
    capture->Release();
    EXPECT_EQ(CaptureImage::capturedTexture(), nullptr);
    EXPECT_EQ(camera->commandBufferCount(), 0);
    engine::PlayerLoop::RunFrame();
    EXPECT_EQ(capture->STATE(), CAPTURE_STATE::eCS_COMPLETE);

    // The next capture makes them anew.
    capture->Capture();
    EXPECT_NE(CaptureImage::capturedTexture(), nullptr);
    EXPECT_EQ(camera->commandBufferCount(), 1);
}

TEST_F(CaptureImageTest, ACaptureWithoutACameraCompletesWithAClearTexture) {
    // With no camera to ask, the size comes from the screen. The capture still completes and
    // leaves a texture, and a warning in the console tells of the camera.
    capture->m_MainCamera = nullptr;
    capture->Capture();
    engine::PlayerLoop::RunFrame();
    EXPECT_EQ(capture->STATE(), CAPTURE_STATE::eCS_COMPLETE);
    ASSERT_NE(CaptureImage::capturedTexture(), nullptr);
    EXPECT_EQ(CaptureImage::capturedTexture()->width(), engine::Screen::width());
    EXPECT_TRUE(console.Contains(engine::LogLevel::Warning, "no camera"));
}

}  // namespace
}  // namespace ballpark
