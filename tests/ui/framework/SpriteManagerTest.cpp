/*
 * Checks the path from an atlas's text table and PNG to named sprites, both through SpriteManager,
 * which loads and releases atlases by pack, and on SpriteAtlas directly. Loading, finding and
 * releasing use the shipped assets; missing and damaged pictures use files written to a temporary
 * folder. The resource root is shared by the process, so the tests that change it reset Resources
 * before and after. The parser and the attaching of a picture are tested from strings and blank
 * textures, with no files at all.
 */
#include "ui/framework/SpriteManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/log/Console.h"
#include "engine/render/ImageConversion.h"
#include "engine/resources/Resources.h"
#include "foundation/DataReadManager.h"

namespace ballpark {
namespace {

TEST(SpriteManager, LoadsTheEightShippedAtlasesOnceAndFindsSpritesByName) {
    engine::Resources::Reset();
    engine::Resources::root(BALLPARK_SOURCE_DIR "/assets");
    SpriteManager sprites;
    for (int pack = 0; pack < SpriteManager::kPackCount; ++pack)
        EXPECT_TRUE(sprites.LoadSprite(static_cast<SPRITE_PACK>(pack))) << pack;
    auto inning = sprites.GetSprite(SPRITE_PACK::eSP_Q9_FIXED_A, "inning_3");
    ASSERT_NE(inning, nullptr);
    EXPECT_EQ(inning->name(), "inning_3");
    // Each sprite draws from its atlas picture, its rectangle inside it.
    ASSERT_NE(inning->texture(), nullptr);
    // The right edge of the sprite, x plus width, must not pass the edge of the picture.
    EXPECT_GE(inning->texture()->width(), inning->rect().x + inning->rect().width);
    // The picture is held undecoded: only a window's upload (or a check) decodes it.
    auto picture = std::dynamic_pointer_cast<engine::Texture2D>(inning->texture());
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->GetRawTextureData().empty());
    EXPECT_FALSE(picture->encoded().empty());
    // GetPixels32 decodes the picture and returns four bytes per pixel. It comes after the two
    // checks above because they describe the picture before anything has asked for its pixels.
    EXPECT_EQ(picture->GetPixels32().size(), static_cast<std::size_t>(picture->width()) * picture->height() * 4);
    EXPECT_EQ(sprites.GetSprite(SPRITE_PACK::eSP_Q9_CTRL_A, "btn_ok")->border(), (engine::SpriteBorder{20, 20, 20, 20}));
    EXPECT_EQ(sprites.GetSprite(SPRITE_PACK::eSP_Q9_FIXED_A, "inning_99"), nullptr);
    EXPECT_EQ(sprites.GetSprite(SPRITE_PACK::eSP_Q9_INGAME_A, "inning_3"), nullptr);  // another atlas
    // The inner catch reads the message, which must name both the sprite and the pack, and throws
    // again so that the macro can check the type.
    EXPECT_THROW(
        {
            try {
                sprites.RequireSprite(SPRITE_PACK::eSP_Q9_FIXED_A, "inning_99");
            } catch (const UnknownSpriteError& e) {
                EXPECT_NE(std::string(e.what()).find("'inning_99'"), std::string::npos);
                EXPECT_NE(std::string(e.what()).find("eSP_Q9_FIXED_A"), std::string::npos);
                throw;
            }
        },
        UnknownSpriteError);
    // A second load keeps the loaded atlas.
    auto before = sprites.GetSprite(SPRITE_PACK::eSP_Q9_FLAGS, "world");
    EXPECT_TRUE(sprites.LoadSprite(SPRITE_PACK::eSP_Q9_FLAGS));
    // Comparing pointers is stricter than comparing names: an atlas read a second time would hold
    // new sprite objects with the same names.
    EXPECT_EQ(sprites.GetSprite(SPRITE_PACK::eSP_Q9_FLAGS, "world"), before);
    sprites.ReleaseSprite(SPRITE_PACK::eSP_Q9_FLAGS);
    EXPECT_FALSE(sprites.IsLoaded(SPRITE_PACK::eSP_Q9_FLAGS));
    EXPECT_EQ(sprites.GetSprite(SPRITE_PACK::eSP_Q9_FLAGS, "world"), nullptr);
    engine::Resources::Reset();
}

TEST(SpriteManager, ResourcePathsAndAMissingAtlas) {
    EXPECT_EQ(SpriteManager::GetResourceString(SPRITE_PACK::eSP_Q9_FLAGS), "Sprites/Q9_Flag");
    EXPECT_EQ(SpriteManager::GetResourceString(SPRITE_PACK::eSP_MAX), "NONE");
    EXPECT_EQ(SpriteManager::GetResourceString(SPRITE_PACK::eSP_NONE), "NONE");
    EXPECT_FALSE(SpriteManager().LoadSprite(SPRITE_PACK::eSP_NONE));

    // The capture has to exist before the load whose error it is to record.
    engine::ConsoleCapture console;
    engine::Resources::Reset();
    engine::Resources::root("/nonexistent-sprite-root");
    SpriteManager sprites;
    // The first attempt fails and logs the path, but the pack then counts as loaded with no
    // sprites in it. A true from LoadSprite therefore does not prove that a sprite can be found.
    EXPECT_FALSE(sprites.LoadSprite(SPRITE_PACK::eSP_Q9_CTRL_A));
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "스프라이트 팩을 찾을 수 없습니다. 팩이름 = Sprites/Q9_CTRL_A"));
    EXPECT_TRUE(sprites.LoadSprite(SPRITE_PACK::eSP_Q9_CTRL_A));  // the empty atlas stays
    EXPECT_EQ(sprites.GetSprite(SPRITE_PACK::eSP_Q9_CTRL_A, "btn_ok"), nullptr);
    engine::Resources::Reset();
}

