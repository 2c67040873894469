#include <gtest/gtest.h>

#include <cstring>

#include "support/TestTempDir.h"
#include "engine/log/Console.h"
#include "engine/resources/AssetBundle.h"
#include "engine/resources/Resources.h"

using namespace engine;
using ballpark::test::TestTempDir;

namespace {

std::vector<std::uint8_t> Png(std::uint32_t w, std::uint32_t h) {
    std::vector<std::uint8_t> b = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (std::uint32_t v : {w, h})
        for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(v >> s));
    b.resize(33, 0);
    return b;
}

std::vector<std::uint8_t> Sample() {
    AssetBundleBuilder builder;
    builder.AddText("TBL/SIRuleDefineTBL", "1\xe3\x86\x8d" "2\n");
    builder.Add("UIPrefabs/Logo", ".png", Png(4, 2));
    builder.AddText("UIPrefabs/Logo", "logo notes");
    return builder.Build();
}

}  // namespace

TEST(ResourceBundle, ArchiveRoundTripKeepsNamesTypesAndBytes) {
    TestTempDir dir("bundle");
    std::string path = dir.Write("a.bundle", Sample());
    auto bundle = AssetBundle::LoadFromFile(path);
    EXPECT_TRUE(bundle->isArchive());
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"TBL/SIRuleDefineTBL", "UIPrefabs/Logo"}));

    auto table = bundle->LoadAsset<TextAsset>("TBL/SIRuleDefineTBL");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->text(), "1\xe3\x86\x8d" "2\n");
    EXPECT_EQ(table, bundle->LoadAsset("TBL/SIRuleDefineTBL"));  // shared, loaded once

    auto logo = bundle->LoadAsset<Texture2D>("UIPrefabs/Logo");
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->width(), 4);
    EXPECT_EQ(logo->height(), 2);
    EXPECT_TRUE(bundle->LoadAsset<TextAsset>("UIPrefabs/Logo"));
    EXPECT_FALSE(bundle->LoadAsset("UIPrefabs/None"));

    bundle->Unload(true);
    EXPECT_FALSE(bundle->Contains("TBL/SIRuleDefineTBL"));
    EXPECT_FALSE(bundle->LoadAsset("TBL/SIRuleDefineTBL"));
    EXPECT_EQ(table->text().size(), 6u);  // what was handed out stays valid
}

TEST(ResourceBundle, ArchiveHeaderLayoutIsFixed) {
    AssetBundleBuilder builder;
    builder.AddText("a", "xyz");
    std::vector<std::uint8_t> b = builder.Build();
    ASSERT_GE(b.size(), 20u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 8), "BPBUNDLE");
    EXPECT_EQ((std::vector<std::uint8_t>(b.begin() + 8, b.begin() + 20)),
              (std::vector<std::uint8_t>{1, 0, 0, 0, 1, 0, 0, 0, 27, 0, 0, 0}));
    // name "a", type ".txt", offset 0, size 3, CRC-32 of "xyz"
    std::vector<std::uint8_t> index(b.begin() + 20, b.begin() + 47);
    EXPECT_EQ(index[0], 1);
    EXPECT_EQ(index[1], 'a');
    EXPECT_EQ(index[2], 4);
    EXPECT_EQ(index[15], 3);
    EXPECT_EQ(Crc32(reinterpret_cast<const std::uint8_t*>("123456789"), 9), 0xCBF43926u);
    EXPECT_EQ(std::string(b.end() - 3, b.end()), "xyz");
}

TEST(ResourceBundle, MalformedArchivesAreRefusedWithAReason) {
    std::vector<std::uint8_t> good = Sample();
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"empty", [](auto& b) { b.clear(); }, "shorter than its header"},
        {"magic", [](auto& b) { b[0] = 'X'; }, "bad magic"},
        {"version", [](auto& b) { b[8] = 2; }, "format version 2"},
        {"count", [](auto& b) { b[12] = 0xFF; b[13] = 0xFF; }, "does not fit the index"},
        {"index size", [](auto& b) { b[19] = 0x7F; }, "past the end"},
        {"cut blob", [](auto& b) { b.resize(b.size() - 2); }, "outside the data area"},
        {"flipped byte", [](auto& b) { b.back() ^= 1; }, "CRC mismatch"},
        {"cut index", [](auto& b) { b[16] = 80; }, "index unreadable"},
    };
    TestTempDir dir("bundle");
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes = good;
        c.damage(bytes);
        std::string path = dir.Write(std::string(c.what) + ".bundle", bytes);
        try {
            AssetBundle::LoadFromFile(path);
            ADD_FAILURE() << c.what << ": opened";
        } catch (const AssetBundleError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.what << ": " << e.what();
        }
    }
    EXPECT_THROW(AssetBundle::LoadFromFile(dir / "missing.bundle"), AssetBundleError);
}

