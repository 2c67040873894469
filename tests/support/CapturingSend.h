#pragma once
// A send interface that keeps every frame the packet writer hands it, in order; `connected` is what
// it answers when the writer asks whether the connection is up.
#include <cstdint>
#include <vector>

#include "net/PacketWriter.h"

namespace ballpark::test {

class CapturingSend : public SendInterface {
public:
    bool SendPacket(const uint8_t* data, int32_t offset, int32_t size) override {
        frames.emplace_back(data + offset, data + offset + size);
        return accept;
    }
    bool IsConnected() const override { return connected; }

    std::vector<std::vector<uint8_t>> frames;
    bool connected = true;
    bool accept = true;
};

}  // namespace ballpark::test
