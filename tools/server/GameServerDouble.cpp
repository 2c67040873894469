/*
 * Runs a scripted game server on the loopback address for one current client, and packs and reads
 * the bodies of its packets. One I/O thread polls the sockets, cuts incoming bytes into frames,
 * records them and runs the handler set for each type. Sends may come from other threads: they
 * write straight to the socket, queue what it does not take, and wake the I/O thread to send the
 * rest. m_mutex guards the connection, the queues, the key and the records. Handlers and callbacks
 * run without it, so they may call back into the server.
 */
#include "GameServerDouble.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <stdexcept>

#include "engine/crypto/Aes.h"
#include "engine/text/Utf.h"

namespace ballpark::server {

namespace {

// Size (2 bytes), kind (1), sequence (1), checksum (2) and type (2), low byte first. The size
// counts the header too, so a frame with an empty body has size 8.
constexpr std::size_t kHeader = 8;

// `port` goes both ways: 0 asks the system for a free port, and the port really bound is written
// back.
int ListenLoopback(int backlog, int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("test server: socket failed");
    // Lets a fixed port be bound again soon after an earlier run, while old connections still
    // linger in the kernel.
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 || ::listen(fd, backlog) != 0) {
        ::close(fd);
        throw std::runtime_error("test server: bind/listen on 127.0.0.1 failed");
    }
    socklen_t len = sizeof(addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    // Read back from the socket, because with port 0 only the kernel knows the number.
    port = ntohs(addr.sin_port);
    return fd;
}

// Copies into the fixed array the cipher takes. A shorter key would be filled up with zeros, so
// callers check for 16 bytes first.
std::array<std::uint8_t, 16> KeyOf(const std::vector<std::uint8_t>& key) {
    std::array<std::uint8_t, 16> k{};
    for (std::size_t i = 0; i < k.size() && i < key.size(); ++i) k[i] = key[i];
    return k;
}

}  // namespace

// ---------------------------------------------------------------- bodies

PacketBody& PacketBody::U8(std::uint8_t v) {
    bytes.push_back(v);
    return *this;
}

// Low byte first: 0x1234 goes out as 34 12.
PacketBody& PacketBody::U16(std::uint16_t v) {
    bytes.push_back(static_cast<std::uint8_t>(v));
    bytes.push_back(static_cast<std::uint8_t>(v >> 8));
    return *this;
}

PacketBody& PacketBody::U32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    return *this;
}

// Sends the float's bit pattern; memcpy reads it without breaking the aliasing rules.
PacketBody& PacketBody::F32(float v) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, 4);
    return U32(bits);
}

PacketBody& PacketBody::F64(double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, 8);
    for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    return *this;
}

// The first three groups (4, 2 and 2 bytes) are turned round and the last eight bytes go as they
// are. BodyReader::Guid applies the same swap, which undoes it.
PacketBody& PacketBody::Guid(const engine::Guid& g) {
    const auto& b = g.bytes();
    return Raw({b[3], b[2], b[1], b[0], b[5], b[4], b[7], b[6], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]});
}

// The length in front counts bytes of UTF-16, not characters: "ab" goes out as 4 and then four
// bytes.
PacketBody& PacketBody::Str(const std::string& utf8) {
    std::vector<std::uint8_t> text = engine::Utf8ToUtf16LeBytes(utf8);
    U16(static_cast<std::uint16_t>(text.size()));
    return Raw(text);
}

PacketBody& PacketBody::Raw(const std::vector<std::uint8_t>& v) {
    bytes.insert(bytes.end(), v.begin(), v.end());
    return *this;
}

PacketBody& PacketBody::IPv4(const std::string& dotted) {
    in_addr a{};
    if (::inet_pton(AF_INET, dotted.c_str(), &a) != 1) throw std::invalid_argument("not an IPv4 address: " + dotted);
    const auto* octets = reinterpret_cast<const std::uint8_t*>(&a.s_addr);
    return U32(static_cast<std::uint32_t>(octets[0]) | static_cast<std::uint32_t>(octets[1]) << 8 |
               static_cast<std::uint32_t>(octets[2]) << 16 | static_cast<std::uint32_t>(octets[3]) << 24);
}

