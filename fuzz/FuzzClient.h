#pragma once
// The whole client for the fuzz targets that reach the state acting on the packets: started once per
// process as the program starts it (the scene host, the tables from assets/, the data managers, the
// UI manager with every screen's class), offline, then connected to a MemoryServer as its game
// channel and signed in with the server double's answers (login, base information, the
// play-information notice), so the data managers hold what the sign-in road fills them with. A
// frame delivered takes the client's own road to its handler; the frames that follow run the
// handler's effects.
//
//     FuzzClient& client = FuzzClient::Get();
//     client.Open(TPUI_GROUP::eTG_SHOP);
//     client.Deliver(PACKET_TYPE::A_SHOP_BUY, body, size);
//     client.Frames(2);
//
// An error that reaches an exception watcher, a frame the client never takes and an exception that
// escapes a frame abort the process with the reason on stderr: each is a fault of the client.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/ClientRun.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/resources/Asset.h"
#include "engine/resources/Resources.h"
#include "engine/random/Random.h"
#include "foundation/DBManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "foundation/WatchException.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/MemoryConnector.h"
#include "match/framework/QRB_9Zavedud.h"
#include "net/NetworkClient.h"
#include "net/PACKET_TYPE.h"
#include "net/PacketReader.h"
#include "net/ServerSettings.h"
#include "net/TAccountManager.h"
#include "net/TPClientNetwork.h"
#include "tools/server/ScriptedGameServer.h"
#include "tools/server/SignInBodies.h"
#include "ui/framework/TPUIGroup.h"
#include "ui/framework/TPUIManager.h"
#include "ui/framework/TPU_Popup.h"
#include "ui/title/TPUIGroup_Logo.h"

namespace ballpark::fuzz {

class FuzzClient {
public:
    using Bytes = std::vector<std::uint8_t>;
    using G = TPUI_GROUP;
    static constexpr std::uint32_t kUserIndex = 1001;
    static constexpr std::uint32_t kTeamKey = 5001;
    static constexpr std::uint32_t kTeamIndex = 77;

    // The client of this process, started on first use.
    static FuzzClient& Get() {
        // Kept for the process: its tear-down at exit would outlive the registries it reaches.
        static FuzzClient* client = new FuzzClient();
        return *client;
    }

    QRB_9Zavedud& Host() { return *m_Host; }
    NetworkClient& Net() { return *TINFO::NET_CLIENT(); }
    TPUIManager& UI() { return *TINFO::UI_MANAGER(); }
    TPClientNetwork& Layer() { return *NetworkClient::CLIENT(); }

