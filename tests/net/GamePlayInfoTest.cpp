// The play-information notice on the shipped sample tables: a whole notice fills the managers and
// the account, the device's save row is restored or written, the screen moves on; a notice that is
// cut anywhere, or carries more than a record holds, changes nothing and reports one error.
#include <gtest/gtest.h>

#include <array>

#include "cards/PlayerCardManager.h"
#include "cards/RecordManager.h"
#include "data/AchievementManager.h"
#include "data/ItemManager.h"
#include "data/LeagueInfoManager.h"
#include "data/LeagueManager.h"
#include "data/MissionManager.h"
#include "data/ShopProductManager.h"
#include "foundation/DBManager.h"
#include "foundation/WatchException.h"
#include "net/AdsManager.h"
#include "foundation/UserProfileData.h"
#include "net/GamePlayInfo.h"
#include "support/net/SampleTables.h"
#include "net/UserProfileManager.h"
#include "tables/NMPlayerLookTBL.h"
#include "tables/TBLManager.h"
#include "tools/server/PlayInfoBody.h"

namespace ballpark::test {
namespace {

constexpr uint32_t kAce = 10001;
constexpr uint32_t kOther = 20001;

// What a test varies in the otherwise fixed notice.
struct Notice {
    int32_t eventLeague = 0;
    uint32_t coolTime = 0;
    int positionSkills = 1;  // used-point entries naming no own skill
    int trainingPairs = 2;
    uint8_t levelStatType = 8;
    uint8_t pants = 1;
};

void CardEntry(PacketBody& b, uint32_t uid, uint32_t tbl, const Notice& n, const std::string& name, float height) {
    server::PlayInfoCard c;
    c.m_CardUID = uid;
    c.m_TblCardID = tbl;
    c.m_SkillUID = {501, 502, 503, 504};
    c.m_UsedPoints.emplace_back(503, 7);
    for (int i = 0; i < n.positionSkills; ++i)
        c.m_UsedPoints.emplace_back(900u + static_cast<uint32_t>(i), static_cast<uint8_t>(i + 1));
    c.m_RemainAP = 3;
    c.m_StatChangeCount = 1;
    c.m_Level = 12;
    c.m_CardCount = 2;
    c.m_CardExp = 3400;
    c.m_Grade = 2;
    c.m_GradeExp = 55;
    c.m_BattingOrder = 4;
    c.m_DefPosition = 6;
    c.m_Stamina = 90;
    c.m_Condition = 3;
    c.m_dfBData = 1.5;
    c.m_LastStatType = 2;
    c.m_RestCount = 1;
    c.m_LevelUpStats.emplace_back(n.levelStatType, 9);
    server::PlayInfoLook& l = c.m_Look;
    l.m_ChangedCount = 2;
    for (uint8_t i = 0; i < 10; ++i) l.m_Face[i] = static_cast<uint8_t>(i + 1);
    l.m_Body = 3;
    l.m_Inventory = {501, 502, 503, 504};  // skin, face, hair, beard
    l.m_Height = height;
    l.m_Undershirt = 1;
    l.m_Pants = n.pants;
    l.m_Guards = 1;
    l.m_Armband = 2;
    l.m_Hand = 1;
    l.m_Form = 2;
    l.m_BackName = "BACK";
    l.m_PlayerName = name;
    l.m_BackNo = 17;
    server::WritePlayInfoCard(b, c);
}

std::vector<uint8_t> Body(const Notice& n = {}) {
    PacketBody b;
    b.U8(2);
    CardEntry(b, 1, kAce, n, "Ace Look", 1.9f);
    CardEntry(b, 2, kOther, n, "Other Look", 1.7f);
    b.U16(1).U32(70).U32(1001).U8(3).U8(5).U32(40).U8(1).U8(9).U8(1).U8(2).U32(2);
    b.U8(static_cast<uint8_t>(n.trainingPairs));
    for (int i = 0; i < n.trainingPairs; ++i) b.U8(static_cast<uint8_t>(i + 1)).U8(10);
    b.U32(1).U8(1).U8(0).U32(0).F64(0.0);
    b.U8(1).U8(3).U8(2).U32(4444).U8(2).U32(1).U8(0).U32(120);
    b.U8(5);
    for (uint32_t g = 0; g < 10; ++g) b.U32(g).U32(g + 100);
    for (uint32_t v = 0; v < 11; ++v) b.U32(v * 10);
    for (int block = 0; block < 4; ++block) {
        b.U8(1).U32(static_cast<uint32_t>(block + 1));
        for (uint32_t v = 0; v < 15; ++v) b.U32(v);
    }
    b.U8(1).U32(3600).U8(2).U32(11).U32(2).U32(3).U8(0).U32(12).U32(4).U32(3).U8(1);
    b.U8(2).U32(101).U32(10).U32(10).U8(0).U32(99999).U32(5).U32(10).U8(1);
    b.U8(1).U8(1).U8(2).U8(7).U8(0).U32(33);
    b.U8(1).U32(7000).U32(2);
    b.U32(static_cast<uint32_t>(n.eventLeague));
    b.U8(1).U8(1).U8(4).U8(2).U8(1).U8(1);
    b.U8(1).U8(1).U8(5).U8(3);
    b.U8(1).U32(100).U32(200).U32(300);
    b.U8(0);
    b.U32(n.coolTime).U8(4).U8(2);
    return b.bytes;
}

class GamePlayInfoTest : public SampleTablesFixture {
public:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SampleTablesFixture::SetUp());
        R27_GLOBAL::DB_MANAGER(std::make_unique<DBManager>());
        R27_GLOBAL::DB_MANAGER()->Initialize();
        SD_GAME_ACCOUNT_INFO& info = TINFO::ACCOUNT()->ACCOUNT_INFO();
        info.m_AceCardUID = kAce;
        info.m_TeamDBKey = 808;
        info.m_TeamIndex = 3;
        ui.current = TPUI_GROUP::eTG_LOGO;
    }
    void Notify(const std::vector<uint8_t>& body) {
        Deliver(body, [&] { client->OnProcessPacket(PKI_TYPE::ePKIT_TCP_NETWORK, 4015, body, 1); });
    }
    static PlayerCardManager& Cards() { return *R27_GLOBAL::PLAYERCARD_MANAGER(); }
    static WatchException& Watcher() { return *R27_GLOBAL::WATCH_EXCEPTION(); }
};

