#pragma once
// A packet interface for the network client that hands every answer it does not read itself to the
// UI manager, as the scene host passes them to the current screen.
//
//     PacketsToScreens toScreens(ui);
//     client->SetPacketInterface(&toScreens);
#include <cstdint>
#include <vector>

#include "net/PACKET_TYPE.h"
#include "net/PacketInterface.h"
#include "ui/framework/TPUIManager.h"

namespace ballpark::test {

class PacketsToScreens : public PacketInterface {
public:
    explicit PacketsToScreens(TPUIManager* ui) : m_UI(ui) {}
    void OnConnectionEvent(ORTCPEventType, ORTCPEventParams&) override {}
    void OnProcessPacket(PKI_TYPE, uint16_t type, const std::vector<uint8_t>&, uint8_t) override {
        m_UI->OnProcessPacket(static_cast<PACKET_TYPE>(type));
    }

private:
    TPUIManager* m_UI;
};

}  // namespace ballpark::test