    // Connected to the memory server as that kind of server, anew unless the client is connected
    // so already, with the connect answer taken.
    void Connect(NetworkClient::ESERVER_TYPE eType = NetworkClient::ESERVER_TYPE::eST_GAME_CHANNEL) {
        if (Net().IsConnected() && Net().SERVER_TYPE() == eType) return;
        Net().ForceDisConnect();
        Frame();
        Net().SERVER_TYPE(eType);
        Net().SERVER_IP("127.0.0.1");
        Net().SERVER_PORT(18102);
        if (!Net().ConnectByCheck(false)) Fail("the memory connection was refused");
        TakeConnection();
    }
    // Runs frames until the connection the client is making is open, then answers its connect packet.
    void TakeConnection() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!Net().IsConnected()) {
            if (std::chrono::steady_clock::now() > deadline) Fail("the memory connection did not open within 5 s");
            Frame();
        }
        Frame();  // the connect event: the client sends its connect packet
        Deliver(PACKET_TYPE::NET_CONNECT_RESULT, Bytes{7, 0, 0, 0, 1});
    }

    // Hands the frame to the client's connection and runs frames until the client has taken it.
    // With `watched`, an error the frame's handler hands to a watcher is left for the caller.
    void Deliver(PACKET_TYPE eType, const std::uint8_t* body, std::size_t size, bool watched = false) {
        if (!Net().IsConnected()) Fail("a frame for a client that is not connected");
        const std::uint32_t due = Layer().RECV_COUNT() < TPClientNetwork::MAX_RECV_PACKET_SEQUENCE ? Layer().RECV_COUNT() + 1 : 1;
        const std::uint32_t before = Layer().RECV_COUNT();
        m_Server->Push(MemoryServer::Frame(eType, static_cast<std::uint8_t>(due), body, size));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        const auto late = [&] {
            if (std::chrono::steady_clock::now() > deadline)
                Fail("the client did not take packet " + std::to_string(static_cast<int>(eType)) + " within 5 s");
        };
        // The connection's read thread takes the bytes first; the frames then hand them on.
        while (m_Server->Unread() > 0) {
            late();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        while (Layer().RECV_COUNT() == before) {
            late();
            RunFrame();
            if (!watched) CheckWatchers();
            if (Layer().RECV_COUNT() == before) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    void Deliver(PACKET_TYPE eType, const Bytes& body) { Deliver(eType, body.data(), body.size()); }

    // One frame of the program's loop; a watcher's error or an escape aborts.
    void Frame() {
        RunFrame();
        CheckWatchers();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    // Aborts when either watcher holds an error.
    void CheckWatchers() {
        for (WatchException* watcher : {m_Host->WATCH_EXCEPTION(), R27_GLOBAL::WATCH_EXCEPTION()})
            if (watcher && watcher->CheckHasException()) Fail("the watcher caught: " + watcher->ExceptionString());
    }
    // Forgets an error the watchers hold, for a reader that hands every error of its body to the
    // watcher by design (the play-information notice), and closes the quit popup it showed.
    void ForgetWatchedError() {
        for (WatchException* watcher : {m_Host->WATCH_EXCEPTION(), R27_GLOBAL::WATCH_EXCEPTION()})
            if (watcher) *watcher = WatchException();
        ClosePopups();
    }

    [[noreturn]] static void Fail(const std::string& why) {
        std::fprintf(stderr, "fuzz client: %s\n", why.c_str());
        std::fflush(stderr);
        std::abort();
    }

    // Makes the group current, opened anew unless it is current already, and runs frames until its
    // opening has ended (at most `frames`).
    template <class Group = TPUIGroup>
    Group* Open(G eGroup, int frames = 90) {
        if (UI().CURR_UI_TYPE() != eGroup || !UI().FindUIGroup(eGroup)) {
            UI().DestroyUIGroup(eGroup);
            UI().AddUIGroup(eGroup);
            UI().SetCurrentUIGroup(eGroup);
            if (!UI().FindUIGroup(eGroup)) Fail("no screen of group " + std::to_string(static_cast<int>(eGroup)));
            // Looked up each frame: the opening may close the screen again.
            for (int i = 0; i < frames; ++i) {
                TPUIGroup* made = UI().FindUIGroup(eGroup);
                if (!made || made->CUI_EVENT() == UI_EVENT::eUE_UI_INITIALIZE_END) break;
                Frame();
            }
        }
        return dynamic_cast<Group*>(UI().FindUIGroup(eGroup));
    }
    // Every group but the one named destroyed, the popups and overlays closed.
    void CloseOthers(G eKeep) {
        for (int i = 0; i < static_cast<int>(G::eTG_MAX); ++i) {
            const auto eGroup = static_cast<G>(i);
            if (eGroup != eKeep && eGroup != G::eTG_TOPBAR && UI().FindUIGroup(eGroup)) UI().DestroyUIGroup(eGroup);
        }
        ClosePopups();
    }
    void ClosePopups() {
        if (UI().POPUP() && UI().POPUP()->IsShown()) UI().POPUP()->ClosePopupCase();
        if (UI().IsWaitConnectActive()) UI().HideWaitConnect();
    }

    // The data managers and the account as sign-in left them (the play-information notice read
    // again), and the process random source at its seed: each input starts from the same values.
    void Restore() {
        // The signed-in user's own database, which a screen may have left for the accounts' one.
        TINFO::ACCOUNT()->ACCOUNT_INFO() = m_SignedIn;
        if (DBManager* db = R27_GLOBAL::DB_MANAGER(); db->OpenPath() != m_GameDB) TINFO::ACCOUNT()->OpenGameDB();
        PacketReader* reader = NetworkClient::READER();
        reader->DeSerializeStart(m_PlayInfo);
        Net().NOTIFY_GAME_PLAYINFO();
        reader->DeSerializeEnd();
        CheckWatchers();
        ResetAccount();
    }
    // The account as sign-in left it, and the process random source at its seed.
    void ResetAccount() {
        TINFO::ACCOUNT()->ACCOUNT_INFO() = m_SignedIn;
        engine::Random::InitState(1);
    }
    // The device's account database open, as it is on the sign-in road until the login answer
    // opens the user's own (opening one costs its key derivation, so an open one stays).
    void OpenAccountDatabase() {
        if (DBManager* db = R27_GLOBAL::DB_MANAGER(); db->OpenPath() != db->AccountDBFile()) TINFO::ACCOUNT()->OpenAccountDB();
    }

    // The bodies the server double sends at sign-in.
    static Bytes LoginBody() {
        server::LoginAnswer login;
        login.m_UserIndex = kUserIndex;
        login.m_Resources = server::ScriptedGameServer::NewAccountResources();
        login.m_Resources.m_Point = 100000;
        login.m_Resources.m_Cash = 5000;
        login.m_TeamDBKey = kTeamKey;
        login.m_TeamName = "Sharks";
        login.m_TutorialStep = server::ScriptedGameServer::kTutorialDoneStep;
        return login.Bytes();
    }
    static Bytes BaseInfoBody() {
        server::BaseInfoAnswer base;
        base.m_TeamDBKey = kTeamKey;
        base.m_TeamIndex = kTeamIndex;
        base.m_TeamName = "Sharks";
        base.m_TeamEmblemName = "SHK";
        return base.Bytes();
    }
    const Bytes& PlayInfoBody() const { return m_PlayInfo; }

private:
    static void RunFrame() {
        try {
            engine::PlayerLoop::RunFrame();
        } catch (const std::exception& e) {
            Fail(std::string("an exception escaped the frame: ") + e.what());
        } catch (...) {
            Fail("an exception of no standard type escaped the frame");
        }
    }

    FuzzClient() {
        // The memory server answers each connect packet at once; the client's wait for the answer
        // is the longest it allows, so that no wait runs out while a frame is on its way.
        ::setenv(ServerSettings::kConnectAnswerTimeOut, "600000", 1);
        m_Scope = std::make_unique<ClientContext::Scope>(m_Client.Context());
        app::CommandLine cl;
        cl.dataDir = ScratchFolder() + "/client";
        cl.assetsDir = BALLPARK_SOURCE_DIR "/assets";
        cl.frames = 0;
        std::ostringstream out;
        if (!m_Client.Start(cl, out) || !m_Client.Session()) Fail("the client did not start: " + out.str());
        m_Host = &m_Client.Session()->host;
        // The connection information names the main server, as for a run on a server: the title
        // connects to it (the memory server) when it opens.
        engine::Resources::Remove(TPUIGroup_Logo::kConnectInfoFile);
        engine::Resources::Add(TPUIGroup_Logo::kConnectInfoFile,
                               std::make_shared<engine::TextAsset>(TPUIGroup_Logo::kConnectInfoFile, "0,127.0.0.1,18102"));
        m_Server = std::make_shared<MemoryServer>();
        NetworkClient::SetSocketConnector(std::make_unique<MemoryConnector>(m_Server));
        {
            // The notice of a new account's team, as the server double sends it.
            server::ScriptedGameServer double_(BALLPARK_SOURCE_DIR "/assets");
            server::ScriptedGameServer::Account account;
            account.m_Name = "fuzz";
            account.m_UserIndex = kUserIndex;
            account.m_TeamDBKey = kTeamKey;
            account.m_TeamIndex = kTeamIndex;
            account.m_TeamName = "Sharks";
            m_PlayInfo = double_.NoticeFor(account).Bytes();
            double_.Stop();
        }
        Connect();
        // Sign-in with the lobby current, as a returning user's road reads the answers.
        UI().AddUIGroup(G::eTG_MAIN);
        UI().SetCurrentUIGroup(G::eTG_MAIN);
        Deliver(PACKET_TYPE::A_GAMEACCOUNT_LOGIN_THIRD_PARTY, LoginBody());
        Deliver(PACKET_TYPE::A_GAME_BASEINFO, BaseInfoBody());
        Deliver(PACKET_TYPE::N_GAME_PLAYINFO, m_PlayInfo);
        Frames(30);
        m_SignedIn = TINFO::ACCOUNT()->ACCOUNT_INFO();
        m_GameDB = R27_GLOBAL::DB_MANAGER()->OpenPath();
        CloseOthers(G::eTG_MAX);
    }


    // The console is quiet before the client's context is made: the context takes the maker's sink.
    bool m_bQuiet = (QuietConsole(), true);
    app::Client m_Client;
    std::unique_ptr<ClientContext::Scope> m_Scope;
    QRB_9Zavedud* m_Host = nullptr;
    std::shared_ptr<MemoryServer> m_Server;
    Bytes m_PlayInfo;
    SD_GAME_ACCOUNT_INFO m_SignedIn;
    std::string m_GameDB;
};

}  // namespace ballpark::fuzz
