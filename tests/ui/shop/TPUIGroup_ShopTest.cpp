// The shop screen on its shipped template over the loopback with the server double's shop and the
// store's stand-in: the lists it asks for, the daily buy, the gold exchange, the gem purchase with
// its order id and the stored purchase it settles, the store's failure and cancel, an event product
// through the pack screen, and a store success for a product no row sells.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data/ItemManager.h"
#include "data/ShopProductManager.h"
#include "engine/io/Application.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/DBManager.h"
#include "foundation/DataReadManager.h"
#include "foundation/R27_GLOBAL.h"
#include "net/GamePotManager.h"
#include "net/PacketInterface.h"
#include "net/SdkScreens.h"
#include "net/SdkSettings.h"
#include "net/TAccountManager.h"
#include "tables/NMStringTBL.h"
#include "support/RecordingSound.h"
#include "support/TestTempDir.h"
#include "support/match/MatchSideTables.h"
#include "support/ui/LoopbackUIScene.h"
#include "tools/server/ScriptedShop.h"
#include "ui/shop/TPUIGroup_OpenPack.h"
#include "ui/shop/TPUIGroup_Shop.h"

namespace ballpark::test {
namespace {

using B = BTC_TYPE;
using G = TPUI_GROUP;
using P = PACKET_TYPE;
using T = SHOP_PRODUCT_TYPE;
using Outcome = LocalPublisherSdk::Outcome;
using server::BodyReader;
using server::ScriptedShop;

// The answers the client does not read itself go to the UI manager, as the scene host passes them.
class ToScreens : public PacketInterface {
public:
    explicit ToScreens(TPUIManager* ui) : m_UI(ui) {}
    void OnConnectionEvent(ORTCPEventType, ORTCPEventParams&) override {}
    void OnProcessPacket(PKI_TYPE, uint16_t type, const std::vector<uint8_t>&, uint8_t) override {
        m_UI->OnProcessPacket(static_cast<P>(type));
    }

private:
    TPUIManager* m_UI;
};

class TPUIGroup_ShopTest : public LoopbackUIScene {
protected:
    void SetUp() override {
        ServerSetUp();
        ClientSetUp(server.port(), dir.str());
    }
    // The server double's shop, on the shipped shop table, taking every store order as confirmed.
    void ServerSetUp() {
        shop = std::make_unique<ScriptedShop>(server, 1000, 100);
        shop->AddProducts(BALLPARK_SOURCE_DIR "/assets");
        shop->ConfirmEveryOrder(true);
        server.AnswerConnect(7);
    }
    // The client: its scene and registries, the keyed database in the data folder, the publisher
    // adapter signed in as a guest, connected to the server double on that port.
    void ClientSetUp(int port, const std::string& dataFolder) {
        // The shipped shop rows, and the one package item they sell.
        std::ifstream in(BALLPARK_SOURCE_DIR "/assets/TBL/NMShopTBL.txt");
        for (std::string line; std::getline(in, line);) tables["TBL/NMShopTBL"].push_back(line);
        tables["TBL/SIItemTBL"] = {
            MatchSideRow({"90000003", "3", "1", "1", "9", "0", "0", "0", "0", "3", "0", "0", "0", "90000003", "0"})};
        tables["TBL/NMStringTBL"] = {TableRow({"55004", "+{0:n0} gold", "+{0:n0} gold", "j", "e", "c", "c"}),
                                     TableRow({"1101411", "+{0} gems", "+{0} gems", "j", "e", "c", "c"})};
        ::setenv(SdkSettings::kDeviceId, "device-7f3a", 1);
        ::setenv(DBManager::kPassPhraseEnvironment, "shop-test-pass-phrase", 1);
        engine::Application::persistentDataPath(dataFolder);
        LoopbackUIScene::SetUp();
        auto database = std::make_unique<DBManager>();
        database->Initialize();
        database->OpenDataBase(4321);
        R27_GLOBAL::DB_MANAGER(std::move(database));
        // The server side answers the connect (ServerSetUp).
        client->SERVER_TYPE(NetworkClient::ESERVER_TYPE::eST_MAIN_SERVER);
        client->SERVER_IP(server::GameServerDouble::host());
        client->SERVER_PORT(port);
        ASSERT_TRUE(client->ConnectByCheck(false));
        ASSERT_TRUE(Until([&] { return client->IsConnected(); }));
        Frames(3);  // the connect event is taken and the connect packet, with the session key, leaves first
        toScreens = std::make_unique<ToScreens>(ui);
        client->SetPacketInterface(toScreens.get());
        SdkScreens::Set(ui);
        ui->RegisterUIGroupClass(G::eTG_SHOP, [] { return std::make_unique<TPUIGroup_Shop>(); });
        ui->RegisterUIGroupClass(G::eTG_OPEN_PACK, [] { return std::make_unique<TPUIGroup_OpenPack>(); });
        RegisterTestGroup(G::eTG_MAIN);
        TINFO::ACCOUNT(std::make_unique<TAccountManager>());
        SD_GAME_ACCOUNT_INFO& info = TINFO::ACCOUNT()->ACCOUNT_INFO();
        info.m_Point = 1000;
        info.m_Cash = 100;
        TINFO::SOUND(&sound);
        gamePot = TINFO::data()->gameObject()->AddComponent<GamePotManager>();
        TINFO::data()->m_GamePot = gamePot;
        sdk = dynamic_cast<LocalPublisherSdk*>(gamePot->SDK());
        ASSERT_NE(sdk, nullptr);
        sdk->Login(GAMEPOT_LOGIN_TYPE::GUEST);
    }
    void TearDown() override {
        SdkScreens::Set(nullptr);
        TINFO::SOUND(nullptr);
        LoopbackUIScene::TearDown();
        ::unsetenv(SdkSettings::kDeviceId);
        ::unsetenv(DBManager::kPassPhraseEnvironment);
    }
    TPUIGroup_Shop* Shop() const { return dynamic_cast<TPUIGroup_Shop*>(ui->FindUIGroup(G::eTG_SHOP)); }
    ShopProductManager* Products() const { return R27_GLOBAL::SHOP_MANAGER(); }
    // The shop opened from the lobby, usable, with its lists received.
    void Open() {
        ui->PushUIEvent(UI_EVENT::eUE_SHOW_MAINS_SHOP, 0);
        ASSERT_TRUE(Until([&] { return Shop() && !Shop()->IsLocked() && Products()->IS_RECV(); }));
        ASSERT_EQ(ui->CURR_UI(), Shop());
    }
    void Press(B button, int32_t value) { ui->OnClick(static_cast<int32_t>(button), value); }
    void Press(B button) { ui->OnClick(static_cast<int32_t>(button)); }
    int StoredPurchases() {
        int n = 0;
        R27_GLOBAL::DB_MANAGER()->QueryPurchase(
            [&](const std::string&, const std::string&, const std::string&, const std::string&) { ++n; });
        return n;
    }
    std::string PopupText() const { return ui->POPUP()->NoticeText(); }