// The one bounds check behind the readers here. It throws before the position moves, and the
// pointer it returns is good only while the body's bytes live.
const std::uint8_t* BodyReader::Take(std::size_t count) {
    if (count > Remaining()) throw std::out_of_range("body read past its end");
    const std::uint8_t* p = m_bytes.data() + m_pos;
    m_pos += count;
    return p;
}

std::uint8_t BodyReader::U8() { return *Take(1); }

std::uint16_t BodyReader::U16() {
    const std::uint8_t* p = Take(2);
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

std::uint32_t BodyReader::U32() {
    const std::uint8_t* p = Take(4);
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

float BodyReader::F32() {
    const std::uint32_t bits = U32();
    float v = 0;
    std::memcpy(&v, &bits, 4);
    return v;
}

std::string BodyReader::Str() {
    const std::uint16_t count = U16();
    const std::uint8_t* p = Take(count);
    return engine::Utf16LeBytesToUtf8(p, count);
}

// Same byte-count prefix as Str, but the bytes are taken as they are, one per character.
std::string BodyReader::Ascii() {
    const std::uint16_t count = U16();
    const std::uint8_t* p = Take(count);
    return std::string(p, p + count);
}

engine::Guid BodyReader::Guid() {
    const std::uint8_t* w = Take(16);
    return engine::Guid(std::array<std::uint8_t, 16>{w[3], w[2], w[1], w[0], w[5], w[4], w[7], w[6], w[8], w[9],
                                                       w[10], w[11], w[12], w[13], w[14], w[15]});
}

std::vector<std::uint8_t> BodyReader::Raw(std::size_t count) {
    const std::uint8_t* p = Take(count);
    return std::vector<std::uint8_t>(p, p + count);
}

// ---------------------------------------------------------------- server

GameServerDouble::GameServerDouble(std::chrono::seconds lifetime, int port)
    : m_port(port), m_deadline(std::chrono::steady_clock::now() + lifetime) {
    // The listener and the wake descriptor must exist before the thread starts, since Run polls
    // both.
    m_listen = ListenLoopback(8, m_port);
    m_wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    // A constructor that throws gets no destructor call, so the listener has to be closed by hand.
    if (m_wake < 0) {
        ::close(m_listen);
        throw std::runtime_error("test server: eventfd failed");
    }
    m_thread = std::thread([this] { Run(); });
}

GameServerDouble::~GameServerDouble() {
    // Stop joins the I/O thread, which polls m_wake, so the descriptor may be closed only after
    // it.
    Stop();
    ::close(m_wake);
}

void GameServerDouble::Stop() {
    // The first call does the work and later ones return at once. It must not come from a handler
    // or callback on the I/O thread, which would then join itself.
    if (m_stop.exchange(true)) return;
    // Joined before the mutex is taken, because the thread needs the mutex to finish its turn. It
    // sees m_stop within one poll timeout, unless a handler holds it up.
    if (m_thread.joinable()) m_thread.join();
    std::lock_guard<std::mutex> lock(m_mutex);
    CloseClientLocked();
    // Connections still sending their last bytes are cut off here without waiting for their time
    // limit.
    for (const Closing& c : m_closing) {
        ::shutdown(c.fd, SHUT_RDWR);
        ::close(c.fd);
    }
    m_closing.clear();
    if (m_listen >= 0) ::close(m_listen);
    m_listen = -1;
}

// Replaces an earlier handler of the type. ReadClient copies the table once per read, so a change
// made by a handler takes effect from the next read.
void GameServerDouble::On(std::uint16_t type, Handler handler) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handlers[type] = std::move(handler);
}

void GameServerDouble::AnswerConnect(std::uint32_t conIndex, bool result) {
    On(kNetConnect, [conIndex, result](GameServerDouble& s, const Frame&) {
        s.Send(kNetConnectResult, PacketBody().U32(conIndex).Bool(result).bytes);
    });
}

// Uses up a sequence number even when the frame is not sent, so a frame that is built and dropped
// leaves a gap for the peer.
std::vector<std::uint8_t> GameServerDouble::MakeFrame(std::uint16_t type, const std::vector<std::uint8_t>& body,
                                                    std::uint8_t kind) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return MakeFrameLocked(type, body, kind);
}

