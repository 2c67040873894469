// The battle room with two plain socket clients on 127.0.0.1 in place of the game clients: what
// each side receives for the turn's choices, the game-end reports and the relays.
#include "tools/server/BattleRoom.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "support/server/PlainFrameClient.h"

namespace ballpark::test {
namespace {

using server::BattleRoom;
using server::PacketBody;
using Bytes = std::vector<std::uint8_t>;

// A seat's user: plain frames out, the room's frames in.
using SeatClient = PlainFrameClient;

using Frames = std::vector<std::pair<std::uint16_t, Bytes>>;
Bytes Id(std::uint32_t matchId = 7001) { return PacketBody().U32(matchId).bytes; }
Bytes WithId(const Bytes& rest) {
    Bytes b = Id();
    b.insert(b.end(), rest.begin(), rest.end());
    return b;
}

class BattleRoomTest : public ::testing::Test {
protected:
    BattleRoom room{std::chrono::seconds(30)};
    SeatClient away{room.Seat(0).port()};
    SeatClient home{room.Seat(1).port()};

    // Both connected, each with its connection index, before the room is asked anything.
    void SetUp() override {
        away.Send(1, {});
        EXPECT_EQ(away.Drain(), (Frames{{2, PacketBody().U32(70).U8(1).bytes}}));
        home.Send(1, {});
        EXPECT_EQ(home.Drain(), (Frames{{2, PacketBody().U32(71).U8(1).bytes}}));
    }
};

TEST_F(BattleRoomTest, TheFieldersOrderPicksTheTurnNoticeAndARepeatedRequestGetsItsNoticeAgain) {
    const Bytes aim = PacketBody().F32(0.25f).F32(0.5f).U32(3).U32(12).U32(100002).U8(2).bytes;
    const struct {
        std::uint8_t order;
        Frames both;  // what each side receives once both strategies are in
    } turns[] = {
        {1, {{5077, {1}}}}, {2, {{5077, {2}}}}, {3, {{5077, {3}}}}, {4, {{5079, {}}}}, {0, {{5074, {}}}},
    };
    for (const auto& turn : turns) {
        SCOPED_TRACE(static_cast<int>(turn.order));
        away.Send(5066, Id());
        EXPECT_EQ(away.Drain(), (Frames{{5067, {}}})) << "one side ready: no notice";
        home.Send(5066, Id());
        EXPECT_EQ(home.Drain(), (Frames{{5067, {}}, {5068, {}}}));
        EXPECT_EQ(away.Drain(), (Frames{{5068, {}}}));
        // The watchdog's resend: the notice again, to the one that asked only.
        away.Send(5066, Id());
        EXPECT_EQ(away.Drain(), (Frames{{5067, {}}, {5068, {}}}));
        EXPECT_EQ(home.Drain(), Frames{});

        const Bytes strategy = {1, 0, 0, 0, 0, 0, 0};
        away.Send(5069, WithId(strategy));
        EXPECT_EQ(away.Drain(), (Frames{{5070, {}}}));
        EXPECT_EQ(home.Drain(), (Frames{{5071, strategy}}));
        home.Send(5072, WithId({turn.order}));
        Frames answered = {{5073, {}}};
        answered.insert(answered.end(), turn.both.begin(), turn.both.end());
        EXPECT_EQ(home.Drain(), answered);
        EXPECT_EQ(away.Drain(), turn.both);
    }
    // The pitch of the last turn: D's aim to both, and to a repeat again.
    home.Send(5075, WithId(aim));
    EXPECT_EQ(home.Drain(), (Frames{{5076, {}}, {5080, aim}}));
    EXPECT_EQ(away.Drain(), (Frames{{5080, aim}}));
    home.Send(5075, WithId(aim));
    EXPECT_EQ(home.Drain(), (Frames{{5076, {}}, {5080, aim}}));
    EXPECT_EQ(away.Drain(), Frames{});
}

TEST_F(BattleRoomTest, EachSideGetsItsResultWhenTheReportsAgreeElseTheObjection) {
    room.SetGameEndPoints(0, 100, 10);
    away.Send(5109, WithId({0, 2}));
    EXPECT_EQ(away.Drain(), Frames{}) << "the other report is awaited";
    home.Send(5109, WithId({1, 2}));
    EXPECT_EQ(away.Drain(), (Frames{{5110, PacketBody().U8(0).U32(0).U8(0).U32(100).U32(10).U8(0).bytes}}));
    EXPECT_EQ(home.Drain(), (Frames{{5110, PacketBody().U8(0).U32(0).U8(1).U32(0).U32(0).U8(0).bytes}}));

    // An event match's reports the same way: its notice carries only the result.
    BattleRoom event{std::chrono::seconds(30)};
    SeatClient ea{event.Seat(0).port()}, eh{event.Seat(1).port()};
    const Bytes eventReport = {1, 12, 0, 0, 0};  // the event flag and the event league level
    for (auto [seat, result] : {std::pair{&ea, std::uint8_t{2}}, std::pair{&eh, std::uint8_t{2}}}) {
        Bytes report = WithId(eventReport);
        report.push_back(result);
        seat->Send(5111, report);
    }
    EXPECT_EQ(ea.Drain(), (Frames{{5112, PacketBody().U8(0).U32(0).U8(2).bytes}}));
    EXPECT_EQ(eh.Drain(), (Frames{{5112, PacketBody().U8(0).U32(0).U8(2).bytes}}));

    BattleRoom disputed{std::chrono::seconds(30)};
    SeatClient a{disputed.Seat(0).port()}, h{disputed.Seat(1).port()};
    a.Send(1, {});
    h.Send(1, {});
    a.Drain();
    h.Drain();
    a.Send(5109, WithId({0, 2}));
    h.Send(5109, WithId({0, 2}));
    const Frames objection = {{5110, {1, 0, 0, 0, 0, 0}}};
    EXPECT_EQ(a.Drain(), objection);
    EXPECT_EQ(h.Drain(), objection);
}

TEST_F(BattleRoomTest, ALeagueMatchsBallsFollowTheGradeTableAndTheGameEndCarriesThem) {
    const std::vector<server::LeagueGrade> grades = server::ReadLeagueGrades(BALLPARK_SOURCE_DIR "/assets");
    ASSERT_GE(grades.size(), 3u);
    struct Case {
        std::uint32_t before;
        std::uint8_t result;
        std::uint32_t after;
    };
    // Grade 1 holds 0-99 (a win +10, a loss -0), grade 2 100-249 (+10, -3), grade 3 250-449 (+10, -5).
    for (const Case& c : {Case{245, 0, 255}, Case{245, 1, 242}, Case{101, 1, 98}, Case{2, 1, 2}, Case{260, 1, 255},
                          Case{245, 2, 245}, Case{99999999, 0, 99999999 + 10}})
        EXPECT_EQ(server::BallsAfter(grades, c.before, c.result), c.after) << c.before << " result " << int{c.result};

    room.SetGameEndPoints(0, 100, 10);
    room.SetLeagueBalls(245, grades);
    away.Send(5109, WithId({0, 2}));
    home.Send(5109, WithId({1, 2}));
    EXPECT_EQ(away.Drain(), (Frames{{5110, PacketBody().U8(0).U32(0).U8(0).U32(100).U32(255).U8(0).bytes}}));
    EXPECT_EQ(home.Drain(), (Frames{{5110, PacketBody().U8(0).U32(0).U8(1).U32(0).U32(242).U8(0).bytes}}));
}

TEST_F(BattleRoomTest, LeadsFormationsEmoticonsPlayActionsAndPingsReachTheOtherSide) {
    away.Send(5121, {1});
    home.Send(5119, PacketBody().U32(100003).bytes);
    away.Send(5123, {4});
    EXPECT_EQ(home.Drain(), (Frames{{5122, {1}}, {5124, {4}}}));
    EXPECT_EQ(away.Drain(), (Frames{{5120, PacketBody().U32(100003).bytes}}));
    // A runner's decision in the live play (action, role, result, clock) goes over as it is: the
    // other client's runner waits for it.
    const Bytes action = {2, 10, 1, 0x00, 0x00, 0xA0, 0x40};
    away.Send(5125, action);
    EXPECT_EQ(home.Drain(), (Frames{{5126, action}}));
    EXPECT_TRUE(away.Drain().empty());

    const Bytes t = {0x00, 0x00, 0x80, 0x3F};
    away.Send(5137, WithId(t));
    EXPECT_EQ(home.Drain(), (Frames{{5138, t}}));
    home.Send(5139, WithId(t));
    EXPECT_EQ(away.Drain(), (Frames{{5140, t}}));
    away.Send(5135, WithId(t));
    EXPECT_EQ(away.Drain(), (Frames{{5136, t}}));
}

TEST_F(BattleRoomTest, TheRoadWaitsForBothAndBothSkipVotesEndTheScene) {
    room.SetScenes(1005, 3, 1006, 4);
    away.Send(5051, Id());
    EXPECT_EQ(away.Drain(), (Frames{{5052, {}}}));
    home.Send(5051, Id());
    const Frames scene = {{5056, PacketBody().U32(1005).U8(3).bytes}};
    EXPECT_EQ(home.Drain(), (Frames{{5052, {}}, scene[0]}));
    EXPECT_EQ(away.Drain(), scene);
    away.Send(5053, Id());
    EXPECT_EQ(away.Drain(), (Frames{{5054, {0}}, {5055, {1, 0}}}));
    EXPECT_EQ(home.Drain(), (Frames{{5055, {1, 0}}}));
    home.Send(5053, Id());
    EXPECT_EQ(home.Drain(), (Frames{{5054, {0}}, {5055, {1, 1}}, {5063, {}}}));
    EXPECT_EQ(away.Drain(), (Frames{{5055, {1, 1}}, {5063, {}}}));
    // A scene's end after the skip ended it brings the start again, to the one that sent it.
    away.Send(5061, {});
    EXPECT_EQ(away.Drain(), (Frames{{5063, {}}}));
    EXPECT_EQ(home.Drain(), Frames{});

    away.Send(5064, Id());
    home.Send(5064, Id());
    EXPECT_EQ(away.Drain(), (Frames{{5057, PacketBody().U32(1006).U8(4).bytes}}));
    EXPECT_EQ(home.Drain(), (Frames{{5057, PacketBody().U32(1006).U8(4).bytes}}));
    away.Send(5062, {});
    home.Send(5062, {});
    EXPECT_EQ(away.Drain(), (Frames{{5065, {}}}));
    EXPECT_EQ(home.Drain(), (Frames{{5065, {}}}));
}

TEST_F(BattleRoomTest, ALostSeatReconnectsWithItsOldIndexGetsTheRoomsStatusThenWhatItMissed) {
    // Lost while loading: the other side hears of it; a reconnect naming another index is refused.
    home.Send(5051, Id());
    EXPECT_EQ(home.Drain(), (Frames{{5052, {}}}));
    room.DropConnection(0);
    EXPECT_EQ(home.Drain(), (Frames{{5012, {}}}));
    SeatClient away2{room.Seat(0).port()};
    away2.Send(1, {});
    EXPECT_EQ(away2.Drain(), (Frames{{2, PacketBody().U32(72).U8(1).bytes}}));
    away2.Send(150, PacketBody().U32(71).U32(5).bytes);
    EXPECT_EQ(away2.Drain(), (Frames{{151, {1, 0}}}));
    EXPECT_TRUE(room.Lost(0));
    away2.Send(150, PacketBody().U32(70).U32(5).bytes);
    EXPECT_EQ(away2.Drain(), (Frames{{151, {0, 4}}}));
    EXPECT_EQ(home.Drain(), (Frames{{5013, {}}}));
    away2.Send(5051, Id());
    EXPECT_EQ(away2.Drain(), (Frames{{5052, {}}, {5056, PacketBody().U32(1).U8(0).bytes}}));
    EXPECT_EQ(home.Drain(), (Frames{{5056, PacketBody().U32(1).U8(0).bytes}}));

    // Lost in the first scene: what the room sends it meanwhile waits and follows the answer in
    // order; with the other side lost too, the status is the scene's lost form.
    room.DropConnection(1);
    EXPECT_EQ(away2.Drain(), (Frames{{5012, {}}}));
    away2.Send(5123, WithId({3}));
    away2.Send(5053, Id());
    EXPECT_EQ(away2.Drain(), (Frames{{5054, {0}}, {5055, {1, 0}}}));
    room.DropConnection(0);
    SeatClient away3{room.Seat(0).port()};
    away3.Send(1, {});
    away3.Send(150, PacketBody().U32(72).U32(5).bytes);
    EXPECT_EQ(away3.Drain(), (Frames{{2, PacketBody().U32(74).U8(1).bytes}, {151, {0, 14}}}));
    SeatClient home2{room.Seat(1).port()};
    home2.Send(1, {});
    home2.Send(150, PacketBody().U32(71).U32(6).bytes);
    EXPECT_EQ(home2.Drain(), (Frames{{2, PacketBody().U32(73).U8(1).bytes}, {151, {0, 6}}, {5124, WithId({3})},
                                     {5055, {1, 0}}}));
    EXPECT_EQ(away3.Drain(), (Frames{{5013, {}}}));
    EXPECT_FALSE(room.Lost(0));
    EXPECT_FALSE(room.Lost(1));
}

}  // namespace
}  // namespace ballpark::test
