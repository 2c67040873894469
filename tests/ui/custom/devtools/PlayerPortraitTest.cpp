// The portrait tool: what it dresses its fielder with and keeps of its scene, and the screen copies
// (the whole screen shown on the raw image, a rectangle placed in a larger picture, nothing where
// the screen holds no picture).
#include "ui/custom/devtools/PlayerPortrait.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log/Console.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "foundation/CacheFixture.h"

namespace ballpark {
namespace {

class PlayerPortraitTest : public test::CacheFixture {
protected:
    void SetUp() override {
        CacheFixture::SetUp();
        image = GameObject::Create(PlayerPortrait::kRawImage)->AddComponent<engine::RawImage>();
        camera = GameObject::Create(PlayerPortrait::kTakeCamera)->AddComponent<engine::Camera>();
        portrait = GameObject::Create("Portrait")->AddComponent<PlayerPortrait>();
    }
    void TearDown() override {
        engine::RenderTexture::active(nullptr);
        CacheFixture::TearDown();
    }
    // A screen of 4 x 2 whose pixel at column i of row j from the top has red 10 j + i.
    void Screen4x2() {
        engine::Screen::SetResolution(4, 2, false);
        std::vector<std::uint8_t>& pixels = screen.pixels();
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 4; ++i) {
                pixels[(j * 4 + i) * 4] = static_cast<std::uint8_t>(10 * j + i);
                pixels[(j * 4 + i) * 4 + 3] = 255;
            }
        engine::RenderTexture::active(&screen);
    }
    static int Red(const engine::Texture2D& picture, int column, int rowFromTop) {
        return picture.GetPixels32()[(rowFromTop * picture.width() + column) * 4];
    }

    engine::RawImage* image = nullptr;
    engine::Camera* camera = nullptr;
    PlayerPortrait* portrait = nullptr;
    engine::RenderTexture screen{4, 2};
    engine::ConsoleCapture console;
};

TEST_F(PlayerPortraitTest, TheFirstFrameAttachesTheSetPartsButTheBallAndKeepsTheImageAndCamera) {
    GameObject* shoes = GameObject::Create("10000061");
    GameObject* body = GameObject::Create("10000021");
    GameObject* cap = GameObject::Create("10000011");
    portrait->m_SHOES = shoes;
    portrait->m_UP_BODY = body;
    portrait->m_CAP = cap;
    portrait->m_BALL = GameObject::Create("10000099");
    portrait->Start();
    ASSERT_EQ(portrait->m_AttachList.size(), 3u);
    EXPECT_EQ(portrait->m_AttachList[0].get(), body);
    EXPECT_EQ(portrait->m_AttachList[1].get(), cap);
    EXPECT_EQ(portrait->m_AttachList[2].get(), shoes);
    EXPECT_EQ(portrait->m_RenderTexture.get(), image);
    EXPECT_EQ(portrait->m_TextureCamera.get(), camera);
}

TEST_F(PlayerPortraitTest, TakePictureShowsTheWholeScreen) {
    portrait->Start();
    Screen4x2();
    ASSERT_TRUE(portrait->TakePicture());
    const auto& picture = portrait->m_TakenPicture;
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(image->texture(), picture);
    EXPECT_EQ(picture->width(), 4);
    EXPECT_EQ(picture->height(), 2);
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Red(*picture, i, j), 10 * j + i) << i << "," << j;
}

TEST_F(PlayerPortraitTest, CaptureTexturePlacesTheRectangleInALargerPicture) {
    Screen4x2();
    // The bottom row's columns 1 and 2, put at (3, 1) of a picture of 5 x 2.
    const auto picture = portrait->CaptureTexture(engine::Rect(1.0f, 0.0f, 2.4f, 1.0f), 3, 1);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 5);
    EXPECT_EQ(picture->height(), 2);
    EXPECT_EQ(Red(*picture, 3, 0), 11);
    EXPECT_EQ(Red(*picture, 4, 0), 12);
    EXPECT_EQ(picture->GetPixels32()[(1 * 5 + 3) * 4 + 3], 0);  // the lower row is left empty
}

TEST_F(PlayerPortraitTest, WithoutAPictureOnTheScreenNothingChanges) {
    portrait->Start();
    Screen4x2();
    ASSERT_TRUE(portrait->TakePicture());
    const auto before = portrait->m_TakenPicture;
    engine::RenderTexture::active(nullptr);
    EXPECT_FALSE(portrait->TakePicture());
    EXPECT_EQ(portrait->m_TakenPicture, before);
    EXPECT_EQ(image->texture(), before);
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "screen holds no picture"));
}

}  // namespace
}  // namespace ballpark
