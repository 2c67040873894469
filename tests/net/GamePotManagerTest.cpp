// The publisher SDK adapter with its stand-in: the login flow and token authentication, the profile
// cache, picture addresses, and store purchases that wait in the keyed database until the server
// has them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/ImageConversion.h"
#include "data/ItemManager.h"
#include "engine/guid/Guid.h"
#include "engine/io/Application.h"
#include "engine/io/File.h"
#include "engine/log/Verbose.h"
#include "engine/scene/Transform.h"
#include "foundation/DBManager.h"
#include "net/GamePotManager.h"
#include "net/SdkSettings.h"
#include "support/TestHttpServer.h"
#include "support/net/FakeSdkScreens.h"
#include "support/net/NetworkClientFixture.h"
#include "tables/NMShopTBL.h"

namespace ballpark {
namespace {

using server::BodyReader;
using server::GameServerDouble;
using Outcome = LocalPublisherSdk::Outcome;
using Login = GAMEPOT_LOGIN_TYPE;

// The fixture gives each test its own data folder, an open purchase database, two shop rows and
// one adapter. A test plays a restart by destroying the adapter, emptying the global database
// slot, opening the database again and calling NewAdapter, so what the next adapter knows about
// purchases has to come from storage.
class GamePotManagerTest : public test::NetworkClientFixture {
public:
    // Packet type of the purchase report. The tests count frames of this type to tell a report
    // that reached the server from one still waiting in the list.
    static constexpr uint16_t kCashPurchase = 4131;

    // The order matters. The pass phrase and the data path are set before the database is opened,
    // and the database and shop rows exist before the adapter is made. The fresh folder also has
    // no kept order number, which is why the first purchase of a test is order-1.
    void SetUp() override {
        NetworkClientFixture::SetUp();
        ::setenv(SdkSettings::kDeviceId, "device-7f3a", 1);
        ::setenv(DBManager::kPassPhraseEnvironment, "gamepot-test-pass-phrase", 1);
        engine::Application::persistentDataPath(dir.str());
        OpenDatabase();
        // Type 5 marks a gem row, which is reported with the purchase packet, and type 7 a pack
        // row, which goes through the pack screen. The tests rely on uid 11 selling gem_100 and
        // uid 12 selling pack_gold.
        NMShopTBL::m_ShopItemList().Add(11, Row(11, 5, "gem_100"));  // a gem product (Google store)
        NMShopTBL::m_ShopItemList().Add(12, Row(12, 7, "pack_gold"));
        gamePot = NewAdapter();
    }
    void TearDown() override {
        NMShopTBL::m_ShopItemList().Clear();  // the rows are class-wide: the next test adds its own
        ::unsetenv(SdkSettings::kDeviceId);
        ::unsetenv(DBManager::kPassPhraseEnvironment);
        NetworkClientFixture::TearDown();
    }
    // Sets the four fields these tests need and leaves the others at their defaults. The market
    // type is 1 for all rows, so they belong to the same store.
    static NM_SHOP_ITEM Row(uint32_t uid, uint8_t type, const std::string& productId) {
        NM_SHOP_ITEM row;
        row.m_UID = uid;
        row.m_Type = type;
        row.m_MarketType = 1;
        row.m_ProductID = productId;
        return row;
    }
    // Makes the new manager current only after it has been opened. A test that reopens the
    // database therefore passes nullptr to DB_MANAGER first, so the old manager is let go before
    // the new one opens the same data.
    void OpenDatabase() {
        auto database = std::make_unique<DBManager>();
        database->Initialize();
        database->OpenDataBase(4321);
        R27_GLOBAL::DB_MANAGER(std::move(database));
    }
    // An adapter of a new run, signed in as a guest.
    GamePotManager* NewAdapter() {
        GamePotManager* adapter = engine::GameObject::Create("GamePot")->AddComponent<GamePotManager>();
        // Points the fixture's sdk at the newest adapter's SDK, so outcomes scripted after a
        // restart reach the new run. The cast yields null if the adapter runs on another SDK
        // class.
        sdk = dynamic_cast<LocalPublisherSdk*>(adapter->SDK());
        // Records the account type and reports success without sending anything, so the login
        // tests need no connection. The lambda holds the fixture's this pointer, so the adapter
        // must not call it after the fixture is gone.
        adapter->SetTokenAuthSender([this](GAME_ACCOUNT_TYPE type) {
            tokenRequests.push_back(type);
            return true;
        });
        return adapter;
    }
    // Returns the order ids of all purchase reports received so far, in order of arrival, not just
    // the new ones. It also checks that each names shop row 11 and the guest's member id, so a
    // test that reports another row has to read the body itself.
    std::vector<std::string> CashPurchaseOrders() {
        std::vector<std::string> orders;
        for (const GameServerDouble::Frame& f : server.Received(kCashPurchase)) {
            EXPECT_EQ(f.kind, 26) << "the member and order ids travel encrypted";
            // The body is read in wire order: shop row, member id, order id. Dropping a read would
            // shift the ones after it.
            BodyReader r(f.body);
            EXPECT_EQ(r.U32(), 11u);
            EXPECT_EQ(r.Str(), "device-7f3a");
            orders.push_back(r.Str());
        }
        return orders;
    }

