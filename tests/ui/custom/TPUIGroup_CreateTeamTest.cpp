// The create-team screen on the shipped sample tables, its requests arriving at the loopback game
// server double: the draws and the pages, the name checks, R_TEAM_CREATE byte for byte, the guest
// path, and the answers handed to the network client.
#include "ui/custom/TPUIGroup_CreateTeam.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "cards/PlayerCard.h"
#include "engine/guid/Guid.h"
#include "engine/io/Application.h"
#include "engine/random/Random.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTargetTexture.h"
#include "engine/render/Mesh.h"
#include "engine/resources/SyntheticTemplate.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/DBManager.h"
#include "foundation/TINFO.h"
#include "match/players/MOTION_CONVERT.h"
#include "net/PacketReader.h"
#include "presentation/animation/PlayerTemplate.h"
#include "net/TAccountManager.h"
#include "support/TestTempDir.h"
#include "support/match/PlayEventRecorder.h"
#include "support/ui/BackNameShirt.h"
#include "support/ui/LoopbackUIScene.h"
#include "tables/NMCreateTeamItemTBL.h"
#include "tables/NMStringTBL.h"
#include "tables/TBLManager.h"
#include "tables/TBLSource.h"
#include "tools/server/SignInBodies.h"
#include "ui/custom/CustomizeSystem.h"
#include "ui/custom/NameSystem.h"
#include "ui/custom/TBAEUIPlayer.h"
#include "ui/custom/TPageTeamLineUP.h"
#include "ui/custom/TPU_CreateTeam.h"
#include "ui/framework/TPU_Popup.h"

namespace ballpark::test {
namespace {

using Step = TPUIGroup_CreateTeam::CREATE_TEAM_STEP;
using Page = TPUIGroup_CreateTeam::UI_PAGE;
using server::PacketBody;
using server::TeamCreateRequest;

// Request numbers as the server double counts them. In these tests an answer has its request's
// number plus one: 4002 answers 4001, 4006 answers 4005 and 4012 answers 4011.
constexpr uint16_t kTeamCreate = 4011, kKeyCreate = 4001, kLogin = 4005, kBaseInfo = 4013;

// The scene host's part in the input path: the template's control reports go to the UI manager.
class ToUIManager : public engine::Cloneable<ToUIManager, QuietPlayManager> {
public:
    void OnClick(int32_t id) override { TINFO::UI_MANAGER()->OnClick(id); }
    void OnValueChange(int32_t id, const std::string& text) override { TINFO::UI_MANAGER()->OnValueChange(id, text); }
};

// Hosts one create-team screen per test with a fresh account, account database and name maker.
// SetUp opens nothing; a test calls Open or Confirm first, because group stays null until the UI
// manager runs the registered factory.
class TPUIGroup_CreateTeamTest : public LoopbackUIScene {
protected:
    // The order matters: data path, device language and shipped tables are in place before the
    // base scene starts, and the globals the screen reads are filled before Connect.
    void SetUp() override {
        ::setenv(DBManager::kPassPhraseEnvironment, "create-team-test-pass-phrase", 1);
        engine::Application::persistentDataPath(data.str());
        engine::Application::systemLanguageCode("ko_KR");
        shipped = std::make_unique<TBLFolderSource>(std::string(BALLPARK_SOURCE_DIR) + "/assets", false);
        useShipped = std::make_unique<ScopedTBLSource>(*shipped);
        LoopbackUIScene::SetUp();
        // A fixed seed makes the draws repeat from run to run, so the counts taken over 400 draws
        // cannot change by chance.
        engine::Random::InitState(51);
        auto db = std::make_unique<DBManager>();
        db->Initialize();
        db->OpenAccountDB();  // the title's sign-in opens the account list
        R27_GLOBAL::DB_MANAGER(std::move(db));
        TINFO::ACCOUNT(std::make_unique<TAccountManager>());
        auto customize = std::make_unique<CustomizeSystem>();
        // The prefab name has to be set before Initialize, and the system is handed to TINFO only
        // once it has initialised.
        customize->PREFAB_NAME("UIPrefabs/CustomizeSystem");
        ASSERT_TRUE(customize->Initialize());
        TINFO::CUST_SYSTEM(std::move(customize));
        // The UI manager owns the screen it gets from this factory. The test keeps a borrowed
        // pointer, which is valid only as long as the manager keeps the screen.
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_CREATE_TEAM, [this] {
            auto made = std::make_unique<TPUIGroup_CreateTeam>();
            group = made.get();
            return made;
        });
        R27_GLOBAL::TPLAY_MANAGER(GameObject::Create("PlayManager")->AddComponent<ToUIManager>());
        Connect();
    }
    // The scene goes first, while the shipped tables are still installed. The environment variable
    // and the language code are process-wide, so they are put back for the tests that follow.
    void TearDown() override {
        LoopbackUIScene::TearDown();
        useShipped.reset();
        ::unsetenv(DBManager::kPassPhraseEnvironment);
        engine::Application::systemLanguageCode("");
    }

