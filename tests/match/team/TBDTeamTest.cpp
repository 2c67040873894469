// The match team data of both sides, built by game mode from the user's cards, the default line-up
// table or the real-time opponent's cards, over small fixture tables.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "cards/CardFixture.h"
#include "engine/log/Console.h"
#include "foundation/TINFO.h"
#include "match/physics/TBParameter.h"
#include "match/players/TBAECache.h"
#include "match/players/TBDPlayer.h"
#include "match/team/TBDGameInfo.h"
#include "match/team/TBDTeam.h"
#include "match/team/VsTeamSource.h"
#include "support/match/MatchObjectCache.h"
#include "tables/NMCreateTeamTBL.h"

namespace ballpark::test {
namespace {

// The opponent's side as a real-time client would have received it.
class FakeVsTeam : public VsTeamSource {
public:
    bool HasVsTeamBaseInfo() const override { return baseInfo; }
    // The pointers are borrowed: the cards stay owned by the list below, so a result is good only
    // while its entries are neither removed nor destroyed.
    std::vector<PlayerCard*> VsTeamGetPlayerCardList() const override {
        std::vector<PlayerCard*> list;
        for (const auto& card : cards) list.push_back(card.get());
        return list;
    }
    // Cleared by a test to have the opponent's side refused although his cards are still there.
    bool baseInfo = true;
    std::vector<std::unique_ptr<PlayerCard>> cards;
};

// Holds the match description, the game info that builds teams from it and a stand-by opponent.
// SetUp prepares the sides, but a test must call Begin itself before it builds anything; that gap
// lets it push extra cards into the card table first.
class TBDTeamTest : public CardFixture {
protected:
    void SetUp() override {
        CardFixture::SetUp();
        AddMatchSides();
    }
    void TearDown() override {
        // SendOpponent stores the address of the fixture's own vs member in TINFO, which outlives
        // the test. Without this reset the next test could reach a destroyed object.
        TINFO::VS_TEAM(nullptr);
        CardFixture::TearDown();
    }
    // Completes the setup once the card table has its final content. Both sides come out with
    // pitcher rotation 1, so a test that leaves m_PitcherRot alone gets the second pitcher, 1202,
    // as starter.
    void Begin() {
        Start();
        // A new cache for each test, so the pool sizes checked later count this test's players and
        // not those of an earlier one.
        R27_GLOBAL::TBAE_CACHE(test::MakeTBAECache());
        match.Initialize();
        // The sides share a team UID but differ in index (31 and 32), logo (4 and 5) and name, so
        // a value found on a team or card shows which side it came from.
        match.AWAY_TEAM()->SetInfo(31, kTeamUID, 0, 4, 1, "Away Nine", 0, 1, "");
        match.HOME_TEAM()->SetInfo(32, kTeamUID, 0, 5, 1, "Home Nine", 0, 1, "");
    }
    // Makes one card as the opponent's client would list it. The unique id is 9000 plus the table
    // id, so 1202 becomes 10202 and can be recognised after the match has copied the card.
    // Pitchers carry the START_BATTER slot type as well; their position 1 and their order are what
    // describe the rotation.
    std::unique_ptr<PlayerCard> Received(uint32_t tblID, int position, int order) {
        auto card = std::make_unique<PlayerCard>();
        EXPECT_TRUE(card->InitializePlayerCard(Info(9000 + tblID, tblID, PLAYERCARD_SLOT_TYPE::ePCT_START_BATTER,
                                                    position, order)));
        return card;
    }
    // The fixture line-up as a real-time opponent sends it: three pitchers, then the nine batters.
    void SendOpponent() {
        // The order is the rotation number, and the pitchers go in first, so vs.cards[1] is 1202,
        // the starter at rotation 1.
        for (int i = 0; i < 3; ++i) vs.cards.push_back(Received(kFirstPitcher + i, 1, i));
        // Positions follow the usual scoring numbers from catcher (2) to right fielder (9), with 0
        // for the designated hitter. Index 4 gives card 1105 position 6, the shortstop; index 8
        // gives card 1109 position 0.
        static const int kPositions[9] = {2, 3, 4, 5, 6, 7, 8, 9, 0};
        for (int i = 0; i < 9; ++i) vs.cards.push_back(Received(kFirstBatter + i, kPositions[i], i));
        TINFO::VS_TEAM(&vs);
    }
    // A null entry becomes 0 instead of being skipped, so a gap shows up in the comparison at its
    // own place.
    static std::vector<uint32_t> Ids(const std::vector<PlayerCard*>& cards) {
        std::vector<uint32_t> ids;
        for (const PlayerCard* c : cards) ids.push_back(c ? c->TBL_CARD_ID() : 0);
        return ids;
    }
    // Dereferences all nine batting places, so it may be called only on a side that was built
    // successfully.
    static std::vector<uint32_t> BattingIds(const TBDTeam& team) {
        std::vector<uint32_t> ids;
        for (int i = 0; i < 9; ++i) ids.push_back(team.GetBatterLineUPPlayer(i)->PLAYER_CARD()->TBL_CARD_ID());
        return ids;
    }
    // Indexed by fielding role, not by position number: role 0 is the catcher and role 1 the
    // pitcher. As with the batting order, all nine places must be filled.
    static std::vector<uint32_t> FieldingIds(const TBDTeam& team) {
        std::vector<uint32_t> ids;
        for (int i = 0; i < 9; ++i) ids.push_back(team.GetDefenderLineUPPlayer(i)->PLAYER_CARD()->TBL_CARD_ID());
        return ids;
    }

