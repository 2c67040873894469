// The friend battle's hop on the loopback: once both friends agreed, the client leaves the game
// server for the battle server the answer names (only one among the hop hosts of the settings),
// signs in there and, on the battle server's play notice, opens the matching lobby, all after the
// friend screen is gone.
#include <gtest/gtest.h>

#include <string>

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "net/PacketInterface.h"
#include "net/TAccountManager.h"
#include "net/ServerSettings.h"
#include "support/ui/FriendTabScene.h"
#include "ui/friend/FriendBattleHop.h"

namespace ballpark::test {
namespace {

// The scene host's part of the dispatch: a packet the network client leaves goes to the UI manager.
class ToUIManager : public PacketInterface {
public:
    void OnConnectionEvent(ORTCPEventType, ORTCPEventParams&) override {}
    void OnProcessPacket(PKI_TYPE, uint16_t usPacketType, const std::vector<uint8_t>&, uint8_t) override {
        if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->OnProcessPacket(static_cast<PACKET_TYPE>(usPacketType));
    }
};

class FriendBattleHopTest : public FriendTabScene {
protected:
    void SetUp() override {
        FriendTabScene::SetUp();
        if (!TINFO::ACCOUNT()) TINFO::ACCOUNT(std::make_unique<TAccountManager>());
        client->SetPacketInterface(&toUI);
        ui->FRIEND_BATTLE_HOP(&hop);
        for (TPUI_GROUP g : {TPUI_GROUP::eTG_FRIEND, TPUI_GROUP::eTG_VS_RTPLAY}) {
            const std::string path = TPUIManager::GetUIGroupInfo(g).path;
            const std::string name = path.substr(path.rfind('/') + 1);
            engine::Resources::Add(path, engine::TemplateAsset::Parse(name, R"({"name": ")" + name + R"(", "components": [
                {"type": "RectTransform"}, {"type": "CanvasGroup"}]})"));
            RegisterTestGroup(g);
        }
        ui->AddUIGroup(TPUI_GROUP::eTG_FRIEND);
        ui->SetCurrentUIGroup(TPUI_GROUP::eTG_FRIEND);
        Connect();
    }
    // A_FRIEND_BATTLE_RESPONSE accepted by both, naming the battle server and friend battle 9.
    static Bytes Accepted(const std::string& host, int port) {
        server::PacketBody b;
        b.U8(0).U32(4321).U32(20).U8(0).Str(host).U32(static_cast<uint32_t>(port)).U32(9);
        return b.bytes;
    }

    ToUIManager toUI;
    FriendBattleHop hop;
    server::GameServerDouble battle;
};

TEST_F(FriendBattleHopTest, TheHopSignsInOnTheBattleServerAndOpensTheMatchingLobbyAfterTheScreenIsGone) {
    battle.AnswerConnect(8);
    battle.On(5001, [](server::GameServerDouble& s, const server::GameServerDouble::Frame&) {
        s.Send(5002, server::PacketBody().U8(0).bytes);
    });
    battle.On(5003, [](server::GameServerDouble& s, const server::GameServerDouble::Frame&) {
        server::PacketBody base;
        base.U32(0).U32(0).Str("").U16(0).U32(0).U16(0).U32(0).U32(0).U8(3);
        s.Send(5004, base.bytes);
        s.Send(5005, {});
    });
    TINFO::ACCOUNT()->ACCOUNT_INFO().m_TeamDBKey = 777;
    ASSERT_TRUE(Push(4111, Accepted("127.0.0.1", battle.port())));
    EXPECT_TRUE(friends->m_bFriendBattleMode);
    EXPECT_FALSE(ui->FindUI(TPUI_GROUP::eTG_FRIEND));
    ASSERT_TRUE(Until([&] { return ui->CURR_UI_TYPE() == TPUI_GROUP::eTG_VS_RTPLAY; }));

    const auto login = battle.Received(5001);
    ASSERT_EQ(login.size(), 1u);
    EXPECT_EQ(login[0].kind, 26);  // AES
    const auto base = battle.Received(5003);
    ASSERT_EQ(base.size(), 1u);
    EXPECT_EQ(base[0].kind, 42);  // XOR
    EXPECT_EQ(base[0].body, (Bytes{0x09, 0x03, 0, 0}));
    EXPECT_EQ(friends->m_BattleData.m_nFriendBattleID, 9);
    // No starting pitcher card in this line-up: the room request is not sent.
    EXPECT_EQ(SentCount(5141), 0u);
    EXPECT_EQ(battle.Count(5141), 0u);
}

TEST_F(FriendBattleHopTest, AHopOutsideTheSettingsHostsEndsTheBattleWithoutConnectingOrSigningIn) {
    battle.AnswerConnect(8);
    ::setenv(ServerSettings::kBattleHopHosts, "10.0.0.0/8", 1);
    ASSERT_TRUE(Push(4111, Accepted("127.0.0.1", battle.port())));
    ::unsetenv(ServerSettings::kBattleHopHosts);
    EXPECT_FALSE(friends->m_bFriendBattleMode);
    EXPECT_TRUE(client->IsConnected());
    EXPECT_EQ(client->SERVER_PORT(), server.port());
    EXPECT_EQ(Shown(), POPUP_CASE::ePC_ANS_FRIEND_BATTLE_REQUEST);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_EQ(battle.Connections(), 0);
}

}  // namespace
}  // namespace ballpark::test
