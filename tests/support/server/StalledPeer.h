#pragma once
// A peer of a server double that does not read: it connects to 127.0.0.1 with a receive window of a
// few kilobytes, so what the server sends it piles up on the server's side, and it sends requests
// (empty plain frames) as long as the server takes them. Only when asked does it read: all that
// came until the server's close, at once or slowly.
//
//     StalledPeer stalled{server.port()};
//     stalled.Request(900, 200);                  // the answers pile up
//     std::vector<std::uint8_t> got;
//     EXPECT_TRUE(stalled.ReadToClose(5s, got));  // the server dropped it
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "support/server/PlainFrameClient.h"

namespace ballpark::test {

class StalledPeer {
public:
    explicit StalledPeer(int port) : m_fd(ConnectLoopback(port, 4096)) {
        // A server that stops reading holds a send up for a moment only.
        const timeval patience{0, 200 * 1000};
        ::setsockopt(m_fd, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof(patience));
    }
    ~StalledPeer() { ::close(m_fd); }
    StalledPeer(const StalledPeer&) = delete;
    StalledPeer& operator=(const StalledPeer&) = delete;

    // Sends `count` empty frames of that type in one stream; false when the server closed the
    // connection, or stopped reading them for the wait, before it took them all.
    bool Request(std::uint16_t type, int count, std::chrono::milliseconds wait = std::chrono::milliseconds(10000)) {
        const auto deadline = std::chrono::steady_clock::now() + wait;
        std::vector<std::uint8_t> frames;
        frames.reserve(static_cast<std::size_t>(count) * 8);
        for (int i = 0; i < count; ++i) {
            m_sequence = m_sequence < 200 ? m_sequence + 1 : 1;
            frames.insert(frames.end(), {8, 0, 10, m_sequence, 0, 0, static_cast<std::uint8_t>(type),
                                         static_cast<std::uint8_t>(type >> 8)});
        }
        for (std::size_t at = 0; at < frames.size();) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            const ssize_t n = ::send(m_fd, frames.data() + at, frames.size() - at, MSG_NOSIGNAL);
            if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
            if (n <= 0) return false;
            at += static_cast<std::size_t>(n);
        }
        return true;
    }

    // Reads what arrives until the server's close or the wait's end, `piece` bytes at a time with a
    // pause before each read (a slow reader): true when the close came; `bytes` holds what was
    // read before it.
    bool ReadToClose(std::chrono::milliseconds wait, std::vector<std::uint8_t>& bytes, std::size_t piece = 65536,
                     std::chrono::milliseconds pause = std::chrono::milliseconds(0)) {
        const auto deadline = std::chrono::steady_clock::now() + wait;
        bytes.clear();
        std::vector<std::uint8_t> chunk(piece);
        for (;;) {
            std::this_thread::sleep_for(pause);
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
            const ssize_t n = ::recv(m_fd, chunk.data(), chunk.size(), 0);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return true;  // the close, or the reset of a socket closed with requests unread
            bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + n);
        }
    }

private:
    int m_fd = -1;
    std::uint8_t m_sequence = 0;
};

}  // namespace ballpark::test