std::vector<std::uint8_t> GameServerDouble::MakeFrameLocked(std::uint16_t type, const std::vector<std::uint8_t>& body,
                                                          std::uint8_t kind) {
    // Sequences run from 1 to 200 and then start at 1 again; 0 is not used. CutFrames expects the
    // same count from the peer.
    m_sendCount = m_sendCount < 200 ? m_sendCount + 1 : 1;
    const auto sequence = static_cast<std::uint8_t>(m_sendCount);
    // Kind 42 is XORed with the frame's own sequence, kind 26 is AES-128 in ECB mode under the
    // session key, and other kinds travel as they are.
    std::vector<std::uint8_t> travel = body;
    if (kind == 42) {
        for (std::uint8_t& b : travel) b ^= sequence;
    } else if (kind == 26) {
        if (m_key.size() != 16) throw std::logic_error("test server: no session key for an AES frame");
        travel = engine::Aes128Ecb::Encrypt(KeyOf(m_key), body.data(), body.size());
    }
    // Summed over the bytes as they travel, after the cipher, and cut to 16 bits: a sum of 70000
    // is sent as 4464.
    std::uint32_t sum = 0;
    for (std::uint8_t b : travel) sum += b;
    const std::size_t size = travel.size() + kHeader;
    std::vector<std::uint8_t> frame(size);
    frame[0] = static_cast<std::uint8_t>(size);
    frame[1] = static_cast<std::uint8_t>(size >> 8);
    frame[2] = kind;
    frame[3] = sequence;
    frame[4] = static_cast<std::uint8_t>(sum);
    frame[5] = static_cast<std::uint8_t>(sum >> 8);
    frame[6] = static_cast<std::uint8_t>(type);
    frame[7] = static_cast<std::uint8_t>(type >> 8);
    std::copy(travel.begin(), travel.end(), frame.begin() + kHeader);
    return frame;
}

// The frame takes its sequence and its place in the output under one lock, so frames sent from
// several threads leave in the order of their sequences.
bool GameServerDouble::Send(std::uint16_t type, const std::vector<std::uint8_t>& body, std::uint8_t kind) {
    bool written = false, wake = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const std::vector<std::uint8_t> frame = MakeFrameLocked(type, body, kind);
        written = WriteLocked(frame.data(), frame.size());
        // Queued bytes need the I/O thread to start polling for room to write, and a dropped
        // connection needs it to report the close.
        wake = m_out.bytes > 0 || m_droppedUnreported;
    }
    if (wake) Wake();
    return written;
}

// Sends the frames in one write, under one lock and with sequences in a row, so no other thread's
// frame can come between them. Kind 10 goes out unciphered.
bool GameServerDouble::SendFrames(const std::vector<std::pair<std::uint16_t, std::vector<std::uint8_t>>>& frames) {
    bool written = false, wake = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<std::uint8_t> bytes;
        for (const auto& [type, body] : frames) {
            const std::vector<std::uint8_t> frame = MakeFrameLocked(type, body, 10);
            bytes.insert(bytes.end(), frame.begin(), frame.end());
        }
        written = WriteLocked(bytes.data(), bytes.size());
        wake = m_out.bytes > 0 || m_droppedUnreported;
    }
    if (wake) Wake();
    return written;
}

// Writes the bytes with no header added and no sequence used.
bool GameServerDouble::SendBytes(const std::vector<std::uint8_t>& bytes) { return Write(bytes.data(), bytes.size()); }

// Writes the pieces one by one with a pause after each, then the rest: 10 bytes with pieces 3 and
// 4 leave as 3, 4 and 3. A piece of 0 only waits. The lock is taken for each write, so a send from
// another thread can land between two pieces.
bool GameServerDouble::SendSplit(const std::vector<std::uint8_t>& bytes, const std::vector<std::size_t>& pieces,
                               std::chrono::milliseconds gap) {
    std::size_t offset = 0;
    for (std::size_t piece : pieces) {
        const std::size_t n = std::min(piece, bytes.size() - offset);
        if (n && !Write(bytes.data() + offset, n)) return false;
        offset += n;
        std::this_thread::sleep_for(gap);
    }
    return offset >= bytes.size() || Write(bytes.data() + offset, bytes.size() - offset);
}

