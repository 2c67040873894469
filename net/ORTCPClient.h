#pragma once
// The byte transport under the game's server protocol: one TCP connection at a time to a host and
// port, read by one background read thread per connection and drained on the main thread once per
// frame. The read thread never interprets data: it puts raw chunks and connection events on two
// locked queues, and the main thread hands them to the owner (the connection layer, TPClientNetwork)
// in order. The transport knows nothing of packets, encryption or server kinds.
//
// A connect attempt never blocks the frame: ConnectWithTimeOut starts it and returns, UpdateClient
// polls it once a frame, and the outcome arrives as events like everything else:
//
//     transport.m_INetwork = &owner;
//     transport.ConnectWithTimeOut("127.0.0.1", 18102, 2000, false);   // true: under way
//     // every frame, on the main thread:
//     transport.UpdateClient();   // -> owner.OnConnectionEvent(Connected, ...) / OnDataReceived(...)
//
// Outcomes of an attempt: Connected (the read thread runs); or Disconnected when it fails or runs out
// of its time-out (and ConnectionRefused after it when the attempt was a reconnection), leaving the
// state stDisconnected. An attempt replaced by a newer one, or abandoned, never reports anything,
// and no byte of a closed connection is ever delivered after the next attempt has started.
//
// A frame's drain hands over what had arrived before the frame's first send and keeps the rest for
// the next frame: an answer never lands in the frame that asked, however fast the server answers,
// so the frame that hears it is the same from run to run (a drain outside a frame takes all).
//
// A connection reports one Disconnected, however many ways it ends (the peer closes it while the
// owner closes it too, say). Closing a connection with Disconnect drops what it received and the
// owner has not yet been handed: no byte of it is delivered after the close.
//
// The queue is bounded: each chunk holds only the bytes that arrived (chunks that arrive while the
// drain lags join the last one still queued), and a connection whose undelivered bytes would pass
// kMaxQueuedBytes (the drain is stalled, or the peer floods it) is closed as flooding: its queued
// bytes are dropped and its Disconnected carries the reason.
//
// The stream itself is a SocketStream made by a SocketConnector (plain TCP by default), so a TLS
// stream can take its place.
//
// Threads: everything here runs on the main thread except the read thread, which only reads,
// queues chunks and reports events, and raises the wake event of the client's context (the one
// current when the transport was made, engine/loop/IoWait.h) whenever it has queued something, so a
// frame loop that waits for the server wakes as the bytes arrive. Each queue has its own lock; no code holds both at once. The
// owner's callbacks and the timer's callback always run on the main thread.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/enum/Enum.h"
#include "engine/scene/Object.h"
#include "foundation/Engine.h"
#include "net/ORTCPEventType.h"
#include "net/ReconnectSchedule.h"
#include "net/SocketStream.h"

namespace engine {
class WakeEvent;
}

namespace ballpark {

class ORTCPClient;
class ORTimer;

#define ENUM_TYPE ORTCPClientState
#define ENUM_BASE int32_t
#define ENUM_DEF "net/ORTCPClientState.def"
#include "engine/enum/EnumDefine.inc"

// One received chunk: the bytes that arrived and their number (the buffer holds no more than those).
class ORSocketPacket {
public:
    std::vector<uint8_t> bytes;
    int32_t bytesCount = 0;
};

// What the owner is handed with each event; a fresh record for every event.
class ORTCPEventParams {
public:
    ORTCPClient* client = nullptr;   // the transport that raised the event
    int32_t clientID = 0;            // not set by the client
    SocketStream* socket = nullptr;  // the current stream, none between connections
    ORTCPEventType eventType = ORTCPEventType::None;
    std::string message;             // the reason of a Disconnected, when the transport knows one
    std::unique_ptr<ORSocketPacket> packet;  // the chunk of a DataReceived, else none
};

// The owner's side of the transport.
class NetClientInterface {
public:
    virtual ~NetClientInterface() = default;
    virtual void OnConnectionEvent(ORTCPEventType eventType, ORTCPEventParams& eventParams) = 0;
    virtual void OnDataReceived(ORTCPEventParams& eventParams) = 0;
};

// The timer's callback side.
class TimerInterface {
public:
    virtual ~TimerInterface() = default;
    virtual void OnDisconnectTimer(ORTimer* timer) = 0;
    virtual void OnConnectionRefusedTimer(ORTimer* timer) = 0;
};

class ORTCPClient : public TimerInterface {
public:
    // How long the read thread waits for data before it looks again whether its connection is over.
    static constexpr int kReadWaitMs = 200;
    // The received bytes a connection may have queued and not yet handed to the owner: four frames of
    // the largest size a frame's 16-bit size field allows. More is flooding.
    static constexpr size_t kMaxQueuedBytes = 4 * 65535;

