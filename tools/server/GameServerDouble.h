#pragma once
// The game-server double: it listens on 127.0.0.1 at a free port and speaks the packet frame
// on its own (its own receive and send counters per connection, the session key taken from the
// client's connect packet), independently of the client's frame code. One client connection at a
// time: a new one replaces the old, unless a hand-off (HandOffWhileConnected) takes it elsewhere.
// Tests script it per packet type and tell it to answer, split or join frames, close the
// connection or stay silent (the default: it answers nothing). It stops in its destructor and on
// its own after its lifetime, so a test can never hang on it.
//
//     GameServerDouble server;
//     server.AnswerConnect(7);                                  // NET_CONNECT -> NET_CONNECT_RESULT(7, true)
//     server.On(103, [](GameServerDouble& s, const GameServerDouble::Frame& f) {
//         s.Send(104, PacketBody().U8(0).bytes);                // A_VERSION, result 0
//     });
//     client.Connect("127.0.0.1", server.port(), false);
//     RunFramesUntil([&] { return server.Count(103) == 1; });
//
// Handlers run on the server's one I/O thread; Send and the other sending calls may be made from
// any thread, and none of them waits for the peer. Each write goes to the socket at once, without
// waiting, as a segment of its own (no coalescing of small writes); what the socket does not take
// waits in the connection's output queue, in order, and leaves when the socket is writable again.
// A peer that lets more than kOutputBound bytes wait (it reads nothing, or far too slowly) is
// dropped: its connection is closed, one line on standard error says so, and OnClosed's handler
// runs on the I/O thread. So a peer that never reads stalls neither the I/O thread nor the
// connections of other doubles whose handlers send to it.
//
// The record of received frames is bounded, however long the double runs: every frame is counted
// by type (Count) and in all (Total) for the double's whole life, and each carries its number among
// all received (Frame::number); the frames themselves, bodies included, are kept for the latest
// kKeptFrames frames holding at most kKeptBodyBytes of bodies, the oldest going first. A test asks
// for the frames of a stretch of its run by their numbers (those above the Total it noted).
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/guid/Guid.h"

namespace ballpark::server {

// A packet body built field by field, little-endian, as the game protocol lays values out.
class PacketBody {
public:
    PacketBody& U8(std::uint8_t v);
    PacketBody& Bool(bool v) { return U8(v ? 1 : 0); }
    PacketBody& U16(std::uint16_t v);
    PacketBody& U32(std::uint32_t v);
    PacketBody& F32(float v);
    PacketBody& F64(double v);
    // The standard binary GUID layout: the first field little-endian, then two little-endian uint16,
    // then the last eight bytes as they are.
    PacketBody& Guid(const engine::Guid& g);
    // uint16 byte count, then UTF-16LE.
    PacketBody& Str(const std::string& utf8);
    PacketBody& Raw(const std::vector<std::uint8_t>& v);
    // An IPv4 address as the hop answers carry it: a uint32 whose lowest byte is the first octet.
    PacketBody& IPv4(const std::string& dotted);
    std::vector<std::uint8_t> bytes;
};

// Reads a received body field by field; a read past the end fails the test's expectation by
// throwing std::out_of_range.
class BodyReader {
public:
    explicit BodyReader(const std::vector<std::uint8_t>& bytes) : m_bytes(bytes) {}
    std::uint8_t U8();
    std::uint16_t U16();
    std::uint32_t U32();
    float F32();
    std::string Str();
    // uint16 length, then one byte a character.
    std::string Ascii();
    engine::Guid Guid();
    std::vector<std::uint8_t> Raw(std::size_t count);
    std::size_t Remaining() const { return m_bytes.size() - m_pos; }

private:
    const std::uint8_t* Take(std::size_t count);
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_pos = 0;
};

class GameServerDouble {
public:
    struct Frame {
        std::uint16_t size = 0;
        std::uint8_t kind = 0;
        std::uint8_t sequence = 0;
        std::uint16_t checksum = 0;
        std::uint16_t type = 0;
        int connection = 0;           // 1 for the first connection accepted, 2 for the next...
        std::uint64_t number = 0;     // 1 for the first frame the double received, 2 for the next...
        bool sequenceOk = false;      // the sequence the server's own receive counter expected
        bool checksumOk = false;
        bool decrypted = false;       // the body could be opened (always for kinds 10 and 42)
        std::vector<std::uint8_t> body;  // the plain body (as it travelled when it could not be opened)
    };
    using Handler = std::function<void(GameServerDouble&, const Frame&)>;