    MATCH_INFO match;
    TBDGameInfo game;
    FakeVsTeam vs;
};

// The designated hitter 1109 bats ninth for the pitcher and does not field, so the two lists
// differ in exactly that card: 1109 here, 1202 among the fielders.
const std::vector<uint32_t> kBattingOrder = {1101, 1102, 1103, 1104, 1105, 1106, 1107, 1108, 1109};
// By fielding role: catcher, pitcher (the rotation's), first to third baseman, short, left to right.
const std::vector<uint32_t> kFielders = {1101, 1202, 1102, 1103, 1104, 1105, 1106, 1107, 1108};

TEST_F(TBDTeamTest, TheDefaultSideIsLineUpOneAtLevelOneInTheDefaultUniform) {
    Begin();
    match.m_eGameMode = GAME_MODE::eGM_QRB9_AIPLAY;
    // Only the home side is created, so the away side must still be null below.
    ASSERT_TRUE(game.CreateTeam(match, TEAM_TYPE::eTM_HOME, CONTROL_TYPE::eCT_DATA));
    const TBDTeam& team = *game.HOME_TEAM();
    EXPECT_EQ(game.GetTeam(TEAM_TYPE::eTM_HOME), &team);
    EXPECT_EQ(game.AWAY_TEAM(), nullptr);
    EXPECT_EQ(team.CTYPE(), CONTROL_TYPE::eCT_DATA);
    EXPECT_EQ(team.TEAM_TYPE(), TEAM_TYPE::eTM_HOME);
    EXPECT_EQ(team.GAME_INDEX(), 32u);
    EXPECT_EQ(team.TEAM_ID(), kTeamUID);
    EXPECT_EQ(team.TEAM_NAME(), "Home Nine");
    EXPECT_EQ(team.UNIFORM_ID(), TBDTeam::kDefaultUniformID);
    // Three rotation pitchers and nine batters. The two pitchers who do not start are players of
    // the side too, though they have no fielding slot.
    EXPECT_EQ(team.GetAllPlayerList().size(), 12u);

    EXPECT_EQ(BattingIds(team), kBattingOrder);
    EXPECT_EQ(FieldingIds(team), kFielders);
    EXPECT_EQ(team.DH_PLAYER_CARD_ID(), 1109u);
    // The starting pitcher is the match's own card, the one in fielding slot 1.
    EXPECT_EQ(team.START_PITCHER(), team.FindPlayerCard(1202));
    EXPECT_EQ(team.START_PITCHER(), team.GetDefenderLineUPPlayer(1)->PLAYER_CARD());

    for (const TBDPlayer* player : team.GetAllPlayerList()) {
        const PlayerCard& card = *player->PLAYER_CARD();
        EXPECT_EQ(card.UNIFORM_ID(), 1000200u) << card.TBL_CARD_ID();
        EXPECT_EQ(card.CUR_LEVEL(), 1) << card.TBL_CARD_ID();
        // The card takes the index given to SetInfo for the home side, the same value GAME_INDEX
        // reports.
        EXPECT_EQ(card.TEAM_DBKEY(), 32u);
        EXPECT_EQ(card.TEAM_ID(), kTeamUID);
        EXPECT_EQ(player->AI_STAT().GetAIStat(SI_PLAYER_AI_STAT::E_MOVESPEED_TIME), 14.0f);
        // The statistics must refer to this player's own card; a pointer to another copy would
        // compute from the wrong data.
        EXPECT_EQ(player->AI_STAT().CARD(), &card);
    }
    // Orders count from 0, so the fifth batter has order 4.
    EXPECT_EQ(team.FindPlayerCard(1105)->BATTING_ORDER(), 4);
    EXPECT_EQ(team.FindPlayerCard(1105)->DEFENSE_POSITION(), DEF_POSITION::ePDP_SSMAN);
    EXPECT_EQ(team.FindPlayerCard(1109)->DEFENSE_POSITION(), DEF_POSITION::ePDP_DH);
    // For a pitcher the same field holds his rotation number: 1203 is the third pitcher, hence 2.
    EXPECT_EQ(team.FindPlayerCard(1203)->BATTING_ORDER(), 2);
    EXPECT_EQ(team.FindPlayerCard(1203)->DEFENSE_POSITION(), DEF_POSITION::ePDP_PITCHER);
    EXPECT_EQ(team.FindPlayerCard(1203)->BALL_COURSE_ID(), 1);
    EXPECT_EQ(team.FindPlayer(4242), nullptr);
    // Nine places are numbered 0 to 8. An index outside them is answered with null, not with an
    // exception.
    EXPECT_EQ(team.GetBatterLineUPPlayer(9), nullptr);
    EXPECT_EQ(team.GetDefenderLineUPPlayer(-1), nullptr);

    // The designated hitter and the fielders, stably by batting order: the pitcher (rotation number
    // 1) ties with the first baseman and comes first, being the earlier fielding slot; the designated
    // hitter (8) goes last.
    EXPECT_EQ(Ids(team.GetStartingLineup()),
              (std::vector<uint32_t>{1101, 1202, 1102, 1103, 1104, 1105, 1106, 1107, 1108, 1109}));
}

TEST_F(TBDTeamTest, EachGameModeBuildsItsSidesAndAnOtherModeNone) {
    Begin();
    Cards().AddPlayerCard(Info(1, 1201, PLAYERCARD_SLOT_TYPE::ePCT_START_PITCHER, 1, 0));
    Cards().AddPlayerCard(Info(2, 1202, PLAYERCARD_SLOT_TYPE::ePCT_START_PITCHER, 1, 1));
    Cards().AddPlayerCard(Info(3, 1203, PLAYERCARD_SLOT_TYPE::ePCT_START_PITCHER, 1, 2));
    static const int kPositions[9] = {2, 3, 4, 5, 6, 7, 8, 9, 0};
    for (int i = 0; i < 9; ++i)
        Cards().AddPlayerCard(Info(10 + i, kFirstBatter + i, PLAYERCARD_SLOT_TYPE::ePCT_START_BATTER, kPositions[i], i));
    // The user's cards, the opponent's cards and the line-up table all describe the same nine
    // batters in the same order, so one expected batting order serves every case whichever source
    // its control type selects.
    SendOpponent();

    struct Case {
        GAME_MODE mode;
        CONTROL_TYPE control;
        bool built;
        CONTROL_TYPE kept;
    };
    // The last column is the control type the team reports afterwards. With eGM_NONE it stays
    // eCT_NONE although eCT_USER was asked for, because an unhandled mode gives the team no
    // control type.
    const Case cases[] = {
        {GAME_MODE::eGM_QRB9_AIPLAY, CONTROL_TYPE::eCT_USER, true, CONTROL_TYPE::eCT_USER},
        {GAME_MODE::eGM_QRB9_AIPLAY, CONTROL_TYPE::eCT_NONE, true, CONTROL_TYPE::eCT_NONE},
        {GAME_MODE::eGM_QRB9_RTPLAY, CONTROL_TYPE::eCT_USER, true, CONTROL_TYPE::eCT_USER},
        {GAME_MODE::eGM_QRB9_RTPLAY_AI, CONTROL_TYPE::eCT_NETWORK, true, CONTROL_TYPE::eCT_NETWORK},
        {GAME_MODE::eGM_TUT_BATTER, CONTROL_TYPE::eCT_USER, true, CONTROL_TYPE::eCT_USER},
        {GAME_MODE::eGM_NONE, CONTROL_TYPE::eCT_USER, false, CONTROL_TYPE::eCT_NONE},
    };
    // The cases run on the same away index, so the last one also shows that a refused creation
    // does not leave the players of the previous side in place.
    for (const Case& c : cases) {
        match.m_eGameMode = c.mode;
        engine::ConsoleCapture log;
        EXPECT_EQ(game.CreateTeam(match, TEAM_TYPE::eTM_AWAY, c.control), c.built) << static_cast<int>(c.mode);
        const TBDTeam* team = game.AWAY_TEAM();
        ASSERT_NE(team, nullptr);  // stored at its index in every case
        EXPECT_EQ(team->CTYPE(), c.kept) << static_cast<int>(c.mode);
        EXPECT_EQ(team->GetAllPlayerList().size(), c.built ? 12u : 0u) << static_cast<int>(c.mode);
        // BattingIds dereferences the nine places, which a refused side does not have.
        if (c.built) {
            EXPECT_EQ(BattingIds(*team), kBattingOrder) << static_cast<int>(c.mode);
        }
        // Compares both ways: the error must appear for the refused mode and must be absent for
        // the built ones.
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "TBDGameInfo CreateTeam Error!! GAME_MODE = eGM_NONE"), !c.built);
    }
}

