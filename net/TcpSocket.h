#pragma once
// Plain TCP under the SocketStream interfaces: a non-blocking connect polled once a frame, then a
// blocking stream with receive and send time-outs of 2000 ms.
//
// A literal IPv4 or IPv6 address connects at once; a host name is resolved on a short-lived
// resolver thread first, so resolution never blocks the frame either (its first address is used).
// Writes never raise SIGPIPE.
#include <memory>
#include <string>

#include "foundation/Engine.h"
#include "net/SocketStream.h"

namespace ballpark {

class TcpSocketConnector : public SocketConnector {
public:
    static constexpr int kStreamTimeoutMs = 2000;

    std::unique_ptr<SocketConnect> BeginConnect(const std::string& host, int32_t port) override;
};

}  // namespace ballpark
