/*
 * Runs the title screen's patch sequence against a local HTTP server and checks what is fetched,
 * shown, recorded and handed over. A test first reads the connection information, which helps to
 * choose between the service and the test storage, and then starts the patch: the list is fetched,
 * large downloads are confirmed, and the bundles are loaded and noted in a record file. Success
 * shows as the root's load status, failure as the quit popup. Work advances only while frames run,
 * so tests wait through RunFramesUntil. Much of the state is global, so the fixture resets it
 * before and after each test.
 */
#include <gtest/gtest.h>

#include <regex>

#include "BundleFixture.h"
#include "engine/io/Application.h"
#include "engine/io/File.h"
#include "engine/log/Console.h"
#include "engine/resources/BundleCache.h"
#include "foundation/DataReadManager.h"
#include "foundation/Define.h"
#include "foundation/PatchLoader.h"
#include "foundation/TINFO.h"
#include "match/framework/QRB_9Zavedud.h"
#include "net/NetworkClient.h"
#include "support/RunFramesUntil.h"
#include "support/TestHttpServer.h"
#include "support/TestTempDir.h"
#include "tables/TBLSource.h"
#include "ui/framework/TPUIManager.h"
#include "ui/title/LoadAsset.h"

using namespace ballpark;
using ballpark::test::RunFramesFor;
using ballpark::test::RunFramesUntil;
using ballpark::test::TestHttpServer;
using ballpark::test::TestTempDir;

namespace {

const std::string kSep = "\xe3\x86\x8d";  // the table field separator

// Writes the id followed by six copies of the text, so a reader gets the same string whichever of
// the six text columns it picks.
std::string StringRow(uint32_t id, const std::string& text) {
    std::string row = std::to_string(id);
    for (int i = 0; i < 6; ++i) row += kSep + text;
    return row + "\n";
}

// Builds a bundle with a single text asset in memory, ready to be served as a response body.
std::vector<std::uint8_t> BundleBytes(const std::string& name, const std::string& text) {
    AssetBundleBuilder builder;
    builder.AddText(name, text);
    return builder.Build();
}

// The title scene of the patch flow: scene root, resource facade, network client, patch loader and
// the title's LoadAsset with its widgets, against a storage server of the test's own.
class PatchFlow : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene, the TINFO registry, the bundle list and the paths are process-wide and
        // outlive a test. They are cleared here as well as in TearDown, so leftovers from other
        // tests in the same program do not matter.
        Scene::Reset();
        TINFO::Release();
        BundleMgr::AllUnLoadBundles();
        BundleMgr::S().mBundleCnt = 0;
        Resources::Reset();
        Application::Reset();
        // The record and the cache live in the test's own folder, so each test begins with nothing
        // recorded and nothing cached.
        Application::persistentDataPath(dir / "data");
        Application::streamingAssetsPath(std::string(BALLPARK_SOURCE_DIR) + "/assets");
        Define::S().m_directoryPath.clear();
        Define::S().m_filePath.clear();
        Caching::cachePath(dir / "cache");

        // These are the texts that the assertions compare with: the size question with its {0} for
        // the megabytes, the failure notice, the start prompt, and two of the progress labels.
        strings.Write("SISystemStringTBL.txt", StringRow(100000, "Download {0} MB?") + StringRow(20016, "Patch failed") +
                                                    StringRow(100015, "Touch to start") + StringRow(20011, "Tables") +
                                                    StringRow(20015, "Interface"));
        // The previous source is kept because stringSource belongs to this fixture and must not
        // stay installed after it is gone.
        previousSource = TBLSource::SetCurrent(&stringSource);

        TINFO::UI_MANAGER(std::make_unique<TPUIManager>());
        GameObject* rootObj = GameObject::Create("QRB_9Zavedud");
        rootObj->SetActive(false);  // its start-up stage is not under test
        root = rootObj->AddComponent<QRB_9Zavedud>();
        data = GameObject::Create("DataReadManager")->AddComponent<DataReadManager>();
        // With this flag on, the patch is skipped altogether, as the first-resource test shows.
        // The download tests need it off.
        data->m_bFirstResouceFolder = false;
        data->m_PatchAddressType = enumPatchAddressType::service;
        data->m_qrb9 = root;
        net = GameObject::Create("NetworkManager")->AddComponent<NetworkClient>();
        TINFO::NET_CLIENT(net);
        loader = GameObject::Create("PatchLoader")->AddComponent<PatchLoader>();
        data->m_PatchLoader = loader;

