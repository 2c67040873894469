/*
 * Answers HTTP requests on a loopback port from one background thread, while the test thread
 * changes and reads the route table through the public methods. The constructor binds, learns its
 * port and starts Run, which accepts a connection, lets Handle answer it and closes it before
 * taking the next. One mutex guards the routes, the hit counts, the request log and the release
 * flag. A held body waits on the condition variable until Release or Stop wakes it.
 */
#include "TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace ballpark::test {

namespace {

// A send may take only part of the data, so this loops until the rest has gone. MSG_NOSIGNAL turns
// a client that hung up into a false return instead of a SIGPIPE that would end the test process.
bool SendAll(int fd, const void* data, std::size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = ::send(fd, p, size, MSG_NOSIGNAL);
        if (n <= 0) return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

const char* Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 302: return "Found";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return "Status";
    }
}

}  // namespace

TestHttpServer::TestHttpServer(std::chrono::seconds lifetime)
    : m_deadline(std::chrono::steady_clock::now() + lifetime) {
    m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
    if (m_listen < 0) throw std::runtime_error("TestHttpServer: socket failed");
    int one = 1;
    ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, so tests running side by side do not collide;
    // getsockname below reads back the one chosen.
    addr.sin_port = 0;
    if (::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 || ::listen(m_listen, 8) != 0) {
        ::close(m_listen);
        throw std::runtime_error("TestHttpServer: bind/listen on 127.0.0.1 failed");
    }
    socklen_t len = sizeof(addr);
    ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len);
    m_port = ntohs(addr.sin_port);
    // Started last, because Run polls the listening socket at once.
    m_thread = std::thread([this] { Run(); });
}

TestHttpServer::~TestHttpServer() { Stop(); }

std::string TestHttpServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(m_port); }

void TestHttpServer::Serve(const std::string& path, const std::string& body) {
    Serve(path, std::vector<std::uint8_t>(body.begin(), body.end()));
}

void TestHttpServer::Serve(const std::string& path, const std::vector<std::uint8_t>& body) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Replaces only the body: a failure count, hold or redirect already set on the path stays in
    // force.
    m_routes[path].body = body;
}

void TestHttpServer::Remove(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_routes.erase(path);
}

void TestHttpServer::FailNext(const std::string& path, int status, int times) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Creates the route when the path is new, so after the failures are used up it answers 200
    // with an empty body unless Serve gave it one.
    Route& r = m_routes[path];
    r.failStatus = status;
    r.failTimes = times;
}

void TestHttpServer::HoldAfter(const std::string& path, std::size_t bytes) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Route& r = m_routes[path];
    r.hold = true;
    r.holdAfter = bytes;
    // Arms the hold again after an earlier Release; the flag is shared by all held paths.
    m_release = false;
}

void TestHttpServer::Release() {
    {
        // Setting the flag under the mutex keeps a waiter from missing the wake-up between its
        // check and its sleep.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_release = true;
    }
    m_released.notify_all();
}

void TestHttpServer::Redirect(const std::string& path, const std::string& location) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_routes[path].location = location;
}

int TestHttpServer::Hits(const std::string& path) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_hits.find(path);
    return it == m_hits.end() ? 0 : it->second;
}

int TestHttpServer::TotalHits() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_requests.size());
}

std::vector<std::string> TestHttpServer::Requests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

void TestHttpServer::Stop() {
    // Only the first call does the work, so an explicit Stop followed by the destructor is fine.
    if (m_stop.exchange(true)) return;
    Release();
    // The thread must be gone before the socket is closed, since Run still polls and accepts on
    // it.
    if (m_thread.joinable()) m_thread.join();
    if (m_listen >= 0) ::close(m_listen);
    m_listen = -1;
}

void TestHttpServer::Run() {
    while (!m_stop && std::chrono::steady_clock::now() < m_deadline) {
        pollfd p{m_listen, POLLIN, 0};
        // The 50 ms timeout bounds how long an idle loop takes to notice Stop or the deadline.
        int r = ::poll(&p, 1, 50);
        if (r <= 0) continue;
        int fd = ::accept(m_listen, nullptr, nullptr);
        if (fd < 0) continue;
        // Two seconds per receive or send, so a silent client cannot block the only serving thread
        // for good.
        timeval tv{2, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof(tv));
        Handle(fd);
        ::close(fd);
    }
}

void TestHttpServer::Handle(int fd) {
    std::string request;
    char buf[1024];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
        ssize_t n = ::recv(fd, buf, sizeof(buf), 0);
        // A closed, failed or timed-out connection gets no answer and is not counted as a hit.
        if (n <= 0) return;
        request.append(buf, static_cast<std::size_t>(n));
    }
    std::size_t sp1 = request.find(' ');
    std::size_t sp2 = sp1 == std::string::npos ? sp1 : request.find(' ', sp1 + 1);
    if (sp2 == std::string::npos) return;
    std::string path = request.substr(sp1 + 1, sp2 - sp1 - 1);

    int status = 200;
    std::vector<std::uint8_t> body;
    bool hold = false;
    std::size_t holdAfter = 0;
    std::string location;
    {
        // What the answer needs is copied out under the lock, so no network write holds up the
        // test's own calls.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_hits[path]++;
        m_requests.push_back(path);
        auto it = m_routes.find(path);
        if (it == m_routes.end()) {
            status = 404;
        } else if (!it->second.location.empty()) {
            // A redirect outranks a pending failure and does not use one up.
            status = 302;
            location = it->second.location;
        } else if (it->second.failTimes > 0) {
            // After FailNext(path, 404, 1) the first request takes the count from 1 to 0 and gets
            // 404; the second gets the body.
            it->second.failTimes--;
            status = it->second.failStatus;
        } else {
            body = it->second.body;
            hold = it->second.hold;
            holdAfter = it->second.holdAfter;
        }
    }
    if (status != 200) {
        std::string text = std::string(Reason(status)) + "\n";
        body.assign(text.begin(), text.end());
    }
    // Content-Length states the full size even for a held body, so a client knows the total while
    // it waits.
    std::string head = "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) +
                       "\r\nContent-Type: application/octet-stream\r\nContent-Length: " + std::to_string(body.size()) +
                       (location.empty() ? std::string() : "\r\nLocation: " + location) + "\r\nConnection: close\r\n\r\n";
    if (!SendAll(fd, head.data(), head.size())) return;
    // With a 10-byte body and a hold after 4, 4 bytes go out now and 6 after the wait; a hold at
    // 10 or more has no effect.
    std::size_t first = hold && holdAfter < body.size() ? holdAfter : body.size();
    if (!SendAll(fd, body.data(), first)) return;
    if (first < body.size()) {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_released.wait_for(lock, std::chrono::seconds(10), [this] { return m_release || m_stop.load(); });
        lock.unlock();
        SendAll(fd, body.data() + first, body.size() - first);
    }
}

}  // namespace ballpark::test
