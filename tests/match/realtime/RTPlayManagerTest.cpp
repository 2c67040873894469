// The real-time match manager's sides, the opponent's records and the cards built from them, on the
// shipped sample tables.
#include <gtest/gtest.h>

#include <stdexcept>

#include "cards/PlayerCard.h"
#include "cards/PlayerCardManager.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/realtime/RTPlayManager.h"
#include "net/TAccountManager.h"
#include "support/net/SampleLineups.h"
#include "support/net/SampleTables.h"
#include "tables/ItemTypes.h"
#include "tables/NMPlayerBaseTBL.h"
#include "tables/SIItemEffectMixTBL.h"
#include "tables/TBLManager.h"

namespace ballpark::test {
namespace {

// The two team keys decide the sides: the manager is given one key for each side, and the user's
// side is the one whose key equals the account's.
constexpr uint32_t kMyKey = 6001;
constexpr uint32_t kTheirKey = 7100;

// Returned as a shared pointer so that a test can hand the record to the manager and still read,
// through its own handle, the sums written into it when the cards are built. Type 1 goes in as a
// pitcher and type 2 as a batter; fields not set here keep their defaults.
std::shared_ptr<SD_USER_PLAYER_BASE_INFO> Player(uint32_t uid, uint32_t tblID, uint8_t type) {
    auto p = std::make_shared<SD_USER_PLAYER_BASE_INFO>();
    p->m_CardUID = uid;
    p->m_TblCardID = tblID;
    p->m_CardType = type;
    return p;
}

// The table id is derived from the uid, so item 82 has table id 60082 and can be recognised later
// in a costume. A card uid of 0 makes it an item of the whole team instead of one player's. Just
// the first training option is filled.
ITEM_BASE Item(uint32_t uid, uint8_t slot, uint32_t cardUID, uint8_t trainingType, uint8_t value) {
    ITEM_BASE item;
    item.m_UID = uid;
    item.m_tblID = 60000 + uid;
    item.m_EquipSlot = slot;
    item.m_EquipCardUID = cardUID;
    item.SetTrainingOption(0, trainingType, value);
    return item;
}

// Puts the user at home and the opponent away, with the opponent's base info already received. The
// manager is a member of the fixture, and the registry gets its bare address, so that address must
// not be used once the fixture is gone.
class RTPlayManagerTest : public SampleTablesFixture {
protected:
    // The base set-up has to run first, because the next line already writes into the account it
    // leaves in the registry.
    void SetUp() override {
        SampleTablesFixture::SetUp();
        SD_GAME_ACCOUNT_INFO& info = TINFO::ACCOUNT()->ACCOUNT_INFO();
        info.m_TeamDBKey = kMyKey;
        info.m_TeamName = "Home Nine";
        info.m_Ball = 33;
        TINFO::TMATCH_MANAGER(std::make_unique<TMatchManager>());
        SD_USER_TEAM_BASE_INFO team;
        team.m_TeamDBKey = kTheirKey;
        team.m_TeamIndex = 71;
        team.m_TeamName = "Rivals";
        team.m_TeamLevel = 0x0104;  // the low byte is the league level
        team.m_RegionUID = 82;
        rt.VsTeamSetTeamBaseInfo(team);
        rt.SetTeamIndex(TEAM_TYPE::eTM_AWAY, kTheirKey);
        rt.SetTeamIndex(TEAM_TYPE::eTM_HOME, kMyKey);
        TINFO::VS_TEAM(&rt);  // the opponent the match's team builder fields
    }
    // Destroying the current match can bring a stacked one back to the top, hence the loop until
    // none is left.
    void TearDown() override {
        // A match leaves before the registries it reaches.
        while (TINFO::TMATCH_MANAGER()->CURR_MATCH()) TINFO::TMATCH_MANAGER()->DestoryCurrMatch();
        SampleTablesFixture::TearDown();
    }
    // The team's players as the opponent's received records and their cards built, its base info
    // under that team index (none when 0).
    void ReceiveOpponent(const server::OpponentTeam& team, uint32_t teamIndex = kSampleRivalTeamID) {
        if (teamIndex != 0) {
            // Copies the present base info and changes the index alone, so the name, key and level
            // from the set-up survive. After a Clear there is nothing left to keep, and the index
            // is the one field filled here.
            SD_USER_TEAM_BASE_INFO base = rt.VsTeamGetTeamBaseInfo();
            base.m_TeamIndex = teamIndex;
            rt.VsTeamSetTeamBaseInfo(base);
        }
        for (const server::OpponentPlayer& p : team.m_Players) {
            auto info = Player(p.m_CardUID, p.m_TblCardID, p.m_CardType);
            info->m_BattingOrder = p.m_BattingOrder;
            info->m_DefPostion = p.m_DefPosition;
            info->m_Level = p.m_Level;
            if (p.m_CardType == 1)
                rt.VsTeamAddPitcherBaseInfo(p.m_CardUID, info);
            else
                rt.VsTeamAddBatterBaseInfo(p.m_CardUID, info);
        }
        // Built once, after the last record is in, so that each player of the team gets a card.
        rt.VsTeamBuildPlayerCard();
    }
    RTPlayManager rt;
};

TEST_F(RTPlayManagerTest, CardsAreBuiltFromTheReceivedRecords) {
    auto pitcher = Player(501, 20011, 1);
    auto batter = Player(502, 20008, 2);
    batter->m_LevelStat[1] = 4;
    rt.VsTeamAddPitcherBaseInfo(501, pitcher);
    rt.VsTeamAddBatterBaseInfo(502, batter);
    // Both players start from the same look with bat 111. That makes the later difference visible:
    // the batter's bat is replaced by an item, the pitcher's is not.
    PlayerCostumeData look;
    look.m_PlayerName = "Nine";
    look.EquipTblID(PLAYER_ITEM_EQUIP_SLOT::E_BAT) = 111;
    ASSERT_TRUE(rt.VsTeamAddCostumeData(501, look));
    ASSERT_TRUE(rt.VsTeamAddCostumeData(502, look));
    PlayerCostumeData second;
    second.m_PlayerName = "Other";
    EXPECT_FALSE(rt.VsTeamAddCostumeData(502, second)) << "a second costume is refused";
    // Team power 3 (slot 1), the batter's own power 2 (slot 2); the batter's bat in slot 2.
    rt.VsTeamAddEquip(Item(81, 1, 0, 8, 3));
    const ITEM_BASE bat = Item(82, 2, 502, 8, 2);
    rt.VsTeamAddEquip(bat);
    rt.VsTeamRegistPlayerItem(502, bat);
    rt.VsTeamRegistPlayerItem(501, Item(84, 2, 501, 0, 0));  // the pitcher's slot 2 too
    // Records, costumes and items are all in before this call, and the sums and cards below are
    // read after it.
    rt.VsTeamBuildPlayerCard();

    // Training type 8 is power: 3 from the team item, whose card uid is 0, plus 2 from the
    // batter's own bat gives 5.
    EXPECT_EQ(batter->m_EquipTraingStat[8], 5);
    // The table is asked once with the sum of 5, not once for 3 and once for 2. Power is training
    // type 8 but stat 1, so the two arrays are indexed differently.
    EXPECT_EQ(batter->m_EquipStat[1], SIItemEffectMixTBL::GetItemStat(E_ITEM_TRAINING_OPTION_TYPE::eITOT_POWER, 5));
    EXPECT_EQ(pitcher->m_EquipTraingStat[8], 3) << "the team's power alone";
    const NMPlayerBaseTBL* base = R27_GLOBAL::TBL_MANAGER()->GetTable<NMPlayerBaseTBL>(TBL::eTBL_NMPLAYER_BASE_TBL);
    const NM_PLAYER_CARD_BASE* row = nullptr;
    ASSERT_TRUE(base->FindFromTBL(20008, row));
    // The record's total does count the level stat of 4 set above, on top of the table's base
    // value and the equipment stat.
    EXPECT_EQ(batter->GetTotalStat(1), row->m_BaseStat[1] + 4 + batter->m_EquipStat[1]);

    const std::vector<PlayerCard*> cards = rt.VsTeamGetPlayerCardList();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->UNIQUE_ID(), 501u) << "pitchers first";
    EXPECT_EQ(cards[1]->TEAM_DBKEY(), kTheirKey);
    EXPECT_EQ(cards[1]->TEAM_ID(), 71u);
    // The first costume is still there, so the refused second one did not overwrite the name.
    EXPECT_EQ(cards[1]->COSTUME_INFO()->m_PlayerName, "Nine");
    EXPECT_EQ(cards[1]->COSTUME_INFO()->EquipTblID(PLAYER_ITEM_EQUIP_SLOT::E_BAT), bat.m_tblID) << "a batter wears slot 2's table id";
    EXPECT_EQ(cards[0]->COSTUME_INFO()->EquipTblID(PLAYER_ITEM_EQUIP_SLOT::E_BAT), 111u) << "a pitcher keeps the copied costume";
    // The lookup by uid gives the same object as the list, not a second copy of the card.
    EXPECT_EQ(rt.GetVsTeamPlayerCard(502), cards[1]);
}

// Both clients of a match play the opponent's cards: the owner's client with the cards of its own
// collection, the other with the cards built from the records. Each such card must have the stats
// the owner's card has, or the clients judge the same play apart (who fields a ball, whether a runner
// goes on). The records' level stats are ignored for this: the sample battle room sends none, and
// here they claim a power gain the card's level does not give.
TEST_F(RTPlayManagerTest, AnOpponentsCardHasTheStatsOfTheOwnersCard) {
    struct Case {
        const char* what;
        uint32_t tblID;
        uint8_t type, level;
        bool offPosition;  // fielding away from his main position
    };
    const Case cases[] = {{"a batter at his main position", 20008, 2, 12, false},
                          {"a batter away from his main position", 20008, 2, 17, true},
                          {"a pitcher", 20011, 1, 9, false}};
    PlayerCardManager owner;
    owner.Initialize();
    uint32_t uid = 600;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A card straight from the table, used to learn the player's main position before choosing
        // where he fields.
        PlayerCard plain;
        ASSERT_TRUE(plain.Initialize(c.tblID));
        const DEF_POSITION main = plain.MainPosition();
        // Picks left field for the case away from the main position, or right field if left field
        // is already his main one, so the chosen position differs from the main one for any
        // player.
        const DEF_POSITION position = !c.offPosition                      ? main
                                      : main == DEF_POSITION::ePDP_LFMAN ? DEF_POSITION::ePDP_RFMAN
                                                                          : DEF_POSITION::ePDP_LFMAN;
        // Each case gets a fresh uid, 601 to 603, because the owner's collection lives across the
        // whole loop and keeps the earlier cards.
        ++uid;
        MAKE_PLAYERCARD_INFO info;
        info.m_CardType = c.type;
        info.m_CardUID = uid;
        info.m_TblCardID = c.tblID;
        info.m_TeamDBKey = kTheirKey;
        info.m_Level = c.level;
        info.m_DefPosition = static_cast<uint8_t>(position);
        // The owner's card is made from the same uid, table id, level and position as the record
        // below, so a difference in stats can come only from how the two sides build their cards.
        const PlayerCard* own = owner.AddPlayerCard(info);
        ASSERT_NE(own, nullptr);

        // Drops the previous case's records and cards, so the build below works on this one
        // record.
        rt.VsTeamClearInfo();
        auto record = Player(uid, c.tblID, c.type);
        record->m_Level = c.level;
        record->m_DefPostion = static_cast<uint8_t>(position);
        record->m_LevelStat[1] = 4;
        if (c.type == 1)
            rt.VsTeamAddPitcherBaseInfo(uid, record);
        else
            rt.VsTeamAddBatterBaseInfo(uid, record);
        rt.VsTeamBuildPlayerCard();
        const PlayerCard* copy = rt.GetVsTeamPlayerCard(uid);
        ASSERT_NE(copy, nullptr);

        // Walks the whole stat range instead of a chosen few, so a stat added to the enum before
        // E_MAX is compared too.
        for (int stat = 0; stat < static_cast<int>(NMPLAYER_STAT::E_MAX); ++stat) {
            const auto type = static_cast<NMPLAYER_STAT>(stat);
            EXPECT_EQ(copy->GetStat(type), own->GetStat(type)) << "stat " << stat;
        }
        for (int32_t pitch = 0; pitch < 8; ++pitch) EXPECT_EQ(copy->GetPitchingStat(pitch), own->GetPitchingStat(pitch));
    }
    // The level grows the stats at all (a card of level 1 would pass the comparison above by luck).
    const PlayerCard* grown = rt.GetVsTeamPlayerCard(uid);
    PlayerCard plain;
    ASSERT_TRUE(plain.Initialize(20011));
    EXPECT_GT(grown->GetStat(NMPLAYER_STAT::E_CONTROL), plain.GetStat(NMPLAYER_STAT::E_CONTROL));
}

