/*
 * Checks which source answers when a DataReadManager is asked for an asset: the built-in files or
 * the registered bundles, and among bundles which kind. A test writes built-in files through the
 * fixture, registers bundles under path-like names, calls a loader and compares what comes back.
 * Where one name exists in several places, each place holds different text, so the text shows who
 * answered. The order of steps inside a test matters, because the manager's flags and the
 * registered bundles carry over from one check to the next.
 */
#include <gtest/gtest.h>

#include "BundleFixture.h"
#include "engine/log/Console.h"
#include "foundation/DataReadManager.h"

using namespace ballpark;
using ballpark::test::BundleFixture;
using ballpark::test::TestPng;
using ballpark::test::TestWav;

namespace {

// A texture class other than Texture2D.
class TestRenderTexture : public Texture {
public:
    TestRenderTexture(std::string name) : Texture(std::move(name), 2, 2) {}
    // Copying through the derived class keeps the clone a TestRenderTexture, so a clone is no more
    // a Texture2D than its source.
    std::shared_ptr<Asset> Clone() const override { return std::make_shared<TestRenderTexture>(*this); }
};

std::string Str(const std::optional<std::vector<std::uint8_t>>& bytes) {
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<none>");
}

class DataReadManagerTest : public BundleFixture {
protected:
    void SetUp() override {
        BundleFixture::SetUp();
        dm = GameObject::Create("DataReadManager")->AddComponent<DataReadManager>();
    }
    // Set anew for each test and not owned here: the component belongs to its GameObject. Once
    // that object is destroyed the pointer must not be used.
    DataReadManager* dm = nullptr;
};

}  // namespace

TEST_F(DataReadManagerTest, IsTheSingleInstanceWithTheSceneDefaults) {
    EXPECT_EQ(DataReadManager::S()._this, dm);
    EXPECT_TRUE(dm->m_bFirstResouceFolder);
    EXPECT_TRUE(dm->LOAD_BIN_TBL());
    EXPECT_EQ(dm->m_PatchAddressType, enumPatchAddressType::none);
    EXPECT_EQ(dm->m_nVersionDay, 0);
    EXPECT_EQ(DataReadManager::m_uiPreloadString.size(), 7u);
    EXPECT_EQ(GameObject::Find("DataReadManager")->GetComponent<DataReadManager>(), dm);
    Object::DestroyImmediate(dm->gameObject());
    // Destroying the object clears the instance pointer. The check goes through the static S()
    // because dm is no longer valid here.
    EXPECT_EQ(DataReadManager::S()._this, nullptr);
}

TEST_F(DataReadManagerTest, FirstResourceFolderFlagChoosesTheOrder) {
    // The built-in files are there from the start (the folder is listed at its first look-up).
    builtin.Write("UIPrefabs/Notice.txt", "built in");
    builtin.Write("UIPrefabs/OnlyBuiltIn.txt", "b");
    AddBundle("UIPrefabs/UI_A", {{"UIPrefabs/Notice", "bundle"}});
    EXPECT_EQ(Text(dm->LoadResource("UIPrefabs/Notice", BundleType::UIPrefabs)), "built in");
    // With the flag off the bundle is asked first, so the same call that gave "built in" now gives
    // "bundle".
    dm->m_bFirstResouceFolder = false;
    EXPECT_EQ(Text(dm->LoadResource("UIPrefabs/Notice", BundleType::UIPrefabs)), "bundle");
    // Either way the other place answers when the first has nothing.
    EXPECT_EQ(Text(dm->LoadResource("UIPrefabs/OnlyBuiltIn", BundleType::UIPrefabs)), "b");
    dm->m_bFirstResouceFolder = true;
    AddBundle("UIPrefabs/UI_B", {{"UIPrefabs/OnlyBundle", "u"}});
    EXPECT_EQ(Text(dm->LoadResource("UIPrefabs/OnlyBundle", BundleType::UIPrefabs)), "u");
}