        GameObject* title = GameObject::Create("LoadAsset");
        asset = title->AddComponent<LoadAsset>();
        asset->m_gage = GameObject::Create("Gage", title->transform())->AddComponent<Slider>();
        // The gauge counts in percent, so its maximum is 100 and the progress test can compare its
        // value with that directly.
        asset->m_gage->maxValue(100.0f);
        asset->m_Text = GameObject::Create("Text", title->transform())->AddComponent<Text>();
        asset->m_Button = GameObject::Create("Start", title->transform())->AddComponent<Button>();
        asset->m_LogoText = GameObject::Create("Logo", title->transform())->AddComponent<Text>();
        asset->m_Info_Text = GameObject::Create("Info", title->transform())->AddComponent<Text>();
        PlayerLoop::RunFrame();  // Start: the loader registers, the gauge hides

        // Both storages sit on one server under different prefixes, so the path of a request tells
        // which one was chosen.
        LoadAsset::ServicePatchUrl(server.BaseUrl() + "/service/");
        LoadAsset::TestPatchUrl(server.BaseUrl() + "/test/");
        // The first line holds the Android and iOS versions, the second the service address and
        // port, the third the branch address and port.
        server.Serve("/service/Connect_Info.txt", "120,118\n10.1.1.1,7000\n10.1.1.2,7100\n");
    }

    void TearDown() override {
        LoadAsset::ServicePatchUrl("");
        LoadAsset::TestPatchUrl("");
        // Must happen before the fixture's members are destroyed, since the installed source is
        // one of them.
        TBLSource::SetCurrent(previousSource);
        Scene::Reset();
        TINFO::Release();
        BundleMgr::AllUnLoadBundles();
        BundleMgr::S().mBundleCnt = 0;
        Caching::cachePath("");
        Define::S().m_directoryPath.clear();
        Define::S().m_filePath.clear();
        Application::Reset();
        Resources::Reset();
    }

    // The title screen's part: connection information, then the server's version answer.
    bool ReadConnectInfo() {
        // The answers are counted apart from the result, so that a false answer is not taken for
        // one still to come, and a callback that runs twice is noticed.
        int answers = 0;
        bool result = false;
        asset->OnConnectInfo([&](bool ok) {
            ++answers;
            result = ok;
        });
        EXPECT_TRUE(RunFramesUntil([&] { return answers > 0; }));
        EXPECT_EQ(answers, 1);
        return result;
    }
    // The end of a patch is read from the root's status, the same signal that the rest of the
    // client receives. Widgets and the loader are not asked.
    bool PatchEnded() const { return root->GameStatus() == enumGameStatus::load; }
    TPU_Popup* Popup() const { return TINFO::UI_MANAGER()->POPUP(); }
    bool QuitPopupShown() const { return Popup()->IsShown() && Popup()->IsPopupCase(POPUP_CASE::ePC_APPLICATION_QUIT); }
    std::string Record() const { return dir / "data/data0.dat"; }
    void ServeList(const std::string& list, const std::string& text) { server.Serve("/service/" + list, text); }
    void ServeBundle(const std::string& path, const std::string& name, const std::string& text) {
        server.Serve("/service/" + path, BundleBytes(name, text));
    }

public:

    TestTempDir dir{"patch"};
    TestTempDir strings{"strings"};
    // Must stay below strings, because members are built in the order of declaration and this one
    // takes its folder from it.
    TBLFolderSource stringSource{strings.str()};
    TBLSource* previousSource = nullptr;
    TestHttpServer server;
    QRB_9Zavedud* root = nullptr;
    DataReadManager* data = nullptr;
    NetworkClient* net = nullptr;
    PatchLoader* loader = nullptr;
    LoadAsset* asset = nullptr;
};

const char* kList = LoadAsset::SERVICE_PATCH_LIST;

}  // namespace

