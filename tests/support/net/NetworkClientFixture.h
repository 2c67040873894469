#pragma once
// A network client in a fresh scene, wired to record-only fakes of the application root and the UI
// manager, a recording dispatch interface (the scene host's place), a signed-in account, the system
// strings of the connection texts, and a loopback game server. A test runs on a client context of
// its own (OwnClientContext): the connection layer lives as long as its context (the whole run, in
// the program), and one an earlier test's client left force-disconnected would pass the connection
// guard with nothing connected.
//
// The server answers no connect packet unless a test tells it to, so the client's wait for that
// answer is set far beyond any test (connectAnswerTimeOutMs); a fixture that tests the wait itself
// sets its own value before SetUp, or none for the client's default.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "engine/context/EngineContext.h"
#include "engine/log/Console.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "foundation/ClientContext.h"
#include "foundation/DataReadManager.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "net/NetworkClient.h"
#include "net/PacketReader.h"
#include "net/ServerSettings.h"
#include "net/TAccountManager.h"
#include "net/TPClientNetwork.h"
#include "support/RunFramesUntil.h"
#include "support/TestTempDir.h"
#include "support/net/FakeNetworkHost.h"
#include "support/net/FakeNetworkUI.h"
#include "support/net/RecordingPacketInterface.h"
#include "tools/server/GameServerDouble.h"
#include "tables/TBLSource.h"

namespace ballpark::test {

// The server double speaks for the game servers in every loopback test.
using server::BodyReader;
using server::GameServerDouble;
using server::PacketBody;
using server::UnansweredListener;

// A client context of its own, current for the object's life; none when the test has already made
// one current (a test of several clients builds each one's fixture in that client's context).
class OwnClientContext {
public:
    OwnClientContext() {
        if (engine::EngineContext::Bound()) return;
        m_Context.emplace();
        m_Scope.emplace(*m_Context);
    }
    OwnClientContext(const OwnClientContext&) = delete;
    OwnClientContext& operator=(const OwnClientContext&) = delete;

private:
    std::optional<ClientContext> m_Context;
    std::optional<ClientContext::Scope> m_Scope;
};

class NetworkClientFixture : public ::testing::Test {
public:
    static constexpr uint16_t kNetConnect = 1;

    void SetUp() override {
        if (connectAnswerTimeOutMs)
            ::setenv(ServerSettings::kConnectAnswerTimeOut, connectAnswerTimeOutMs, 1);
        else
            ::unsetenv(ServerSettings::kConnectAnswerTimeOut);
        // The reconnection schedule at its defaults.
        for (const char* name : {ServerSettings::kReconnectDelay, ServerSettings::kReconnectMaxDelay,
                                 ServerSettings::kReconnectAttempts})
            ::unsetenv(name);
        engine::Scene::Reset();
        engine::Time::Reset();
        // The client's timers (connect timer, connect answer, photo wait) count the wall clock:
        // stepped here with the frames, a 60th of a second each, so a test counts them in frames.
        engine::Time::UseVirtualWallClock();
        TINFO::Release();
        R27_GLOBAL::Release();
        GAME_OPTION_MANAGER::ResetToInitialValues();
        GAME_OPTION_MANAGER::LANGUAGE_TYPE(SI_LANGUAGE_TYPE::E_EN);
        strings.Write("SISystemStringTBL",
                      std::string("20018ㆍKRㆍWaiting for the server {0}ㆍJPㆍESPㆍCN1ㆍCN2\n"
                                  "20020ㆍKRㆍAway too longㆍJPㆍESPㆍCN1ㆍCN2\n"
                                  "20021ㆍKRㆍCould not reconnectㆍJPㆍESPㆍCN1ㆍCN2\n"
                                  "20022ㆍKRㆍVersion error {0}ㆍJPㆍESPㆍCN1ㆍCN2\n"
                                  "1101354ㆍKRㆍNo game channelㆍJPㆍESPㆍCN1ㆍCN2\n"
                                  "1101355ㆍKRㆍGame channel errorㆍJPㆍESPㆍCN1ㆍCN2\n"
                                  "1101408ㆍKRㆍNot connectedㆍJPㆍESPㆍCN1ㆍCN2\n"));
        source = std::make_unique<TBLFolderSource>(strings.str());
        scopedSource = std::make_unique<ScopedTBLSource>(*source);

        auto account = std::make_unique<TAccountManager>();
        account->ACCOUNT_INFO().m_UserIndex = 4321;
        account->ACCOUNT_INFO().m_bLogin = true;
        TINFO::ACCOUNT(std::move(account));

        client = engine::GameObject::Create("NetworkManager")->AddComponent<NetworkClient>();
        TINFO::NET_CLIENT(client);
        client->SetHost(&host);
        client->SetUI(&ui);
        client->SetPacketInterface(&dispatch);
    }
    void TearDown() override {
        engine::Scene::Reset();  // the client force-closes its connection as it goes
        TINFO::Release();
        scopedSource.reset();
        useShipped.reset();
        ::unsetenv(ServerSettings::kConnectAnswerTimeOut);
    }

