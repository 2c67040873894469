// Sign-in on the loopback game-server double: token authentication, a new account and its team, the
// stored account's login, and the answers' result tables.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <sstream>

#include "engine/io/Application.h"
#include "engine/scene/GameObject.h"
#include "foundation/DBManager.h"
#include "data/LeagueManager.h"
#include "foundation/DataReadManager.h"
#include "foundation/WatchException.h"
#include "net/AdsManager.h"
#include "net/GamePotManager.h"
#include "net/PublisherMember.h"
#include "net/SdkSettings.h"
#include "support/net/NetworkClientFixture.h"
#include "tables/PlayerCostumeData.h"
#include "tools/server/SignInBodies.h"

namespace ballpark::test {
namespace {

// Frame kinds as the server double reports them. The token, unique-key, account-creation and login
// requests are expected with the first, the base-info request with the second, and team creation
// with plain 10.
constexpr uint8_t kAes = 26;
constexpr uint8_t kXor = 42;

// Two different keys, so a login request shows whether the stored account or the server's was
// used.
const Guid kKey = Guid::Parse("0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0");
const Guid kServerKey = Guid::Parse("11112222-3333-4444-5555-666677778888");

using server::TokenAnswer;

// Filled by position: the first two values come back as points (1500) and cash (30). Reordering
// the struct's fields would change what this means without a compile error.
server::AccountResources Resources() { return {1500, 30, 120, 5, 600, 80, 3, 0}; }
// The team key decides what the client does next: 0 leads to the create-team view, while another
// value makes it request the base information (4013).
std::vector<uint8_t> LoginAnswer(uint32_t teamKey) {
    server::LoginAnswer a;
    a.m_UserIndex = 77;
    a.m_Resources = Resources();
    a.m_TeamDBKey = teamKey;
    a.m_TeamName = "Sharks";
    a.m_NewMailCount = 2;
    a.m_Flags = 0x10;
    a.m_AttendanceCount = 4;
    a.m_ChangeDevice = 1;
    a.m_MarketReviewRemainGames = 12;
    a.m_AdsViewCount = 1;
    a.m_PracticsCount = 2;
    return a.Bytes();
}

// Runs each test on its own account database in a temporary directory, with a publisher member
// already logged in. SetUp builds path, database manager and account manager in that order, since
// each uses the one before; TearDown takes them down after the base fixture has finished.
class SignInTest : public NetworkClientFixture {
public:
    void SetUp() override {
        NetworkClientFixture::SetUp();
        ::setenv(ServerSettings::kPublisherProjectID, "00000000-1111-2222-3333-444444444444", 1);
        // Must come before the database manager is initialised, because its files are placed under
        // this path; the per-user file is later expected at LocalData_77 in it.
        engine::Application::persistentDataPath(data.str());
        R27_GLOBAL::DB_MANAGER(std::make_unique<DBManager>());
        R27_GLOBAL::DB_MANAGER()->Initialize();
        // Opens the account database through the manager, so the manager has to be in place by
        // now.
        FreshStart();
        ui.current = TPUI_GROUP::eTG_LOGO;
        // The id and token set here are what the token request is expected to carry.
        member.m_bLogin = true;
        member.m_MemberID = "member-1";
        member.m_Token = "token-1";
        member.m_UserID = "user-1";
    }
    void TearDown() override {
        NetworkClientFixture::TearDown();
        // The manager may be missing if SetUp did not get that far. The temporary directory is a
        // member and outlives this call, so the files are still there while the manager is
        // destroyed.
        if (R27_GLOBAL::DB_MANAGER()) R27_GLOBAL::DB_MANAGER()->Destroy();
        R27_GLOBAL::Release();
        engine::Application::Reset();
        ::unsetenv(ServerSettings::kPublisherProjectID);
    }
    // A new run of the client: an empty account manager on the account database, no token yet.
    void FreshStart() {
        // Replaces what the client holds in memory; the database manager and the rows in its file
        // stay, as they would over a restart.
        TINFO::ACCOUNT(std::make_unique<TAccountManager>());
        TINFO::ACCOUNT()->OpenAccountDB();
        // The flag belongs to the client, not to the account manager, so replacing the manager
        // does not reset it.
        if (client) client->m_bAuthComplete = false;
    }
    // Looked up on each call because FreshStart replaces the manager; a reference kept across it
    // would dangle.
    SD_GAME_ACCOUNT_INFO& Info() { return TINFO::ACCOUNT()->ACCOUNT_INFO(); }
    // The stored row of that account name, read from the account database.
    bool StoredRow(const std::string& name, SD_GAME_ACCOUNT_INFO& row) {
        // A login can leave the per-user database open, so the account database is opened first.
        // It is still the open one when this returns, also when no row was found.
        R27_GLOBAL::DB_MANAGER()->OpenAccountDB();
        return R27_GLOBAL::DB_MANAGER()->QueryGameAccountInfoByLoginID(row, name);
    }
    // What a login request carried: name, type, key.
    struct Login {
        std::string name;
        uint8_t type;
        Guid key;
    };
    // Decodes the newest login request. At least one must have arrived, since back() on an empty
    // list is undefined; the tests wait for the 4005 count first.
    Login LastLogin() {
        const server::LoginRequest q = server::LoginRequest::Read(server.Received(4005).back().body);
        return {q.m_Name, q.m_AccountType, q.m_Key};
    }