    // The title's hand-over for a signed-in account without a team (or, with `account` false, the
    // screen opened for a device without an account), until the screen takes input.
    void Open(bool account = true) {
        ui->PushUIEvent(account ? UI_EVENT::eUE_LOGO_TEAM_CREATE_VIEW : UI_EVENT::eUE_ACCOUNT_CREATE_VIEW, 0);
        // The group test comes first because the pointer is null until the factory has run. A
        // failed ASSERT in a helper ends the helper only; the calling test goes on.
        ASSERT_TRUE(Until([&] { return group && !group->IsLocked() && group->ACE(); }));
    }
    void Press(BTC_TYPE button) { ui->OnClick(static_cast<int32_t>(button)); }
    // Goes to the name page first and gives it two frames before typing. The input adds to what it
    // already holds, so a second name needs the text cleared beforehand.
    void Type(const std::string& text) {
        Press(BTC_TYPE::eBTC_TEAM_CREATE_BACKNAME);
        Frames(2);
        ASSERT_TRUE(group->WIDGET()->INPUT()->Type(text));
    }
    // The screen opened, the name typed and confirmed: the request's body as the server got it.
    Bytes Confirm(const std::string& name) {
        Open();
        Type(name);
        Press(BTC_TYPE::eBTC_TEAM_CREATE_OK);
        return SentBody(kTeamCreate);
    }
    // Sent by the server double over the connection, as a real answer arrives.
    void Answer(uint16_t type, const Bytes& body) { ASSERT_TRUE(server.Send(type, body)); }
    // Returns the live record, not a copy, so a read after an answer sees what that answer stored.
    SD_GAME_ACCOUNT_INFO& Info() { return TINFO::ACCOUNT()->ACCOUNT_INFO(); }

