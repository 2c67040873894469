#pragma once
// A packet interface that keeps what the connection layer hands it: every connection event and
// every delivered packet with its body, in order. A test may give it a reaction to run inside a
// delivery (reading the body, throwing, closing the connection).
#include <cstdint>
#include <functional>
#include <vector>

#include "net/ORTCPClient.h"
#include "net/PacketInterface.h"

namespace ballpark::test {

class RecordingPacketInterface : public PacketInterface {
public:
    struct Packet {
        uint16_t type = 0;
        std::vector<uint8_t> body;
        uint8_t sequence = 0;
    };

    void OnConnectionEvent(ORTCPEventType eventType, ORTCPEventParams&) override { events.push_back(eventType); }
    void OnProcessPacket(PKI_TYPE iType, uint16_t usPacketType, const std::vector<uint8_t>& pPacket,
                         uint8_t btSequence) override {
        kinds.push_back(iType);
        packets.push_back({usPacketType, pPacket, btSequence});
        if (onPacket) onPacket(packets.back());
    }

    size_t Count(ORTCPEventType type) const {
        size_t n = 0;
        for (ORTCPEventType e : events) n += e == type ? 1 : 0;
        return n;
    }

    std::vector<ORTCPEventType> events;
    std::vector<PKI_TYPE> kinds;
    std::vector<Packet> packets;
    std::function<void(const Packet&)> onPacket;
};

}  // namespace ballpark::test
