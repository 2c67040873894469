// The main lobby on its shipped template: which list shows, where the carousel comes back to, the
// package slot presses, the six requests over loopback and their answers (cut ones included), the
// one-second ticker, the tutorial's start and the texts set again in another language.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <thread>
#include <vector>

#include "data/ItemManager.h"
#include "engine/io/Application.h"
#include "data/LeagueManager.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "match/realtime/RTPlayManager.h"
#include "net/NetworkClient.h"
#include "net/PACKET_TYPE.h"
#include "net/PacketReader.h"
#include "net/SdkSettings.h"
#include "net/ServerSettings.h"
#include "net/TAccountManager.h"
#include "support/TestTempDir.h"
#include "support/net/FakeNetworkHost.h"
#include "support/ui/UIManagerScene.h"
#include "tools/server/GameServerDouble.h"
#include "ui/framework/TutorialGuideOutlet.h"
#include "ui/lobby/ComputerTeamName.h"
#include "ui/lobby/TPUIGroup_Main.h"
#include "ui/lobby/TPUIGroup_ReviewPopup.h"

namespace ballpark::test {
namespace {

using G = TPUI_GROUP;
using B = BTC_TYPE;
using L = TPUIGroup_Main::MATCH_LIST_TYPE;
using server::GameServerDouble;
using server::PacketBody;

// The guide as the UI manager drives it: the steps it was set to.
class StepsGuide : public LobbyGuideOutlet {
public:
    // Keeps a reference to the fixture's list, so the steps can still be read after the UI manager
    // has taken ownership of the guide. The list has to outlive the guide.
    explicit StepsGuide(std::vector<int32_t>& steps) : m_Steps(steps) {}
    void Initialize(Transform*, const std::string&) override {}
    void Destroy() override {}
    void SetActive(bool) override {}
    bool IsShown() const override { return false; }
    void SetActive_TutorialUI(int32_t, bool) override {}
    void SetTutorialStep(int32_t step) override { m_Steps.push_back(step); }
    void NextStep() override {}
    // -1 until a first step has been set, then the latest one.
    int32_t CURRENT_STEP() const override { return m_Steps.empty() ? -1 : m_Steps.back(); }
    void Setp1_OepnBTClick() override {}
    void Step1_FingerActive() override {}

private:
    std::vector<int32_t>& m_Steps;
};

// Opens the real lobby group on the UI manager and gives it a network client on a fake host. Tests
// either hand it answers directly through Answer() or connect it to a local server and look at
// what it sends.
class TPUIGroup_MainTest : public UIManagerScene {
protected:
    void SetUp() override {
        ::setenv(ServerSettings::kConnectAnswerTimeOut, "600000", 1);
        // The connect limit is already in the environment when the base fixture starts, and
        // TearDown() removes it again.
        UIManagerScene::SetUp();
        // The data path leads to the test's own directory before the options are initialised, so
        // whatever they store below it does not reach other tests.
        engine::Application::persistentDataPath(dataDir.str());
        GAME_OPTION_MANAGER::Initialize();
        // The manager builds the lobby through this function, which is why a test can destroy the
        // group and get a new one by opening it again.
        ui->RegisterUIGroupClass(G::eTG_MAIN, [] { return std::make_unique<TPUIGroup_Main>(); });
        ui->TUTORIAL_GUIDE(std::make_unique<StepsGuide>(guideSteps));
        TINFO::ACCOUNT(std::make_unique<TAccountManager>());
        TINFO::RTPLAY(std::make_unique<RTPlayManager>());
        // Item and league managers are created only when missing, whereas the account and play
        // managers above are new for each test.
        if (!R27_GLOBAL::ITEM_MANAGER()) R27_GLOBAL::ITEM_MANAGER(std::make_unique<ItemManager>());
        if (!R27_GLOBAL::LEAGUE_MANAGER()) R27_GLOBAL::LEAGUE_MANAGER(std::make_unique<LeagueManager>());
        account = &TINFO::ACCOUNT()->ACCOUNT_INFO();
        // Step 100 is the finished tutorial, so the lobby opens without a guide step. Tests about
        // the tutorial set another step before they open it.
        account->m_TutorialStep = 100;
        items = R27_GLOBAL::ITEM_MANAGER();
        // The client is a component in the scene, so clearing the scene also ends it.
        client = GameObject::Create("NetworkManager")->AddComponent<NetworkClient>();
        TINFO::NET_CLIENT(client);
        client->SetHost(&host);
        client->SetUI(ui);
    }
    void TearDown() override {
        // The scene goes first, and the client with it, while the host and the UI it points to
        // still exist.
        engine::Scene::Reset();
        UIManagerScene::TearDown();
        ::unsetenv(ServerSettings::kConnectAnswerTimeOut);
        ::unsetenv(SdkSettings::kStoreUrl);
        engine::Application::Reset();
    }