    test::TestTempDir dir{"gamepot"};
    test::FakeSdkScreens screens;
    GamePotManager* gamePot = nullptr;
    // Belongs to the current adapter and changes with NewAdapter. Outcomes must be scripted here
    // before the click or purchase that uses them.
    LocalPublisherSdk* sdk = nullptr;
    // Collects the requests of all adapters a test makes and is not cleared between them.
    std::vector<GAME_ACCOUNT_TYPE> tokenRequests;
};

// Two logins in one run: a guest whose member id is the device id, then a scripted Google account.
// Both change the member and the login type, but the token request goes out for the first one
// alone.
TEST_F(GamePotManagerTest, TheFirstLoginIsAGuestWithTheDeviceIdAndOnlyItAsksForTokenAuthentication) {
    gamePot->OnGamePotLogin();
    EXPECT_EQ(gamePot->MemberID(), "device-7f3a");
    EXPECT_EQ(gamePot->m_eType, Login::GUEST);
    EXPECT_EQ(tokenRequests, std::vector<GAME_ACCOUNT_TYPE>{GAME_ACCOUNT_TYPE::eGAT_GUEST});

    GamePotUserInfo google;
    google.memberid = "member-2";
    google.name = "Kim";
    // The profile is cached under this user id, not under the member id, so the lookups below ask
    // for g-55 and not for member-2.
    google.userid = "g-55";
    sdk->ScriptLogin(Login::GOOGLE, Outcome::Success, google);
    gamePot->ClickLoginButton(Login::GOOGLE);
    EXPECT_EQ(gamePot->MemberID(), "member-2");
    EXPECT_EQ(gamePot->m_eType, Login::GOOGLE);
    // The account type follows the new login although no token request was sent for it.
    EXPECT_EQ(gamePot->TokenAuthAccountType(), GAME_ACCOUNT_TYPE::eGAT_GOOGLE);
    EXPECT_EQ(tokenRequests.size(), 1u) << "a later login of the run sends no token request";
    // A fatal check, because the next line reads through the pointer.
    ASSERT_NE(gamePot->GetProfileData("g-55"), nullptr);
    EXPECT_EQ(gamePot->GetProfileData("g-55")->m_Name, "Kim");
    EXPECT_TRUE(sdk->LastLoginType() == Login::GOOGLE && gamePot->getLinkingStatus(Login::GOOGLE));
}

// Without a device id the guest login fails. The token request must still go out, with the guest
// type, and one login popup must appear, so a failed first login does not leave the player with no
// message.
TEST_F(GamePotManagerTest, AFailedFirstLoginStillAsksForTokenAuthenticationAndShowsTheType) {
    ::unsetenv(SdkSettings::kDeviceId);
    gamePot->OnGamePotLogin();
    EXPECT_EQ(tokenRequests, std::vector<GAME_ACCOUNT_TYPE>{GAME_ACCOUNT_TYPE::eGAT_GUEST});
    ASSERT_EQ(screens.popups.size(), 1u);
    EXPECT_EQ(screens.popups[0].second, POPUP_CASE::ePC_GAMEPOT_LOGIN);
}

// Asking for another login type is followed by a logout, and the logout itself starts the login
// with that type. No login button is clicked here after the change.
TEST_F(GamePotManagerTest, ALogoutWithAChangePendingLogsInWithTheNewType) {
    gamePot->OnGamePotLogin();
    // The user info is filled by position. The sixth text is the user id, as the lookup of fb-9
    // below shows, so adding or moving a field in GamePotUserInfo would change what this line
    // means.
    sdk->ScriptLogin(Login::FACEBOOK, Outcome::Success, {"member-3", "Lee", "", "", "", "fb-9"});
    gamePot->ChangeLogin(Login::FACEBOOK);
    gamePot->ClickLogoutButton();
    EXPECT_EQ(gamePot->m_eType, Login::FACEBOOK);
    EXPECT_EQ(gamePot->MemberID(), "member-3");
    EXPECT_NE(gamePot->GetProfileData("fb-9"), nullptr);
}

// The first name that is not empty wins. Added as an empty text, then Park, then Other, u1 ends as
// Park: the second call fills the gap and the third changes nothing.
TEST_F(GamePotManagerTest, AProfileKeepsItsFirstNameAndAnEmptyNameIsFilledLater) {
    gamePot->AddProfileData("u1", "");
    gamePot->AddProfileData("u1", "Park");
    gamePot->AddProfileData("u1", "Other");
    EXPECT_EQ(gamePot->GetProfileData("u1")->m_Name, "Park");
    EXPECT_EQ(gamePot->GetProfileData(""), nullptr);
    EXPECT_FALSE(gamePot->IsRecvProfilePhoto("u1"));
    // A photo for a user who was never added is dropped and must not create an entry, which the
    // null lookup after it confirms.
    gamePot->UpdateProfilePhoto("unknown", nullptr);
    EXPECT_EQ(gamePot->GetProfileData("unknown"), nullptr);
}

TEST_F(GamePotManagerTest, OnlyHttpAndHttpsPictureAddressesAreFetched) {
    struct Case {
        const char* url;
        bool fetchable;
    };
    for (const Case& c : {Case{"https://pictures.example/a.png", true}, Case{"HTTP://pictures.example/a", true},
                          Case{"file:///etc/passwd", false}, Case{"http:///a.png", false}, Case{"ftp://x/a", false},
                          Case{"", false}, Case{"javascript:alert(1)", false}}) {
        EXPECT_EQ(GamePotManager::IsFetchableUrl(c.url), c.fetchable) << c.url;
    }
    gamePot->AddProfileData("u1", "Park");
    // The loader applies the same rule before it fetches: a file address leaves the user without a
    // photo and writes a console line giving the reason.
    gamePot->LoadFacebookPhoto("u1", "file:///etc/passwd");
    EXPECT_FALSE(gamePot->IsRecvProfilePhoto("u1"));
    EXPECT_TRUE(console.Contains("not http or https"));
}

// An opponent's address comes from another player, so the rule is narrower than for fetching in
// general: https alone, and a host from a list. The same addresses are asked twice, once against
// the built-in hosts and once against the setting.
TEST_F(GamePotManagerTest, AnOpponentsPhotoComesOnlyOverHttpsFromThePictureHostsOfTheSetting) {
    struct Case {
        const char* url;
        bool builtIn;  // with the setting unset
        bool custom;   // with the setting "pics.example, CDN.Example"
    };
    // With the setting in place, a.cdn.example passes because CDN.Example is matched without case
    // and covers its subdomains. A listed name must end the host, so pics.example.evil.test fails.
    // User info before the host and numeric addresses fail in both columns, while an explicit port
    // 443 is accepted.
    const Case cases[] = {
        {"https://graph.facebook.com/71/picture", true, false},
        {"https://scontent.xx.fbcdn.net/a.png", true, false},
        {"https://pics.example:443/a.png", false, true},
        {"https://a.cdn.example/a.png", false, true},
        {"http://pics.example/a.png", false, false},
        {"https://pics.example.evil.test/a.png", false, false},
        {"https://user@pics.example/a.png", false, false},
        {"https://127.0.0.1/a.png", false, false},
        {"https://192.168.1.10/a.png", false, false},
        {"https://[::1]/a.png", false, false},
        {"https://", false, false},
    };
    for (const Case& c : cases) EXPECT_EQ(GamePotManager::IsOpponentPhotoUrl(c.url), c.builtIn) << c.url;
    ::setenv(SdkSettings::kPictureHosts, "pics.example, CDN.Example", 1);
    // The setting replaces the built-in hosts and does not add to them, so the Facebook addresses
    // are now refused. It takes effect within the same process, so the list cannot be one fixed at
    // the first call.
    for (const Case& c : cases) EXPECT_EQ(GamePotManager::IsOpponentPhotoUrl(c.url), c.custom) << c.url << " (setting)";
    ::unsetenv(SdkSettings::kPictureHosts);
}

// A picture from the web: a 1x1 PNG, padded to `size` bytes after its end.
std::vector<uint8_t> Picture(size_t size) {
    // Four bytes of 255 are the single pixel. Resizing to the larger of both sizes never cuts the
    // PNG, and the padding behind its end leaves the image intact, so an oversized picture differs
    // from a good one in length alone.
    std::vector<uint8_t> b = engine::ImageConversion::EncodeToPNG(1, 1, std::vector<uint8_t>(4, 255));
    b.resize(std::max(size, b.size()), 0);
    return b;
}

// Three pictures are requested: one of acceptable size, one a single byte over the cap, and one
// whose address redirects to a local file. The first must arrive and the others must leave no
// photo.
TEST_F(GamePotManagerTest, APictureIsTakenOnlyWithinItsSizeCapAndNeverThroughAFileRedirect) {
    test::TestTempDir local{"gamepot-picture"};
    // The redirect's target exists and is a valid picture, so the refusal of moved comes from the
    // file address and not from a missing or broken file.
    local.Write("p.png", Picture(64));
    test::TestHttpServer web;
    web.Serve("/small.png", Picture(64));
    web.Serve("/big.png", Picture(GamePotManager::kMaxPictureBytes + 1));
    web.Redirect("/moved.png", "file://" + local.str() + "/p.png");
    for (const char* user : {"small", "big", "moved"}) {
        gamePot->AddProfileData(user, user);
        gamePot->LoadFacebookPhoto(user, web.BaseUrl() + "/" + user + ".png");
    }
    ASSERT_TRUE(Step([&] { return gamePot->IsRecvProfilePhoto("small"); }));
    // Waits until both addresses were really requested. Without this, the checks at the end would
    // pass simply because nothing had been fetched yet.
    ASSERT_TRUE(Step([&] { return web.Hits("/big.png") == 1 && web.Hits("/moved.png") == 1; }));
    // The condition is never true, so this runs the full 500 milliseconds and gives a wrongly
    // accepted picture time to show up. The result of Step is ignored on purpose.
    Step([] { return false; }, std::chrono::milliseconds(500));
    EXPECT_FALSE(gamePot->IsRecvProfilePhoto("big"));
    EXPECT_FALSE(gamePot->IsRecvProfilePhoto("moved"));
}

// With the shop listed as open, the result goes to the shop's own handler and the waiting list
// stays empty. A failure also goes to the shop and shows a popup with the store's error code.
TEST_F(GamePotManagerTest, APurchaseConfirmedWithTheShopOpenGoesToTheShop) {
    screens.open.insert(TPUI_GROUP::eTG_SHOP);
    sdk->ScriptPurchase(Outcome::Success);
    gamePot->Purchase("gem_100");
    ASSERT_EQ(screens.shopSuccesses.size(), 1u);
    EXPECT_EQ(screens.shopSuccesses[0].first, "gem_100");
    EXPECT_TRUE(gamePot->m_succPurchaseList.empty());

    // One outcome is scripted for each purchase, so the failure has to be queued separately from
    // the success above.
    sdk->ScriptPurchase(Outcome::Failure);
    gamePot->Purchase("gem_100");
    EXPECT_EQ(screens.shopFailures, 1);
    ASSERT_EQ(screens.popups.size(), 1u);
    EXPECT_EQ(screens.popups[0].second, POPUP_CASE::ePC_SHOP_BUY_NMONEY);
    EXPECT_NE(screens.popups[0].first.find(" Code.-2"), std::string::npos);
}

// The store keeps its last order number in a file and hands out the next one. When the file does
// not hold a usable number, it must not start again from 1, since that could repeat an id; it uses
// a GUID instead and leaves the file as it was.
TEST_F(GamePotManagerTest, TheStoresOrderIdsAreNeverGivenTwiceWhateverItsKeptNumberHolds) {
    const std::string kept = dir / "publisher-last-order";
    struct Case {
        const char* what;
        std::optional<std::string> before;  // the kept number's file (none: no file)
        std::string order;                  // the order id ("guid": "order-" and a new GUID)
        std::optional<std::string> after;   // the file after (none: as before)
    };
    // A file with 41 gives order-42 and then holds 42, and with no file the first order is
    // order-1. The contents 4x, an empty file and -3 all lead to a GUID.
    const Case cases[] = {
        {"a first purchase", std::nullopt, "order-1", "1"},
        {"a later one", "41", "order-42", "42"},
        {"a damaged number", "4x", "guid", std::nullopt},
        {"an empty file", "", "guid", std::nullopt},
        {"a negative number", "-3", "guid", std::nullopt},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(kept);
        if (c.before) dir.Write("publisher-last-order", *c.before);
        // Each case looks at entry 0, so the purchase of the case before has to go first. The shop
        // is not open in this test, which is why purchases stay in the list.
        gamePot->m_succPurchaseList.clear();
        sdk->ScriptPurchase(Outcome::Success);
        gamePot->Purchase("gem_100");
        ASSERT_EQ(gamePot->m_succPurchaseList.size(), 1u) << c.what;
        const std::string order = gamePot->m_succPurchaseList[0].orderId;
        if (c.order == "guid") {
            engine::Guid guid;
            // The prefix order- is six characters long, so everything from index 6 on has to parse
            // as a GUID.
            EXPECT_TRUE(order.rfind("order-", 0) == 0 && engine::Guid::TryParse(order.substr(6), guid)) << c.what << ": " << order;
        } else {
            EXPECT_EQ(order, c.order) << c.what;
        }
        const auto now = engine::File::TryReadAllBytes(kept);
        // No expected content means the file must be unchanged, so the comparison falls back to
        // what the case wrote before the purchase.
        const std::optional<std::string> after = c.after ? c.after : c.before;
        EXPECT_EQ(now ? std::optional<std::string>(std::string(now->begin(), now->end())) : std::nullopt, after) << c.what;
    }
    // Two damaged-number purchases get two ids.
    sdk->ScriptPurchase(Outcome::Success);
    // The last case left -3 in the file and its order in the list, so this is a second purchase on
    // the same unusable number and the list grows to two.
    gamePot->Purchase("gem_100");
    ASSERT_EQ(gamePot->m_succPurchaseList.size(), 2u);
    EXPECT_NE(gamePot->m_succPurchaseList[0].orderId, gamePot->m_succPurchaseList[1].orderId);

    // A number that cannot be kept (a folder stands where its file goes): the purchase fails
    // uncharged, nothing is stored, and the next purchase cannot be given the same number.
    std::filesystem::remove(kept);
    std::filesystem::create_directory(kept);
    gamePot->m_succPurchaseList.clear();
    sdk->ScriptPurchase(Outcome::Success);
    gamePot->Purchase("gem_100");
    EXPECT_TRUE(gamePot->m_succPurchaseList.empty());
    ASSERT_EQ(screens.popups.size(), 1u);
    EXPECT_EQ(screens.popups[0].second, POPUP_CASE::ePC_SHOP_BUY_NMONEY);
    // Code -3 tells this apart from the scripted store failure, which carries -2. It also shows
    // that the purchase failed although a success was scripted.
    EXPECT_NE(screens.popups[0].first.find(" Code.-3"), std::string::npos) << screens.popups[0].first;
}

// Covers the path where the shop takes a purchase but cannot report it. The shop hands the order
// id back, the adapter puts the stored purchase into its waiting list, and the next pass sends it.
TEST_F(GamePotManagerTest, APurchaseTheShopCouldNotReportWaitsAndGoesOutOnceUnderItsOwnOrderId) {
    gamePot->OnGamePotLogin();
    screens.open.insert(TPUI_GROUP::eTG_SHOP);
    sdk->ScriptPurchase(Outcome::Success);
    gamePot->Purchase("gem_100");  // the shop takes it from the store, with no connection to report it
    ASSERT_EQ(screens.shopSuccesses.size(), 1u);
    const std::string order = screens.shopSuccesses[0].second;
    EXPECT_TRUE(gamePot->m_succPurchaseList.empty());
    gamePot->PurchaseNotSent(order);
    gamePot->PurchaseNotSent(order);  // said twice, queued once
    // An id this adapter did not hand to the shop is ignored, so the list still has one entry
    // after three calls.
    gamePot->PurchaseNotSent("order-of-another-run");
    ASSERT_EQ(gamePot->m_succPurchaseList.size(), 1u);

    // Once connected, the pass sends it under its own order id; its answer settles it.
    ConnectTo(server, NetworkClient::ESERVER_TYPE::eST_MAIN_2_GAME_CHANNEL);
    gamePot->ProcessSuccPurchaseList();
    ASSERT_TRUE(Arrives([&] { return server.Count(kCashPurchase) == 1; }));
    EXPECT_EQ(CashPurchaseOrders(), std::vector<std::string>{order});
    // The report is on its way and has no answer yet. Queueing it again here would send the same
    // order twice.
    gamePot->PurchaseNotSent(order);
    EXPECT_TRUE(gamePot->m_succPurchaseList.empty()) << "one out is not queued again";
    // The answer is passed on without an order id. One report is out, so it settles that one and
    // its row leaves the database.
    gamePot->CashPurchaseAnswered();
    int stored = 0;
    R27_GLOBAL::DB_MANAGER()->QueryPurchaseRows([&](const DBManager::StoredPurchase&) { ++stored; });
    EXPECT_EQ(stored, 0);
}

// A pass sends one purchase, the oldest, so two purchases need two passes. The member id goes out
// inside the report but must not appear in the console, even under the verbose setting.
TEST_F(GamePotManagerTest, QueuedPurchasesAreReportedOneACallAndNoLogNamesTheMember) {
    ConnectTo(server, NetworkClient::ESERVER_TYPE::eST_MAIN_2_GAME_CHANNEL);
    gamePot->OnGamePotLogin();
    sdk->ScriptPurchase(Outcome::Success);
    sdk->ScriptPurchase(Outcome::Success);
    // The purchase's line is a debug line: it shows under the verbose setting.
    const bool wasVerbose = engine::IsVerbose();
    // Verbose is global, so the earlier value is saved and put back right after the purchases. A
    // later test would otherwise inherit the extra console lines.
    engine::SetVerbose(true);
    gamePot->Purchase("gem_100");
    gamePot->Purchase("gem_100");
    engine::SetVerbose(wasVerbose);
    ASSERT_EQ(gamePot->m_succPurchaseList.size(), 2u);
    gamePot->ProcessSuccPurchaseList();
    ASSERT_TRUE(Arrives([&] { return server.Count(kCashPurchase) == 1; }));
    EXPECT_EQ(CashPurchaseOrders(), std::vector<std::string>{"order-1"});
    EXPECT_EQ(gamePot->m_succPurchaseList.size(), 1u);
    gamePot->ProcessSuccPurchaseList();
    ASSERT_TRUE(Arrives([&] { return server.Count(kCashPurchase) == 2; }));
    // The helper returns all reports since the start of the test, hence both orders here and not
    // just the second.
    EXPECT_EQ(CashPurchaseOrders(), (std::vector<std::string>{"order-1", "order-2"}));
    EXPECT_TRUE(console.Contains(" Purchase :gem_100"));
    EXPECT_FALSE(console.Contains("device-7f3a"));
}

// Three runs over one database. The first buys without a connection, the second finds the purchase
// and reports it, and the third finds nothing because the answer settled it.
TEST_F(GamePotManagerTest, APurchaseWaitsInTheDatabaseUntilTheServerAcknowledgesIt) {
    gamePot->OnGamePotLogin();
    sdk->ScriptPurchase(Outcome::Success);
    gamePot->Purchase("gem_100");
    gamePot->ProcessSuccPurchaseList();  // not connected: it stays first
    EXPECT_EQ(gamePot->m_succPurchaseList.size(), 1u);

    // The process ends; the next run reports it.
    engine::Destroy(gamePot->gameObject());
    R27_GLOBAL::DB_MANAGER(nullptr);
    OpenDatabase();
    GamePotManager* next = NewAdapter();
    next->OnGamePotLogin();
    ConnectTo(server, NetworkClient::ESERVER_TYPE::eST_MAIN_2_GAME_CHANNEL);
    // This adapter made no purchase itself, so what it sends can only have come from the database.
    next->ProcessSuccPurchaseList();
    ASSERT_TRUE(Arrives([&] { return server.Count(kCashPurchase) == 1; }));
    EXPECT_EQ(CashPurchaseOrders(), std::vector<std::string>{"order-1"});

    // The server's answer to that report settles it, granted or refused.
    next->CashPurchaseAnswered();
    // Reopening the database shows that the answer removed the row from storage and not merely
    // from the second adapter's memory.
    R27_GLOBAL::DB_MANAGER(nullptr);
    OpenDatabase();
    GamePotManager* third = NewAdapter();
    third->ProcessSuccPurchaseList();
    EXPECT_TRUE(third->m_succPurchaseList.empty());
}

// Sent reports are held as out until they are answered. When the channel is lost, all of them
// return to the waiting list in their first order, so none is forgotten and the oldest goes first
// again.
TEST_F(GamePotManagerTest, AReportLostWithItsChannelIsReportedAgainAfterTheNextSignInAndAnAnswerSettlesTheOldest) {
    ConnectTo(server, NetworkClient::ESERVER_TYPE::eST_MAIN_2_GAME_CHANNEL);
    gamePot->OnGamePotLogin();
    sdk->ScriptPurchase(Outcome::Success);
    sdk->ScriptPurchase(Outcome::Success);
    gamePot->Purchase("gem_100");
    gamePot->Purchase("gem_100");
    gamePot->ProcessSuccPurchaseList();
    gamePot->ProcessSuccPurchaseList();
    ASSERT_TRUE(Arrives([&] { return server.Count(kCashPurchase) == 2; }));
    EXPECT_TRUE(gamePot->m_succPurchaseList.empty());

    // The channel goes before either answer: both wait again, oldest first.
    gamePot->ConnectionLost();
    // The size is checked fatally because the next lines index the list.
    ASSERT_EQ(gamePot->m_succPurchaseList.size(), 2u);
    EXPECT_EQ(gamePot->m_succPurchaseList[0].orderId, "order-1");
    EXPECT_EQ(gamePot->m_succPurchaseList[1].orderId, "order-2");
    gamePot->ProcessSuccPurchaseList();
    ASSERT_TRUE(Arrives([&] { return server.Count(kCashPurchase) == 3; }));
    EXPECT_EQ(CashPurchaseOrders().back(), "order-1");

    // An answer settles the oldest report out; the other stays stored.
    gamePot->CashPurchaseAnswered();
    int stored = 0;
    std::string left;
    R27_GLOBAL::DB_MANAGER()->QueryPurchase([&](const std::string& order, const std::string&, const std::string&,
                                                const std::string&) {
        ++stored;
        left = order;
    });
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(left, "order-2");
}

// A pack is not reported by the adapter itself: the pass fills the open-package data and raises an
// event for the pack screen. A product that no shop row sells leaves the waiting list with an
// error line, but its stored row remains.
TEST_F(GamePotManagerTest, APackPurchaseOpensThePackAndAnUnknownProductIsReportedAndKeptStored) {
    R27_GLOBAL::ITEM_MANAGER(std::make_unique<ItemManager>());
    sdk->ScriptPurchase(Outcome::Success);
    sdk->ScriptPurchase(Outcome::Success);
    gamePot->Purchase("pack_gold");
    gamePot->Purchase("no_such_product");
    gamePot->ProcessSuccPurchaseList();
    // A copy taken before the second pass, so the checks describe the first purchase. The id is
    // 12, the shop row of pack_gold, and the order id travels along so the purchase can be settled
    // later.
    const OPEN_PACKAGE_INFO pack = R27_GLOBAL::ITEM_MANAGER()->OPEN_PACKAGE();
    EXPECT_TRUE(pack.m_bRecvData);
    EXPECT_EQ(pack.m_GetType, OPEN_PACKAGE_REQ_TYPE::E_EXCEPTION);
    EXPECT_EQ(pack.m_IDValue, 12u);
    EXPECT_EQ(pack.m_OrderID, "order-1");
    ASSERT_EQ(screens.events.size(), 1u);
    EXPECT_EQ(screens.events[0].first, UI_EVENT::eUE_OPENED_PACKAGE_OPEN);

    gamePot->ProcessSuccPurchaseList();
    EXPECT_TRUE(gamePot->m_succPurchaseList.empty());
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "no_such_product"));
    // The error names the product so the problem can be traced, and leaves the order id out.
    EXPECT_FALSE(console.Contains(engine::LogLevel::Error, "order-2")) << "order ids are never logged";
    EXPECT_EQ(screens.events.size(), 1u);
    EXPECT_EQ(server.Count(kCashPurchase), 0u);
    std::vector<std::string> stored;
    R27_GLOBAL::DB_MANAGER()->QueryPurchase(
        [&](const std::string& order, const std::string&, const std::string&, const std::string&) { stored.push_back(order); });
    EXPECT_NE(std::find(stored.begin(), stored.end(), "order-2"), stored.end())
        << "a product no row has stays stored for the server to settle";
}