bool GameServerDouble::Write(const std::uint8_t* data, std::size_t size) {
    bool written = false, wake = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        written = WriteLocked(data, size);
        wake = m_out.bytes > 0 || m_droppedUnreported;
    }
    if (wake) Wake();
    return written;
}

// True means that the bytes were sent or queued, not that the peer has them. False means no
// client, a failed socket, or a queue over its bound.
bool GameServerDouble::WriteLocked(const std::uint8_t* data, std::size_t size) {
    if (m_client < 0) return false;
    // Straight to the socket while nothing waits before these bytes.
    while (m_out.bytes == 0 && size > 0) {
        const ssize_t n = ::send(m_client, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && errno == EINTR) continue;
        // The socket's buffer is full; what remains goes to the queue.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        if (n <= 0) return false;  // the socket failed: its reader closes the connection
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    if (size == 0) return true;
    // Counts what is queued plus what is left of this write. Past the bound the connection is
    // dropped, so a peer that does not read cannot make the queue grow without end.
    if (m_out.bytes + size > kOutputBound) {
        std::cerr << "game-server double " << host() << ":" << m_port << ": dropped connection " << m_connections
                  << ": its peer reads too slowly or not at all (" << m_out.bytes + size
                  << " bytes would wait to go out, more than the " << kOutputBound << " a connection may queue)\n";
        CloseClientLocked();
        // The closed callback cannot run here, as the mutex is held; Run sees the flag and calls
        // it.
        m_droppedUnreported = true;
        return false;
    }
    // Once anything waits, later writes skip the direct send above and join the queue, which keeps
    // the bytes in order.
    m_out.chunks.emplace_back(data, data + size);
    m_out.bytes += size;
    return true;
}

// False means the socket failed. True may still leave bytes queued when the socket is full, so
// callers look at out.bytes as well.
bool GameServerDouble::Flush(int fd, OutputQueue& out) {
    while (!out.chunks.empty()) {
        const std::vector<std::uint8_t>& chunk = out.chunks.front();
        const ssize_t n = ::send(fd, chunk.data() + out.sentOfFirst, chunk.size() - out.sentOfFirst, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        if (n <= 0) return false;
        // A chunk may go out in parts: after 300 of 1000 bytes the next send starts at byte 300,
        // and the chunk is removed once it is wholly sent.
        out.sentOfFirst += static_cast<std::size_t>(n);
        out.bytes -= static_cast<std::size_t>(n);
        if (out.sentOfFirst == chunk.size()) {
            out.chunks.pop_front();
            out.sentOfFirst = 0;
        }
    }
    return true;
}

// Returns true only when the current client's socket failed and was closed; the end of a lingering
// connection is not reported, since CloseConnection has already done so.
bool GameServerDouble::FlushQueues() {
    std::lock_guard<std::mutex> lock(m_mutex);
    const bool failed = m_client >= 0 && m_out.bytes > 0 && !Flush(m_client, m_out);
    if (failed) CloseClientLocked();
    const auto now = std::chrono::steady_clock::now();
    for (auto it = m_closing.begin(); it != m_closing.end();) {
        // A lingering connection stays only while its socket works, bytes remain and its time is
        // not up.
        if (Flush(it->fd, it->out) && it->out.bytes > 0 && now < it->until) {
            ++it;
            continue;
        }
        ::shutdown(it->fd, SHUT_RDWR);
        ::close(it->fd);
        it = m_closing.erase(it);
    }
    return failed;
}

// Ends the I/O thread's current poll, so that it builds its list of sockets afresh.
void GameServerDouble::Wake() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = ::write(m_wake, &one, sizeof(one));  // a full counter is raised already
}

void GameServerDouble::OnClosed(std::function<void()> handler) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_onClosed = std::move(handler);
}

