// The shipped-art check: every picture a template, a table or the code names resolves to a shipped
// picture that decodes, and every sprite the code names after its pack is in its atlas.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "engine/enum/Enum.h"
#include "engine/log/Console.h"
#include "engine/resources/Resources.h"
#include "match/players/CustUtil.h"
#include "tools/art/interface/InterfaceArt.h"
#include "ui/framework/SpriteManager.h"

namespace ballpark::art {
namespace {

namespace fs = std::filesystem;
// Checks that the art named by the generator's list, the client's source text, the templates and
// the back numbers can be loaded from assets/. The fixture points the resource loader at that
// folder, and picture paths are then loaded and decoded through it. Names in code are found by
// running regular expressions over the source files, names in templates by walking their JSON.
// Sprites are looked up through a sprite manager whose packs each test loads first. The searches
// also require a minimum number of finds, so that a search that matches nothing cannot pass.
const fs::path kRoot = BALLPARK_SOURCE_DIR;

// The resource root is shared by the whole process, so it is reset on both sides of each test:
// earlier settings do not leak in, and assets/ does not stay behind for other suites.
class ShippedArt : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::Reset();
        engine::Resources::root((kRoot / "assets").string());
    }
    void TearDown() override { engine::Resources::Reset(); }

    // The picture at a resource path: loaded, decoded, of a size.
    static ::testing::AssertionResult Resolves(const std::string& path) {
        // A null result means the path is not there, which is reported apart from a picture that
        // is there but does not decode.
        auto texture = engine::Resources::Load<engine::Texture2D>(path);
        if (!texture) return ::testing::AssertionFailure() << "the picture '" << path << "' is not shipped";
        try {
            // Four values per pixel are expected, so a 64 by 32 picture must give 8192. The cast
            // comes first so that the product is computed as size_t.
            if (texture->GetPixels32().size() != static_cast<std::size_t>(texture->width()) * texture->height() * 4)
                return ::testing::AssertionFailure() << "the picture '" << path << "' does not decode";
        } catch (const engine::AssetFormatError& e) {
            // Turns a format error into a failed result with its message, so the caller's loop
            // goes on to the remaining pictures.
            return ::testing::AssertionFailure() << e.what();
        }
        return ::testing::AssertionSuccess();
    }