// Two rows sell gem_100, so the product name alone cannot tell which one was bought. The row id
// and the kind are stored with the purchase, and a later run has to use them instead of searching
// by product.
TEST_F(GamePotManagerTest, AStoredPurchaseKeepsItsShopRowAndKindAndALaterRunReportsItToThatRow) {
    NMShopTBL::m_ShopItemList().Add(13, Row(13, 5, "gem_100"));  // a second gem row selling the product
    gamePot->OnGamePotLogin();
    sdk->ScriptPurchase(Outcome::Success);
    sdk->ScriptPurchase(Outcome::Success);
    gamePot->Purchase("gem_100", 13);
    gamePot->Purchase("pack_gold");  // started without its row: the row selling it is found
    std::vector<DBManager::StoredPurchase> rows;
    R27_GLOBAL::DB_MANAGER()->QueryPurchaseRows([&](const DBManager::StoredPurchase& row) { rows.push_back(row); });
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].orderId, "order-1");
    // Searching by product could have given 11. The stored 13 is the row named in the Purchase
    // call.
    EXPECT_EQ(rows[0].shopId, 13u);
    EXPECT_EQ(rows[0].kind, static_cast<int32_t>(SHOP_PRODUCT_TYPE::E_GEM));
    EXPECT_EQ(rows[1].shopId, 12u);
    // Shop type 7 is stored as kind 6, as type 5 is stored as the gem kind, so the column holds
    // the product kind and not the raw row type.
    EXPECT_EQ(rows[1].kind, 6);

    // The process ends before either is reported; the next run reports the gem to the row it was
    // bought from, not the first row selling the product.
    engine::Destroy(gamePot->gameObject());
    R27_GLOBAL::DB_MANAGER(nullptr);
    OpenDatabase();
    GamePotManager* next = NewAdapter();
    next->OnGamePotLogin();
    ConnectTo(server, NetworkClient::ESERVER_TYPE::eST_MAIN_2_GAME_CHANNEL);
    next->ProcessSuccPurchaseList();
    ASSERT_TRUE(Arrives([&] { return server.Count(kCashPurchase) == 1; }));
    // Read directly, because CashPurchaseOrders expects row 11 in each report.
    BodyReader r(server.Received(kCashPurchase)[0].body);
    EXPECT_EQ(r.U32(), 13u);
}