    TestTempDir data{"signin-data"};
    PublisherMember member;
};

// Sign-in down to the play-information notice, on the shipped sample tables the data managers read.
class SignInRoadTest : public SignInTest {
public:
    void SetUp() override {
        SignInTest::SetUp();
        UseShippedTables();
        TINFO::ACCOUNT()->OpenAccountDB();
    }
    // A notice of a user who owns nothing yet, with the advert reward it names.
    static PacketBody EmptyNotice(uint8_t adsRewardUid) {
        // Every field is positional, 168 bytes in all, so one byte too few shifts all that follow.
        // The pitcher rotation (5) near the start and the reward uid near the end are both read
        // back by the test, which shows that the reader kept step in between.
        PacketBody b;
        b.U8(0).U16(0).U8(0).U8(5);  // cards, items, package slots, pitcher rotation
        // 10 * 2 + 11 is 31 zero values, 124 bytes.
        for (int i = 0; i < 10 * 2 + 11; ++i) b.U32(0);  // league and team records
        b.U8(0).U8(0).U8(0).U8(0);  // card records
        b.U8(0).U32(3600).U8(0);  // daily missions
        b.U8(0).U8(0).U8(0);  // achievements, saved plays, purchase limits
        b.U32(0).U8(0).U8(0);  // event league, challenges, event rewards
        b.U8(0).U32(0).U32(0).U32(0).U8(0);  // shop timers, special products
        b.U32(0).U8(adsRewardUid).U8(0);  // adverts
        return b;
    }
};

TEST_F(SignInRoadTest, FreshDeviceCreatesTheAccountAndTeamStoresTheRowAndTakesTheSnapshot) {
    // The handlers are set before connecting, so each request finds its answer ready. They form
    // one chain: token, unique key, account creation, login, team creation, base information.
    server.On(4133, [](GameServerDouble& s, const GameServerDouble::Frame&) { s.Send(4134, TokenAnswer(0, 1)); });
    server.On(4001, [](GameServerDouble& s, const GameServerDouble::Frame&) {
        s.Send(4002, server::UniqueKeyAnswer(0, kKey, "acc-1"));
    });
    server.On(4003, [](GameServerDouble& s, const GameServerDouble::Frame&) {
        s.Send(4004, server::CreateAccountAnswer("acc-1", kKey, 77, {1000, 20, 0, 10, 0, 60}));
    });
    // Team key 0 says the account has no team yet, which stops the chain at the create-team view
    // until the test sends the team itself.
    server.On(4005, [](GameServerDouble& s, const GameServerDouble::Frame&) { s.Send(4006, LoginAnswer(0)); });
    server.On(4011, [](GameServerDouble& s, const GameServerDouble::Frame&) {
        s.Send(4012, server::TeamCreateAnswer(0, 555, 9, "Sharks"));
    });
    // One request brings two packets: the base information first, then the play-information notice
    // that fills the managers.
    server.On(4013, [](GameServerDouble& s, const GameServerDouble::Frame&) {
        server::BaseInfoAnswer b;
        b.m_TeamDBKey = 555;
        b.m_TeamIndex = 9;
        b.m_TeamName = "Sharks";
        b.m_TeamLevel = 3;
        b.m_TeamExp = 450;
        b.m_CountryCode = 82;
        b.m_AceCardUID = 1001;
        b.m_UsedCustomizing = 1;
        b.m_TeamEmblemName = "Fins";
        // Each slot holds its own index, so checking that slot 9 is 9 shows that all ten were read
        // in order.
        for (uint8_t i = 0; i < 10; ++i) b.m_TCDataList[i] = i;
        s.Send(4014, b.Bytes());
        s.Send(4015, EmptyNotice(4).bytes);
    });
    ConnectTo(server, NetworkClient::ESERVER_TYPE::eST_GAME_CHANNEL);

    ASSERT_TRUE(client->REQ_TOKEN_AUTH(GAME_ACCOUNT_TYPE::eGAT_GUEST, member));
    ASSERT_TRUE(Step([&] { return ui.Count(UI_EVENT::eUE_ADVENCE_SETTING_OPEN) == 1; }));
    const GameServerDouble::Frame token = server.Received(4133).front();
    EXPECT_EQ(token.kind, kAes);
    // Asserted first because the fields below mean nothing if the server could not decrypt the
    // body.
    ASSERT_TRUE(token.decrypted);
    BodyReader t(token.body);
    EXPECT_EQ(t.U8(), 0);
    EXPECT_EQ(t.U8(), 0);  // guest
    EXPECT_EQ(t.Ascii(), "00000000-1111-2222-3333-444444444444");
    EXPECT_EQ(t.Ascii(), "member-1");
    EXPECT_EQ(t.Ascii(), "token-1");
    EXPECT_TRUE(client->m_bAuthComplete);
    EXPECT_EQ(client->SERVER_TYPE(), NetworkClient::ESERVER_TYPE::eST_GAME_CHANNEL);
    // With no stored account and flag 0 there is nothing to log in with, so the client waits for
    // the account set-up.
    EXPECT_EQ(server.Count(4005), 0u);

    // The account set-up and the create-team screen take over.
    ui.current = TPUI_GROUP::eTG_CREATE_TEAM;
    ASSERT_TRUE(client->REQ_GAMEACCOUNT_UNIQUEKEY_CREATE(member));
    ASSERT_TRUE(Step([&] { return ui.Count(UI_EVENT::eUE_TEAM_CREATE_VIEW) == 1; }));
    EXPECT_EQ(server.Received(4001).front().kind, kAes);
    EXPECT_EQ(server.Received(4003).front().kind, kAes);
    EXPECT_EQ(LastLogin().name, "acc-1");
    EXPECT_EQ(LastLogin().key, kKey);
    EXPECT_EQ(server.Count(4013), 0u);  // team key 0: no base info yet
    EXPECT_EQ(Info().m_UserIndex, 77u);
    // The creation answer gave 1000 points and the login answer 1500. The later one must win.
    EXPECT_EQ(Info().m_Point, 1500u);
    SD_GAME_ACCOUNT_INFO row;
    ASSERT_TRUE(StoredRow("acc-1", row));
    EXPECT_EQ(row.m_UniqueKey, kKey);
    // The stored row is marked as logged in, the same mark the second-start test gives the row it
    // prepares.
    EXPECT_TRUE(row.m_bLogin);

    Info().m_TeamName = "Sharks";
    // The second look stays at its defaults: it counts towards the size of the request, while the
    // item ids are checked on the first.
    std::vector<PlayerCostumeData> looks(2);
    looks[0].Inventory(COSTUME_INVENTORY::eCI_SKIN) = 11;
    looks[0].Inventory(COSTUME_INVENTORY::eCI_FACE) = 22;
    looks[0].Inventory(COSTUME_INVENTORY::eCI_HAIR) = 33;
    looks[0].Inventory(COSTUME_INVENTORY::eCI_BEARD) = 44;
    ASSERT_TRUE(client->_REQ_TEAM_CREATE(82, 1001, 0, 3001, looks));
    // Level 3 occurs in the base-information answer, so seeing it means that the team answer and
    // the request after it have both been through.
    ASSERT_TRUE(Step([&] { return Info().m_TeamLevel == 3; }));
    EXPECT_EQ(server.Received(4011).front().kind, 10);
    // The ace's costume items (skin, face, hair, beard) go with its look.
    const server::TeamCreateRequest created = server::TeamCreateRequest::Read(server.Received(4011).front().body);
    ASSERT_EQ(created.m_Looks.size(), 2u);
    EXPECT_EQ(created.m_Looks[0].m_Inventory, (std::array<uint32_t, 4>{11, 22, 33, 44}));
    EXPECT_EQ(server.Received(4013).front().kind, kXor);
    // The key came in the team answer (4012), so the client has to store it before it asks for the
    // base information.
    EXPECT_EQ(BodyReader(server.Received(4013).front().body).U32(), 555u);
    EXPECT_EQ(Info().m_TeamDBKey, 555u);
    // The login answer said 2. Creating the team sets the count to 1.
    EXPECT_EQ(Info().m_NewMailCount, 1u);
    EXPECT_EQ(Info().m_TutorialStep, 1u);
    EXPECT_EQ(Info().m_AceCardUID, 1001u);
    EXPECT_EQ(Info().m_TCData.m_TeamEmblemName, "Fins");
    EXPECT_EQ(Info().m_TCData.m_TCDataList[9], 9);
    // The file name ends in the user index, 77, which keeps the accounts on one device apart.
    EXPECT_EQ(R27_GLOBAL::DB_MANAGER()->GameDBFile(), data.str() + "/LocalData_77");

    // The snapshot fills the managers, the friend list is asked for and the screen moves on.
    ASSERT_TRUE(Step([&] { return ui.Count(UI_EVENT::eUE_TEAM_CREATE_MAKE_IMAGE_START) == 1; }));
    EXPECT_EQ(R27_GLOBAL::ADS_MANAGER()->ADS_REWARD_UID(), 4u);
    EXPECT_EQ(R27_GLOBAL::LEAGUE_MANAGER()->PITCHER_ROT(), 5);
    std::array<int32_t, DBManager::kLocalSaveSlots> save{};
    // A local save must already exist in the user's database at this point, although the test has
    // saved nothing.
    EXPECT_TRUE(R27_GLOBAL::DB_MANAGER()->QueryLocalSaveData(save));
    ASSERT_TRUE(Arrives([&] { return server.Count(4094) == 1; }));
    EXPECT_EQ(server.Count(4148), 1u) << "the analytics statistics asked for once";
    EXPECT_FALSE(R27_GLOBAL::WATCH_EXCEPTION()->CheckHasException());
}

// A game channel reached before token authentication signs in through the publisher adapter: a
// first run logs in as a guest with the device id, and the token request carries type 0 and that
// member.
TEST_F(SignInTest, AGameChannelBeforeTokenAuthSignsInThroughThePublisherAdapter) {
    ::setenv(SdkSettings::kDeviceId, "device-42", 1);
    engine::GameObject* services = engine::GameObject::Create("DataReadManager");
    // Both components go on the same object, and the data manager is given the adapter through
    // which the client signs in.
    services->AddComponent<DataReadManager>()->m_GamePot = services->AddComponent<GamePotManager>();
    ConnectTo(server, NetworkClient::ESERVER_TYPE::eST_MAIN_2_GAME_CHANNEL);
    Deliver(PacketBody().U32(8).Bool(true).bytes, [&] { client->ANS_NET_CONNECT_RESULT(); });
    // The device id variable stays set until the request has arrived, because the guest login
    // behind it reads the id on the way.
    ASSERT_TRUE(Step([&] { return server.Count(4133) == 1; }));
    ::unsetenv(SdkSettings::kDeviceId);
    BodyReader t(server.Received(4133).front().body);
    EXPECT_EQ(t.U8(), 0);
    EXPECT_EQ(t.U8(), 0);  // guest
    EXPECT_EQ(t.Ascii(), "00000000-1111-2222-3333-444444444444");
    EXPECT_EQ(t.Ascii(), "device-42");
    EXPECT_EQ(TINFO::GamePot()->TryLoginType(), GAMEPOT_LOGIN_TYPE::GUEST);
}

TEST_F(SignInTest, SecondStartLogsInWithTheStoredOrTheServersAccount) {
    // The row an earlier run would have left. The account type is not set, so the login below must
    // send the default 0 and not the 1 that the token answer offers.
    SD_GAME_ACCOUNT_INFO stored;
    stored.m_UserIndex = 77;
    stored.m_AccountName = "acc-1";
    stored.m_UniqueKey = kKey;
    stored.m_bLogin = true;
    R27_GLOBAL::DB_MANAGER()->InsertGameAccountInfo2(stored);
    server.On(4005, [](GameServerDouble& s, const GameServerDouble::Frame&) { s.Send(4006, LoginAnswer(555)); });
    ConnectTo(server, NetworkClient::ESERVER_TYPE::eST_GAME_CHANNEL);

    // Flag 0: the stored name, key and type.
    Deliver(TokenAnswer(0, 1, 1, "server-acc", kServerKey), [&] { client->ANS_TOKEN_AUTH(); });
    // A base-information request proves that the whole login round is over, since the client needs
    // the team key 555 from the login answer to send it.
    ASSERT_TRUE(Step([&] { return server.Count(4013) == 1; }));
    EXPECT_EQ(server.Received(4005).front().kind, kAes);
    EXPECT_EQ(LastLogin().name, "acc-1");
    EXPECT_EQ(LastLogin().key, kKey);
    EXPECT_EQ(LastLogin().type, 0);
    EXPECT_EQ(Info().m_TeamDBKey, 555u);

    // A non-zero flag: the server's (a Google account signs in with its type).
    FreshStart();
    // The first argument is the flag, the second the result. Name and key differ from the stored
    // row, which is still in the database, so the checks show that the flag overrules it.
    Deliver(TokenAnswer(1, 1, 1, "server-acc", kServerKey), [&] { client->ANS_TOKEN_AUTH(); });
    ASSERT_TRUE(Step([&] { return server.Count(4005) == 2; }));
    EXPECT_EQ(LastLogin().name, "server-acc");
    EXPECT_EQ(LastLogin().key, kServerKey);
    EXPECT_EQ(LastLogin().type, 1);
    EXPECT_EQ(TINFO::ACCOUNT()->RECV_ACCOUNT_NAME(), "server-acc");
    EXPECT_EQ(TINFO::ACCOUNT()->REQ_ACCOUNT_TYPE(), GAME_ACCOUNT_TYPE::eGAT_GOOGLE);
    // Only the run's first login asked for the analytics statistics.
    ASSERT_TRUE(Step([&] { return server.Count(4013) == 2; }));
    // Two logins have now been made by the same client object, and the count has not moved.
    EXPECT_EQ(server.Count(4148), 1u);

    // A refused token changes nothing.
    FreshStart();
    // Result 0 is the refusal. It is the number shown in the popup, and the client must stay
    // unauthenticated.
    Deliver(TokenAnswer(0, 0), [&] { client->ANS_TOKEN_AUTH(); });
    EXPECT_EQ(ui.PopupText(), "ANS_TOKEN_AUTH : 0");
    EXPECT_EQ(ui.PopupCase(), POPUP_CASE::ePC_NETWORK_ERROR);
    EXPECT_FALSE(client->m_bAuthComplete);
    // The log names no account, member or key.
    EXPECT_FALSE(console.Contains("acc-1"));
    EXPECT_FALSE(console.Contains(kKey.ToString()));
}

TEST_F(SignInTest, LoginResultsShowTheirPopups) {
    struct Case {
        uint8_t result;
        std::string text;
        POPUP_CASE popup;
    } cases[] = {
        {1, "1100126", POPUP_CASE::ePC_NOT_EXIST_ACCOUNT},  {2, "1100127", POPUP_CASE::ePC_NOT_PASS_MATCH},
        {4, "1100128", POPUP_CASE::ePC_NOT_VERSION_MATCH},  {99, "1100148", POPUP_CASE::ePC_BLOCK_ACCOUNT},
        {7, "로그인을 승인 받지 못했습니다. (The login was not approved.) No.7", POPUP_CASE::ePC_NETWORK_ERROR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        ui.ClosePopupCase();  // each answer on a clear screen: a quit box is never replaced
        // The body ends after the result, so the reader has to stop there for each of these
        // values.
        Deliver(PacketBody().U8(c.result).bytes, [&] { client->ANS_ACCOUNT_LOGIN_THIRD_PARTY(); });
        // A search and not a full comparison, as the popup may hold more than the text id. Result
        // 7 has no message of its own and falls to the general one, which quotes the number.
        EXPECT_NE(ui.PopupText().find(c.text), std::string::npos) << ui.PopupText();
        EXPECT_EQ(ui.PopupCase(), c.popup);
    }
}

TEST_F(SignInTest, UnknownAccountRemovesOnlyItsRowAndKeepsTheUserDatabase) {
    DBManager& db = *R27_GLOBAL::DB_MANAGER();
    // Two accounts, so the test can tell the removal of one row from the clearing of the whole
    // table.
    SD_GAME_ACCOUNT_INFO gone, other;
    gone.m_UserIndex = 77;
    gone.m_AccountName = "acc-1";
    other.m_UserIndex = 78;
    other.m_AccountName = "acc-2";
    db.InsertGameAccountInfo2(gone);
    db.InsertGameAccountInfo2(other);
    // Creates the per-user file of the account about to be removed. The account database is then
    // opened again, because that is where the rows are.
    db.OpenDataBase(77);
    const std::string userFile = db.GameDBFile();
    db.OpenAccountDB();
    // The name the client last received decides which row goes. The refused answer itself carries
    // no name.
    TINFO::ACCOUNT()->RECV_ACCOUNT_NAME("acc-1");

    Deliver(PacketBody().U8(1).bytes, [&] { client->ANS_ACCOUNT_LOGIN_THIRD_PARTY(); });
    EXPECT_EQ(ui.PopupCase(), POPUP_CASE::ePC_NOT_EXIST_ACCOUNT);
    SD_GAME_ACCOUNT_INFO row;
    EXPECT_FALSE(StoredRow("acc-1", row));
    EXPECT_TRUE(StoredRow("acc-2", row));
    EXPECT_TRUE(std::filesystem::exists(userFile));
}

// Result 3 fills in user, resources and team, then goes to the create-team view like a login with
// team key 0.
TEST_F(SignInTest, LoginAnswerThreeFillsTheRecordButOpensNoUserDatabase) {
    ui.current = TPUI_GROUP::eTG_CREATE_TEAM;
    server::LoginAnswer b;
    b.m_Result = 3;
    b.m_UserIndex = 88;
    b.m_Resources = Resources();
    b.m_TeamIndex = 12;
    b.m_TeamName = "Owls";
    Deliver(b.Bytes(), [&] { client->ANS_ACCOUNT_LOGIN_THIRD_PARTY(); });
    EXPECT_EQ(Info().m_UserIndex, 88u);
    EXPECT_EQ(Info().m_Cash, 30u);
    EXPECT_EQ(Info().m_TeamIndex, 12u);
    EXPECT_EQ(Info().m_TeamName, "Owls");
    // The body names a team and its index but sets no key, so the account still counts as having
    // no team.
    EXPECT_EQ(Info().m_TeamDBKey, 0u);
    EXPECT_EQ(ui.Count(UI_EVENT::eUE_TEAM_CREATE_VIEW), 1u);
    // The open path tells which database is in use: a normal login would have switched to the file
    // of user 88.
    EXPECT_EQ(R27_GLOBAL::DB_MANAGER()->OpenPath(), R27_GLOBAL::DB_MANAGER()->AccountDBFile());
}

TEST_F(SignInTest, AccountTypesBeyondTheThreeShowThePopupAndSendNothing) {
    ConnectTo(server, NetworkClient::ESERVER_TYPE::eST_GAME_CHANNEL);
    // Types 0, 1 and 2 are accepted, so 3 is the first value outside them and 200 one far beyond.
    for (uint8_t type : {3, 200}) {
        Info().m_AccountType = type;
        client->GameServerAccountLogin();
        // std::to_string widens the byte to an int, so the expected text ends in 3 or 200 and not
        // in a character.
        EXPECT_EQ(ui.PopupText(), "100010. No." + std::to_string(type));
    }
    // Covers both calls: the frames give a wrongly sent login time to reach the server before the
    // count is read.
    Frames(2);
    EXPECT_EQ(server.Count(4005), 0u);
}

TEST_F(SignInTest, FacebookLoginWaitsForThePhotoButNotForEver) {
    ConnectTo(server, NetworkClient::ESERVER_TYPE::eST_GAME_CHANNEL);
    // Type 2 is the Facebook account. The client raises the photo event instead of sending the
    // login, and nothing in this test ever delivers a photo.
    Info().m_AccountType = 2;
    client->GameServerAccountLogin();
    EXPECT_EQ(ui.Count(UI_EVENT::eUE_ACCOUNT_FACEBOOK_PROFILE_WAIT_LOGO), 1u);
    Frames(2);
    EXPECT_EQ(server.Count(4005), 0u);
    // The client's own waiting time has to run out first, so this step gets a limit of 15 seconds.
    // The login then goes out without the photo.
    ASSERT_TRUE(Step([&] { return server.Count(4005) == 1; }, std::chrono::seconds(15)));
    EXPECT_EQ(LastLogin().type, 2);
}

TEST_F(SignInTest, UniqueKeyOfAnExistingAccountLogsInWithTheReceivedAccount) {
    ui.current = TPUI_GROUP::eTG_CREATE_TEAM;
    ConnectTo(server, NetworkClient::ESERVER_TYPE::eST_GAME_CHANNEL);
    // Result 1 means that the account exists already. The fresh-device test sends 0 here and goes
    // on to create one; now the received name and key go straight into a login.
    Deliver(server::UniqueKeyAnswer(1, kKey, "acc-9"),
            [&] { client->ANS_GAMEACCOUNT_UNIQUEKEY_CREATE(); });
    ASSERT_TRUE(Arrives([&] { return server.Count(4005) == 1; }));
    EXPECT_EQ(LastLogin().name, "acc-9");
    EXPECT_EQ(LastLogin().key, kKey);
    EXPECT_FALSE(console.Contains("acc-9"));
}

TEST_F(SignInTest, BaseInfoWithoutATeamChangesOnlyKeyAndIndex) {
    Info().m_TeamName = "kept";
    // Just 8 bytes, key 5 and index 0. The index says that there is no team, so the reader must
    // stop: reading on for a name would throw and the kept name would not be tested.
    Deliver(PacketBody().U32(5).U32(0).bytes, [&] { client->ANS_GAMEBASE_INFO(); });
    EXPECT_EQ(Info().m_TeamDBKey, 5u);
    EXPECT_EQ(Info().m_TeamIndex, 0u);
    EXPECT_EQ(Info().m_TeamName, "kept");
}

// The record's fields the sign-in answers fill, as one text.
std::string Describe(const SD_GAME_ACCOUNT_INFO& i) {
    std::ostringstream out;
    // The separators keep neighbouring numbers apart, so 1 and 23 do not read the same as 12 and
    // 3. The casts print the byte fields as numbers and not as characters.
    out << i.m_UserIndex << '|' << i.m_TeamDBKey << '|' << i.m_AccountName << '|' << i.m_UniqueKey.ToString() << '|'
        << int(i.m_AccountType) << '|' << i.m_TeamIndex << '|' << i.m_TeamName << '|' << i.m_TeamLevel << '|'
        << i.m_AceCardUID << '|' << i.m_Point << '|' << i.m_Cash << '|' << i.m_Ball << '|' << i.m_PlayTicket << '|'
        << i.m_ItemInvenCnt << '|' << i.m_NewMailCount << '|' << i.m_Flags << '|' << int(i.m_TutorialStep) << '|'
        << i.m_bLogin << '|' << i.m_TCData.m_TeamEmblemName;
    return out.str();
}

TEST_F(SignInTest, AnAnswerCutAnywhereRaisesOneErrorAndChangesNothing) {
    ui.current = TPUI_GROUP::eTG_CREATE_TEAM;
    Info().m_UserIndex = 5;
    Info().m_TeamName = "kept";
    // Built by hand because the LoginAnswer helper does not set the result. The two login cases
    // cover both ways through the same reader.
    server::LoginAnswer three;
    three.m_Result = 3;
    three.m_UserIndex = 88;
    three.m_Resources = Resources();
    three.m_TeamIndex = 12;
    three.m_TeamName = "Owls";
    server::BaseInfoAnswer base;
    base.m_TeamDBKey = 555;
    base.m_TeamIndex = 9;
    base.m_TeamName = "Sharks";
    base.m_TeamLevel = 3;
    base.m_TeamExp = 450;
    base.m_CountryCode = 82;
    base.m_AceCardUID = 1001;
    base.m_UsedCustomizing = 1;
    base.m_TeamEmblemName = "Fins";
    for (uint8_t i = 0; i < 10; ++i) base.m_TCDataList[i] = i;
    struct Case {
        std::string packet;
        std::vector<uint8_t> body;
        // A pointer to member lets one loop run seven bodies through six different readers.
        void (NetworkClient::*reader)();
    };
    const Case cases[] = {
        {"A_TOKEN_AUTH", TokenAnswer(1, 1, 0, "acc-1", kKey), &NetworkClient::ANS_TOKEN_AUTH},
        {"A_GAMEACCOUNT_UNIQUEKEY_CREATE", server::UniqueKeyAnswer(0, kKey, "acc-1"),
         &NetworkClient::ANS_GAMEACCOUNT_UNIQUEKEY_CREATE},
        {"A_GAMEACCOUNT_CREATE_THIRD_PARTY",
         server::CreateAccountAnswer("acc-1", kKey, 77, {1000, 20, 0, 10, 0, 60}),
         &NetworkClient::ANS_ACCOUNT_CREATE_THIRD_PARTY},
        {"A_GAMEACCOUNT_LOGIN_THIRD_PARTY", LoginAnswer(555), &NetworkClient::ANS_ACCOUNT_LOGIN_THIRD_PARTY},
        {"A_GAMEACCOUNT_LOGIN_THIRD_PARTY", three.Bytes(), &NetworkClient::ANS_ACCOUNT_LOGIN_THIRD_PARTY},
        {"A_TEAM_CREATE", server::TeamCreateAnswer(0, 555, 9, "Sharks"), &NetworkClient::ANS_CREATE_TEAM},
        {"A_GAME_BASEINFO", base.Bytes(), &NetworkClient::ANS_GAMEBASE_INFO},
    };
    DBManager& db = *R27_GLOBAL::DB_MANAGER();
    // Taken after the two edits above, so the user index 5 and the name "kept" are part of what
    // must survive.
    const std::string record = Describe(Info());
    for (const Case& c : cases) {
        // Stops one byte short of the full body, which would be accepted and would change the
        // record.
        for (size_t cut = 0; cut < c.body.size(); ++cut) {
            SCOPED_TRACE(c.packet + " cut at " + std::to_string(cut));
            std::string error;
            const std::vector<uint8_t> cutBody(c.body.begin(), c.body.begin() + static_cast<std::ptrdiff_t>(cut));
            NetworkClient* reader = client;
            auto read = [&] {
                // Caught inside the delivered function so that its text can be kept: the check
                // below needs the message and not just the fact that it threw.
                try {
                    (reader->*c.reader)();
                } catch (const PacketReadError& e) {
                    error = e.what();
                }
            };
            Deliver(cutBody, read);
            // rfind at position 0 asks whether the message starts with the packet's name. If
            // nothing was thrown the text is empty, and that fails here as well.
            ASSERT_EQ(error.rfind(c.packet + ": ", 0), 0u) << error;
            // Assertions stop the test at the first failure. The record is shared by all cuts, so
            // one change would otherwise be reported again for each cut after it.
            ASSERT_EQ(Describe(Info()), record);
            ASSERT_TRUE(TINFO::ACCOUNT()->RECV_ACCOUNT_NAME().empty());
            ASSERT_FALSE(client->m_bAuthComplete);
            ASSERT_TRUE(ui.events.empty());
            ASSERT_TRUE(ui.popups.empty());
            ASSERT_EQ(db.OpenPath(), db.AccountDBFile()) << "no per-user database opened";
            // No test row was inserted, so finding any row here means that a cut answer was
            // stored.
            SD_GAME_ACCOUNT_INFO row;
            ASSERT_FALSE(db.QueryGameAccountInfo(row)) << "no account row stored";
        }
    }
}

TEST(SD_GAME_ACCOUNT_INFOTest, TicketsRechargeUpToTenAndClearKeepsTenReviewGames) {
    SD_GAME_ACCOUNT_INFO info;
    EXPECT_EQ(info.m_MarketReviewRemainGames, 50);
    info.m_PlayTicket = 9;
    info.m_PlayTicketRechargeSec = 1199.9f;
    // Despite the name, time is added: 1199.9 + 0.2 is 1200.1, which completes the tenth ticket.
    // The timer then starts from 0 and the 0.1 left over is dropped.
    info.DecreaseTicketSec(0.2f);
    EXPECT_EQ(info.m_PlayTicket, 10u);
    EXPECT_EQ(info.m_PlayTicketRechargeSec, 0.0f);
    // The same step at ten tickets adds none, but the timer still goes back to 0.
    info.m_PlayTicketRechargeSec = 1199.9f;
    info.DecreaseTicketSec(0.2f);
    EXPECT_EQ(info.m_PlayTicket, 10u);
    EXPECT_EQ(info.m_PlayTicketRechargeSec, 0.0f);
    // Clear does not restore a newly built record: the review counter starts at 50 in a new one
    // and becomes 10 here.
    info.Clear();
    EXPECT_EQ(info.m_MarketReviewRemainGames, 10);
    EXPECT_EQ(info.m_TeamLevel, 1);
    EXPECT_EQ(info.m_PlayTicket, 0u);
}

}  // namespace
}  // namespace ballpark::test
