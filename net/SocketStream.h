#pragma once
// The byte stream under a server connection and the connect attempt that opens it. The transport
// (ORTCPClient) sees only these three interfaces, so a TLS stream can take the place of the plain
// TCP one (TcpSocket.h) without a change to the transport or anything above it.
//
//     std::unique_ptr<SocketConnect> attempt = connector.BeginConnect("127.0.0.1", 18102);
//     // once a frame, never waiting:
//     if (attempt->Poll() == SocketConnect::Progress::Connected) stream = attempt->TakeStream();
//
// A stream is shared between the main thread (writes, closing, the socket-level check) and the
// connection's read thread (waits and reads); Shutdown may be called from either at any time and
// makes a waiting read return.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "foundation/Engine.h"

namespace ballpark {

// A failed socket operation; the message names the operation and the system's reason.
class SocketError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SocketStream {
public:
    virtual ~SocketStream() = default;
    // Waits up to `timeoutMs` for bytes or the peer's close; true when a Read will not block.
    virtual bool WaitReadable(int timeoutMs) = 0;
    // Reads up to `count` bytes; 0 when the peer closed or reset the stream (or it was shut down).
    virtual std::size_t Read(std::uint8_t* buffer, std::size_t count) = 0;
    // Writes every byte, bounded by the send time-out; SocketError when that fails.
    virtual void Write(const std::uint8_t* data, std::size_t count) = 0;
    // Ends the stream in both directions; idempotent, from any thread.
    virtual void Shutdown() = 0;
    // The socket-level check: true when the peer has closed the stream or the socket failed.
    virtual bool IsPeerClosed() = 0;
    // Received bytes the system holds that no Read has taken yet (0 when it cannot tell).
    virtual std::size_t Unread() = 0;
};

// One connect attempt under way.
class SocketConnect {
public:
    enum class Progress { Pending, Connected, Failed };
    virtual ~SocketConnect() = default;
    // Looks at the attempt without waiting.
    virtual Progress Poll() = 0;
    // Why the attempt failed (after Failed).
    virtual std::string Error() const = 0;
    // The connected stream (after Connected); once.
    virtual std::shared_ptr<SocketStream> TakeStream() = 0;
};

class SocketConnector {
public:
    virtual ~SocketConnector() = default;
    // Starts a connect attempt without waiting. A failure known at once (a port out of range, an
    // address that is not one) shows as an attempt whose Poll answers Failed.
    virtual std::unique_ptr<SocketConnect> BeginConnect(const std::string& host, int32_t port) = 0;
};

}  // namespace ballpark