// A pack goes through the same states as a gem purchase: waiting, out, and waiting again when the
// channel goes. It differs in that the pack screen says when it was sent, and that it is settled
// by its order id.
TEST_F(GamePotManagerTest, AStoreBoughtPackageSentAndUnansweredWhenTheChannelGoesIsQueuedAgain) {
    R27_GLOBAL::ITEM_MANAGER(std::make_unique<ItemManager>());
    sdk->ScriptPurchase(Outcome::Success);
    gamePot->Purchase("pack_gold", 12);
    gamePot->ProcessSuccPurchaseList();  // queued for the pack screen
    EXPECT_TRUE(gamePot->m_succPurchaseList.empty());
    // Without this call the adapter would not count the order as out, and the lost channel would
    // have nothing to bring back.
    gamePot->PackagePurchaseSent("order-1");  // the pack screen sends it; the channel goes before the answer
    gamePot->ConnectionLost();
    ASSERT_EQ(gamePot->m_succPurchaseList.size(), 1u);
    EXPECT_EQ(gamePot->m_succPurchaseList[0].orderId, "order-1");
    EXPECT_EQ(gamePot->m_succPurchaseList[0].shopId, 12u);

    // After the next sign-in it is queued again; its read answer settles it.
    R27_GLOBAL::ITEM_MANAGER()->ClearOpenPackageInfo();
    gamePot->ProcessSuccPurchaseList();
    EXPECT_EQ(R27_GLOBAL::ITEM_MANAGER()->OPEN_PACKAGE().m_OrderID, "order-1");
    gamePot->PackagePurchaseSent("order-1");
    gamePot->PurchaseAcknowledged("order-1");
    // A second loss after the answer must bring nothing back, or the package would be claimed
    // twice.
    gamePot->ConnectionLost();
    EXPECT_TRUE(gamePot->m_succPurchaseList.empty()) << "an answered package is not sent again";
    int stored = 0;
    R27_GLOBAL::DB_MANAGER()->QueryPurchaseRows([&](const DBManager::StoredPurchase&) { ++stored; });
    EXPECT_EQ(stored, 0);
}

