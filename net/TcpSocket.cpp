/*
 * Opens TCP connections without blocking the caller, then carries bytes over a blocking stream.
 * TcpSocketConnector creates a TcpSocketConnect, which starts on a literal address at once or
 * hands a host name to a detached resolver thread; repeated Poll calls move it on from Pending to
 * Connected or Failed. On success the descriptor passes to a TcpSocketStream, which TakeStream
 * hands out and which closes it at its end. Errors while connecting are kept as text for Error,
 * whereas errors on the finished stream are thrown as SocketError.
 */
#include "net/TcpSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

namespace ballpark {

namespace {

std::string SystemReason(int error) { return std::strerror(error); }

class TcpSocketStream : public SocketStream {
public:
    explicit TcpSocketStream(int fd) : m_fd(fd) {}
    ~TcpSocketStream() override { ::close(m_fd); }
    TcpSocketStream(const TcpSocketStream&) = delete;
    TcpSocketStream& operator=(const TcpSocketStream&) = delete;

    // False means no event within the time-out or an interrupted wait, so the caller has to ask
    // again. An end of stream also counts as readable; the following Read then returns 0.
    bool WaitReadable(int timeoutMs) override {
        pollfd p{m_fd, POLLIN, 0};
        const int n = ::poll(&p, 1, timeoutMs);
        if (n < 0 && errno != EINTR) throw SocketError("poll: " + SystemReason(errno));
        return n > 0;
    }

    // Returns 0 for the end of the stream, whether the peer closed or Shutdown was called here.
    // The shutdown flag is tested before the error is thrown, so a receive that fails because of
    // our own Shutdown ends quietly. A receive time-out is thrown like other errors.
    std::size_t Read(std::uint8_t* buffer, std::size_t count) override {
        for (;;) {
            const ssize_t n = ::recv(m_fd, buffer, count, 0);
            if (n >= 0) return static_cast<std::size_t>(n);
            if (errno == EINTR) continue;
            if (m_bShutdown.load()) return 0;
            // A reset is the peer's close too: a server that goes away with bytes of ours unread
            // resets the connection instead of closing it.
            if (errno == ECONNRESET) return 0;
            throw SocketError("recv: " + SystemReason(errno));
        }
    }

    void Write(const std::uint8_t* data, std::size_t count) override {
        // A send may take only part of the data: of 5000 bytes it may accept 3000, and the next
        // turn sends the remaining 2000 from the advanced pointer. The time-out applies to each
        // send, not to the whole buffer, and a throw can leave the first part already sent.
        while (count > 0) {
            const ssize_t n = ::send(m_fd, data, count, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                throw SocketError("send: no progress within the send time-out");
            if (n <= 0) throw SocketError("send: " + SystemReason(errno));
            data += n;
            count -= static_cast<std::size_t>(n);
        }
    }

    void Shutdown() override {
        // The flag is set before the socket is shut down, so a Read woken by it already sees it.
        // The descriptor stays open until the destructor; closing it here could let its number be
        // reused while another thread still reads from it.
        if (!m_bShutdown.exchange(true)) ::shutdown(m_fd, SHUT_RDWR);
    }

    bool IsPeerClosed() override {
        // A readable socket with no bytes to read has reached its end. If the peer sends 12 bytes
        // and closes, this stays false until those 12 are read, then turns true. An interrupted
        // poll counts as still open.
        pollfd p{m_fd, POLLIN, 0};
        const int n = ::poll(&p, 1, 0);
        if (n < 0) return errno != EINTR;
        if (n == 0) return false;
        if (p.revents & (POLLERR | POLLNVAL)) return true;
        int available = 0;
        if (::ioctl(m_fd, FIONREAD, &available) != 0) return true;
        return available == 0;
    }

    std::size_t Unread() override {
        int available = 0;
        // A failed query counts as nothing waiting.
        if (::ioctl(m_fd, FIONREAD, &available) != 0 || available < 0) return 0;
        return static_cast<std::size_t>(available);
    }

private:
    int m_fd;
    std::atomic<bool> m_bShutdown{false};
};

// The result of a name resolution, filled by the resolver thread.
struct Resolution {
    std::mutex lock;
    // Set last, under the lock; until then the other fields mean nothing.
    bool done = false;
    bool ok = false;
    sockaddr_storage address{};
    socklen_t length = 0;
    std::string error;
};

// Writes the outputs only when the host is a numeric address, and returns false for a name. The
// constructor has checked the port range before this, so the cast to 16 bits loses nothing.
bool ParseLiteral(const std::string& host, int32_t port, sockaddr_storage& out, socklen_t& length) {
    sockaddr_in v4{};
    if (::inet_pton(AF_INET, host.c_str(), &v4.sin_addr) == 1) {
        v4.sin_family = AF_INET;
        v4.sin_port = htons(static_cast<uint16_t>(port));
        std::memcpy(&out, &v4, sizeof(v4));
        length = sizeof(v4);
        return true;
    }
    sockaddr_in6 v6{};
    if (::inet_pton(AF_INET6, host.c_str(), &v6.sin6_addr) == 1) {
        v6.sin6_family = AF_INET6;
        v6.sin6_port = htons(static_cast<uint16_t>(port));
        std::memcpy(&out, &v6, sizeof(v6));
        length = sizeof(v6);
        return true;
    }
    return false;
}

// The arguments are taken by value and the result is shared, so the detached thread can finish
// even after the connect object that started it is gone.
void Resolve(std::shared_ptr<Resolution> result, std::string host, int32_t port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    const std::string service = std::to_string(port);
    const int rc = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &list);
    // Taken only after the lookup, which may last seconds; holding it earlier would make Poll wait
    // for the resolver.
    std::lock_guard<std::mutex> guard(result->lock);
    if (rc != 0 || list == nullptr) {
        result->error = "the host name " + host + " could not be resolved: " + ::gai_strerror(rc);
    } else {
        std::memcpy(&result->address, list->ai_addr, list->ai_addrlen);
        result->length = static_cast<socklen_t>(list->ai_addrlen);
        result->ok = true;
    }
    if (list) ::freeaddrinfo(list);
    result->done = true;
}

// Owns m_fd until it fails or connects; -1 means there is no descriptor to close.
class TcpSocketConnect : public SocketConnect {
public:
    // Bad input doesn't throw: the object is built as Failed, and the first Poll reports it.
    TcpSocketConnect(const std::string& host, int32_t port) : m_host(host), m_port(port) {
        if (port < 1 || port > 65535) {
            Fail("port " + std::to_string(port) + " is out of range");
            return;
        }
        if (host.empty()) {
            Fail("no server address is set");
            return;
        }
        sockaddr_storage address{};
        socklen_t length = 0;
        if (ParseLiteral(host, port, address, length)) {
            Start(address, length);
            return;
        }
        m_Resolution = std::make_shared<Resolution>();
        std::thread(Resolve, m_Resolution, host, port).detach();
    }
    ~TcpSocketConnect() override {
        if (m_fd >= 0) ::close(m_fd);
    }
    TcpSocketConnect(const TcpSocketConnect&) = delete;
    TcpSocketConnect& operator=(const TcpSocketConnect&) = delete;