TEST_F(PatchFlow, ConnectionInformationFillsTheRecord) {
    ASSERT_TRUE(ReadConnectInfo());
    EXPECT_EQ(root->GameStatus(), enumGameStatus::check_ver);
    EXPECT_FALSE(asset->m_Button->enabled());
    EXPECT_FALSE(asset->m_LogoText->gameObject()->activeSelf());
    const ConnectInfoData& info = *loader->m_ConnectInfo;
    EXPECT_TRUE(info.bReadData);
    EXPECT_EQ(info.m_Version_aos, 120u);
    EXPECT_EQ(info.m_Version_ios, 118u);
    EXPECT_EQ(info.m_ServiceIP, "10.1.1.1");
    EXPECT_EQ(info.m_ServicePort, 7000u);
    EXPECT_EQ(info.m_BrancheIP, "10.1.1.2");
    EXPECT_EQ(info.m_BranchePort, 7100u);
    // The loader registered itself in its Start, which is why SetUp runs one frame before a test
    // begins.
    EXPECT_EQ(TINFO::patch(), loader);
}

TEST_F(PatchFlow, BadConnectionInformationFailsWithAReason) {
    // The port on the second line is not a number. The whole read must fail, and the log must name
    // the line.
    server.Serve("/service/Connect_Info.txt", "120,118\n10.1.1.1,port\n");
    engine::ConsoleCapture capture;
    EXPECT_FALSE(ReadConnectInfo());
    EXPECT_FALSE(loader->m_ConnectInfo->bReadData);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "line 2"));
    // With the file gone the callback must still come and say false, otherwise the title screen
    // would wait for ever.
    server.Remove("/service/Connect_Info.txt");
    EXPECT_FALSE(ReadConnectInfo());
}

TEST_F(PatchFlow, SmallPatchDownloadsRecordsAndHandsOver) {
    // Each line reads path=kilobytes=version. The "null" line has nothing to download but still
    // takes a place in the count and in the numbering.
    ServeList(kList, "TBL/TBL_A=100=3\nnull=0=0\nUIPrefabs/UI_A=2000=12\n");
    ServeBundle("TBL/TBL_A", "TBL/SIA", "table rows");
    ServeBundle("UIPrefabs/UI_A", "UIPrefabs/Notice", "notice");
    ASSERT_TRUE(ReadConnectInfo());
    asset->OnStartPatch();
    EXPECT_EQ(root->GameStatus(), enumGameStatus::patch);
    ASSERT_TRUE(RunFramesUntil([&] { return PatchEnded(); }));

    EXPECT_EQ(server.Hits("/service/" + std::string(kList)), 1);
    EXPECT_EQ(server.Hits("/test/" + std::string(LoadAsset::TEST_PATCH_LIST)), 0);
    EXPECT_EQ(BundleMgr::S().mBundleCnt, 3);
    // 100 + 0 + 2000 = 2100 KB, which is below the size that brings up the question, so the patch
    // runs through without a popup.
    EXPECT_FLOAT_EQ(loader->m_fTotalKbSize, 2100.0f);
    EXPECT_EQ(root->m_eSetStep, enumAtferPathAwake::awake);
    EXPECT_FALSE(asset->gameObject()->activeSelf());
    EXPECT_FALSE(loader->gameObject()->activeSelf());
    EXPECT_FALSE(Popup()->IsShown());
    EXPECT_TRUE(loader->m_DownList.empty());
    EXPECT_EQ(asset->mPatchIndex, 1);
    EXPECT_EQ(asset->m_Info_Text->text(), "");

    // The bundles answer through the facade (bundles first: the flag is off).
    auto sia = std::dynamic_pointer_cast<TextAsset>(data->LoadResource("TBL/SIA", BundleType::TBL));
    ASSERT_TRUE(sia);
    EXPECT_EQ(sia->text(), "table rows");
    auto entries = BundleMgr::S().m_BundleList[BundleType::UIPrefabs].m_List;
    ASSERT_EQ(entries.size(), 1u);
    // The index is the position in the list counted from 0. UI_A is the third line, so it gets 2,
    // because the "null" line is counted too.
    EXPECT_EQ(entries[0]->nDownIdx, 2);
    EXPECT_EQ(entries[0]->m_strFileName, "UI_A");
    EXPECT_TRUE(entries[0]->bComplete);

    // data0.dat: version, 2 records, (TBL_A, 3, TBL), (UI_A, 12, UIPrefabs).
    const std::vector<std::uint8_t> expected = {0x19, 0x3B, 0x34, 0x01, 2, 0, 0, 0, 5, 'T', 'B', 'L', '_', 'A', 3, 0,
                                                0, 0, 2, 0, 0, 0, 4, 'U', 'I', '_', 'A', 12, 0, 0, 0, 3, 0, 0, 0};
    // The "null" line leaves no record, so three list lines give two entries. The comparison is
    // byte for byte, so a changed layout fails here before it meets records already stored by
    // players.
    EXPECT_EQ(File::ReadAllBytes(Record()), expected);
}