// Copies the callback under the lock and runs it outside, so it may use the server or set another
// callback.
void GameServerDouble::NotifyClosed() {
    std::function<void()> handler;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        handler = m_onClosed;
    }
    if (handler) handler();
}

// Closes the client without losing queued output. What the socket does not take at once stays with
// it in m_closing for up to kCloseLinger, and a new client can connect meanwhile.
void GameServerDouble::CloseConnection() {
    bool closed = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        closed = m_client >= 0;
        // The byte count is tested again after Flush, since the flush may have emptied the queue.
        if (closed && m_out.bytes > 0 && Flush(m_client, m_out) && m_out.bytes > 0) {
            m_closing.push_back(Closing{m_client, std::move(m_out), std::chrono::steady_clock::now() + kCloseLinger});
            // m_closing now owns the descriptor. CloseClientLocked would close it, so the fields
            // are reset by hand.
            m_client = -1;
            // Moving the queue out leaves its byte count standing, so it is set to a fresh one.
            m_out = OutputQueue{};
            m_buffer.clear();
        } else {
            CloseClientLocked();
        }
    }
    Wake();
    if (closed) NotifyClosed();
}

// Affects new connections only; the current client stays.
void GameServerDouble::RefuseConnections(bool refuse) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_refuse = refuse;
}

// Tells whether a connection was open, so the caller can report the close once the lock is gone.
// Clearing m_buffer keeps half a frame from running into the next client's bytes.
bool GameServerDouble::CloseClientLocked() {
    const bool open = m_client >= 0;
    if (m_client >= 0) {
        ::shutdown(m_client, SHUT_RDWR);
        ::close(m_client);
    }
    m_client = -1;
    m_out = OutputQueue{};
    m_buffer.clear();
    return open;
}

// Returns copies of the frames still kept. Record drops the oldest, so Count, which covers every
// recorded frame, can be higher than the number returned here.
std::vector<GameServerDouble::Frame> GameServerDouble::Received() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::vector<Frame>(m_kept.begin(), m_kept.end());
}

std::vector<GameServerDouble::Frame> GameServerDouble::Received(std::uint16_t type) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Frame> out;
    for (const Frame& f : m_kept)
        if (f.type == type) out.push_back(f);
    return out;
}

std::size_t GameServerDouble::Count(std::uint16_t type) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_counts.find(type);
    return it == m_counts.end() ? 0 : it->second;
}

// Returns the count also when the time runs out, so the caller must compare it. The lock is free
// during the wait. Called from a handler it would hold up the very thread that records frames.
std::size_t GameServerDouble::AwaitCount(std::uint16_t type, std::size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto counted = [&] {
        const auto it = m_counts.find(type);
        return it == m_counts.end() ? std::size_t{0} : it->second;
    };
    m_recorded.wait_for(lock, limit, [&] { return counted() >= count; });
    return counted();
}

std::uint64_t GameServerDouble::Total() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_total;
}

int GameServerDouble::Connections() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_connections;
}

bool GameServerDouble::Connected() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_client >= 0;
}

std::vector<std::uint8_t> GameServerDouble::SessionKey() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_key;
}

int GameServerDouble::ProtocolErrors() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_protocolErrors;
}

