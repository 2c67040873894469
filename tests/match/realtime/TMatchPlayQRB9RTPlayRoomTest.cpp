// Two clients of one real-time match in one process, each in a client context of its own (its
// registries, network client, clocks and random source), on real connections through the battle
// server double's room on 127.0.0.1: the pre-game road to the top of the ninth, one pitch from both
// sides up to the throw, and whole matches played by the auto-player on both sides.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iomanip>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/loop/PlayerLoop.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/ClientContext.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "match/framework/MatchRecordBuilder.h"
#include "match/modes/ActionPlayAutoPlayer.h"
#include "presentation/animation/UmpireManager.h"
#include "match/physics/DefenceCommandParam.h"
#include "cards/PlayerCard.h"
#include "match/players/TBAEPlayer.h"
#include "match/realtime/RTPlayManager.h"
#include "match/realtime/RTPlayTurnResult.h"
#include "match/team/TBAETeam.h"
#include "net/NetworkClient.h"
#include "net/PACKET_TYPE.h"
#include "net/PacketWriter.h"
#include "net/TPClientNetwork.h"
#include "presentation/TestStadium.h"
#include "support/match/RTPlayModeFixture.h"
#include "support/match/RTPlaySide.h"
#include "tools/server/BattleRoom.h"

namespace ballpark::test {
namespace {

using S = TMATCHPLAYER_STATE;
using P = PACKET_TYPE;

uint16_t Id(P type) { return static_cast<uint16_t>(type); }

class RTPlayRoomTest : public ::testing::Test {
protected:
    static constexpr int kAway = 0, kHome = 1;
    static constexpr uint32_t kSeed = 2718;
    static constexpr double kFrameStep = 0.02;

