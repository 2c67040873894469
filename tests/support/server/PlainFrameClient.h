#pragma once
// A plain socket client of a server double on 127.0.0.1, for the doubles' own tests: it sends frames
// unencrypted with its own sequence and checksum, and cuts the server's frames from what arrives.
// PlainFrameClient c{server.port()}; c.Send(1, {}); c.Drain() -> {{2, connection index and result}}
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/crypto/Aes.h"

namespace ballpark::test {

// A socket connected to 127.0.0.1 at the port (a failed connect fails the test's expectation), with
// the receive window given, if any, set before the connect fixes it.
inline int ConnectLoopback(int port, int receiveWindow = 0) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (receiveWindow > 0) ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveWindow, sizeof(receiveWindow));
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
    return fd;
}

class PlainFrameClient {
public:
    explicit PlainFrameClient(int port) : m_fd(ConnectLoopback(port)) {}
    ~PlainFrameClient() { ::close(m_fd); }

    void Send(std::uint16_t type, const std::vector<std::uint8_t>& body) { SendFrame(type, body, 10); }
    // The body sealed with AES under that session key (encryption kind 26), as the client seals its
    // account requests.
    void SendSealed(std::uint16_t type, const std::vector<std::uint8_t>& body, const engine::Aes128Ecb::Key& key) {
        SendFrame(type, engine::Aes128Ecb::Encrypt(key, body.data(), body.size()), 26);
    }
    void SendFrame(std::uint16_t type, const std::vector<std::uint8_t>& body, std::uint8_t kind) {
        std::uint32_t sum = 0;
        for (std::uint8_t b : body) sum += b;
        const std::size_t size = body.size() + 8;
        m_sequence = m_sequence < 200 ? m_sequence + 1 : 1;
        std::vector<std::uint8_t> frame = {static_cast<std::uint8_t>(size), static_cast<std::uint8_t>(size >> 8), kind, m_sequence,
                       static_cast<std::uint8_t>(sum), static_cast<std::uint8_t>(sum >> 8),
                       static_cast<std::uint8_t>(type), static_cast<std::uint8_t>(type >> 8)};
        frame.insert(frame.end(), body.begin(), body.end());
        ASSERT_EQ(::send(m_fd, frame.data(), frame.size(), MSG_NOSIGNAL), static_cast<ssize_t>(frame.size()));
    }
    // The next frame from the room within the wait: its type and body.
    std::optional<std::pair<std::uint16_t, std::vector<std::uint8_t>>> Next(std::chrono::milliseconds wait = std::chrono::milliseconds(2000)) {
        const auto deadline = std::chrono::steady_clock::now() + wait;
        for (;;) {
            if (m_buffer.size() >= 8) {
                const std::size_t size = m_buffer[0] | m_buffer[1] << 8;
                if (m_buffer.size() >= size) {
                    const std::uint16_t type = static_cast<std::uint16_t>(m_buffer[6] | m_buffer[7] << 8);
                    std::vector<std::uint8_t> body(m_buffer.begin() + 8, m_buffer.begin() + static_cast<long>(size));
                    m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<long>(size));
                    return std::make_pair(type, body);
                }
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return std::nullopt;
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
            std::uint8_t chunk[4096];
            const ssize_t n = ::recv(m_fd, chunk, sizeof(chunk), 0);
            if (n <= 0) return std::nullopt;
            m_buffer.insert(m_buffer.end(), chunk, chunk + n);
        }
    }
    // The frames of the room until it has been quiet for a moment, as (type, body).
    std::vector<std::pair<std::uint16_t, std::vector<std::uint8_t>>> Drain() {
        std::vector<std::pair<std::uint16_t, std::vector<std::uint8_t>>> out;
        while (auto f = Next(std::chrono::milliseconds(150))) out.push_back(*f);
        return out;
    }

private:
    int m_fd = -1;
    std::uint8_t m_sequence = 0;
    std::vector<std::uint8_t> m_buffer;
};

}  // namespace ballpark::test
