#include "net/TPClientNetwork.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/crypto/Aes.h"
#include "engine/enum/Enum.h"
#include "engine/log/Console.h"
#include "engine/loop/IoWait.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "net/CryptoGraph.h"
#include "net/PACKET_TYPE.h"
#include "net/PacketReader.h"
#include "support/RunFramesUntil.h"
#include "support/net/RecordingPacketInterface.h"
#include "tools/server/GameServerDouble.h"

namespace ballpark {
namespace {

using server::GameServerDouble;
using test::RecordingPacketInterface;
using Bytes = std::vector<uint8_t>;

// The packet types delivered, in order.
std::vector<uint16_t> TypesOf(const RecordingPacketInterface& sink) {
    std::vector<uint16_t> t;
    for (const auto& p : sink.packets) t.push_back(p.type);
    return t;
}

// The connection layer fed with chunks by hand, as the transport's drain would hand them over.
class TPClientNetworkTest : public ::testing::Test {
public:
    void SetUp() override {
        engine::Scene::Reset();
        engine::Time::Reset();
        layer.InitializeClient();
        layer.PACKET_INTERFACE(&sink);
    }
    void TearDown() override { engine::Scene::Reset(); }

    void Feed(const Bytes& bytes) {
        ORTCPEventParams params;
        params.eventType = ORTCPEventType::DataReceived;
        params.packet = std::make_unique<ORSocketPacket>();
        params.packet->bytes = bytes;
        params.packet->bytes.resize(bytes.size() + 7, 0xEE);  // bytes past the count are not data
        params.packet->bytesCount = static_cast<int32_t>(bytes.size());
        layer.OnDataReceived(params);
    }

    // A frame as a server sends it; the sequence is the next of the test's own counter.
    Bytes Frame(uint16_t type, Bytes body, uint8_t kind = 10, int sequence = -1, int checksumDelta = 0) {
        serverCount = serverCount < 200 ? serverCount + 1 : 1;
        const uint8_t seq = static_cast<uint8_t>(sequence < 0 ? serverCount : sequence);
        if (kind == 42)
            for (uint8_t& b : body) b ^= seq;
        if (kind == 26) body = layer.AESCIPHER()->EncryptAES(body);
        uint32_t sum = checksumDelta;
        for (uint8_t b : body) sum += b;
        const size_t size = body.size() + 8;
        Bytes f = {static_cast<uint8_t>(size), static_cast<uint8_t>(size >> 8), kind, seq,
                   static_cast<uint8_t>(sum),  static_cast<uint8_t>(sum >> 8),  static_cast<uint8_t>(type),
                   static_cast<uint8_t>(type >> 8)};
        f.insert(f.end(), body.begin(), body.end());
        return f;
    }
    std::vector<uint16_t> Types() const { return TypesOf(sink); }

