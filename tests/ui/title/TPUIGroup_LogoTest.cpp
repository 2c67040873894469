// The title screen on the UI manager's canvases, with a network client, a patch loader and a
// loopback main server: its creation, the choice of the main server, the failures it shows, the
// start button's channel request, the channel answer, the hide and destroy, and the title made
// again after a failed reconnection.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/log/Console.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Asset.h"
#include "engine/ui/Text.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/ConnectInfoData.h"
#include "foundation/DataReadManager.h"
#include "foundation/PatchLoader.h"
#include "net/GamePotManager.h"
#include "net/NetworkClient.h"
#include "net/PACKET_TYPE.h"
#include "net/PacketInterface.h"
#include "net/PacketReader.h"
#include "net/ServerSettings.h"
#include "support/net/FakeNetworkHost.h"
#include "support/ui/UIManagerScene.h"
#include "tools/server/GameServerDouble.h"
#include "ui/title/TPUIGroup_Logo.h"

namespace ballpark::test {
namespace {

using server::GameServerDouble;
using server::PacketBody;
using G = TPUI_GROUP;

// The client's own version in every test, put into DataReadManager by SetUp. The choice of server
// compares the published Android version with it: an equal 20240101 leads to the service server,
// the earlier 20231231 to the branch server.
constexpr int32_t kVersionDay = 20240101;

// Runs the real title group against GameServerDouble instances on loopback. Most tests follow one
// path: ConnectInfoRead fills in the loader's connection information, Open creates the group and
// makes it current, and EndOpening finishes the fade-in, after which the title picks a server and
// connects. Network results arrive some frames later, so they are awaited with Until, while what
// happens at once is checked directly. Tests that go round more than once disconnect and destroy
// the group between rounds.
class TPUIGroup_LogoTest : public UIManagerScene {
protected:
    void SetUp() override {
        ::setenv(ServerSettings::kConnectAnswerTimeOut, "600000", 1);
        UIManagerScene::SetUp();
        // The manager builds groups from registered factories, so this must come before the
        // AddUIGroup call in Open.
        ui->RegisterUIGroupClass(G::eTG_LOGO, [] { return std::make_unique<TPUIGroup_Logo>(); });
        // An existing DataReadManager is reused and one is created only if there is none. The
        // fields set below are therefore written on every run, whatever an earlier user left in
        // them.
        data = TINFO::data();
        if (!data) data = GameObject::Create("DataReadManager")->AddComponent<DataReadManager>();
        data->m_bFirstResouceFolder = false;
        data->m_nVersionDay = kVersionDay;
        loader = GameObject::Create("PatchLoader")->AddComponent<PatchLoader>();
        data->m_PatchLoader = loader;
        GameObject* manager = GameObject::Create("GameManager");
        client = GameObject::Create("NetworkManager", manager->transform())->AddComponent<NetworkClient>();
        TINFO::NET_CLIENT(client);
        client->SetHost(&host);
        client->SetUI(ui);
        client->m_eConnectServerType = enumConnectServerType::Service;
    }
    void TearDown() override {
        // The scene, and with it the client that was given &host, is reset while host still
        // exists; fixture members are destroyed only after TearDown.
        engine::Scene::Reset();
        UIManagerScene::TearDown();
        ::unsetenv(ServerSettings::kConnectAnswerTimeOut);
    }

    // The connection information as the storage server gave it: the service pair on `service`,
    // the branch pair on `branch`, published Android version `aos`.
    void ConnectInfoRead(uint32_t aos, int servicePort, int branchPort) {
        // A reference to the loader's own information, so the title sees these values. With
        // bReadData set, the end of the opening connects without fetching anything. The branch
        // flag is cleared so that each test case shows the title's own choice.
        ConnectInfoData& info = *loader->m_ConnectInfo;
        info.bReadData = true;
        info.bBrancheServer = false;
        info.m_Version_aos = aos;
        info.m_ServiceIP = GameServerDouble::host();
        info.m_ServicePort = static_cast<uint32_t>(servicePort);
        info.m_BrancheIP = GameServerDouble::host();
        info.m_BranchePort = static_cast<uint32_t>(branchPort);
    }

