// The battle server's lobby, the opponent's team and the online match's frame, against the scripted
// battle server on the loopback and with bodies handed to the readers.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "cards/PlayerCardManager.h"
#include "data/FriendManager.h"
#include "data/LeagueManager.h"
#include "engine/text/Format.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "match/framework/MatchCheckManager.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/realtime/RTPlayManager.h"
#include "match/team/SD_MATCH_RESULT_INFO.h"
#include "net/UserProfileManager.h"
#include "net/OtherTeamAnswers.h"
#include "tables/NMStringTBL.h"
#include "support/net/RivalTeam.h"
#include "support/net/SampleLineups.h"
#include "support/net/SampleTables.h"
#include "tools/server/BattleBodies.h"
#include "tools/server/ScriptedBattleServer.h"

namespace ballpark::test {
namespace {

using server::OpponentItem;
using server::OpponentPlayer;
using server::OpponentTeam;
using server::ScriptedBattleServer;

// The user's own team key. The rivals use 7100, so a mix-up of the two sides shows in the checks.
constexpr uint32_t kTeamKey = 6001;
// The card id that match requests carry for the starting pitcher.
constexpr uint32_t kPitcherUID = 900;
constexpr uint32_t kPitcherTbl = 20010;  // a pitcher of the shipped line-up

// Tests either connect to a server and look at the frames it received, or use Deliver to hand a
// body straight to one reader. The fixture prepares the account, the managers the client reaches
// through TINFO, one pitcher and the matching lobby as the current screen.
class NetworkClientBattleTest : public SampleTablesFixture {
protected:
    void SetUp() override {
        SampleTablesFixture::SetUp();
        SD_GAME_ACCOUNT_INFO& info = TINFO::ACCOUNT()->ACCOUNT_INFO();
        info.m_TeamDBKey = kTeamKey;
        info.m_TeamIndex = 61;
        info.m_AccountName = "player-one";
        info.m_UniqueKey = engine::Guid({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
        info.m_TeamLevel = 3;
        info.m_TeamName = "Home Nine";
        TINFO::RTPLAY(std::make_unique<RTPlayManager>());
        TINFO::TMATCH_MANAGER(std::make_unique<TMatchManager>());
        // Registered in TINFO data, where the client finds it. The tests keep their own pointer to
        // see when it is armed, meaning that an answer is awaited.
        watchdog = engine::GameObject::Create("MatchCheck")->AddComponent<MatchCheckManager>();
        TINFO::data()->m_MatchCheckManager = watchdog;
        TINFO::data()->m_friend = engine::GameObject::Create("FriendManager")->AddComponent<FriendManager>();
        // League level 2 with the normal request type is the start for every test. Several checks
        // expect the 2 to turn up as the old league level.
        rt()->LEAGUE_LEVEL(2);
        rt()->REQUEST_GAME_TYPE(E_REQUEST_GAME_TYPE::eRGT_NORMAL);
        // Match requests need a pitcher at the current rotation and are not sent without one, so
        // this card is what lets the request tests work.
        MAKE_PLAYERCARD_INFO card;
        card.m_CardType = 1;  // a starting pitcher
        card.m_CardUID = kPitcherUID;
        card.m_TblCardID = kPitcherTbl;
        card.m_TeamDBKey = kTeamKey;
        ASSERT_NE(R27_GLOBAL::PLAYERCARD_MANAGER()->AddPlayerCard(card), nullptr);
        // LobbyHandsOver passes packets on while this screen is current, so a test that changes it
        // also stops that path.
        ui.current = TPUI_GROUP::eTG_VS_RTPLAY;
        dispatch.onPacket = [this](const RecordingPacketInterface::Packet& p) { LobbyHandsOver(p); };
    }
    void TearDown() override {
        // A match leaves before the registries it reaches.
        while (TINFO::TMATCH_MANAGER()->CURR_MATCH()) TINFO::TMATCH_MANAGER()->DestoryCurrMatch();
        SampleTablesFixture::TearDown();
    }
    // What the matching lobby does with the packets it hands to the network client unchanged.
    void LobbyHandsOver(const RecordingPacketInterface::Packet& p) {
        if (ui.current == TPUI_GROUP::eTG_VS_RTPLAY) client->DispatchBattleLobby(p.type);
    }
    static RTPlayManager* rt() { return TINFO::RTPLAY(); }
    // Connected to the fixture's server as a battle channel.
    void OnBattleChannel() {
        // The connect answer is set up first, so it is ready when the client's connect frame
        // arrives.
        server.AnswerConnect(70);
        ConnectTo(server, NetworkClient::ESERVER_TYPE::eST_BATTLE_CHANNEL);
    }
    // Waits until a frame of the type has arrived, and returns an empty body if none came so that
    // callers fail on a comparison. An earlier frame already satisfies the wait, so a test
    // expecting a further one has to wait for the count itself.
    std::vector<uint8_t> LastBody(uint16_t type) {
        EXPECT_TRUE(Arrives([&] { return server.Count(type) > 0; })) << type;
        const auto frames = server.Received(type);
        return frames.empty() ? std::vector<uint8_t>{} : frames.back().body;
    }
    MatchCheckManager* watchdog = nullptr;
};

// The whole way from a game channel to a running match: the game server names the battle server,
// the client changes over, signs in, requests a match, reads the opponent's base and detail data,
// reports ready and builds the match.
TEST_F(NetworkClientBattleTest, SignsInOnTheBattleServerIsMatchedAndCreatesTheMatch) {
    // Both sides field a team: the user's sample line-up against the rivals'.
    ASSERT_TRUE(SignInWithLineup(SampleTeam(kTeamKey, kSampleUserTeamID, 1001)));
    ScriptedBattleServer battle;
    battle.SetMatchmaking(ScriptedBattleServer::Matchmaking::JoinAtOnce);
    battle.SetOpponent(FullRivals());
    battle.UserHome(true);
    // Makes the fixture's game server send the client on to this battle server. It has to be in
    // place before the client asks for the battle server below.
    battle.ServeHop(server);
    server.AnswerConnect(5);
    ConnectTo(server, NetworkClient::ESERVER_TYPE::eST_GAME_CHANNEL);
    ASSERT_TRUE(client->REQ_BATTLE_SERVER_INFO(1));
    // The detail event comes after the last request of the lobby phase, so the list of requests
    // below is complete once it has been seen.
    ASSERT_TRUE(Step([&] { return ui.Count(UI_EVENT::eUE_RTLOBBY_OTHERTEAM_DETAIL_INFO) == 1; }));

    // The server opened the login with the session key.
    const auto logins = battle.Logins();
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].m_Name, "player-one");
    // The login carries the account's unique key, the same 16 bytes SetUp stored, and the server
    // could read it.
    EXPECT_EQ(logins[0].m_Key, TINFO::ACCOUNT()->ACCOUNT_INFO().m_UniqueKey);
    EXPECT_EQ(battle.ClientTeamKey(), kTeamKey);
    // The types are compared as one ordered list, so a missing, repeated or misplaced request
    // fails. 5006 is the normal match request, 5019 asks for the opponent's base data by match id,
    // and 5021 asks for the detail.
    std::vector<uint16_t> asked;
    for (const auto& f : battle.Server().Received()) asked.push_back(f.type);
    // 4144: the first match counted by the analytics.
    EXPECT_EQ(asked, (std::vector<uint16_t>{1, 5001, 5003, 5006, 4144, 5019, 5021}));
    EXPECT_EQ(BodyReader(battle.Server().Received(5019)[0].body).U32(), 7001u);
    EXPECT_EQ(client->SERVER_TYPE(), NetworkClient::ESERVER_TYPE::eST_BATTLE_CHANNEL);
    EXPECT_EQ(ui.playEvents, std::vector<int32_t>{NetworkClient::kPlayEventOtherTeamBaseInfo});
    EXPECT_EQ(rt()->GetMatchUID(), 7001u);
    EXPECT_TRUE(rt()->MatchSucc());
    // The server was told that the user plays at home, so the home side carries the user's key and
    // the rivals become the away team of the match below.
    EXPECT_EQ(rt()->GetTeamIndex(TEAM_TYPE::eTM_HOME), kTeamKey);
    EXPECT_EQ(rt()->VsTeamGetTeamBaseInfo().m_TeamEmblemNo, 1);
    EXPECT_EQ(rt()->VsTeamInfo().playerBaseInfo.size(), 12u);
    EXPECT_EQ(watchdog->VSTeamIdex(), 7100);