    TPClientNetwork layer;
    RecordingPacketInterface sink;
    uint32_t serverCount = 0;
    engine::ConsoleCapture console;
};

TEST_F(TPClientNetworkTest, TwoFramesInOneChunkArriveInOrder) {
    Bytes both = Frame(104, {0});
    const Bytes second = Frame(2, {7, 0, 0, 0, 1});
    both.insert(both.end(), second.begin(), second.end());
    Feed(both);
    EXPECT_EQ(Types(), (std::vector<uint16_t>{104, 2}));
    EXPECT_EQ(sink.packets[1].body, (Bytes{7, 0, 0, 0, 1}));
    EXPECT_EQ(sink.packets[1].sequence, 2);
    EXPECT_EQ(sink.kinds[0], PKI_TYPE::ePKIT_TCP_NETWORK);
}

TEST_F(TPClientNetworkTest, AFrameSplitOverThreeChunksArrivesOnItsLastByte) {
    const Bytes f = Frame(104, {1, 2, 3, 4});
    Feed(Bytes(f.begin(), f.begin() + 1));  // one byte: not even the size
    Feed(Bytes(f.begin() + 1, f.begin() + 9));
    EXPECT_TRUE(sink.packets.empty());
    Feed(Bytes(f.begin() + 9, f.end()));
    ASSERT_EQ(sink.packets.size(), 1u);
    EXPECT_EQ(sink.packets[0].body, (Bytes{1, 2, 3, 4}));
}

TEST_F(TPClientNetworkTest, TheReaderIsOnTheBodyDuringTheDelivery) {
    std::string read;
    sink.onPacket = [&](const RecordingPacketInterface::Packet&) { read = layer.READER()->ReadString(); };
    Feed(Frame(102, {4, 0, 'h', 0, 'i', 0}));
    EXPECT_EQ(read, "hi");
    EXPECT_FALSE(layer.READER()->IsReading());
}

TEST_F(TPClientNetworkTest, AnEmptyBodiedFrameIsDelivered) {
    Bytes both = Frame(199, {});
    const Bytes next = Frame(104, {0});
    both.insert(both.end(), next.begin(), next.end());
    Feed(both);
    EXPECT_EQ(Types(), (std::vector<uint16_t>{199, 104}));
    EXPECT_TRUE(sink.packets[0].body.empty());
}

TEST_F(TPClientNetworkTest, BadFramesAreDroppedReportedAndUseTheirNumber) {
    struct Case {
        const char* what;
        std::function<Bytes()> frame;  // made when its turn comes, so the numbers follow on
    };
    const std::vector<Case> cases = {
        {"a wrong sequence", [&] { return Frame(104, {0}, 10, 77); }},
        {"a checksum off by one", [&] { return Frame(104, {0}, 10, -1, 1); }},
        {"an AES body that does not open", [&] {
             Bytes aes = Frame(104, Bytes(16, 0), 26);
             aes.pop_back();  // no longer whole blocks
             aes[0] = static_cast<uint8_t>(aes.size());
             uint32_t sum = 0;
             for (size_t i = 8; i < aes.size(); ++i) sum += aes[i];
             aes[4] = static_cast<uint8_t>(sum);
             aes[5] = static_cast<uint8_t>(sum >> 8);
             return aes;
         }},
    };
    for (const Case& c : cases) {
        sink.packets.clear();
        Bytes both = c.frame();
        const Bytes good = Frame(104, {9});
        both.insert(both.end(), good.begin(), good.end());
        Feed(both);
        ASSERT_EQ(sink.packets.size(), 1u) << c.what;
        EXPECT_EQ(sink.packets[0].body, Bytes{9}) << c.what << ": the frame after it flows";
    }
    EXPECT_EQ(layer.DROPPED_COUNT(), 3u);
    EXPECT_TRUE(console.Contains(engine::LogLevel::Warning, "dropped"));
}

TEST_F(TPClientNetworkTest, AMalformedBodyIsDroppedAndLaterPacketsFlow) {
    int reads = 0;
    sink.onPacket = [&](const RecordingPacketInterface::Packet& p) {
        if (p.type == 102) layer.READER()->ReadString();  // claims more than the body holds
        if (p.type == 103) throw std::out_of_range("index 9 past an array of 3");
        ++reads;
    };
    Feed(Frame(102, {40, 0, 'x', 0}));
    Feed(Frame(103, {9}));
    Feed(Frame(104, {0}));
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(layer.DROPPED_COUNT(), 2u);
    EXPECT_TRUE(console.Contains(engine::LogLevel::Warning, "A_CHANNEL_INFO dropped"));
    EXPECT_FALSE(layer.READER()->IsReading());
}

TEST_F(TPClientNetworkTest, OtherHandlerErrorsLeaveTheDelivery) {
    sink.onPacket = [](const RecordingPacketInterface::Packet&) { throw std::logic_error("a fault in a handler"); };
    EXPECT_THROW(Feed(Frame(104, {0})), std::logic_error);
    EXPECT_FALSE(layer.READER()->IsReading());
}

TEST_F(TPClientNetworkTest, XorAndAesBodiesAreOpened) {
    for (int i = 0; i < 199; ++i) Feed(Frame(152, {}));
    Feed(Frame(104, {0x00, 0xFF}, 42));  // sequence 200
    Feed(Frame(104, {0x00, 0xFF}, 42));  // sequence 1 after the wrap
    Feed(Frame(104, {1, 2, 3, 4, 5, 6}, 26));
    ASSERT_EQ(sink.packets.size(), 202u);
    EXPECT_EQ(sink.packets[199].sequence, 200);
    EXPECT_EQ(sink.packets[199].body, (Bytes{0x00, 0xFF}));
    EXPECT_EQ(sink.packets[200].sequence, 1);
    EXPECT_EQ(sink.packets[200].body, (Bytes{0x00, 0xFF}));
    EXPECT_EQ(sink.packets[201].body, (Bytes{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(layer.DROPPED_COUNT(), 0u);
}

TEST_F(TPClientNetworkTest, ASizeBelowTheHeaderClosesTheConnection) {
    Bytes bad = {7, 0, 10, 1, 0, 0, 104, 0};
    Feed(bad);
    EXPECT_TRUE(sink.packets.empty());
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "below the 8-byte header"));
    layer.UpdateClient();
    EXPECT_EQ(sink.Count(ORTCPEventType::Disconnected), 1u);
    EXPECT_EQ(layer.STATUS(), SERVER_STATUS::DISCONNECT);
    // The stream starts clean: the next frame (of a new connection) is cut from its first byte.
    serverCount = 0;
    Feed(Frame(104, {0}));
    EXPECT_EQ(Types(), (std::vector<uint16_t>{104}));
}

// A server on 127.0.0.1 sends a size below the header, then good frames (or its close) in segments
// of their own, all before the drain runs: no frame after the bad size is delivered, and the
// connection reports one Disconnected.
TEST_F(TPClientNetworkTest, NothingAfterABadSizeIsDeliveredAndTheConnectionReportsOnce) {
    using namespace std::chrono_literals;
    for (const bool thenCloses : {false, true}) {
        SCOPED_TRACE(thenCloses ? "then the server closes" : "then good frames");
        server::GameServerDouble server;
        sink.events.clear();
        ASSERT_TRUE(layer.Connect(server::GameServerDouble::host(), server.port(), false));
        ASSERT_TRUE(test::RunFramesUntil([&] {
            layer.UpdateClient();
            return sink.Count(ORTCPEventType::Connected) == 1 && server.Connected();
        }));
        size_t sent = 0;
        auto segment = [&](const Bytes& bytes) {
            server.SendBytes(bytes);
            sent += bytes.size();
            std::this_thread::sleep_for(20ms);
        };
        segment({7, 0, 10, 1, 0, 0, 104, 0});
        if (thenCloses) {
            server.CloseConnection();
        } else {
            segment(server.MakeFrame(104, {0}));
            segment(server.MakeFrame(2, {7, 0, 0, 0, 1}));
        }
        const auto deadline = std::chrono::steady_clock::now() + 2s;
        while (layer.CLIENT()->QueuedBytes() < sent && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        for (const auto end = std::chrono::steady_clock::now() + 300ms; std::chrono::steady_clock::now() < end;) {
            layer.UpdateClient();
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_TRUE(sink.packets.empty());
        EXPECT_EQ(sink.Count(ORTCPEventType::Disconnected), 1u);
        EXPECT_EQ(layer.STATUS(), SERVER_STATUS::DISCONNECT);
    }
}

TEST_F(TPClientNetworkTest, WithoutAPacketInterfaceFramesAreCutAndDiscarded) {
    layer.PACKET_INTERFACE(nullptr);
    Feed(Frame(104, {0}));
    EXPECT_EQ(layer.RECV_COUNT(), 0u);
    layer.PACKET_INTERFACE(&sink);
    serverCount = 0;
    Feed(Frame(104, {0}));
    EXPECT_EQ(Types(), (std::vector<uint16_t>{104}));
}

TEST_F(TPClientNetworkTest, CheckConnectedWhileAConnectionIsBeingMadeOrReplaced) {
    EXPECT_FALSE(layer.CheckConnected());
    layer.ForceDisconnect();
    EXPECT_EQ(layer.STATUS(), SERVER_STATUS::FORCE_DISCONNECT);
    EXPECT_TRUE(layer.CheckConnected());
    EXPECT_FALSE(layer.IsConnected());
}

// The frame loop's wait on a real connection to 127.0.0.1: a request sent holds the loop until the
// server's answer arrives (the read thread's raise ends the wait) or the reply window passes; a
// notice or a heartbeat of the client alone holds nothing up.
class TPClientNetworkWaitTest : public ::testing::Test {
public:
    void SetUp() override {
        engine::Scene::Reset();
        engine::Time::Reset();
        layer.InitializeClient();
        layer.PACKET_INTERFACE(&sink);
        ASSERT_TRUE(layer.Connect(GameServerDouble::host(), server.port(), false));
        ASSERT_TRUE(test::RunFramesUntil([&] {
            layer.UpdateClient();
            return layer.IsConnected() && server.Connected();
        }));
        // Settled: nothing is under way or awaited once connected.
        ASSERT_EQ(engine::IoWait::ForCurrent(), engine::IoWait::Outcome::NothingAwaited);
    }
    void TearDown() override {
        if (answerer.joinable()) answerer.join();
        engine::Scene::Reset();
    }

    // The client's next frame of that type, as the writer lays it out (kind 10, no body).
    void Send(uint16_t type) {
        sendCount = sendCount < 200 ? sendCount + 1 : 1;
        const Bytes f = {8, 0, 10, static_cast<uint8_t>(sendCount), 0, 0, static_cast<uint8_t>(type),
                         static_cast<uint8_t>(type >> 8)};
        ASSERT_TRUE(layer.SendPacket(f.data(), 0, static_cast<int32_t>(f.size())));
    }

    template <class F>
    static std::chrono::steady_clock::duration Took(F f) {
        const auto start = std::chrono::steady_clock::now();
        f();
        return std::chrono::steady_clock::now() - start;
    }

    server::GameServerDouble server;
    TPClientNetwork layer;
    RecordingPacketInterface sink;
    std::thread answerer;
    uint32_t sendCount = 0;
    engine::ConsoleCapture console;
};

TEST_F(TPClientNetworkWaitTest, ARequestHoldsTheLoopUntilItsAnswerArrives) {
    using namespace std::chrono_literals;
    constexpr auto kThinks = 15ms;
    server.On(103, [&](GameServerDouble& s, const GameServerDouble::Frame&) {
        answerer = std::thread([&s, kThinks] {
            std::this_thread::sleep_for(kThinks);
            s.Send(104, {0});
        });
    });
    Send(103);  // R_VERSION
    engine::IoWait::Outcome outcome{};
    const auto took = Took([&] { outcome = engine::IoWait::ForCurrent(); });
    EXPECT_EQ(outcome, engine::IoWait::Outcome::Woken);
    EXPECT_GE(took, kThinks);
    // The answer is there for the next frame's drain, and then nothing is awaited.
    layer.UpdateClient();
    EXPECT_EQ(TypesOf(sink), (std::vector<uint16_t>{104}));
    EXPECT_EQ(engine::IoWait::ForCurrent(), engine::IoWait::Outcome::NothingAwaited);
}

TEST_F(TPClientNetworkWaitTest, ARequestTheServerLeavesUnansweredHoldsTheLoopForTheReplyWindow) {
    // The window counts from the send: a slow send (the sanitizers) leaves less of it to the wait.
    engine::IoWait::Outcome outcome{};
    const auto took = Took([&] {
        Send(103);  // nothing answers it
        outcome = engine::IoWait::ForCurrent();
    });
    EXPECT_EQ(outcome, engine::IoWait::Outcome::DeadlinePassed);
    EXPECT_GE(took, engine::IoWait::kReplyWindow - std::chrono::milliseconds(1));
    EXPECT_EQ(engine::IoWait::ForCurrent(), engine::IoWait::Outcome::NothingAwaited);
}

TEST_F(TPClientNetworkWaitTest, ANoticeOrAHeartbeatHoldsNothingUp) {
    for (const uint16_t type : {uint16_t{4144}, uint16_t{152}, uint16_t{154}}) {  // N_STATISTICS_INSERT, the two pings
        SCOPED_TRACE(type);
        Send(type);
        EXPECT_EQ(engine::IoWait::ForCurrent(), engine::IoWait::Outcome::NothingAwaited);
    }
    EXPECT_TRUE(TPClientNetwork::AwaitsAnswer(1));     // NET_CONNECT
    EXPECT_TRUE(TPClientNetwork::AwaitsAnswer(5066));  // R_BSERVER_RTPLAY_TURN_READY
    EXPECT_FALSE(TPClientNetwork::AwaitsAnswer(5091)); // N_BSERVER_RTPLAY_ATHROW_END
}

TEST(TPClientNetworkReplyTest, EachPacketIsWaitedForWhereTheServerSendsWhatAnswersIt) {
    using R = TPClientNetwork::REPLY;
    using P = PACKET_TYPE;
    const R sender{true, false, false}, others{false, true, false}, joint{false, false, true}, none{};
    const std::pair<P, R> cases[] = {
        {P::NET_CONNECT, sender},
        {P::R_STATISTICS_SELECT, sender},
        // Relayed to the other client, nothing back to the sender.
        {P::R_BSERVER_RTPLAY_ACTION, others},
        {P::R_BSERVER_RTPLAY_MY_EMOTICON, others},
        {P::R_BSERVER_RTPLAY_RUNNER_LEAD, others},
        {P::R_BSERVER_RTPLAY_CHANGE_FORMATION, others},
        {P::R_BSERVER_RTPLAY_CCPING, others},
        {P::N_BSERVER_RTPLAY_SIM_HIT, others},
        // Answered, and a notice to the other client as well.
        {P::R_BSERVER_RTPLAY_THROWPOS_TURN_COMPLETE, {true, true, false}},
        {P::R_BSERVER_RTPLAY_SKIP, {true, true, false}},
        {P::R_BSERVER_RTPLAY_TURN_RESULT, {true, true, false}},
        // Answered at once, and the notice to both once both sides have reported the step.
        {P::R_BSERVER_RTPLAY_LOAD_READY, {true, false, true}},
        {P::R_BSERVER_RTPLAY_TURN_READY, {true, false, true}},
        {P::R_BSERVER_RTPLAY_DEFENCE_STURN_COMPLETE, {true, false, true}},
        {P::R_BSERVER_RTPLAY_ATTACK_TURN_COMPLETE, {true, true, true}},
        // Answered only once both sides have reported the step.
        {P::R_BSERVER_RTPLAY_DIRECTOR1_COMPLETE, joint},
        {P::R_BSERVER_RTPLAY_INGAME_START1_END, joint},
        {P::R_BSERVER_RTPLAY_DIRECTOR2_COMPLETE, joint},
        {P::R_BSERVER_RTPLAY_GAME_END, joint},
        // Filed, and the heartbeats.
        {P::R_BSERVER_RTPLAY_TURN_RESULT_MISS_MATCH, none},
        {P::N_BSERVER_RTPLAYAI_TURN_RESULT, none},
        {P::N_STATISTICS_INSERT, none},
        {P::R_CLIENT_PING, none},
        {P::R_BSERVER_CLIENT_PING, none},
    };
    for (const auto& [type, reply] : cases) {
        SCOPED_TRACE(Enum<P>::ToString(type));
        EXPECT_EQ(TPClientNetwork::ReplyTo(static_cast<uint16_t>(type)), reply);
    }
}

TEST_F(TPClientNetworkWaitTest, TheServersCloseEndsTheWaitForAnAnswer) {
    Send(103);
    server.CloseConnection();
    // The close ends the wait as it arrives (or has ended it already when it came first).
    engine::IoWait::Outcome outcome{};
    const auto took = Took([&] { outcome = engine::IoWait::ForCurrent(); });
    EXPECT_NE(outcome, engine::IoWait::Outcome::DeadlinePassed);
    EXPECT_LT(took, engine::IoWait::kReplyWindow);
    ASSERT_TRUE(test::RunFramesUntil([&] {
        layer.UpdateClient();
        return !layer.IsConnected();
    }));
    EXPECT_EQ(engine::IoWait::ForCurrent(), engine::IoWait::Outcome::NothingAwaited);
}

}  // namespace
}  // namespace ballpark
