#pragma once
// The connection layer between the transport (ORTCPClient) and the network client: it owns the
// transport, the one packet writer and reader and the cipher; it cuts the received byte stream into
// frames, checks and decrypts each and hands the body to its packet interface; it relays connection
// events and keeps a coarse connection status.
//
// Frame (little-endian): uint16 size (8 + the body as it travels), uint8 encryption kind, uint8
// sequence (1..200, then 1 again), uint16 checksum (sum of the body bytes as they travel, modulo
// 65536), uint16 packet type, then the body.
//
// Receiving, for every complete frame: the receive counter advances (200 wraps to 1) before any
// check; the frame is accepted only when its sequence equals the counter and its checksum matches;
// the body is then decrypted (XOR with the counter, or AES) and delivered. A frame of exactly 8 bytes
// is delivered with an empty body (the servers send many empty-bodied packets). A dropped frame has
// used its number all the same and is reported on the console; the connection stays up, and later
// frames keep flowing. A packet whose reader finds it malformed (a read past its end, an index out of
// range) is dropped and reported the same way. A size field below 8 can never be a frame: the stream
// is out of step, and the connection is closed (reported as Disconnected).
//
// Both counters (and the reassembly buffer) start again on Connect, on every Connected and on every
// Disconnected, so each new connection starts at 1 in both directions.
//
// What the client's frame loop waits for (engine/loop/IoWait.h; the layer is a source of its context
// from InitializeClient on): the latest request sent (ReplyTo: answered to the sender, at once or
// once both sides of a match have sent the step), the latest packet the server passes on to the
// other clients (a notice, a relayed request; the heartbeats and the reports the server only files
// count as neither, nothing waits for them), when bytes last arrived (the transport's read thread
// stamps them as they come, before the drain hands them over; a connection's end and a new connection count as heard: no
// answer comes over a closed one), whether bytes sit in the socket that the read thread has yet to
// take, a connect attempt under way (looked at once a frame:
// IoWait::kPollPace) and, while the client gets a lost connection back or a connect timer waits to
// try again, a frame's pace of kReconnectFramePace of real time, as on a device (or the timer's due
// time when that is sooner): the game's own clocks must not race the reconnection's schedule.
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/enum/Enum.h"
#include "engine/loop/IoWait.h"
#include "engine/io/Stream.h"
#include "foundation/Engine.h"
#include "foundation/StreamManager.h"
#include "net/ORTCPClient.h"
#include "net/PacketInterface.h"
#include "net/PacketWriter.h"

namespace ballpark {

class CryptoGraph;
class PacketReader;

#define ENUM_TYPE SERVER_STATUS
#define ENUM_BASE int32_t
#define ENUM_DEF "net/SERVER_STATUS.def"
#include "engine/enum/EnumDefine.inc"

class TPClientNetwork : public NetClientInterface, public SendInterface {
public:
    static constexpr uint32_t MAX_RECV_PACKET_SEQUENCE = 200;
    static constexpr int32_t kConnectTimeOutMs = 2000;
    static constexpr std::chrono::microseconds kReconnectFramePace{16667};

    // What the server sends for a packet of that type a client sends, any of: an answer to the
    // sender (a request, its name R_..., and the connect packet); something to the other clients of
    // the room (a notice it passes on, a request of the real-time match it relays, a pitch whose
    // notice goes to both); a notice to every client once each has sent the same step (the
    // real-time match's steps that both sides report). None of them: nothing to wait for (the
    // heartbeats, whose answers nothing waits for, and the reports it only files).
    struct REPLY {
        bool sender = false;
        bool others = false;
        bool joint = false;
        bool operator==(const REPLY&) const = default;
    };
    static REPLY ReplyTo(uint16_t usPacketType);
    // Whether the server answers a packet of that type to its sender at once.
    static bool AwaitsAnswer(uint16_t usPacketType);

    TPClientNetwork();
    ~TPClientNetwork() override;
    TPClientNetwork(const TPClientNetwork&) = delete;
    TPClientNetwork& operator=(const TPClientNetwork&) = delete;

    // Creates the transport (connect-timer delay 2.0 s, reads of m_SocketBufferSize, this layer its
    // owner; plain TCP unless a connector is given), the stream pool with its first reassembly
    // stream, the writer, the reader and the cipher with a fresh random key; receive counter 0.
    void InitializeClient(std::unique_ptr<SocketConnector> connector = nullptr);