    // Plain TCP streams unless a connector is given.
    explicit ORTCPClient(std::unique_ptr<SocketConnector> connector = nullptr);
    ~ORTCPClient() override;
    ORTCPClient(const ORTCPClient&) = delete;
    ORTCPClient& operator=(const ORTCPClient&) = delete;

    // The maker of the streams of later attempts (plain TCP by default; a TLS stream would come from
    // another connector). A null connector keeps the current one.
    void SetConnector(std::unique_ptr<SocketConnector> connector);

    // The connect timer's series: its first delay (the connection layer sets 2 s), the doubling up
    // to the longest delay and the attempts it makes.
    ReconnectSchedule reconnectSchedule;
    // The address of the current or last attempt.
    std::string hostname;
    int32_t port = 0;
    // The most bytes one read takes (the connection layer sets 8192).
    int32_t socketBufferSize = 8192;
    // The owner.
    NetClientInterface* m_INetwork = nullptr;

    // Starts one connect attempt with a time-out of timeOut milliseconds, without waiting: true when
    // the connection is up or the attempt runs (or was made and closed again at once: its
    // Disconnected follows), false when it failed already (its Disconnected is queued). While
    // connected: true at once, and nothing else happens. Any other state (an attempt under way
    // included) is left for the new attempt, and the events still queued are dropped. The owner's
    // own attempt starts a new series of the connect timer (its attempts count from 0).
    bool ConnectWithTimeOut(const std::string& hostname, int32_t port, int32_t timeOut, bool bReConnect);
    // The same with the stored host and port and 2000 ms.
    bool Connect(bool bReconnect);

    // Once a frame: looks at the attempt under way, then hands every queued event to the owner in
    // queue order, events queued meanwhile included. An owner callback that throws leaves the drain;
    // the events after it stay queued for the next drain.
    void UpdateClient();

    // Writes the bytes and flushes: false when not connected; a failed write (the 2000 ms send
    // time-out included) disconnects and gives false.
    bool SendBytes(const std::vector<uint8_t>& bytes);
    bool SendBytes(const uint8_t* bytes, int32_t offset, int32_t size);

    // Closes the connection and reports one Disconnected (none when this connection has reported its
    // Disconnected already); what it received and the owner was not yet handed is dropped.
    void Disconnect();
    // Closes the connection at the owner's request: the events queued so far are delivered first,
    // then the connection closes without a Disconnected report. Asked for inside an owner callback,
    // nothing is delivered within the call: the connection stops reading and sending at once, and the
    // events queued before the request follow in order once the callback has returned. Not connected:
    // an attempt under way is abandoned and the read thread stopped.
    void ForceDisconnect();
    // Stops the read thread if it runs (its stream is shut) and forgets it.
    void KillThread();

    // Starts the one-shot connect timer with the series' next delay; when it fires and the
    // socket-level check finds no connection, one attempt is made to the stored address with
    // bReConnect set. False, and no timer, once the series has made the schedule's attempts.
    bool CreateConnectTimer();
    void OnConnectionRefusedTimer(ORTimer* timer) override;
    // Never started by the client.
    void OnDisconnectTimer(ORTimer* timer) override;
    // The delay the next connect timer gets.
    float ConnectTimerDelay() const;
    // When the earliest connect timer still waiting fires, in wall-clock seconds (Time::wallTime);
    // none while no timer waits.
    std::optional<double> NextTimerDue() const;
    // Timer attempts of the series: since the owner's last own attempt or ResetConntectTryCount (the
    // network client resets it once a connection's handshake is answered).
    int32_t ConnectTryCount() const { return m_nConnectTryCount; }
    void ResetConntectTryCount() { m_nConnectTryCount = 0; }