    // Returns null if the group was not created or is of another class, which is why callers that
    // go on to use the pointer check it first.
    TPUIGroup_Logo* Open() {
        ui->AddUIGroup(G::eTG_LOGO);
        ui->SetCurrentUIGroup(G::eTG_LOGO);
        return dynamic_cast<TPUIGroup_Logo*>(ui->FindUIGroup(G::eTG_LOGO));
    }
    // The template's opening ends (its fade-in raises the control).
    void EndOpening() {
        // Raises the fade-in control's event by hand instead of waiting for the animation; the two
        // frames let the title act on it.
        ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_LOGO_FADE_IN));
        Frames(2);
    }

    FakeNetworkHost host;
    // These pointers do not own anything: the objects are components in the scene and go away with
    // it.
    DataReadManager* data = nullptr;
    PatchLoader* loader = nullptr;
    NetworkClient* client = nullptr;
};

TEST_F(TPUIGroup_LogoTest, CreationShowsTheVersionHidesThePromptAndLocks) {
    // Capturing starts before Open, so messages logged during creation are counted too.
    engine::ConsoleCapture console;
    TPUIGroup_Logo* logo = Open();
    ASSERT_NE(logo, nullptr);
    ASSERT_NE(logo->ROOT(), nullptr);
    EXPECT_EQ(logo->ROOT()->gameObject()->name(), "UIGroupLogo");
    EXPECT_EQ(logo->ROOT()->GetSiblingIndex(), lower->transform()->childCount() - 1)
        << "sibling index 1002 is past every fixed child";
    auto* version = logo->ROOT()->Find("VersionText")->gameObject()->GetComponent<Text>();
    EXPECT_EQ(version->text(), "Ver. 20240101");
    EXPECT_FALSE(logo->WAIT_STRING()->gameObject()->activeSelf());
    EXPECT_TRUE(logo->IsLocked());
    EXPECT_NE(logo->LOAD_ASSET(), nullptr);
    EXPECT_EQ(logo->CUI_EVENT(), UI_EVENT::eUE_NONE);
    // The group is created with no current event; one frame is enough for the initialise event to
    // become current.
    Frames(1);
    EXPECT_EQ(logo->CUI_EVENT(), UI_EVENT::eUE_UI_INITIALIZE);
    // The title does not time its creation event: only the template's control ends the opening.
    Frames(120);
    EXPECT_EQ(logo->CUI_EVENT(), UI_EVENT::eUE_UI_INITIALIZE) << "no connection attempt before the opening ends";
    // No connection-info file names no main server: an offline client, said as information.
    EXPECT_TRUE(console.Contains(LogLevel::Info, "접속 정보 파일을 읽지 못하였습니다.!!"));
    EXPECT_EQ(console.Count(LogLevel::Error), 0u);
}