    void SetUp() override {
        for (int seat : {kAway, kHome}) {
            ClientContext::Scope scope(context[seat]);
            engine::Random::InitState(kSeed + static_cast<uint32_t>(seat));
            // Each client's clock steps with its frames, so its watchdog counts frames, not the
            // machine's speed.
            engine::Time::UseVirtualClock(kFrameStep);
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
    // (checked with neither context current); a hook may act on a client in its context before its
    // frame. A run that stops moving (neither client enters a state for `stall` of wall time: a side
    // waits for what never comes) or outlasts its limit fails, naming where each side stands.
    bool Run(const std::function<bool()>& until, const std::function<void(int, RTPlaySide&)>& act = {},
             std::chrono::seconds limit = std::chrono::seconds(20), std::chrono::seconds stall = std::chrono::seconds(30)) {
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        auto moved = start;
        while (!until()) {
            const auto now = Clock::now();
            if (now - moved >= stall || now - start >= limit) {
                ADD_FAILURE() << (now - moved >= stall ? "the match stopped moving: no state entered for "
                                                       : "the run outlasted its limit of ")
                              << std::chrono::duration_cast<std::chrono::seconds>(now - moved >= stall ? now - moved : now - start).count()
                              << " s; " << Where(kAway) << "; " << Where(kHome);
                return false;
            }
            bool entered = false;
            for (int seat : {kAway, kHome}) {
                ClientContext::Scope scope(context[seat]);
                if (act) act(seat, *side[seat]);
                const S before = side[seat]->entered;
                side[seat]->Frame();
                entered = entered || side[seat]->entered != before;
            }
            if (entered) moved = Clock::now();
            // A client that waits for the room lets the loopback traffic move.
            if (!entered) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
    // Where a side stands: its state and the state time it has spent there, whether its match
    // stopped on an error, and whether the room holds it lost.
    std::string Where(int seat) const {
        const RTPlaySide& c = *side[seat];
        std::ostringstream where;
        where << (seat == kAway ? "away" : "home") << " in " << Enum<S>::ToString(c.entered) << " for " << std::fixed
              << std::setprecision(1) << c.stateTime << " s";
        if (c.stopped) where << ", stopped on \"" << c.error << "\"";
        if (room.Lost(seat)) where << ", lost to the room";
        return where.str();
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
    ASSERT_TRUE(Run([&] { return BothIn(S::eTPS_QRB9_RTPLAY_TURN_PREPARE); }));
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
    ASSERT_TRUE(Run([&] { return side[kAway]->Passed(S::eTPS_QRB9_RTPLAY_THROW_START) &&
                                 side[kHome]->Passed(S::eTPS_QRB9_RTPLAY_THROW_START); },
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

    // Both throw the pitch D released.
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
        EXPECT_EQ(side[seat]->error, "");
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

TEST_F(RTPlayRoomTest, AConnectionLostInTheFirstSceneComesBackWithTheSceneStatusAndAStrangeIndexIsRefused) {
    ASSERT_TRUE(Run([&] { return side[kHome]->entered == S::eTPS_QRB9_DIRECTOR1_PLAY; }));
    room.DropConnection(kHome);
    EXPECT_TRUE(room.Lost(kHome));
    ASSERT_TRUE(Run([&] { return BothIn(S::eTPS_QRB9_RTPLAY_TURN_PREPARE); }));
    EXPECT_EQ(room.Notices(kHome, 151), (std::vector<std::vector<uint8_t>>{{0, 6}}));
    EXPECT_EQ(room.Notices(kAway, Id(P::E_BSERVER_MATCH_LOST)).size(), 1u);
    EXPECT_EQ(room.Notices(kAway, Id(P::E_BSERVER_MATCH_LOST_RECOVER)).size(), 1u);
    for (int seat : {kAway, kHome}) EXPECT_EQ(room.Notices(seat, Id(P::N_BSERVER_RTPLAY_INGAME_START1)).size(), 1u);

    // A reconnect request naming a connection the seat never had is refused, and the other side
    // hears nothing of it.
    In(kAway, [](RTPlaySide&) {
        PacketWriter* w = NetworkClient::WRITER();
        w->PacketPrepare(PACKET_TYPE::R_CLIENT_RECONNECT, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
        w->Write(99u);
        w->Write(0u);
        return w->PacketEnd();
    });
    ASSERT_TRUE(Run([&] { return !room.Notices(kAway, 151).empty(); }));
    EXPECT_EQ(room.Notices(kAway, 151), (std::vector<std::vector<uint8_t>>{{1, 0}}));
    EXPECT_EQ(room.Notices(kHome, Id(P::E_BSERVER_MATCH_LOST_RECOVER)).size(), 0u);
}

TEST_F(RTPlayRoomTest, ARoomThatGoesSilentEndsTheMatchWithMatchError13AndItsPopup) {
    // From the first pitch on the room sends no strategy turn: each client asks again once when its
    // watchdog runs out, and gives the match up when it runs out again.
    for (int seat : {kAway, kHome}) room.Hold(seat, Id(P::N_BSERVER_RTPLAY_STRATEGY_TURN));
    ASSERT_TRUE(Run([&] {
        for (int seat : {kAway, kHome})
            if (side[seat]->services.With("REQ_BSERVER_MATCH_ERROR").empty()) return false;
        return true;
    }, {}, std::chrono::seconds(60)));
    for (int seat : {kAway, kHome}) {
        SCOPED_TRACE(seat);
        EXPECT_EQ(side[seat]->services.With("REQ_BSERVER_MATCH_ERROR"), std::vector<std::string>{"REQ_BSERVER_MATCH_ERROR 13"});
        EXPECT_EQ(side[seat]->services.With("ShowPopup").size(), 1u);
        EXPECT_EQ(room.Seat(seat).Count(Id(P::R_BSERVER_RTPLAY_TURN_READY)), 2u);
        EXPECT_EQ(side[seat]->error, "");
    }
    // The notice, and the same notice again for the repeated request, never went out.
    EXPECT_EQ(room.HeldCount(kAway), 2u);
}

// A whole match played by the auto-player on both sides: the trace of the plate appearances as the
// away side saw them, and what the two clients and the room ended with.
struct MatchOutcome {
    std::vector<std::string> lines;
    // The away side's plate appearances with the runners on base when their last pitch began.
    std::vector<std::pair<PLATE_APPEARANCE_LINE, int>> plays;
    int awayScore[2] = {0, 0}, homeScore[2] = {0, 0};
    int agreed = 0, differed = 0;
    std::size_t turnResults = 0, mismatches = 0;
    std::vector<uint8_t> endResult[2];
    bool passed[2][4] = {};
    int agreedBy[2] = {0, 0};
};

class RTPlayWholeMatchTest : public RTPlayRoomTest {
protected:
    static std::string Line(const PLATE_APPEARANCE_LINE& l) {
        return std::to_string(l.inning) + " " + std::to_string(l.batterCardID) + " " + Enum<SI_RESULT>::ToString(l.siResult) +
               " " + Enum<TURN_RESULT>::ToString(l.turnResult) + " " + std::to_string(l.outs) + " " +
               std::to_string(l.awayScore) + "-" + std::to_string(l.homeScore);
    }
    // The runners on first, second and third in the snapshot of the current turn's start (the
    // calling client's context current).
    static int RunnersAtTurnStart() {
        const RTPlayManager* rt = TINFO::RTPLAY();
        if (!rt) return -1;
        const auto& ids = rt->RTPLAY_MY_TURN_START().m_RunnerUID;
        return static_cast<int>(std::count_if(ids.begin() + 1, ids.end(), [](uint32_t id) { return id != 0; }));
    }
    bool Ended(int seat) const {
        const RTPlaySide& c = *side[seat];
        return c.stopped || c.Passed(S::eTPS_QRB9_RTPLAY_GAME_END) || c.Passed(S::eTPS_QRB9_REPLAY_PLAY);
    }
    MatchOutcome PlayWholeMatch() {
        MatchOutcome out;
        for (int seat : {kAway, kHome}) side[seat]->autoPlay = true;
        const bool ended = Run([&] { return Ended(kAway) && Ended(kHome); },
                               [&](int seat, RTPlaySide& c) {
                                   if (during) during(seat, c);
                                   if (seat != kAway) return;
                                   for (const PLATE_APPEARANCE_LINE& l : c.mode->TakeTurnLines()) {
                                       out.lines.push_back(Line(l));
                                       out.plays.emplace_back(l, RunnersAtTurnStart());
                                   }
                               },
                               std::chrono::seconds(100));
        EXPECT_TRUE(ended);
        for (int seat : {kAway, kHome}) {
            SCOPED_TRACE(seat);
            EXPECT_EQ(side[seat]->error, "");
            In(seat, [&](RTPlaySide& c) {
                out.awayScore[seat] = c.Play().AWAY_TEAM()->TOTAL_SCORE();
                out.homeScore[seat] = c.Play().HOME_TEAM()->TOTAL_SCORE();
                out.agreed += c.mode->TURN_RESULTS_AGREED();
                out.differed += c.mode->TURN_RESULTS_DIFFERED();
                return 0;
            });
            const S marks[4] = {S::eTPS_QRB9_DIRECTOR1_PLAY, S::eTPS_QRB9_DIRECTOR2_PLAY, S::eTPS_QRB9_RTPLAY_CHANGE_INNING,
                                S::eTPS_QRB9_REPLAY_PLAY};
            for (int i = 0; i < 4; ++i) out.passed[seat][i] = side[seat]->Passed(marks[i]);
            out.agreedBy[seat] = In(seat, [](RTPlaySide& c) { return c.mode->TURN_RESULTS_AGREED(); });
            out.turnResults += room.Seat(seat).Count(Id(P::R_BSERVER_RTPLAY_TURN_RESULT));
            out.mismatches += room.Seat(seat).Count(Id(P::R_BSERVER_RTPLAY_TURN_RESULT_MISS_MATCH));
            const auto ends = room.Notices(seat, Id(P::N_BSERVER_RTPLAY_GAME_END));
            if (!ends.empty()) out.endResult[seat] = ends.back();
        }
        return out;
    }
    // Acts on a client before each of its frames while the whole match plays.
    std::function<void(int, RTPlaySide&)> during;

    // The away side bats first. Waiting for its second pitch notice it loses its connection; the
    // room holds that notice to it from the start of the turn and lets it go either after the loss (it
    // waits in the room and follows the reconnection's answer) or just before it (it arrives on the
    // old connection, and the away side plays the pitch out while it is away: the room refuses its new
    // connections until it has begun the next turn, so all its batter did is built with no connection).
    MatchOutcome PlayWithALostConnection(bool bNoticeBeforeTheLoss) {
        enum class Step { Turn, Held, Released, Away, Back };
        Step step = Step::Turn;
        during = [&, bNoticeBeforeTheLoss](int seat, RTPlaySide& c) {
            if (seat != kAway) return;
            int waits = 0;
            for (const auto& [state, time] : c.left) waits += state == S::eTPS_QRB9_RTPLAY_THROWPOS_WAIT;
            const uint16_t pitch = Id(P::N_BSERVER_RTPLAY_THROWBALL_TURN_START);
            switch (step) {
                case Step::Turn:
                    // The second turn: the notice can come only after this side's strategy.
                    if (waits < 1 || c.entered != S::eTPS_QRB9_RTPLAY_TURN_PREPARE) return;
                    room.Hold(kAway, pitch);
                    step = Step::Held;
                    return;
                case Step::Held:
                    if (c.entered != S::eTPS_QRB9_RTPLAY_THROWPOS_WAIT) return;
                    if (!bNoticeBeforeTheLoss) {
                        room.DropConnection(kAway);
                        room.Release(kAway);
                        dropped = true;
                        step = Step::Back;
                    } else if (room.HeldCount(kAway) == 1) {
                        room.Release(kAway);
                        step = Step::Released;
                    }
                    return;
                case Step::Released:
                    if (c.entered == S::eTPS_QRB9_RTPLAY_THROWPOS_WAIT) return;
                    room.Seat(kAway).RefuseConnections(true);
                    room.DropConnection(kAway);
                    dropped = true;
                    step = Step::Away;
                    return;
                case Step::Away:
                    if (c.entered != S::eTPS_QRB9_RTPLAY_TURN_PREPARE) return;
                    room.Seat(kAway).RefuseConnections(false);
                    step = Step::Back;
                    return;
                case Step::Back: return;
            }
        };
        MatchOutcome m = PlayWholeMatch();
        during = {};
        EXPECT_EQ(step, Step::Back);
        return m;
    }
    // What the lost side, its reconnection and the other side saw.
    void ExpectTheMatchWentOnAlike(const MatchOutcome& m) {
        ASSERT_TRUE(dropped);
        const auto requests = room.Seat(kAway).Received(150);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].connection, 2);
        EXPECT_EQ(server::BodyReader(requests[0].body).U32(), server::BattleRoom::kFirstConIndex);
        EXPECT_EQ(room.Notices(kAway, 151), (std::vector<std::vector<uint8_t>>{{0, 9}}));
        EXPECT_EQ(In(kAway, [](RTPlaySide&) { return NetworkClient::CLIENT()->GetConIndex(); }),
                  server::BattleRoom::ConIndexOf(kAway, 2));
        EXPECT_EQ(room.Notices(kHome, Id(P::E_BSERVER_MATCH_LOST)).size(), 1u);
        EXPECT_EQ(room.Notices(kHome, Id(P::E_BSERVER_MATCH_LOST_RECOVER)).size(), 1u);
        EXPECT_FALSE(room.Lost(kAway));
        EXPECT_EQ(m.awayScore[kAway], m.awayScore[kHome]);
        EXPECT_EQ(m.homeScore[kAway], m.homeScore[kHome]);
        EXPECT_EQ(m.mismatches, 0u);
        for (int seat : {kAway, kHome}) {
            ASSERT_GE(m.endResult[seat].size(), 6u);
            EXPECT_EQ(m.endResult[seat][0], 0);
        }
    }
    bool dropped = false;
};

TEST_F(RTPlayWholeMatchTest, BothClientsPlayTheMatchToItsEndAndAgreeOnEveryTurnResult) {
    const MatchOutcome m = PlayWholeMatch();
    ASSERT_FALSE(HasFailure());
    for (int seat : {kAway, kHome}) {
        SCOPED_TRACE(seat);
        for (bool passed : m.passed[seat]) EXPECT_TRUE(passed);
        // Each side fielded a half-inning and took the batting side's results there.
        EXPECT_GT(m.agreedBy[seat], 0);
    }
    EXPECT_EQ(m.awayScore[kAway], m.awayScore[kHome]);
    EXPECT_EQ(m.homeScore[kAway], m.homeScore[kHome]);
    // Every turn result the batting side sent was the fielding side's own.
    EXPECT_GT(m.turnResults, 0u);
    EXPECT_EQ(static_cast<std::size_t>(m.agreed), m.turnResults);
    EXPECT_EQ(m.differed, 0);
    EXPECT_EQ(m.mismatches, 0u);
    // The room's game end: no objection, a win and a loss or two draws.
    for (int seat : {kAway, kHome}) {
        ASSERT_GE(m.endResult[seat].size(), 6u);
        EXPECT_EQ(m.endResult[seat][0], 0);
    }
    const uint8_t away = m.endResult[kAway][5], home = m.endResult[kHome][5];
    EXPECT_TRUE((away == 0 && home == 1) || (away == 1 && home == 0) || (away == 2 && home == 2)) << int(away) << " " << int(home);
    EXPECT_FALSE(m.lines.empty());
}

TEST_F(RTPlayWholeMatchTest, TheMatchIsBaseballBattedBallsStayInTheParkAndRunsFollowTheRunners) {
    const MatchOutcome m = PlayWholeMatch();
    ASSERT_FALSE(HasFailure());
    int batted = 0, homeRuns = 0, hits = 0;
    for (const auto& [line, runners] : m.plays) {
        SCOPED_TRACE(Line(line));
        ASSERT_GE(runners, 0);
        // No play scores more than the batter and the runners on base.
        EXPECT_LE(line.runs, runners + 1);
        // A home run over the fence brings in every runner and the batter.
        if (line.siResult == SI_RESULT::eSIH_HOMERUN) {
            EXPECT_EQ(line.runs, runners + 1);
            ++homeRuns;
        }
        batted += line.batted;
        hits += line.record.IsHit();
    }
    // The batted balls are not all over the fence.
    EXPECT_GT(batted, 0);
    EXPECT_LT(homeRuns, batted);
    EXPECT_GE(hits, homeRuns);
}


TEST_F(RTPlayWholeMatchTest, AMatchWithALostPitchNoticeAndALostTurnResultStillEndsAlike) {
    // The home side fields first: its third pitch notice is lost (its watchdog sends the aim once
    // more and the room answers with the notice again), and later one relayed turn result (its
    // watchdog runs out in the turn-result wait and it goes on with its own result).
    room.DropNext(kHome, Id(P::N_BSERVER_RTPLAY_THROWBALL_TURN_START), 2);
    room.DropNext(kHome, Id(P::D_BSERVER_RTPLAY_TURN_RESULT), 3);
    const MatchOutcome m = PlayWholeMatch();
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(room.DroppedCount(), 2);
    EXPECT_EQ(m.awayScore[kAway], m.awayScore[kHome]);
    EXPECT_EQ(m.homeScore[kAway], m.homeScore[kHome]);
    // The lost result was the home side's own: it agreed with all the others.
    EXPECT_EQ(static_cast<std::size_t>(m.agreed) + 1, m.turnResults);
    EXPECT_EQ(m.mismatches, 0u);
    for (int seat : {kAway, kHome}) ASSERT_GE(m.endResult[seat].size(), 6u);
    EXPECT_EQ(m.endResult[kAway][0], 0);
}

TEST_F(RTPlayWholeMatchTest, AClientWhoseConnectionDropsMidMatchReconnectsAndTheMatchGoesOnToItsEnd) {
    const MatchOutcome m = PlayWithALostConnection(false);
    ASSERT_FALSE(HasFailure());
    ExpectTheMatchWentOnAlike(m);
    EXPECT_TRUE(side[kAway]->Passed(S::eTPS_QRB9_RTPLAY_THROW_START));
}

TEST_F(RTPlayWholeMatchTest, WhatTheBatterDidWhileItsConnectionWasLostReachesTheFielderOnceItIsBack) {
    const MatchOutcome m = PlayWithALostConnection(true);
    ASSERT_FALSE(HasFailure());
    ExpectTheMatchWentOnAlike(m);
    // On the new connection, after its handshake and the reconnect request, the first of the
    // match's own packets is what the batter did with the pitch played while away: the fielder
    // waits for it before anything else.
    std::vector<uint16_t> after;
    for (const auto& f : room.Seat(kAway).Received())
        if (f.connection == 2 && f.type != 1 && f.type != 150 && f.type != Id(P::R_BSERVER_CLIENT_PING)) after.push_back(f.type);
    ASSERT_FALSE(after.empty());
    const std::vector<uint16_t> exchange = {Id(P::N_BSERVER_RTPLAY_AHIT), Id(P::N_BSERVER_RTPLAY_AHUTSWING),
                                            Id(P::N_BSERVER_RTPLAY_ATHROW_END), Id(P::N_BSERVER_RTPLAY_SIM_HIT)};
    EXPECT_NE(std::find(exchange.begin(), exchange.end(), after.front()), exchange.end()) << after.front();
}

}  // namespace
}  // namespace ballpark::test