TEST_F(DataReadManagerTest, KindsSearchTheirBundlesOrThe3DKinds) {
    // Models/Bat exists in this Player bundle alone, so an answer of "3d" proves that the 3D kinds
    // were searched.
    AddBundle("Player/Player_A", {{"Models/Bat", "3d"}});
    // No TBL bundle registered: built-in or nothing, never the 3D search.
    EXPECT_FALSE(dm->LoadResource("Models/Bat", BundleType::TBL));
    // With a TBL bundle that lacks the name, the 3D kinds answer.
    AddBundle("TBL/TBL_A", {{"TBL/SIA", "a"}});
    EXPECT_EQ(Text(dm->LoadResource("Models/Bat", BundleType::TBL)), "3d");
    // 3D kinds, negative and larger values go to the 3D search directly.
    for (int kind : {-1, -7, 5, 7, 8, 9, 10, 11, 40})
        EXPECT_EQ(Text(dm->LoadResource("Models/Bat", static_cast<BundleType>(kind))), "3d") << kind;
    // The 3D search does not look into TBL bundles, so a name held by TBL_A alone stays unfound
    // even though that bundle is registered.
    EXPECT_FALSE(dm->LoadResource("TBL/SIA", BundleType::D3Data));
}

TEST_F(DataReadManagerTest, LoadTblFallsBackAcrossKinds) {
    builtin.Write("TBL/SIC.txt", "built in text");
    builtin.Write("TBL/Pic.png", TestPng(1, 1));
    AddBundle("TBL/TBL_A", {{"TBL/SIA", "text form"}});
    // Binary tables on, the name only in a TBL bundle: its bytes.
    EXPECT_EQ(Str(dm->LoadTBL("TBL/SIA")), "text form");
    // The same name now exists in both kinds, and the binary kind wins while binary tables are on.
    AddBundle("TBL_BIN/TBL_BIN_A", {{"TBL/SIA", "binary form"}});
    EXPECT_EQ(Str(dm->LoadTBL("TBL/SIA")), "binary form");
    // Found only by the 3D search.
    BundleMgr::AllUnLoadBundles();
    AddBundle("Field/Field_A", {{"TBL/SIB", "from field"}});
    EXPECT_EQ(Str(dm->LoadTBL("TBL/SIB")), "from field");

    dm->LOAD_BIN_TBL(false);
    EXPECT_EQ(Str(dm->LoadTBL("TBL/SIC")), "built in text");
    EXPECT_EQ(Str(dm->LoadTBL("TBL/None")), "<none>");
    // A found asset that is not text counts as nothing.
    EXPECT_EQ(Str(dm->LoadTBL("TBL/Pic")), "<none>");
}

TEST_F(DataReadManagerTest, LoadTableHandsOutACopyOfTheTextAsset) {
    AddBundle("TBL_BIN/TBL_BIN_A", {{"TBL_BIN/SIA", "bin"}});
    AddBundle("TBL/TBL_A", {{"TBL_BIN/SIA", "txt"}});
    auto bin = dm->LoadTable("TBL_BIN/SIA");
    ASSERT_TRUE(bin);
    EXPECT_EQ(bin->text(), "bin");
    // Compares pointers, not contents: LoadTable returns an object distinct from the one
    // LoadResource hands out.
    EXPECT_NE(bin, dm->LoadResource("TBL_BIN/SIA", BundleType::TBL_BIN));  // a copy
    // The bytes alone are the loaded asset's own, not a copy.
    const auto binBytes = dm->LoadTableBytes("TBL_BIN/SIA");
    ASSERT_TRUE(binBytes);
    EXPECT_EQ(binBytes, std::dynamic_pointer_cast<TextAsset>(dm->LoadResource("TBL_BIN/SIA", BundleType::TBL_BIN))->sharedBytes());
    // From here LoadTable and LoadTableBytes take the name from the TBL bundle, so the expected
    // text changes from "bin" to "txt".
    dm->LOAD_BIN_TBL(false);
    EXPECT_EQ(dm->LoadTable("TBL_BIN/SIA")->text(), "txt");
    EXPECT_EQ(Str(*dm->LoadTableBytes("TBL_BIN/SIA")), "txt");
    EXPECT_FALSE(dm->LoadTable("TBL_BIN/None"));
    EXPECT_FALSE(dm->LoadTableBytes("TBL_BIN/None"));

    std::unique_ptr<BinaryReader> reader;
    EXPECT_TRUE(dm->LoadBinary("TBL_BIN/SIA", reader));
    // 'b' is the first byte of "bin", while "txt" would give 't'. LoadBinary thus reads the
    // TBL_BIN entry even though binary tables were switched off above.
    EXPECT_EQ(reader->ReadByte(), 'b');
    EXPECT_FALSE(dm->LoadBinary("TBL_BIN/None", reader));
}