TEST_F(TPUIGroup_LogoTest, TheMainServerIsChosenByKindAndPublishedVersion) {
    GameServerDouble service, branch, file;
    // Field by field: the trace text, the published version, the server kind, the double that
    // should receive the connection, and the branch flag the loader should end up with.
    struct Case {
        const char* what;
        uint32_t aos;
        enumConnectServerType kind;
        GameServerDouble* expected;
        bool branchServer;
    };
    const Case cases[] = {
        {"the same version: service", static_cast<uint32_t>(kVersionDay), enumConnectServerType::Service, &service, false},
        {"an older published version: branch", 20231231u, enumConnectServerType::Service, &branch, true},
        {"kind file: SConnectInfo", static_cast<uint32_t>(kVersionDay), enumConnectServerType::file, &file, false},
    };
    // The file's text is three comma-separated fields, the last being the port. CONFIG().PORT()
    // returns that port in every case below, but only the third case connects to it.
    engine::Resources::Add(TPUIGroup_Logo::kConnectInfoFile,
                           std::make_shared<engine::TextAsset>(TPUIGroup_Logo::kConnectInfoFile,
                                                               "0,127.0.0.1," + std::to_string(file.port())));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConnectInfoRead(c.aos, service.port(), branch.port());
        client->m_eConnectServerType = c.kind;
        // The count is taken before the title opens, so only a connect request made in this round
        // can satisfy the wait below.
        const size_t before = c.expected->Count(GameServerDouble::kNetConnect);
        TPUIGroup_Logo* logo = Open();
        ASSERT_NE(logo, nullptr);
        EXPECT_EQ(logo->CONFIG().PORT(), file.port());
        // With the information already read, the end of the opening unlocks and connects at once.
        EndOpening();
        EXPECT_FALSE(logo->IsLocked());
        EXPECT_EQ(client->SERVER_TYPE(), NetworkClient::ESERVER_TYPE::eST_MAIN_SERVER);
        EXPECT_TRUE(Until([&] { return c.expected->Count(GameServerDouble::kNetConnect) > before; }));
        EXPECT_EQ(loader->m_ConnectInfo->bBrancheServer, c.branchServer);
        EXPECT_EQ(Shown(), POPUP_CASE::ePC_NONE);
        // The connection and the group are both removed, so the next case starts with a new title
        // and has to choose again.
        client->ForceDisConnect();
        ui->DestroyUIGroup(G::eTG_LOGO);
    }
    // Resources are shared between tests, and the next test depends on this file not being there.
    engine::Resources::Remove(TPUIGroup_Logo::kConnectInfoFile);
}

TEST_F(TPUIGroup_LogoTest, WithoutAConnectionFileTheTitleStaysOfflineWithoutAFailure) {
    // Kind file with no "SConnectInfo": no main server is named, so there is nothing to connect to.
    client->m_eConnectServerType = enumConnectServerType::file;
    // Port 1 is only a filler: with kind file the service and branch addresses play no part.
    ConnectInfoRead(static_cast<uint32_t>(kVersionDay), 1, 1);
    engine::ConsoleCapture console;
    Open();
    EndOpening();
    Frames(2);
    EXPECT_EQ(Shown(), POPUP_CASE::ePC_NONE);
    EXPECT_FALSE(client->IsConnected());
    EXPECT_TRUE(console.Contains(LogLevel::Info, "no main server is named; the client plays offline"));
    EXPECT_EQ(console.Count(LogLevel::Warning) + console.Count(LogLevel::Error), 0u);
}

TEST_F(TPUIGroup_LogoTest, FailuresOnTheTitlesOwnStepsShowTheirPopups) {
    // The built-in table's test server with no address set: the connect call is refused at once.
    ::unsetenv(ServerSettings::kTestServer);
    client->m_eConnectServerType = enumConnectServerType::inside;
    ConnectInfoRead(static_cast<uint32_t>(kVersionDay), 1, 1);
    Open();
    EndOpening();
    EXPECT_EQ(Shown(), POPUP_CASE::ePC_NOT_CONNECT_SERVER);

    // The first popup is taken down and its case cleared, so that the second check cannot pass on
    // what the first failure left.
    ui->POPUP()->SetActive(false);
    ui->POPUP()->ClearPopupCase();
    TPUIGroup_Logo* logo = dynamic_cast<TPUIGroup_Logo*>(ui->FindUIGroup(G::eTG_LOGO));
    // The version check's handler is called directly with a failure, which needs no server. The
    // screen must be unlocked as well, or the user could not answer the popup.
    logo->_OnCheckVersion(false);
    EXPECT_EQ(Shown(), POPUP_CASE::ePC_APPLICATION_QUIT);
    EXPECT_FALSE(logo->IsLocked());
}

