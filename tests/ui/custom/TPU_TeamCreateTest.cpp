// The older team-creation page on the shipped sample tables, its request arriving at the loopback
// game server double: the card row reader, the provisional values on a copy of the account, the team
// cells, the two models, and R_TEAM_CREATE with the page's own team index and name.
#include "ui/custom/TPU_TeamCreate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/io/Application.h"
#include "engine/log/Console.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/DBManager.h"
#include "foundation/TINFO.h"
#include "match/players/MOTION_CONVERT.h"
#include "net/TAccountManager.h"
#include "presentation/animation/PlayerTemplate.h"
#include "support/TestTempDir.h"
#include "support/ui/LoopbackUIScene.h"
#include "tables/SIRegionNameTBL.h"
#include "tables/TBLSource.h"
#include "tools/server/SignInBodies.h"
#include "ui/custom/CustomizeSystem.h"
#include "ui/custom/MakePlayerLoader.h"
#include "ui/custom/TBAEUIPlayer.h"
#include "ui/custom/TPageTeamCreate.h"
#include "ui/custom/TeamPlayerBuilder.h"
#include "ui/lobby/TeamScrollView.h"

namespace ballpark::test {
namespace {

// The message number by which the tests count and fetch the team-creation request among what was
// sent.
constexpr uint16_t kTeamCreate = 4011;

// Copies the bytes unchanged and without a closing null, so a byte order mark, carriage returns
// and multi-byte separators reach the loader as written.
std::vector<uint8_t> Text(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

TEST(MakePlayerLoaderTest, EachLineIsOneRecordSplitAtTheMiddleDot) {
    MakePlayerLoader loader;
    // The byte order mark is a literal of its own because a hex escape would otherwise swallow the
    // digit 1 after it. The rows end in CR LF and in LF, and neither ending may leak into the last
    // field read.
    loader.Open("Temp/CreatePlayer", Text("\xEF\xBB\xBF" "1ㆍ55ㆍ10043ㆍ3ㆍ120ㆍ4ㆍ7ㆍ6\r\n2ㆍ56ㆍ10044ㆍ60ㆍ0ㆍ9ㆍ8ㆍ2ㆍnote\n"));
    std::optional<MAKE_PLAYERCARD_INFO> first = loader.ReadData();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->m_CardType, 1);
    EXPECT_EQ(first->m_CardUID, 55u);
    EXPECT_EQ(first->m_TblCardID, 10043u);
    EXPECT_EQ(first->m_Level, 3);
    EXPECT_EQ(first->m_CardExp, 120u);
    EXPECT_EQ(first->m_BattingOrder, 4);
    EXPECT_EQ(first->m_teamID, 7u);
    EXPECT_EQ(first->m_DefPosition, 6);
    EXPECT_EQ(first->m_Grade, 1);  // the rest keep the record's own values
    EXPECT_EQ(first->m_Stamina, 100);
    std::optional<MAKE_PLAYERCARD_INFO> second = loader.ReadData();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->m_Level, 60);  // a further field is ignored
    // The newline after the second row does not count as a further, empty record.
    EXPECT_FALSE(loader.ReadData());
    loader.Close();
    EXPECT_FALSE(loader.ReadData());
}

TEST(MakePlayerLoaderTest, ABrokenRowNamesTheResourceAndTheLine) {
    struct Case {
        const char* text;
        const char* says;
    };
    // Lines are counted from 1 and fields from 0, so the level, the fourth value, is reported as
    // field 3. Commas do not separate: the third row is one single field.
    const Case cases[] = {
        {"1ㆍ55ㆍ10043ㆍ3ㆍ120ㆍ4ㆍ7ㆍ6\n1ㆍ55ㆍ10043\n", "Temp/CreatePlayer:2: a card row needs 8 fields, this one has 3"},
        {"1ㆍ55ㆍ10043ㆍ256ㆍ120ㆍ4ㆍ7ㆍ6\n", "Temp/CreatePlayer:1: field 3 ('256')"},
        {"1,55,10043,3,120,4,7,6\n", "Temp/CreatePlayer:1: a card row needs 8 fields, this one has 1"},
    };
    for (const Case& c : cases) {
        MakePlayerLoader loader;
        loader.Open(MakePlayerLoader::kResource, Text(c.text));
        try {
            // Reads until the loader throws. In the first case one good record comes out before
            // the short second row raises the error.
            while (loader.ReadData()) {
            }
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const MakePlayerLoaderError& e) {
            // Searching backwards from position 0 can only match at the start, so this is a prefix
            // test and the message may go on after it.
            EXPECT_EQ(std::string(e.what()).rfind(c.says, 0), 0u) << e.what();
        }
    }
}

class TPU_TeamCreateTest : public LoopbackUIScene {
protected:
    // The table source and data path are in place before the base scene is set up, the account
    // exists before Signed() is used, and the connection is made last.
    void SetUp() override {
        ::setenv(DBManager::kPassPhraseEnvironment, "team-create-test-pass-phrase", 1);
        engine::Application::persistentDataPath(data.str());
        shipped = std::make_unique<TBLFolderSource>(std::string(BALLPARK_SOURCE_DIR) + "/assets", false);
        useShipped = std::make_unique<ScopedTBLSource>(*shipped);
        LoopbackUIScene::SetUp();
        // A fixed seed makes the randomly drawn team values the same on each run.
        engine::Random::InitState(112);
        TINFO::ACCOUNT(std::make_unique<TAccountManager>());
        // These values differ from what the page draws: binding starts at index 10000001 and its
        // keys are at least 10000, above 777. A write to the wrong account would therefore show.
        Signed().m_TeamIndex = 10000009;
        Signed().m_TeamName = "Signed";
        Signed().m_TeamDBKey = 777;
        auto customize = std::make_unique<CustomizeSystem>();
        customize->PREFAB_NAME("UIPrefabs/CustomizeSystem");
        ASSERT_TRUE(customize->Initialize());
        TINFO::CUST_SYSTEM(std::move(customize));
        PlayerTemplate::AddBuiltIn(*MOTION_CONVERT::AnimationTable());
        // The card row is registered in memory, since the shipped assets have none. Tests that
        // need another row or no row take this one out first.
        engine::Resources::Add(MakePlayerLoader::kResource,
                               std::make_shared<TextAsset>(MakePlayerLoader::kResource, "1ㆍ55ㆍ10043ㆍ3ㆍ120ㆍ4ㆍ7ㆍ6\n"));
        Connect();
    }
    void TearDown() override {
        // The page goes before the scene whose objects it is bound to, and the table scope ends
        // only after the scene is down.
        page.reset();
        LoopbackUIScene::TearDown();
        useShipped.reset();
        ::unsetenv(DBManager::kPassPhraseEnvironment);
    }

