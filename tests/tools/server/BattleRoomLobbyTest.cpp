// The battle room's lobby with two plain socket clients on 127.0.0.1 in place of the game clients:
// the road from the battle server's address to the play ball, and what it refuses; the event
// match, a seat's match against the substitute, a seat that leaves or is lost before the play ball,
// and the shop's lists a client asks on its seat.
#include "tools/server/BattleRoom.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/server/PlainFrameClient.h"
#include "tools/server/BattleTeams.h"

namespace ballpark::test {
namespace {

using server::BattleRoom;
using server::OpponentPlayer;
using server::OpponentTeam;
using server::PacketBody;
using Bytes = std::vector<std::uint8_t>;
using Frames = std::vector<std::pair<std::uint16_t, Bytes>>;

constexpr std::uint32_t kAwayKey = 501, kHomeKey = 502, kAwayPitcher = 1010, kHomePitcher = 2010;
const engine::Aes128Ecb::Key kSessionKey = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

OpponentTeam Team(std::uint32_t key, const std::string& name, std::uint32_t pitcher) {
    OpponentTeam team;
    team.m_TeamDBKey = key;
    team.m_TeamIndex = key + 2000000;
    team.m_TeamName = name;
    OpponentPlayer batter;
    batter.m_CardUID = pitcher - 9;
    batter.m_TblCardID = 100101;
    OpponentPlayer thrower;
    thrower.m_CardType = 1;
    thrower.m_CardUID = pitcher;
    thrower.m_TblCardID = 100119;
    team.m_Players = {batter, thrower};
    return team;
}

Bytes Id(std::uint32_t uid = BattleRoom::kMatchUID) { return PacketBody().U32(uid).bytes; }
Bytes Join(std::uint32_t pitcher, std::uint8_t type = 1) { return PacketBody().U32(pitcher).U8(type).U8(0).U8(4).bytes; }
Bytes Challenge(std::uint32_t pitcher) { return PacketBody().U32(pitcher).U8(2).U8(1).U8(7).bytes; }
// The substitute at once: pitcher, normal request, event flag 0, level 4, the finder team key.
Bytes AICreate(std::uint32_t pitcher, std::uint32_t finder) { return PacketBody().U32(pitcher).U8(1).U8(0).U8(4).U32(finder).bytes; }
Bytes Login() {
    return PacketBody().Str("user").U8(1).U8(0).Guid(engine::Guid()).Str("").U8(0).Str("").Str("device").Str("").Str("").Str("").bytes;
}

// Both seats connected, each with the session key, and the room knowing both teams.
struct Lobby {
    BattleRoom room{std::chrono::seconds(30)};
    PlainFrameClient away{room.Seat(0).port()};
    PlainFrameClient home{room.Seat(1).port()};
    const OpponentTeam awayTeam = Team(kAwayKey, "Away <b>Nine</b>", kAwayPitcher);
    const OpponentTeam homeTeam = Team(kHomeKey, "Home", kHomePitcher);

