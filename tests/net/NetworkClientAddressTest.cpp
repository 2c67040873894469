/*
 * Checks which address and port NetworkClient holds before it connects. SetConnectIP fills them by
 * connection kind from a built-in table whose hosts come from environment settings, while
 * SelectMainServer chooses between that table, the downloaded ConnectInfoData and a CConfig read
 * from text. The fixture gives these sources different hosts, so the resulting address tells which
 * one was used.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "net/CConfig.h"
#include "foundation/ConnectInfoData.h"
#include "net/NetworkClient.h"
#include "net/ServerSettings.h"

namespace ballpark {
namespace {

// The settings are process-wide, so TearDown removes them again. The scene is reset before and
// after, so no client from another test remains.
class NetworkClientAddressTest : public ::testing::Test {
public:
    void SetUp() override {
        engine::Scene::Reset();
        ::setenv(ServerSettings::kServiceServer, "service.example", 1);
        ::setenv(ServerSettings::kTestServer, "test.example", 1);
        ::setenv("BALLPARK_DEV_SERVER_6", "dev6.example", 1);
        client = engine::GameObject::Create("NetworkManager")->AddComponent<NetworkClient>();
        // Marks the downloaded data as present. Without it SelectMainServer falls back to the
        // built-in table, as a later test shows.
        info.bReadData = true;
        info.m_ServiceIP = "10.0.0.1";
        info.m_ServicePort = 18102;
        info.m_BrancheIP = "10.0.0.2";
        info.m_BranchePort = 29102;
    }
    void TearDown() override {
        ::unsetenv(ServerSettings::kServiceServer);
        ::unsetenv(ServerSettings::kTestServer);
        ::unsetenv("BALLPARK_DEV_SERVER_6");
        engine::Scene::Reset();
    }

    NetworkClient* client = nullptr;
    ConnectInfoData info;
};

TEST_F(NetworkClientAddressTest, TheBuiltInTableByConnectionKind) {
    struct Case {
        enumConnectServerType kind;
        std::string address;
        int32_t port;
    };
    const Case cases[] = {
        {enumConnectServerType::Service, "service.example", 18102},
        {enumConnectServerType::inside, "test.example", 28102},
        {enumConnectServerType::branche, "test.example", 29102},  // the test server, not its port
        {enumConnectServerType::developer5, "127.0.0.1", 29102},
        {enumConnectServerType::developer6, "dev6.example", 29102},
        {enumConnectServerType::developer7, "", 29102},  // not set: the connect will say so
    };
    for (const Case& c : cases) {
        client->m_eConnectServerType = c.kind;
        client->SetConnectIP();
        EXPECT_EQ(client->SERVER_IP(), c.address) << Enum<enumConnectServerType>::ToString(c.kind);
        EXPECT_EQ(client->SERVER_PORT(), c.port);
    }
    // The loop ends on developer7, whose host is not set, so the empty address checked here is
    // what that case left behind.
    client->m_eConnectServerType = enumConnectServerType::file;
    client->SetConnectIP();
    EXPECT_EQ(client->SERVER_IP(), "") << "file leaves the address as it was";
}

// A client at 101 is ahead of the published 100 and goes to the branch server. Once 101 is
// published, the same client goes to the service server, and the flag in info is cleared as well
// as the address changed.
TEST_F(NetworkClientAddressTest, ThePublishedVersionChoosesBranchOrService) {
    client->m_eConnectServerType = enumConnectServerType::Service;
    info.m_Version_aos = 100;
    client->SelectMainServer(false, 101, &info, nullptr);
    EXPECT_TRUE(info.bBrancheServer);
    EXPECT_EQ(client->SERVER_IP(), "10.0.0.2");
    EXPECT_EQ(client->SERVER_PORT(), 29102);

    info.m_Version_aos = 101;
    client->SelectMainServer(false, 101, &info, nullptr);
    EXPECT_FALSE(info.bBrancheServer);
    EXPECT_EQ(client->SERVER_IP(), "10.0.0.1");
    EXPECT_EQ(client->SERVER_PORT(), 18102);
}

TEST_F(NetworkClientAddressTest, TheOtherSources) {
    client->m_eConnectServerType = enumConnectServerType::Service;
    // The first argument overrides the downloaded data, which is still marked as read here.
    client->SelectMainServer(true, 101, &info, nullptr);
    EXPECT_EQ(client->SERVER_IP(), "service.example") << "from the first resource folder: the built-in table";

    info.bReadData = false;
    client->SelectMainServer(false, 101, &info, nullptr);
    EXPECT_EQ(client->SERVER_IP(), "service.example") << "without the downloaded information";

    CConfig config;
    // The second and third parts of the text are the address and the port. The kind file makes
    // them count, although info is marked as not read at this point.
    ASSERT_TRUE(config.LoadConfig("0,192.168.1.5,4000"));
    client->m_eConnectServerType = enumConnectServerType::file;
    client->SelectMainServer(false, 101, &info, &config);
    EXPECT_EQ(client->SERVER_IP(), "192.168.1.5");
    EXPECT_EQ(client->SERVER_PORT(), 4000);
}

}  // namespace
}  // namespace ballpark
