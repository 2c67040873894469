/*
 * Turns the byte chunks of an ORTCPClient into checked, decrypted packets for the listener
 * m_IPacket, and records what each sent packet expects back. OnDataReceived collects chunks and
 * cuts out whole frames, PacketDecrypt verifies and decodes each one, and ProcessCloudPacket
 * delivers it with the reader open on its body. SendPacket stamps m_Await according to ReplyTo,
 * and Awaited combines those stamps with the client's state for the wait source. InitializeClient
 * has to run first; the receive counter, the buffer and its serial start afresh with each
 * connection.
 */
#include "net/TPClientNetwork.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/crypto/Aes.h"
#include "engine/enum/Enum.h"
#include "engine/io/Stream.h"
#include "engine/log/Console.h"
#include "engine/time/Time.h"
#include "foundation/LOG_MANAGER.h"
#include "net/CryptoGraph.h"
#include "net/PACKET_TYPE.h"
#include "net/PacketReader.h"

namespace ballpark {

namespace {

// Little-endian: the bytes 0x34 0x12 give 0x1234. There is no bounds check, so the caller must
// know that offset + 1 is inside the vector.
uint16_t ReadUInt16At(const std::vector<uint8_t>& bytes, size_t offset) {
    return static_cast<uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

// Releases the reader when a delivery ends, however it ends.
class ReaderScope {
public:
    ReaderScope(PacketReader& reader, const std::vector<uint8_t>& body) : m_reader(reader) {
        m_reader.DeSerializeStart(body);
    }
    ~ReaderScope() { m_reader.DeSerializeEnd(); }
    // A copy would end the same reader a second time.
    ReaderScope(const ReaderScope&) = delete;
    ReaderScope& operator=(const ReaderScope&) = delete;

private:
    PacketReader& m_reader;
};

}  // namespace

TPClientNetwork::TPClientNetwork() = default;

TPClientNetwork::~TPClientNetwork() {
    if (m_Writer) m_Writer->Initialize(nullptr);
}

void TPClientNetwork::InitializeClient(std::unique_ptr<SocketConnector> connector) {
    m_Client = std::make_unique<ORTCPClient>(std::move(connector));
    m_Client->reconnectSchedule.firstDelayMs = 2000;
    m_Client->socketBufferSize = m_SocketBufferSize;
    m_Client->m_INetwork = this;
    m_StreamManager = std::make_unique<StreamManager>();
    m_StreamManager->Initialize(5, m_RecvBufferSize);
    m_RecvStream = m_StreamManager->PopStream();
    m_Writer = std::make_unique<PacketWriter>();
    m_Reader = std::make_unique<PacketReader>();
    m_CryptoGraph = std::make_unique<CryptoGraph>();
    m_uiRecvCount = 0;
    m_Await = engine::IoWait::Await{};
    // The source captures this, so the object has to stay at the same address for as long as the
    // source is registered.
    m_IoSource = engine::IoWait::AddSource([this] { return Awaited(); });
}

// Classifies a packet type by who hears back after it is sent: the sender, the other client, or
// both once each side has reported. The flags stand in that order, and all three false means that
// sending the type moves no wait stamp.
TPClientNetwork::REPLY TPClientNetwork::ReplyTo(uint16_t usPacketType) {
    using P = PACKET_TYPE;
    constexpr REPLY kSender{true, false, false}, kOthers{false, true, false}, kJoint{false, false, true};
    constexpr REPLY kNone{};
    const auto eType = static_cast<P>(usPacketType);
    switch (eType) {
        case P::R_CLIENT_PING:
        case P::R_BSERVER_CLIENT_PING: return kNone;
        // Requests of the real-time match the battle server passes on to the other client, with
        // nothing back to the sender (a ping's answer comes once the other client has echoed it).
        case P::R_BSERVER_RTPLAY_CHANGE_FORMATION:
        case P::R_BSERVER_RTPLAY_RUNNER_LEAD:
        case P::R_BSERVER_RTPLAY_MY_EMOTICON:
        case P::R_BSERVER_RTPLAY_ACTION:
        case P::R_BSERVER_RTPLAY_CCPING: return kOthers;
        // Answered to the sender, and a notice to the other client too: the aimed pitch (to both),
        // the skip vote (to both) and the turn result (passed on).
        case P::R_BSERVER_RTPLAY_THROWPOS_TURN_COMPLETE:
        case P::R_BSERVER_RTPLAY_SKIP:
        case P::R_BSERVER_RTPLAY_TURN_RESULT: return {true, true, false};
        // The steps both sides report: answered to the sender at once, and once both have sent
        // them, the notice that answers them goes to both (the batting side's strategy is also
        // passed on).
        case P::R_BSERVER_RTPLAY_LOAD_READY:
        case P::R_BSERVER_RTPLAY_TURN_READY:
        case P::R_BSERVER_RTPLAY_DEFENCE_STURN_COMPLETE: return {true, false, true};
        case P::R_BSERVER_RTPLAY_ATTACK_TURN_COMPLETE: return {true, true, true};
        // The steps both sides report that only the notice to both answers.
        case P::R_BSERVER_RTPLAY_DIRECTOR1_COMPLETE:
        case P::R_BSERVER_RTPLAY_INGAME_START1_END:
        case P::R_BSERVER_RTPLAY_DIRECTOR2_COMPLETE:
        case P::R_BSERVER_RTPLAY_GAME_END:
        case P::R_BSERVER_RTPLAY_EVENT_GAME_END:
        case P::R_BSERVER_RTPLAY_FRIEND_GAME_END: return kJoint;
        // Reports the server only files.
        case P::R_BSERVER_RTPLAY_TURN_RESULT_MISS_MATCH:
        case P::N_BSERVER_RTPLAYAI_TURN_RESULT:
        case P::N_STATISTICS_INSERT: return kNone;
        default: break;
    }
    // Types not listed above go by name: an R_ request such as R_TUTORIAL_UPDATE is answered to
    // its sender, and the rest count as told to others. NET_CONNECT lacks the prefix but is
    // answered too, hence the separate test. A new type whose replies differ from its prefix needs
    // a case of its own.
    if (eType == P::NET_CONNECT || Enum<P>::GetName(eType).starts_with("R_")) return kSender;
    return kOthers;
}

bool TPClientNetwork::AwaitsAnswer(uint16_t usPacketType) { return ReplyTo(usPacketType).sender; }

engine::IoWait::Await TPClientNetwork::Awaited() const {
    using Clock = engine::IoWait::Clock;
    engine::IoWait::Await await = m_Await;
    if (!m_Client) return await;
    // When bytes arrived, not when they are handed over: bytes that were on their way before a send
    // answer nothing it sent, and bytes that have arrived answer it before the next frame drains them.
    await.heard = std::max(await.heard, m_Client->LastArrival());
    await.unread = m_Client->UnreadBytes() > 0;
    const Clock::time_point now = Clock::now();
    // A connect attempt takes precedence over the timers, because it only makes progress by being
    // polled.
    if (m_Client->IsConnecting()) {
        await.until = now + engine::IoWait::kPollPace;
    } else if (const std::optional<double> due = m_Client->NextTimerDue(); due || m_bReconnecting) {
        // The pace is the upper limit. An overdue timer gives a negative difference, clamped to
        // zero so that the wait ends now; a distant one is cut to the pace; reconnecting with no
        // timer set waits the full pace.
        Clock::duration wait = kReconnectFramePace;
        if (due)
            wait = std::clamp<Clock::duration>(
                std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(*due - Time::wallTime())),
                Clock::duration::zero(), wait);
        await.until = now + wait;
    }
    return await;
}

// ---------------------------------------------------------------- connection control

bool TPClientNetwork::Connect(const std::string& hostName, int32_t port, bool bReConnect) {
    // A second call during an attempt returns before the resets, so it cannot wipe the counters or
    // buffer of the attempt under way.
    if (m_eServerStatus == SERVER_STATUS::TRY_CONNECT) {
        Console::Log("로그인중인데..로그인을 시도하다 ????? ");
        return false;
    }
    std::lock_guard<std::recursive_mutex> guard(m_Lock);
    ResetCounters();
    ResetReceive();
    // Set before the attempt starts, so that an event raised during ConnectWithTimeOut overwrites
    // this status instead of being overwritten by it.
    m_eServerStatus = SERVER_STATUS::TRY_CONNECT;
    if (!m_Client) return false;
    return m_Client->ConnectWithTimeOut(hostName, port, kConnectTimeOutMs, bReConnect);
}

void TPClientNetwork::ForceDisconnect() {
    std::lock_guard<std::recursive_mutex> guard(m_Lock);
    m_eServerStatus = SERVER_STATUS::FORCE_DISCONNECT;
    if (m_Client) m_Client->ForceDisconnect();
}

void TPClientNetwork::Disconnect() {
    m_eServerStatus = SERVER_STATUS::DISCONNECT;
    if (m_Client) m_Client->Disconnect();
}

void TPClientNetwork::OnApplicationQuit() {
    m_eServerStatus = SERVER_STATUS::QUIT;
    if (m_Client) m_Client->Disconnect();
}

void TPClientNetwork::KillThread() {
    if (m_Client) m_Client->KillThread();
}

void TPClientNetwork::UpdateClient() {
    if (m_Client) m_Client->UpdateClient();
}

bool TPClientNetwork::IsConnected() const { return m_Client && m_Client->isConnected(); }

bool TPClientNetwork::CheckConnected() const {
    // True here does not promise an open stream: an attempt under way and a forced disconnect
    // count as connected as well. Code that is about to send needs IsConnected.
    if (m_eServerStatus == SERVER_STATUS::TRY_CONNECT || m_eServerStatus == SERVER_STATUS::FORCE_DISCONNECT)
        return true;
    return IsConnected();
}

// Reads the client's IsConnected, a different member from the isConnected used above; the two are
// not interchangeable.
bool TPClientNetwork::CheckConnectedFocus() { return m_Client && m_Client->IsConnected(); }

bool TPClientNetwork::CreateConnectTimer() { return m_Client && m_Client->CreateConnectTimer(); }

bool TPClientNetwork::SendPacket(const uint8_t* bytes, int32_t offset, int32_t size) {
    // Stamped before the write: an answer on loopback can arrive before the write call returns.
    const engine::IoWait::Clock::time_point sentAt = engine::IoWait::Clock::now();
    if (!m_Client || !m_Client->SendBytes(bytes, offset, size)) return false;
    // Too short to hold a type field, so the bytes count as sent but no stamp moves.
    if (size < PacketWriter::usHeaderSize) return true;
    // The type sits in header bytes 6 and 7, low byte first: 0x2A 0x01 is 0x012A, or 298.
    const auto usPacketType = static_cast<uint16_t>(bytes[offset + 6] | bytes[offset + 7] << 8);
    const REPLY reply = ReplyTo(usPacketType);
    // Reached only after a successful send, so a failed one leaves nothing to wait for. One packet
    // can move several stamps, as the attack turn does with all three.
    if (reply.sender) m_Await.asked = sentAt;
    if (reply.others) m_Await.told = sentAt;
    if (reply.joint) {
        m_Await.joined = sentAt;
        ++m_Await.joinedCount;
    }
    return true;
}

// Both directions restart together, since each frame's sequence number is checked against a
// running count. After this the first frame received must carry 1.
void TPClientNetwork::ResetCounters() {
    m_uiRecvCount = 0;
    if (m_Writer) m_Writer->ResetSendCount();
}

void TPClientNetwork::ResetReceive() {
    // The new serial tells an OnDataReceived loop still on the call stack that its buffered bytes
    // are gone.
    ++m_uiReceiveSerial;
    if (m_RecvStream) StreamManager::ClearStream(*m_RecvStream);
}

// ---------------------------------------------------------------- events

void TPClientNetwork::OnConnectionEvent(ORTCPEventType eventType, ORTCPEventParams& eventParams) {
    switch (eventType) {
        case ORTCPEventType::Connected:
            m_Await.heard = engine::IoWait::Clock::now();
            m_eServerStatus = SERVER_STATUS::CONNECT;
            // Reset before the listener is told, so that whatever it sends from its callback is
            // numbered from the start of the new connection.
            ResetCounters();
            ResetReceive();
            if (m_IPacket) m_IPacket->OnConnectionEvent(eventType, eventParams);
            break;
        case ORTCPEventType::Disconnected:
            m_Await.heard = engine::IoWait::Clock::now();
            m_eServerStatus = SERVER_STATUS::DISCONNECT;
            ResetReceive();
            // The status is already DISCONNECT, so a Connect made from this callback is not turned
            // away as a second attempt.
            if (m_IPacket) m_IPacket->OnConnectionEvent(eventType, eventParams);
            ResetCounters();
            break;
        // Not passed to the listener, unlike the three other events handled here.
        case ORTCPEventType::ForceDisconnected:
            m_eServerStatus = SERVER_STATUS::FORCE_DISCONNECT;
            break;
        case ORTCPEventType::ConnectionRefused:
            // Leaving TRY_CONNECT is what allows Connect to be called again.
            m_eServerStatus = SERVER_STATUS::DISCONNECT;
            if (m_IPacket) m_IPacket->OnConnectionEvent(eventType, eventParams);
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- receiving

void TPClientNetwork::OnDataReceived(ORTCPEventParams& eventParams) {
    if (!eventParams.packet || !m_RecvStream || !m_StreamManager) return;
    const ORSocketPacket& chunk = *eventParams.packet;
    // The reported count is held within the vector: -1 becomes 0, and 300 with 256 bytes present
    // becomes 256.
    const size_t count = std::min(static_cast<size_t>(std::max(0, chunk.bytesCount)), chunk.bytes.size());
    // Appends behind any partial frame left from the previous chunk.
    m_RecvStream->Position(m_RecvStream->Length());
    m_RecvStream->Write(chunk.bytes.data(), count);

    const uint64_t serial = m_uiReceiveSerial;
    // One chunk may hold several frames or part of one. With 30 bytes buffered and frame sizes 12
    // and 20, the first frame is delivered and the other 18 bytes wait for 2 more.
    for (;;) {
        const std::vector<uint8_t>& buffered = m_RecvStream->buffer();
        if (buffered.size() < 2) return;
        const uint16_t size = ReadUInt16At(buffered, 0);
        // The size includes the header, so a smaller value cannot be a frame and gives no position
        // from which to find the next one.
        if (size < PacketWriter::usHeaderSize) {
            LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED,
                                  "A frame size of " + std::to_string(size) +
                                      " is below the 8-byte header: the stream is out of step; closing the connection");
            ResetReceive();
            Disconnect();
            return;
        }
        if (buffered.size() < size) return;

        // The frame is copied out and the remainder put in place before delivery, so a handler may
        // reset or reconnect without pulling the bytes from under itself. The reference buffered
        // belongs to the old stream and must not be used once that has been pushed back.
        std::vector<uint8_t> frame(buffered.begin(), buffered.begin() + size);
        std::unique_ptr<MemoryStream> rest = m_StreamManager->PopStream();
        if (buffered.size() > size) rest->Write(buffered.data() + size, buffered.size() - size);
        m_StreamManager->PushStream(std::move(m_RecvStream));
        m_RecvStream = std::move(rest);

        // With no listener the frame is discarded and the receive count does not advance.
        if (m_IPacket) PacketDecrypt(frame);
        // A handler that started a new connection has replaced what was buffered.
        if (serial != m_uiReceiveSerial) return;
    }
}

void TPClientNetwork::PacketDecrypt(const std::vector<uint8_t>& frame) {
    // Counts from 1 to MAX_RECV_PACKET_SEQUENCE and then returns to 1, never to 0. It advances
    // before any check, so a frame dropped for a bad checksum still uses up its number and the
    // next in order is accepted.
    m_uiRecvCount = m_uiRecvCount < MAX_RECV_PACKET_SEQUENCE ? m_uiRecvCount + 1 : 1;
    const uint8_t kind = frame[2];
    const uint8_t sequence = frame[3];
    const uint16_t checksum = ReadUInt16At(frame, 4);
    const uint16_t type = ReadUInt16At(frame, 6);
    if (sequence != m_uiRecvCount) {
        DropFrame(type, "sequence " + std::to_string(sequence) + " where " + std::to_string(m_uiRecvCount) +
                            " was due");
        return;
    }
    std::vector<uint8_t> body(frame.begin() + PacketWriter::usHeaderSize, frame.end());
    uint32_t sum = 0;
    for (uint8_t b : body) sum += b;
    // The checksum is the low 16 bits of the sum of the body bytes as received, so it has to be
    // tested before decryption. For example, 300 bytes of 255 add up to 76500, which leaves 10964;
    // an empty body gives 0.
    if ((sum & 0xFFFF) != checksum) {
        DropFrame(type, "checksum " + std::to_string(sum & 0xFFFF) + " where the header says " +
                            std::to_string(checksum));
        return;
    }
    // The count serves as the XOR key, which works because the sequence check has shown it equal
    // to the number in the header. A kind that is neither XOR nor AES passes its body on
    // unchanged.
    if (kind == static_cast<uint8_t>(PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_XOR)) {
        body = CryptoGraph::Encode_Decode_XOR(body, static_cast<uint8_t>(m_uiRecvCount));
    } else if (kind == static_cast<uint8_t>(PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_AESCIPHER)) {
        try {
            body = m_CryptoGraph->DecryptAES(body);
        } catch (const CryptoError& e) {
            DropFrame(type, e.what());
            return;
        }
    }
    ProcessCloudPacket(type, body, sequence);
}

void TPClientNetwork::ProcessCloudPacket(uint16_t usPacketType, const std::vector<uint8_t>& body, uint8_t btSequence) {
    // The scope closes the reader even when the handler throws, so the next packet starts with a
    // released one. The listener is used unchecked below, which relies on the test in
    // OnDataReceived.
    ReaderScope scope(*m_Reader, body);
    try {
        m_IPacket->OnProcessPacket(PKI_TYPE::ePKIT_TCP_NETWORK, usPacketType, body, btSequence);
    } catch (...) {
        // Only errors that mark a malformed packet become a drop; any other exception from a
        // handler travels on to the caller.
        if (!PacketReader::IsMalformedPacket(std::current_exception())) throw;
        try {
            // Thrown again only to catch it by type and read its message.
            throw;
        } catch (const std::exception& e) {
            DropFrame(usPacketType, e.what());
        }
    }
}

// Dropping loses this one packet and leaves the connection open, whereas an impossible frame size
// closes it.
void TPClientNetwork::DropFrame(uint16_t usPacketType, const std::string& reason) {
    ++m_uiDropCount;
    Console::LogWarning("Packet " + Enum<PACKET_TYPE>::ToString(static_cast<PACKET_TYPE>(usPacketType)) +
                        " dropped: " + reason);
}

}  // namespace ballpark