TEST_F(RTPlayManagerTest, TrainingRaisesOnlyTheStatItsTypeMapsTo) {
    struct Case {
        E_ITEM_TRAINING_OPTION_TYPE type;
        int stat;  // -1: none
    };
    const Case cases[] = {{E_ITEM_TRAINING_OPTION_TYPE::eITOT_LCONTACT, -1},
                          {E_ITEM_TRAINING_OPTION_TYPE::eITOT_RCONTACT, 0},
                          {E_ITEM_TRAINING_OPTION_TYPE::eITOT_BALLSPEED, 7},
                          {E_ITEM_TRAINING_OPTION_TYPE::eITOT_STAMINA, -1}};
    for (const Case& c : cases) {
        // A new record for each case, so equipment stats from the previous type can't leak into
        // the check that the others are zero.
        SD_USER_PLAYER_BASE_INFO p;
        SD_USER_PLAYER_BASE_INFO::TrainingSum team{}, own{};
        const auto i = static_cast<std::size_t>(c.type);
        team[i] = 40;
        own[i] = 20;
        team[static_cast<std::size_t>(E_ITEM_TRAINING_OPTION_TYPE::eITOT_POWER)] = 3;  // 3 - 3: nothing written
        own[static_cast<std::size_t>(E_ITEM_TRAINING_OPTION_TYPE::eITOT_POWER)] = -3;
        // The team's and the player's values are added per type before a stat is derived: 40 + 20
        // gives 60 for the tested type, and 3 - 3 gives 0 for power, which then raises nothing.
        p.AddEquipItemStat(team, own);
        EXPECT_EQ(p.m_EquipTraingStat[i], 60);
        EXPECT_EQ(p.m_EquipTraingStat[8], 0);
        // With a stat of -1 the right side is false for each index, so all eight stats must be
        // zero even though the training sum itself was kept as 60.
        for (int s = 0; s < 8; ++s)
            EXPECT_EQ(p.m_EquipStat[s] != 0, s == c.stat) << static_cast<int>(i) << " stat " << s;
    }
}

