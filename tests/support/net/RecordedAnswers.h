#pragma once
// A packet interface that keeps the body of every answer the client leaves to the screens, by
// packet type, for tests that read the server double's answers without a screen.
#include <cstdint>
#include <map>
#include <vector>

#include "net/PacketInterface.h"

namespace ballpark::test {

class RecordedAnswers : public PacketInterface {
public:
    void OnConnectionEvent(ORTCPEventType, ORTCPEventParams&) override {}
    void OnProcessPacket(PKI_TYPE, uint16_t type, const std::vector<uint8_t>& body, uint8_t) override {
        bodies[type].push_back(body);
    }
    std::map<uint16_t, std::vector<std::vector<uint8_t>>> bodies;
};

}  // namespace ballpark::test