TEST_F(PatchFlow, TheStorageIsChosenByAddressTypeServerKindAndBranch) {
    struct Case {
        const char* what;
        std::function<void(PatchFlow&)> setup;
        bool readInfo;
        const char* expectedPrefix;
    };
    // The service storage is used only if four conditions hold together: the address type is
    // service, the server kind is Service, the information was read, and the branch flag is off.
    // Each later case breaks one of them and must land on the test storage.
    const std::vector<Case> cases = {
        {"service", [](PatchFlow&) {}, true, "/service/NewService"},
        {"branch", [](PatchFlow& f) { f.loader->m_ConnectInfo->bBrancheServer = true; }, true, "/test/NewTest"},
        {"not read", [](PatchFlow&) {}, false, "/test/NewTest"},
        {"test address type", [](PatchFlow& f) { f.data->m_PatchAddressType = enumPatchAddressType::internal_test; }, true,
         "/test/NewTest"},
        {"other server kind", [](PatchFlow& f) { f.net->m_eConnectServerType = static_cast<enumConnectServerType>(0); },
         true, "/test/NewTest"},
    };
    // A list with only a "null" line ends the patch without a bundle, so each run makes exactly
    // one request: the list whose path is checked.
    server.Serve("/service/" + std::string(kList), "null=0=0\n");
    server.Serve("/test/" + std::string(LoadAsset::TEST_PATCH_LIST), "null=0=0\n");
    for (const Case& c : cases) {
        // The "not read" case skips this step. It meets an unread record because the previous
        // round replaced the record with a fresh one.
        if (c.readInfo) {
            ASSERT_TRUE(ReadConnectInfo());
        }
        c.setup(*this);
        // Taken after the connection information was read, so that request does not count as part
        // of the patch.
        int before = server.TotalHits();
        asset->OnStartPatch();
        ASSERT_TRUE(RunFramesUntil([&] { return PatchEnded(); })) << c.what;
        std::vector<std::string> requests = server.Requests();
        ASSERT_EQ(requests.size(), static_cast<std::size_t>(before + 1)) << c.what;
        // rfind with position 0 looks only at the start of the text, so this is a test for the
        // prefix.
        EXPECT_EQ(requests.back().rfind(c.expectedPrefix, 0), 0u) << c.what << ": " << requests.back();
        // A fresh run for the next case.
        loader->m_nPathCnt = 0;
        *loader->m_ConnectInfo = ConnectInfoData();
        data->m_PatchAddressType = enumPatchAddressType::service;
        net->m_eConnectServerType = enumConnectServerType::Service;
        root->GameStatus(enumGameStatus::none);
    }
}