    TestTempDir data{"create-team"};
    std::unique_ptr<TBLFolderSource> shipped;
    // Refers to the source held by shipped, so it is declared after it and is destroyed before it.
    std::unique_ptr<ScopedTBLSource> useShipped;
    TPUIGroup_CreateTeam* group = nullptr;
};

// Draws 400 times and collects the row ids in a set. The test passes when the set is as large as
// the table, so a row that the draw can't reach fails it.
TEST_F(TPUIGroup_CreateTeamTest, EachDrawTakesARowAndALookAndEveryRowCanBeDrawn) {
    Open();
    EXPECT_EQ(group->STEP(), Step::E_ACCOUNT_COMPLETE);
    EXPECT_EQ(group->PAGE(), Page::E_SELECT_LOOK);
    ASSERT_NE(group->SELECT_TEAM_ITEM(), nullptr);
    const auto* items = R27_GLOBAL::TBL_MANAGER()->GetTable<NMCreateTeamItemTBL>(TBL::eTBL_NMCREATE_TEAMITEM_TBL);
    // With a single row, a draw stuck on the first one would pass unnoticed.
    ASSERT_GE(items->m_CreateTeamItemTBL.size(), 2u);
    std::set<uint32_t> rows;
    int newLooks = 0;
    for (int i = 0; i < 400; ++i) {
        PlayerCostumeData before;
        // The look is copied before the press, as the ace's own data may be changed in place by
        // the draw. The ace is also asked for again afterwards.
        before.CopyData(*group->ACE()->COSTUME_INFO());
        Press(BTC_TYPE::eBTC_TEAM_CREATE_REFRESH);
        rows.insert(group->SELECT_TEAM_ITEM()->m_UID);
        const PlayerCostumeData& after = *group->ACE()->COSTUME_INFO();
        if (after.m_SkinType != before.m_SkinType || after.m_BSFaceValue != before.m_BSFaceValue ||
            after.m_CInventory != before.m_CInventory)
            ++newLooks;
    }
    EXPECT_EQ(rows.size(), items->m_CreateTeamItemTBL.size());
    EXPECT_TRUE(rows.count(items->m_CreateTeamItemTBL.back().m_UID)) << "the last row is drawn too";
    // A draw may happen to repeat the look before it, so up to 99 of the 400 may leave it
    // unchanged.
    EXPECT_GT(newLooks, 300);
}

// The input keeps what was typed while the maker gets it in upper case. The second Type adds to
// the first: "ki" and then "m" give "KIM".
TEST_F(TPUIGroup_CreateTeamTest, TheNamePageShowsTheTypedNameInUpperCaseOnTheBackNameMaker) {
    Open();
    Type("ki");
    EXPECT_EQ(group->PAGE(), Page::E_INPUT_BACKNME);
    EXPECT_FALSE(group->WIDGET()->SELECT_LOOK_GROUP()->activeSelf());
    EXPECT_TRUE(group->WIDGET()->BACKNAME_GROUP()->activeSelf());
    EXPECT_EQ(TINFO::CUST_SYSTEM()->BACKNAME_SYSTEM()->OriginalText(), "KI");
    ASSERT_TRUE(group->WIDGET()->INPUT()->Type("m"));
    EXPECT_EQ(TINFO::CUST_SYSTEM()->BACKNAME_SYSTEM()->OriginalText(), "KIM");
}

TEST_F(TPUIGroup_CreateTeamTest, TheShirtsBackWearsTheTypedNameLive) {
    // Done before the screen opens, so that the preview's player is built with a shirt whose back
    // name can be worn.
    AddWearableBackName();
    Open();
    // Looks the texture up anew at each call, because changing the page can change what the shirt
    // wears.
    const auto shirtTexture = [&] { return WornBackName(group->PREVIEW()->SELECT_PLAYER()); };
    EXPECT_EQ(shirtTexture(), nullptr) << "the look page's shirt wears no live picture";
    Type("ki");
    const std::shared_ptr<engine::RenderTargetTexture> worn = shirtTexture();
    ASSERT_NE(worn, nullptr);
    // The shirt shares the maker's own render target and holds no copy of it. That is why later
    // typing shows without dressing the player again.
    EXPECT_EQ(worn->target(), TINFO::CUST_SYSTEM()->BACKNAME_SYSTEM()->RTEXTURE());
    // One frame lets the maker draw the text before the pixels are read; the same wait follows the
    // next typing.
    Frames(1);
    const std::vector<uint8_t> ki = worn->GetPixels32();
    // Compared with zeros of the same length, so one non-zero byte is enough. An empty picture
    // fails as well, since two empty vectors are equal.
    EXPECT_NE(ki, std::vector<uint8_t>(ki.size(), 0)) << "the lettering shows";
    ASSERT_TRUE(group->WIDGET()->INPUT()->Type("m"));
    Frames(1);
    EXPECT_NE(worn->GetPixels32(), ki) << "the shirt follows the typed name";
    // The live picture ends with the screen.
    const NameSystem* maker = TINFO::CUST_SYSTEM()->BACKNAME_SYSTEM();
    EXPECT_TRUE(maker->CameraActive());
    // Hiding with this action may destroy the screen, so what follows reads the maker, which
    // belongs to the customize system, and leaves group alone.
    ui->HideUIGroup(TPUI_GROUP::eTG_CREATE_TEAM, TPUIG_ACTION_EVENT::eTAE_HIDE_AND_DESTORY_ACTION);
    EXPECT_FALSE(maker->CameraActive());
}

// "a" is too short and "a-b" holds a character that is refused. "gmx" is plain letters of
// sufficient length and still refused, so the check covers more than length and characters.
TEST_F(TPUIGroup_CreateTeamTest, ANameThatCannotBeSentShowsItsPopupAndSendsNothing) {
    struct Case {
        const char* typed;
        uint32_t string;
    };
    // The input takes at most 12 units, so a longer name never reaches the check from the screen.
    const Case cases[] = {{"a", TPUIGroup_CreateTeam::kShortNameString},
                          {"a-b", TPUIGroup_CreateTeam::kRefusedNameString},
                          {"gmx", TPUIGroup_CreateTeam::kRefusedNameString}};
    Open();
    for (const Case& c : cases) {
        // Without the clearing, the second case would be typed behind the first and become "aa-b".
        group->WIDGET()->INPUT()->text("");
        Type(c.typed);
        Press(BTC_TYPE::eBTC_TEAM_CREATE_OK);
        EXPECT_EQ(Shown(), POPUP_CASE::ePC_SHOW_MESSAGE) << c.typed;
        EXPECT_EQ(ui->POPUP()->NoticeText(), NMStringTBL::GetString(c.string)) << c.typed;
        EXPECT_FALSE(group->IsLocked()) << c.typed;
        // Closed so that the next case's popup is its own and not the one left from this case.
        ui->ClosePopupCase();
    }
    EXPECT_EQ(SentCount(kTeamCreate), 0u);
}

TEST_F(TPUIGroup_CreateTeamTest, OkSendsTheTeamCreationRequestOnceWithTheAceLast) {
    const Bytes body = Confirm("ab");
    ASSERT_GE(body.size(), 4u);
    // Little-endian 0x00989681, which is 10000001.
    EXPECT_EQ(Bytes(body.begin(), body.begin() + 4), (Bytes{0x81, 0x96, 0x98, 0x00}));
    EXPECT_TRUE(group->IsLocked());
    // The screen is locked while it waits for the answer, so a second OK adds no request.
    Press(BTC_TYPE::eBTC_TEAM_CREATE_OK);
    EXPECT_EQ(SentCount(kTeamCreate), 1u);

    const TeamCreateRequest q = TeamCreateRequest::Read(body);
    // The name is 'G', five digits and the team DB key. With key 0 that makes 1 + 5 + 1 = 7
    // characters; an answer with key 4321 has the form "G123454321".
    ASSERT_EQ(q.m_TeamName.size(), 7u);  // team DB key 0
    EXPECT_EQ(q.m_TeamName.front(), 'G');
    EXPECT_EQ(q.m_TeamName.back(), '0');
    EXPECT_EQ(q.m_TeamName.find_first_not_of("0123456789", 1), std::string::npos);
    // The name made for the request is also written to the account at once, before an answer has
    // come.
    EXPECT_EQ(q.m_TeamName, Info().m_TeamName);
    EXPECT_EQ(q.m_Nation, 410);  // a Korean device
    EXPECT_EQ(q.m_AceCardID, 10043u);
    // The index counts from 0, so 12 is the last of the 13 looks, and the typed name is expected
    // in that one.
    EXPECT_EQ(q.m_AceIndex, 12);
    EXPECT_EQ(q.m_TeamItemID, group->SELECT_TEAM_ITEM()->m_UID);
    ASSERT_EQ(q.m_Looks.size(), 13u);
    EXPECT_EQ(q.m_Looks.back().m_PlayerName, "AB");
    EXPECT_EQ(q.m_Looks.back().m_BackName, "AB");
    EXPECT_EQ(q.m_Looks.back().m_SkinType, static_cast<uint8_t>(group->ACE()->COSTUME_INFO()->m_SkinType));
    // The bytes after the head: the name, the nation, the ace, his index, the item and the count.
    const size_t nameBytes = 2 + 2 * q.m_TeamName.size();
    // A 7-character name takes 2 + 14 = 16 bytes, so the fields start at byte 20. They are 2 bytes
    // of nation, 4 each for ace, index and item, and 1 for the count: 15 in all.
    const Bytes fields(body.begin() + 4 + nameBytes, body.begin() + 4 + nameBytes + 15);
    const uint32_t item = q.m_TeamItemID;
    // Little-endian throughout: 410 is 9A 01, 10043 is 3B 27 00 00, index 12 is 0C 00 00 00, and
    // 0D is the count of 13.
    EXPECT_EQ(fields, (Bytes{0x9A, 0x01, 0x3B, 0x27, 0x00, 0x00, 0x0C, 0x00, 0x00, 0x00, uint8_t(item), uint8_t(item >> 8),
                             uint8_t(item >> 16), uint8_t(item >> 24), 0x0D}));
}

// The same OK button sends the team, nothing, or a key request, depending on the step. STEP3
// leaves the screen unlocked and silent; STEP1 starts the guest path with 4001.
TEST_F(TPUIGroup_CreateTeamTest, TheStepDecidesWhatOkDoes) {
    Open();
    Type("ab");
    group->ExecuteUICommand(TPUI_COMMAND::eTUC_TEAMCREATE_STEP4);
    EXPECT_EQ(group->STEP(), Step::E_ACCOUNT_COMPLETE);
    group->ExecuteUICommand(TPUI_COMMAND::eTUC_TEAMCREATE_STEP3);
    Press(BTC_TYPE::eBTC_TEAM_CREATE_OK);
    EXPECT_FALSE(group->IsLocked());
    EXPECT_EQ(SentCount(kTeamCreate), 0u);
    group->ExecuteUICommand(TPUI_COMMAND::eTUC_TEAMCREATE_STEP1);
    Press(BTC_TYPE::eBTC_TEAM_CREATE_OK);
    EXPECT_EQ(SentBody(kKeyCreate).empty(), false);
    EXPECT_TRUE(group->IsLocked());
}

// The stored account has to be in the database before OK is pressed. No name is typed here: the
// login goes out before a name is needed.
TEST_F(TPUIGroup_CreateTeamTest, TheGuestPathLogsInAStoredGuestAccountInsteadOfMakingOne) {
    SD_GAME_ACCOUNT_INFO stored;
    stored.m_AccountType = 0;
    stored.m_AccountName = "guest-7";
    stored.m_UserIndex = 7;
    ASSERT_TRUE(R27_GLOBAL::DB_MANAGER()->InsertGameAccountInfo2(stored));
    Open(false);
    EXPECT_EQ(group->STEP(), Step::E_NO_ACCOUNT);
    Press(BTC_TYPE::eBTC_TEAM_CREATE_OK);
    EXPECT_FALSE(SentBody(kLogin).empty());
    // Checked after the login has arrived, so a key request sent ahead of it would already have
    // been counted.
    EXPECT_EQ(SentCount(kKeyCreate), 0u);
    EXPECT_TRUE(group->IsLocked());
}

// One OK runs the whole chain: key, account, login, team. The double answers the first three, and
// nothing answers the team request, so the screen ends locked.
TEST_F(TPUIGroup_CreateTeamTest, TheGuestPathsLoginBringsTheScreenBackToSendTheTypedName) {
    const engine::Guid key = engine::Guid::Parse("0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0");
    // The handlers capture the key by value because they run later, when the request arrives. Both
    // answers carry the same key and the same name "guest-1".
    server.On(4001, [key](server::GameServerDouble& s, const server::GameServerDouble::Frame&) {
        s.Send(4002, server::UniqueKeyAnswer(0, key, "guest-1"));
    });
    server.On(4003, [key](server::GameServerDouble& s, const server::GameServerDouble::Frame&) {
        s.Send(4004, server::CreateAccountAnswer("guest-1", key, 77, {1000, 20, 0, 10, 0, 60}));
    });
    server.On(4005, [](server::GameServerDouble& s, const server::GameServerDouble::Frame&) {
        server::LoginAnswer login;  // result 0, no team yet
        login.m_UserIndex = 77;
        s.Send(4006, login.Bytes());
    });
    Open(false);
    Type("lee");
    Press(BTC_TYPE::eBTC_TEAM_CREATE_OK);
    // The login answer's event goes to this screen, which sends the team at once.
    const TeamCreateRequest q = TeamCreateRequest::Read(SentBody(kTeamCreate));
    EXPECT_EQ(group->STEP(), Step::E_ACCOUNT_COMPLETE);
    ASSERT_EQ(q.m_Looks.size(), 13u);
    EXPECT_EQ(q.m_Looks.back().m_BackName, "LEE");
    EXPECT_TRUE(group->IsLocked()) << "until the team's answer";
}

TEST_F(TPUIGroup_CreateTeamTest, AnAcceptedTeamIsStoredAndTheBaseInformationAskedFor) {
    ASSERT_FALSE(Confirm("ab").empty());
    // Result 0, team key 4321, then 10000001 and the server's name, which replaces the one the
    // client made for its request.
    Answer(4012, PacketBody().U8(0).U32(4321).U32(10000001).Str("G123454321").bytes);
    EXPECT_FALSE(SentBody(kBaseInfo).empty());
    EXPECT_FALSE(group->IsLocked());
    EXPECT_EQ(Info().m_TeamDBKey, 4321u);
    EXPECT_EQ(Info().m_TeamName, "G123454321");
    // The answer's body holds neither a mail count nor a tutorial step; the client sets both to 1
    // when it accepts the team.
    EXPECT_EQ(Info().m_NewMailCount, 1);
    EXPECT_EQ(Info().m_TutorialStep, 1);
}

TEST_F(TPUIGroup_CreateTeamTest, ARefusedTeamShowsItsPopupAndOkCanBePressedAgain) {
    struct Case {
        uint8_t result;
        std::string text;
    };
    // Results 1 to 3 have strings of their own. A result without one, here 9, falls back to a
    // general string with the number filled in.
    const Case cases[] = {{1, NMStringTBL::GetString(110435)},
                          {2, NMStringTBL::GetString(1101425)},
                          {3, NMStringTBL::GetString(558320)},
                          {9, Format(NMStringTBL::GetString(558321), 9)}};
    Open();
    Type("ab");
    size_t sent = 0;
    for (const Case& c : cases) {
        Press(BTC_TYPE::eBTC_TEAM_CREATE_OK);
        // Waits for this round's request before answering, so that an answer can't overtake it.
        // The exact count also shows that one press sends one request.
        ASSERT_TRUE(Until([&] { return server.Count(kTeamCreate) == sent + 1; })) << int(c.result);
        ++sent;
        // A refusal is the result byte alone, and it has to be read without expecting the team
        // fields.
        Answer(4012, {c.result});
        ASSERT_TRUE(Until([&] { return Shown() == POPUP_CASE::ePC_BSERVER_NOT_ACCOUNT_TEAM_MATCH; })) << int(c.result);
        EXPECT_EQ(ui->POPUP()->NoticeText(), c.text);
        // Unlocked, still on the name page and with the name kept, the screen takes the next
        // round's OK without typing again.
        EXPECT_FALSE(group->IsLocked());
        EXPECT_EQ(group->PAGE(), Page::E_INPUT_BACKNME);
        ui->ClosePopupCase();
    }
    EXPECT_EQ(SentCount(kBaseInfo), 0u);
}

TEST_F(TPUIGroup_CreateTeamTest, ACutOrGarbledAnswerShowsTheFailurePopupAndChangesNothing) {
    // The first body has result 0 and two of the key's four bytes: E1 10 is the low half of 4321.
    const Bytes cases[] = {
        {0, 0xE1, 0x10},                                   // cut in the team key
        PacketBody().U8(0).U32(4321).U32(10000001).U16(9).U8('G').bytes,  // a name of 9 bytes, 1 there
    };
    ASSERT_FALSE(Confirm("ab").empty());
    for (const Bytes& body : cases) {
        // The outcome is checked right after Deliver, with no waiting as there is after Answer.
        EXPECT_TRUE(Deliver(PACKET_TYPE::A_TEAM_CREATE, body));
        EXPECT_FALSE(group->IsLocked());
        EXPECT_EQ(Shown(), POPUP_CASE::ePC_BSERVER_NOT_ACCOUNT_TEAM_MATCH);
        // With no usable result to show, the popup's placeholder takes the packet's name.
        EXPECT_EQ(ui->POPUP()->NoticeText(), Format(NMStringTBL::GetString(558321), "A_TEAM_CREATE"));
        // The second body holds the complete key 4321 ahead of its broken name, yet the key stays
        // 0. The answer has to be read to its end before a field is stored.
        EXPECT_EQ(Info().m_TeamDBKey, 0u);
        EXPECT_EQ(SentCount(kBaseInfo), 0u);
        ui->ClosePopupCase();
    }
}

}  // namespace
}  // namespace ballpark::test