    Lobby() {
        room.AddTeam(awayTeam);
        room.AddTeam(homeTeam);
        // The connect packet carries the session key from its 17th byte.
        Bytes connect(17, 0);
        connect.insert(connect.end(), kSessionKey.begin(), kSessionKey.end());
        for (PlainFrameClient* seat : {&away, &home}) {
            seat->Send(1, connect);
            EXPECT_EQ(seat->Drain().size(), 1u);
        }
    }
    PlainFrameClient& Of(int seat) { return seat == 0 ? away : home; }
    // A seat signed in with its team's key, its play information announced.
    void SignIn(int seat) {
        Of(seat).SendSealed(5001, Login(), kSessionKey);
        Of(seat).Send(5003, PacketBody().U32(seat == 0 ? kAwayKey : kHomeKey).bytes);
        const Frames got = Of(seat).Drain();
        ASSERT_EQ(got.size(), 3u);
        EXPECT_EQ(got[0], (Frames::value_type{5002, {0}}));
        EXPECT_EQ(got[1].first, 5004);
        EXPECT_EQ(got[2], (Frames::value_type{5005, {}}));
    }
    // Both seats signed in and paired.
    void Paired() {
        SignIn(0);
        SignIn(1);
        away.Send(5006, Join(kAwayPitcher));
        away.Drain();
        home.Send(5006, Join(kHomePitcher));
        home.Drain();
        away.Drain();
    }
};

TEST(BattleRoomLobbyTest, TwoSeatsArePairedSentEachOthersTeamsAndStartedOnceBothAreReady) {
    Lobby t;
    BattleRoom& room = t.room;
    PlainFrameClient& away = t.away;
    PlainFrameClient& home = t.home;
    // A client that has had no connection asks to take one up (index 0): nothing to answer.
    away.Send(150, PacketBody().U32(0).U32(5).bytes);
    EXPECT_EQ(away.Drain(), Frames{});
    away.Send(4016, {1, 0, 0, 0, 0, 0});
    EXPECT_EQ(away.Drain(), (Frames{{4017, PacketBody().U8(0).IPv4("127.0.0.1").U16(static_cast<std::uint16_t>(room.Seat(0).port())).bytes}}));
    t.SignIn(0);
    t.SignIn(1);
    away.Send(5006, Join(kAwayPitcher));
    EXPECT_EQ(away.Drain(), (Frames{{5007, server::JoinAnswer(0, 2, 1, 4, BattleRoom::kMatchUID)}})) << "the first waits";
    home.Send(5006, Join(kHomePitcher));
    const Bytes joined = server::JoinEvent(BattleRoom::kMatchUID, kAwayKey, kHomeKey, 3, 4);
    EXPECT_EQ(home.Drain(), (Frames{{5007, server::JoinAnswer(1, 3, 1, 4, BattleRoom::kMatchUID)}, {5008, joined}}));
    EXPECT_EQ(away.Drain(), (Frames{{5008, joined}}));

    // Each gets the other's records, written from the team its base info named.
    away.Send(5019, Id());
    away.Send(5021, Id());
    EXPECT_EQ(away.Drain(), (Frames{{5020, server::OtherTeamBaseInfo(t.homeTeam)}, {5022, server::OtherTeamDetailInfo(t.homeTeam)}}));
    home.Send(5019, Id());
    home.Send(5021, Id());
    EXPECT_EQ(home.Drain(), (Frames{{5020, server::OtherTeamBaseInfo(t.awayTeam)}, {5022, server::OtherTeamDetailInfo(t.awayTeam)}}));

    // The match's road waits for the play ball.
    away.Send(5051, Id());
    EXPECT_EQ(away.Drain(), Frames{});
    const Bytes ready = PacketBody().U32(BattleRoom::kMatchUID).U8(1).bytes;
    away.Send(5015, ready);
    EXPECT_EQ(away.Drain(), (Frames{{5016, PacketBody().U8(0).Raw(ready).bytes}, {5017, ready}}));
    EXPECT_EQ(home.Drain(), (Frames{{5017, ready}}));
    EXPECT_FALSE(room.PlayBall());
    home.Send(5015, ready);
    EXPECT_EQ(home.Drain(), (Frames{{5016, PacketBody().U8(0).Raw(ready).bytes}, {5017, ready}, {5018, Id()}}));
    EXPECT_EQ(away.Drain(), (Frames{{5017, ready}, {5018, Id()}}));
    EXPECT_TRUE(room.PlayBall());
    EXPECT_EQ(room.Refusals(), (std::vector<std::string>{"seat 0: the match's road before the play ball"}));
    away.Send(5051, Id());
    EXPECT_EQ(away.Drain(), (Frames{{5052, {}}}));
}

TEST(BattleRoomLobbyTest, WhatComesOutOfTurnNamesAnotherMatchOrIsCutShortIsRefusedAndTheRoadGoesOn) {
    const Bytes refusedJoin = server::JoinAnswer(2, 0, 0, 0, 0);
    const struct {
        const char* what;
        std::function<void(Lobby&)> before;  // after the login; none: not even the login
        std::uint16_t type;
        Bytes body;
        Frames answer;
    } cases[] = {
        {"an unsealed login", nullptr, 5001, Login(), {{5002, {1}}}},
        {"base info before the login", nullptr, 5003, PacketBody().U32(kAwayKey).bytes, {}},
        {"a team the room does not know", [](auto&) {}, 5003, PacketBody().U32(999).bytes, {}},
        {"the other seat's team", [](auto& t) { t.SignIn(1); }, 5003, PacketBody().U32(kHomeKey).bytes, {}},
        {"a cut base info", [](auto&) {}, 5003, {1, 2}, {}},
        {"a join before the base info", [](auto&) {}, 5006, Join(kAwayPitcher), {{5007, refusedJoin}}},
        {"another team's pitcher", [](auto& t) { t.SignIn(0); }, 5006, Join(kHomePitcher), {{5007, refusedJoin}}},
        {"an event match", [](auto& t) { t.SignIn(0); }, 5006, Join(kAwayPitcher, 2), {{5007, refusedJoin}}},
        {"a cut join", [](auto& t) { t.SignIn(0); }, 5006, {0xF2, 3, 0}, {}},
        {"an event request against a waiting normal one",
         [](auto& t) {
             t.SignIn(0);
             t.SignIn(1);
             t.home.Send(5006, Join(kHomePitcher));
             t.home.Drain();
         },
         5033, Challenge(kAwayPitcher), {{5034, refusedJoin}}},
        {"a substitute with another team's pitcher", [](auto& t) { t.SignIn(0); }, 5029, AICreate(kHomePitcher, 0xFFFFFFFF),
         {{5030, {1}}}},
        {"a substitute for a paired seat", [](auto& t) { t.Paired(); }, 5029, AICreate(kAwayPitcher, kHomeKey), {{5030, {1}}}},
        {"a wait turned to a substitute with no wait", [](auto& t) { t.SignIn(0); }, 5023, Id(), {{5024, {1, 0}}}},
        {"the substitute's detail with no substitute", [](auto& t) { t.SignIn(0); }, 5025, PacketBody().U32(7101).U32(kHomeKey).bytes,
         {{5026, {1}}}},
        {"records before the pairing", [](auto& t) { t.SignIn(0); }, 5019, Id(), {{5020, {1}}}},
        {"records of another match", [](auto& t) { t.Paired(); }, 5019, Id(7002), {{5020, {1}}}},
        {"the detail before the base info", [](auto& t) { t.Paired(); }, 5021, Id(), {{5022, {1}}}},
        {"ready before the records", [](auto& t) { t.Paired(); }, 5015, PacketBody().U32(BattleRoom::kMatchUID).U8(1).bytes,
         {{5016, PacketBody().U8(1).U32(BattleRoom::kMatchUID).U8(0).bytes}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Lobby t;
        if (c.before) {
            t.away.SendSealed(5001, Login(), kSessionKey);
            t.away.Drain();
            c.before(t);
        }
        t.away.Send(c.type, c.body);
        EXPECT_EQ(t.away.Drain(), c.answer);
        // A refusal without an answer is logged on the room's thread: it is awaited, not raced.
        std::vector<std::string> refusals = t.room.Refusals();
        for (int i = 0; refusals.empty() && i < 100; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            refusals = t.room.Refusals();
        }
        ASSERT_EQ(refusals.size(), 1u);
        EXPECT_EQ(refusals[0].rfind("seat 0: ", 0), 0u) << refusals[0];
        // Nothing was adopted: the seat's proper road still goes through.
        if (c.type == 5006 && c.before) {
            t.away.Send(5003, PacketBody().U32(kAwayKey).bytes);
            t.away.Drain();
            t.away.Send(5006, Join(kAwayPitcher));
            const Frames got = t.away.Drain();
            ASSERT_FALSE(got.empty());
            EXPECT_NE(got[0].second.at(0), 2) << "the proper join is taken";
        }
    }
}

TEST(BattleRoomLobbyTest, AMatchErrorIsKeptAndAnsweredAtAnyStep) {
    Lobby t;
    t.away.Send(5031, {13});
    EXPECT_EQ(t.away.Drain(), (Frames{{5032, {0, 13}}})) << "before the login";
    t.SignIn(0);
    t.SignIn(1);
    t.away.Send(5031, {12});
    EXPECT_EQ(t.away.Drain(), (Frames{{5032, {0, 12}}}));
    t.away.Send(5031, {});  // cut: refused without an answer, and not kept
    EXPECT_EQ(t.away.Drain(), Frames{});
    EXPECT_EQ(t.room.MatchErrors(0), (std::vector<std::uint8_t>{13, 12}));
    EXPECT_TRUE(t.room.MatchErrors(1).empty());
    EXPECT_EQ(t.home.Drain(), Frames{}) << "the other seat, not paired with it, hears nothing of it";
}

// A friend battle's room request: user index, friend's index, pitcher, type 3, 0, level, battle id.
Bytes FriendJoin(std::uint32_t pitcher, std::uint32_t battleID) {
    return PacketBody().U32(4321).U32(20).U32(pitcher).U8(3).U8(0).U8(4).U32(battleID).bytes;
}

TEST(BattleRoomLobbyTest, TwoSeatsNamingTheSameFriendBattleArePairedAndAnotherBattleIsRefused) {
    Lobby t;
    t.SignIn(0);
    t.SignIn(1);
    t.away.Send(5141, FriendJoin(kAwayPitcher, 9));
    EXPECT_EQ(t.away.Drain(), (Frames{{5142, server::JoinAnswer(0, 2, 3, 4, BattleRoom::kMatchUID)}}));
    t.home.Send(5141, FriendJoin(kHomePitcher, 8));
    EXPECT_EQ(t.home.Drain(), (Frames{{5142, server::JoinAnswer(2, 0, 0, 0, 0)}}));
    t.home.Send(5006, Join(kHomePitcher));
    EXPECT_EQ(t.home.Drain(), (Frames{{5007, server::JoinAnswer(2, 0, 0, 0, 0)}}));
    EXPECT_EQ(t.room.Refusals().size(), 2u);
    t.home.Send(5141, FriendJoin(kHomePitcher, 9));
    const Bytes joined = server::JoinEvent(BattleRoom::kMatchUID, kAwayKey, kHomeKey, 3, 4);
    EXPECT_EQ(t.home.Drain(), (Frames{{5142, server::JoinAnswer(1, 3, 3, 4, BattleRoom::kMatchUID)}, {5008, joined}}));
    EXPECT_EQ(t.away.Drain(), (Frames{{5008, joined}}));
}

TEST(BattleRoomLobbyTest, TwoEventRequestsArePairedAsTwoNormalOnesAre) {
    Lobby t;
    t.SignIn(0);
    t.SignIn(1);
    t.away.Send(5033, Challenge(kAwayPitcher));
    EXPECT_EQ(t.away.Drain(), (Frames{{5034, server::JoinAnswer(0, 2, 2, 7, BattleRoom::kMatchUID)}}));
    t.home.Send(5033, Challenge(kHomePitcher));
    const Bytes joined = server::JoinEvent(BattleRoom::kMatchUID, kAwayKey, kHomeKey, 3, 7);
    EXPECT_EQ(t.home.Drain(), (Frames{{5034, server::JoinAnswer(1, 3, 2, 7, BattleRoom::kMatchUID)}, {5008, joined}}));
    EXPECT_EQ(t.away.Drain(), (Frames{{5008, joined}}));
    EXPECT_TRUE(t.room.Refusals().empty());
}

// A seat's reconnect on a new connection to its seat: the connection's answer, then the reconnect's.
Frames Reconnect(PlainFrameClient& again, std::uint32_t lostIndex) {
    again.Send(1, Bytes(33, 0));
    again.Send(150, PacketBody().U32(lostIndex).U32(5).bytes);
    Frames got = again.Drain();
    if (!got.empty() && got.front().first == 2) got.erase(got.begin());
    return got;
}

// Whether the condition comes to hold within a second (the room's thread acts on a close).
bool Until(const std::function<bool()>& done) {
    for (int i = 0; i < 100 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return done();
}

// A seat's match against the substitute, with the points and balls a game end carries set.
TEST(BattleRoomLobbyTest, AnAgreedGameEndCountsEachSeatsAccountOnceAndAnObjectionNone) {
    for (const bool agree : {true, false}) {
        Lobby t;
        std::vector<std::string> ended;
        t.room.UseGameEnds([&ended](const std::string& name, server::GameEndKind, std::uint8_t result) {
            ended.push_back(name + " " + std::to_string(ended.size()) + " result " + std::to_string(result));
            return std::optional<server::GameEndPackage>();
        });
        t.SignIn(0);
        t.SignIn(1);
        t.away.Send(5109, PacketBody().U32(BattleRoom::kMatchUID).U8(0).U8(2).bytes);
        t.home.Send(5109, PacketBody().U32(BattleRoom::kMatchUID).U8(agree ? 1 : 0).U8(2).bytes);
        EXPECT_EQ(t.away.Drain().size(), 1u);
        t.away.Send(5109, PacketBody().U32(BattleRoom::kMatchUID).U8(0).U8(2).bytes);  // a repeat
        EXPECT_EQ(t.away.Drain().size(), 1u);
        EXPECT_EQ(t.home.Drain().size(), 1u);
        EXPECT_EQ(ended, agree ? (std::vector<std::string>{"user 0 result 0", "user 1 result 1"}) : std::vector<std::string>{})
            << agree;
    }
}

struct SubstituteLobby : Lobby {
    SubstituteLobby() { room.SetGameEndPoints(0, 30, 60); }
    // The substitute's detail and start asked for in that match: the answers.
    Frames Start(std::uint32_t uid) {
        away.Send(5025, PacketBody().U32(uid).U32(kHomeKey).bytes);
        away.Send(5027, Id(uid));
        return away.Drain();
    }
};

TEST(BattleRoomLobbyTest, ASeatPlaysTheSubstituteOnItsOwnToItsGameEnd) {
    SubstituteLobby t;
    std::vector<std::string> ended;  // the game-end book's calls (under the room's lock)
    // The book gives the account a reward package, which the game end's notice carries.
    const server::GameEndPackage package{3, 1, 2, 90000002};
    t.room.UseGameEnds([&ended, package](const std::string& name, server::GameEndKind kind, std::uint8_t) {
        ended.push_back(name + (kind == server::GameEndKind::Normal ? " normal" : " other"));
        return std::optional<server::GameEndPackage>(package);
    });
    t.SignIn(0);
    t.SignIn(1);
    // The other seat waits in the room meanwhile, and waits on.
    t.home.Send(5006, Join(kHomePitcher));
    EXPECT_EQ(t.home.Drain(), (Frames{{5007, server::JoinAnswer(0, 2, 1, 4, BattleRoom::kMatchUID)}}));
    // Asked at once, naming the home team as the one to find: the answer, then the substitute's record.
    t.away.Send(5029, AICreate(kAwayPitcher, kHomeKey));
    EXPECT_EQ(t.away.Drain(), (Frames{{5030, server::JoinAnswer(0, 3, 1, 4, BattleRoom::kSubstituteMatchUID)},
                                      {5024, server::AIMatchAnswer(t.homeTeam)}}));
    EXPECT_FALSE(t.room.PlaysSubstitute(0));
    t.away.Send(5051, Id(BattleRoom::kSubstituteMatchUID));
    EXPECT_EQ(t.away.Drain(), Frames{}) << "no match before its start";
    EXPECT_EQ(t.Start(BattleRoom::kSubstituteMatchUID),
              (Frames{{5026, server::OtherTeamDetailInfo(t.homeTeam)}, {5028, {0}}}));
    EXPECT_TRUE(t.room.PlaysSubstitute(0));

    // Its match: the start at once, the pings answered for the absent peer, the reports kept, its own result.
    const Bytes uid = Id(BattleRoom::kSubstituteMatchUID);
    t.away.Send(5051, uid);
    EXPECT_EQ(t.away.Drain(), (Frames{{5052, {}}, {5063, {}}}));
    Bytes ping = uid;
    ping.insert(ping.end(), {0x00, 0x00, 0x80, 0x3F});
    t.away.Send(5137, ping);
    EXPECT_EQ(t.away.Drain(), (Frames{{5140, {0x00, 0x00, 0x80, 0x3F}}}));
    t.away.Send(5108, PacketBody().U32(BattleRoom::kSubstituteMatchUID).U8(0).bytes);
    t.away.Send(5066, uid);  // the two users' turn: none in this match
    EXPECT_EQ(t.away.Drain(), Frames{});
    EXPECT_EQ(t.room.Seat(0).Count(5108), 1u);
    Bytes end = uid;
    end.insert(end.end(), {0, 2});
    t.away.Send(5109, end);
    const Bytes notice = PacketBody().U8(0).U32(0).U8(0).U32(30).U32(60).U8(3).U8(1).U8(2).U32(90000002).bytes;
    EXPECT_EQ(t.away.Drain(), (Frames{{5110, notice}}));
    t.away.Send(5109, end);
    EXPECT_EQ(t.away.Drain(), (Frames{{5110, notice}})) << "a repeat gets the notice again";
    EXPECT_EQ(t.room.Seat(0).Count(5109), 2u);
    EXPECT_EQ(ended, std::vector<std::string>{"user normal"}) << "the game end counts its account's game once";
    // Its connection lost and got back: its match's status, and no word to the other seat.
    t.room.DropConnection(0);
    EXPECT_TRUE(Until([&] { return t.room.Lost(0); }));
    PlainFrameClient back{t.room.Seat(0).port()};
    EXPECT_EQ(Reconnect(back, BattleRoom::ConIndexOf(0, 1)), (Frames{{151, {0, 10}}}));
    EXPECT_FALSE(t.room.Lost(0));

    EXPECT_EQ(t.home.Drain(), Frames{}) << "the other seat hears nothing of it";
    EXPECT_EQ(t.room.Refusals(), (std::vector<std::string>{
                                     "seat 0: the match's road before the play ball",
                                     "seat 0: request 5066 of the two users' match from a seat that plays the substitute"}));
}

TEST(BattleRoomLobbyTest, AnEventWaitTurnsToAnEventSubstituteAndTheOtherSeatThenWaitsAlone) {
    SubstituteLobby t;
    t.SignIn(0);
    t.SignIn(1);
    t.away.Send(5033, Challenge(kAwayPitcher));
    t.away.Drain();
    t.away.Send(5023, Id());
    EXPECT_EQ(t.away.Drain(), (Frames{{5024, {1, 0}}})) << "a normal match's substitute for an event wait";
    t.away.Send(5035, PacketBody().U32(BattleRoom::kMatchUID).U8(1).U8(20).bytes);
    EXPECT_EQ(t.away.Drain(), (Frames{{5036, server::AIMatchAnswer(t.homeTeam)}}));
    EXPECT_EQ(t.Start(BattleRoom::kMatchUID), (Frames{{5026, server::OtherTeamDetailInfo(t.homeTeam)}, {5028, {0}}}));
    // The event game end: the result alone.
    t.away.Send(5111, PacketBody().U32(BattleRoom::kMatchUID).U8(1).U32(7).U8(1).bytes);
    EXPECT_EQ(t.away.Drain(), (Frames{{5112, PacketBody().U8(0).U32(0).U8(1).bytes}}));

    // The seat that plays the substitute waits in no room: the other is not paired with it.
    t.home.Send(5033, Challenge(kHomePitcher));
    EXPECT_EQ(t.home.Drain(), (Frames{{5034, server::JoinAnswer(0, 2, 2, 7, BattleRoom::kMatchUID)}}));
    EXPECT_EQ(t.away.Drain(), Frames{});
}

TEST(BattleRoomLobbyTest, ASeatThatGivesTheMatchUpBeforeThePlayBallSendsTheOtherBackToWaiting) {
    Lobby t;
    t.Paired();
    t.home.Send(5019, Id());
    t.home.Drain();
    t.away.Send(5031, {11});
    EXPECT_EQ(t.away.Drain(), (Frames{{5032, {0, 11}}}));
    EXPECT_EQ(t.home.Drain(), (Frames{{5011, PacketBody().U32(BattleRoom::kMatchUID).U8(6).bytes}}));
    // The one left waits in the room: a new request of the other joins it, and the road starts again.
    t.away.Send(5006, Join(kAwayPitcher));
    const Bytes joined = server::JoinEvent(BattleRoom::kMatchUID, kAwayKey, kHomeKey, 3, 4);
    EXPECT_EQ(t.away.Drain(), (Frames{{5007, server::JoinAnswer(1, 3, 1, 4, BattleRoom::kMatchUID)}, {5008, joined}}));
    EXPECT_EQ(t.home.Drain(), (Frames{{5008, joined}}));
    t.home.Send(5021, Id());
    EXPECT_EQ(t.home.Drain(), (Frames{{5022, {1}}})) << "the opponent's base info is asked first again";

    // A seat that waits alone and asks for its way back leaves the room: the next request waits.
    Lobby alone;
    alone.SignIn(0);
    alone.SignIn(1);
    alone.away.Send(5006, Join(kAwayPitcher));
    alone.away.Send(5152, {0, 0, 0, 0, 0, 0});
    alone.away.Drain();
    alone.home.Send(5006, Join(kHomePitcher));
    EXPECT_EQ(alone.home.Drain(), (Frames{{5007, server::JoinAnswer(0, 2, 1, 4, BattleRoom::kMatchUID)}}));
}

TEST(BattleRoomLobbyTest, APairedSeatLostBeforeThePlayBallIsAwaitedThenLeavesTheOtherWaiting) {
    Lobby t;
    t.Paired();
    // Lost: the other hears of it, and of its return on a new connection with the lost one's index.
    t.room.DropConnection(0);
    EXPECT_EQ(t.home.Drain(), (Frames{{5012, {}}}));
    EXPECT_TRUE(t.room.Lost(0));
    t.home.Send(5019, Id());
    EXPECT_EQ(t.home.Drain(), (Frames{{5020, server::OtherTeamBaseInfo(t.awayTeam)}})) << "the lost one's records still come";
    PlainFrameClient back{t.room.Seat(0).port()};
    EXPECT_EQ(Reconnect(back, BattleRoom::ConIndexOf(0, 1)), (Frames{{151, {0, 3}}})) << "paired";
    EXPECT_EQ(t.home.Drain(), (Frames{{5013, PacketBody().U32(BattleRoom::kMatchUID).U8(0).bytes}}));
    EXPECT_FALSE(t.room.Lost(0));

    // Lost again, and the other's wait runs out: it waits in the room again, and the lost one's
    // reconnect finds no match.
    t.room.DropConnection(0);
    EXPECT_EQ(t.home.Drain(), (Frames{{5012, {}}}));
    t.home.Send(5113, Id(7002));
    EXPECT_EQ(t.home.Drain(), Frames{}) << "another match's wait";
    t.home.Send(5113, Id());
    EXPECT_EQ(t.home.Drain(), (Frames{{5014, PacketBody().U32(BattleRoom::kMatchUID).U8(0).bytes}}));
    PlainFrameClient late{t.room.Seat(0).port()};
    EXPECT_EQ(Reconnect(late, BattleRoom::ConIndexOf(0, 2)), (Frames{{151, {0, 1}}}));
    EXPECT_EQ(t.home.Drain(), Frames{}) << "no recovery: it had left";
    late.Send(5006, Join(kAwayPitcher));
    EXPECT_EQ(late.Drain(), (Frames{{5007, server::JoinAnswer(1, 3, 1, 4, BattleRoom::kMatchUID)},
                                    {5008, server::JoinEvent(BattleRoom::kMatchUID, kAwayKey, kHomeKey, 3, 4)}}));

    // A seat that waits alone and loses its connection leaves the room; one lost before its login hops.
    Lobby alone;
    alone.SignIn(0);
    alone.SignIn(1);
    alone.away.Send(5006, Join(kAwayPitcher));
    alone.away.Drain();
    alone.room.DropConnection(0);
    alone.room.DropConnection(1);
    EXPECT_FALSE(alone.room.Lost(0));
    PlainFrameClient home{alone.room.Seat(1).port()};
    EXPECT_EQ(Reconnect(home, BattleRoom::ConIndexOf(1, 1)), (Frames{{151, {0, 1}}}));
    home.Send(5006, Join(kHomePitcher));
    EXPECT_EQ(home.Drain(), (Frames{{5007, server::JoinAnswer(0, 2, 1, 4, BattleRoom::kMatchUID)}}));
}

TEST(BattleRoomLobbyTest, TheShopsSpecialListsAreAnsweredWithNoOffers) {
    Lobby t;
    t.away.Send(4039, {2});
    t.away.Send(4039, {1});
    t.away.Send(4039, PacketBody().U8(3).U8(1).U32(40).U8(1).U8(2).U32(900).U32(1).U8(1).bytes);
    EXPECT_EQ(t.away.Drain(),
              (Frames{{4040, PacketBody().U8(0).U8(2).U32(86400).U8(0).bytes},
                      {4040, PacketBody().U8(0).U8(1).U32(86400).U8(0).bytes},
                      {4040, PacketBody().U8(0).U8(3).U32(86400).U8(1).U32(40).U8(2).U8(3).U32(900).U32(1).U8(1).bytes}}));
    t.away.Send(4039, {4});
    EXPECT_EQ(t.away.Drain(), Frames{});
    EXPECT_EQ(t.room.Refusals().size(), 1u);
}

TEST(BattleTeamsTest, ASampleTeamIsItsShippedLineUpNumberedFromItsFirstCard) {
    const OpponentTeam team = server::SampleBattleTeam(std::string(BALLPARK_SOURCE_DIR) + "/assets", 7, 2000001, 1001);
    EXPECT_EQ(team.m_TeamDBKey, 7u);
    EXPECT_EQ(team.m_TeamIndex, 2000001u);
    EXPECT_EQ(team.m_TeamName, "Seoul Comets");
    EXPECT_EQ(team.m_EmblemItemID, 70000001u) << "the emblem item of world team 1's look set";
    ASSERT_EQ(team.m_Players.size(), 12u);
    const OpponentPlayer& lead = team.m_Players[0];
    EXPECT_EQ(lead.m_CardUID, 1001u);
    EXPECT_EQ(lead.m_CardType, 2);
    EXPECT_EQ(lead.m_TblCardID, 100108u);
    EXPECT_EQ(lead.m_Level, 12);
    EXPECT_EQ(lead.m_DefPosition, 8);
    EXPECT_EQ(lead.m_BattingOrder, 0);
    const OpponentPlayer& ace = team.m_Players[9];
    EXPECT_EQ(ace.m_CardUID, 1010u);
    EXPECT_EQ(ace.m_CardType, 1);
    EXPECT_EQ(ace.m_TblCardID, 100119u);
    EXPECT_EQ(ace.m_Level, 5);
    EXPECT_EQ(ace.m_DefPosition, 1);
    EXPECT_THROW(server::SampleBattleTeam(std::string(BALLPARK_SOURCE_DIR) + "/assets", 7, 1, 1001), std::runtime_error);
}

}  // namespace
}  // namespace ballpark::test