TEST_F(TPUIGroup_LogoTest, WithoutTheInformationTheOpeningFetchesItFirst) {
    // The storage address names no file, so the fetch fails: the quit popup of string 1101351.
    LoadAsset::ServicePatchUrl("file:///nonexistent-storage/");
    // ConnectInfoRead is left out on purpose, so the end of the opening starts with a fetch. Its
    // failure comes some frames later, hence the Until.
    TPUIGroup_Logo* logo = Open();
    EndOpening();
    EXPECT_TRUE(Until([&] { return Shown() == POPUP_CASE::ePC_APPLICATION_QUIT; }));
    EXPECT_FALSE(logo->IsLocked());
    // The address is static and would carry over into later tests, so it is set back to empty.
    LoadAsset::ServicePatchUrl("");
}

TEST_F(TPUIGroup_LogoTest, TheConnectionInformationComesOnlyFromAFileAnHttpsOrALocalStorage) {
    engine::ConsoleCapture console;
    // HTTPS may go to any host, while plain HTTP is accepted only for the local machine, by
    // address or by name and with or without a port.
    for (const char* url : {"file:///srv/", "https://storage.example/", "http://127.0.0.1:8080/", "http://localhost/"})
        EXPECT_TRUE(LoadAsset::IsTrustedStorage(url)) << url;
    // The second address only begins like the loopback address; its host is a different name. The
    // check must therefore compare the whole host, not a prefix.
    for (const char* url : {"http://storage.example/", "http://127.0.0.1.example/", "ftp://127.0.0.1/", ""})
        EXPECT_FALSE(LoadAsset::IsTrustedStorage(url)) << url;
    LoadAsset::ServicePatchUrl("http://storage.example/");
    TPUIGroup_Logo* logo = Open();
    EndOpening();
    // Checked without Until, unlike the failed fetch above: the refusal has to happen before any
    // request is started.
    EXPECT_EQ(Shown(), POPUP_CASE::ePC_APPLICATION_QUIT) << "refused at once, nothing fetched";
    EXPECT_FALSE(loader->m_ConnectInfo->bReadData);
    EXPECT_FALSE(logo->IsLocked());
    EXPECT_TRUE(console.Contains(LogLevel::Error, "read only from a file:// or https:// storage"));
    LoadAsset::ServicePatchUrl("");
}