    TestTempDir dir{"shop"};
    std::unique_ptr<ToScreens> toScreens;
    std::unique_ptr<ScriptedShop> shop;
    RecordingSound sound;
    GamePotManager* gamePot = nullptr;
    LocalPublisherSdk* sdk = nullptr;
};

TEST_F(TPUIGroup_ShopTest, WithoutADailyListTheShopAsksForItThenForTheEventList) {
    Open();
    ASSERT_FALSE(server.Received(4039).empty());
    EXPECT_EQ(server.Received(4039).front().body.front(), 3) << "the daily list first (type 2 + 1)";
    ASSERT_TRUE(Until([&] { return server.Count(4039) == 2; }));
    EXPECT_EQ(server.Received(4039).back().body, (Bytes{1})) << "then the event list";
    // The sections the table fills are shown; no event or league-up offer hides those two.
    EXPECT_TRUE(Shop()->ITEM_LIST().CASH().IsActive());
    EXPECT_TRUE(Shop()->ITEM_LIST().GOLD().IsActive());
    EXPECT_FALSE(Shop()->ITEM_LIST().EVENT().IsActive());
    EXPECT_FALSE(Shop()->ITEM_LIST().LEAGUE_UP().IsActive());
    EXPECT_EQ(Shop()->BOTTOM_MENU().LitMenu(), TPU_ShopBottomMenu::kShopMenu);
}

TEST_F(TPUIGroup_ShopTest, TheTopBarsBuyGemsButtonOpensAtTheGemSectionAndLeavingForgetsIt) {
    ui->AddUIGroup(G::eTG_MAIN);
    ui->SetCurrentUIGroup(G::eTG_MAIN);
    Press(B::eBTC_TOPBAR_BUY_CASH);
    ASSERT_TRUE(Until([&] { return Shop() && !Shop()->IsLocked() && Products()->IS_RECV(); }));
    const RectTransform* content = Shop()->ITEM_LIST().CONTENT();
    EXPECT_FLOAT_EQ(content->transform()->localPosition().y, content->sizeDelta().y - TPU_ShopItemList::kCashScrollOffset);
    Press(B::eBTC_SHOP_TO_MAIN);
    EXPECT_EQ(Products()->SHOP_START_POS_TYPE(), SHOP_SCROLL_POS_TYPE::E_NONE);
    EXPECT_TRUE(Until([&] { return Shop() == nullptr && ui->CURR_UI_TYPE() == G::eTG_MAIN; }));
}

TEST_F(TPUIGroup_ShopTest, TheGoldExchangeSetsBothTotalsFromTheAnswerAndSaysTheGoldGained) {
    Open();
    Press(B::eBTC_SHOP_GOLD_PRODUCT, 0);  // 10,000 gold for 50 gems
    ASSERT_TRUE(Shop()->BUY_POPUP_ROOT()->gameObject()->activeSelf());
    Press(B::eBTC_SHOP_BUY_PRODUCT);
    EXPECT_TRUE(Until([&] { return server.Count(4020) == 1; }));
    EXPECT_EQ(server.Received(4020).back().body, (Bytes{0xD1, 0x07, 0, 0}));
    EXPECT_FALSE(Shop()->BUY_POPUP_ROOT()->gameObject()->activeSelf()) << "hidden once the exchange is sent";
    ASSERT_TRUE(Until([&] { return Shown() == POPUP_CASE::ePC_SHOW_MESSAGE; }));
    const SD_GAME_ACCOUNT_INFO& info = TINFO::ACCOUNT()->ACCOUNT_INFO();
    EXPECT_EQ(info.m_Cash, 50u);
    EXPECT_EQ(info.m_Point, 11000u);
    EXPECT_EQ(PopupText(), "+10,000 gold");
}

TEST_F(TPUIGroup_ShopTest, TheExchangeAnswerOfTheVectorSetsTotalsAndAFallingTotalGainsNothing) {
    Open();
    Shop()->OnClick(static_cast<int32_t>(B::eBTC_SHOP_GOLD_PRODUCT), 0);
    // gems 90, gold 6000 after 1000: string 55004 with 5000.
    ASSERT_TRUE(Deliver(P::A_EXCHANGE_CASHTOPOINT, {0x00, 0x5A, 0x00, 0x00, 0x00, 0x70, 0x17, 0x00, 0x00}));
    EXPECT_EQ(TINFO::ACCOUNT()->ACCOUNT_INFO().m_Cash, 90u);
    EXPECT_EQ(TINFO::ACCOUNT()->ACCOUNT_INFO().m_Point, 6000u);
    EXPECT_EQ(PopupText(), "+5,000 gold");
    ASSERT_TRUE(Deliver(P::A_EXCHANGE_CASHTOPOINT, {0x00, 0x5A, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00}));
    EXPECT_EQ(TINFO::ACCOUNT()->ACCOUNT_INFO().m_Point, 16u);
    EXPECT_EQ(PopupText(), "+0 gold") << "a total that fell gains nothing";
    // A cut answer changes nothing and says so.
    ASSERT_TRUE(Deliver(P::A_EXCHANGE_CASHTOPOINT, {0x00, 0x01, 0x00}));
    EXPECT_EQ(TINFO::ACCOUNT()->ACCOUNT_INFO().m_Cash, 90u);
    EXPECT_EQ(Shown(), POPUP_CASE::ePC_NETWORK_ERROR);
}

TEST_F(TPUIGroup_ShopTest, ADailyBuyPlaysItsSoundAwaitsTheAnimationThenBuysAndShowsTheBoughtState) {
    Open();
    const SpecialShopProduct* offer = Products()->GetProduct(T::E_DAILY, 0);
    ASSERT_NE(offer, nullptr);
    const uint32_t shopID = offer->m_ShopID;
    Press(B::eBTC_SHOP_DAILY_PRODUCT, 0);
    ASSERT_EQ(Shop()->SELECTED_SHOP_TYPE(), T::E_DAILY);
    ASSERT_TRUE(Shop()->BUY_POPUP().ENABLE_BUY()) << "the test tables price no daily offer";
    Press(B::eBTC_SHOP_BUY_PRODUCT);
    ASSERT_FALSE(sound.played.empty());
    EXPECT_EQ(sound.played.back().eClip, AUDIO_CLIP::eff_card_purchase);
    EXPECT_EQ(SentCount(4018), 0u) << "nothing is sent while \"FX_Buy\" plays";
    ASSERT_TRUE(Until([&] { return server.Count(4018) == 1; }));
    BodyReader r(server.Received(4018).back().body);
    EXPECT_EQ(r.U32(), shopID);
    // The network client reads the answer and pushes eUI_SHOP_BUY_END; the popup stays open.
    ASSERT_TRUE(Until([&] { return Products()->IsLimitShopItem(shopID) || !Products()->BuyProductList().empty(); }));
    Frames(2);
    EXPECT_TRUE(Shop()->BUY_POPUP_ROOT()->gameObject()->activeSelf());
}

TEST_F(TPUIGroup_ShopTest, AGemPurchaseReportsThatPurchasesOrderIdAndItsAnswerDropsTheStoredRow) {
    Open();
    sdk->ScriptPurchase(Outcome::Success);
    Press(B::eBTC_SHOP_CASH_PRODUCT, 1);  // 330 gems, shop id 1002
    ASSERT_TRUE(Until([&] { return server.Count(4131) == 1; }));
    const server::GameServerDouble::Frame frame = server.Received(4131).back();
    EXPECT_EQ(frame.kind, 26) << "the member and order ids travel encrypted";
    BodyReader r(frame.body);
    EXPECT_EQ(r.U32(), 1002u);
    EXPECT_EQ(r.Str(), "device-7f3a");
    const std::string order = r.Str();
    EXPECT_EQ(order, Shop()->SUCC_ORDER_ID());
    EXPECT_FALSE(order.empty());
    EXPECT_EQ(StoredPurchases(), 1) << "stored before it is reported";
    ASSERT_TRUE(Until([&] { return Shown() == POPUP_CASE::ePC_SHOW_MESSAGE; }));
    EXPECT_EQ(TINFO::ACCOUNT()->ACCOUNT_INFO().m_Cash, 430u);
    EXPECT_EQ(StoredPurchases(), 0) << "the answer settles it";

    // A second purchase never goes out with the first one's order id.
    ui->POPUP()->ClosePopupCase();
    sdk->ScriptPurchase(Outcome::Success);
    Press(B::eBTC_SHOP_CASH_PRODUCT, 0);
    ASSERT_TRUE(Until([&] { return server.Count(4131) == 2; }));
    BodyReader second(server.Received(4131).back().body);
    EXPECT_EQ(second.U32(), 1001u);
    second.Str();
    EXPECT_NE(second.Str(), order);
}

TEST_F(TPUIGroup_ShopTest, TheStoreNamingAnotherGemRowBuysThatRowAndOneNoRowSellsIsNotCarriedOut) {
    Open();
    Press(B::eBTC_SHOP_CASH_PRODUCT, 0);  // 1001 selected; the store answers with another product
    Shop()->onPurchaseSuccess("ballpark_gem_700", "order-x");
    EXPECT_EQ(Shop()->SELECTED_SHOP_ID(), 1003u);
    ASSERT_TRUE(Until([&] { return server.Count(4131) == 1; }));
    BodyReader r(server.Received(4131).back().body);
    EXPECT_EQ(r.U32(), 1003u);

    Shop()->onPurchaseSuccess("no_such_product", "order-y");
    EXPECT_EQ(Shown(), POPUP_CASE::ePC_FRIEND_CNT);
    EXPECT_EQ(SentCount(4131), 1u) << "never reported against another shop id";
}

TEST_F(TPUIGroup_ShopTest, StoreFailureAndCancelShowTheirStringsAndSendNothing) {
    Open();
    sdk->ScriptPurchase(Outcome::Failure);
    Press(B::eBTC_SHOP_CASH_PRODUCT, 0);
    EXPECT_EQ(Shown(), POPUP_CASE::ePC_SHOP_BUY_NMONEY);
    EXPECT_NE(PopupText().find(NMStringTBL::GetString(8308)), std::string::npos);
    ui->POPUP()->ClosePopupCase();
    sdk->ScriptPurchase(Outcome::Cancel);
    Press(B::eBTC_SHOP_CASH_PRODUCT, 0);
    EXPECT_EQ(Shown(), POPUP_CASE::ePC_SHOP_BUY_NMONEY);
    EXPECT_EQ(PopupText(), NMStringTBL::GetString(8309));
    EXPECT_EQ(SentCount(4131), 0u);
    EXPECT_FALSE(ui->LOADING_GROUP()->IsActive());
}

TEST_F(TPUIGroup_ShopTest, AnEventProductGoesThroughTheStoreThePackScreenAndBackToTheShop) {
    ScriptedShop::Offer event;
    event.m_ShopID = 6001;
    event.m_ShopType = 0;
    event.m_ProductType = 1;
    event.m_ProductID = 90000003;
    event.m_MoneyType = 3;
    shop->SetOffers(0, {event});
    Open();
    ASSERT_TRUE(Until([&] { return Products()->IS_RECV_EVENT_ITEM(); }));
    sdk->ScriptPurchase(Outcome::Success);
    Press(B::eBTC_SHOP_EVENT_PRODUCT, 0);
    ASSERT_TRUE(Until([&] { return server.Count(4137) == 1; }));
    BodyReader r(server.Received(4137).back().body);
    EXPECT_EQ(r.U32(), 6001u);
    r.Str();
    EXPECT_EQ(r.Str(), Shop()->SUCC_ORDER_ID());
    EXPECT_EQ(server.Received(4137).back().kind, 26);
    ASSERT_TRUE(Until([&] { return ui->CURR_UI_TYPE() == G::eTG_OPEN_PACK; }));
    EXPECT_TRUE(Until([&] { return StoredPurchases() == 0; })) << "the pack screen's answer settles it";
}

// A paid purchase killed before its answer: the client runs in child processes on one data folder,
// the server double in this one. A child is this test program run again with only
// ShopPurchaseCrashChild's test, so it starts with no thread but its own: a child forked from this
// multi-threaded process could wait for ever on a lock one of the server's threads held.
constexpr const char* kCrashStep = "BALLPARK_SHOP_CRASH_STEP";      // "pay", "resend" or "settle"
constexpr const char* kCrashPort = "BALLPARK_SHOP_CRASH_PORT";      // the parent's server
constexpr const char* kCrashFolder = "BALLPARK_SHOP_CRASH_FOLDER";  // the client's data folder

class ShopPurchaseCrashTest : public TPUIGroup_ShopTest {
protected:
    void SetUp() override { ServerSetUp(); }
    void TearDown() override {}  // no client runs in this process
    // Runs the client's step in a child process. With killWhen, the child is killed (SIGKILL) once
    // that holds on the server's side: "killed". Else the child ends by itself: "exit 0" when its
    // test passed. A child that outlives 60 s is killed: "timed out".
    std::string Child(const char* step, const std::function<bool()>& killWhen = nullptr) {
        std::vector<std::string> environment;
        // The parent's test selection, sharding and report file are not the child's. Its temporary
        // folders go inside the data folder, which this process removes: a killed child cannot.
        for (char** e = environ; *e; ++e)
            if (std::strncmp(*e, "GTEST_", 6) != 0 && std::strncmp(*e, "TMPDIR=", 7) != 0) environment.emplace_back(*e);
        std::filesystem::create_directories(dir / "tmp");
        environment.push_back("TMPDIR=" + (dir / "tmp"));
        environment.push_back(std::string(kCrashStep) + "=" + step);
        environment.push_back(std::string(kCrashPort) + "=" + std::to_string(server.port()));
        environment.push_back(std::string(kCrashFolder) + "=" + dir.str());
        std::vector<char*> envp;
        for (std::string& entry : environment) envp.push_back(entry.data());
        envp.push_back(nullptr);
        std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
        std::string filter = "--gtest_filter=ShopPurchaseCrashChild.*";
        std::string brief = "--gtest_brief=1";
        char* argv[] = {program.data(), filter.data(), brief.data(), nullptr};
        pid_t child = 0;
        if (::posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return "not started";

        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        int status = 0;
        while (::waitpid(child, &status, WNOHANG) == 0) {
            const bool timedOut = std::chrono::steady_clock::now() >= deadline;
            if (timedOut || (killWhen && killWhen())) {
                ::kill(child, SIGKILL);
                ::waitpid(child, &status, 0);
                return timedOut ? "timed out" : "killed";
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
        return "signal " + std::to_string(WTERMSIG(status));
    }
    std::vector<std::string> ReportedOrders() {
        std::vector<std::string> orders;
        for (const server::GameServerDouble::Frame& f : server.Received(4131)) {
            BodyReader r(f.body);
            EXPECT_EQ(r.U32(), 1002u);
            r.Str();
            orders.push_back(r.Str());
        }
        return orders;
    }
};

TEST_F(ShopPurchaseCrashTest, APaidPurchaseSurvivesAKillBeforeItsAnswerAndIsGrantedOnce) {
    // Killed after the store's success, its report unanswered.
    shop->WithholdNextCashAnswer(false);
    EXPECT_EQ(Child("pay", [&] { return server.Count(4131) == 1; }), "killed");
    ASSERT_EQ(ReportedOrders().size(), 1u);
    const std::string order = ReportedOrders().front();
    EXPECT_EQ(shop->Grants(order), 0);

    // Restarted on the same data: the stored purchase goes once more with the same order id; the
    // server grants it, and the client is killed before it reads the answer.
    shop->WithholdNextCashAnswer(true);
    EXPECT_EQ(Child("resend", [&] { return shop->Grants(order) == 1; }), "killed");
    EXPECT_EQ(shop->Gems(), 430u);

    // Restarted again: sent once more, nothing more granted, and the answer drops the stored row.
    EXPECT_EQ(Child("settle"), "exit 0");
    EXPECT_EQ(ReportedOrders(), (std::vector<std::string>{order, order, order}));
    EXPECT_EQ(shop->Grants(order), 1);
    EXPECT_EQ(shop->Gems(), 430u) << "the repeated order adds nothing";
}

// The client's part of ShopPurchaseCrashTest, in the child process that test starts: the step it
// names, against its server and on its data folder. Run any other way, it skips.
class ShopPurchaseCrashChild : public TPUIGroup_ShopTest {
protected:
    void SetUp() override {
        const char* step = std::getenv(kCrashStep);
        if (!step) GTEST_SKIP() << "the client's part of ShopPurchaseCrashTest, which runs it in a child process";
        const char* port = std::getenv(kCrashPort);
        const char* folder = std::getenv(kCrashFolder);
        ASSERT_TRUE(port && folder) << "the parent names its server's port and the data folder";
        m_Step = step;
        server.Stop();  // the client talks to the parent's server
        ClientSetUp(std::atoi(port), folder);
    }
    void TearDown() override {
        if (!IsSkipped()) TPUIGroup_ShopTest::TearDown();
    }
    // Frames until the condition, for at most that long.
    bool Wait(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(20)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Frames until the parent kills this process.
    void AwaitTheKill() {
        Wait([] { return false; }, std::chrono::seconds(90));
        ADD_FAILURE() << "the parent never killed the client";
    }

    std::string m_Step;
};

TEST_F(ShopPurchaseCrashChild, RunsTheClientStepItsParentNames) {
    if (m_Step == "pay") {
        Open();
        sdk->ScriptPurchase(Outcome::Success);
        Press(B::eBTC_SHOP_CASH_PRODUCT, 1);  // 330 gems
        AwaitTheKill();
    } else if (m_Step == "resend") {
        gamePot->ProcessSuccPurchaseList();  // as the sign-in's last step does
        AwaitTheKill();
    } else if (m_Step == "settle") {
        ASSERT_EQ(StoredPurchases(), 1);
        gamePot->ProcessSuccPurchaseList();
        ASSERT_TRUE(Wait([&] { return StoredPurchases() == 0; }));
        EXPECT_EQ(TINFO::ACCOUNT()->ACCOUNT_INFO().m_Cash, 430u);
    } else {
        FAIL() << "no such step: " << m_Step;
    }
}

}  // namespace
}  // namespace ballpark::test
