/*
 * Exercises loading assets by slash-separated name, from bundles and from the static Resources
 * store. Byte vectors come either from AssetBundleBuilder or from a hand-written zip writer, which
 * can also produce names and duplicates the builder would not give. A test writes them into a
 * temporary folder, opens them with LoadFromFile, then asks for names and typed assets. Opening
 * problems are expected as AssetBundleError, while a blob that goes bad later is expected as a
 * null result plus a logged error. The Resources tests share static state, so they reset it and
 * set a root before loading.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include <zlib.h>

#include "support/TestTempDir.h"
#include "engine/log/Console.h"
#include "engine/render/ImageConversion.h"
#include "engine/resources/AssetBundle.h"
#include "engine/resources/Resources.h"

using namespace engine;
using ballpark::test::TestTempDir;

namespace {

// The width is widened to size_t before the multiplication, so the byte count is not worked out in
// 32 bits. Png(4, 2) hands the encoder 4 * 2 * 4 = 32 zero bytes, four per pixel.
std::vector<std::uint8_t> Png(std::uint32_t w, std::uint32_t h) {
    // A whole picture of that size, every pixel transparent.
    return engine::ImageConversion::EncodeToPNG(static_cast<int>(w), static_cast<int>(h),
                                                std::vector<std::uint8_t>(std::size_t(w) * h * 4, 0));
}

// A zip archive of stored (uncompressed) entries, byte by byte as the format lays it out: the
// local headers with their data, the central directory, its end record.
std::vector<std::uint8_t> StoredZip(const std::vector<std::pair<std::string, std::string>>& files) {
    std::vector<std::uint8_t> out;
    // Directory records are gathered apart from the entries, because they must follow the last
    // entry and need offsets known only as the entries are written.
    std::vector<std::uint8_t> central;
    // Appends the lowest bytes of v, least significant first, as zip stores its numbers. The value
    // 0x04034b50 in 4 bytes becomes 50 4b 03 04, which reads "PK" 03 04. Bits above the given
    // width are dropped.
    auto put = [](std::vector<std::uint8_t>& b, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    for (const auto& [name, data] : files) {
        // The checksum covers the uncompressed data and goes into both the local header and the
        // directory record, which have to agree.
        const std::uint32_t crc = static_cast<std::uint32_t>(
            crc32(0L, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
        // Taken before the header is appended, so it points at the entry's own signature. After
        // "TBL/SIA.txt" with "abcdef" the next entry starts at 30 + 11 + 6 = 47.
        const std::uint32_t offset = static_cast<std::uint32_t>(out.size());
        const auto size = static_cast<std::uint32_t>(data.size());
        const auto nameSize = static_cast<std::uint32_t>(name.size());
        put(out, 0x04034b50u, 4);
        put(out, 20, 2);  // version needed
        put(out, 0, 2);   // flags
        put(out, 0, 2);   // stored
        put(out, 0, 2);   // time
        put(out, 0x21, 2);  // date: 1980-01-01
        put(out, crc, 4);
        // Compressed size, then uncompressed size: the same number, since stored data is not
        // packed.
        put(out, size, 4);
        put(out, size, 4);
        put(out, nameSize, 2);
        // With an extra field of length zero the name follows the 30-byte header directly, and the
        // data follows the name. The flipped-byte case below relies on this layout.
        put(out, 0, 2);
        out.insert(out.end(), name.begin(), name.end());
        out.insert(out.end(), data.begin(), data.end());
        // The directory record repeats the local header's values and adds the offset. Its fixed
        // part is 46 bytes, followed by the name.
        put(central, 0x02014b50u, 4);
        // Version made by; the next field is the version needed to extract.
        put(central, 20, 2);
        put(central, 20, 2);
        put(central, 0, 2);
        put(central, 0, 2);
        put(central, 0, 2);
        put(central, 0x21, 2);
        put(central, crc, 4);
        put(central, size, 4);
        put(central, size, 4);
        put(central, nameSize, 2);
        put(central, 0, 2);  // extra
        put(central, 0, 2);  // comment
        put(central, 0, 2);  // disk
        put(central, 0, 2);  // internal attributes
        put(central, 0, 4);  // external attributes
        put(central, offset, 4);
        central.insert(central.end(), name.begin(), name.end());
    }
    // Must be read before the directory is appended, as the end record stores where the directory
    // begins.
    const auto centralOffset = static_cast<std::uint32_t>(out.size());
    out.insert(out.end(), central.begin(), central.end());
    // The end record is 22 bytes long. A reader finds the directory through it, so an archive
    // without it cannot be opened.
    put(out, 0x06054b50u, 4);
    // Number of this disk, then of the disk where the directory starts; both are zero for a
    // single-file archive.
    put(out, 0, 2);
    put(out, 0, 2);
    // Entries on this disk, then entries in total.
    put(out, static_cast<std::uint32_t>(files.size()), 2);
    put(out, static_cast<std::uint32_t>(files.size()), 2);
    put(out, static_cast<std::uint32_t>(central.size()), 4);
    put(out, centralOffset, 4);
    // Length of the archive comment. Zero makes the end record the last bytes of the file.
    put(out, 0, 2);
    return out;
}

// Two names but three assets: "UIPrefabs/Logo" exists both as a picture and as a text, so a lookup
// there has to go by type as well.
std::vector<std::uint8_t> Sample() {
    AssetBundleBuilder builder;
    // The literal is split because a hex escape takes in every hex digit that follows, and the "2"
    // would become part of \x8d. The text is 1 + 3 + 1 + 1 = 6 bytes, the size checked after
    // unloading.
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
    // A name held by two assets of different types is listed once.
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"TBL/SIRuleDefineTBL", "UIPrefabs/Logo"}));

    auto table = bundle->LoadAsset<TextAsset>("TBL/SIRuleDefineTBL");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->text(), "1\xe3\x86\x8d" "2\n");
    EXPECT_EQ(table, bundle->LoadAsset("TBL/SIRuleDefineTBL"));  // shared, loaded once

    // The requested type chooses between the two assets called "UIPrefabs/Logo"; the text one is
    // fetched just below.
    auto logo = bundle->LoadAsset<Texture2D>("UIPrefabs/Logo");
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->width(), 4);
    EXPECT_EQ(logo->height(), 2);
    EXPECT_TRUE(bundle->LoadAsset<TextAsset>("UIPrefabs/Logo"));
    EXPECT_FALSE(bundle->LoadAsset("UIPrefabs/None"));

    // Unloading empties the bundle's index, so later lookups find nothing, while the table
    // variable still holds its asset.
    bundle->Unload(true);
    EXPECT_FALSE(bundle->Contains("TBL/SIRuleDefineTBL"));
    EXPECT_FALSE(bundle->LoadAsset("TBL/SIRuleDefineTBL"));
    EXPECT_EQ(table->text().size(), 6u);  // what was handed out stays valid
}

TEST(ResourceBundle, BuiltArchivesAreZipFilesWithTheSameBytesForTheSameBlobs) {
    const std::vector<std::uint8_t> a = Sample();
    // Guards the begin() + 4 below, which would run past the end of a shorter vector.
    ASSERT_GE(a.size(), 4u);
    EXPECT_EQ(std::string(a.begin(), a.begin() + 4), std::string("PK\x03\x04", 4));
    // Builds the archive a second time from the same input. A timestamp or an unstable entry order
    // in the output would make the two differ.
    EXPECT_EQ(a, Sample());
    TestTempDir dir("bundle");
    // A builder given nothing still yields an archive that opens, with an empty list of names.
    EXPECT_TRUE(AssetBundle::LoadFromFile(dir.Write("none.bundle", AssetBundleBuilder().Build()))->GetAllAssetNames().empty());
}

TEST(ResourceBundle, AZipWrittenByAnyToolOpensLikeTheFolder) {
    // Stored entries as any zip tool writes them: a folder entry, a hidden file and an unknown type
    // are passed over, as in a folder bundle.
    const std::vector<std::uint8_t> zip = StoredZip({{"TBL/", ""},
                                                     {"TBL/SIA.txt", "a"},
                                                     {"TBL/.hidden.txt", "h"},
                                                     {"readme.unknown", "?"},
                                                     {"UIPrefabs/Logo.TXT", "logo"}});
    TestTempDir dir("bundle");
    auto bundle = AssetBundle::LoadFromFile(dir.Write("tool.bundle", zip));
    EXPECT_TRUE(bundle->isArchive());
    // Two of the five entries remain. Names lose their extension, and the upper-case ".TXT" counts
    // as a text like ".txt".
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"TBL/SIA", "UIPrefabs/Logo"}));
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("TBL/SIA")->text(), "a");
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("UIPrefabs/Logo")->text(), "logo");
}

TEST(ResourceBundle, MalformedArchivesAreRefusedWithAReason) {
    // Entries take 47 + 44 bytes, the directory 2 * (46 + 11) = 114 and the end record 22, in all
    // 227 bytes. Cutting 30 removes the whole end record and 8 bytes of the directory; halving
    // leaves 113 bytes, which end inside the directory.
    const std::vector<std::uint8_t> good = StoredZip({{"TBL/SIA.txt", "abcdef"}, {"TBL/SIB.txt", "xyz"}});
    struct Case {
        const char* what;
        // Changes the bytes in place. The flipped-byte case touches index 43, the "c" of "abcdef",
        // so the data no longer matches its stored checksum and the archive is refused while
        // opening, before an asset is asked for.
        std::function<void(std::vector<std::uint8_t>&)> damage;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"empty", [](auto& b) { b.clear(); }, "not a readable zip archive"},
        {"not a zip", [](auto& b) { b.assign(64, 'x'); }, "not a readable zip archive"},
        {"cut", [](auto& b) { b.resize(b.size() - 30); }, "not a readable zip archive"},
        {"cut in half", [](auto& b) { b.resize(b.size() / 2); }, "not a readable zip archive"},
        // The first entry's data starts after its 30-byte header and 11-byte name.
        {"flipped byte", [](auto& b) { b[30 + 11 + 2] ^= 1; }, "entry 'TBL/SIA.txt' is corrupt"},
    };
    TestTempDir dir("bundle");
    for (const Case& c : cases) {
        // A fresh copy per case, so one kind of damage does not carry over into the next.
        std::vector<std::uint8_t> bytes = good;
        c.damage(bytes);
        std::string path = dir.Write(std::string(c.what) + ".bundle", bytes);
        try {
            AssetBundle::LoadFromFile(path);
            // Reached only when opening did not throw. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << c.what << ": opened";
        } catch (const AssetBundleError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.what << ": " << e.what();
        }
    }
    // A file that does not exist is reported with the same exception type as a damaged one.
    EXPECT_THROW(AssetBundle::LoadFromFile(dir / "missing.bundle"), AssetBundleError);
    // The same name and type twice.
    try {
        // Both entries are intact by themselves; it is the repeated name and type that makes the
        // archive bad.
        AssetBundle::LoadFromFile(dir.Write("twice.bundle", StoredZip({{"TBL/SIA.txt", "a"}, {"TBL/SIA.txt", "b"}})));
        ADD_FAILURE() << "twice: opened";
    } catch (const AssetBundleError& e) {
        EXPECT_NE(std::string(e.what()).find("Bad asset bundle"), std::string::npos) << e.what();
    }
}

TEST(ResourceBundle, ArchiveNamesMustStayInside) {
    // Written by hand: the builder refuses such names.
    for (std::string name : {"../evil.txt", "/abs.txt", "a/../b.txt", "a\\b.txt", "C:x.txt", "a//b.txt", "../up/"}) {
        TestTempDir dir("bundle");
        // The harmless "ok.txt" comes first: one bad name refuses the whole archive instead of
        // being skipped.
        std::string path = dir.Write("x.bundle", StoredZip({{"ok.txt", "x"}, {name, "x"}}));
        try {
            AssetBundle::LoadFromFile(path);
            ADD_FAILURE() << name << ": opened";
        } catch (const AssetBundleError& e) {
            EXPECT_NE(std::string(e.what()).find("unsafe name"), std::string::npos) << name << ": " << e.what();
        }
        // The builder takes names without extension, so the four characters of ".txt" are cut off:
        // "C:x.txt" is tried as "C:x". The folder name has no such ending and is left out.
        if (name.back() != '/') {
            EXPECT_THROW(AssetBundleBuilder().AddText(name.substr(0, name.size() - 4), "x"), AssetBundleError) << name;
        }
    }
}

TEST(ResourceBundle, AnArchiveReplacedAfterOpeningYieldsNullAndAnError) {
    TestTempDir dir("bundle");
    const std::string path = dir.Write("a.bundle", StoredZip({{"TBL/SIA.txt", "abc"}}));
    auto bundle = AssetBundle::LoadFromFile(path);
    // The new archive has the same name, entry and length, and differs in content alone, so
    // comparing sizes would not reveal the change.
    dir.Write("a.bundle", StoredZip({{"TBL/SIA.txt", "abd"}}));
    // Created after opening and before the load, since the error is expected from LoadAsset.
    ConsoleCapture capture;
    EXPECT_FALSE(bundle->LoadAsset("TBL/SIA"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "changed"));
}

TEST(ResourceBundle, FolderBundleIndexesKnownFilesByPath) {
    TestTempDir dir("bundle");
    dir.Write("TBL/SIA.txt", "a");
    dir.Write("UIPrefabs/Pic.png", Png(1, 1));
    dir.Write("UIPrefabs/readme.unknown", "?");
    // A file with a known extension is still left out when a folder above it is hidden.
    dir.Write(".hidden/x.txt", "h");
    auto bundle = AssetBundle::LoadFromFile(dir.str());
    EXPECT_FALSE(bundle->isArchive());
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"TBL/SIA", "UIPrefabs/Pic"}));

    // The same content as an archive.
    AssetBundleBuilder builder;
    builder.AddFolder(dir.str());
    // The packed file goes into a second temporary folder, so the indexed folder keeps its
    // content.
    TestTempDir out("bundle");
    auto packed = AssetBundle::LoadFromFile(out.Write("packed.bundle", builder.Build()));
    EXPECT_EQ(packed->GetAllAssetNames(), bundle->GetAllAssetNames());
    EXPECT_EQ(packed->LoadAsset<TextAsset>("TBL/SIA")->text(), "a");
}

TEST(ResourceBundle, BadBlobYieldsNullAndAnError) {
    AssetBundleBuilder builder;
    // Three bytes that are no picture can be added, built and opened under ".png". The content is
    // judged when the asset is loaded, and then the answer is null and an error in the log, not an
    // exception.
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
    // Clears what an earlier test may have left in the static store; the root is set afterwards.
    Resources::Reset();
    Resources::root(dir.str());

    auto a = Resources::Load<TextAsset>("TBL/SIA");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->text(), "file");
    EXPECT_EQ(a->name(), "TBL/SIA");
    // A second load without a type returns the same object, not a new copy of the file.
    EXPECT_EQ(a, Resources::Load("TBL/SIA"));
    // The path exists but holds a text, so asking for a texture gives null.
    EXPECT_FALSE(Resources::Load<Texture>("TBL/SIA"));
    EXPECT_EQ(Resources::Load<Texture2D>("Sprites/Icon")->width(), 8);
    EXPECT_FALSE(Resources::Load("TBL/Missing"));

    // From here two assets answer to one path: Load prefers the added one, while LoadAll returns
    // it together with the file's.
    Resources::Add("TBL/SIA", std::make_shared<TextAsset>("TBL/SIA", std::string_view("added")));
    EXPECT_EQ(Resources::Load<TextAsset>("TBL/SIA")->text(), "added");
    EXPECT_EQ(Resources::LoadAll("TBL/SIA").size(), 2u);
    // Takes away the added asset and leaves the file, which Load then finds again.
    Resources::Remove("TBL/SIA");
    EXPECT_EQ(Resources::Load<TextAsset>("TBL/SIA")->text(), "file");
    Resources::Reset();
}

// The folder listings find what opening every extension found, in the same order; a file added to
// a listed folder shows once the root is set again (forgetting the loaded files keeps the index),
// a removed one is missed at once.
TEST(ResourceBuiltIn, TheIndexFindsWhatTheFilesHoldAndSeesChanges) {
    TestTempDir dir("builtin-index");
    dir.Write("x/y.txt", "y text");
    dir.Write("x/y.json", "{}");
    dir.Write("x/gone.txt", "gone");
    dir.Write("x/gone.bytes", "gone bytes");
    dir.Write("top.txt", "top");
    dir.Write("dotted.name.txt", "dotted");
    dir.Write("x/sub/deep.csv", "a,b");
    // A folder whose name looks like a text file; "x/dir" below must find nothing.
    std::filesystem::create_directories(dir / "x/dir.txt");
    Resources::Reset();
    Resources::root(dir.str());
    struct Case {
        const char* path;
        // Expected texts in the order LoadAll returns them, so for "x/y" the .txt comes before the
        // .json.
        std::vector<std::string> texts;
    };
    // "dotted.name" shows that just the last extension is taken off, "x/Y" that letter case
    // counts, and "x" and "x/sub" that a folder is no asset.
    const Case cases[] = {{"x/y", {"y text", "{}"}},  {"top", {"top"}},         {"dotted.name", {"dotted"}},
                          {"x/sub/deep", {"a,b"}},    {"x/dir", {}},            {"x/Y", {}},
                          {"nowhere/y", {}},          {"x", {}},                {"x/sub", {}}};
    for (const Case& c : cases) {
        std::vector<std::string> texts;
        for (const std::shared_ptr<Asset>& asset : Resources::LoadAll(c.path))
            texts.push_back(std::dynamic_pointer_cast<TextAsset>(asset)->text());
        EXPECT_EQ(texts, c.texts) << c.path;
    }

    // The loop above listed folder "x" but did not load "x/gone", so no loaded copy can hide the
    // removal. The lookup passes on to the .bytes file of the same name.
    std::filesystem::remove(dir / "x/gone.txt");
    EXPECT_EQ(Resources::Load<TextAsset>("x/gone")->text(), "gone bytes") << "a removed file is missed at once";
    dir.Write("x/new.txt", "new");
    // No path under "elsewhere" has been asked for yet, unlike "x", whose listing already exists.
    dir.Write("elsewhere/new.txt", "elsewhere");
    EXPECT_FALSE(Resources::Load("x/new")) << "the folder was listed before the file came";
    EXPECT_TRUE(Resources::Load("elsewhere/new")) << "a folder not listed yet is listed now";
    Resources::UnloadUnusedAssets();
    EXPECT_FALSE(Resources::Load("x/new")) << "the index stays";
    // Setting the root drops the folder listings even when the path is the same as before.
    Resources::root(dir.str());
    ASSERT_TRUE(Resources::Load<TextAsset>("x/new"));
    EXPECT_EQ(Resources::Load<TextAsset>("x/new")->text(), "new");

    TestTempDir other("builtin-index-other");
    other.Write("x/y.bytes", "other");
    Resources::root(other.str());
    // The new root has one file for "x/y" where the old one had two, so neither listings nor
    // loaded assets carry over.
    EXPECT_EQ(Resources::LoadAll("x/y").size(), 1u);
    EXPECT_FALSE(Resources::Load("top"));
    Resources::Reset();
}

TEST(ResourceBuiltIn, UnsafePathsFindNothing) {
    TestTempDir dir("builtin");
    dir.Write("inside/secret.txt", "s");
    Resources::Reset();
    // The root lies one level below the file, so "../secret" and "a/../../secret" would both lead
    // to the existing inside/secret.txt. Null therefore means the path was refused, not that the
    // file was absent.
    Resources::root(dir / "inside/sub");
    std::filesystem::create_directories(dir / "inside/sub");
    for (std::string path : {"../secret", "/etc/hostname", "a/../../secret", "..\\secret", ""})
        EXPECT_FALSE(Resources::Load(path)) << path;
    // Add reports such a path by throwing, whereas Load just finds nothing.
    EXPECT_THROW(Resources::Add("../x", std::make_shared<TextAsset>("x", std::string_view("x"))), std::invalid_argument);
    Resources::Reset();
}