    // The page over a template with its carousel and name input, bound and its cells given.
    void Bind() {
        GameObject* root = GameObject::Create("TeamCreate");
        GameObject* view = GameObject::Create("ScrollView", root->transform());
        GameObject* contents = GameObject::Create("ContentsGroup", root->transform());
        GameObject* main = GameObject::Create("MainContents", contents->transform());
        GameObject* image = GameObject::Create("Image", main->transform());
        // The scroll view is moved under Image, which gives it the path
        // ContentsGroup/MainContents/Image/ScrollView that the cell test looks up.
        view->transform()->SetParent(image->transform());
        view->AddComponent<TeamScrollView>();
        GameObject::Create("InputField", main->transform())->AddComponent<engine::InputField>();
        page = std::make_unique<TPU_TeamCreate>();
        page->SetUIObject(root->transform());
        // A plain pointer into the scene, which owns the component; it is valid only after Bind
        // and until TearDown.
        input = GameObject::Find("TeamCreate/ContentsGroup/MainContents/InputField")->GetComponent<engine::InputField>();
    }
    // Returns a reference into the shared account, so assignments in SetUp change it and later
    // reads see any change the page made.
    SD_GAME_ACCOUNT_INFO& Signed() { return TINFO::ACCOUNT()->ACCOUNT_INFO(); }
    void Change(int32_t control, int32_t value) { page->OnValueChange(control, value); }