    static constexpr std::uint16_t kNetConnect = 1;
    static constexpr std::uint16_t kNetConnectResult = 2;
    // The frames kept with their bodies: the latest, at most this many and this many body bytes.
    static constexpr std::size_t kKeptFrames = 8192;
    static constexpr std::size_t kKeptBodyBytes = std::size_t{4} << 20;
    // The bytes a connection's output queue holds at most; a write that would pass it drops the peer.
    static constexpr std::size_t kOutputBound = std::size_t{1} << 20;
    // The send buffer asked of the kernel for each connection (it keeps up to twice as much).
    static constexpr std::size_t kSocketSendBuffer = std::size_t{256} << 10;
    // How long a connection closed with bytes still queued stays open for them to leave.
    static constexpr std::chrono::seconds kCloseLinger{5};

    // On a free port, or on the port given (a server that comes back where an earlier one was).
    explicit GameServerDouble(std::chrono::seconds lifetime = std::chrono::seconds(30), int port = 0);
    ~GameServerDouble();
    GameServerDouble(const GameServerDouble&) = delete;
    GameServerDouble& operator=(const GameServerDouble&) = delete;

    int port() const { return m_port; }
    static std::string host() { return "127.0.0.1"; }

    // Calls the handler for every frame of that type received from now on.
    void On(std::uint16_t type, Handler handler);
    // Answers every connect packet with NET_CONNECT_RESULT (connection index, result).
    void AnswerConnect(std::uint32_t conIndex, bool result = true);
    // Calls the handler whenever a connection ends: the client closed it or it failed, a new one
    // replaced it, or CloseConnection closed it. It runs with none of the server's locks held.
    void OnClosed(std::function<void()> handler);

    // The next frame of the current connection: the server's send counter advances (200 wraps to
    // 1); kind 42 XORs the body with the sequence, kind 26 encrypts it with the session key.
    std::vector<std::uint8_t> MakeFrame(std::uint16_t type, const std::vector<std::uint8_t>& body,
                                        std::uint8_t kind = 10);
    // One frame in one write. The sending calls return false with no connection open, when the
    // socket failed, or when the write dropped the peer.
    bool Send(std::uint16_t type, const std::vector<std::uint8_t>& body, std::uint8_t kind = 10);
    // The frames (type, body; kind 10) in one write, in order.
    bool SendFrames(const std::vector<std::pair<std::uint16_t, std::vector<std::uint8_t>>>& frames);
    // Bytes as they stand, in one write (several frames joined, a frame with a bad field).
    bool SendBytes(const std::vector<std::uint8_t>& bytes);
    // The bytes in pieces of the given sizes (the rest in a last piece), a pause between writes. The
    // pauses hold up the caller: a test calls it from a thread of its own, never from a handler.
    bool SendSplit(const std::vector<std::uint8_t>& bytes, const std::vector<std::size_t>& pieces,
                   std::chrono::milliseconds gap = std::chrono::milliseconds(40));
    // Closes the current connection (the client sees the peer close). Bytes still queued for it
    // leave first, within kCloseLinger; the double takes a new connection meanwhile.
    void CloseConnection();
    // From now on a new connection is accepted and closed at once.
    void RefuseConnections(bool refuse);
    // A connection accepted while one is open goes to the hand-off first (it runs on the server's
    // thread with its socket): when it returns true the hand-off has taken the socket and the open
    // connection stays; else the new one replaces the old as usual.
    void HandOffWhileConnected(std::function<bool(int fd)> handoff);
    // Takes a socket another double accepted as its connection (replacing an open one).
    void Adopt(int fd);