// An atlas whose picture is missing loads its sprites without one and says so once for the client,
// however often it is loaded; one whose picture is damaged loads too (its header is whole) and is a
// format error when the picture is decoded.
TEST(SpriteManager, AnAtlasPictureMissingWarnsOnceAndADamagedOneLoadsUndecoded) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("sprite-manager-" + std::to_string(::getpid()));
    fs::create_directories(root / "Sprites");
    // Two 4 by 4 sprites side by side need a picture of 8 by 4, the size encoded below. Both packs
    // get this table, but only Q9_INGAME_A gets a picture.
    const std::string table = "a 0 0 4 4\nb 4 0 4 4\n";
    for (const char* name : {"Q9_CTRL_A", "Q9_INGAME_A"}) std::ofstream(root / "Sprites" / (std::string(name) + ".sprites")) << table;
    std::vector<std::uint8_t> png = engine::ImageConversion::EncodeToPNG(8, 4, std::vector<std::uint8_t>(8 * 4 * 4, 200));
    // A PNG's signature and IHDR chunk fill the first 33 bytes, so starting at 40 leaves the size
    // readable. The last 12 bytes, the closing IEND chunk, are kept too; the damage lies in the
    // image data between them.
    for (std::size_t i = 40; i + 12 < png.size(); ++i) png[i] ^= 0x5A;
    std::ofstream(root / "Sprites" / "Q9_INGAME_A.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                                                static_cast<std::streamsize>(png.size()));
    engine::Resources::Reset();
    engine::Resources::root(root.string());
    // The record of missing pictures belongs to the DataReadManager and not to a SpriteManager, so
    // an entry left by an earlier test could silence the warning expected here.
    DataReadManager::S().missingPictures.clear();  // a fresh client's
    engine::ConsoleCapture console;
    for (int again = 0; again < 2; ++again) {
        // A new manager on each pass has to load the atlas afresh, so the single warning is not
        // just the effect of an atlas already being held.
        SpriteManager sprites;
        EXPECT_TRUE(sprites.LoadSprite(SPRITE_PACK::eSP_Q9_CTRL_A));
        ASSERT_NE(sprites.GetSprite(SPRITE_PACK::eSP_Q9_CTRL_A, "b"), nullptr);
        EXPECT_EQ(sprites.GetSprite(SPRITE_PACK::eSP_Q9_CTRL_A, "b")->texture(), nullptr);
        EXPECT_TRUE(sprites.LoadSprite(SPRITE_PACK::eSP_Q9_INGAME_A));
        auto damaged = std::dynamic_pointer_cast<engine::Texture2D>(sprites.GetSprite(SPRITE_PACK::eSP_Q9_INGAME_A, "a")->texture());
        ASSERT_NE(damaged, nullptr);
        EXPECT_THROW(damaged->GetPixels32(), engine::AssetFormatError);
    }
    // Both passes together leave one line, which also shows that the damaged picture logs nothing.
    ASSERT_EQ(console.Count(), 1u) << console.lines().back().text;
    EXPECT_TRUE(console.Contains(engine::LogLevel::Warning, "The picture 'Sprites/Q9_CTRL_A' is not shipped"));
    engine::Resources::Reset();
    fs::remove_all(root);
}

