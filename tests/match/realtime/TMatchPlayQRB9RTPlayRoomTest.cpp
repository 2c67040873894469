// Two clients of one real-time match in one process, each in a client context of its own (its
// registries, network client, clocks and random source), on real connections through the battle
// server double's room on 127.0.0.1: the pre-game road to the top of the ninth, and one pitch from
// both sides up to the throw.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/loop/PlayerLoop.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/ClientContext.h"
#include "foundation/NotBuilt.h"
#include "match/physics/DefenceCommandParam.h"
#include "match/team/TBAETeam.h"
#include "net/PACKET_TYPE.h"
#include "support/match/RTPlayModeFixture.h"
#include "tools/server/BattleRoom.h"

namespace ballpark::test {
namespace {

using S = TMATCHPLAYER_STATE;
using P = PACKET_TYPE;

uint16_t Id(P type) { return static_cast<uint16_t>(type); }

// One client: the mode fixture in its own context, the server's packets dispatched to its mode, and
// the state time it spent in each state it left, in order.
class RTPlaySide : public RTPlayModeFixture {
public:
    void TestBody() override {}

    void Start(GameServerDouble& seat, bool bHome) {
        battle = &seat;
        userHome = bHome;
        SetUp();
        if (HasFatalFailure()) return;
        dispatch.onPacket = [this](const RecordingPacketInterface::Packet& p) {
            mode->OnProcessPacket(static_cast<P>(p.type));
        };
        entered = match->MD_STATE();
    }
    // One frame (the connection drained, the packets dispatched) and one step of the match; false
    // once the match stopped at a state that is not built.
    bool Frame() {
        if (stopped) return false;
        engine::PlayerLoop::RunFrame();
        try {
            match->Update();
        } catch (const NotBuilt& e) {
            stopped = true;
            notBuilt = e.what();
        }
        if (match->MD_STATE() != entered) {
            left.push_back({entered, stateTime});
            entered = match->MD_STATE();
            stateTime = 0.0f;
        } else {
            stateTime += R27_GLOBAL::UPDATE_TIME();
        }
        return !stopped;
    }
    // The state time spent in the states from `from` (included) to `to` (excluded) the first time
    // the road passed them.
    float TimeBetween(S from, S to) const {
        float total = 0.0f;
        bool in = false;
        for (const auto& [state, time] : left) {
            if (state == from) in = true;
            if (state == to) return total;
            if (in) total += time;
        }
        ADD_FAILURE() << "the road never went from " << Enum<S>::ToString(from) << " to " << Enum<S>::ToString(to);
        return -1.0f;
    }
    bool Passed(S state) const {
        for (const auto& [s, time] : left)
            if (s == state) return true;
        return entered == state;
    }

    S entered = S::eTPS_NONE;
    float stateTime = 0.0f;
    std::vector<std::pair<S, float>> left;
    bool stopped = false;
    std::string notBuilt;
};

class RTPlayRoomTest : public ::testing::Test {
protected:
    static constexpr int kAway = 0, kHome = 1;

    void SetUp() override {
        for (int seat : {kAway, kHome}) {
            ClientContext::Scope scope(context[seat]);
            side[seat] = std::make_unique<RTPlaySide>();
            side[seat]->Start(room.Seat(seat), seat == kHome);
            ASSERT_FALSE(HasFatalFailure());
        }
    }
    void TearDown() override {
        for (int seat : {kAway, kHome}) {
            if (!side[seat]) continue;
            ClientContext::Scope scope(context[seat]);
            side[seat]->TearDown();
            side[seat].reset();
        }
        room.Stop();
    }