TEST_F(TPUIGroup_LogoTest, TheStartButtonSendsOneChannelRequestAndItsAnswerHopsToTheChannel) {
    GameServerDouble main;
    main.AnswerConnect(7);
    // Service and branch get the same port, so the test does not depend on which of the two is
    // chosen.
    ConnectInfoRead(static_cast<uint32_t>(kVersionDay), main.port(), main.port());
    TPUIGroup_Logo* logo = Open();
    EndOpening();
    ASSERT_TRUE(Until([&] { return client->IsConnected() && main.Count(GameServerDouble::kNetConnect) == 1; }));
    // Ends the asset loading by hand; the start button must be enabled before the presses below
    // mean anything.
    logo->LOAD_ASSET()->LoadComplete();
    ASSERT_TRUE(logo->IsButtonEnable());

    // Two presses with no frame between them: the lock must take effect within the first press
    // itself, not in the next frame.
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_ONLINE_PLAY));
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_ONLINE_PLAY));
    ASSERT_TRUE(Until([&] { return main.Count(101) >= 1; }));
    // The wait above ends at the first request. These extra frames give a second one time to
    // arrive, so that the count of 1 really means one.
    Frames(5);
    ASSERT_EQ(main.Count(101), 1u) << "the first press locks the screen";
    const GameServerDouble::Frame request = main.Received(101).front();
    EXPECT_EQ(request.kind, 10) << "unencrypted";
    EXPECT_EQ(request.body, (std::vector<uint8_t>{0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(logo->IsLocked());

    // The channel answer: result 0, 10.0.0.1, port 18102, the unused uint16.
    logo->START_BUTTON()->enabled(false);
    PacketReader* reader = NetworkClient::READER();
    reader->DeSerializeStart({0x00, 0x0A, 0x00, 0x00, 0x01, 0xB6, 0x46, 0x00, 0x00});
    EXPECT_TRUE(ui->OnProcessPacket(PACKET_TYPE::A_CHANNEL_INFO));
    reader->DeSerializeEnd();
    EXPECT_EQ(client->SERVER_IP(), "10.0.0.1");
    EXPECT_EQ(client->SERVER_PORT(), 18102);
    // This server type marks the move from the main server to the game channel, with the address
    // and port just received.
    EXPECT_EQ(client->SERVER_TYPE(), NetworkClient::ESERVER_TYPE::eST_MAIN_2_GAME_CHANNEL);
    // Play event 144: the start button enabled and the prompt shown, while the screen stays locked.
    EXPECT_TRUE(logo->IsButtonEnable());
    EXPECT_TRUE(logo->WAIT_STRING()->gameObject()->activeSelf());
    EXPECT_TRUE(logo->IsLocked());
    EXPECT_TRUE(ui->FULL_LOADING_WIN() && ui->FULL_LOADING_WIN()->activeSelf());
    // Any other packet is not the title's.
    EXPECT_FALSE(ui->OnProcessPacket(PACKET_TYPE::A_VERSION));
    client->ForceDisConnect();
}

// The scene host's place in the packet flow: what the network client passes on goes to the UI
// manager, and so to the current group.
class ToTheUIManager : public PacketInterface {
public:
    void OnConnectionEvent(ORTCPEventType, ORTCPEventParams&) override {}
    // Only the packet type is passed on. The title takes the body from the client's shared reader,
    // so the bytes given here are not needed.
    void OnProcessPacket(PKI_TYPE, uint16_t usPacketType, const std::vector<uint8_t>&, uint8_t) override {
        TINFO::UI_MANAGER()->OnProcessPacket(static_cast<PACKET_TYPE>(usPacketType));
    }
};

TEST_F(TPUIGroup_LogoTest, TheMainServersRefusalsShowTheirPopupsOnTheTitle) {
    struct Case {
        const char* what;
        uint16_t type;
        std::vector<uint8_t> body;
        // Kept as a number so the table states the popup's value itself; it is compared with
        // Shown() after a cast.
        int32_t popupCase;
        bool connected;
    };
    // Version answers have type 104 and channel answers type 102. A complete refusal leaves the
    // connection up. The last body has 3 bytes where the channel answers above it have at least 9,
    // and a body that cannot be read in full ends the connection.
    const std::vector<Case> cases = {
        {"version 1", 104, PacketBody().U8(1).bytes, 11, true},
        {"another version code", 104, PacketBody().U8(7).bytes, 13, true},
        {"channel answer 1 with its message", 102, PacketBody().U8(1).U32(0).U16(0).U16(0).Str("Full").bytes, 13, true},
        {"another channel answer", 102, PacketBody().U8(3).U32(0).U16(0).U16(0).bytes, 13, true},
        {"a cut channel answer", 102, PacketBody().U8(0).U16(0).bytes, 13, false},
    };
    ToTheUIManager dispatch;
    // Without this link the answers sent by the double would stop at the network client and no
    // popup would appear.
    client->SetPacketInterface(&dispatch);
    GameServerDouble main;
    main.AnswerConnect(3);
    ConnectInfoRead(static_cast<uint32_t>(kVersionDay), main.port(), main.port());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A popup left from the previous case would end the wait below at once, with the wrong
        // case.
        ui->POPUP()->SetActive(false);
        ui->POPUP()->ClearPopupCase();
        const int before = main.Connections();
        Open();
        EndOpening();
        // Both halves are needed: the server has accepted a connection newer than the last case's,
        // and the client has finished its side, so the answer sent next has somewhere to go.
        ASSERT_TRUE(Until([&] { return main.Connections() > before && client->IsConnected(); }));
        main.Send(c.type, c.body);
        ASSERT_TRUE(Until([&] { return Shown() != POPUP_CASE::ePC_NONE; }));
        EXPECT_EQ(static_cast<int32_t>(Shown()), c.popupCase);
        EXPECT_EQ(client->IsConnected(), c.connected);
        // None of these answers may start the move to a channel, so the type stays that of the
        // main server.
        EXPECT_EQ(client->SERVER_TYPE(), NetworkClient::ESERVER_TYPE::eST_MAIN_SERVER);
        client->ForceDisConnect();
        ui->DestroyUIGroup(G::eTG_LOGO);
    }
}

TEST_F(TPUIGroup_LogoTest, TheSignInsPhotoWaitEndsInTheFrameThePhotoArrives) {
    auto* gamePot = data->gameObject()->AddComponent<GamePotManager>();
    data->m_GamePot = gamePot;
    TPUIGroup_Logo* logo = Open();
    Frames(2);
    // Starts the wait before there is any profile; ten frames later the event must still be
    // current.
    ui->PushUIEvent(UI_EVENT::eUE_ACCOUNT_FACEBOOK_PROFILE_WAIT_LOGO, 0);
    Frames(10);
    EXPECT_EQ(logo->CUI_EVENT(), UI_EVENT::eUE_ACCOUNT_FACEBOOK_PROFILE_WAIT_LOGO) << "no photo yet";
    gamePot->AddProfileData(gamePot->UserID(), "Member");
    // The photo passed is null, yet the wait ends: what counts is that the update for this user
    // arrived, not that there is a picture.
    gamePot->UpdateProfilePhoto(gamePot->UserID(), nullptr);
    Frames(2);
    EXPECT_EQ(logo->CUI_EVENT(), UI_EVENT::eUE_ACCOUNT_FACEBOOK_PROFILE_RECV);
    EXPECT_EQ(logo->QUEUED_UI_EVENTS(), 0u) << "pushed once";
}

TEST_F(TPUIGroup_LogoTest, HideAndDestroyFadesThenTheManagerDestroysTheGroup) {
    Open();
    Frames(2);
    // A plain hide is tried first and given 30 frames, more than the 26 within which
    // hide-and-destroy removes the group below. The group's survival is thus not just a matter of
    // too little time.
    ui->HideUIGroup(G::eTG_LOGO, TPUIG_ACTION_EVENT::eTAE_HIDE_ACTION);
    Frames(30);
    ASSERT_NE(ui->FindUIGroup(G::eTG_LOGO), nullptr) << "only hide-and-destroy hides the title";
    ui->HideUIGroup(G::eTG_LOGO, TPUIG_ACTION_EVENT::eTAE_HIDE_AND_DESTORY_ACTION);
    // The group must still be there after 6 frames and gone after 26, which shows that the removal
    // waits for the fade.
    Frames(6);
    ASSERT_NE(ui->FindUIGroup(G::eTG_LOGO), nullptr) << "0.2 s of fade first";
    Frames(20);
    EXPECT_EQ(ui->FindUIGroup(G::eTG_LOGO), nullptr);
}

TEST_F(TPUIGroup_LogoTest, AFailedReconnectionOrARelogMakesTheTitleAgainWhichConnectsAtOnce) {
    // The double is not told to answer: the test looks only at whether a connect request arrives.
    GameServerDouble main;
    ConnectInfoRead(static_cast<uint32_t>(kVersionDay), main.port(), main.port());
    for (UI_EVENT e : {UI_EVENT::eUE_RECONNECT_FAIL, UI_EVENT::eUE_RE_LOGIN}) {
        SCOPED_TRACE(Enum<UI_EVENT>::ToString(e));
        const size_t before = main.Count(GameServerDouble::kNetConnect);
        // Open is not called here. The event alone must make the manager create the title and make
        // it current, within one frame.
        ui->PushUIEvent(e, 0);
        Frames(1);
        ASSERT_EQ(ui->CURR_UI_TYPE(), G::eTG_LOGO);
        EndOpening();
        EXPECT_TRUE(Until([&] { return main.Count(GameServerDouble::kNetConnect) > before; }));
        client->ForceDisConnect();
        // Destroyed so that the second event, too, has to create the title and cannot find the
        // first one.
        ui->DestroyUIGroup(G::eTG_LOGO);
    }
}

}  // namespace
}  // namespace ballpark::test