    TestTempDir data{"team-create"};
    std::unique_ptr<TBLFolderSource> shipped;
    std::unique_ptr<ScopedTBLSource> useShipped;
    std::unique_ptr<TPU_TeamCreate> page;
    engine::InputField* input = nullptr;
    engine::ConsoleCapture console;
};

TEST_F(TPU_TeamCreateTest, BindingDrawsProvisionalValuesIntoACopyAndBuildsTheFirstPlayer) {
    Bind();
    const SD_GAME_ACCOUNT_INFO& copy = page->ACCOUNT();
    // The provisional team is the one of cell 0, as a cell's team index is 10000001 plus the cell
    // number.
    EXPECT_EQ(copy.m_TeamIndex, 10000001u);
    EXPECT_GE(copy.m_TeamDBKey, 10000u);
    EXPECT_LT(copy.m_TeamDBKey, 99999u);
    EXPECT_EQ(copy.m_TeamLevel, 1);
    EXPECT_FALSE(copy.m_TeamName.empty());
    EXPECT_EQ(input->text(), copy.m_TeamName);
    // The signed-in account keeps its own values.
    EXPECT_EQ(Signed().m_TeamIndex, 10000009u);
    EXPECT_EQ(Signed().m_TeamName, "Signed");
    EXPECT_EQ(Signed().m_TeamDBKey, 777u);

    ASSERT_NE(page->PLAYER_CARD(), nullptr);
    const PlayerCard& card = *page->PLAYER_CARD();
    EXPECT_EQ(card.UNIQUE_ID(), 55u);
    EXPECT_EQ(card.TBL_CARD_ID(), 10043u);
    // The card's team key comes from the account copy, while the other values checked here come
    // from the row registered in SetUp.
    EXPECT_EQ(card.TEAM_DBKEY(), copy.m_TeamDBKey);
    EXPECT_EQ(card.CUR_LEVEL(), 3);
    EXPECT_EQ(card.BATTING_ORDER(), 4);
    EXPECT_LE(card.COSTUME_INFO()->m_BackNo, 98);
    EXPECT_TRUE(card.COSTUME_INFO()->m_BackName.empty());

    page->PrepareTeamSelect();
    const auto& cells = GameObject::Find("TeamCreate/ContentsGroup/MainContents/Image/ScrollView")
                            ->GetComponent<TeamScrollView>()
                            ->Items();
    // Twenty cells, numbered 0 to 19, so the last message reads "Cell 19".
    ASSERT_EQ(cells.size(), 20u);
    EXPECT_EQ(cells.back().Message, "Cell 19");
}

TEST_F(TPU_TeamCreateTest, ATeamCellSetsTheTeamValuesAndStandsBothModels) {
    Bind();
    // First, middle and last cell. Cell 7, for example, gives team index 10000008, emblem item
    // 40000271 and emblem number 7.
    for (int32_t cell : {0, 7, 19}) {
        Change(static_cast<int32_t>(BTC_TYPE::eBTC_TEAMLOGO_SELECT_CHANGE), cell);
        EXPECT_EQ(page->ACCOUNT().m_TeamIndex, 10000001u + static_cast<uint32_t>(cell));
        EXPECT_EQ(page->ACCOUNT().m_EmblemItemID, 40000264u + static_cast<uint32_t>(cell));
        EXPECT_EQ(page->ACCOUNT().m_EmblemNo, cell);
    }
    EXPECT_EQ(Signed().m_TeamIndex, 10000009u);
    TBAEUIPlayer* home = page->PAGE()->HOME_PLAYER();
    TBAEUIPlayer* away = page->PAGE()->AWAY_PLAYER();
    ASSERT_TRUE(home && home->OBJECT());
    ASSERT_TRUE(away && away->OBJECT());
    // The two models stand mirrored about x = 0, both at z = -0.4.
    const Vector3 h = home->OBJECT()->transform()->position(), a = away->OBJECT()->transform()->position();
    EXPECT_NEAR(h.x, 0.4f, 1e-5f);
    EXPECT_NEAR(h.z, -0.4f, 1e-5f);
    EXPECT_NEAR(a.x, -0.4f, 1e-5f);
    EXPECT_NEAR(a.z, -0.4f, 1e-5f);
    // From (-0.4, -0.4) to the point (-1, 0.4) in x and z is (-0.6, 0.8), a vector of length 1, so
    // the normalised x stays -0.6.
    const Vector3 awayFacing = away->OBJECT()->transform()->forward();
    EXPECT_NEAR(awayFacing.x, -0.6f / std::sqrt(0.6f * 0.6f + 0.8f * 0.8f), 1e-4f);  // toward (-1, 0, 0.4)

    // The OK button is not handled as a value change: it is only logged, and the team index stays
    // at that of cell 19.
    Change(static_cast<int32_t>(BTC_TYPE::eBTC_TEAM_CREATE_OK), 3);
    EXPECT_TRUE(console.Contains("버튼 핸들링이 없습니다. 버튼타입 = eBTC_TEAM_CREATE_OK"));
    EXPECT_EQ(page->ACCOUNT().m_TeamIndex, 10000020u);
}

TEST_F(TPU_TeamCreateTest, OkSendsTheCopysTeamIndexAndTheTypedNameAndABadNameSendsNothing) {
    Bind();
    Change(static_cast<int32_t>(BTC_TYPE::eBTC_TEAMLOGO_SELECT_CHANGE), 5);
    // An empty name, one with a space and one starting with GM are each refused on the client, so
    // no request goes out.
    for (const char* refused : {"", "a b", "GMx"}) {
        input->text(refused);
        page->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_TEAM_CREATE_OK));
    }
    page->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_TEAM_CREATE_REFRESH));
    // Counted before the valid name is sent, so the refused names and the refresh button must all
    // have left it at zero.
    EXPECT_EQ(SentCount(kTeamCreate), 0u);

    input->text("Sharks");
    page->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_TEAM_CREATE_OK));
    const Bytes body = SentBody(kTeamCreate);
    ASSERT_GE(body.size(), 4u);
    // Cell 5 gives index 10000006, which is 0x00989686, and it leads the body with its lowest byte
    // first.
    EXPECT_EQ(Bytes(body.begin(), body.begin() + 4), (Bytes{0x86, 0x96, 0x98, 0x00}));  // 10000006
    const server::TeamCreateRequest q = server::TeamCreateRequest::Read(body);
    EXPECT_EQ(q.m_TeamName, "Sharks");
    // The UID of this region row is expected twice: as the nation in the request and as the
    // country code in the page's copy.
    const SI_REGION_NAME_INFO* region = SIRegionNameTBL::GetRegionInfo(410, 1);
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(q.m_Nation, region->m_UID);
    EXPECT_EQ(q.m_AceCardID, 10010u);
    EXPECT_EQ(q.m_AceIndex, 0);
    EXPECT_EQ(q.m_TeamItemID, 0u);
    EXPECT_EQ(q.m_Looks.size(), TeamPlayerBuilder::LineUpLooks().size());
    // The accepted name is stored in the copy, while the signed-in account still has its old one.
    EXPECT_EQ(page->ACCOUNT().m_TeamName, "Sharks");
    EXPECT_EQ(page->ACCOUNT().m_CountryCode, region->m_UID);
    EXPECT_EQ(Signed().m_TeamName, "Signed");
}

