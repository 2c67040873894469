// The customisation system's face photos drawn by the window's renderer (Xvfb with Mesa's software
// renderer under scripts/test.sh): a dressed stand-in figure photographed through the face camera
// into its 256 x 256 picture, stored as PNG, the same picture on two runs. A test that cannot open
// its window fails and says why.
#include "app/WindowPhoto.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cards/PlayerCard.h"
#include "cards/PlayerCardManager.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/resources/Resources.h"
#include "support/net/SampleTables.h"
#include "ui/custom/CustomizeSystem.h"

namespace ballpark::test {
namespace {

using engine::ImageConversion;

class WindowPhotoTest : public SampleTablesFixture {
protected:
    void SetUp() override {
        SampleTablesFixture::SetUp();
        std::string why;
        window = engine::Window::Open(64, 64, "WindowPhotoTest", why, true);
        ASSERT_NE(window, nullptr) << "the window cannot open: " << why;
        drawer = std::make_unique<engine::SceneDrawer>();
        photo = std::make_unique<app::WindowPhoto>(*drawer);
        engine::Resources::root(BALLPARK_SOURCE_DIR "/assets");
        cards = R27_GLOBAL::PLAYERCARD_MANAGER();
        ASSERT_NE(cards, nullptr);
        cards->m_AllCardList.Clear();
        cards->m_AcePlayerCardUID = 0;
        for (std::uint32_t uid = 1; uid <= 2; ++uid) {
            auto card = std::make_unique<PlayerCard>();
            card->TEAM_DBKEY(88);
            card->UNIQUE_ID(uid);
            card->COSTUME_INFO()->m_BackName = "NAME";
            card->COSTUME_INFO()->m_fHeight = 0.5f;
            cards->m_AllCardList.Add(uid, std::move(card));
        }
    }
    void TearDown() override {
        photo.reset();
        drawer.reset();
        window.reset();
        SampleTablesFixture::TearDown();
        engine::Resources::Reset();
    }

    // The stored face photo of card 1 after a whole photo job of a fresh customisation system.
    std::vector<std::uint8_t> PhotographCardOne() {
        CustomizeSystem custom;
        custom.PREFAB_NAME("UIPrefabs/CustomizeSystem");
        EXPECT_TRUE(custom.Initialize());
        custom.FACE_RENDERER(photo.get());
        custom.SetACtiveFaceCamera(true);
        for (std::int32_t count = 0; custom.BuildPlayerPhotoAll(count) == PlayerPhotoOutlet::kStepContinue; ++count) {
        }
        custom.DestroyFaceObj();
        std::vector<std::uint8_t> png;
        EXPECT_TRUE(R27_GLOBAL::DB_MANAGER()->QueryPlayerImage(1, PLAYER_IMAGE_COLUMN::f_face, png));
        custom.Destory();
        return png;
    }

    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::SceneDrawer> drawer;
    std::unique_ptr<app::WindowPhoto> photo;
    PlayerCardManager* cards = nullptr;
};

TEST_F(WindowPhotoTest, ADressedStandInsFaceIsPhotographedTheSameOnTwoRuns) {
    const std::vector<std::uint8_t> first = PhotographCardOne();
    ImageConversion::Image image;
    ASSERT_TRUE(ImageConversion::DecodePNG(first, image));
    ASSERT_EQ(std::pair(image.width, image.height), std::pair(256, 256));
    // More than the sky behind him: the figure's head and cap in their colours.
    const Color sky = engine::SceneDrawer::SkyColor();
    const auto skyByte = [](float c) { return static_cast<int>(c * 255.0f + 0.5f); };
    std::set<std::uint32_t> colours;
    int figure = 0;
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        const int r = image.pixels[i], g = image.pixels[i + 1], b = image.pixels[i + 2];
        colours.insert(static_cast<std::uint32_t>(r << 16 | g << 8 | b));
        figure += std::abs(r - skyByte(sky.r)) + std::abs(g - skyByte(sky.g)) + std::abs(b - skyByte(sky.b)) > 12;
    }
    EXPECT_GT(figure, 256 * 256 / 20) << "the figure covers a twentieth of the picture at least";
    EXPECT_GT(colours.size(), 3u);
    EXPECT_FALSE(console.Contains(LogLevel::Warning, "no renderer for face photos"));
    EXPECT_EQ(PhotographCardOne(), first);
}

}  // namespace
}  // namespace ballpark::test