// The panels are created on first show and then kept. Hiding makes a panel inactive without
// destroying it, so showing it again reuses the same object and the canvas does not gain children.
TEST_F(GamePotManagerTest, ThePanelsAreMadeOnceUnderTheUpperCanvasAtTheEndAndHidden) {
    // Hiding before a panel exists must do nothing and not reach through an empty reference.
    gamePot->HideGamePot();  // nothing to hide yet
    gamePot->ShowGamePot();
    EXPECT_FALSE(gamePot->m_GamePotObj) << "no upper canvas: nothing is made";
    EXPECT_TRUE(console.Contains(engine::LogLevel::Warning, "no upper canvas"));

    engine::Transform* canvas = engine::GameObject::Create("UpperCanvas")->transform();
    // Two children are already there, so panels added at the end get the sibling indexes 2 and 3,
    // in the order they were first shown.
    for (const char* name : {"Topbar", "Popup"}) engine::GameObject::Create(name, canvas);
    screens.upperCanvas = canvas;
    gamePot->ShowGamePot();
    gamePot->ShowLoginGamePot();
    gamePot->ShowGamePot();  // shown again: the same panel
    ASSERT_TRUE(gamePot->m_GamePotObj && gamePot->m_LoginGamePotObj);
    // Two children from before and two panels make 4, although three show calls were made.
    EXPECT_EQ(canvas->childCount(), 4);
    EXPECT_EQ(gamePot->m_GamePotObj->transform()->parent(), canvas);
    EXPECT_EQ(gamePot->m_GamePotObj->transform()->GetSiblingIndex(), 2);
    EXPECT_EQ(gamePot->m_LoginGamePotObj->transform()->GetSiblingIndex(), 3);

    gamePot->HideGamePot();
    EXPECT_FALSE(gamePot->m_GamePotObj->activeSelf());
    EXPECT_TRUE(gamePot->m_LoginGamePotObj->activeSelf());
    gamePot->HideLoginGamePot();
    gamePot->ShowGamePot();
    EXPECT_TRUE(gamePot->m_GamePotObj->activeSelf());
    EXPECT_FALSE(gamePot->m_LoginGamePotObj->activeSelf());
    EXPECT_EQ(canvas->childCount(), 4);
}

