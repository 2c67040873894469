#pragma once
// A socket connector for the fuzz targets that drive the network client: every connect attempt
// fails at once, so an answer that hops never reaches the network. OfflineClient makes such a
// client on the given host and screens.
#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "net/NetworkClient.h"
#include "net/SocketStream.h"
#include "net/TPClientNetwork.h"

namespace ballpark::fuzz {

class RefusingConnector : public SocketConnector {
    struct Refused : SocketConnect {
        Progress Poll() override { return Progress::Failed; }
        std::string Error() const override { return "no network while fuzzing"; }
        std::shared_ptr<SocketStream> TakeStream() override { return nullptr; }
    };

public:
    std::unique_ptr<SocketConnect> BeginConnect(const std::string&, int32_t) override {
        return std::make_unique<Refused>();
    }
};

inline NetworkClient* OfflineClient(NetworkHost& host, NetworkUI& ui) {
    NetworkClient::SetSocketConnector(std::make_unique<RefusingConnector>());
    NetworkClient* made = engine::GameObject::Create("NetworkManager")->AddComponent<NetworkClient>();
    made->SetHost(&host);
    made->SetUI(&ui);
    return made;
}

// The refused attempts' events, drained without a receiver.
inline void DrainRefused() {
    TPClientNetwork* layer = NetworkClient::CLIENT();
    PacketInterface* receiver = layer->PACKET_INTERFACE();
    layer->PACKET_INTERFACE(nullptr);
    layer->UpdateClient();
    layer->PACKET_INTERFACE(receiver);
}

}  // namespace ballpark::fuzz
