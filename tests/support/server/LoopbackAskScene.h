#pragma once
// The loopback UI scene whose client keeps the answers no screen reads: a test sends a request to
// the server double and reads the answer's body back with the client's own readers.
//
//     EXPECT_TRUE(Ask(P::R_HONOR_RANK_LIST, P::A_HONOR_RANK_LIST, [](PacketWriter&) {},
//                     [](PacketReader& r) { EXPECT_EQ(r.ReadByte(), 0); }));
#include <functional>
#include <map>
#include <vector>

#include "net/PacketInterface.h"
#include "net/PacketWriter.h"
#include "support/ui/LoopbackUIScene.h"

namespace ballpark::test {

// Keeps the body of every answer the client does not read itself.
class KeptAnswers : public PacketInterface {
public:
    void OnConnectionEvent(ORTCPEventType, ORTCPEventParams&) override {}
    void OnProcessPacket(PKI_TYPE, uint16_t type, const std::vector<uint8_t>& body, uint8_t) override { bodies[type] = body; }
    std::map<uint16_t, std::vector<uint8_t>> bodies;
};

class LoopbackAskScene : public LoopbackUIScene {
protected:
    // The server's thread ends before the test's own members go: its handlers belong to them.
    void TearDown() override {
        server.Stop();
        LoopbackUIScene::TearDown();
    }
    // Connects and keeps the answers; the server's handlers are set before or after.
    void ConnectAndKeep() {
        Connect();
        client->SetPacketInterface(&answers);
    }
    // Sends the request and waits for the answer's body, read by `read` from the client's reader.
    template <class Write>
    bool Ask(PACKET_TYPE request, PACKET_TYPE answer, Write write, const std::function<void(PacketReader&)>& read) {
        PacketWriter* w = NetworkClient::WRITER();
        w->PacketPrepare(request, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
        write(*w);
        if (!w->PacketEnd()) return false;
        const auto type = static_cast<uint16_t>(answer);
        if (!Until([&] { return answers.bodies.count(type) > 0; })) return false;
        PacketReader* r = NetworkClient::READER();
        r->DeSerializeStart(answers.bodies[type]);
        read(*r);
        r->DeSerializeEnd();
        answers.bodies.erase(type);
        return true;
    }

    KeptAnswers answers;
};

}  // namespace ballpark::test
