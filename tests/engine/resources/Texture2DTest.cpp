// A texture made with a size holds pixels: it reads a rectangle of the active render texture (given
// from the bottom left, clipped to both textures), keeps them in its format's byte order, and
// compresses them into DXT5 blocks.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/render/ImageConversion.h"
#include "engine/render/RenderTexture.h"
#include "engine/resources/Asset.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

class Texture2DTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A 4 x 3 render texture whose pixel at column x, row y from the top is (x, y, 10, 255).
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                std::uint8_t* p = &source.pixels()[static_cast<size_t>(y * 4 + x) * 4];
                p[0] = static_cast<std::uint8_t>(x);
                p[1] = static_cast<std::uint8_t>(y);
                p[2] = 10;
                p[3] = 255;
            }
        RenderTexture::active(&source);
    }
    void TearDown() override { RenderTexture::active(nullptr); }

    RenderTexture source{4, 3};
};

TEST_F(Texture2DTest, ReadPixelsCopiesARectangleFromTheBottomLeftAndClipsIt) {
    Texture2D whole(4, 3, TextureFormat::RGBA32, false);
    whole.ReadPixels(Rect(0, 0, 4, 3), 0, 0);
    EXPECT_EQ(whole.GetPixels32(), source.pixels());

    // The bottom right 2 x 2 of the source, into the top left of a 3 x 3 texture shifted one left of
    // its edge: the column outside is left out.
    Texture2D part(3, 3, TextureFormat::RGBA32, false);
    part.ReadPixels(Rect(2, 0, 2, 2), -1, 1);
    const Bytes pixels = part.GetPixels32();
    // Top row: source column 3 of rows 1 (from the top) at x 0; the rest untouched.
    EXPECT_EQ(Bytes(pixels.begin(), pixels.begin() + 8), (Bytes{3, 1, 10, 255, 0, 0, 0, 0}));
    EXPECT_EQ(Bytes(pixels.begin() + 12, pixels.begin() + 16), (Bytes{3, 2, 10, 255}));
    EXPECT_EQ(Bytes(pixels.begin() + 24, pixels.end()), Bytes(12, 0));  // bottom row
}

TEST_F(Texture2DTest, ARGB32KeepsItsByteOrderAndCompressesToDXT5Blocks) {
    Texture2D picture(4, 3, TextureFormat::ARGB32, false);
    picture.ReadPixels(Rect(0, 0, 4, 3), 0, 0);
    EXPECT_EQ(Bytes(picture.GetRawTextureData().begin() + 4, picture.GetRawTextureData().begin() + 8),
              (Bytes{255, 1, 0, 10}));
    EXPECT_EQ(picture.GetPixels32(), source.pixels());
    EXPECT_EQ(picture.mipmapCount(), 1);

    picture.Compress(true);
    EXPECT_EQ(picture.format(), TextureFormat::DXT5);
    EXPECT_EQ(picture.GetRawTextureData().size(), 16u);  // one block
    const Bytes back = picture.GetPixels32();
    ASSERT_EQ(back.size(), source.pixels().size());
    for (size_t i = 0; i < back.size(); ++i) EXPECT_NEAR(back[i], source.pixels()[i], 4) << i;
    picture.Compress(false);  // already compressed: kept
    EXPECT_EQ(picture.GetPixels32(), back);
    EXPECT_THROW(picture.ReadPixels(Rect(0, 0, 1, 1), 0, 0), std::logic_error);
}

TEST_F(Texture2DTest, TexturesThatCannotBeMadeOrReadThrow) {
    EXPECT_THROW(Texture2D(0, 4, TextureFormat::ARGB32, false), std::invalid_argument);
    EXPECT_THROW(Texture2D(4, 4, TextureFormat::DXT5, false), std::invalid_argument);
    EXPECT_THROW(Texture2D(4, 4, TextureFormat::ARGB32, true), std::logic_error);
    Texture2D loaded("logo", 4, 4);  // a file's texture holds no pixels of its own
    EXPECT_THROW(loaded.ReadPixels(Rect(0, 0, 4, 4), 0, 0), std::logic_error);
    EXPECT_THROW(loaded.Compress(true), std::logic_error);
    Texture2D picture(4, 4, TextureFormat::ARGB32, false);
    RenderTexture::active(nullptr);  // the screen: headless it holds no picture
    EXPECT_THROW(picture.ReadPixels(Rect(0, 0, 4, 4), 0, 0), std::logic_error);
}

TEST_F(Texture2DTest, APngFileDecodesToItsPixelsAndABrokenOneIsAFormatError) {
    const Bytes pixels = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 9, 8, 7, 6};
    const Bytes png = ImageConversion::EncodeToPNG(2, 2, pixels);
    auto texture = Texture2D::FromPng("two", png);
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->GetPixels32(), pixels);
    EXPECT_EQ(texture->encoded(), png);
    // A file's texture is read, never drawn into.
    EXPECT_THROW(texture->ReadPixels(Rect(0, 0, 2, 2), 0, 0), std::logic_error);
    EXPECT_THROW(texture->Compress(true), std::logic_error);

    // A header that is no PNG's, or claims 9000 x 9000 pixels, is refused as it loads.
    Bytes huge = png;
    huge[18] = 0x23, huge[19] = 0x28, huge[22] = 0x23, huge[23] = 0x28;
    Bytes notPng = png;
    notPng[1] = 'Q';
    for (const Bytes& bad : {huge, notPng, Bytes(png.begin(), png.begin() + 20)})
        EXPECT_THROW(Texture2D::FromPng("bad", bad), AssetFormatError);
    // Image data cut off or damaged loads (the header is whole) and is a format error naming the
    // texture when its pixels are asked for, every time.
    Bytes cut(png.begin(), png.end() - 20);
    Bytes damaged = png;
    for (std::size_t i = 40; i < damaged.size() - 12; ++i) damaged[i] ^= 0x5A;
    for (const Bytes& bad : {cut, damaged}) {
        auto broken = Texture2D::FromPng("broken", bad);
        EXPECT_EQ(broken->width(), 2);
        for (int twice = 0; twice < 2; ++twice) {
            try {
                broken->GetPixels32();
                ADD_FAILURE() << "decoded";
            } catch (const AssetFormatError& e) {
                EXPECT_NE(std::string(e.what()).find("'broken'"), std::string::npos) << e.what();
            }
        }
    }
}

// A loaded picture holds its file's bytes and no pixels; its copies share the bytes.
TEST_F(Texture2DTest, ALoadedPictureKeepsNoPixelsAndCopiesShareItsBytes) {
    const Bytes pixels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    auto texture = Texture2D::FromPng("two", ImageConversion::EncodeToPNG(2, 2, pixels));
    EXPECT_TRUE(texture->GetRawTextureData().empty());
    auto copy = std::dynamic_pointer_cast<Texture2D>(texture->Clone());
    EXPECT_EQ(&copy->encoded(), &texture->encoded());
    EXPECT_EQ(copy->GetPixels32(), pixels);
    EXPECT_TRUE(texture->GetRawTextureData().empty());  // decoding kept nothing
}

}  // namespace
}  // namespace engine