TEST_F(GamePlayInfoTest, AWholeNoticeFillsEveryManager) {
    UserProfileData profile;
    profile.m_nUserIndex = 42;
    profile.m_szUserID = "fb-42";
    profile.m_szProfile = "https://pictures.example/42.png";
    R27_GLOBAL::DB_MANAGER()->InsertProfile(profile);
    Notify(Body());
    ASSERT_FALSE(Watcher().CheckHasException()) << Watcher().ExceptionString();

    PlayerCard* ace = Cards().GetPlayerCard(1u);
    PlayerCard* other = Cards().GetPlayerCard(2u);
    ASSERT_NE(ace, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(ace->TEAM_DBKEY(), 808u);
    // Only the ace card takes the look that follows it.
    EXPECT_EQ(ace->COSTUME_INFO()->m_PlayerName, "Ace Look");
    EXPECT_FLOAT_EQ(ace->COSTUME_INFO()->GetHeight(), 1.9f);
    EXPECT_EQ(ace->COSTUME_INFO()->m_GuardsType, CS_GUARDS::eCG_ARM);
    const PlayerCostumeData& aceLook = *ace->COSTUME_INFO();
    EXPECT_EQ(aceLook.m_CInventory, (std::array<uint32_t, 4>{501, 502, 503, 504}));
    EXPECT_NE(other->COSTUME_INFO()->m_PlayerName, "Other Look");
    EXPECT_NE(other->COSTUME_INFO()->Inventory(COSTUME_INVENTORY::eCI_HAIR), 503u);
    // It then wears its card's default equipment, and keeps the armband the notice gave it.
    const NMPlayerLookTBL* looks = R27_GLOBAL::TBL_MANAGER()->GetTable<NMPlayerLookTBL>(TBL::eTBL_NMPLAYER_LOOK_TBL);
    const NM_PLAYER_LOOK* row = nullptr;
    ASSERT_TRUE(looks && looks->FindFromTBL(kAce, row));
    ASSERT_NE(row->m_BatItemID, 0u);
    EXPECT_EQ(ace->COSTUME_INFO()->EquipTblID(PLAYER_ITEM_EQUIP_SLOT::E_BAT), row->m_BatItemID);
    EXPECT_EQ(ace->COSTUME_INFO()->EquipTblID(PLAYER_ITEM_EQUIP_SLOT::E_ATK_GLOVE), row->m_AttackGloveItemID);
    EXPECT_EQ(ace->COSTUME_INFO()->EquipTblID(PLAYER_ITEM_EQUIP_SLOT::E_GLOVE), row->m_GloveItemID);
    EXPECT_EQ(ace->COSTUME_INFO()->EquipTblID(PLAYER_ITEM_EQUIP_SLOT::E_ACCESSORY), row->m_GogglesItemID);
    EXPECT_EQ(ace->COSTUME_INFO()->EquipTblID(PLAYER_ITEM_EQUIP_SLOT::E_ARMBAND), row->m_ArmbandItemID);
    EXPECT_EQ(ace->COSTUME_INFO()->m_ArmbandType, CS_ARMBAND::E_RIGHT);

    ASSERT_NE(R27_GLOBAL::ITEM_MANAGER()->GetItem(70u), nullptr);
    const LeagueManager& league = *R27_GLOBAL::LEAGUE_MANAGER();
    EXPECT_EQ(league.GetLeagueRecordCount(), 10);
    EXPECT_EQ(league.GetLeagueRecord(9).m_Lose, 109u);
    EXPECT_EQ(league.GetLeagueTeamRecord(LEAGUE_TEAM_RECORD::E_PREV_RANK_POINT), 100);
    ASSERT_NE(R27_GLOBAL::RECORD_MANAGER()->GetRecord(RECORD_DATA_TYPE::E_TOTAL_PITCHER, 4u), nullptr);

    const auto& missions = R27_GLOBAL::MISSION_MANAGER()->DAILY_MISSION_LIST();
    ASSERT_EQ(missions.size(), 2u);
    EXPECT_FALSE(missions[0].IsComplete);
    EXPECT_TRUE(missions[1].IsComplete) << "a count past the goal is complete";
    EXPECT_TRUE(missions[1].IsShowAlarm);

    // An achievement the table does not know is kept, with its defaults.
    const auto achievements = R27_GLOBAL::ACHIEVEMENT_MANAGER()->ACHIEVEMENT_LIST();
    ASSERT_EQ(achievements.size(), 2u);
    const AchievementData& unknown = achievements[0].m_UID == 99999 ? achievements[0] : achievements[1];
    EXPECT_EQ(unknown.m_UID, 99999u);
    EXPECT_EQ(unknown.m_Category, E_ACHIEVEMENT_CATEGORY::E_NONE);
    EXPECT_FALSE(unknown.IsComplete);

    const SD_GAME_ACCOUNT_INFO& info = TINFO::ACCOUNT()->ACCOUNT_INFO();
    ASSERT_EQ(info.m_SaveDataList.size(), 1u);
    EXPECT_EQ(info.m_SaveDataList[0].m_ChallengeStageID, 33u);

    // An advert cool-down of 0 leaves its start where it was.
    EXPECT_EQ(R27_GLOBAL::ADS_MANAGER()->ADS_REWARD_COOLTIME_SEC(), 0u);
    EXPECT_EQ(R27_GLOBAL::ADS_MANAGER()->ADS_REWARD_UID(), 4u);

    // The profiles kept on the device are loaded.
    const UserProfileData* kept = TINFO::profile()->Find(42);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->m_szUserID, "fb-42");

    // No save row yet: the default row is written and the title makes the photos first.
    std::array<int32_t, DBManager::kLocalSaveSlots> save{};
    EXPECT_TRUE(R27_GLOBAL::DB_MANAGER()->QueryLocalSaveData(save));
    EXPECT_EQ(ui.Count(UI_EVENT::eUE_MAKE_PHOTO_FOR_LOGO_START), 1);
}