// The I/O thread's loop. Its poll list has fixed places: 0 the listener, 1 the wake descriptor, 2
// the client, then the lingering connections.
void GameServerDouble::Run() {
    std::vector<pollfd> fds;
    while (!m_stop && std::chrono::steady_clock::now() < m_deadline) {
        int client = -1;
        bool queued = false;
        fds.assign({{m_listen, POLLIN, 0}, {m_wake, POLLIN, 0}});
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            client = m_client;
            queued = m_out.bytes > 0 || !m_closing.empty();
            // With no client the descriptor is -1, which poll skips, so the places after it do not
            // shift. POLLOUT is asked for only with output waiting; otherwise a writable socket
            // would end each poll at once.
            fds.push_back({client, static_cast<short>(POLLIN | (m_out.bytes > 0 ? POLLOUT : 0)), 0});
            for (const Closing& c : m_closing) fds.push_back({c.fd, POLLOUT, 0});
        }
        // The 20 ms limit is how soon a stop, the deadline or an expired linger is noticed when no
        // socket stirs.
        if (::poll(fds.data(), fds.size(), 20) < 0) continue;
        // Reading resets the counter; left raised, it would end the next poll at once.
        if (fds[1].revents & POLLIN) {
            std::uint64_t raised = 0;
            [[maybe_unused]] const ssize_t n = ::read(m_wake, &raised, sizeof(raised));
        }
        if (fds[0].revents & POLLIN) Accept();
        bool closed = queued && FlushQueues();
        // Accept or FlushQueues may have changed the client since the poll. ReadClient looks at
        // m_client again and does not block, so an outdated event costs one empty read.
        if (client >= 0 && (fds[2].revents & (POLLIN | POLLHUP | POLLERR))) ReadClient();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Picks up connections that WriteLocked dropped, on whichever thread the write ran.
            closed = closed || m_droppedUnreported;
            m_droppedUnreported = false;
        }
        if (closed) NotifyClosed();
    }
}

void GameServerDouble::Accept() {
    const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) return;
    std::function<bool(int)> handoff;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The hand-off is used only while a client is connected; a first client, or one to be
        // refused, goes to AcceptLocked.
        if (m_client >= 0 && !m_refuse) handoff = m_handoff;
    }
    // A true result means the hand-off has taken over the descriptor. On false it is still ours,
    // and AcceptLocked replaces the current client with it.
    if (handoff && handoff(fd)) return;
    if (AcceptLocked(fd)) NotifyClosed();
}

void GameServerDouble::HandOffWhileConnected(std::function<bool(int fd)> handoff) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handoff = std::move(handoff);
}

// Takes ownership of a connected socket that another listener accepted, on the same terms as one
// of its own.
void GameServerDouble::Adopt(int fd) {
    const bool replaced = AcceptLocked(fd);
    Wake();  // the I/O thread polls the new socket from its next turn on
    if (replaced) NotifyClosed();
}

// Takes m_mutex itself, despite its name, so the caller must not hold it. Returns true when an
// open connection was replaced, which the caller then has to report.
bool GameServerDouble::AcceptLocked(int fd) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_refuse) {
        ::close(fd);
        return false;
    }
    const bool replaced = CloseClientLocked();
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    // Every write leaves as a segment of its own, as a split or a flood asks.
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    // A fixed send buffer: the kernel's own grows with the peer's lag up to the machine's limit,
    // which on some machines holds many megabytes, so a peer that never reads would pass for one
    // that keeps up and the output bound would never be met.
    const int sendBuffer = static_cast<int>(kSocketSendBuffer);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof(sendBuffer));
    m_client = fd;
    ++m_connections;
    // Sequences and the session key belong to one connection, so a new client starts with a count
    // of 0 and no key.
    m_recvCount = 0;
    m_sendCount = 0;
    m_key.clear();
    return replaced;
}

// Reads once and cuts the frames under the lock, then runs their handlers without it, in order of
// arrival.
void GameServerDouble::ReadClient() {
    std::vector<Frame> frames;
    std::map<std::uint16_t, Handler> handlers;
    bool closed = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The client may have been closed between the poll and this lock.
        if (m_client < 0) return;
        std::uint8_t chunk[65536];
        const ssize_t n = ::recv(m_client, chunk, sizeof(chunk), MSG_DONTWAIT);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            CloseClientLocked();
            closed = true;
        } else if (n > 0) {
            m_buffer.insert(m_buffer.end(), chunk, chunk + n);
            CutFrames(frames);
            // CutFrames closes the connection itself on a bad size, which must be reported too.
            closed = m_client < 0;
            handlers = m_handlers;
        }
    }
    // Frames cut before a close, or after one that an earlier handler of the batch asked for,
    // still reach their handlers.
    for (const Frame& f : frames) {
        auto it = handlers.find(f.type);
        if (it != handlers.end()) it->second(*this, f);
    }
    if (closed) NotifyClosed();
}

