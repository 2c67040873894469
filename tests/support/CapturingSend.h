#pragma once
// A send interface that keeps every frame the packet writer hands it, in order.
#include <cstdint>
#include <vector>

#include "net/PacketWriter.h"

namespace ballpark::test {

class CapturingSend : public SendInterface {
public:
    bool SendPacket(const uint8_t* data, int size) override {
        frames.emplace_back(data, data + size);
        return true;
    }
    std::vector<std::vector<uint8_t>> frames;
};

}  // namespace ballpark::test