TEST_F(DataReadManagerTest, ConfigLoadsReadOnlyTheBuiltInResources) {
    // The escaped bytes must come back unchanged. The last escape ends before 'k', which is not a
    // hex digit.
    builtin.Write("SISystemStringTBL.txt", "1\xe3\x86\x8dko");
    AddBundle("TBL/TBL_A", {{"Connect", "bundle"}});
    EXPECT_EQ(Str(dm->LoadTBL_Config("SISystemStringTBL")), "1\xe3\x86\x8dko");
    EXPECT_EQ(Str(dm->LoadTBL_Config("Connect")), "<none>");
}

TEST_F(DataReadManagerTest, TexturesByClass) {
    Resources::Add("UIPrefabs/RT", std::make_shared<TestRenderTexture>("UIPrefabs/RT"));
    builtin.Write("UIPrefabs/Pic.png", TestPng(3, 5));
    EXPECT_TRUE(dm->LoadTexture("UIPrefabs/RT"));
    // The asset is found but has the wrong class: LoadTexture accepts any Texture, LoadTexture2D
    // only a Texture2D.
    EXPECT_FALSE(dm->LoadTexture2D("UIPrefabs/RT"));
    auto pic = dm->LoadTexture2D("UIPrefabs/Pic");
    ASSERT_TRUE(pic);
    // The sides differ (3 by 5), so a swap of width and height would show.
    EXPECT_EQ(pic->height(), 5);
    EXPECT_NE(pic, dm->LoadResource("UIPrefabs/Pic", BundleType::UIPrefabs));
    builtin.Write("UIPrefabs/Words.txt", "not a texture");
    EXPECT_FALSE(dm->LoadTexture("UIPrefabs/Words"));
}

TEST_F(DataReadManagerTest, ObjectsAreNewCopiesOfTemplates) {
    builtin.Write("UIPrefabs/UIGroupShop.template",
                  R"({"name": "UIGroupShop", "layer": 5, "children": [{"name": "Title", "active": false}]})");
    GameObject* a = dm->LoadUIPrefab("UIPrefabs/UIGroupShop");
    GameObject* b = dm->LoadUIPrefab("UIPrefabs/UIGroupShop");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_FALSE(a->isTemplate());
    EXPECT_EQ(a->layer(), 5);
    ASSERT_EQ(a->transform()->childCount(), 1);
    // The child's inactive state is carried from the template into the new object.
    EXPECT_FALSE(a->transform()->GetChild(0)->gameObject()->activeSelf());

    // Built by hand because this entry needs the .template extension, whereas AddBundle takes just
    // pairs of name and text.
    AssetBundleBuilder items;
    const std::string bat = R"({"name": "Bat"})";
    items.Add("Item/Bat", ".template", std::vector<std::uint8_t>(bat.begin(), bat.end()));
    Register("Item/ItemA", items);
    ASSERT_TRUE(dm->LoadItem("Item/Bat"));
    EXPECT_EQ(dm->LoadItem("Item/Bat")->transform()->childCount(), 0);
    EXPECT_FALSE(dm->LoadGacha("Item/Bat"));  // no Gacha bundle: not searched elsewhere

    builtin.Write("UIPrefabs/Words.txt", "a text is no template");
    EXPECT_FALSE(dm->LoadUIPrefab("UIPrefabs/Words"));
    EXPECT_FALSE(dm->LoadObject("UIPrefabs/Missing"));
}