    // Refused while a connection is being made (logged; false). Else, under the layer's lock: both
    // counters 0, status TRY_CONNECT, one transport attempt with a 2000 ms time-out; its answer (true:
    // connected or under way).
    bool Connect(const std::string& hostName, int32_t port, bool bReConnect);
    void ForceDisconnect();
    void Disconnect();
    void OnApplicationQuit();
    void KillThread();
    // The transport's drain, once a frame.
    void UpdateClient();
    // The transport's state is stConnected.
    bool IsConnected() const override;
    // True while a connection is being made or replaced (TRY_CONNECT, FORCE_DISCONNECT); otherwise
    // the transport's state.
    bool CheckConnected() const;
    // The transport's socket-level check.
    bool CheckConnectedFocus();
    // The transport's connect timer: false when its series' attempts are spent (no timer started).
    bool CreateConnectTimer();
    void SetConIndex(uint32_t uiConIndex) { m_uiConIndex = uiConIndex; }
    uint32_t GetConIndex() const { return m_uiConIndex; }

    // SendInterface: the first `size` bytes from `offset` through the transport.
    bool SendPacket(const uint8_t* bytes, int32_t offset, int32_t size) override;

    // NetClientInterface.
    void OnConnectionEvent(ORTCPEventType eventType, ORTCPEventParams& eventParams) override;
    void OnDataReceived(ORTCPEventParams& eventParams) override;

    int32_t SOCKET_BUFFER_SIZE() const { return m_SocketBufferSize; }
    void SOCKET_BUFFER_SIZE(int32_t value) { m_SocketBufferSize = value; }
    int32_t RECV_BUFFER_SIZE() const { return m_RecvBufferSize; }
    void RECV_BUFFER_SIZE(int32_t value) { m_RecvBufferSize = value; }
    int32_t SEND_BUFFER_SIZE() const { return m_SendBufferSize; }
    void SEND_BUFFER_SIZE(int32_t value) { m_SendBufferSize = value; }
    PacketInterface* PACKET_INTERFACE() const { return m_IPacket; }
    void PACKET_INTERFACE(PacketInterface* value) { m_IPacket = value; }
    PacketWriter* WRITER() const { return m_Writer.get(); }
    PacketReader* READER() const { return m_Reader.get(); }
    CryptoGraph* AESCIPHER() const { return m_CryptoGraph.get(); }
    ORTCPClient* CLIENT() const { return m_Client.get(); }
    SERVER_STATUS STATUS() const { return m_eServerStatus; }
    uint32_t RECV_COUNT() const { return m_uiRecvCount; }
    // Frames dropped so far (sequence, checksum, decryption, malformed body).
    uint32_t DROPPED_COUNT() const { return m_uiDropCount; }
    // What the frame loop waits for (see the top of this file).
    engine::IoWait::Await Awaited() const;
    // Whether the client is getting a lost connection back (the network client says so each frame).
    void PaceAsReconnecting(bool bReconnecting) { m_bReconnecting = bReconnecting; }

private:
    void ResetCounters();
    void ResetReceive();
    void PacketDecrypt(const std::vector<uint8_t>& frame);
    void ProcessCloudPacket(uint16_t usPacketType, const std::vector<uint8_t>& body, uint8_t btSequence);
    void DropFrame(uint16_t usPacketType, const std::string& reason);

    std::unique_ptr<ORTCPClient> m_Client;
    int32_t m_SocketBufferSize = 8192;
    int32_t m_RecvBufferSize = 32768;
    int32_t m_SendBufferSize = 8192;
    std::unique_ptr<MemoryStream> m_RecvStream;
    std::unique_ptr<StreamManager> m_StreamManager;
    PacketInterface* m_IPacket = nullptr;
    uint32_t m_uiConIndex = 0;
    std::unique_ptr<PacketWriter> m_Writer;
    std::unique_ptr<PacketReader> m_Reader;
    std::unique_ptr<CryptoGraph> m_CryptoGraph;
    uint32_t m_uiRecvCount = 0;
    SERVER_STATUS m_eServerStatus = SERVER_STATUS::NONE;
    std::recursive_mutex m_Lock;
    // Bumped whenever received bytes stop belonging to the connection they came from.
    uint64_t m_uiReceiveSerial = 0;
    uint32_t m_uiDropCount = 0;
    // The latest request and notice sent and bytes heard (the I/O under way is the transport's).
    engine::IoWait::Await m_Await;
    bool m_bReconnecting = false;
    engine::IoWait::Registration m_IoSource;
};

}  // namespace ballpark