TEST_F(RTPlayManagerTest, TheUserAtHomeGetsTheHomeEntry) {
    // Follows from the keys set in the set-up: the home side holds 6001, which is the account's
    // team key.
    EXPECT_EQ(rt.GetMyTeamType(), TEAM_TYPE::eTM_HOME);
    EXPECT_EQ(rt.GetVsTeamType(), TEAM_TYPE::eTM_AWAY);
    // The two side entries are filled from the account and the opponent's base info by this call,
    // so it must come before they are read.
    rt.BuildTeamInfo();
    const RTPLAY_TEAM away = rt.GetRTPlayTeamInfo(TEAM_TYPE::eTM_AWAY);
    EXPECT_EQ(away.m_TeamDBKey, kTheirKey);
    EXPECT_EQ(away.m_eCType, CONTROL_TYPE::eCT_NETWORK);
    // The team level 0x0104 is cut down to its low byte, 0x04.
    EXPECT_EQ(away.m_LeagueLv, 4);
    EXPECT_EQ(away.m_CountryCode, 82u);
    // This overload picks the side by whether it is the user's own, and here true leads to the
    // home entry.
    const RTPLAY_TEAM mine = rt.GetRTPlayTeamInfo(true);
    EXPECT_EQ(mine.m_eCType, CONTROL_TYPE::eCT_USER);
    EXPECT_EQ(mine.m_TeamName, "Home Nine");
    // The trophy count comes from the account's ball count of 33.
    EXPECT_EQ(mine.m_TrophyCnt, 33u);

    rt.SetMatcUID(7001);
    rt.REQUEST_GAME_TYPE(E_REQUEST_GAME_TYPE::eRGT_NORMAL);
    // Both sides field a team: the user's with a sample line-up, the opponent's with another.
    ASSERT_TRUE(SignInWithLineup(SampleTeam(kMyKey, kSampleUserTeamID, 1001)));
    // Also replaces team index 71 from the set-up with the sample rival's. The tables do not hold
    // 71, and CreateMatch would refuse the match with it.
    ReceiveOpponent(SampleTeam(kTheirKey, kSampleRivalTeamID, 501));
    ASSERT_EQ(rt.CreateMatch(TPMATCHPLAYER_TYPE::eTPMT_QRB9_RTPLAY), E_CREATE_MATCH_RESULT::eCMR_STARTED);
    const TMatch* match = TINFO::TMATCH_MANAGER()->CURR_MATCH();
    ASSERT_NE(match, nullptr);
    EXPECT_TRUE(TINFO::TMATCH_MANAGER()->IsCurrMatchValid());
    const MATCH_INFO* info = match->MINFO();
    EXPECT_EQ(info->HOME_TEAM()->m_TeamName, "Home Nine");
    // The match's game index carries the team key, not the team index of the tables.
    EXPECT_EQ(info->HOME_TEAM()->m_GameIndex, kMyKey);
    EXPECT_EQ(info->AWAY_TEAM()->m_TeamName, "Rivals");
    EXPECT_EQ(info->AWAY_TEAM()->m_GameIndex, kTheirKey);
}

