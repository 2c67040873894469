#pragma once
// The UI manager scene with a network client connected to a loopback game server double: a screen's
// requests arrive at the server as frames (SentBody), and an answer body is handed to the UI manager
// as the packet dispatch would (Deliver), the reader positioned on it.
//
//     class MyTest : public test::LoopbackUIScene { void SetUp() override { LoopbackUIScene::SetUp(); Connect(); } };
//     EXPECT_EQ(SentBody(4072), (Bytes{8, 0, 'A', 0, ...}));
//     Deliver(PACKET_TYPE::A_TEAMINFO_TEAMNAME, {0});
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

#include "net/NetworkClient.h"
#include "net/PACKET_TYPE.h"
#include "net/PacketReader.h"
#include "net/ServerSettings.h"
#include "support/net/FakeNetworkHost.h"
#include "support/ui/UIManagerScene.h"
#include "tools/server/GameServerDouble.h"

namespace ballpark::test {

// The client connected to the double as its main server, waiting with `until` (which runs frames);
// false when it never connects.
inline bool ConnectToDouble(NetworkClient& client, server::GameServerDouble& server,
                            const std::function<bool(const std::function<bool()>&)>& until) {
    server.AnswerConnect(7);
    client.SERVER_TYPE(NetworkClient::ESERVER_TYPE::eST_MAIN_SERVER);
    client.SERVER_IP(server::GameServerDouble::host());
    client.SERVER_PORT(server.port());
    return client.ConnectByCheck(false) && until([&client] { return client.IsConnected(); });
}

class LoopbackUIScene : public UIManagerScene {
protected:
    using Bytes = std::vector<uint8_t>;

    void SetUp() override {
        ::setenv(ServerSettings::kConnectAnswerTimeOut, "600000", 1);
        UIManagerScene::SetUp();
        client = GameObject::Create("NetworkManager")->AddComponent<NetworkClient>();
        TINFO::NET_CLIENT(client);
        client->SetHost(&host);
        client->SetUI(ui);
    }
    void TearDown() override {
        engine::Scene::Reset();
        UIManagerScene::TearDown();
        ::unsetenv(ServerSettings::kConnectAnswerTimeOut);
    }

    void Connect() {
        ASSERT_TRUE(ConnectToDouble(*client, server, [this](const std::function<bool()>& done) { return Until(done); }));
    }
    // The body of the last frame of that type the server received (waiting for one); empty when
    // none came.
    Bytes SentBody(uint16_t type) {
        if (!Until([&] { return server.Count(type) > 0; })) return {};
        return server.Received(type).back().body;
    }
    // Frames of that type received so far, after the loopback has had time to settle.
    size_t SentCount(uint16_t type) {
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        return server.Count(type);
    }
    bool Deliver(PACKET_TYPE eType, const Bytes& body) {
        PacketReader* r = NetworkClient::READER();
        r->DeSerializeStart(body);
        const bool taken = ui->OnProcessPacket(eType);
        r->DeSerializeEnd();
        return taken;
    }

    FakeNetworkHost host;
    server::GameServerDouble server;
    NetworkClient* client = nullptr;
};

}  // namespace ballpark::test