TEST_F(TBDTeamTest, AUsersSideWithACardTypeTwiceIsRefused) {
    Begin();
    match.m_eGameMode = GAME_MODE::eGM_QRB9_AIPLAY;
    for (int i = 0; i < 3; ++i)
        Cards().AddPlayerCard(Info(1 + i, kFirstPitcher + i, PLAYERCARD_SLOT_TYPE::ePCT_START_PITCHER, 1, i, 12));
    // Ten batters, the tenth of the same card type as the first.
    static const int kPositions[10] = {2, 3, 4, 5, 6, 7, 8, 9, 0, 0};
    // For i = 9 the table id is 1101 + 9 % 9 = 1101 again, while the unique id is 19 instead of
    // 10. The duplicate is therefore found by card type: two different cards of the account may
    // not put the same type into one match.
    for (int i = 0; i < 10; ++i)
        Cards().AddPlayerCard(Info(10 + i, kFirstBatter + (i % 9), PLAYERCARD_SLOT_TYPE::ePCT_START_BATTER,
                                   kPositions[i], i));
    engine::ConsoleCapture log;
    EXPECT_FALSE(game.CreateTeam(match, TEAM_TYPE::eTM_HOME, CONTROL_TYPE::eCT_USER));
    // The team object exists even after a refusal; it is just empty.
    EXPECT_TRUE(game.HOME_TEAM()->GetAllPlayerList().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "card 1101 is listed twice"));
}