    // True when the state is stConnected.
    bool isConnected() const { return _state.load() == ORTCPClientState::stConnected; }
    // The socket-level check: false without a stream, or when the peer has closed it.
    bool IsConnected();
    ORTCPClientState state() const { return _state.load(); }
    SocketStream* client() const { return _client.get(); }
    SocketStream* tcpClient() const { return _client.get(); }
    bool IsAliveReadThread() const;
    // True while an attempt runs.
    bool IsConnecting() const { return m_Attempt != nullptr; }
    // Received bytes queued and not yet handed to the owner.
    size_t QueuedBytes() const;
    // When the read thread last queued something (bytes, or a connection's end), on the steady
    // clock, whether or not the owner has been handed it yet; the clock's epoch before anything.
    std::chrono::steady_clock::time_point LastArrival() const;
    // Received bytes that the system holds and the read thread has not taken yet.
    size_t UnreadBytes() const;

private:
    struct QueuedEvent {
        ORTCPEventType type = ORTCPEventType::None;
        uint64_t serial = 0;  // the connection it belongs to
        std::string message;
        uint64_t order = 0;  // its place among all queued events, from 1
    };
    struct ReadThread {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    // One attempt, without touching the timer's series (ConnectWithTimeOut less its reset).
    bool StartAttempt(const std::string& hostname, int32_t port, int32_t timeOut, bool bReConnect);
    // Polls the attempt under way: false when it fails now (its Disconnected is queued).
    bool PollAttempt();
    void FailAttempt(const std::string& reason, bool refused);
    void InstallStream(std::shared_ptr<SocketStream> stream);
    // Hands the queued events to the owner in order. Fenced (the frame's drain), it stops at the
    // first event queued after this frame's first send.
    void DrainEvents(bool fenced);
    // Queues the event (under m_EventLock) with the next order.
    void QueueEventLocked(QueuedEvent event);
    // At a frame's first send: what arrives from now on waits for the next frame's drain.
    void FenceFrame();
    // Ends connection `serial` when it is still the current one: the state becomes stDisconnected,
    // its undelivered chunks are dropped, and its one Disconnected is queued with the reason (or the
    // one already queued is kept). False when the connection had been replaced already.
    bool EndConnection(uint64_t serial, const std::string& reason);
    void CloseSocket();
    void StopReadThread();
    void JoinStoppedThreads(bool wait);
    void ReadData(std::shared_ptr<SocketStream> stream, uint64_t serial, int32_t bufferSize,
                  std::shared_ptr<std::atomic<bool>> done, std::shared_ptr<engine::WakeEvent> wake);

    std::unique_ptr<SocketConnector> m_Connector;
    std::shared_ptr<engine::WakeEvent> m_Wake;
    std::atomic<std::chrono::steady_clock::rep> m_LastArrival{0};
    std::atomic<ORTCPClientState> _state{ORTCPClientState::stDisconnected};
    std::shared_ptr<SocketStream> _client;
    ReadThread _readThread;
    std::vector<ReadThread> m_StoppedThreads;

    std::mutex m_EventLock;
    std::deque<QueuedEvent> _events;
    uint64_t m_uiQueuedOrder = 0;  // the order of the latest queued event (under m_EventLock)
    // The frame of the latest fence and the latest order its drain hands over (under m_EventLock).
    int m_iFenceFrame = -1;
    uint64_t m_uiFenceOrder = 0;
    // The connection whose Disconnected has been queued (under m_EventLock); none at first.
    uint64_t m_uiReportedSerial = UINT64_MAX;
    mutable std::mutex m_PacketLock;
    std::deque<std::pair<uint64_t, std::unique_ptr<ORSocketPacket>>> _packets;  // tagged with their connection
    size_t m_QueuedBytes = 0;  // the bytes of _packets (under m_PacketLock)
    // The last chunk is closed to further bytes (a fence was taken after it; under m_PacketLock).
    bool m_bLastChunkSealed = false;
    // The connection whose read thread may still report; bumped by every attempt and every close.
    std::atomic<uint64_t> m_uiSerial{0};

    std::unique_ptr<SocketConnect> m_Attempt;
    double m_fAttemptDeadline = 0.0;
    bool m_bAttemptReConnect = false;

    int m_nDrainDepth = 0;
    int32_t m_nConnectTryCount = 0;
    std::vector<Ref<ORTimer>> m_Timers;
};

}  // namespace ballpark