    // Adds the group, makes it current and runs two frames so that its entry work has begun. The
    // result is null if the group is missing or of another class, so callers check it first.
    TPUIGroup_Main* Open() {
        ui->AddUIGroup(G::eTG_MAIN);
        ui->SetCurrentUIGroup(G::eTG_MAIN);
        Frames(2);
        return dynamic_cast<TPUIGroup_Main*>(ui->FindUIGroup(G::eTG_MAIN));
    }
    // Prepares the server's answer before the client connects. A failed assertion in here leaves
    // only this helper, not the test that called it.
    void Connect(GameServerDouble& to) {
        to.AnswerConnect(5);
        client->SERVER_TYPE(NetworkClient::ESERVER_TYPE::eST_GAME_CHANNEL);
        client->SERVER_IP(GameServerDouble::host());
        client->SERVER_PORT(to.port());
        ASSERT_TRUE(client->ConnectByCheck(false));
        // Waits for both ends: the client's own state and the connect message counted on the
        // server.
        ASSERT_TRUE(Until([&] { return client->IsConnected() && to.Count(GameServerDouble::kNetConnect) == 1; }));
    }
    // An answer handed to the lobby as the packet dispatch does.
    bool Answer(PACKET_TYPE eType, const std::vector<uint8_t>& body) {
        // The reader is the one shared by the client, so the body has to be opened before the
        // packet is processed and closed again afterwards. The result tells whether a group took
        // the packet.
        PacketReader* reader = NetworkClient::READER();
        reader->DeSerializeStart(body);
        const bool taken = ui->OnProcessPacket(eType);
        reader->DeSerializeEnd();
        return taken;
    }
    // The index counts from 0 but the slot's own number from 1: Slot(2, ...) is the slot that
    // requests and answers call 3.
    void Slot(int index, PACKAGE_SLOT_STATE state) {
        PACKAGE_SLOT_ITEM slot;
        slot.m_Index = index + 1;
        slot.m_ItemID = 90000001;
        slot.m_State = state;
        slot.m_RemainSec = 600;
        items->SetPackageSlotItem(index, slot);
    }
    // Clears the popup's case as well as hiding it, so the next check sees only a popup raised
    // after this call.
    void ClosePopup() {
        ui->POPUP()->SetActive(false);
        ui->POPUP()->ClearPopupCase();
    }
    // Reads the object's own flag below the main contents. A path that is not there counts as
    // hidden.
    bool Active(TPUIGroup_Main* lobby, const std::string& path) const {
        Transform* at = lobby->ROOT()->Find("ContentsGroup/Root/MainContents/" + path);
        return at && at->gameObject()->activeSelf();
    }

    TestTempDir dataDir{"lobby"};
    FakeNetworkHost host;
    NetworkClient* client = nullptr;
    SD_GAME_ACCOUNT_INFO* account = nullptr;
    ItemManager* items = nullptr;
    // Filled by the guide through its reference; a test with several cases clears it between them.
    std::vector<int32_t> guideSteps;
};

// Moves through the lists both by direct calls and by button presses. The carousel entry it
// returns to depends on the list that was left, not on where the carousel stood before.
TEST_F(TPUIGroup_MainTest, OnlyTheCurrentListShowsAndTheCarouselComesBackToTheListLeft) {
    TPUIGroup_Main* lobby = Open();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->CURRENT_MATCH_LIST_TYPE(), L::E_LOBBY);
    EXPECT_FALSE(lobby->IsLocked());
    EXPECT_TRUE(Active(lobby, "MainLobbyList"));
    EXPECT_TRUE(Active(lobby, "PackageGroup"));
    EXPECT_FALSE(Active(lobby, "MatchUpList"));
    EXPECT_FALSE(Active(lobby, "DevTool"));
    EXPECT_EQ(lobby->MainLobbyList().GetSelected(), 1) << "first shown after the league list";

    // The list that is left, and the carousel entry expected after the return.
    struct Case {
        L from;
        int entry;
    };
    // Both event lists lead back to entry 2. The last case goes from the lobby to the lobby: the
    // carousel stands on 2 from the case before and still returns to 1.
    for (Case c : {Case{L::E_PRACTICS, 0}, Case{L::E_LEAGUE, 1}, Case{L::E_EVENT_LOBBY, 2}, Case{L::E_EVENT, 2},
                   Case{L::E_LOBBY, 1}}) {
        lobby->SetMatchListType(c.from);
        EXPECT_EQ(Active(lobby, "PackageGroup"), c.from == L::E_LOBBY);
        lobby->SetMatchListType(L::E_LOBBY);
        EXPECT_EQ(lobby->MainLobbyList().GetSelected(), c.entry) << static_cast<int>(c.from);
    }