TEST_F(TBDTeamTest, TheUsersStartingPitcherIsTheMatchsCopyAndExtrasSitOnTheBench) {
    // The card table is filled from this list when Begin runs, so additions must come before it.
    for (uint32_t id : {1301u, 1302u}) cards.push_back(Batter(id, 3, 60));
    Begin();
    match.m_eGameMode = GAME_MODE::eGM_QRB9_RTPLAY;
    // Rotation numbers count from 0: with 2 the starter is 1201 + 2 = 1203. It has to be set
    // before CreateTeam, which chooses the starter.
    match.HOME_TEAM()->m_PitcherRot = 2;
    for (int i = 0; i < 3; ++i)
        Cards().AddPlayerCard(Info(1 + i, kFirstPitcher + i, PLAYERCARD_SLOT_TYPE::ePCT_START_PITCHER, 1, i, 15));
    static const int kPositions[9] = {2, 3, 4, 5, 6, 7, 8, 9, 0};
    for (int i = 0; i < 9; ++i)
        Cards().AddPlayerCard(Info(10 + i, kFirstBatter + i, PLAYERCARD_SLOT_TYPE::ePCT_START_BATTER, kPositions[i], i));
    // Position 3 already belongs to 1102, yet this is no clash: order 9 lies past the nine batting
    // places 0 to 8, so the card goes to the bench and claims no fielding slot.
    Cards().AddPlayerCard(Info(30, 1301, PLAYERCARD_SLOT_TYPE::ePCT_START_BATTER, 3, 9));
    engine::ConsoleCapture log;
    ASSERT_TRUE(game.CreateTeam(match, TEAM_TYPE::eTM_HOME, CONTROL_TYPE::eCT_USER));
    const TBDTeam& team = *game.HOME_TEAM();
    EXPECT_EQ(team.CTYPE(), CONTROL_TYPE::eCT_USER);
    EXPECT_EQ(team.TEAM_LOGO(), 5);
    EXPECT_EQ(team.UNIFORM_ID(), 1800001u);  // the team table's uniform
    EXPECT_EQ(BattingIds(team), kBattingOrder);
    EXPECT_EQ(team.DH_PLAYER_CARD_ID(), 1109u);

    // The account's card for the same rotation number. The match's starter must be a different
    // object with the same unique id.
    PlayerCard* account = Cards().GetEquipPitcherCard(2);
    ASSERT_NE(account, nullptr);
    ASSERT_NE(team.START_PITCHER(), nullptr);
    EXPECT_NE(team.START_PITCHER(), account);
    EXPECT_EQ(team.START_PITCHER(), team.FindPlayerCard(1203));
    EXPECT_EQ(team.START_PITCHER()->UNIQUE_ID(), account->UNIQUE_ID());
    EXPECT_EQ(team.START_PITCHER()->BALL_COURSE_ID(), 2);  // level 15
    // Writes through the match's card and then reads the account's, which shows that the two share
    // no uniform field.
    team.START_PITCHER()->UNIFORM_ID(1);
    EXPECT_NE(account->UNIFORM_ID(), 1u);  // the account's card is not touched by the match

    // The tenth batter is one of the players but has no place.
    EXPECT_NE(team.FindPlayer(1301), nullptr);
    // The usual twelve players plus the benched batter.
    EXPECT_EQ(team.GetAllPlayerList().size(), 13u);
    // A benched batter is reported at Error level, but the side is still built.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "후보 뺐음~~~~~~~~~~~~~~~~"));

    // A rematch with rotation 0 starts the first pitcher, already a player of the side.
    match.HOME_TEAM()->m_PitcherRot = 0;
    // ReMatch reads the rotation from the match again and changes the existing team, so the
    // reference taken above stays usable.
    game.ReMatch(match);
    EXPECT_EQ(team.START_PITCHER(), team.FindPlayerCard(1201));
    EXPECT_EQ(team.GetDefenderLineUPPlayer(1), team.FindPlayer(1201));

    // A UID the team table does not know: no players.
    match.HOME_TEAM()->m_TeamUID = 1;
    EXPECT_FALSE(game.CreateTeam(match, TEAM_TYPE::eTM_HOME, CONTROL_TYPE::eCT_USER));
    EXPECT_TRUE(game.HOME_TEAM()->GetAllPlayerList().empty());
    // The control type is kept even though the build failed, unlike for an unhandled game mode,
    // where it stays eCT_NONE.
    EXPECT_EQ(game.HOME_TEAM()->CTYPE(), CONTROL_TYPE::eCT_USER);
}

