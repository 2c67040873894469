#pragma once
// A local match of the sample teams (the AI match, the simulated match or batting practice) with
// the client's UI manager on its two canvases and the local in-game screens registered (groups 21
// and 27): the recording host hands each state the match enters to the UI manager, whose router
// opens the screen from the match's first state, and the match's UI events reach the manager. The
// screens a local match starts from and returns to (the developer launcher 19, the main lobby 5 and
// the top bar 1) are plain stand-ins. A network client stands ready for a loopback game server
// double (Connect): a screen's requests arrive there as frames, and Deliver hands an answer body to
// the UI manager as the packet dispatch would. The clocks are stepped (60 frames a second).
//
//     class MyTest : public test::LocalInGameScene {};
//     Start(TPMATCHPLAYER_TYPE::eTPMT_QRB9_AITEAM_PLAY);   // state 56, and the screen opens
//     Group<TPUIGroup_QRB9AIInGame>(TPUI_GROUP::eTG_QRB9AI_INGAME)->OnEnterModule(4);
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "engine/loop/PlayerLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/team/TBAEPlayInfo.h"
#include "net/NetworkClient.h"
#include "net/PacketReader.h"
#include "net/ServerSettings.h"
#include "support/RunFramesUntil.h"
#include "support/net/FakeNetworkHost.h"
#include "support/match/RecordingHost.h"
#include "support/match/RecordingMatchServices.h"
#include "support/match/SampleDataMatchRegistry.h"
#include "support/ui/LoopbackUIScene.h"
#include "support/ui/UIManagerScene.h"
#include "ui/framework/TPUIManager.h"
#include "ui/ingame/TPUIGroup_QRB9AIInGame.h"
#include "ui/ingame/TPUIGroup_QRB9PracticeInGame.h"
#include "tools/server/GameServerDouble.h"

namespace ballpark::test {

class LocalInGameScene : public ::testing::Test {
protected:
    void SetUp() override {
        SetUpSampleDataMatchRegistry(services);
        if (HasFatalFailure()) return;
        engine::Time::UseVirtualClock(1.0 / 60.0);
        const UIManagerCanvases made = UIManagerCanvases::Start();
        ui = made.ui;
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_QRB9AI_INGAME, [] { return std::make_unique<TPUIGroup_QRB9AIInGame>(); });
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_QRB9_PRACTICE_INGAME,
                                 [] { return std::make_unique<TPUIGroup_QRB9PracticeInGame>(); });
        for (TPUI_GROUP eGroup : {TPUI_GROUP::eTG_VS_AI, TPUI_GROUP::eTG_MAIN, TPUI_GROUP::eTG_TOPBAR})
            ui->RegisterUIGroupClass(eGroup, [eGroup] { return std::make_unique<TestGroup>(eGroup); });
        TINFO::UI_OUTLET(ui);
        host = engine::GameObject::Create("Host")->AddComponent<RecordingHost>();
        TINFO::PMANAGER(host);
        host->onEnterModule = [this](int32_t eState) { ui->OnEnterModule(eState); };
        ::setenv(ServerSettings::kConnectAnswerTimeOut, "600000", 1);
        client = engine::GameObject::Create("NetworkManager")->AddComponent<NetworkClient>();
        TINFO::NET_CLIENT(client);
        client->SetHost(&netHost);
        client->SetUI(ui);
    }
    void TearDown() override {
        if (host) host->onEnterModule = nullptr;
        TINFO::UI_OUTLET(nullptr);
        TearDownSampleDataMatchRegistry();
        engine::Time::Reset();
        ::unsetenv(ServerSettings::kConnectAnswerTimeOut);
    }

    void Connect() {
        ASSERT_TRUE(ConnectToDouble(*client, server, [this](const std::function<bool()>& done) { return Until(done); }));
    }
    // Frames (the UI manager's step in each) until the condition holds, for at most 5 s of wall time.
    bool Until(const std::function<bool()>& done) {
        return RunFramesUntil([&] {
            ui->OnUpdate();
            return done();
        }, std::chrono::milliseconds(5000));
    }
    // Frames of that type the server received, after the loopback has had time to settle.
    std::vector<server::GameServerDouble::Frame> Sent(uint16_t type) {
        Until([&] { return server.Count(type) > 0; });
        return server.Received(type);
    }
    // The answer handed to the UI manager; whether a screen took it.
    bool Deliver(PACKET_TYPE eType, const std::vector<uint8_t>& body) {
        PacketReader* r = NetworkClient::READER();
        r->DeSerializeStart(body);
        const bool taken = ui->OnProcessPacket(eType);
        r->DeSerializeEnd();
        return taken;
    }

    // The match built and its first state entered, which opens its screen.
    void Start(TPMATCHPLAYER_TYPE eType) {
        match = TINFO::TMATCH_MANAGER()->AddMatch(SampleTeamsMatchRequest(eType));
        match->PrepareModule(host);
        match->BuildPlayer();
        match->Update();
    }
    template <class TGroup>
    TGroup* Group(TPUI_GROUP eGroup) const {
        return dynamic_cast<TGroup*>(ui->FindUIGroup(eGroup));
    }
    TBAEPlayInfo& Play() const { return *match->TPLAY_INFO(); }
    // One engine frame and the UI manager's step.
    void Frame() {
        engine::PlayerLoop::RunFrame();
        ui->OnUpdate();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    static bool Active(const Transform* t) { return t && t->gameObject()->activeSelf(); }
    static bool Active(const GameObject* go) { return go && go->activeSelf(); }

    RecordingMatchServices services;
    FakeNetworkHost netHost;
    server::GameServerDouble server;
    NetworkClient* client = nullptr;
    TPUIManager* ui = nullptr;
    RecordingHost* host = nullptr;
    TMatch* match = nullptr;
};

}  // namespace ballpark::test
