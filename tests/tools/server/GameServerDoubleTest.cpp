// The server double as a server other programs reach: a peer that never reads is dropped at its
// output bound without holding up the I/O thread, so a client handed off meanwhile runs its
// exchange; a slow reader gets every byte, and a close waits for them; and the record of received
// frames keeps its bound under a flood while it still counts every frame.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/server/PlainFrameClient.h"
#include "support/server/PlainSignIn.h"
#include "support/server/StalledPeer.h"
#include "tools/server/GameServerDouble.h"

namespace ballpark::test {
namespace {

using namespace std::chrono_literals;
using server::GameServerDouble;
using Body = std::vector<std::uint8_t>;

constexpr std::uint16_t kAsk = 900, kAnswer = 901;
constexpr std::size_t kAnswerBytes = 60000;

// Waits for the condition, up to the limit.
template <typename Condition>
bool Within(std::chrono::milliseconds limit, Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// The main server's shape: a first line that hands a connection coming while it has one to a
// further line. Both answer each request with a large frame. The client that comes while the
// stalled peer's answers pile up runs its exchange in the usual time, on the further line or, once
// the stalled peer is gone, on the first.
TEST(GameServerDoubleTest, APeerThatNeverReadsIsDroppedAndHoldsUpNoClientThatComesMeanwhile) {
    // The count outlives the servers: their threads hear the peers' closes until they are joined.
    std::atomic<int> closes{0};
    GameServerDouble front(20s), line(20s);
    front.HandOffWhileConnected([&line](int fd) {
        line.Adopt(fd);
        return true;
    });
    front.OnClosed([&closes] { ++closes; });
    for (GameServerDouble* s : {&front, &line})
        s->On(kAsk, [](GameServerDouble& d, const GameServerDouble::Frame&) { d.Send(kAnswer, Body(kAnswerBytes, 0x5A)); });

    StalledPeer stalled{front.port()};
    ASSERT_TRUE(Within(2s, [&] { return front.Connected(); }));
    // 200 answers are 12 MB: far past the output bound and whatever the sockets hold.
    stalled.Request(kAsk, 200);

    PlainFrameClient normal{front.port()};
    for (int i = 0; i < 3; ++i) {
        normal.Send(kAsk, {});
        const std::optional<Body> answer = Await(normal, kAnswer);  // within the client's usual wait
        ASSERT_TRUE(answer) << "exchange " << i;
        EXPECT_EQ(answer->size(), kAnswerBytes);
    }
    EXPECT_EQ(front.Count(kAsk) + line.Count(kAsk), 203u) << "the stalled peer's requests were all read";

    Body got;
    EXPECT_TRUE(stalled.ReadToClose(10s, got)) << "the stalled peer is dropped";
    EXPECT_LT(got.size(), 200 * (kAnswerBytes + 8));
    EXPECT_TRUE(Within(2s, [&] { return closes == 1; })) << "OnClosed hears the drop";
    EXPECT_TRUE(front.Connected() || line.Connected()) << "the normal client stays";
}

// Twelve answers (720 kB, within the bound) to a peer with a small window that reads a little at a
// time: every byte arrives in order, and the close that follows them at once comes after them.
TEST(GameServerDoubleTest, ASlowReaderGetsEveryByteAndACloseAfterThem) {
    GameServerDouble server(20s);
    server.On(kAsk, [](GameServerDouble& d, const GameServerDouble::Frame&) {
        for (int i = 0; i < 12; ++i) d.Send(kAnswer, Body(kAnswerBytes, static_cast<std::uint8_t>(i + 1)));
        d.CloseConnection();
    });
    StalledPeer slow{server.port()};
    slow.Request(kAsk, 1);
    EXPECT_TRUE(Within(2s, [&] { return !server.Connected(); })) << "the double is free for a new connection while the bytes leave";

    // 4 kB at a time with pauses: the answers wait on the server's side meanwhile.
    Body bytes;
    EXPECT_TRUE(slow.ReadToClose(20s, bytes, 4096, 1ms));
    ASSERT_EQ(bytes.size(), 12 * (kAnswerBytes + 8));
    for (std::size_t i = 0; i < 12; ++i) {
        const std::size_t at = i * (kAnswerBytes + 8);
        EXPECT_EQ(bytes[at + 6] | bytes[at + 7] << 8, kAnswer);
        EXPECT_EQ(bytes[at + 3], i + 1) << "the sequences run on";
        EXPECT_EQ(bytes[at + 8], i + 1);
        EXPECT_EQ(bytes[at + 8 + kAnswerBytes - 1], i + 1);
    }
}

// However many frames come, the record holds at most its bound, the latest frames, numbered on from
// the first; the counts hold every frame.
TEST(GameServerDoubleTest, TheRecordKeepsItsBoundUnderAFloodAndCountsEveryFrame) {
    struct Case {
        std::string what;
        std::size_t frames;
        std::size_t body;
        std::size_t kept;
    };
    constexpr std::size_t kLargest = 65535 - 8;
    const std::vector<Case> cases = {
        {"128 MiB in the largest frames", 2048, kLargest, GameServerDouble::kKeptBodyBytes / kLargest},
        {"three times the kept number of empty frames", 3 * GameServerDouble::kKeptFrames, 0, GameServerDouble::kKeptFrames},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameServerDouble server(60s);
        PlainFrameClient client{server.port()};
        const Body body(c.body, 0x33);
        for (std::size_t i = 0; i < c.frames; ++i) client.Send(kAsk, body);
        ASSERT_TRUE(Within(60s, [&] { return server.Count(kAsk) == c.frames; }));
        EXPECT_EQ(server.Total(), c.frames);

        const std::vector<GameServerDouble::Frame> kept = server.Received();
        ASSERT_EQ(kept.size(), c.kept);
        std::size_t bodies = 0;
        for (std::size_t i = 0; i < kept.size(); ++i) {
            bodies += kept[i].body.size();
            EXPECT_EQ(kept[i].number, c.frames - kept.size() + 1 + i);
        }
        EXPECT_LE(bodies, GameServerDouble::kKeptBodyBytes);
        EXPECT_EQ(kept.back().body, body);
        EXPECT_EQ(server.Received(kAsk).size(), c.kept);
    }
}

}  // namespace
}  // namespace ballpark::test