// The user's equipped pitchers after the rotation, and the card table's other pitchers of the
// default line-up's team, sit on the bench as substitute pitchers with their order numbers.
TEST_F(TBDTeamTest, BothKindsOfSideBringTheirBullpen) {
    // Both pitchers must be in the card table before Begin: the user's side looks up his cards
    // there, and the default side draws its bullpen from it.
    for (uint32_t id : {1204u, 1205u}) cards.push_back(Pitcher(id, 70, {{3, 70}}));
    Begin();
    match.m_eGameMode = GAME_MODE::eGM_QRB9_AIPLAY;
    for (int i = 0; i < 3; ++i)
        Cards().AddPlayerCard(Info(1 + i, kFirstPitcher + i, PLAYERCARD_SLOT_TYPE::ePCT_START_PITCHER, 1, i));
    // One reliever has position 101 with order 6, the next has the starters' position 1 with order
    // 10. Both must end up as substitute pitchers, so position 1 alone does not make a starter.
    Cards().AddPlayerCard(Info(4, 1205, PLAYERCARD_SLOT_TYPE::ePCT_START_PITCHER, 101, 6));
    Cards().AddPlayerCard(Info(5, 1204, PLAYERCARD_SLOT_TYPE::ePCT_START_PITCHER, 1, 10));
    static const int kPositions[9] = {2, 3, 4, 5, 6, 7, 8, 9, 0};
    for (int i = 0; i < 9; ++i)
        Cards().AddPlayerCard(Info(10 + i, kFirstBatter + i, PLAYERCARD_SLOT_TYPE::ePCT_START_BATTER, kPositions[i], i));
    engine::ConsoleCapture log;
    ASSERT_TRUE(game.CreateTeam(match, TEAM_TYPE::eTM_AWAY, CONTROL_TYPE::eCT_USER));
    ASSERT_TRUE(game.CreateTeam(match, TEAM_TYPE::eTM_HOME, CONTROL_TYPE::eCT_DATA));
    // Benched pitchers are a normal part of a side and log nothing, in contrast to a surplus
    // batter.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

    const TBDTeam& mine = *game.AWAY_TEAM();
    // Three rotation pitchers, two relievers and nine batters.
    EXPECT_EQ(mine.GetAllPlayerList().size(), 14u);
    EXPECT_EQ(mine.START_PITCHER(), mine.FindPlayerCard(1202));
    struct Reliever {
        uint32_t id;
        int32_t order;
    };
    // The user's relievers keep the order numbers of their cards, 6 and 10; they are not
    // renumbered.
    for (const Reliever& r : {Reliever{1205, 6}, Reliever{1204, 10}}) {
        const PlayerCard* card = mine.FindPlayerCard(r.id);
        ASSERT_NE(card, nullptr) << r.id;
        EXPECT_EQ(card->DEFENSE_POSITION(), DEF_POSITION::ePDP_SUB_PITCHER) << r.id;
        EXPECT_EQ(card->BATTING_ORDER(), r.order) << r.id;
    }

    // The default side's bullpen, in table order, numbered 3 up with the last the closer, dressed as
    // its rotation is.
    const TBDTeam& other = *game.HOME_TEAM();
    EXPECT_EQ(other.GetAllPlayerList().size(), 14u);
    // With two relievers the first gets 3 and the last gets 10, not 4, since the closer's number
    // is fixed.
    for (const Reliever& r : {Reliever{1204, 3}, Reliever{1205, 10}}) {
        const PlayerCard* card = other.FindPlayerCard(r.id);
        ASSERT_NE(card, nullptr) << r.id;
        EXPECT_EQ(card->DEFENSE_POSITION(), DEF_POSITION::ePDP_SUB_PITCHER) << r.id;
        EXPECT_EQ(card->BATTING_ORDER(), r.order) << r.id;
        EXPECT_EQ(card->CUR_LEVEL(), 1) << r.id;
        EXPECT_EQ(card->UNIFORM_ID(), TBDTeam::kDefaultUniformID) << r.id;
        EXPECT_EQ(card->TEAM_DBKEY(), 32u) << r.id;
        EXPECT_EQ(card->BALL_COURSE_ID(), 1) << r.id;
    }
    // Relievers are players of the side but must not take any of the nine fielding roles.
    for (int role = 0; role < 9; ++role) {
        EXPECT_NE(other.GetDefenderLineUPPlayer(role)->PLAYER_CARD()->TBL_CARD_ID(), 1204u);
        EXPECT_NE(other.GetDefenderLineUPPlayer(role)->PLAYER_CARD()->TBL_CARD_ID(), 1205u);
    }
}

