/*
 * Runs ORTCPClient against a GameServerDouble and checks connecting, delivery order, closing from
 * either side, the bound on queued data and the reconnect timer. Received bytes are queued away
 * from the frame thread and normally reach the owner when UpdateClient drains them. A test acts on
 * the client or the server, steps frames with Step or StepFor, which call UpdateClient on each
 * pass, and then reads what the RecordingOwner kept. Tests that need data to pile up leave
 * UpdateClient uncalled and poll QueuedBytes or state() instead.
 */
#include "net/ORTCPClient.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <thread>
#include <utility>

#include "engine/loop/PlayerLoop.h"
#include "engine/log/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "support/RunFramesUntil.h"
#include "tools/server/GameServerDouble.h"

namespace ballpark {
namespace {

using namespace std::chrono_literals;
using test::RunFramesFor;
using test::RunFramesUntil;
using server::GameServerDouble;
using Bytes = std::vector<uint8_t>;

// The transport's owner: every event and every received byte, in order.
class RecordingOwner : public NetClientInterface {
public:
    // The byte count is taken before the hook runs, so it shows how much data had been delivered
    // when the Disconnected came. A second Disconnected would overwrite it, which is why tests
    // also check the number of events.
    void OnConnectionEvent(ORTCPEventType eventType, ORTCPEventParams& params) override {
        events.push_back(eventType);
        if (eventType == ORTCPEventType::Disconnected) bytesAtDisconnect = bytes.size();
        if (onEvent) onEvent(eventType, params);
    }
    // Only the first bytesCount bytes of the packet are copied. They are recorded before the hook
    // runs, so a hook that looks at `bytes` already finds its own chunk there.
    void OnDataReceived(ORTCPEventParams& params) override {
        events.push_back(ORTCPEventType::DataReceived);
        bytes.insert(bytes.end(), params.packet->bytes.begin(), params.packet->bytes.begin() + params.packet->bytesCount);
        if (onData) onData(params);
    }
    size_t Count(ORTCPEventType type) const {
        size_t n = 0;
        for (ORTCPEventType e : events) n += e == type ? 1 : 0;
        return n;
    }
    // DataReceived entries stand among the connection events, one for each chunk. How a stream is
    // cut into chunks depends on timing, so tests compare `bytes` rather than the number of these
    // entries.
    std::vector<ORTCPEventType> events;
    Bytes bytes;
    size_t bytesAtDisconnect = 0;
    // Both hooks are optional and run inside the client's delivery, on the thread that drains it.
    // That lets a test call back into the client from within a handler.
    std::function<void(ORTCPEventType, ORTCPEventParams&)> onEvent;
    std::function<void(ORTCPEventParams&)> onData;
};

// The resident memory of the process, from the kernel's count of its pages.
size_t ResidentBytes() {
    // The first two fields of statm are the total and the resident size, counted in pages. With
    // 4096-byte pages, 2,500 resident pages give 10,240,000 bytes. If the file cannot be read the
    // result is 0.
    std::ifstream statm("/proc/self/statm");
    size_t total = 0, resident = 0;
    statm >> total >> resident;
    return resident * static_cast<size_t>(::sysconf(_SC_PAGESIZE));
}

class ORTCPClientTest : public ::testing::Test {
public:
    void SetUp() override {
        engine::Scene::Reset();
        engine::Time::Reset();
        // The connect timer counts the wall clock: stepped here, a 60th of a second a frame.
        engine::Time::UseVirtualWallClock();
        // The client holds the owner's address, so a test may assign a fresh RecordingOwner to
        // `owner` without setting this again.
        client.m_INetwork = &owner;
    }
    void TearDown() override { engine::Scene::Reset(); }

    // The client is drained before the condition is tested, so an event delivered in this pass
    // already counts. Conditions may therefore look at the owner's records directly.
    bool Step(const std::function<bool()>& condition, std::chrono::milliseconds limit = 5000ms) {
        return RunFramesUntil([&] {
            client.UpdateClient();
            return condition();
        }, limit);
    }
    // Runs for a span of real time, mostly to give an unwanted event the chance to appear. Each
    // pass also moves the virtual wall clock by a 60th of a second, so 120 passes are two seconds
    // to the connect timer however little real time they took.
    void StepFor(std::chrono::milliseconds span) {
        const auto end = std::chrono::steady_clock::now() + span;
        while (std::chrono::steady_clock::now() < end) {
            client.UpdateClient();
            engine::PlayerLoop::RunFrame();
            std::this_thread::sleep_for(1ms);
        }
    }
    // A true result from ConnectWithTimeOut only means that the attempt has begun, so the frames
    // are stepped until the client is connected and its event has been delivered. The count must
    // be exactly one, so the owner must not hold a Connected from before.
    bool ConnectToServer() {
        return client.ConnectWithTimeOut(GameServerDouble::host(), server.port(), 2000, false) &&
               Step([&] { return client.isConnected() && owner.Count(ORTCPEventType::Connected) == 1; });
    }