    Progress Poll() override {
        // Connected and Failed are final, so further calls repeat the answer without touching the
        // socket.
        if (m_Progress != Progress::Pending) return m_Progress;
        if (m_Resolution) {
            std::lock_guard<std::mutex> guard(m_Resolution->lock);
            if (!m_Resolution->done) return m_Progress;
            if (!m_Resolution->ok) {
                Fail(m_Resolution->error);
                return m_Progress;
            }
            sockaddr_storage address = m_Resolution->address;
            socklen_t length = m_Resolution->length;
            m_Resolution.reset();
            Start(address, length);
            // Start can finish the attempt at once, and either outcome leaves m_fd at -1, so there
            // is nothing left to poll.
            if (m_Progress != Progress::Pending) return m_Progress;
        }
        pollfd p{m_fd, POLLOUT, 0};
        const int n = ::poll(&p, 1, 0);
        if (n < 0) {
            if (errno != EINTR) Fail("poll: " + SystemReason(errno));
            return m_Progress;
        }
        if (n == 0) return m_Progress;
        // Writable only says that the attempt has ended, refused ones included; SO_ERROR tells
        // success (0) from failure.
        int error = 0;
        socklen_t size = sizeof(error);
        if (::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = errno;
        if (error != 0) {
            Fail(Describe(error));
            return m_Progress;
        }
        Connected();
        return m_Progress;
    }

    std::string Error() const override { return m_strError; }

    // Moves the stream out, so it is null before the connection stands and again after the first
    // call.
    std::shared_ptr<SocketStream> TakeStream() override { return std::move(m_Stream); }

private:
    std::string Describe(int error) const {
        return "connect to " + m_host + ":" + std::to_string(m_port) + ": " + SystemReason(error);
    }

    void Fail(const std::string& reason) {
        m_strError = reason;
        m_Progress = Progress::Failed;
        if (m_fd >= 0) ::close(m_fd);
        m_fd = -1;
    }

    void Start(const sockaddr_storage& address, socklen_t length) {
        m_fd = ::socket(address.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (m_fd < 0) {
            Fail("socket: " + SystemReason(errno));
            return;
        }
        if (::connect(m_fd, reinterpret_cast<const sockaddr*>(&address), length) == 0) {
            Connected();
        } else if (errno != EINPROGRESS && errno != EINTR) {
            Fail(Describe(errno));
        }
    }

    void Connected() {
        const int flags = ::fcntl(m_fd, F_GETFL, 0);
        // Splits milliseconds into seconds and microseconds: 2000 gives 2 s and 0, 1500 would give
        // 1 s and 500000.
        timeval timeout{TcpSocketConnector::kStreamTimeoutMs / 1000, (TcpSocketConnector::kStreamTimeoutMs % 1000) * 1000};
        int one = 1;
        // Blocking mode has to come back, since the time-outs have no effect on a non-blocking
        // socket.
        if (flags < 0 || ::fcntl(m_fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ||
            ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout)) != 0 ||
            ::setsockopt(m_fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof(timeout)) != 0) {
            Fail("socket set-up: " + SystemReason(errno));
            return;
        }
        ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
        m_Stream = std::make_shared<TcpSocketStream>(m_fd);
        // The stream owns the descriptor from here; keeping the number would make the destructor
        // close it a second time.
        m_fd = -1;
        m_Progress = Progress::Connected;
    }

    std::string m_host;
    int32_t m_port;
    int m_fd = -1;
    Progress m_Progress = Progress::Pending;
    std::string m_strError;
    std::shared_ptr<Resolution> m_Resolution;
    std::shared_ptr<SocketStream> m_Stream;
};

}  // namespace

std::unique_ptr<SocketConnect> TcpSocketConnector::BeginConnect(const std::string& host, int32_t port) {
    return std::make_unique<TcpSocketConnect>(host, port);
}

}  // namespace ballpark
