#pragma once
// A server connection held in memory for the fuzz targets that drive a whole client: every connect
// attempt succeeds at once onto the one MemoryServer, whose frames the connection's read thread
// reads like bytes from a socket, so a frame takes the client's own road (reassembly, sequence and
// checksum, the dispatch on the main thread inside the network client's per-frame step and its
// guard). What the client sends is dropped.
//
//     auto server = std::make_shared<MemoryServer>();
//     NetworkClient::SetSocketConnector(std::make_unique<MemoryConnector>(server));
//     server->Push(MemoryServer::Frame(PACKET_TYPE::NET_CONNECT_RESULT, 1, body));
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "net/PACKET_TYPE.h"
#include "net/PacketWriter.h"
#include "net/SocketStream.h"

namespace ballpark::fuzz {

class MemoryServer {
public:
    // The largest body one frame carries: its size field holds the header and the body.
    static constexpr std::size_t kMaxBody = 0xFFFF - PacketWriter::usHeaderSize;

    // A plain (not encrypted) frame as the servers lay it out: uint16 size, kind, sequence, uint16
    // checksum (the body's byte sum), uint16 type, the body (cut to kMaxBody).
    static std::vector<std::uint8_t> Frame(PACKET_TYPE eType, std::uint8_t sequence, const std::uint8_t* body,
                                           std::size_t size) {
        if (size > kMaxBody) size = kMaxBody;
        std::vector<std::uint8_t> frame(PacketWriter::usHeaderSize + size);
        const auto put16 = [&](std::size_t at, std::uint32_t v) {
            frame[at] = static_cast<std::uint8_t>(v);
            frame[at + 1] = static_cast<std::uint8_t>(v >> 8);
        };
        std::uint32_t sum = 0;
        for (std::size_t i = 0; i < size; ++i) sum += body[i];
        put16(0, static_cast<std::uint32_t>(frame.size()));
        frame[2] = static_cast<std::uint8_t>(PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
        frame[3] = sequence;
        put16(4, sum & 0xFFFF);
        put16(6, static_cast<std::uint16_t>(eType));
        std::copy(body, body + size, frame.begin() + PacketWriter::usHeaderSize);
        return frame;
    }

    void Push(const std::vector<std::uint8_t>& bytes) {
        {
            std::lock_guard<std::mutex> guard(m_Lock);
            m_Incoming.insert(m_Incoming.end(), bytes.begin(), bytes.end());
        }
        m_Ready.notify_all();
    }
    // Opens a new connection and returns its number: bytes not yet read are dropped, and the
    // connection before it reads as closed.
    std::size_t Open() {
        std::lock_guard<std::mutex> guard(m_Lock);
        m_Incoming.clear();
        m_bClosed = false;
        return ++m_uiConnection;
    }
    // Closes that connection, while it is the open one.
    void Close(std::size_t connection) {
        {
            std::lock_guard<std::mutex> guard(m_Lock);
            if (connection == m_uiConnection) m_bClosed = true;
        }
        m_Ready.notify_all();
    }

    bool WaitReadable(std::size_t connection, int timeoutMs) {
        std::unique_lock<std::mutex> lock(m_Lock);
        return m_Ready.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                [&] { return Ended(connection) || !m_Incoming.empty(); });
    }
    // 0 once the connection has ended.
    std::size_t Read(std::size_t connection, std::uint8_t* buffer, std::size_t count) {
        std::lock_guard<std::mutex> guard(m_Lock);
        if (Ended(connection)) return 0;
        std::size_t n = 0;
        while (n < count && !m_Incoming.empty()) {
            buffer[n++] = m_Incoming.front();
            m_Incoming.pop_front();
        }
        return n;
    }
    bool Closed(std::size_t connection) const {
        std::lock_guard<std::mutex> guard(m_Lock);
        return Ended(connection);
    }
    // Bytes pushed that the client has not read yet.
    std::size_t Unread() const {
        std::lock_guard<std::mutex> guard(m_Lock);
        return m_Incoming.size();
    }

private:
    bool Ended(std::size_t connection) const { return connection != m_uiConnection || m_bClosed; }

    mutable std::mutex m_Lock;
    std::condition_variable m_Ready;
    std::deque<std::uint8_t> m_Incoming;
    bool m_bClosed = true;
    std::size_t m_uiConnection = 0;
};

class MemoryConnector : public SocketConnector {
    // One connection's stream: it reads the server's bytes while it is the server's open connection.
    class Stream : public SocketStream {
    public:
        explicit Stream(std::shared_ptr<MemoryServer> server)
            : m_Server(std::move(server)), m_uiConnection(m_Server->Open()) {}
        bool WaitReadable(int timeoutMs) override { return m_Server->WaitReadable(m_uiConnection, timeoutMs); }
        std::size_t Read(std::uint8_t* buffer, std::size_t count) override {
            return m_Server->Read(m_uiConnection, buffer, count);
        }
        void Write(const std::uint8_t*, std::size_t) override {
            if (m_Server->Closed(m_uiConnection)) throw SocketError("write: the memory connection is closed");
        }
        void Shutdown() override { m_Server->Close(m_uiConnection); }
        bool IsPeerClosed() override { return m_Server->Closed(m_uiConnection); }
        // What the server has queued reaches the read thread at once; nothing waits in a system.
        std::size_t Unread() override { return 0; }

    private:
        std::shared_ptr<MemoryServer> m_Server;
        const std::size_t m_uiConnection;
    };
    struct Attempt : SocketConnect {
        explicit Attempt(std::shared_ptr<MemoryServer> server) : stream(std::make_shared<Stream>(std::move(server))) {}
        Progress Poll() override { return Progress::Connected; }
        std::string Error() const override { return std::string(); }
        std::shared_ptr<SocketStream> TakeStream() override { return std::move(stream); }
        std::shared_ptr<SocketStream> stream;
    };

public:
    explicit MemoryConnector(std::shared_ptr<MemoryServer> server) : m_Server(std::move(server)) {}
    std::unique_ptr<SocketConnect> BeginConnect(const std::string&, int32_t) override {
        return std::make_unique<Attempt>(m_Server);
    }

private:
    std::shared_ptr<MemoryServer> m_Server;
};

}  // namespace ballpark::fuzz