TEST_F(GamePlayInfoTest, TheEventLeagueStartsFromOneSecond) {
    struct Case { int32_t value; bool running; uint32_t start; uint32_t end; };
    for (const Case c : {Case{0, false, 0, 0}, Case{1, true, 0, 1}, Case{-30, false, 30, 0}}) {
        Notice n;
        n.eventLeague = c.value;
        Notify(Body(n));
        const EVENT_LEAGUE_INFO* info = R27_GLOBAL::LEAGUE_MANAGER()->GetEventLeagueInfo(EVENT_LEAGUE_TYPE::E_CHALLENGE);
        ASSERT_NE(info, nullptr) << c.value;
        EXPECT_EQ(info->m_IsStartEvent, c.running) << c.value;
        EXPECT_EQ(info->m_StartDate_RemainSec, c.start) << c.value;
        EXPECT_EQ(info->m_EndDate_RemainSec, c.end) << c.value;
        EXPECT_EQ(R27_GLOBAL::LEAGUE_MANAGER()->GetEventLeagueCount(), 1) << "each notice replaces the list";
    }
}

TEST_F(GamePlayInfoTest, ASavedLeagueLevelAboveTenRestoresAsZero) {
    DBManager& db = *R27_GLOBAL::DB_MANAGER();
    db.InsertDefaultLocalSaveData(0, {});
    db.UpdateLocalSaveData(LOCAL_SAVE_DATA_TYPE::E_LEAGUE_INFO_LEVEL, 11);
    db.UpdateLocalSaveData(LOCAL_SAVE_DATA_TYPE::LEAGUE_LEVEL_VAR, -1);
    Notify(Body());
    ASSERT_FALSE(Watcher().CheckHasException()) << Watcher().ExceptionString();
    EXPECT_FALSE(TINFO::league_info()->IsFirstLoad());
    EXPECT_LE(TINFO::league_info()->MaxLegueLevel(), 10);
    EXPECT_NE(TINFO::league_info()->MaxLegueLevel(), 11);
}