    // Back leaves only the event lists; the event button works only from the league list.
    lobby->SetMatchListType(L::E_PRACTICS);
    // Neither press may do anything from the practice list, so one check after both is enough.
    ui->OnClick(static_cast<int32_t>(B::eBTC_MAINS_BACK));
    ui->OnClick(static_cast<int32_t>(B::eBTC_MAINS_EVENT));
    EXPECT_EQ(lobby->CURRENT_MATCH_LIST_TYPE(), L::E_PRACTICS);
    lobby->SetMatchListType(L::E_LEAGUE);
    ui->OnClick(static_cast<int32_t>(B::eBTC_MAINS_EVENT));
    EXPECT_EQ(lobby->CURRENT_MATCH_LIST_TYPE(), L::E_EVENT_LOBBY);
    EXPECT_TRUE(Active(lobby, "EventLobbyList"));
    ui->OnClick(static_cast<int32_t>(B::eBTC_MAINS_BACK));
    EXPECT_EQ(lobby->CURRENT_MATCH_LIST_TYPE(), L::E_LEAGUE);

    // Home returns to the lobby list from the other lists, its bottom-menu entry lit.
    for (L from : {L::E_LEAGUE, L::E_EVENT}) {
        lobby->SetMatchListType(from);
        ui->OnClick(static_cast<int32_t>(B::eBTC_MAINS_HOME));
        EXPECT_EQ(lobby->CURRENT_MATCH_LIST_TYPE(), L::E_LOBBY) << static_cast<int>(from);
        EXPECT_EQ(lobby->BottomMenu().LitMenu(), 2);
    }