    static std::string Read(const fs::path& file) {
        // Binary mode keeps the bytes as they are on every platform. A file that cannot be opened
        // reads as an empty string.
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The client's sources: every .cpp and .h of the game's folders.
    static std::vector<fs::path> ClientSources() {
        std::vector<fs::path> files;
        // The directory iterator throws if a folder does not exist, so a renamed folder stops the
        // test and is not silently skipped.
        for (const char* folder : {"foundation", "tables", "data", "cards", "match", "net", "ui", "presentation", "app"})
            for (const auto& entry : fs::recursive_directory_iterator(kRoot / folder))
                if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h") files.push_back(entry.path());
        // Directory order is unspecified; sorting makes failures appear in the same order on each
        // run.
        std::sort(files.begin(), files.end());
        return files;
    }
};

TEST_F(ShippedArt, EveryPictureTheTablesAndSpriteTablesNameIsShipped) {
    const ArtList list = ReadArtList((kRoot / "assets").string());
    for (const std::string& path : PicturePaths(list)) EXPECT_TRUE(Resolves(path));
    // Every sprite atlas loads with its picture, each sprite inside it.
    engine::ConsoleCapture console;
    // Created after the console capture, so messages logged while the packs load are counted at
    // the end.
    SpriteManager sprites;
    for (int pack = 0; pack < SpriteManager::kPackCount; ++pack) {
        ASSERT_TRUE(sprites.LoadSprite(static_cast<SPRITE_PACK>(pack)));
        const std::string path = SpriteManager::GetResourceString(static_cast<SPRITE_PACK>(pack));
        auto atlas = engine::Resources::Load<engine::SpriteAtlas>(path);
        ASSERT_NE(atlas, nullptr) << path;
        for (const auto& sprite : atlas->sprites()) EXPECT_NE(sprite->texture(), nullptr) << path << " " << sprite->name();
    }
    // The streamed part runs only when the check fails, so front() is not called on an empty list.
    EXPECT_EQ(console.Count(), 0u) << console.lines().front().text;
}

TEST_F(ShippedArt, EveryPictureNameInTheCodeResolves) {
    const ArtList list = ReadArtList((kRoot / "assets").string());
    const std::vector<std::string> drawn = PicturePaths(list);
    // Captures the path without its quotes. The raw string needs the re delimiter because the
    // pattern itself contains a bracket followed by a quote, which would end a plain raw string.
    const std::regex literal(R"re("((?:UIPrefabs/Texture|TeamLogo|Field/Textures)/[^"]*)")re");
    std::set<std::string> names;
    for (const fs::path& file : ClientSources()) {
        const std::string text = Read(file);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator(); ++it)
            names.insert((*it)[1]);
    }
    // Guards against a pattern or folder change that finds almost nothing and would let the loop
    // below pass unchecked.
    ASSERT_GT(names.size(), 10u);
    for (const std::string& name : names) {
        const std::size_t hole = name.find('{');
        if (hole == std::string::npos) {
            EXPECT_TRUE(Resolves(name));
            continue;
        }
        // A name made from a table value: the generator draws that folder's pictures from the tables.
        const std::string prefix = name.substr(0, hole);
        // Only the part before the placeholder can be compared: "TeamLogo/{0}" needs a drawn path
        // starting with "TeamLogo/". The values put in at run time are not checked here.
        const bool covered = std::any_of(drawn.begin(), drawn.end(), [&](const std::string& p) { return p.rfind(prefix, 0) == 0; });
        EXPECT_TRUE(covered) << "the code names '" << name << "' and no shipped picture starts '" << prefix << "'";
    }
}

// Every sprite the code names after its pack, whatever the call (GetSprite, SetSprite, a screen's own
// helper): a whole literal is in its atlas, and a name made with Format ("emblem{0}") has sprites of
// its family there.
TEST_F(ShippedArt, EverySpriteTheCodeNamesByLiteralIsInItsAtlas) {
    SpriteManager sprites;
    for (int pack = 0; pack < SpriteManager::kPackCount; ++pack) sprites.LoadSprite(static_cast<SPRITE_PACK>(pack));
    // The name must be a whole literal directly followed by the closing bracket, so the pack and
    // the name have to be the last two arguments. The \s* parts also match line breaks, so a call
    // split over lines is found.
    const std::regex call(R"re(SPRITE_PACK::(eSP_\w+),\s*"([^"]+)"\s*\))re");
    // Takes the first argument of Format, with or without the namespace, and leaves the rest of
    // the call open.
    const std::regex made(R"re(SPRITE_PACK::(eSP_\w+),\s*(?:engine::)?Format\("([^"]+)")re");
    int checked = 0, families = 0;
    for (const fs::path& file : ClientSources()) {
        const std::string text = Read(file);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it) {
            // Converts the enumerator's name, as written in the source, into its value.
            const SPRITE_PACK pack = engine::Enum<SPRITE_PACK>::Parse((*it)[1].str());
            EXPECT_NE(sprites.GetSprite(pack, (*it)[2].str()), nullptr) << file.filename() << " names '" << (*it)[2] << "' in " << (*it)[1];
            ++checked;
        }
        for (auto it = std::sregex_iterator(text.begin(), text.end(), made); it != std::sregex_iterator(); ++it) {
            const SPRITE_PACK pack = engine::Enum<SPRITE_PACK>::Parse((*it)[1].str());
            // "emblem{0}s" is the family ^emblem.+s$.
            const std::regex family("^" + std::regex_replace((*it)[2].str(), std::regex(R"(\{\d+\})"), ".+") + "$");
            auto atlas = engine::Resources::Load<engine::SpriteAtlas>(SpriteManager::GetResourceString(pack));
            ASSERT_NE(atlas, nullptr) << (*it)[1];
            // One sprite of the family is enough, as the source text does not tell which values
            // fill the placeholder. Since .+ needs at least one character, "emblems" would not
            // count for "emblem{0}s".
            const bool found = std::any_of(atlas->sprites().begin(), atlas->sprites().end(),
                                           [&](const auto& sprite) { return std::regex_match(sprite->name(), family); });
            EXPECT_TRUE(found) << file.filename() << " makes sprite names '" << (*it)[2] << "' and " << (*it)[1] << " has none";
            ++families;
        }
    }
    // The counters make the test fail if either pattern stops matching the way the code is
    // written.
    EXPECT_GT(checked, 10);
    EXPECT_GT(families, 3);
}

TEST_F(ShippedArt, EveryPictureATemplateNamesResolves) {
    SpriteManager sprites;
    for (int pack = 0; pack < SpriteManager::kPackCount; ++pack) sprites.LoadSprite(static_cast<SPRITE_PACK>(pack));
    int templates = 0;
    // Sprites given as {"atlas": ..., "name": ...}; pictures as resource paths in any string.
    std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& node, const std::string& where) {
        if (node.is_object()) {
            // Both members are checked to be strings before the conversion below, which throws on
            // another JSON type.
            if (node.contains("atlas") && node["atlas"].is_string() && node.contains("name") && node["name"].is_string()) {
                const std::string atlas = node["atlas"], name = node["name"];
                // Stays false when the atlas path belongs to no pack, so an unknown atlas fails
                // just like an unknown sprite.
                bool found = false;
                for (int pack = 0; pack < SpriteManager::kPackCount; ++pack)
                    if (SpriteManager::GetResourceString(static_cast<SPRITE_PACK>(pack)) == atlas)
                        found = sprites.GetSprite(static_cast<SPRITE_PACK>(pack), name) != nullptr;
                EXPECT_TRUE(found) << where << " names the sprite '" << name << "' of '" << atlas << "'";
            }
            // Goes on into the members even when this node was itself a sprite reference, so
            // references nested deeper are checked too. The file name is passed along only for the
            // failure messages.
            for (const auto& [key, value] : node.items()) walk(value, where);
        } else if (node.is_array()) {
            for (const auto& value : node) walk(value, where);
        } else if (node.is_string()) {
            const std::string text = node;
            // Strings that do not start with one of these folders are taken for ordinary values
            // and skipped.
            if (text.rfind("UIPrefabs/Texture/", 0) == 0 || text.rfind("TeamLogo/", 0) == 0 ||
                text.rfind(kUniformPictures, 0) == 0) {
                EXPECT_TRUE(Resolves(text)) << where;
            }
        }
    };
    for (const char* folder : {"UIPrefabs", "PreFabs", "Uniform"})
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / "assets" / folder))
            if (entry.path().extension() == ".template") {
                // A template that is not valid JSON makes parse throw, which ends the test there.
                walk(nlohmann::json::parse(Read(entry.path())), entry.path().filename().string());
                ++templates;
            }
    EXPECT_GT(templates, 10);
}

// Every digit picture a back or front number from 0 to 99 is painted with, and its stroke.
TEST_F(ShippedArt, EveryNumbersDigitPicturesAreShipped) {
    for (uint32_t number = 0; number < 100; ++number) {
        std::string left, right;
        // Fills both strings with the digit picture names for this number. Each is then tried as
        // it is and with an S in front for its stroke, as in L_4 and SL_4.
        CustUtil::BuildBackNumber(number, left, right);
        for (const std::string& digit : {left, right})
            for (const char* stroke : {"", "S"}) EXPECT_TRUE(Resolves(std::string(kDigitPictures) + stroke + digit)) << number;
    }
}

}  // namespace
}  // namespace ballpark::art