TEST(ResourceBundle, ArchiveNamesMustStayInside) {
    // Built by hand: the builder refuses such names.
    for (std::string name : {"../evil", "/abs", "a/../b", "a\\b", "C:x", "a//b", ""}) {
        AssetBundleBuilder ok;
        ok.AddText("placeholder", "x");
        std::vector<std::uint8_t> b = ok.Build();
        // Swap the entry name "placeholder" (11 bytes) for the unsafe one, fixing the index size.
        std::vector<std::uint8_t> out(b.begin(), b.begin() + 20);
        out.push_back(static_cast<std::uint8_t>(name.size()));
        out.insert(out.end(), name.begin(), name.end());
        out.insert(out.end(), b.begin() + 32, b.end());
        std::uint32_t indexSize = static_cast<std::uint32_t>(b[16]) - 11 + static_cast<std::uint32_t>(name.size());
        out[16] = static_cast<std::uint8_t>(indexSize);
        TestTempDir dir("bundle");
        std::string path = dir.Write("x.bundle", out);
        EXPECT_THROW(AssetBundle::LoadFromFile(path), AssetBundleError) << name;
        EXPECT_THROW(AssetBundleBuilder().AddText(name, "x"), AssetBundleError) << name;
    }
}

TEST(ResourceBundle, FolderBundleIndexesKnownFilesByPath) {
    TestTempDir dir("bundle");
    dir.Write("TBL/SIA.txt", "a");
    dir.Write("UIPrefabs/Pic.png", Png(1, 1));
    dir.Write("UIPrefabs/readme.unknown", "?");
    dir.Write(".hidden/x.txt", "h");
    auto bundle = AssetBundle::LoadFromFile(dir.str());
    EXPECT_FALSE(bundle->isArchive());
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"TBL/SIA", "UIPrefabs/Pic"}));

    // The same content as an archive.
    AssetBundleBuilder builder;
    builder.AddFolder(dir.str());
    TestTempDir out("bundle");
    auto packed = AssetBundle::LoadFromFile(out.Write("packed.bundle", builder.Build()));
    EXPECT_EQ(packed->GetAllAssetNames(), bundle->GetAllAssetNames());
    EXPECT_EQ(packed->LoadAsset<TextAsset>("TBL/SIA")->text(), "a");
}

TEST(ResourceBundle, BadBlobYieldsNullAndAnError) {
    AssetBundleBuilder builder;
    builder.Add("UIPrefabs/NotPng", ".png", {1, 2, 3});
    TestTempDir dir("bundle");
    auto bundle = AssetBundle::LoadFromFile(dir.Write("b.bundle", builder.Build()));
    ConsoleCapture capture;
    EXPECT_FALSE(bundle->LoadAsset("UIPrefabs/NotPng"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "not a PNG"));
}

TEST(ResourceBuiltIn, LoadsFilesByPathAddedAssetsFirst) {
    TestTempDir dir("builtin");
    dir.Write("TBL/SIA.txt", "file");
    dir.Write("Sprites/Icon.png", Png(8, 8));
    Resources::Reset();
    Resources::root(dir.str());

    auto a = Resources::Load<TextAsset>("TBL/SIA");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->text(), "file");
    EXPECT_EQ(a->name(), "TBL/SIA");
    EXPECT_EQ(a, Resources::Load("TBL/SIA"));
    EXPECT_FALSE(Resources::Load<Texture>("TBL/SIA"));
    EXPECT_EQ(Resources::Load<Texture2D>("Sprites/Icon")->width(), 8);
    EXPECT_FALSE(Resources::Load("TBL/Missing"));

    Resources::Add("TBL/SIA", std::make_shared<TextAsset>("TBL/SIA", std::string_view("added")));
    EXPECT_EQ(Resources::Load<TextAsset>("TBL/SIA")->text(), "added");
    EXPECT_EQ(Resources::LoadAll("TBL/SIA").size(), 2u);
    Resources::Remove("TBL/SIA");
    EXPECT_EQ(Resources::Load<TextAsset>("TBL/SIA")->text(), "file");
    Resources::Reset();
}

TEST(ResourceBuiltIn, UnsafePathsFindNothing) {
    TestTempDir dir("builtin");
    dir.Write("inside/secret.txt", "s");
    Resources::Reset();
    Resources::root(dir / "inside/sub");
    std::filesystem::create_directories(dir / "inside/sub");
    for (std::string path : {"../secret", "/etc/hostname", "a/../../secret", "..\\secret", ""})
        EXPECT_FALSE(Resources::Load(path)) << path;
    EXPECT_THROW(Resources::Add("../x", std::make_shared<TextAsset>("x", std::string_view("x"))), std::invalid_argument);
    Resources::Reset();
}