TEST_F(RTPlayManagerTest, AMatchItsTeamsCannotFieldIsRefusedAndLeavesTheMatchesAsTheyWere) {
    ASSERT_TRUE(SignInWithLineup(SampleTeam(kMyKey, kSampleUserTeamID, 1001)));
    // A copy of the full sample team whose last player is a pitcher, so dropping him leaves the
    // team one pitcher short while its base info stays valid. That is why its case ends in a
    // different result from the two base info cases.
    server::OpponentTeam shortTeam = SampleTeam(kTheirKey, kSampleRivalTeamID, 501);
    shortTeam.m_Players.pop_back();  // two pitchers
    struct Case {
        const char* what;
        uint32_t teamIndex;  // 0: no base info arrived
        server::OpponentTeam team;
        E_CREATE_MATCH_RESULT result;
    };
    const Case cases[] = {
        {"no base info", 0, SampleTeam(kTheirKey, kSampleRivalTeamID, 501), E_CREATE_MATCH_RESULT::eCMR_REFUSED_BASE_INFO},
        {"a team index the tables do not hold", 71, SampleTeam(kTheirKey, kSampleRivalTeamID, 501),
         E_CREATE_MATCH_RESULT::eCMR_REFUSED_BASE_INFO},
        {"two pitchers", kSampleRivalTeamID, shortTeam, E_CREATE_MATCH_RESULT::eCMR_REFUSED},
    };
    // An earlier match, pushed down by the new one while it is being built.
    auto earlier = std::make_unique<MATCH_INFO>();
    earlier->Initialize();
    // The pointer is kept to check that the very same match is current again after each refusal,
    // not merely some match.
    TMatch* before = TINFO::TMATCH_MANAGER()->AddMatch(std::move(earlier));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Wipes the base info left by the set-up, without which the case with index 0 would still
        // have an opponent. The match uid and both sides are then given anew for each case.
        rt.Clear();
        rt.SetMatcUID(7001);
        rt.SetTeamIndex(TEAM_TYPE::eTM_AWAY, kTheirKey);
        rt.SetTeamIndex(TEAM_TYPE::eTM_HOME, kMyKey);
        ReceiveOpponent(c.team, c.teamIndex);
        EXPECT_EQ(rt.CreateMatch(TPMATCHPLAYER_TYPE::eTPMT_QRB9_RTPLAY), c.result);
        // The half-built match is gone and the earlier one is back on top. The current match is
        // not part of the stacked count, so 0 is right with one match alive.
        EXPECT_EQ(TINFO::TMATCH_MANAGER()->CURR_MATCH(), before);
        EXPECT_EQ(TINFO::TMATCH_MANAGER()->STACKED_COUNT(), 0u);
        // A refusal also clears the manager: the uid 7001 set above and the opponent's base info
        // and records are gone, so a new attempt has to receive them again.
        EXPECT_EQ(rt.GetMatchUID(), 0u);
        EXPECT_FALSE(rt.HasVsTeamBaseInfo());
        EXPECT_TRUE(rt.VsTeamInfo().playerBaseInfo.empty());
        EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "is refused: ")) << c.what;
        // Without this the message of one refusal would satisfy the check for the next case.
        console.Clear();
    }
}