    // The lobby button opens the carousel's entry.
    lobby->SetMatchListType(L::E_LOBBY);
    // Entry 0 is the practice list, the same pairing as in the cases above.
    lobby->MainLobbyList().ForceSelect(0);
    ui->OnClick(static_cast<int32_t>(B::eBTC_MAINS_LOBBY));
    EXPECT_EQ(lobby->CURRENT_MATCH_LIST_TYPE(), L::E_PRACTICS);
}

// Each case performs one action and compares the bytes the server received. No answers are sent,
// so a lock stays on until the loop takes it off.
TEST_F(TPUIGroup_MainTest, TheSixRequestsGoOutByteForByteAndEachLocksTheLobby) {
    GameServerDouble server;
    Connect(server);
    TPUIGroup_Main* lobby = Open();
    ASSERT_NE(lobby, nullptr);
    // Slot number 3 is locked and no slot is unlocking in this set-up, so a press asks for the
    // unlock directly without a popup.
    Slot(2, PACKAGE_SLOT_STATE::E_LOCKED);
    // This level is the second byte of the event join body, {1, 3}.
    TINFO::RTPLAY()->EVENT_LEAGUE_LEVEL(3);
    struct Case {
        const char* what;
        std::function<void()> act;
        uint16_t type;
        std::vector<uint8_t> body;
    };
    // The order matters: the locked slot is pressed before the last case sets slot 4 to unlocking,
    // because with another unlock running the press would open the popup and send nothing. The
    // review answers are 2 for yes, 1 for no and 0 for later.
    const std::vector<Case> cases = {
        {"locked slot pressed", [&] { ui->OnClick(static_cast<int32_t>(B::eBTC_OPEN_REWARD_PACK), 2); }, 4037, {3}},
        {"tutorial reward", [&] { ui->OnClick(static_cast<int32_t>(B::eBTC_TUTORIAL_REWARD)); }, 4078, {}},
        {"event join", [&] { ui->OnClick(static_cast<int32_t>(B::eBTC_EVENT_START_POPUP_JOIN)); }, 4084, {1, 3}},
        {"review yes", [&] { ui->OnClick(static_cast<int32_t>(B::eBTC_REVIEW_POPUP_YES)); }, 4088, {2}},
        {"review no", [&] { ui->OnClick(static_cast<int32_t>(B::eBTC_REVIEW_POPUP_NO)); }, 4088, {1}},
        {"review later", [&] { ui->OnClick(static_cast<int32_t>(B::eBTC_REVIEW_POPUP_LATER)); }, 4088, {0}},
        {"advert pack without a reward", [&] { ui->OnClick(static_cast<int32_t>(B::eBTC_OPEN_AD_PACK)); }, 4127, {}},
        {"advert watched for slot 4", [&] {
             // The advert request names the selected slot, so the slot is pressed first. Index 3
             // goes out as number 4.
             Slot(3, PACKAGE_SLOT_STATE::E_UNLOCK_START);
             ui->OnClick(static_cast<int32_t>(B::eBTC_OPEN_REWARD_PACK), 3);  // the popup selects it
             lobby->RewardAdsReward_DescTime();
         }, 4074, {4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken off before every action, so that the lock found afterwards was set by this one.
        lobby->SetUILock(false);
        // The three review cases share a packet type, so only the growth of the count shows that a
        // new one arrived; the second of them waits for a count of 2.
        const size_t before = server.Count(c.type);
        c.act();
        EXPECT_TRUE(lobby->IsLocked());
        // The frame travels over a real loopback connection and arrives some time after the press,
        // so the test waits for it.
        ASSERT_TRUE(Until([&] { return server.Count(c.type) == before + 1; }));
        const GameServerDouble::Frame sent = server.Received(c.type).back();
        EXPECT_EQ(sent.kind, 10) << "unencrypted";
        EXPECT_EQ(sent.body, c.body);
    }
    // Disconnects while the server still exists; it is local to this test and is gone before
    // TearDown() runs.
    client->ForceDisConnect();
}

// Presses slots in three states: locked while another unlocks, open, and a number that has no
// slot.
TEST_F(TPUIGroup_MainTest, ALockedSlotOpensThePopupWhileAnotherUnlocks) {
    TPUIGroup_Main* lobby = Open();
    ASSERT_NE(lobby, nullptr);
    // With this slot unlocking, a press on the locked neighbour shows the popup where it would
    // otherwise send the request.
    Slot(0, PACKAGE_SLOT_STATE::E_UNLOCK_START);
    Slot(1, PACKAGE_SLOT_STATE::E_LOCKED);
    Slot(2, PACKAGE_SLOT_STATE::E_OPEN);
    ui->OnClick(static_cast<int32_t>(B::eBTC_OPEN_REWARD_PACK), 1);
    EXPECT_FALSE(lobby->IsLocked()) << "no request";
    EXPECT_TRUE(lobby->RewardPackagePopup().IsShown());
    // The selected number counts from 1, and 0 means none, which is what closing the popup puts
    // back.
    EXPECT_EQ(lobby->SELECTED_PACKAGE_INDEX(), 2);
    ui->OnClick(static_cast<int32_t>(B::eBTC_CLOSE_REWARD_PACK_POPUP));
    EXPECT_FALSE(lobby->RewardPackagePopup().IsShown());
    EXPECT_EQ(lobby->SELECTED_PACKAGE_INDEX(), 0);

    // An open slot opens: the pending opening names it and the manager hears of it.
    ui->OnClick(static_cast<int32_t>(B::eBTC_OPEN_REWARD_PACK), 2);
    // The opening carries the slot number 3 for index 2, uses no gems and is already marked as
    // received, so the press needs no answer from the server.
    const OPEN_PACKAGE_INFO opening = items->OPEN_PACKAGE();
    EXPECT_TRUE(opening.m_bRecvData);
    EXPECT_EQ(opening.m_GetType, OPEN_PACKAGE_REQ_TYPE::E_REWARD);
    EXPECT_EQ(opening.m_Index, 3);
    EXPECT_EQ(opening.m_UseGem, 0);
    // The event's type sits in the lower 32 bits; the mask drops whatever the upper half carries.
    EXPECT_EQ(ui->PopUIEvent() & 0xFFFFFFFFu, static_cast<uint64_t>(UI_EVENT::eUE_OPENED_PACKAGE_OPEN));
    // A press on an empty slot number changes nothing.
    ui->OnClick(static_cast<int32_t>(B::eBTC_OPEN_REWARD_PACK), 9);
    EXPECT_FALSE(lobby->IsLocked());
}

TEST_F(TPUIGroup_MainTest, AnswersApplyOnSuccessAndOtherwiseShowTheirPopupAndChangeNothing) {
    TPUIGroup_Main* lobby = Open();
    ASSERT_NE(lobby, nullptr);
    // The cases share this slot and run in order. The one successful unlock changes it from locked
    // to unlocking, and the failures on either side have to leave it as they found it.
    Slot(0, PACKAGE_SLOT_STATE::E_LOCKED);
    struct Case {
        const char* what;
        PACKET_TYPE type;
        std::vector<uint8_t> body;
        bool failure;
        PACKAGE_SLOT_STATE slot0;
    };
    using P = PACKET_TYPE;
    using S = PACKAGE_SLOT_STATE;
    // The first byte is the result, and anything but 0 refuses. An unlock goes on with slot
    // number, state and four bytes of seconds. Cut bodies start with a good result and then end
    // too early, and slot 8 is complete but out of range: all of them count as failures.
    const std::vector<Case> cases = {
        {"unlock refused", P::A_REWARD_PACKAGE_UNLOCK, {3}, true, S::E_LOCKED},
        {"unlock cut", P::A_REWARD_PACKAGE_UNLOCK, PacketBody().U8(0).U8(1).U8(2).bytes, true, S::E_LOCKED},
        {"unlock of slot 8", P::A_REWARD_PACKAGE_UNLOCK, PacketBody().U8(0).U8(8).U8(2).U32(60).bytes, true, S::E_LOCKED},
        {"empty body", P::A_REWARD_PACKAGE_UNLOCK, {}, true, S::E_LOCKED},
        {"unlock", P::A_REWARD_PACKAGE_UNLOCK, PacketBody().U8(0).U8(1).U8(2).U32(60).bytes, false, S::E_UNLOCK_START},
        {"reduction cut", P::A_REWARD_PACKAGE_REDUCTION, PacketBody().U8(0).U8(1).U8(3).U8(1).bytes, true, S::E_UNLOCK_START},
        {"market review refused", P::A_MARKET_REVIEW, {2}, true, S::E_UNLOCK_START},
        {"advert list refused", P::A_ADS_REWARD_LIST, {1}, true, S::E_UNLOCK_START},
        {"tutorial end cut", P::A_TUTORIAL_END, PacketBody().U8(0).U8(100).U8(2).U8(1).bytes, true, S::E_UNLOCK_START},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClosePopup();
        // Locked by hand because no request was sent. Each answer has to release the lock, a
        // refused or cut one as well, or the lobby would stay unusable.
        lobby->SetUILock(true);
        // A broken body still counts as taken: the lobby has dealt with the packet by showing its
        // error.
        EXPECT_TRUE(Answer(c.type, c.body));
        EXPECT_FALSE(lobby->IsLocked());
        EXPECT_EQ(Shown(), c.failure ? POPUP_CASE::ePC_NETWORK_ERROR : POPUP_CASE::ePC_NONE);
        EXPECT_EQ(items->GetPackgeSlotInfo(0)->m_State, c.slot0);
    }
    EXPECT_EQ(account->m_TutorialStep, 100) << "the cut tutorial end wrote nothing";
    EXPECT_FALSE(Answer(P::A_VERSION, {0})) << "not the lobby's";

    // The refusals' texts: the string with the result, the reduction's as "{0}. No.{1}".
    ClosePopup();
    // The result byte 4 fills {1}. The string has no row here, so its id stands in the place of
    // {0}.
    Answer(P::A_REWARD_PACKAGE_REDUCTION, {4});
    EXPECT_EQ(ui->POPUP()->NoticeText(), "1101423. No.4");
}

// The rows run in order on one account, so each expected value is either what this answer brought
// or what the row before left.
TEST_F(TPUIGroup_MainTest, OnlyAStoredYesToTheReviewOpensTheStorePage) {
    ::setenv(SdkSettings::kStoreUrl, "https://store.example/app", 1);
    TPUIGroup_Main* lobby = Open();
    ASSERT_NE(lobby, nullptr);
    struct Row {
        const char* what;
        std::vector<uint8_t> body;
        bool accepted;
        uint8_t state;
        uint32_t cash;
        size_t opened;
    };
    // Differs from the first row's 7, so that row shows that the cash was really written.
    account->m_Cash = 5;
    // After the result come the stored review state and four bytes of cash, lowest byte first:
    // 0x2C, 1, 0, 0 is 44 + 256 = 300. The cut body does say yes but ends inside the cash, so
    // state and cash stay at 1 and 8 and no page opens.
    const Row rows[] = {
        {"later", {0, 0, 7, 0, 0, 0}, true, 0, 7, 0},
        {"no", {0, 1, 8, 0, 0, 0}, true, 1, 8, 0},
        {"refused", {3}, false, 1, 8, 0},
        {"cut", {0, 2, 9}, false, 1, 8, 0},
        {"yes", {0, 2, 0x2C, 1, 0, 0}, true, 2, 300, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ClosePopup();
        lobby->SetUILock(true);
        EXPECT_TRUE(Answer(PACKET_TYPE::A_MARKET_REVIEW, row.body));
        EXPECT_FALSE(lobby->IsLocked());
        EXPECT_EQ(account->m_MarketReview, row.state);
        EXPECT_EQ(account->m_Cash, row.cash);
        // The list of opened pages grows over the whole test, so this is a running total and not a
        // count for the row.
        EXPECT_EQ(engine::Application::openedURLs().size(), row.opened);
        EXPECT_EQ(Shown(), row.accepted ? POPUP_CASE::ePC_NONE : POPUP_CASE::ePC_NETWORK_ERROR);
        if (!row.accepted) {
            // Finding the id at position 0 means the text starts with it; the rest of the text is
            // left open.
            EXPECT_EQ(ui->POPUP()->NoticeText().rfind("1101393", 0), 0u) << ui->POPUP()->NoticeText();
        }
    }
    EXPECT_EQ(engine::Application::openedURLs().back(), "https://store.example/app");
}

// Uses two answers for the selected slot: one that only shortens the wait and one that ends it.
TEST_F(TPUIGroup_MainTest, AReductionThatOpensTheSelectedSlotClosesThePopup) {
    TPUIGroup_Main* lobby = Open();
    ASSERT_NE(lobby, nullptr);
    Slot(1, PACKAGE_SLOT_STATE::E_UNLOCK_START);
    ui->OnClick(static_cast<int32_t>(B::eBTC_OPEN_REWARD_PACK), 1);
    ASSERT_EQ(lobby->SELECTED_PACKAGE_INDEX(), 2);
    // Slot 2, state 2 for unlocking, one reduction used, 300 seconds left.
    Answer(PACKET_TYPE::A_REWARD_PACKAGE_REDUCTION, PacketBody().U8(0).U8(2).U8(2).U8(1).U32(300).bytes);
    EXPECT_TRUE(lobby->RewardPackagePopup().IsShown()) << "still unlocking: the popup stays";
    EXPECT_EQ(items->GetPackgeSlotInfo(1)->m_Reduction, 1);
    // State 3 is open, with the second reduction and no time left. There is nothing more to
    // shorten, so the popup closes and the selection returns to 0.
    Answer(PACKET_TYPE::A_REWARD_PACKAGE_REDUCTION, PacketBody().U8(0).U8(2).U8(3).U8(2).U32(0).bytes);
    EXPECT_EQ(items->GetPackgeSlotInfo(1)->m_State, PACKAGE_SLOT_STATE::E_OPEN);
    EXPECT_FALSE(lobby->RewardPackagePopup().IsShown());
    EXPECT_EQ(lobby->SELECTED_PACKAGE_INDEX(), 0);
}

TEST_F(TPUIGroup_MainTest, TheTutorialEndFinishesWithOrWithoutAPackage) {
    // The pass without a package comes first, so slot 3 is still empty when its item id is
    // compared with 0.
    for (const bool withPackage : {false, true}) {
        SCOPED_TRACE(withPackage);
        // Set again in each pass, since the answer moves it to 100.
        account->m_TutorialStep = 5;
        TPUIGroup_Main* lobby = Open();
        ASSERT_NE(lobby, nullptr);
        // Opening the lobby may leave events in the queue. They are taken out until 0 comes back,
        // so the next event read belongs to the answer.
        while (ui->PopUIEvent() != 0) {
        }
        // After the result and step 100 comes the slot number. A 0 there ends the body, while 3 is
        // followed by the rest of the slot and its item id.
        const std::vector<uint8_t> body = withPackage ? PacketBody().U8(0).U8(100).U8(3).U8(1).U8(2).U32(90000001).bytes
                                                      : PacketBody().U8(0).U8(100).U8(0).bytes;
        Answer(PACKET_TYPE::A_TUTORIAL_END, body);
        EXPECT_EQ(account->m_TutorialStep, 100);
        EXPECT_EQ(items->GetPackgeSlotInfo(2)->m_ItemID, withPackage ? 90000001u : 0u);
        EXPECT_EQ(ui->PopUIEvent() & 0xFFFFFFFFu, static_cast<uint64_t>(UI_EVENT::eUE_TUTORIAL_FINISH));
        // Destroyed and given a frame to go, so the next pass opens a newly built lobby.
        ui->DestroyUIGroup(G::eTG_MAIN);
        Frames(1);
    }
}

// The first body is a bare refusal, the second a full join. Both have to close the start popup;
// only the second brings cash and league data, which are checked after the loop.
TEST_F(TPUIGroup_MainTest, TheEventJoinAnswerClosesTheStartPopupWhateverItsResult) {
    TPUIGroup_Main* lobby = Open();
    ASSERT_NE(lobby, nullptr);
    for (const auto& body : {std::vector<uint8_t>{7}, PacketBody().U8(0).U32(55).U8(1).U8(2).U8(0).U8(0).U8(1).bytes}) {
        // Empties the queue first, so the close event found below comes from this answer and not
        // from the one before.
        while (ui->PopUIEvent() != 0) {
        }
        Answer(PACKET_TYPE::A_EVENT_CHALLENGE_JOIN, body);
        EXPECT_EQ(ui->PopUIEvent() & 0xFFFFFFFFu, static_cast<uint64_t>(UI_EVENT::eUE_EVENT_START_POPUP_CLOSE));
    }
    EXPECT_EQ(account->m_Cash, 55u);
    const CHALLENGE_LEAGUE_DATA* joined = R27_GLOBAL::LEAGUE_MANAGER()->GetChallengeLeagueData(2);
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(joined->m_LeagueState, 1);
}

TEST_F(TPUIGroup_MainTest, TheTickerRunsOnUnscaledTime) {
    TPUIGroup_Main* lobby = Open();
    ASSERT_NE(lobby, nullptr);
    // Filled by hand because this slot needs one second left and a start time of now, where Slot()
    // gives 600 seconds and sets no start time.
    PACKAGE_SLOT_ITEM slot;
    slot.m_Index = 1;
    slot.m_ItemID = 90000001;
    slot.m_State = PACKAGE_SLOT_STATE::E_UNLOCK_START;
    slot.m_RemainSec = 1;
    slot.m_StartTime = engine::Time::unscaledTime();
    items->SetPackageSlotItem(0, slot);
    engine::Time::timeScale(0.0f);  // a paused match clock
    Frames(30);
    EXPECT_EQ(items->GetPackgeSlotInfo(0)->m_State, PACKAGE_SLOT_STATE::E_UNLOCK_START) << "half a second";
    // With the first 30 frames this makes 130, a little over two seconds at 60 frames a second,
    // enough for the second tick even if the first came slightly early.
    Frames(100);  // a tick a second: the second one finds the second run out
    EXPECT_EQ(items->GetPackgeSlotInfo(0)->m_State, PACKAGE_SLOT_STATE::E_OPEN);
}

// Opens a new lobby for each tutorial step and checks the guide steps, the list shown and the
// popup. Step 4 asks through a popup and starts no guide step, and 100 does nothing.
TEST_F(TPUIGroup_MainTest, TheTutorialStepOnEntryStartsItsGuideStep) {
    struct Case {
        uint8_t step;
        std::vector<int32_t> guide;
        L list;
        POPUP_CASE popup;
    };
    const std::vector<Case> cases = {
        {1, {0}, L::E_LEAGUE, POPUP_CASE::ePC_NONE},  {2, {1}, L::E_LOBBY, POPUP_CASE::ePC_NONE},
        {3, {2}, L::E_LOBBY, POPUP_CASE::ePC_NONE},   {4, {}, L::E_LOBBY, POPUP_CASE::ePC_GO_TEAMINFO},
        {5, {16}, L::E_LOBBY, POPUP_CASE::ePC_NONE},  {100, {}, L::E_LOBBY, POPUP_CASE::ePC_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        // The list belongs to the fixture and would otherwise still hold the step of the case
        // before.
        guideSteps.clear();
        ClosePopup();
        // Has to be set before Open(), because the lobby acts on the step as it is entered.
        account->m_TutorialStep = c.step;
        TPUIGroup_Main* lobby = Open();
        ASSERT_NE(lobby, nullptr);
        EXPECT_EQ(guideSteps, c.guide);
        EXPECT_EQ(lobby->CURRENT_MATCH_LIST_TYPE(), c.list);
        EXPECT_EQ(Shown(), c.popup);
        ui->DestroyUIGroup(G::eTG_MAIN);
        Frames(1);
    }
}

// Closing the advert has to undo everything the press did: the overlay goes away, its alpha
// returns to the usual 0.313 and the lobby is not left locked.
TEST_F(TPUIGroup_MainTest, TheAdvertButtonWaitsInThePacketWaitLookUntilTheAdvertCloses) {
    TPUIGroup_Main* lobby = Open();
    ASSERT_NE(lobby, nullptr);
    ASSERT_NE(R27_GLOBAL::ADS_MANAGER(), nullptr);
    GameObject* overlay = At(upper, "LoadingGroup");
    // Reads the colour at each call, so the same helper serves before and after the advert.
    const auto alpha = [overlay] { return overlay->GetComponent<Image>()->color().a; };
    ui->OnClick(static_cast<int32_t>(B::eBTC_REWARD_PACK_VIEW_ADS));
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_FLOAT_EQ(alpha(), 0.004f) << "the lobby stays visible behind the spinner";
    lobby->RewardAdsClose();
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_FLOAT_EQ(alpha(), 0.313f);
    EXPECT_FALSE(lobby->IsLocked());
}

// The lobby with the league card's caption and the practice list's title in two languages.
class TPUIGroup_MainTextTest : public TPUIGroup_MainTest {
protected:
    void SetUp() override {
        // The first text column is Korean and the second English. The tables are filled before the
        // base set-up runs, so the lobby already opens with these strings.
        tables["TBL/NMStringTBL"] = {TableRow({"1100210", "리그 경기", "League match", "j", "e", "c", "c"}),
                                     TableRow({"8000067", "연습 모드", "Practice Modes", "j", "e", "c", "c"}),
                                     TableRow({"1100217", "더블볼", "Double Ball", "j", "e", "c", "c"})};
        TPUIGroup_MainTest::SetUp();
    }
    static bool Shows(TPUIGroup_Main* lobby, const std::string& text, const char* listName = "MainLobbyList") {
        Transform* list = lobby->ROOT()->Find(std::string("ContentsGroup/Root/MainContents/") + listName);
        // The argument true includes inactive children, without which the texts of a hidden list
        // would never be found.
        for (engine::Text* t : list->gameObject()->GetComponentsInChildren<engine::Text>(true))
            if (t->text() == text) return true;
        return false;
    }
};

// A language change may touch the texts only. The guide step, the review popup, the current list
// and the one before it must all be the same afterwards.
TEST_F(TPUIGroup_MainTextTest, ALanguageChangeSetsTheTextsInPlaceAndRepeatsNothingOfTheEntry) {
    int reviewPopups = 0;
    // Counts how often the review popup is built, which shows whether the entry's question was
    // asked again.
    ui->RegisterUIGroupClass(G::eTG_REVIEW_POPUP, [&reviewPopups] {
        ++reviewPopups;
        return std::make_unique<TPUIGroup_ReviewPopup>();
    });
    // Step 2 gives the entry one visible effect, guide step 1, that a repeated entry would add a
    // second time.
    account->m_TutorialStep = 2;
    account->m_MarketReviewRemainGames = 0;  // the review is due
    GAME_OPTION_MANAGER::LANGUAGE_TYPE(SI_LANGUAGE_TYPE::E_KR);
    TPUIGroup_Main* lobby = Open();
    ASSERT_NE(lobby, nullptr);
    // Gives the entry time to finish, so both counts are settled before the language changes.
    Frames(150);  // the entry's work: the guide step, the review question, the friend check
    ASSERT_EQ(guideSteps, (std::vector<int32_t>{1}));
    ASSERT_EQ(reviewPopups, 1);
    lobby->SetMatchListType(L::E_PRACTICS);
    EXPECT_TRUE(Shows(lobby, "연습 모드", "PracticsList"));
    // Passing through the league list makes it the previous list, which the last checks expect to
    // find unchanged.
    lobby->SetMatchListType(L::E_LEAGUE);
    lobby->SetMatchListType(L::E_LOBBY);
    EXPECT_TRUE(Shows(lobby, "리그 경기"));

    GAME_OPTION_MANAGER::LANGUAGE_TYPE(SI_LANGUAGE_TYPE::E_EN);
    EXPECT_TRUE(lobby->RefreshText());
    // As long as the wait after opening, so a repeated guide step or review question would have
    // had time to appear.
    Frames(150);
    // The same pointer means the texts were replaced in the existing lobby.
    EXPECT_EQ(ui->FindUIGroup(G::eTG_MAIN), lobby) << "not built again";
    EXPECT_TRUE(Shows(lobby, "League match"));
    EXPECT_FALSE(Shows(lobby, "리그 경기"));
    EXPECT_TRUE(Shows(lobby, "Practice Modes", "PracticsList")) << "the hidden practice list too";
    EXPECT_FALSE(Shows(lobby, "연습 모드", "PracticsList"));
    EXPECT_EQ(guideSteps, (std::vector<int32_t>{1}));
    EXPECT_EQ(reviewPopups, 1);
    EXPECT_EQ(lobby->CURRENT_MATCH_LIST_TYPE(), L::E_LOBBY);
    EXPECT_EQ(lobby->PREV_MATCH_LIST_TYPE(), L::E_LEAGUE) << "the list history stays";
    EXPECT_FALSE(lobby->IsLocked());
}

// The computer teams of the local matches are named in the run's language from their string rows;
// a team whose row the table lacks keeps its Korean name.
TEST_F(TPUIGroup_MainTextTest, TheComputerTeamsAreNamedInTheRunsLanguage) {
    ASSERT_NE(Open(), nullptr);
    // The first team follows the language through its row 1100217. The practice team has no row in
    // this table, so its Korean name is expected in both passes.
    for (const auto& [language, name] : {std::pair{SI_LANGUAGE_TYPE::E_KR, "더블볼"}, std::pair{SI_LANGUAGE_TYPE::E_EN, "Double Ball"}}) {
        GAME_OPTION_MANAGER::LANGUAGE_TYPE(language);
        EXPECT_EQ(ComputerTeamName::DoubleBall(), name);
        EXPECT_EQ(ComputerTeamName::PracticeTeam(), "연습팀");
    }
}

}  // namespace
}  // namespace ballpark::test