TEST(SpriteAtlas, BadLinesAreFormatErrorsNamingTheLine) {
    // Comments, blank lines, a carriage return and a leading tab are accepted. A line is a name,
    // then x, y, width and height, then optionally four border values, which are empty when left
    // out.
    auto atlas = engine::SpriteAtlas::Parse("A", "# comment\n\na 0 0 4 4\r\n\tb 4 0 8 6 1 2 3 4\n");
    ASSERT_EQ(atlas->sprites().size(), 2u);
    EXPECT_EQ(atlas->sprites()[1]->rect().x, 4.0f);
    EXPECT_TRUE(atlas->sprites()[0]->border().empty());
    EXPECT_EQ(atlas->sprites()[1]->border(), (engine::SpriteBorder{1, 2, 3, 4}));
    // In order: a missing height, a zero width, a negative x, a height of 70000, a repeated name,
    // a name outside ASCII, three border values instead of four, borders of 2 and 3 across a width
    // of 4, and a value that is not a number.
    for (const char* bad : {"a 0 0 4\n", "a 0 0 0 4\n", "a -1 0 4 4\n", "a 0 0 4 70000\n", "a 0 0 4 4\na 1 1 1 1\n",
                            "\xC3\xA9 0 0 4 4\n", "a 0 0 4 4 1 1 1\n", "a 0 0 4 4 2 0 3 0\n", "a 0 0 4 4 0 1 0 x\n"}) {
        try {
            engine::SpriteAtlas::Parse("A", bad);
            // Reached only when Parse accepts the bad line; the loop then goes on with the next
            // one.
            ADD_FAILURE() << bad;
        } catch (const engine::AssetFormatError& e) {
            EXPECT_NE(std::string(e.what()).find("Sprite atlas 'A' line"), std::string::npos) << e.what();
        }
    }
}

TEST(SpriteAtlas, AnAtlasPictureTooSmallForItsSpritesIsAFormatError) {
    auto atlas = engine::SpriteAtlas::Parse("A", "a 0 0 4 4\nb 4 0 4 4\n");
    // Sprite b ends at 4 + 4 = 8, past this width of 6. Sprite a would fit, yet it must stay
    // without a texture as well.
    auto small = std::make_shared<engine::Texture2D>(6, 4, engine::TextureFormat::RGBA32, false);
    EXPECT_THROW(atlas->AttachTexture(small), engine::AssetFormatError);
    EXPECT_EQ(atlas->sprites()[0]->texture(), nullptr);  // none or all
    auto fits = std::make_shared<engine::Texture2D>(8, 4, engine::TextureFormat::RGBA32, false);
    atlas->AttachTexture(fits);
    EXPECT_EQ(atlas->sprites()[1]->texture(), fits);
}

}  // namespace
}  // namespace ballpark