// These notices have one visible effect, a single console line with an exact text, including the
// double blank and the line break. The error message follows the name, and the push status failure
// adds the code as well.
TEST_F(GamePotManagerTest, TheSdkAnswersThatOnlyReportWriteTheirConsoleTexts) {
    using Notice = LocalPublisherSdk::Notice;
    struct Case {
        Notice notice;
        GamePotError error;
        const char* text;
    };
    gamePot->OnGamePotLogin();
    for (const Case& c : {Case{Notice::ReceiveScheme, {}, "onReceiveScheme  \n"},
                          Case{Notice::LoadAchievementSuccess, {}, "onLoadAchievementSuccess  \n"},
                          Case{Notice::LoadAchievementFailure, {"offline", 7}, "onLoadAchievementFailure  offline\n"},
                          Case{Notice::LoadAchievementCancel, {}, "onLoadAchievementCancel  \n"},
                          Case{Notice::PushStatusSuccess, {}, "onPushStatusSuccess  \n"},
                          Case{Notice::PushStatusFailure, {"denied", 42}, "onPushStatusFailure  denied\n42"}}) {
        console.Clear();
        // The third argument is an address that contains the member id. No expected text includes
        // it, so the exact comparison also shows that it is not written out.
        sdk->Raise(c.notice, c.error, "app://open?member=device-7f3a");
        ASSERT_EQ(console.Count(), 1u) << c.text;
        EXPECT_EQ(console.lines()[0].level, engine::LogLevel::Info);
        EXPECT_EQ(console.lines()[0].text, c.text);
    }
    // The update and maintenance notices leave their status text in the SDK, and a later one
    // replaces the earlier.
    sdk->Raise(Notice::NeedUpdate, {}, R"({"status":"update"})");
    EXPECT_EQ(sdk->LastAppStatus(), R"({"status":"update"})");
    sdk->Raise(Notice::Mainternance, {}, R"({"status":"maintenance"})");
    EXPECT_EQ(sdk->LastAppStatus(), R"({"status":"maintenance"})");
}