    // Reporting ready is the step that leads to the match. Until then there is opponent data, but
    // neither player cards nor a match.
    ASSERT_TRUE(client->REQ_BSERVER_MATCH_READY(true));
    ASSERT_TRUE(Step([&] { return TINFO::TMATCH_MANAGER()->CURR_MATCH() != nullptr; }));
    EXPECT_TRUE(TINFO::TMATCH_MANAGER()->IsCurrMatchValid());
    // The ready request's wait has to end with the match, or the watchdog would later give up a
    // match that is running.
    EXPECT_FALSE(watchdog->IsArmed());
    ASSERT_EQ(rt()->VsTeamGetPlayerCardList().size(), 12u);
    const MATCH_INFO* info = TINFO::TMATCH_MANAGER()->CURR_MATCH()->MINFO();
    EXPECT_EQ(info->m_eMatchPlayerType, TPMATCHPLAYER_TYPE::eTPMT_QRB9_RTPLAY);
    EXPECT_EQ(info->m_MatchType, MATCH_TYPE::eMT_RTPLAY);
    EXPECT_EQ(info->m_ID, 7001);
    EXPECT_EQ(info->HOME_TEAM()->m_TeamName, "Home Nine");
    EXPECT_EQ(info->AWAY_TEAM()->m_TeamName, "Rivals");
}

// Without an opponent the server answers with a waiting room. The client raises the waiting event,
// arms the watchdog for packet 5007 and does not count the match as made until the opponent joins.
TEST_F(NetworkClientBattleTest, AWaitingRoomArmsTheWatchdogUntilTheOpponentJoins) {
    ScriptedBattleServer battle;
    battle.SetOpponent(Rivals());
    ConnectTo(battle.Server(), NetworkClient::ESERVER_TYPE::eST_GAME_2_BATTLE_CHANNEL);
    ASSERT_TRUE(Step([&] { return ui.Count(UI_EVENT::eUE_RTPLAY_MATCH_CREATE_WAIT) == 1; }));
    EXPECT_TRUE(watchdog->IsArmed());
    EXPECT_EQ(watchdog->PACKET(), 5007);
    EXPECT_FALSE(rt()->MatchSucc());
    EXPECT_EQ(rt()->OLD_LEAGUE_LEVEL(), 2);
    battle.JoinOpponent();
    ASSERT_TRUE(Step([&] { return ui.Count(UI_EVENT::eUE_RTLOBBY_OTHERTEAM_DETAIL_INFO) == 1; }));
    EXPECT_TRUE(rt()->MatchSucc());
}

// Which packet is sent depends on the request type, the league and the team level. A normal
// request becomes a substitute match just when league and team level are both 1: league 2 at level
// 1 and league 1 at level 4 both send 5006.
TEST_F(NetworkClientBattleTest, TheMatchRequestFollowsTheCase) {
    OnBattleChannel();
    struct Case {
        E_REQUEST_GAME_TYPE type;
        uint8_t league;
        uint16_t teamLevel;
        uint16_t packet;
        uint8_t oldLeagueAfter;
    };
    const Case cases[] = {
        {E_REQUEST_GAME_TYPE::eRGT_NORMAL, 1, 1, 5029, 1},  // a new team's first league: the substitute
        {E_REQUEST_GAME_TYPE::eRGT_EVENT, 1, 1, 5033, 9},   // the old league level untouched
        {E_REQUEST_GAME_TYPE::eRGT_NORMAL, 2, 1, 5006, 2},
        {E_REQUEST_GAME_TYPE::eRGT_NORMAL, 1, 4, 5006, 1},
    };
    for (const Case& c : cases) {
        rt()->REQUEST_GAME_TYPE(c.type);
        rt()->LEAGUE_LEVEL(c.league);
        rt()->EVENT_LEAGUE_LEVEL(5);
        // 9 is a value none of the cases would save, so seeing it afterwards proves that the event
        // request left the old league level alone.
        rt()->OLD_LEAGUE_LEVEL(9);
        TINFO::ACCOUNT()->ACCOUNT_INFO().m_TeamLevel = c.teamLevel;
        // Two cases send 5006, so each compares with the count before it and not with a fixed
        // number.
        const size_t before = server.Count(c.packet);
        client->SEND_BSERVER_PLAYER_MATCH();
        ASSERT_TRUE(Arrives([&] { return server.Count(c.packet) == before + 1; })) << c.packet;
        EXPECT_EQ(rt()->OLD_LEAGUE_LEVEL(), c.oldLeagueAfter) << c.packet;
    }
    BodyReader ai(server.Received(5029)[0].body);
    EXPECT_EQ(ai.U32(), kPitcherUID);
    EXPECT_EQ(ai.U8(), 1);
    EXPECT_EQ(ai.U8(), 0);
    EXPECT_EQ(ai.U8(), 1);
    // The last field of the substitute request is -1, read as an unsigned number and cast back.
    EXPECT_EQ(static_cast<int32_t>(ai.U32()), -1);
    BodyReader event(server.Received(5033)[0].body);
    event.U32();
    EXPECT_EQ(event.U8(), 2);
    EXPECT_EQ(event.U8(), 1);
    // The event request ends with the event league level 5, not with the normal league level,
    // which is 1 in that case.
    EXPECT_EQ(event.U8(), 5);

    // The three friend values differ from one another, so fields in the wrong order would show.
    // The last one, the friend battle id, is read after three single bytes.
    TINFO::friend_()->m_BattleData.m_nUserIndex = 4321;
    TINFO::friend_()->m_BattleData.m_nTargetIndex = 55;
    TINFO::friend_()->m_BattleData.m_nFriendBattleID = 77;
    ASSERT_TRUE(client->REQ_BSERVER_MATCH_JOIN_CREATE_FRIEND());
    BodyReader f(LastBody(5141));
    EXPECT_EQ(f.U32(), 4321u);
    EXPECT_EQ(f.U32(), 55u);
    EXPECT_EQ(f.U32(), kPitcherUID);
    EXPECT_EQ(f.U8(), 3);
    f.U8();
    f.U8();
    EXPECT_EQ(f.U32(), 77u);
    // The request itself switches the type to friend; the loop above had left it at normal.
    EXPECT_EQ(rt()->REQUEST_GAME_TYPE(), E_REQUEST_GAME_TYPE::eRGT_FRIEND);
}

// Result 0 is a waiting room, 1 a joined room and 7 a refusal. The first two store the match id
// 8123 and league 4 and switch the background off; the refusal leaves both values as they were and
// shows a popup.
TEST_F(NetworkClientBattleTest, TheFriendRoomsAnswerKeepsTheRoomAndSwitchesTheBackgroundOff) {
    struct Case {
        uint8_t result;
        bool stored;
    };
    for (const Case c : {Case{0, true}, Case{1, true}, Case{7, false}}) {
        // Every case starts with the flags set the other way round from a stored room, and with
        // match id 1 and league 2, so an unchanged value can be told from one that was written.
        ui.activeBGTween = true;
        ui.popups.clear();
        watchdog->Clear();
        watchdog->BattleState(true);
        rt()->AI_Battle(true);
        rt()->SetMatcUID(1);
        rt()->LEAGUE_LEVEL(2);
        Deliver(server::JoinAnswer(c.result, 3, 0, 4, 8123), [&] { client->ANS_BSERVER_MATCH_JOIN_CREATE_FRIEND(); });
        // Widened to int for the messages, since a uint8_t would be printed as a character.
        const int result = c.result;
        EXPECT_EQ(rt()->GetMatchUID(), c.stored ? 8123u : 1u) << result;
        EXPECT_EQ(rt()->LEAGUE_LEVEL(), c.stored ? 4 : 2) << result;
        EXPECT_EQ(ui.activeBGTween, !c.stored) << result;
        EXPECT_EQ(watchdog->IsArmed(), c.stored) << result;
        EXPECT_EQ(ui.Count(UI_EVENT::eUE_RTPLAY_MATCH_CREATE_WAIT), 0u) << result;  // no waiting event
        // A waiting room clears the substitute flag; a joined room the watchdog's battle state.
        EXPECT_EQ(rt()->AI_Battle(), c.result != 0) << result;
        EXPECT_EQ(watchdog->BATTLE_STATE(), c.result != 1) << result;
        if (c.stored) {
            EXPECT_TRUE(ui.popups.empty()) << result;
        } else {
            ASSERT_EQ(ui.popups.size(), 1u);
            EXPECT_EQ(ui.popups[0].second, POPUP_CASE::ePC_BSERVER_GOTO_GAMESERVER);
            EXPECT_NE(ui.popups[0].first.find(" No.7 "), std::string::npos);
        }
    }
}

// Rotation 4 has no pitcher, so the request is dropped before it is sent.
TEST_F(NetworkClientBattleTest, WithoutAnEquippedPitcherNoRequestIsSent) {
    OnBattleChannel();
    R27_GLOBAL::LEAGUE_MANAGER()->PITCHER_ROT(4);  // no pitcher at that rotation
    client->SEND_BSERVER_PLAYER_MATCH();
    // A few frames give a wrongly sent request the chance to reach the server before the count is
    // taken.
    Frames(3);
    EXPECT_EQ(server.Count(5006), 0u);
    EXPECT_EQ(rt()->OLD_LEAGUE_LEVEL(), 2);  // the normal request saves it first
}

// The reader turns each refusal into a text from the string table and a popup case. Result 99, a
// code with no entry of its own among 1 to 5, gets text 1100113.
TEST_F(NetworkClientBattleTest, LoginAnswersShowTheirPopups) {
    struct Case {
        uint8_t result;
        uint32_t string;
        POPUP_CASE popup;
    };
    const Case cases[] = {
        {1, 1100109, POPUP_CASE::ePC_BSERVER_NOT_ACCOUNT_MATCH},
        {2, 1100110, POPUP_CASE::ePC_BSERVER_NOT_ACCOUNT_PASSWORD_MATCH},
        {3, 1100111, POPUP_CASE::ePC_BSERVER_NOT_ACCOUNT_TEAM_MATCH},
        {4, 1100112, POPUP_CASE::ePC_BSERVER_NOT_VERSION_MATCH},
        {99, 1100113, POPUP_CASE::ePC_BSERVER_BLOCK_ACCOUNT},
    };
    for (const Case& c : cases) {
        Deliver(PacketBody().U8(c.result).bytes, [&] { client->ANS_BSERVER_LOGIN(); });
        ASSERT_FALSE(ui.popups.empty());
        EXPECT_EQ(ui.popups.back().first, NMStringTBL::GetString(c.string)) << int(c.result);
        EXPECT_EQ(ui.popups.back().second, c.popup) << int(c.result);
    }
    // Result 5 is apart from the table because its text has a place for the number, so the
    // expected text is formatted with 5 first. It shares its popup case with 99.
    Deliver(PacketBody().U8(5).bytes, [&] { client->ANS_BSERVER_LOGIN(); });
    std::string expected;
    ASSERT_TRUE(TryFormat(expected, NMStringTBL::GetString(1101379), 5));
    EXPECT_EQ(ui.popups.back().first, expected);
    EXPECT_EQ(ui.popups.back().second, POPUP_CASE::ePC_BSERVER_BLOCK_ACCOUNT);
    // None of the refused logins may leave an opponent index in the watchdog.
    EXPECT_EQ(watchdog->VSTeamIdex(), -1);
}

// Covers both directions. The client sends the error type as a single byte, and an error answer
// leads on according to where the player is: a substitute match, a return to a game channel, or a
// popup in a friend battle.
TEST_F(NetworkClientBattleTest, MatchErrorsLeadToTheirFollowUps) {
    OnBattleChannel();
    for (uint8_t type = 1; type <= 13; ++type) ASSERT_TRUE(client->REQ_BSERVER_MATCH_ERROR(type));
    ASSERT_TRUE(Arrives([&] { return server.Count(5031) == 13; }));
    // Frames keep their order of sending, so type 1 is found at index 0 and type 13 at index 12.
    for (uint8_t type = 1; type <= 13; ++type) EXPECT_EQ(server.Received(5031)[type - 1u].body, std::vector<uint8_t>{type});

    // In the matching lobby: the substitute; elsewhere: back to a game channel.
    watchdog->Send(PACKET_TYPE::R_BSERVER_MATCH_READY);
    Deliver(PacketBody().U8(2).U8(3).bytes, [&] { client->ANS_BSERVER_MATCH_ERROR(); });
    EXPECT_FALSE(watchdog->IsArmed());
    EXPECT_EQ(ui.Count(UI_EVENT::eUE_QRB9_RTPLAY_MATCH_ERROR_THEN_CHANGE_AI), 1u);
    // Outside the matching lobby the same answer shows the full loading screen and asks for a game
    // channel with packet 5152.
    ui.current = TPUI_GROUP::eTG_MAIN;
    Deliver(PacketBody().U8(2).U8(3).bytes, [&] { client->ANS_BSERVER_MATCH_ERROR(); });
    EXPECT_TRUE(ui.fullLoading);
    EXPECT_TRUE(Arrives([&] { return server.Count(5152) == 1; }));

    // A friend battle never turns into a substitute match (a new one, on its battle server).
    client->SERVER_TYPE(NetworkClient::ESERVER_TYPE::eST_BATTLE_CHANNEL);
    ui.current = TPUI_GROUP::eTG_VS_RTPLAY;
    // The screen and the answer match the first delivery; the friend flag alone makes the
    // difference. The event count stays at 1, and the popup names both bytes of the answer as
    // No.2-3.
    TINFO::friend_()->m_bFriendBattleMode = true;
    Deliver(PacketBody().U8(2).U8(3).bytes, [&] { client->ANS_BSERVER_MATCH_ERROR(); });
    EXPECT_EQ(ui.Count(UI_EVENT::eUE_QRB9_RTPLAY_MATCH_ERROR_THEN_CHANGE_AI), 1u);
    EXPECT_EQ(ui.popups.back().second, POPUP_CASE::ePC_BSERVER_GOTO_GAMESERVER);
    EXPECT_NE(ui.popups.back().first.find("No.2-3"), std::string::npos);
}

// Once the client is leaving the battle server, a late error answer must start neither a
// substitute match nor a second channel request. Both signs of leaving are tried: the popup that
// leads back, and a request already sent.
TEST_F(NetworkClientBattleTest, AMatchErrorAnswerOnTheWayBackToAGameChannelStartsNothingMore) {
    OnBattleChannel();
    struct Case {
        const char* way;
        std::function<void()> take;
    };
    const Case cases[] = {
        {"the popup that leads back is up", [&] { ui.ShowPopup("back", POPUP_CASE::ePC_BSERVER_GOTO_GAMESERVER); }},
        {"the channel is asked for", [&] { ASSERT_TRUE(client->REQ_GSERVER_CHANNEL_INFO()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        // The second case would otherwise inherit the state the first one left, so the server type
        // and the recorded screens are set afresh.
        client->SERVER_TYPE(NetworkClient::ESERVER_TYPE::eST_BATTLE_CHANNEL);
        ui = FakeNetworkUI();
        ui.current = TPUI_GROUP::eTG_VS_RTPLAY;
        c.take();
        Frames(2);
        // Counted after two frames, so that the request made by the second case is already
        // included and any further one stands out.
        const size_t asked = server.Count(5152);
        EXPECT_TRUE(client->IsLeavingBattleServer());
        Deliver(PacketBody().U8(0).U8(12).bytes, [&] { client->ANS_BSERVER_MATCH_ERROR(); });
        EXPECT_EQ(ui.Count(UI_EVENT::eUE_QRB9_RTPLAY_MATCH_ERROR_THEN_CHANGE_AI), 0u);
        EXPECT_FALSE(ui.fullLoading);
        Frames(2);
        EXPECT_EQ(server.Count(5152), asked) << "no second request for the channel";
    }
    // On the battle server with no popup up, the same answer turns the lobby to a substitute.
    client->SERVER_TYPE(NetworkClient::ESERVER_TYPE::eST_BATTLE_CHANNEL);
    // The counterpart to the loop: with nothing pending the very same answer does raise the event,
    // so the silence above comes from the leaving state.
    ui = FakeNetworkUI();
    ui.current = TPUI_GROUP::eTG_VS_RTPLAY;
    EXPECT_FALSE(client->IsLeavingBattleServer());
    Deliver(PacketBody().U8(0).U8(12).bytes, [&] { client->ANS_BSERVER_MATCH_ERROR(); });
    EXPECT_EQ(ui.Count(UI_EVENT::eUE_QRB9_RTPLAY_MATCH_ERROR_THEN_CHANGE_AI), 1u);
}

TEST_F(NetworkClientBattleTest, TheWatchdogGivesUpAfter35SilentSeconds) {
    // The clock moves half a second a frame, so the 72 frames of the loop make 36 seconds, just
    // beyond the limit of 35, without the test waiting that long.
    engine::Time::UseVirtualWallClock(0.5);  // the watchdog counts the wall clock
    OnBattleChannel();
    // This request arms the watchdog, and the server sends no answer to it.
    client->REQ_BASERVER_OTHERTEAM_BASEINFO(7001);
    ASSERT_TRUE(watchdog->IsArmed());
    for (int i = 0; i < 72 && server.Count(5031) == 0; ++i) Frames(1);
    ASSERT_EQ(server.Count(5031), 1u);
    // Giving up is reported to the server as match error type 13, and the watchdog disarms itself
    // so that it is not reported again.
    EXPECT_EQ(server.Received(5031)[0].body, std::vector<uint8_t>{13});
    EXPECT_FALSE(watchdog->IsArmed());
}

// One detail body with awkward values, to pin how the reader sorts them: repeated skills, stats
// outside the list, surplus trainings, an item nobody wears, and cards on both sides of the look
// limit.
TEST_F(NetworkClientBattleTest, TheOpponentDetailIsReadIntoItsRecords) {
    OpponentTeam t = Rivals();
    t.m_Players[1].m_Skills = {11, 12, 13, 14};
    // 12 and 14 are also in the skill list above and are dropped. The remaining 21 and 22 move to
    // the front, and the other places stay 0.
    t.m_Players[1].m_PositionSkills = {12, 21, 14, 22};
    // Stat numbers count from 1 and equal ones are added up: 2 appears with 4 and 3, which gives 7
    // at index 1. Stat 9 is beyond the eight places and stat 0 before the first, so both are
    // skipped.
    t.m_Players[1].m_LevelStats = {{2, 4}, {2, 3}, {9, 1}, {0, 5}};
    // A copy of the first player under a new card id, with a table id below 11000, so that both
    // look rules can be checked in one team.
    OpponentPlayer ace = t.m_Players[0];
    ace.m_CardUID = 503;
    ace.m_TblCardID = 10001;
    t.m_Players.push_back(ace);
    OpponentItem loose;
    loose.m_UID = 90;
    // The item names slot 3 but belongs to no container. It has to be in the item list, while slot
    // 3 stays 0 for the team and for the batter.
    loose.m_ContainerType = 0;
    loose.m_EquipSlot = 3;
    // Five trainings are sent and the record holds four, so the surplus one must be read past
    // without being stored.
    loose.m_Trainings = {{8, 1}, {8, 1}, {8, 1}, {8, 1}, {8, 1}};
    t.m_Items.push_back(loose);
    server::OpponentRecord record;
    record.m_CardUID = 502;
    record.m_Values[0] = 14;
    t.m_BatterRecords = {record};
    Deliver(server::OtherTeamDetailInfo(t), [&] { client->NOTIFY_BSERVER_OTHERTEAM_DETAILINFO(); });

    const SD_USER_PLAYER_BASE_INFO* batter = rt()->VsTeamFindPlayer(502);
    ASSERT_NE(batter, nullptr);
    EXPECT_EQ(batter->m_TeamDBKey, 7100u);
    EXPECT_EQ(batter->m_PositionSkillList, (std::array<uint32_t, 8>{21, 22, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(batter->m_LevelStat, (std::array<int32_t, 8>{0, 7, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(batter->m_EquipTblIDList[2], 60002u);
    ASSERT_EQ(rt()->VsTeamInfo().EquipInfo.size(), 2u);
    const ITEM_BASE* item = rt()->VsTeamGetItem(90);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->m_TrainingType, (std::array<uint8_t, 4>{8, 8, 8, 8}));
    EXPECT_EQ(rt()->VsTeamGetTeamBaseInfo().m_TeamEquipList[3], 0u);
    EXPECT_EQ(batter->m_EquipList[3], 0u);
    // A card above 11000 wears the tables' look; one below keeps the look it came with.
    ASSERT_NE(rt()->VsTeamGetCosumeData(501), nullptr);
    EXPECT_EQ(rt()->VsTeamGetCosumeData(501)->m_PlayerName, "Jung Jaewon");
    EXPECT_EQ(rt()->VsTeamGetCosumeData(503)->m_PlayerName, "Ace");
    EXPECT_EQ(rt()->VsTeamGetCosumeData(503)->EquipTblID(PLAYER_ITEM_EQUIP_SLOT::E_BAT), 20010002u) << "its equipment from its look row";
    // The count sent at place 0 for card 502 arrives in the opponents' season batter records.
    EXPECT_EQ(R27_GLOBAL::RECORD_MANAGER()->GetRecordCount(RECORD_DATA_TYPE::E_VSTEAM_SEASON_BATTER, 502, 0), 14);
    EXPECT_EQ(ui.Count(UI_EVENT::eUE_RTLOBBY_OTHERTEAM_DETAIL_INFO), 1u);
}

// A body that ends too early must not leave half a team behind. The reader drops everything and
// tells the server, with error 12 for the detail and 11 for the base data, and the user gets one
// notice for each.
TEST_F(NetworkClientBattleTest, ACutOpponentNoticeGivesTheMatchUpAndKeepsNothing) {
    OnBattleChannel();
    std::vector<uint8_t> detail = server::OtherTeamDetailInfo(Rivals());
    detail.resize(detail.size() - 3);
    Deliver(detail, [&] { client->NOTIFY_BSERVER_OTHERTEAM_DETAILINFO(); });
    EXPECT_TRUE(rt()->VsTeamInfo().playerBaseInfo.empty());
    EXPECT_EQ(LastBody(5031), std::vector<uint8_t>{12});
    std::vector<uint8_t> base = server::OtherTeamBaseInfo(Rivals());
    base.resize(9);
    Deliver(base, [&] { client->NOTIFY_BSERVER_OTHERTEAM_BASEINFO(); });
    EXPECT_FALSE(rt()->HasVsTeamBaseInfo());
    // One 5031 frame has already arrived, so LastBody would not wait for the second; the count
    // does.
    ASSERT_TRUE(Arrives([&] { return server.Count(5031) == 2; }));
    EXPECT_EQ(server.Received(5031)[1].body, std::vector<uint8_t>{11});
    EXPECT_EQ(ui.notices.size(), 2u);
}

// Gives each look field its own value and follows it into the look record, so a swapped read shows
// up.
TEST_F(NetworkClientBattleTest, TheOpponentsLooksFillTheirLookRecords) {
    OpponentTeam t = Rivals();
    OpponentPlayer& p = t.m_Players[0];
    p.m_TblCardID = 10001;  // an ace card: it keeps the look it came with
    p.m_ChangedCount = 6;
    p.m_Skin = 2;
    // The values run 0, 10, 20 up to 90. The lip value is read back as 90, so it is the tenth, and
    // face values are kept unscaled.
    for (uint8_t i = 0; i < 10; ++i) p.m_Face[i] = static_cast<uint8_t>(10 * i);
    p.m_Body = 70;
    p.m_Inventory = {3, 41, 62, 51};
    p.m_Height = 0.75f;
    p.m_UnderShirts = 1;
    p.m_Pants = 1;
    p.m_Guards = 2;
    p.m_Goggles = 0;
    p.m_Armband = 1;
    p.m_Hand = 5;
    p.m_Form = 1;
    p.m_BackName = "BACK";
    p.m_BackNo = 33;
    Deliver(server::OtherTeamDetailInfo(t), [&] { client->NOTIFY_BSERVER_OTHERTEAM_DETAILINFO(); });

    const PlayerCostumeData* look = rt()->VsTeamGetCosumeData(501);
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->m_ChangedCount, 6);
    EXPECT_EQ(look->m_SkinType, CS_SKIN_TYPE::E_WHITE);
    EXPECT_EQ(look->GetFaceData(CS_FACE_VALUE::eCFV_LIP), 90.0f);
    // Body bytes are hundredths: 70 becomes 0.7, while the face values above stay as they are.
    EXPECT_FLOAT_EQ(look->GetBodyData(CS_BODY::eCB_FAT), 0.7f);
    EXPECT_EQ(look->m_CInventory, (std::array<uint32_t, 4>{3, 41, 62, 51}));
    EXPECT_FLOAT_EQ(look->GetHeight(), 0.75f);
    EXPECT_EQ(look->m_UnderShirts, CS_UNDER_SHIRTS::E_USED);
    EXPECT_EQ(look->m_PantsType, CS_PANTS::eCP_SHORT1);
    EXPECT_EQ(look->m_GuardsType, CS_GUARDS::eCG_FOOT);
    EXPECT_EQ(look->m_GogglesType, CS_GOGGLES::E_NONE);
    EXPECT_EQ(look->m_ArmbandType, CS_ARMBAND::E_LEFT);
    EXPECT_EQ(look->GetPitcherHand(), PITCHER_HAND::ePH_LP_SIDE);
    EXPECT_EQ(look->m_BackName, "BACK");
    EXPECT_EQ(look->m_PlayerName, "Ace");
    EXPECT_EQ(look->m_BackNo, 33);
    EXPECT_NE(look->EquipTblID(PLAYER_ITEM_EQUIP_SLOT::E_BAT), 0u) << "its equipment from its look row";
}

// Look bytes become enum values, so one outside its list has to be refused. Each case spoils a
// single field of the second player, for instance pants 2 where the list ends at 1, and the whole
// detail is given up.
TEST_F(NetworkClientBattleTest, AnOpponentLookByteOutsideItsListGivesTheMatchUp) {
    OnBattleChannel();
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*spoil)(OpponentPlayer&);
    };
    const Case cases[] = {
        {"skin 3", [](OpponentPlayer& p) { p.m_Skin = 3; }},
        {"undershirt 2", [](OpponentPlayer& p) { p.m_UnderShirts = 2; }},
        {"pants 2", [](OpponentPlayer& p) { p.m_Pants = 2; }},
        {"guards 4", [](OpponentPlayer& p) { p.m_Guards = 4; }},
        {"goggles 2", [](OpponentPlayer& p) { p.m_Goggles = 2; }},
        {"armband 4", [](OpponentPlayer& p) { p.m_Armband = 4; }},
        {"hand 6", [](OpponentPlayer& p) { p.m_Hand = 6; }},
        {"height NaN", [](OpponentPlayer& p) { p.m_Height = std::numeric_limits<float>::quiet_NaN(); }},
    };
    std::size_t sent = 0;
    for (const Case& c : cases) {
        OpponentTeam t = Rivals();
        // The first player stays good, so the check for card 501 shows that players read before
        // the bad one are discarded too.
        c.spoil(t.m_Players[1]);
        Deliver(server::OtherTeamDetailInfo(t), [&] { client->NOTIFY_BSERVER_OTHERTEAM_DETAILINFO(); });
        EXPECT_TRUE(rt()->VsTeamInfo().playerBaseInfo.empty()) << c.what;
        EXPECT_EQ(rt()->VsTeamGetCosumeData(501), nullptr) << c.what << ": the good look before it is not kept either";
        ++sent;
        // Waits for the frame of this case before looking at the last one; otherwise the check
        // could read the report of the case before.
        ASSERT_TRUE(Arrives([&] { return server.Count(5031) == sent; })) << c.what;
        EXPECT_EQ(server.Received(5031).back().body, std::vector<uint8_t>{12}) << c.what;
    }
}

// The emblem number is looked up from the item id, and for this item it is 255. The second half
// shows what decides when the detail is requested: at once without a social id, after the photo
// with one.
TEST_F(NetworkClientBattleTest, TheOpponentBaseInfoTakesItsEmblemFromTheItemTable) {
    OnBattleChannel();
    OpponentTeam t = Rivals();
    t.m_EmblemItemID = 30000001;  // effect condition 0
    Deliver(server::OtherTeamBaseInfo(t), [&] { client->NOTIFY_BSERVER_OTHERTEAM_BASEINFO(); });
    EXPECT_EQ(rt()->VsTeamGetTeamBaseInfo().m_TeamEmblemNo, 255);
    EXPECT_EQ(rt()->VsTeamControlType(), 2);
    EXPECT_EQ(BodyReader(LastBody(5021)).U32(), 0u);  // no social id: the detail at once

    // With a social id the detail waits for the photo.
    t.m_SocialID = "fb-71";
    t.m_ProfileName = "Rival";
    t.m_ProfileURL = "https://graph.facebook.com/71/picture";
    Deliver(server::OtherTeamBaseInfo(t), [&] { client->NOTIFY_BSERVER_OTHERTEAM_BASEINFO(); });
    Frames(2);
    // Still the single request from the first half, so the second base data did not ask for the
    // detail yet.
    EXPECT_EQ(server.Count(5021), 1u);
    EXPECT_EQ(ui.Count(UI_EVENT::eUI_RTLOBBY_OTHERTEAM_FB_DATA), 1u);
    EXPECT_EQ(rt()->VsTeamGetTeamBaseInfo().m_FacebookID, "fb-71");
}

// A refused photo address must not hold up the match. The detail is requested straight away, as if
// there were no social id, and the id is not stored.
TEST_F(NetworkClientBattleTest, AnOpponentPhotoAddressOutsideThePictureHostsIsNotFetched) {
    OnBattleChannel();
    OpponentTeam t = Rivals();
    t.m_SocialID = "fb-71";
    t.m_ProfileName = "Rival";
    size_t detail = 0;
    for (const char* url : {"http://graph.facebook.com/71/picture", "https://127.0.0.1/x.png",
                            "https://10.0.0.7/x.png", "https://graph.facebook.com.evil.test/x",
                            "https://user@graph.facebook.com/x", "file:///etc/passwd"}) {
        t.m_ProfileURL = url;
        // The base data is delivered again for every address, so each one adds exactly one detail
        // request to the count.
        Deliver(server::OtherTeamBaseInfo(t), [&] { client->NOTIFY_BSERVER_OTHERTEAM_BASEINFO(); });
        ASSERT_TRUE(Arrives([&] { return server.Count(5021) == detail + 1; })) << url << ": the detail at once";
        ++detail;
        EXPECT_TRUE(rt()->VsTeamGetTeamBaseInfo().m_FacebookID.empty()) << url;
    }
    EXPECT_EQ(ui.Count(UI_EVENT::eUI_RTLOBBY_OTHERTEAM_FB_DATA), 0u);
    // The profile manager may not exist at all, so it is checked before it is asked for the
    // rivals' entry.
    EXPECT_FALSE(TINFO::profile() && TINFO::profile()->IsExistProfil(7100));
}

// The start notice turns the two rivals' data into player cards in any case, but with no request
// type there is no match to build.
TEST_F(NetworkClientBattleTest, PlayBallWithoutARequestTypeBuildsCardsOnly) {
    rt()->REQUEST_GAME_TYPE(E_REQUEST_GAME_TYPE::eRGT_NONE);
    Deliver(server::OtherTeamDetailInfo(Rivals()), [&] { client->NOTIFY_BSERVER_OTHERTEAM_DETAILINFO(); });
    Deliver(PacketBody().U32(0).bytes, [&] { client->EVENT_BSERVER_MATCH_PLAYBALL(); });
    EXPECT_EQ(rt()->VsTeamGetPlayerCardList().size(), 2u);
    EXPECT_EQ(TINFO::TMATCH_MANAGER()->CURR_MATCH(), nullptr);
}

// ---------------------------------------------------------------- the running match

TEST_F(NetworkClientBattleTest, TheLoadReadyFrameAndTheWatchdog) {
    OnBattleChannel();
    // Four different bytes make the byte order visible: the body must read 04 03 02 01, least
    // significant byte first.
    rt()->SetMatcUID(0x01020304);
    // The connect frame and five pings come before the request, which makes it the seventh frame.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(client->_REQ_CLIENT_PING());
    ASSERT_TRUE(client->REQ_BSERVER_RTPLAY_LOAD_READY(1));
    ASSERT_TRUE(Arrives([&] { return server.Count(5051) == 1; }));
    const GameServerDouble::Frame f = server.Received(5051)[0];
    // The size counts the whole frame: 12 bytes with a body of 4, so 8 belong to the header.
    EXPECT_EQ(f.size, 0x0C);
    EXPECT_EQ(f.kind, 0x0A);
    // The seventh frame of the connection, unless a heartbeat went out meanwhile on a slow
    // machine: the sequence is always the frame's place on the connection.
    const std::vector<GameServerDouble::Frame> all = server.Received();
    const auto place = std::find_if(all.begin(), all.end(), [](const GameServerDouble::Frame& g) { return g.type == 5051; });
    ASSERT_NE(place, all.end());
    // Sequence numbers start at 1 and list positions at 0, hence the added 1.
    EXPECT_EQ(static_cast<int>(f.sequence), static_cast<int>(place - all.begin()) + 1);
    EXPECT_TRUE(f.sequenceOk);
    EXPECT_TRUE(f.checksumOk);
    // The fixed checksum applies to sequence 7. If a heartbeat has moved the frame on, checksumOk
    // above still covers it.
    if (f.sequence == 7) {
        EXPECT_EQ(f.checksum, 0x000A);
    }
    EXPECT_EQ(f.body, (std::vector<uint8_t>{0x04, 0x03, 0x02, 0x01}));
    EXPECT_TRUE(watchdog->IsArmed());
    // Disarmed by hand, so the next check shows whether the second call arms it. With argument 1
    // the request starts a wait, with 0 it does not.
    watchdog->Clear();
    ASSERT_TRUE(client->REQ_BSERVER_RTPLAY_LOAD_READY(0));  // after a reconnection
    EXPECT_FALSE(watchdog->IsArmed());
}

// The report holds the match id and a result byte seen from the user's side: 0 for a win, 1 for a
// loss, 2 for no winner. The match id 7001 is 0x1B59, so the body starts with 59 1B 00 00.
TEST_F(NetworkClientBattleTest, GameEndReportsTheResult) {
    OnBattleChannel();
    rt()->SetMatcUID(7001);
    auto info = std::make_unique<MATCH_INFO>();
    info->Initialize();
    info->m_MatchType = MATCH_TYPE::eMT_RTPLAY;
    TMatch* match = TINFO::TMATCH_MANAGER()->AddMatch(std::move(info));
    SD_MATCH_RESULT_INFO* result = match->MATCH_RESULT();
    // The user's key stands at index 1 and the rivals' at index 0, so a home win is the user's
    // win.
    result->m_TeamMatchResult[1].m_UserIndex = kTeamKey;
    result->m_TeamMatchResult[0].m_UserIndex = 7100;
    struct Case {
        TEAM_TYPE winner;
        bool giveUp;
        uint8_t sent;
    };
    const Case cases[] = {{TEAM_TYPE::eTM_HOME, false, 0},
                          {TEAM_TYPE::eTM_AWAY, true, 0},
                          {TEAM_TYPE::eTM_NONE, false, 2},
                          {TEAM_TYPE::eTM_AWAY, false, 1}};
    for (const Case& c : cases) {
        result->m_Winner = c.winner;
        result->m_IsGiveUpMatch = c.giveUp;
        const size_t before = server.Count(5109);
        ASSERT_TRUE(client->_REQ_BSERVER_RTPLAY_GAMEEND());
        ASSERT_TRUE(Arrives([&] { return server.Count(5109) == before + 1; }));
        EXPECT_EQ(server.Received(5109).back().body, (std::vector<uint8_t>{0x59, 0x1B, 0, 0, c.sent, 2}));
    }
}

// When the end of the match was lost with the connection, the request type picks the packet: 5145
// for a friend battle, 5117 for an event, 5115 for a normal match. The friend form sends result 0
// and the other two send 1.
TEST_F(NetworkClientBattleTest, TheLostGameEndEndsByRequestType) {
    OnBattleChannel();
    rt()->SetMatcUID(7001);
    rt()->EVENT_LEAGUE_LEVEL(3);
    TINFO::friend_()->m_BattleData.m_nTargetIndex = 55;
    const std::pair<E_REQUEST_GAME_TYPE, uint16_t> cases[] = {{E_REQUEST_GAME_TYPE::eRGT_FRIEND, 5145},
                                                              {E_REQUEST_GAME_TYPE::eRGT_EVENT, 5117},
                                                              {E_REQUEST_GAME_TYPE::eRGT_NORMAL, 5115}};
    for (const auto& [type, packet] : cases) {
        rt()->REQUEST_GAME_TYPE(type);
        ASSERT_TRUE(client->_REQ_BSERVER_RTPLAY_LOST_GAMEEND());
        const std::vector<uint8_t> body = LastBody(packet);
        ASSERT_FALSE(body.empty());
        // The normal form ends in the match type; its result byte comes before.
        const uint8_t sent = packet == 5115 ? body.at(4) : body.back();
        EXPECT_EQ(sent, type == E_REQUEST_GAME_TYPE::eRGT_FRIEND ? 0 : 1) << packet;
    }
    EXPECT_FALSE(TINFO::friend_()->m_bFriendBattleMode);
    rt()->REQUEST_GAME_TYPE(E_REQUEST_GAME_TYPE::eRGT_NONE);
    // Without a request type there is no packet to choose, and the call returns false.
    EXPECT_FALSE(client->_REQ_BSERVER_RTPLAY_LOST_GAMEEND());
}

// After a lost connection the client connects again by itself, sends the index of its first
// connection so the server can recognise it, and reports load ready once more because the match
// was loading.
TEST_F(NetworkClientBattleTest, AReconnectedClientResumesWithItsOldConnectionIndex) {
    ScriptedBattleServer battle;
    battle.SetOpponent(Rivals());
    battle.ReconnectStatus(4);  // loading
    ConnectTo(battle.Server(), NetworkClient::ESERVER_TYPE::eST_GAME_2_BATTLE_CHANNEL);
    ASSERT_TRUE(Step([&] { return ui.Count(UI_EVENT::eUE_RTPLAY_MATCH_CREATE_WAIT) == 1; }));
    host.battleStatus = E_BATTLE_STATUS::eBS_LOADING;  // the scene host answers from the match manager
    // The waiting room armed the watchdog. Cleared here, it shows at the end whether the resumed
    // load report arms it, which it must not.
    watchdog->Clear();
    battle.Server().CloseConnection();
    // A longer limit than the default, since the client first has to notice the loss and connect
    // again.
    ASSERT_TRUE(Step([&] { return battle.Server().Count(5051) == 1; }, std::chrono::seconds(10)));
    const auto reconnects = battle.Server().Received(150);
    ASSERT_EQ(reconnects.size(), 1u);
    // ConIndexOf(1) is the index of the first connection, not the one the server gave to the new
    // one.
    EXPECT_EQ(BodyReader(reconnects[0].body).U32(), battle.ConIndexOf(1));
    EXPECT_FALSE(watchdog->IsArmed());
}

// The two events are called directly, with no body to read. The loss shows the overlay and the
// recovery hides it, and each raises its own event once.
TEST_F(NetworkClientBattleTest, TheOpponentsLostConnectionShowsAndHidesTheOverlay) {
    client->EVENT_BSERVER_RTPLAY_MATCH_LOST();
    EXPECT_TRUE(ui.overlayShown);
    EXPECT_EQ(ui.Count(UI_EVENT::eUE_QRB9_RTPLAY_LOST_CONNECT), 1u);
    client->EVENT_BSERVER_RTPLAY_MATCH_LOST_RECOVER();
    EXPECT_FALSE(ui.overlayShown);
    EXPECT_EQ(ui.Count(UI_EVENT::eUE_QRB9_RTPLAY_LOST_RECOVER), 1u);
}

}  // namespace
}  // namespace ballpark::test