TEST_F(RTPlayManagerTest, TheAILevelOfAnEventMatchIsThreeTimesItsLevel) {
    rt.LEAGUE_LEVEL(4);
    rt.EVENT_LEAGUE_LEVEL(3);
    rt.REQUEST_GAME_TYPE(E_REQUEST_GAME_TYPE::eRGT_EVENT);
    // Event level 3 gives 3 * 3 = 9, and the league level of 4 plays no part until the request
    // type goes back to normal.
    EXPECT_EQ(rt.AI_LEVEL(), 9);
    rt.REQUEST_GAME_TYPE(E_REQUEST_GAME_TYPE::eRGT_NORMAL);
    EXPECT_EQ(rt.AI_LEVEL(), 4);
}

TEST_F(RTPlayManagerTest, ASkipInASubstituteMatchLeavesTheSubstituteReady) {
    rt.BuildTeamInfo();
    auto info = std::make_unique<MATCH_INFO>();
    info->Initialize();
    // The type is set before the match is added, because the info is moved into the manager there.
    // It marks the away side as played by a substitute.
    info->m_eMatchPlayerType = TPMATCHPLAYER_TYPE::eTPMT_QRB9_RTPLAY_AI;
    TINFO::TMATCH_MANAGER()->AddMatch(std::move(info));
    // The user is made ready first, so the false expected below shows that the skip took it back,
    // while the substitute, who has no client to answer, is ready at once.
    rt.SetReady(TEAM_TYPE::eTM_HOME);
    rt.SetSkipState(E_SKIP_STATE::eSS_DIRECTOR1);
    EXPECT_TRUE(rt.GetReady(TEAM_TYPE::eTM_AWAY));
    EXPECT_FALSE(rt.GetReady(TEAM_TYPE::eTM_HOME));
    EXPECT_EQ(rt.GetSkipState(), E_SKIP_STATE::eSS_DIRECTOR1);
}