TEST_F(DataReadManagerTest, SoundsAreAudioClipsOnly) {
    builtin.Write("Sound/Hit.wav", TestWav(8000));
    builtin.Write("Sound/Text.txt", "x");
    auto clip = dm->LoadSound("Sound/Hit");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
    EXPECT_FALSE(dm->LoadSound("Sound/Text"));
    AssetBundleBuilder sounds;
    sounds.Add("Sound/Cheer", ".wav", TestWav(4000));
    Register("Sound/Sound_A", sounds);
    // The number given to TestWav returns as the frequency. No built-in file has this name, so the
    // clip comes from the bundle.
    EXPECT_EQ(dm->LoadSound("Sound/Cheer")->frequency(), 4000);
}

TEST_F(DataReadManagerTest, APictureNotFoundIsLoggedOnceByName) {
    // Must exist before the first load, or the single warning would be missed.
    engine::ConsoleCapture console;
    for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(dm->LoadTexture("UIPrefabs/Texture/NewItemIcon/404"));
        EXPECT_FALSE(dm->LoadTexture2D("UIPrefabs/Texture/NewItemIcon/404"));
    }
    EXPECT_TRUE(console.Contains(engine::LogLevel::Warning, "The picture 'UIPrefabs/Texture/NewItemIcon/404' is not shipped"));
    // Three rounds of two calls make six failed loads but one message, so both loaders share the
    // record of names already reported.
    EXPECT_EQ(console.Count(), 1u);
}

TEST_F(DataReadManagerTest, MissingOrUnsafeNamesReturnNothingAndNeverThrow) {
    AddBundle("TBL/TBL_A", {{"TBL/SIA", "a"}});
    // The root is well formed but its child has no name, so the failure arises below the top
    // level.
    builtin.Write("Broken.template", R"({"name": "A", "children": [{"layer": 3}]})");
    builtin.Write("BadPic.png", "not a png");
    // The last two names do exist as files, but their contents cannot be turned into an asset.
    for (std::string name : {"Missing", "../etc/passwd", "/abs", "", "Broken", "BadPic"}) {
        std::unique_ptr<BinaryReader> reader;
        EXPECT_NO_THROW({
            EXPECT_FALSE(dm->LoadObject(name)) << name;
            EXPECT_FALSE(dm->LoadTexture(name));
            EXPECT_FALSE(dm->LoadSound(name));
            EXPECT_FALSE(dm->LoadTable(name));
            EXPECT_FALSE(dm->LoadTableBytes(name));
            EXPECT_FALSE(dm->LoadTBL(name));
            EXPECT_FALSE(dm->LoadTBL_Config(name));
            EXPECT_FALSE(dm->LoadBinary(name, reader));
        }) << name;
    }
}

TEST_F(DataReadManagerTest, DelObjectDestroysObjectsNotInTheList) {
    GameObject* now = GameObject::Create("Now");
    // A Ref turns false once its object is destroyed, whereas the raw pointer would keep its old
    // value.
    Ref<GameObject> nowRef(now);
    dm->DelObject(now);
    EXPECT_FALSE(nowRef);
    GameObject* later = GameObject::Create("Later");
    Ref<GameObject> laterRef(later);
    dm->DelRuntimeObject(later);
    EXPECT_FALSE(laterRef);  // marked at once, freed at the end of the frame
    // A null object and a list with nothing loaded into it are both accepted; returning normally
    // is the whole check.
    dm->DelObject(nullptr);
    dm->ClearList();
}