TEST_F(TPU_TeamCreateTest, ALeagueTeamRecordIsDrawnWithinItsRanges) {
    // The values are random, so fifty records are drawn to give a value outside its range a chance
    // to appear.
    for (int i = 0; i < 50; ++i) {
        const std::unique_ptr<SD_USER_TEAM_BASE_INFO> team = TeamPlayerBuilder::CreateUerLeagueTeamBaseInfo();
        EXPECT_GE(team->m_TeamDBKey, 500000u);
        EXPECT_LT(team->m_TeamDBKey, 590000u);
        ASSERT_GE(team->m_TeamIndex, 10000001u);
        ASSERT_LT(team->m_TeamIndex, 10000021u);
        // The emblem follows from the team index instead of being drawn separately, which keeps it
        // between 0 and 19.
        EXPECT_EQ(team->m_TeamEmblemNo, team->m_TeamIndex - 10000001u);
        EXPECT_EQ(team->m_TeamLevel, 1);
        EXPECT_NE(team->m_RegionUID, 0);
        EXPECT_FALSE(team->m_TeamName.empty());
        EXPECT_EQ(team->m_TeamEquipTBLIDList, decltype(team->m_TeamEquipTBLIDList){});
        EXPECT_FALSE(team->m_TCData.m_UsedCustomizing);
    }
}

TEST_F(TPU_TeamCreateTest, ABrokenCardRowIsLoggedAndLeavesThePageWithoutAFirstPlayer) {
    // The good row from SetUp is removed first so that the page reads the broken one, whose field
    // 2, the table card id, is not a number.
    engine::Resources::Remove(MakePlayerLoader::kResource);
    engine::Resources::Add(MakePlayerLoader::kResource,
                           std::make_shared<TextAsset>(MakePlayerLoader::kResource, "1ㆍ55ㆍtenㆍ3ㆍ120ㆍ4ㆍ7ㆍ6\n"));
    // The loader's error must not escape from binding: the page logs it and carries on without a
    // card.
    Bind();
    EXPECT_EQ(page->PLAYER_CARD(), nullptr);
    EXPECT_TRUE(console.Contains("Temp/CreatePlayer:1: field 2 ('ten')"));
}

TEST_F(TPU_TeamCreateTest, WithoutTheCardRowsThePageHasNoFirstPlayerAndBuildsNoModels) {
    // Reset drops the row added in SetUp, and the root is then pointed at the shipped assets again
    // so that other resources still load.
    engine::Resources::Reset();
    engine::Resources::root(BALLPARK_SOURCE_DIR "/assets");
    MakePlayerLoader loader;
    EXPECT_FALSE(loader.Open());  // the client ships no "Temp/CreatePlayer"
    Bind();
    EXPECT_EQ(page->PLAYER_CARD(), nullptr);
    // Choosing a cell still updates the account copy when there is no card; only the models are
    // left out.
    Change(static_cast<int32_t>(BTC_TYPE::eBTC_TEAMLOGO_SELECT_CHANGE), 2);
    EXPECT_EQ(page->ACCOUNT().m_TeamIndex, 10000003u);
    EXPECT_EQ(page->PAGE()->HOME_PLAYER(), nullptr);
}

}  // namespace
}  // namespace ballpark::test