    // The frames kept (see the top of this file), in order; those of one type among them.
    std::vector<Frame> Received() const;
    std::vector<Frame> Received(std::uint16_t type) const;
    // The frames of that type received so far, and of every type: kept or not.
    std::size_t Count(std::uint16_t type) const;
    // Waits until `count` frames of that type have been received or the time is up; the count then.
    std::size_t AwaitCount(std::uint16_t type, std::size_t count, std::chrono::milliseconds limit) const;
    std::uint64_t Total() const;
    // Connections accepted so far; whether one is open now.
    int Connections() const;
    bool Connected() const;
    // The session key of the current connection's connect packet (empty before one arrived).
    std::vector<std::uint8_t> SessionKey() const;
    // Frames the server could not cut (a size field below 8); the connection is closed then.
    int ProtocolErrors() const;

    void Stop();

private:
    // Bytes accepted for a socket that it has not taken yet: each write's rest, in order.
    struct OutputQueue {
        std::deque<std::vector<std::uint8_t>> chunks;
        std::size_t sentOfFirst = 0;  // bytes of the first chunk already sent
        std::size_t bytes = 0;        // bytes waiting in all
    };
    // A connection closed while bytes waited for it: open until they have left or its time is up.
    struct Closing {
        int fd = -1;
        OutputQueue out;
        std::chrono::steady_clock::time_point until;
    };

    void Run();
    void Accept();
    // Takes the accepted socket as the connection; true when it replaced an open one.
    bool AcceptLocked(int fd);
    void ReadClient();
    void CutFrames(std::vector<Frame>& out);
    void Record(const Frame& f);
    bool Write(const std::uint8_t* data, std::size_t size);
    // Sends what the socket takes at once and queues the rest, dropping the peer when the queue
    // would pass its bound; false when nothing could be written or the peer was dropped.
    bool WriteLocked(const std::uint8_t* data, std::size_t size);
    std::vector<std::uint8_t> MakeFrameLocked(std::uint16_t type, const std::vector<std::uint8_t>& body, std::uint8_t kind);
    // Sends the queued bytes the socket takes now; false when the socket failed.
    static bool Flush(int fd, OutputQueue& out);
    // The I/O thread's turn at the queues, the connection's and those of closing connections:
    // each sends what its socket takes; a closing connection whose queue is empty, whose socket
    // failed or whose time is up is closed. True when the connection's socket failed.
    bool FlushQueues();
    // Closes the current connection at once; true when there was one.
    bool CloseClientLocked();
    void Wake();
    void NotifyClosed();

    int m_listen = -1;
    int m_port = 0;
    int m_wake = -1;  // an event the sending threads raise so the I/O thread polls for writing
    std::chrono::steady_clock::time_point m_deadline;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;

    mutable std::mutex m_mutex;  // everything below
    mutable std::condition_variable m_recorded;  // a frame was recorded
    int m_client = -1;
    OutputQueue m_out;  // the current connection's
    std::vector<Closing> m_closing;
    bool m_droppedUnreported = false;  // a dropped peer whose close OnClosed has not heard of yet
    int m_connections = 0;
    bool m_refuse = false;
    std::vector<std::uint8_t> m_buffer;
    std::uint32_t m_recvCount = 0;
    std::uint32_t m_sendCount = 0;
    std::vector<std::uint8_t> m_key;
    std::deque<Frame> m_kept;
    std::size_t m_keptBodyBytes = 0;
    std::map<std::uint16_t, std::size_t> m_counts;
    std::uint64_t m_total = 0;
    std::map<std::uint16_t, Handler> m_handlers;
    std::function<void()> m_onClosed;
    std::function<bool(int)> m_handoff;
    int m_protocolErrors = 0;
};

// A listener on 127.0.0.1 that never completes a connect: its accept queue is full and nothing
// accepts, so a client's connect attempt stays pending until the client gives up.
class UnansweredListener {
public:
    UnansweredListener();
    ~UnansweredListener();
    UnansweredListener(const UnansweredListener&) = delete;
    UnansweredListener& operator=(const UnansweredListener&) = delete;
    int port() const { return m_port; }

private:
    int m_listen = -1;
    int m_port = 0;
    std::vector<int> m_fillers;
};

}  // namespace ballpark::server