// These answers must stay silent: no console line, popup or event, and no change to the login. The
// console is cleared after the guest login so that the final count covers the notices and clicks
// alone.
TEST_F(GamePotManagerTest, TheOtherSdkAnswersChangeNothing) {
    using Notice = LocalPublisherSdk::Notice;
    gamePot->OnGamePotLogin();
    console.Clear();
    for (Notice notice : {Notice::AppClose, Notice::PushAdSuccess, Notice::PushAdFailure, Notice::CreateLinkingSuccess,
                          Notice::CreateLinkingFailure, Notice::CreateLinkingCancel, Notice::DeleteLinkingSuccess,
                          Notice::DeleteLinkingFailure, Notice::AgreeDialogSuccess, Notice::AgreeDialogFailure})
        sdk->Raise(notice, {"refused", 3});
    // The settings and coupon answers come back from the stand-in at once.
    sdk->IssueCoupon("SPRING");
    // The coupon is submitted twice so that a repeated code is covered too. Neither submit may
    // show anything.
    gamePot->ClickCouponSubmitButton("SPRING");
    gamePot->ClickCouponSubmitButton("SPRING");
    gamePot->ClickPushButton(false);
    gamePot->ClickNightPushButton(false);
    // The withdrawal empties the member id inside the SDK, while the adapter goes on returning the
    // old member id and the guest type.
    gamePot->ClickWithDrawnButton();
    EXPECT_EQ(console.Count(), 0u);
    EXPECT_TRUE(screens.popups.empty() && screens.events.empty());
    EXPECT_EQ(gamePot->MemberID(), "device-7f3a");
    EXPECT_EQ(gamePot->m_eType, Login::GUEST);
    EXPECT_EQ(tokenRequests.size(), 1u);
    EXPECT_EQ(sdk->MemberId(), "") << "the SDK forgot the deleted member";
}

// Rows come from a database file and are checked before use. The refused ones have an empty order
// id, an empty product, a byte 0xFF, which no UTF-8 text contains, and a price one byte longer
// than kMaxFieldBytes.
TEST(SuccPurchaseInfoTest, AStoredRowIsReadOnlyWhenWellFormed) {
    struct Case {
        std::string order, product, price, name;
        bool ok;
    };
    const std::string tooLong(succPurchaseInfo::kMaxFieldBytes + 1, 'a');
    for (const Case& c : {Case{"o1", "gem_100", "0.99", "Gems", true}, Case{"", "gem_100", "", "", false},
                          Case{"o1", "", "", "", false}, Case{"o1", "gem\xff", "", "", false},
                          Case{"o1", "gem", tooLong, "", false}}) {
        succPurchaseInfo info;
        EXPECT_EQ(succPurchaseInfo::FromStored(c.order, c.product, c.price, c.name, info), c.ok) << c.product;
        if (c.ok) {
            EXPECT_EQ(info.productName, c.name);
        }
    }
}

}  // namespace
}  // namespace ballpark