TEST_F(RTPlayManagerTest, ClearKeepsWhatWasAskedFor) {
    rt.REQUEST_GAME_TYPE(E_REQUEST_GAME_TYPE::eRGT_EVENT);
    rt.LEAGUE_LEVEL(3);
    rt.EVENT_LEAGUE_LEVEL(2);
    rt.SetMatcUID(7001);
    rt.AI_Battle(true);
    rt.MatchSucc(true);
    // Fills the side entries and adds a player, so that Clear has something to remove. The away
    // entry is under network control after this call and must read as none at the end.
    rt.BuildTeamInfo();
    rt.VsTeamAddBatterBaseInfo(502, Player(502, 20008, 2));
    rt.Clear();
    EXPECT_EQ(rt.REQUEST_GAME_TYPE(), E_REQUEST_GAME_TYPE::eRGT_EVENT);
    EXPECT_EQ(rt.LEAGUE_LEVEL(), 3);
    EXPECT_EQ(rt.EVENT_LEAGUE_LEVEL(), 2);
    EXPECT_EQ(rt.GetMatchUID(), 0u);
    EXPECT_FALSE(rt.AI_Battle());
    EXPECT_FALSE(rt.MatchSucc());
    EXPECT_FALSE(rt.HasVsTeamBaseInfo());
    EXPECT_EQ(rt.VsTeamFindPlayer(502), nullptr);
    EXPECT_EQ(rt.GetRTPlayTeamInfo(TEAM_TYPE::eTM_AWAY).m_eCType, CONTROL_TYPE::eCT_NONE);
}

// The lead chosen is a byte of 0 to 3; a value outside them is kept as none. Clearing the record
// list empties both the records and the achievements.
TEST_F(RTPlayManagerTest, TheRunnerLeadIsOneOfTheThreeDistancesAndTheRecordsClear) {
    // The value 4 lies just past the range, and -1 and 256 do not fit a byte at all. All three end
    // as 0, the same as no lead.
    for (const auto& [value, kept] : std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {3, 3}, {4, 0}, {-1, 0}, {256, 0}}) {
        rt.SetRunnerLead(true, value);
        // The flag is stored apart from the distance, so it stays set even when the value is
        // turned into none.
        EXPECT_TRUE(rt.RUNNER_LEAD());
        EXPECT_EQ(rt.RUNNER_LEAD_VALUE(), kept) << value;
    }
    PlayerCard card;
    rt.AddRecord(card, 1, 2);
    rt.AddAchievement(card, 3, 1);
    rt.ClearRecordList();
    EXPECT_TRUE(rt.RECORD_LIST().empty());
    EXPECT_TRUE(rt.ACHIEVEMENT_LIST().empty());
}

TEST(NetworkAITest, AnUpdateTakesTheLastQueuedState) {
    NetworkAI ai;
    ai.Initialize();
    ai.PushAIState({AI_STATE::eAS_NONE, 1.0f});
    ai.PushAIState({AI_STATE::eAS_NONE, 2.0f});
    // One update empties the queue down to its newest entry: the state with time 1.0 is passed
    // over and 2.0 stays. The 0.5 seconds handed in are not taken off the target time.
    ai.UpdateAI(TMATCHPLAYER_STATE::eTPS_NONE, 0.5f);
    EXPECT_EQ(ai.AI_STATE_INFO().m_fTargetTime, 2.0f);
    // Initializing again drops the state taken by the update, so a reused object starts with a
    // target time of zero.
    ai.Initialize();
    EXPECT_EQ(ai.AI_STATE_INFO().m_fTargetTime, 0.0f);
}

}  // namespace
}  // namespace ballpark::test