// The reader alone, as the notice runs it: the error names the block it stopped in.
std::string ReadError(const std::vector<uint8_t>& body) {
    PacketReader* r = NetworkClient::READER();
    r->DeSerializeStart(body);
    std::string error;
    try {
        GamePlayInfo::Read(*r);
    } catch (const PlayInfoError& e) {
        error = e.what();
    }
    r->DeSerializeEnd();
    return error;
}

TEST_F(GamePlayInfoTest, ANoticeCutAnywhereKeepsTheLastSnapshotAndReportsOneError) {
    Notify(Body());
    ASSERT_FALSE(Watcher().CheckHasException());
    const size_t events = ui.events.size();
    Notice next;
    next.eventLeague = 5;
    const std::vector<uint8_t> body = Body(next);
    EXPECT_EQ(ReadError(body), "");
    for (size_t cut = 0; cut < body.size(); ++cut) {
        const std::string error = ReadError(std::vector<uint8_t>(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(cut)));
        ASSERT_EQ(error.rfind("N_GAME_PLAYINFO: ", 0), 0u) << "cut at " << cut << ": " << error;
    }
    EXPECT_NE(ReadError({body.begin(), body.end() - 1}).find("adverts"), std::string::npos);

    Notify(std::vector<uint8_t>(body.begin(), body.end() - 1));
    ASSERT_TRUE(Watcher().CheckHasException());
    EXPECT_NE(Watcher().ExceptionString().find("adverts"), std::string::npos) << Watcher().ExceptionString();
    EXPECT_EQ(Cards().GetAllCardList().size(), 2u);
    EXPECT_FALSE(R27_GLOBAL::LEAGUE_MANAGER()->GetEventLeagueInfo(EVENT_LEAGUE_TYPE::E_CHALLENGE)->m_IsStartEvent)
        << "the previous snapshot stays";
    EXPECT_EQ(ui.events.size(), events) << "a failed notice moves no screen on";
}

TEST_F(GamePlayInfoTest, MoreThanARecordHoldsIsRejectedWhole) {
    struct Case {
        Notice notice;
        const char* error;
    };
    Notice skills, training, stat0, stat9, pants, eight;
    skills.positionSkills = 9;
    training.trainingPairs = 5;
    stat0.levelStatType = 0;
    stat9.levelStatType = 9;
    pants.pants = 2;
    eight.positionSkills = 8;
    for (const Case& c : {Case{skills, "cards: card 1 carries more than 8 position skills"},
                          Case{training, "items: item 70 carries 5 training pairs, more than 4"},
                          Case{stat0, "cards: card 1: level stat type 0 is outside 1 to 8"},
                          Case{stat9, "cards: card 1: level stat type 9 is outside 1 to 8"},
                          Case{pants, "cards: look: CS_PANTS 2 is not a value of its list"}})
        EXPECT_EQ(ReadError(Body(c.notice)), std::string("N_GAME_PLAYINFO: ") + c.error);
    EXPECT_EQ(ReadError(Body(eight)), "") << "eight position skills fill the record";
}

}  // namespace
}  // namespace ballpark::test