TEST_F(TBDTeamTest, TheRealTimeOpponentPlaysTheCardsHeSent) {
    Begin();
    match.m_eGameMode = GAME_MODE::eGM_QRB9_RTPLAY;
    SendOpponent();
    ASSERT_TRUE(game.CreateTeam(match, TEAM_TYPE::eTM_AWAY, CONTROL_TYPE::eCT_NETWORK));
    const TBDTeam& team = *game.AWAY_TEAM();
    EXPECT_EQ(BattingIds(team), kBattingOrder);
    EXPECT_EQ(FieldingIds(team), kFielders);
    EXPECT_EQ(team.START_PITCHER(), team.FindPlayerCard(1202));
    // The match plays a copy, not the received card, but the copy keeps the unique id sent: 9000 +
    // 1202.
    EXPECT_NE(team.START_PITCHER(), vs.cards[1].get());
    EXPECT_EQ(team.START_PITCHER()->UNIQUE_ID(), 9000u + 1202u);
    EXPECT_EQ(team.FindPlayerCard(1104)->TEAM_DBKEY(), 31u);
    // The uniform comes from the team table, as for a user's side, and not from the default
    // uniform.
    EXPECT_EQ(team.FindPlayerCard(1104)->UNIFORM_ID(), 1800001u);

    // A rematch with rotation 2 starts the opponent's third pitcher.
    match.AWAY_TEAM()->m_PitcherRot = 2;
    game.ReMatch(match);
    EXPECT_EQ(team.START_PITCHER(), team.FindPlayerCard(1203));

    // Without his base info, or with a card short, the side is refused.
    vs.baseInfo = false;
    // All twelve cards are still available here, so the missing base info alone causes the
    // refusal.
    EXPECT_FALSE(game.CreateTeam(match, TEAM_TYPE::eTM_AWAY, CONTROL_TYPE::eCT_NETWORK));
    vs.baseInfo = true;
    // Removes the last batter, 1109, which leaves 12 - 1 = 11 cards.
    vs.cards.pop_back();
    // Opened only now, so the message checked below belongs to the short list and not to the
    // refusal before it.
    engine::ConsoleCapture log;
    EXPECT_FALSE(game.CreateTeam(match, TEAM_TYPE::eTM_AWAY, CONTROL_TYPE::eCT_NETWORK));
    EXPECT_TRUE(game.AWAY_TEAM()->GetAllPlayerList().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the opponent sent 11 cards"));
}

// Breaks the default line-up in one way at a time and expects each build to be refused with its
// own reason, leaving no players and no starter behind.
TEST_F(TBDTeamTest, ASideThatWouldTakeTheFieldShortIsRefused) {
    Begin();
    match.m_eGameMode = GAME_MODE::eGM_TUT_BATTER;
    NMCreateTeamTBL* lineups = R27_GLOBAL::TBL_MANAGER()->GetTable<NMCreateTeamTBL>(TBL::eTBL_NMTEAM_CREATE_TBL);
    ASSERT_NE(lineups, nullptr);
    // A copy by value. The cases write into the live table, so each needs the untouched entry to
    // start from.
    const NM_TEAM_CREATE fixture = lineups->m_CreateTeamTBL.at(0);
    struct Case {
        const char* what;
        void (*change)(NM_TEAM_CREATE&, MATCH_TEAM_INFO&);
        const char* reason;
    };
    // Batter index 2 is 1103, so copying it to index 4 lists 1103 twice. Index 8 is the designated
    // hitter: made a catcher he meets 1101 in slot 0, made a pitcher he meets the starter 1202 in
    // slot 1. Rotation 3 finds nobody, as the three pitchers are numbered 0 to 2.
    const Case cases[] = {
        {"a card id twice", [](NM_TEAM_CREATE& l, MATCH_TEAM_INFO&) { l.m_BatterList[4] = l.m_BatterList[2]; },
         "card 1103 is listed twice"},
        {"two catchers", [](NM_TEAM_CREATE& l, MATCH_TEAM_INFO&) { l.m_BatterPositionList[8] = DEF_POSITION::ePDP_CATCHER; },
         "two players claim fielding slot 0"},
        {"a bench position", [](NM_TEAM_CREATE& l, MATCH_TEAM_INFO&) { l.m_BatterPositionList[3] = DEF_POSITION::ePDP_SUB_BATTER; },
         "which is no fielding slot"},
        {"a card the table lacks", [](NM_TEAM_CREATE& l, MATCH_TEAM_INFO&) { l.m_PitcherList[0] = 4242; },
         "card 4242 cannot be made"},
        {"no starter at the rotation", [](NM_TEAM_CREATE&, MATCH_TEAM_INFO& t) { t.m_PitcherRot = 3; },
         "no pitcher starts at the rotation"},
        {"no designated hitter and no pitcher's place",
         [](NM_TEAM_CREATE& l, MATCH_TEAM_INFO&) { l.m_BatterPositionList[8] = DEF_POSITION::ePDP_PITCHER; },
         "two players claim fielding slot 1"},
    };
    for (const Case& c : cases) {
        NM_TEAM_CREATE changed = fixture;
        MATCH_TEAM_INFO& info = *match.AWAY_TEAM();
        // Restored before the change is applied, because one case sets the rotation to 3 and the
        // next would otherwise fail for that reason.
        info.m_PitcherRot = 1;
        c.change(changed, info);
        lineups->m_CreateTeamTBL.at(0) = changed;
        engine::ConsoleCapture log;
        EXPECT_FALSE(game.CreateTeam(match, TEAM_TYPE::eTM_AWAY, CONTROL_TYPE::eCT_DATA)) << c.what;
        EXPECT_TRUE(game.AWAY_TEAM()->GetAllPlayerList().empty()) << c.what;
        EXPECT_EQ(game.AWAY_TEAM()->START_PITCHER(), nullptr) << c.what;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.reason)) << c.what;
    }
    // With a valid rotation, the emptied line-up table is what makes the next creation fail.
    match.AWAY_TEAM()->m_PitcherRot = 1;
    lineups->m_CreateTeamTBL.clear();
    EXPECT_FALSE(game.CreateTeam(match, TEAM_TYPE::eTM_AWAY, CONTROL_TYPE::eCT_DATA));
    // The pool got every refused player back.
    EXPECT_EQ(R27_GLOBAL::TBAE_CACHE()->GetCacheSize(TBAE_CACHE_TYPE::eCT_TBD_PLAYER), 12);
}