    // Members are destroyed in reverse order, so the server, declared first, outlives the client
    // that is connected to it.
    GameServerDouble server;
    ORTCPClient client;
    RecordingOwner owner;
    engine::ConsoleCapture console;
};

TEST_F(ORTCPClientTest, ConnectingAgainWhileConnectedOpensNoSecondSocket) {
    ASSERT_TRUE(ConnectToServer());
    EXPECT_EQ(client.state(), ORTCPClientState::stConnected);
    // The call succeeds because the connection is already up. The frames stepped afterwards would
    // bring out a second socket or a second Connected.
    EXPECT_TRUE(client.ConnectWithTimeOut(GameServerDouble::host(), server.port(), 2000, false));
    StepFor(100ms);
    EXPECT_EQ(server.Connections(), 1);
    EXPECT_EQ(owner.Count(ORTCPEventType::Connected), 1u);
}

TEST_F(ORTCPClientTest, ChunksArriveInOrderAndAPeerCloseGivesOneDisconnectedAfterThem) {
    ASSERT_TRUE(ConnectToServer());
    // The client can see itself connected before the server has taken the connection, so the
    // server's side is awaited before it sends.
    ASSERT_TRUE(Step([&] { return server.Connected(); }));
    Bytes sent;
    // Each piece is filled with its own index, so a swapped or lost piece breaks the comparison
    // with `sent`. The pauses make it likely that the pieces arrive as several chunks.
    for (int i = 0; i < 5; ++i) {
        Bytes piece(1000, static_cast<uint8_t>(i));
        sent.insert(sent.end(), piece.begin(), piece.end());
        server.SendBytes(piece);
        std::this_thread::sleep_for(5ms);
    }
    server.CloseConnection();
    ASSERT_TRUE(Step([&] { return owner.Count(ORTCPEventType::Disconnected) == 1; }));
    // The wait above ends at the first Disconnected, so these further frames are what would reveal
    // a second one.
    StepFor(200ms);
    EXPECT_EQ(owner.bytes, sent);
    EXPECT_EQ(owner.bytesAtDisconnect, sent.size()) << "every byte read before the close comes first";
    EXPECT_EQ(owner.Count(ORTCPEventType::Disconnected), 1u);
    EXPECT_EQ(client.state(), ORTCPClientState::stDisconnected);
    EXPECT_FALSE(client.SendBytes(Bytes{1, 2, 3}));
}

TEST_F(ORTCPClientTest, SendingReachesThePeer) {
    ASSERT_TRUE(ConnectToServer());
    // A whole frame written by hand: size 8 in two bytes, low byte first, then kind 10, sequence
    // number 1, a zero checksum for the empty body, and type 152, which the server counts by
    // below.
    const Bytes frame = {8, 0, 10, 1, 0, 0, 152, 0};
    EXPECT_TRUE(client.SendBytes(frame));
    ASSERT_TRUE(Step([&] { return server.Count(152) == 1; }));
    EXPECT_TRUE(server.Received(152)[0].sequenceOk);
}

// A behaviour that does its frame's work in Update.
class FrameWork : public engine::Cloneable<FrameWork> {
public:
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

// Within a frame, what had arrived before the frame's first send is handed over at that frame's
// drain; the answer to the send, though it is there before the drain, waits for the next frame's.
TEST_F(ORTCPClientTest, AnAnswerToAFramesSendWaitsForTheNextFrameWhateverTheServersSpeed) {
    constexpr uint16_t kAsk = 152;
    // The two differ in length so that a byte count alone tells what was delivered: 100 is the
    // early data, 300 is both.
    const Bytes early(100, 7), answer(200, 9);
    server.On(kAsk, [answer](GameServerDouble& d, const GameServerDouble::Frame&) { d.SendBytes(answer); });
    ASSERT_TRUE(ConnectToServer());
    ASSERT_TRUE(Step([&] { return server.Connected(); }));
    // Until the read thread has queued bytes that came after `since` (one write lands whole here).
    const auto landed = [&](std::chrono::steady_clock::time_point since) {
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (std::chrono::steady_clock::now() < deadline)
            if (client.LastArrival() > since && client.UnreadBytes() == 0) return true;
        return false;
    };
    std::size_t handedAtTheSend = 0, handedInTheFrame = 0;
    bool sent = false;
    // The work runs inside RunFrame, because the rule under test depends on where the frame begins
    // and ends.
    auto* work = engine::GameObject::Create("Work")->AddComponent<FrameWork>();
    work->onUpdate = [&] {
        // Update runs again in the second frame, which must only collect the answer and not ask
        // anew.
        if (sent) return;
        sent = true;
        const auto before = std::chrono::steady_clock::now();
        server.SendBytes(early);
        // A failed ASSERT in here leaves only the lambda. The counts then stay at 0 and the check
        // for 100 bytes after the frame fails as well.
        ASSERT_TRUE(landed(before));
        const auto asked = std::chrono::steady_clock::now();
        client.SendBytes(Bytes{8, 0, 10, 1, 0, 0, kAsk, 0});
        // Taken right after the send, to show that SendBytes itself hands nothing to the owner
        // although the early bytes are already queued.
        handedAtTheSend = owner.bytes.size();
        ASSERT_TRUE(landed(asked));
        // Both the early data and the answer are queued by now, 300 bytes in all, yet this drain
        // may hand over only the first 100.
        client.UpdateClient();
        handedInTheFrame = owner.bytes.size();
    };
    engine::PlayerLoop::RunFrame();
    EXPECT_EQ(handedAtTheSend, 0u);
    EXPECT_EQ(handedInTheFrame, early.size()) << "what came before the send, and not the answer";
    // A new frame lifts the limit set by the send, so the next drain delivers the remaining 200
    // bytes.
    engine::PlayerLoop::RunFrame();
    client.UpdateClient();
    EXPECT_EQ(owner.bytes.size(), early.size() + answer.size());
}

TEST_F(ORTCPClientTest, ForceDisconnectDeliversWhatWasQueuedThenNoDisconnected) {
    ASSERT_TRUE(ConnectToServer());
    ASSERT_TRUE(Step([&] { return server.Connected(); }));
    server.SendBytes(Bytes(300, 7));
    std::this_thread::sleep_for(100ms);  // read and queued, not yet drained
    // UpdateClient has not run since the server sent, so the 300 bytes can only have been
    // delivered by this call itself.
    client.ForceDisconnect();
    EXPECT_EQ(owner.bytes.size(), 300u) << "queued data is delivered before the close";
    EXPECT_EQ(client.state(), ORTCPClientState::stForceDisconnect);
    // A Disconnected raised late by the closing socket would show up during these frames. A forced
    // close must stay silent.
    StepFor(300ms);
    EXPECT_EQ(owner.Count(ORTCPEventType::Disconnected), 0u);
    EXPECT_FALSE(client.isConnected());
    EXPECT_FALSE(client.IsConnected());
}

TEST_F(ORTCPClientTest, AForceDisconnectInsideAHandlerWaitsForItToReturn) {
    ASSERT_TRUE(ConnectToServer());
    ASSERT_TRUE(Step([&] { return server.Connected(); }));
    int inside = 0;
    owner.onData = [&](ORTCPEventParams&) {
        // The second chunk enters this handler too, and it must neither send nor disconnect again.
        if (inside++ == 0) {
            server.SendBytes(Bytes(20, 2));  // queued behind the chunk being handled
            const auto deadline = std::chrono::steady_clock::now() + 2s;
            // The handler holds up the frame thread while the 20 bytes are queued behind it.
            // Without this wait the request could come first, and the test would not show what
            // happens to data queued before it.
            while (client.QueuedBytes() < 20 && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(1ms);
            client.ForceDisconnect();
            // The 10 bytes are those of the chunk being handled, recorded before the hook ran.
            // Delivering the queued 20 here would call the owner while it is still inside its own
            // handler.
            EXPECT_EQ(owner.bytes.size(), 10u) << "nothing is delivered within the handler";
            EXPECT_FALSE(client.isConnected());
            EXPECT_FALSE(client.SendBytes(Bytes{1}));
        }
    };
    server.SendBytes(Bytes(10, 1));
    ASSERT_TRUE(Step([&] { return inside > 0; }));
    // Step stops after the first drain that entered the handler, so the postponed disconnect must
    // have delivered the other 20 bytes within that same UpdateClient call.
    EXPECT_EQ(owner.bytes.size(), 30u) << "what was queued before the request follows in order";
    StepFor(200ms);
    EXPECT_EQ(owner.bytes.size(), 30u);
    EXPECT_EQ(owner.Count(ORTCPEventType::Disconnected), 0u);
}

// The drain stalls (the client is not stepped) while the server floods it: the queue stops at its
// bound, the connection is closed as flooding, and the drain then reports that once, with no data.
TEST_F(ORTCPClientTest, AFloodedStalledClientClosesTheConnectionAtItsBound) {
    ASSERT_TRUE(ConnectToServer());
    ASSERT_TRUE(Step([&] { return server.Connected(); }));
    const size_t before = ResidentBytes();
    // Written by the flooding thread and read by the test's thread, hence atomic.
    std::atomic<size_t> sent{0};
    // Sends 64 KiB blocks up to 64 MiB, which is 1,024 blocks. It ends sooner when SendBytes
    // fails, as it does once the client has closed the connection.
    std::thread flood([&] {
        const Bytes block(64 * 1024, 0x5A);
        while (sent < (64u << 20) && server.SendBytes(block)) sent += block.size();
    });
    size_t most = 0;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // Only state() and QueuedBytes() are polled here. A call to UpdateClient would drain the queue
    // and the bound might not be reached.
    while (client.state() == ORTCPClientState::stConnected && std::chrono::steady_clock::now() < deadline) {
        most = std::max(most, client.QueuedBytes());
        std::this_thread::sleep_for(1ms);
    }
    // Joined before the checks, so that `sent` is final and no block is still being written while
    // memory is measured.
    flood.join();
    EXPECT_EQ(client.state(), ORTCPClientState::stDisconnected);
    EXPECT_LE(most, ORTCPClient::kMaxQueuedBytes);
    // The resident size may also shrink meanwhile (pages given back): only growth counts.
    const size_t after = ResidentBytes();
    // The limit is 16 MiB, a quarter of what the server tries to send. The sizes are unsigned, so
    // the comparison comes before the subtraction to keep a shrunken process from wrapping to a
    // huge number.
    EXPECT_LT(after > before ? after - before : 0, size_t{16} << 20) << "the process grew with what was queued";
    EXPECT_LT(sent.load(), size_t{64} << 20) << "the server could not send it all";
    StepFor(200ms);
    EXPECT_EQ(owner.Count(ORTCPEventType::DataReceived), 0u);
    EXPECT_EQ(owner.Count(ORTCPEventType::Disconnected), 1u);
    EXPECT_EQ(client.QueuedBytes(), 0u);
    EXPECT_TRUE(console.Contains(engine::LogLevel::Warning, "closed as flooding"));
}

// 20,000 one-byte segments arrive while the drain stalls: each chunk holds what arrived, not a whole
// read buffer, and every byte is delivered in order once the drain runs.
TEST_F(ORTCPClientTest, ManySmallSegmentsQueueOnlyTheirBytes) {
    ASSERT_TRUE(ConnectToServer());
    ASSERT_TRUE(Step([&] { return server.Connected(); }));
    const size_t before = ResidentBytes();
    Bytes sent;
    for (int i = 0; i < 20000; ++i) {
        // Multiplying by 7 modulo 256 passes through all 256 values before repeating, for example
        // 36 gives 252 and 37 gives 3. Neighbouring bytes differ, so bytes out of order are
        // noticed.
        sent.push_back(static_cast<uint8_t>(i * 7));
        ASSERT_TRUE(server.SendBytes(Bytes{sent.back()}));
    }
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (client.QueuedBytes() < sent.size() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(client.QueuedBytes(), sent.size());
    EXPECT_LT(ResidentBytes() - before, size_t{8} << 20);
    // One drain has to hand over the entire queue of 20,000 bytes. The owner is compared straight
    // afterwards, with no further frames.
    client.UpdateClient();
    EXPECT_EQ(owner.bytes, sent);
    EXPECT_TRUE(client.isConnected());
}

// The owner closes the connection while it handles the first chunk, after a second one was queued
// behind it (and, in the second case, after the peer's close was queued too): the second chunk is
// not delivered, and the connection reports one Disconnected.
TEST_F(ORTCPClientTest, AConnectionClosedByTheOwnerDeliversNothingMoreAndReportsOnce) {
    for (const bool peerCloses : {false, true}) {
        SCOPED_TRACE(peerCloses ? "the peer has closed it too" : "the peer keeps it open");
        // Assigning a new owner clears the records and the hooks of the previous round. The old
        // hook refers to that round's `first`, which no longer exists, so it must be gone before
        // the client delivers again.
        owner = RecordingOwner();
        ASSERT_TRUE(client.ConnectWithTimeOut(GameServerDouble::host(), server.port(), 2000, false));
        ASSERT_TRUE(Step([&] { return client.isConnected() && server.Connected(); }));
        bool first = true;
        owner.onData = [&](ORTCPEventParams&) {
            // Returns true for the first chunk only, so the handler's work is done once per round.
            if (!std::exchange(first, false)) return;
            server.SendBytes(Bytes(6, 2));
            if (peerCloses) server.CloseConnection();
            const auto deadline = std::chrono::steady_clock::now() + 2s;
            // Waits for the six bytes and, in the second round, also for the state to change. The
            // state turns to stDisconnected while the event for it is still undelivered, so the
            // owner's own close meets one that is already pending.
            while ((client.QueuedBytes() < 6 || (peerCloses && client.state() != ORTCPClientState::stDisconnected)) &&
                   std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(1ms);
            ASSERT_EQ(client.QueuedBytes(), 6u);
            // Unlike ForceDisconnect, Disconnect throws the queue away at once, even from inside a
            // handler, and still leads to a Disconnected event.
            client.Disconnect();
            EXPECT_EQ(client.QueuedBytes(), 0u);
        };
        server.SendBytes(Bytes(5, 1));
        ASSERT_TRUE(Step([&] { return owner.Count(ORTCPEventType::Disconnected) > 0; }));
        StepFor(200ms);
        EXPECT_EQ(owner.bytes, Bytes(5, 1));
        EXPECT_EQ(owner.Count(ORTCPEventType::Disconnected), 1u);
        EXPECT_EQ(client.state(), ORTCPClientState::stDisconnected);
        client.Disconnect();  // already down and reported: nothing more
        client.UpdateClient();
        EXPECT_EQ(owner.Count(ORTCPEventType::Disconnected), 1u);
    }
}

TEST_F(ORTCPClientTest, ARefusedAttemptReportsAndLeavesTheStateDisconnected) {
    // The double is destroyed when the lambda returns, which leaves a port number that had a
    // listener a moment ago and now has none.
    const int closedPort = [] {
        GameServerDouble gone;
        return gone.port();
    }();
    client.ConnectWithTimeOut(GameServerDouble::host(), closedPort, 2000, true);  // refused at once or a moment later
    ASSERT_TRUE(Step([&] { return owner.Count(ORTCPEventType::ConnectionRefused) == 1; }));
    // The whole list is compared, so it also rules out a Connected and fixes the order: the loss
    // is reported before the refusal.
    EXPECT_EQ(owner.events, (std::vector<ORTCPEventType>{ORTCPEventType::Disconnected, ORTCPEventType::ConnectionRefused}));
    EXPECT_EQ(client.state(), ORTCPClientState::stDisconnected);
    EXPECT_FALSE(client.IsConnected());
}

TEST_F(ORTCPClientTest, BadAddressesFailAtOnce) {
    // 70000 is above 65535, the highest TCP port.
    EXPECT_FALSE(client.ConnectWithTimeOut(GameServerDouble::host(), 70000, 2000, false));
    EXPECT_FALSE(client.ConnectWithTimeOut("", 18102, 2000, false));
    EXPECT_EQ(client.state(), ORTCPClientState::stDisconnected);
    // The first drain after both failures. Each attempt raised its own event, but the second
    // attempt began before the first one's was delivered.
    client.UpdateClient();
    EXPECT_EQ(owner.Count(ORTCPEventType::Disconnected), 1u) << "a new attempt drops the events of the last";
    EXPECT_TRUE(console.Contains(engine::LogLevel::Warning, "no server address is set"));
}

TEST_F(ORTCPClientTest, AnAttemptNobodyAnswersEndsWithinItsTimeOutWhileFramesStep) {
    server::UnansweredListener silent;
    const auto start = std::chrono::steady_clock::now();
    const int framesBefore = engine::Time::frameCount();
    EXPECT_TRUE(client.ConnectWithTimeOut(GameServerDouble::host(), silent.port(), 500, false));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 100ms) << "the attempt does not block the frame";
    EXPECT_EQ(client.state(), ORTCPClientState::stConnecting);
    ASSERT_TRUE(Step([&] { return owner.Count(ORTCPEventType::Disconnected) == 1; }, 3000ms));
    const auto took = std::chrono::steady_clock::now() - start;
    // The lower bound sits a little under the 500 ms time-out to allow for timer rounding, and the
    // upper one leaves a second for a slow machine.
    EXPECT_GE(took, 450ms);
    EXPECT_LT(took, 1500ms);
    EXPECT_GT(engine::Time::frameCount() - framesBefore, 50) << "the frame loop kept stepping";
    EXPECT_EQ(client.state(), ORTCPClientState::stDisconnected);
}

TEST_F(ORTCPClientTest, AnAbandonedAttemptCannotDisturbANewerConnection) {
    server::UnansweredListener silent;
    EXPECT_TRUE(client.ConnectWithTimeOut(GameServerDouble::host(), silent.port(), 300, false));
    // The first attempt is still pending here, so this one has to replace it rather than be taken
    // for a repeat of it.
    ASSERT_TRUE(ConnectToServer());
    StepFor(700ms);  // well past the first attempt's time-out
    EXPECT_TRUE(client.isConnected());
    EXPECT_EQ(owner.Count(ORTCPEventType::Disconnected), 0u);
    EXPECT_EQ(owner.Count(ORTCPEventType::Connected), 1u);
}

TEST_F(ORTCPClientTest, TheConnectTimerFiresOnceAfterTwoSecondsOfRealTimeEvenWhenTimeStands) {
    engine::Time::timeScale(0.0f);
    // The timer is given no address of its own, so its attempt takes the host and port from these
    // fields.
    client.hostname = GameServerDouble::host();
    client.port = server.port();
    client.CreateConnectTimer();
    // The loop runs frames 1 to 119, which is 1.983 s on the virtual wall clock, just short of the
    // two-second delay. The game's own time stands still throughout.
    for (int frame = 1; frame < 120; ++frame) engine::PlayerLoop::RunFrame();  // 119/60 s
    EXPECT_EQ(server.Connections(), 0);
    engine::PlayerLoop::RunFrame();  // 2.0 s
    ASSERT_TRUE(Step([&] { return client.isConnected(); }));
    StepFor(100ms);
    EXPECT_EQ(server.Connections(), 1);
    EXPECT_EQ(owner.Count(ORTCPEventType::Connected), 1u);
}

TEST_F(ORTCPClientTest, TheConnectTimerDoublesItsDelayUpToTheLongestAndStopsWhenItsAttemptsAreSpent) {
    struct Case {
        ReconnectSchedule schedule;
        std::vector<float> delays;  // of each attempt the series makes
    };
    // A schedule holds the first delay and the longest delay in milliseconds, then the number of
    // attempts. In the third case the delay doubles through 1, 2, 4, 8 and 16 s, the next step of
    // 32 is cut to 30, and the seventh attempt waits 30 again.
    const Case cases[] = {
        {ReconnectSchedule{}, {2, 4, 8, 8, 8}},  // the defaults: given up 30 s after the loss
        {{500, 500, 3}, {0.5f, 0.5f, 0.5f}},
        {{1000, 30000, 7}, {1, 2, 4, 8, 16, 30, 30}},
        {{3000, 1000, 2}, {3, 3}},  // a longest delay below the first is the first
    };
    for (const Case& c : cases) {
        client.reconnectSchedule = c.schedule;
        // An empty host fails at once, so this only serves to start counting afresh after the
        // previous case used up its attempts.
        client.ConnectWithTimeOut("", 1, 2000, false);  // the owner's own attempt starts a series
        std::vector<float> delays;
        // Allows one delay more than expected, so a series that fails to stop gives a list that is
        // too long instead of an endless loop.
        while (delays.size() <= c.delays.size() && client.CreateConnectTimer()) {
            delays.push_back(client.ConnectTimerDelay());
            // Called directly in place of waiting for the timer, so the delays are gathered
            // without stepping any frames.
            client.OnConnectionRefusedTimer(nullptr);  // one failed attempt (no address)
        }
        EXPECT_EQ(delays, c.delays) << c.schedule.firstDelayMs;
        EXPECT_FALSE(client.CreateConnectTimer()) << "the series is over";
        EXPECT_EQ(client.ConnectTryCount(), static_cast<int32_t>(c.delays.size()));
    }
    client.reconnectSchedule = ReconnectSchedule{};
    // The last series is spent, so only the reset can bring the delay back to the default 2 s and
    // let a timer be created again.
    client.ResetConntectTryCount();
    EXPECT_EQ(client.ConnectTimerDelay(), 2.0f);
    EXPECT_TRUE(client.CreateConnectTimer());
}

}  // namespace
}  // namespace ballpark