// Cuts as many whole frames as the buffer holds; the start of an unfinished one stays for the next
// read.
void GameServerDouble::CutFrames(std::vector<Frame>& out) {
    std::size_t at = 0;  // the frames before it are cut; the buffer drops them once, at the end
    while (m_buffer.size() - at >= 2) {
        const std::uint8_t* head = m_buffer.data() + at;
        const std::uint16_t size = static_cast<std::uint16_t>(head[0] | head[1] << 8);
        // A size below the header cannot be right, and a size of 0 would never move `at` forward.
        // Closing empties m_buffer, so the method must return at once: `head` and `at` no longer
        // fit it.
        if (size < kHeader) {
            ++m_protocolErrors;
            CloseClientLocked();
            return;
        }
        if (m_buffer.size() - at < size) break;
        Frame f;
        f.size = size;
        f.kind = head[2];
        f.sequence = head[3];
        f.checksum = static_cast<std::uint16_t>(head[4] | head[5] << 8);
        f.type = static_cast<std::uint16_t>(head[6] | head[7] << 8);
        f.connection = m_connections;
        const std::vector<std::uint8_t> travel(head + kHeader, head + size);
        at += size;
        m_recvCount = m_recvCount < 200 ? m_recvCount + 1 : 1;
        // A wrong sequence or checksum is only marked on the frame, which is still recorded and
        // handled.
        f.sequenceOk = f.sequence == m_recvCount;
        std::uint32_t sum = 0;
        for (std::uint8_t b : travel) sum += b;
        f.checksumOk = (sum & 0xFFFF) == f.checksum;
        f.body = travel;
        f.decrypted = true;
        if (f.kind == 42) {
            for (std::uint8_t& b : f.body) b ^= f.sequence;
        } else if (f.kind == 26) {
            try {
                if (m_key.size() != 16) throw std::runtime_error("no session key");
                f.body = engine::Aes128Ecb::Decrypt(KeyOf(m_key), travel.data(), travel.size());
            } catch (const std::exception&) {
                // A body that cannot be deciphered is passed on as it travelled, so a handler has
                // to look at `decrypted` before it trusts the body.
                f.decrypted = false;
                f.body = travel;
            }
        }
        // The session key is bytes 17 to 32 of the connect body, hence the 33 bytes needed. It is
        // taken at once so that a ciphered frame later in the same read can be opened.
        if (f.type == kNetConnect && f.body.size() >= 33) m_key.assign(f.body.begin() + 17, f.body.begin() + 33);
        Record(f);
        // The kept copy is handed out because Record has put the running number on it.
        out.push_back(m_kept.back());
    }
    m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<std::ptrdiff_t>(at));
}

// Counts and numbers the frame, then trims the kept ones. Counts and total are not reduced by the
// trimming.
void GameServerDouble::Record(const Frame& f) {
    ++m_counts[f.type];
    m_recorded.notify_all();
    m_kept.push_back(f);
    m_kept.back().number = ++m_total;
    m_keptBodyBytes += f.body.size();
    // Drops the oldest frames until both the number of frames and their body bytes are within
    // bounds.
    while (m_kept.size() > kKeptFrames || m_keptBodyBytes > kKeptBodyBytes) {
        m_keptBodyBytes -= m_kept.front().body.size();
        m_kept.pop_front();
    }
}

// ---------------------------------------------------------------- a listener that never answers

UnansweredListener::UnansweredListener() {
    // Nothing here accepts: the listener has a backlog of 0, and its own connections fill the
    // queue, so that a later connection attempt is left waiting.
    m_port = 0;
    m_listen = ListenLoopback(0, m_port);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<std::uint16_t>(m_port));
    for (int i = 0; i < 4; ++i) {
        // Non-blocking, because a connect that finds the queue full would otherwise hang here.
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) break;
        ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
        m_fillers.push_back(fd);
    }
    // Gives the fillers time to take their places in the queue before the caller uses the port.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

UnansweredListener::~UnansweredListener() {
    // The fillers stay open until now, since they are what keeps the queue full.
    for (int fd : m_fillers) ::close(fd);
    if (m_listen >= 0) ::close(m_listen);
}

}  // namespace ballpark::server