    // Frames of both clients in turn, each with its context current, until the condition holds
    // (checked with neither context current) or the wall-time limit passes; a hook may act on a
    // client in its context before its frame.
    bool Run(const std::function<bool()>& until, const std::function<void(int, RTPlaySide&)>& act = {},
             std::chrono::seconds limit = std::chrono::seconds(20)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!until()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            bool moved = false;
            for (int seat : {kAway, kHome}) {
                ClientContext::Scope scope(context[seat]);
                if (act) act(seat, *side[seat]);
                const S before = side[seat]->entered;
                side[seat]->Frame();
                moved = moved || side[seat]->entered != before;
            }
            // A client that waits for the room lets the loopback traffic move.
            if (!moved) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
    bool BothIn(S state) const { return side[kAway]->entered == state && side[kHome]->entered == state; }
    template <class Fn>
    auto In(int seat, Fn&& fn) {
        ClientContext::Scope scope(context[seat]);
        return fn(*side[seat]);
    }

    server::BattleRoom room;
    ClientContext context[2];
    std::unique_ptr<RTPlaySide> side[2];
};

TEST_F(RTPlayRoomTest, BothClientsPassTheRoadInStepAndThrowTheSamePitchOfTheFielder) {
    // The road: the load-ready of both brings the scene notice, the scene's end of both the top of
    // the ninth.
    ASSERT_TRUE(Run([&] { return BothIn(S::eTPS_QRB9_RTPLAY_TURN_PREPARE); })) << Enum<S>::ToString(side[0]->entered)
                                                                             << " " << Enum<S>::ToString(side[1]->entered);
    for (int seat : {kAway, kHome}) {
        SCOPED_TRACE(seat);
        const RTPlaySide& c = *side[seat];
        EXPECT_EQ(room.Seat(seat).Count(Id(P::R_BSERVER_RTPLAY_LOAD_READY)), 1u);
        EXPECT_EQ(room.Notices(seat, Id(P::N_BSERVER_RTPLAY_DIRECTOR_UID1)).size(), 1u);
        // From the scene notice to the scene: 0.2 + 5 + 1.5 + 0.5 + 1.5 s of state time, one state a step.
        EXPECT_NEAR(c.TimeBetween(S::eTPS_QRB9_RTPLAY_START_PREPARE, S::eTPS_QRB9_DIRECTOR1_PLAY), 8.7f,
                    6 * R27_GLOBAL::UPDATE_TIME() + 1e-3f);
        EXPECT_TRUE(c.Passed(S::eTPS_QRB9_RTPLAY_FIRST_TRANSITION_OUT));
        // Each sends its scene's end 3 s after the scene played out.
        EXPECT_NEAR(c.TimeBetween(S::eTPS_QRB9_DIRECTOR1_PLAY_END, S::eTPS_QRB9_DIRECTOR1_PLAY_END_WAIT), 3.0f,
                    2 * R27_GLOBAL::UPDATE_TIME() + 1e-3f);
        EXPECT_EQ(room.Seat(seat).Count(Id(P::R_BSERVER_RTPLAY_DIRECTOR1_COMPLETE)), 1u);
        EXPECT_EQ(room.Notices(seat, Id(P::N_BSERVER_RTPLAY_INGAME_START1)).size(), 1u);
        EXPECT_TRUE(c.Passed(S::eTPS_QRB9_RTPLAY_PITCHER_APP));
        EXPECT_EQ(In(seat, [](RTPlaySide& s) { return s.Play().CURR_INNING(); }), 16);
        EXPECT_EQ(In(seat, [](RTPlaySide& s) { return s.Play().IsMyTeamAttack(); }), seat == kAway);
    }

    // One pitch: the turn ready of both brings the strategy turn; A is ready, D lets its limit pass.
    ASSERT_TRUE(Run([&] { return side[kAway]->Passed(S::eTPS_QRB9_RTPLAY_STRATEGY_TURN) &&
                                 side[kHome]->Passed(S::eTPS_QRB9_RTPLAY_STRATEGY_TURN); }));
    ASSERT_TRUE(Run([&] { return side[kAway]->stopped && side[kHome]->stopped; },
                    [&](int seat, RTPlaySide& c) {
                        if (seat == kAway && c.entered == S::eTPS_QRB9_RTPLAY_STRATEGY_TURN)
                            c.mode->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_ACTION_STB_READY));
                    }));
    EXPECT_EQ(room.Seat(kAway).Count(Id(P::R_BSERVER_RTPLAY_ATTACK_TURN_COMPLETE)), 1u);
    EXPECT_EQ(room.Notices(kHome, Id(P::D_BSERVER_RTPLAY_ATTACK_TURN_COMPLETE)).size(), 1u);
    const auto order = room.Seat(kHome).Received(Id(P::R_BSERVER_RTPLAY_DEFENCE_STURN_COMPLETE));
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(order[0].body.back(), 0);
    EXPECT_TRUE(side[kHome]->Passed(S::eTPS_QRB9_RTPLAY_THROWPOS_TURN));
    EXPECT_TRUE(side[kAway]->Passed(S::eTPS_QRB9_RTPLAY_THROWPOS_WAIT));
    EXPECT_FALSE(side[kAway]->Passed(S::eTPS_QRB9_RTPLAY_THROWPOS_TURN));
    EXPECT_EQ(room.Seat(kHome).Count(Id(P::R_BSERVER_RTPLAY_THROWPOS_TURN_COMPLETE)), 1u);
    EXPECT_EQ(room.Seat(kAway).Count(Id(P::R_BSERVER_RTPLAY_THROWPOS_TURN_COMPLETE)), 0u);

    // Both are in the throw, which the pitch exchange builds, with the pitch D released.
    struct Pitch {
        float x, y;
        int32_t type, typeID;
        uint32_t formation;
        PITCHER_RELEASE release;
        bool operator==(const Pitch&) const = default;
    };
    Pitch pitch[2];
    for (int seat : {kAway, kHome}) {
        SCOPED_TRACE(seat);
        EXPECT_EQ(side[seat]->entered, S::eTPS_QRB9_RTPLAY_THROW_START);
        EXPECT_NE(side[seat]->notBuilt, "");
        pitch[seat] = In(seat, [](RTPlaySide& s) {
            TBParameter& p = s.Param();
            return Pitch{p.PITCH_POS().x, p.PITCH_POS().y, p.BALL_TYPE(), p.BALL_TYPE_ID(),
                         static_cast<uint32_t>(p.DFS_COMMAND_PARAM().FORMATION()), p.PITCH_RELEASE()};
        });
    }
    EXPECT_EQ(pitch[kAway], pitch[kHome]);
    const auto aim = room.Seat(kHome).Received(Id(P::R_BSERVER_RTPLAY_THROWPOS_TURN_COMPLETE))[0].body;
    const auto sent = room.Notices(kAway, Id(P::N_BSERVER_RTPLAY_THROWBALL_TURN_START));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], std::vector<uint8_t>(aim.begin() + 4, aim.end()));
    EXPECT_EQ(room.Notices(kHome, Id(P::N_BSERVER_RTPLAY_THROWBALL_TURN_START)), sent);
}

}  // namespace
}  // namespace ballpark::test