TEST_F(PatchFlow, SizeQuestionAtFourMegabytes) {
    ASSERT_TRUE(ReadConnectInfo());
    ServeBundle("TBL/TBL_A", "TBL/SIA", "a");
    ServeBundle("TBL/TBL_B", "TBL/SIB", "b");
    // 4095 KB: no question.
    ServeList(kList, "TBL/TBL_A=4000=1\nTBL/TBL_B=95=1\n");
    asset->OnStartPatch();
    ASSERT_TRUE(RunFramesUntil([&] { return PatchEnded(); }));
    EXPECT_FALSE(Popup()->IsShown());

    // 4096 KB (two new versions): asked with the number 4, nothing downloaded until confirmed.
    loader->m_nPathCnt = 0;
    // The first run's handover switched the title object off, so it has to be active again before
    // a second patch can run on it.
    asset->gameObject()->SetActive(true);
    root->GameStatus(enumGameStatus::none);
    // The versions are raised to 2 because bundles already recorded at the listed version do not
    // count towards the size. Now 4000 + 96 = 4096 KB, and 4096 / 1024 gives the 4 in the
    // question.
    ServeList(kList, "TBL/TBL_A=4000=2\nTBL/TBL_B=96=2\n");
    int hits = server.TotalHits();
    asset->OnStartPatch();
    ASSERT_TRUE(RunFramesUntil([&] { return Popup()->IsShown(); }));
    EXPECT_TRUE(Popup()->IsPopupCase(POPUP_CASE::ePC_PATCH_YES_NO));
    EXPECT_EQ(Popup()->NoticeText(), "Download 4 MB?");
    // Leaves time for a download that started too early to reach the server, so the hit count
    // below means something.
    RunFramesFor(std::chrono::milliseconds(50));
    EXPECT_EQ(server.TotalHits(), hits + 1);  // the list only
    EXPECT_FALSE(loader->IsPatching());
    asset->PopupPatchYes();
    ASSERT_TRUE(RunFramesUntil([&] { return PatchEnded(); }));
    // One fetch for version 1 and one for version 2: the cached older version must not answer for
    // the new one.
    EXPECT_EQ(server.Hits("/service/TBL/TBL_A"), 2);

    // Declining quits.
    asset->PopupPatchNo();
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(PatchFlow, RecordedVersionsDoNotCountButStillComeFromTheCache) {
    ASSERT_TRUE(ReadConnectInfo());
    ServeBundle("TBL/TBL_A", "TBL/SIA", "a");
    ServeList(kList, "TBL/TBL_A=5000=7\n");
    asset->OnStartPatch();
    ASSERT_TRUE(RunFramesUntil([&] { return Popup()->IsShown(); }));  // 4 MB, not recorded yet
    // The test calls the confirm handler itself and not through the popup's button, so the popup
    // is closed by hand.
    Popup()->ClosePopupCase();
    asset->PopupPatchYes();
    ASSERT_TRUE(RunFramesUntil([&] { return PatchEnded(); }));
    EXPECT_EQ(server.Hits("/service/TBL/TBL_A"), 1);

    // A new run of the client: the record says TBL_A 7 is there, the cache serves it.
    Scene::Reset();
    TINFO::Release();
    BundleMgr::AllUnLoadBundles();
    TINFO::UI_MANAGER(std::make_unique<TPUIManager>());
    // The scene objects are built anew to play a restart. The record file and the cache folder are
    // left alone, since they are what a restarted client would find.
    GameObject* rootObj = GameObject::Create("QRB_9Zavedud");
    rootObj->SetActive(false);
    root = rootObj->AddComponent<QRB_9Zavedud>();
    data = GameObject::Create("DataReadManager")->AddComponent<DataReadManager>();
    data->m_bFirstResouceFolder = false;
    data->m_qrb9 = root;
    loader = GameObject::Create("PatchLoader")->AddComponent<PatchLoader>();
    data->m_PatchLoader = loader;
    asset = GameObject::Create("LoadAsset")->AddComponent<LoadAsset>();
    PlayerLoop::RunFrame();
    // This run does not read the connection information, so the list comes from the test storage,
    // as in the "not read" case above.
    server.Serve("/test/" + std::string(LoadAsset::TEST_PATCH_LIST), "TBL/TBL_A=5000=7\n");
    asset->OnStartPatch();
    ASSERT_TRUE(RunFramesUntil([&] { return PatchEnded(); }));
    // The list again names 5000 KB, but version 7 is recorded, so nothing counts towards the size
    // and no question appears.
    EXPECT_FALSE(TINFO::UI_MANAGER()->POPUP()->IsShown());
    EXPECT_EQ(server.Hits("/service/TBL/TBL_A"), 1);
    // The bundle was first fetched under /service/ and is now listed under /test/, yet it comes
    // from the cache: a cached bundle does not depend on the storage it was loaded from.
    EXPECT_EQ(server.Hits("/test/TBL/TBL_A"), 0);
    auto list = BundleMgr::S().m_BundleList[BundleType::TBL].m_List;
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(list[0]->mWWW->fromCache());
    EXPECT_TRUE(list[0]->mBundle->Contains("TBL/SIA"));
}

TEST_F(PatchFlow, ProgressIsReportedWhileDownloading) {
    ASSERT_TRUE(ReadConnectInfo());
    // Letters that do not compress, so the zip stays larger than the part the server holds back.
    std::string big(30000, ' ');
    // A fixed seed and unsigned arithmetic, which wraps by definition, give the same letters in
    // each run, so the size of the bundle does not vary.
    std::uint32_t state = 7;
    for (char& c : big) c = static_cast<char>('a' + (state = state * 1664525u + 1013904223u) % 26u);
    ServeList(kList, "TBL/TBL_A=30=1\n");
    ServeBundle("TBL/TBL_A", "TBL/SIA", big);
    // The server sends 15000 bytes and then waits, which keeps the download partly done for as
    // long as the test looks at the gauge.
    server.HoldAfter("/service/TBL/TBL_A", 15000);
    asset->OnStartPatch();
    ASSERT_TRUE(RunFramesUntil([&] {
        float v = asset->m_gage->value();
        return v > 0.0f && v < 100.0f && asset->m_gage->gameObject()->activeSelf();
    }));
    // Accepts 1 to 99 percent, followed by the position in the list, here the first bundle of one.
    EXPECT_TRUE(std::regex_match(asset->m_Text->text(), std::regex("[1-9][0-9]?% \\(1/1\\)"))) << asset->m_Text->text();
    EXPECT_EQ(asset->m_Info_Text->text(), "Tables");
    // Without this the held response would not finish and the wait below would run into its limit.
    server.Release();
    ASSERT_TRUE(RunFramesUntil([&] { return PatchEnded(); }));
    EXPECT_EQ(asset->m_gage->value(), 100.0f);
}

TEST_F(PatchFlow, ABundleFailingOnceIsRetriedFromTheList) {
    ASSERT_TRUE(ReadConnectInfo());
    ServeList(kList, "TBL/TBL_A=10=1\nTBL/TBL_B=10=5\n");
    ServeBundle("TBL/TBL_A", "TBL/SIA", "a");
    ServeBundle("TBL/TBL_B", "TBL/SIB", "b");
    // Only the first request for TBL_B fails. The loader then starts again from the list, so the
    // list and both bundles are each requested twice.
    server.FailNext("/service/TBL/TBL_B", 404, 1);
    asset->OnStartPatch();
    ASSERT_TRUE(RunFramesUntil([&] { return PatchEnded() || QuitPopupShown(); }));
    EXPECT_TRUE(PatchEnded());
    EXPECT_EQ(loader->PatchErrorCnt(), 1);
    EXPECT_EQ(server.Hits("/service/" + std::string(kList)), 2);
    EXPECT_EQ(server.Hits("/service/TBL/TBL_A"), 2);  // the cache was cleared by the failure
    EXPECT_EQ(server.Hits("/service/TBL/TBL_B"), 2);
    // Two entries and not three: the TBL_A entry of the failed run was dropped before the retry
    // added its own.
    EXPECT_EQ(BundleMgr::S().m_BundleList[BundleType::TBL].m_List.size(), 2u);
}

TEST_F(PatchFlow, ABundleFailingTwiceEndsInTheQuitPopup) {
    ASSERT_TRUE(ReadConnectInfo());
    ServeList(kList, "TBL/TBL_A=10=1\nTBL/TBL_B=10=5\n");
    ServeBundle("TBL/TBL_A", "TBL/SIA", "a");
    // Two failures use up the single retry, so the second one has to end in the popup and not in
    // another run.
    server.FailNext("/service/TBL/TBL_B", 404, 2);
    asset->OnStartPatch();
    ASSERT_TRUE(RunFramesUntil([&] { return QuitPopupShown(); }));
    EXPECT_EQ(Popup()->NoticeText(), "Patch failed");
    EXPECT_FALSE(PatchEnded());
    EXPECT_EQ(server.Hits("/service/" + std::string(kList)), 2);
    // TBL_A loaded without trouble, but a failed patch must leave no bundle registered.
    EXPECT_TRUE(BundleMgr::S().m_BundleList.empty());
    // The failed bundle's new version is recorded all the same.
    loader->m_InfoList.clear();
    // Clearing the entries and this flag makes LoadInfo() read the file again, so the check below
    // is about what was written and not about what the loader still remembers.
    loader->m_bLoad = false;
    ASSERT_TRUE(loader->LoadInfo());
    EXPECT_TRUE(loader->IsSameVer("TBL_B", 5));
    // Gives an unwanted third run time to show itself before the hits are counted again.
    RunFramesFor(std::chrono::milliseconds(30));
    EXPECT_EQ(server.Hits("/service/" + std::string(kList)), 2);  // no third run
}

TEST_F(PatchFlow, MalformedOrUnsafeListsEndInTheQuitPopup) {
    ASSERT_TRUE(ReadConnectInfo());
    // In order: an empty list, a missing size, a path that climbs out of its folder, an absolute
    // path, a version that is not a number, and a path without a folder. Each must be refused as a
    // whole, with no bundle registered.
    const std::vector<std::string> lists = {"", "TBL/TBL_A==1\n", "../../outside/x=1=1\n", "/etc/x=1=1\n",
                                            "TBL/TBL_A=1=x\n", "nofolder=1=1\n"};
    for (const std::string& text : lists) {
        ServeList(kList, text);
        // The popup of the previous round would satisfy the wait below at once, so it has to be
        // closed before the next list is tried.
        Popup()->ClosePopupCase();
        loader->m_nPathCnt = 0;
        asset->gameObject()->SetActive(true);
        asset->OnStartPatch();
        ASSERT_TRUE(RunFramesUntil([&] { return QuitPopupShown(); })) << text;
        EXPECT_EQ(Popup()->NoticeText(), "Patch failed");
        EXPECT_TRUE(BundleMgr::S().m_BundleList.empty()) << text;
        EXPECT_FALSE(loader->IsPatching());
    }
    // From a folder two levels below dir, "../../outside" would lead here, so a file written by
    // the climbing path would show up.
    EXPECT_FALSE(std::filesystem::exists(dir / "outside"));
}

TEST_F(PatchFlow, FirstResourceModeGoesStraightToTheEnd) {
    data->m_bFirstResouceFolder = true;
    asset->OnStartPatch();
    // Checked without running a frame: in this mode the call itself finishes the patch, and no
    // request is made.
    EXPECT_TRUE(PatchEnded());
    EXPECT_EQ(root->m_eSetStep, enumAtferPathAwake::awake);
    // This counter tells a first run from a later one. It is 1 now, so the next call goes on to
    // play, and it is why other tests set it back to 0 before they patch again.
    EXPECT_EQ(loader->m_nPathCnt, 1);
    EXPECT_EQ(server.TotalHits(), 0);
    // A second version answer in the same run.
    asset->OnStartPatch();
    EXPECT_EQ(root->GameStatus(), enumGameStatus::play);
    EXPECT_TRUE(asset->m_Button->enabled());
    EXPECT_EQ(asset->m_LogoText->text(), "Touch to start");
    EXPECT_TRUE(asset->m_LogoText->gameObject()->activeSelf());
    EXPECT_EQ(server.TotalHits(), 0);
}

TEST_F(PatchFlow, EmbeddedDefaultNeedsNoNetwork) {
    // Clearing the addresses brings back the built-in defaults, which are file addresses. The same
    // sequence of list and bundles then runs on local files, and the server must see no request.
    LoadAsset::ServicePatchUrl("");
    LoadAsset::TestPatchUrl("");
    EXPECT_EQ(LoadAsset::ServicePatchUrl().rfind("file:///", 0), 0u);
    ASSERT_TRUE(ReadConnectInfo());
    EXPECT_EQ(loader->m_ConnectInfo->m_ServiceIP, "127.0.0.1");
    asset->OnStartPatch();
    ASSERT_TRUE(RunFramesUntil([&] { return PatchEnded() || QuitPopupShown(); }));
    EXPECT_TRUE(PatchEnded());
    EXPECT_EQ(server.TotalHits(), 0);
}

// The order of the words matters, as a path can match several. "UIPrefabs/TBL_x" gets the
// interface text although it contains TBL, and "3DData_Field_C/Sound_x" gets 20008 where the same
// folder otherwise gives 20002. A path without a known word gives 0.
TEST(PatchInfoText, ChosenByTheFirstMatchingWord) {
    EXPECT_EQ(LoadAsset::InfoStringId("UIPrefabs/TBL_x"), 20015u);
    EXPECT_EQ(LoadAsset::InfoStringId("3DData_Player/Item_1"), 20012u);  // "Item" before "3DData_Player"
    EXPECT_EQ(LoadAsset::InfoStringId("3DData_Player/P1"), 20009u);
    EXPECT_EQ(LoadAsset::InfoStringId("3DData_Field_C/Sound_x"), 20008u);
    EXPECT_EQ(LoadAsset::InfoStringId("3DData_Field_C/C1"), 20002u);
    EXPECT_EQ(LoadAsset::InfoStringId("misc/other"), 0u);
}