    TPClientNetwork* Layer() { return NetworkClient::CLIENT(); }

    // The registries of a signed-in client on the shipped sample tables, in place of the
    // connection texts: the tables from assets/ and the data managers made from them.
    void UseShippedTables() {
        scopedSource.reset();
        shipped = std::make_unique<TBLFolderSource>(std::string(BALLPARK_SOURCE_DIR) + "/assets", false);
        useShipped = std::make_unique<ScopedTBLSource>(*shipped);
        engine::GameObject::Create("DataReadManager")->AddComponent<DataReadManager>()->LOAD_BIN_TBL(false);
        R27_GLOBAL::Initilaize();
        ASSERT_TRUE(R27_GLOBAL::After_Patch_Initilaize());
    }

    // Runs frames (each one also drains the connection) until the condition holds.
    static bool Step(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        return RunFramesUntil(condition, limit);
    }
    // Runs exactly n frames, then lets the loopback traffic settle without running frames.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::PlayerLoop::RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
    }
    // Waits, without running frames, until what was sent has arrived (bounded by wall time).
    static bool Arrives(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!condition()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // Connects to the server as the given server type and waits for the connect packet.
    void ConnectTo(GameServerDouble& to, NetworkClient::ESERVER_TYPE type) {
        client->SERVER_TYPE(type);
        client->SERVER_IP(GameServerDouble::host());
        client->SERVER_PORT(to.port());
        const size_t before = to.Count(kNetConnect);
        ASSERT_TRUE(client->ConnectByCheck(false));
        ASSERT_TRUE(Step([&] { return to.Count(kNetConnect) > before && client->IsConnected(); }));
    }

    // Hands a body to one answer reader as the dispatch would.
    template <class Fn>
    void Deliver(const std::vector<uint8_t>& body, Fn&& handler) {
        PacketReader* r = NetworkClient::READER();
        r->DeSerializeStart(body);
        handler();
        r->DeSerializeEnd();
    }

    // Declared first: made current before the other members are made, freed after them.
    OwnClientContext ownContext;
    // The setting's value as the client wakes; none leaves it unset.
    const char* connectAnswerTimeOutMs = "600000";
    TestTempDir strings{"net-strings"};
    std::unique_ptr<TBLFolderSource> source;
    std::unique_ptr<ScopedTBLSource> scopedSource;
    std::unique_ptr<TBLFolderSource> shipped;
    std::unique_ptr<ScopedTBLSource> useShipped;
    FakeNetworkHost host;
    FakeNetworkUI ui;
    RecordingPacketInterface dispatch;
    NetworkClient* client = nullptr;
    GameServerDouble server;
    engine::ConsoleCapture console;
};

}  // namespace ballpark::test