TEST_F(TBDTeamTest, RunsAreKeptByInning) {
    Begin();
    match.m_eGameMode = GAME_MODE::eGM_TUT_BATTER;
    ASSERT_TRUE(game.CreateTeam(match, TEAM_TYPE::eTM_AWAY, CONTROL_TYPE::eCT_DATA));
    TBDTeam& team = *game.AWAY_TEAM();
    // Innings are indexed from 0 here, while GetPlayedInningScore takes a range counted from 1.
    team.AddScore(0, 1);
    team.AddScore(2, 2);
    // AddScore adds to the runs of the inning, 2 + 1 = 3, whereas SetInningScore below replaces
    // them.
    team.AddScore(2, 1);
    team.SetInningScore(3, 4);
    EXPECT_EQ(team.GetInningScore(2), 3);
    EXPECT_EQ(team.GetPlayedInningScore(1, 3), 4);  // innings 1 to 3: entries 0 to 2
    // Innings 1 to 4 are entries 0 to 3: 1 + 0 + 3 + 4 = 8.
    EXPECT_EQ(team.GetPlayedInningScore(1, 4), 8);
    EXPECT_EQ(team.GetInningScore()[3], 4);
    // Past the twelve kept innings a write is refused, and the runs kept stay as they were.
    EXPECT_FALSE(team.AddScore(12, 1));
    EXPECT_FALSE(team.SetInningScore(-1, 9));
    EXPECT_EQ(team.GetPlayedInningScore(1, 12), 8);
    // Reading outside the range throws, while writing there only returns false.
    EXPECT_THROW((void)team.GetInningScore(-1), std::out_of_range);
    EXPECT_TRUE(TBDTeam::IsChangedSubPlayer(1105, {0, -1105, 1105}));
    EXPECT_FALSE(TBDTeam::IsChangedSubPlayer(1105, {0, 1104}));

    // Destroy drops the team and hands its twelve players back to the pool.
    game.Destroy();
    EXPECT_EQ(game.AWAY_TEAM(), nullptr);
    EXPECT_EQ(R27_GLOBAL::TBAE_CACHE()->GetCacheSize(TBAE_CACHE_TYPE::eCT_TBD_PLAYER), 12);
}

TEST_F(TBDTeamTest, AMatchPlayerMakesHisCardOnceAndPicksFromItsPitches) {
    Begin();
    // A fixed seed makes the random picks below the same on each run, so the frequency check
    // cannot fail by chance.
    Random::InitState(99);
    TBDPlayer player;
    EXPECT_FALSE(player.CreatePlayer(4242, DEF_POSITION::ePDP_PITCHER, nullptr));  // no such card
    // A failed creation leaves the player without a card, which is why the next call may still
    // succeed.
    EXPECT_EQ(player.PLAYER_CARD(), nullptr);
    ASSERT_TRUE(player.CreatePlayer(1201, DEF_POSITION::ePDP_SUB_PITCHER, nullptr));
    PlayerCard* card = player.PLAYER_CARD();
    EXPECT_EQ(card->DEFENSE_POSITION(), DEF_POSITION::ePDP_SUB_PITCHER);
    // A player who has a card refuses another and keeps the first, so pointers to it stay good
    // until Destroy.
    EXPECT_FALSE(player.CreatePlayer(1202, DEF_POSITION::ePDP_PITCHER, nullptr));
    EXPECT_EQ(player.PLAYER_CARD(), card);

    EXPECT_EQ(player.Calc1stPitcherPitchType(), 1010001);
    // Card 1201 has a pitch in slot 0 only; an empty slot reads as 0.
    EXPECT_EQ(player.CalcPitcherPitchType(1), 0);
    EXPECT_TRUE(player.FindPitcherPitchType(1010001));
    EXPECT_FALSE(player.FindPitcherPitchType(1010002));
    EXPECT_EQ(player.CalcPitchingBallType(), -1);
    // There are eight pitch slots, 0 to 7, so 8 is the first index that throws.
    EXPECT_THROW((void)player.CalcPitcherPitchType(8), std::out_of_range);

    // Only slots holding a pitch are picked, each about as often.
    card->PITCHING_STYLE().m_Pitch = {1010001, 0, 1010003, -1, 0, 0, 1010007, 0};
    std::map<int, int> picks;
    // The pick is a slot index, not a pitch id. With 300 draws over three slots about 100 fall on
    // each, so the bound of 70 leaves room for chance.
    for (int i = 0; i < 300; ++i) ++picks[player.CalcPitchingBallType2()];
    // Must come before the loop below, since operator[] on a map inserts a missing key and would
    // change the size.
    EXPECT_EQ(picks.size(), 3u);
    for (int slot : {0, 2, 6}) EXPECT_GT(picks[slot], 70) << slot;
    EXPECT_TRUE(R27_GLOBAL::TB_PARAM()->PITCHVALUE_LIST().empty());
    // A pitcher without a four-seam fastball throws his two-seam one in its place, a pitcher without
    // either his first pitch.
    card->PITCHING_STYLE().m_Pitch = {0, 0, 1010003, 0, 0, 0, 1010007, 0};
    // The pitch in slot 6 wins over the one in slot 2, so the choice goes by kind of pitch before
    // it goes by slot.
    EXPECT_EQ(player.Calc1stPitcherPitchType(), 1010007);
    card->PITCHING_STYLE().m_Pitch = {0, 0, 1010003, 0, 1010005, 0, 0, 0};
    // Neither fastball is present here, so the lowest filled slot decides: slot 2, not slot 4.
    EXPECT_EQ(player.Calc1stPitcherPitchType(), 1010003);
    card->PITCHING_STYLE().m_Pitch.fill(0);
    // With no pitch at all the slot pick answers -1, since 0 would be a valid slot, while the
    // pitch type below answers 0.
    EXPECT_EQ(player.CalcPitchingBallType2(), -1);
    EXPECT_EQ(player.Calc1stPitcherPitchType(), 0);

    player.Destroy();
    EXPECT_EQ(player.PLAYER_CARD(), nullptr);
    // The statistics held a pointer to the card as well, so it has to be cleared together with the
    // card.
    EXPECT_EQ(player.AI_STAT().CARD(), nullptr);
}

}  // namespace
}  // namespace ballpark::test
