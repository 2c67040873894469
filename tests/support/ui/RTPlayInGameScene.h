#pragma once
// The real-time match mode (RTPlayModeFixture) with the client's UI manager on its two canvases and
// the real-time in-game screen registered as group 24: the match's UI events, play events and
// popups reach the UI manager, the recording host hands each state the match enters to it, and
// Dispatch offers a battle packet to the screen first and then to the match, as the scene host
// does. The clocks are stepped (60 frames a second); Frame() runs one engine frame and the UI
// manager's step.
//
//     class MyTest : public test::RTPlayInGameScene {};
//     Screen();                      // group 24 made and current without the match's road
//     Dispatch(PACKET_TYPE::A_BSERVER_RTPLAY_REMATCH_REQUEST, {0});
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/loop/PlayerLoop.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "foundation/TINFO.h"
#include "match/framework/TimeScaleManager.h"
#include "net/PacketReader.h"
#include "support/match/RTPlayModeFixture.h"
#include "support/ui/UIManagerScene.h"
#include "ui/framework/TPUIManager.h"
#include "ui/ingame/TPUIGroup_QRB9RTPlayInGame.h"

namespace ballpark::test {

class RTPlayInGameScene : public RTPlayModeFixture {
public:
    void SetUp() override {
        // The registry loads the sprite atlases as it starts, so the shipped resources come first.
        engine::Resources::root(std::string(BALLPARK_SOURCE_DIR) + "/assets");
        RTPlayModeFixture::SetUp();
        if (HasFatalFailure()) return;
        engine::Time::UseVirtualClock(1.0 / 60.0);
        const UIManagerCanvases made = UIManagerCanvases::Start();
        lower = made.lower;
        upper = made.upper;
        ui = made.ui;
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_QRB9_RTPLAY_INGAME,
                                 [] { return std::make_unique<TPUIGroup_QRB9RTPlayInGame>(); });
        TINFO::UI_OUTLET(ui);
        TINFO::INGAME_UI_OUTLET(ui);
        TINFO::TIME_SCALE(std::make_unique<TimeScaleManager>());
        client->SetUI(ui);
        host->onEnterModule = [this](int32_t eState) { ui->OnEnterModule(eState); };
    }
    void TearDown() override {
        host->onEnterModule = nullptr;
        TINFO::UI_OUTLET(nullptr);
        TINFO::INGAME_UI_OUTLET(nullptr);
        RTPlayModeFixture::TearDown();
        engine::Time::Reset();
    }

    // The screen the UI manager holds (none before it is made).
    TPUIGroup_QRB9RTPlayInGame* Group() const {
        return dynamic_cast<TPUIGroup_QRB9RTPlayInGame*>(ui->FindUIGroup(TPUI_GROUP::eTG_QRB9_RTPLAY_INGAME));
    }
    // The screen made and current at once, in whatever state the match is.
    TPUIGroup_QRB9RTPlayInGame& Screen() {
        ui->AddUIGroup(TPUI_GROUP::eTG_QRB9_RTPLAY_INGAME);
        ui->SetCurrentUIGroup(TPUI_GROUP::eTG_QRB9_RTPLAY_INGAME);
        return *Group();
    }
    void Frame() {
        engine::PlayerLoop::RunFrame();
        ui->OnUpdate();
    }
    void UIFrames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // A battle packet offered to the screen, then (when it is not taken) to the match; whether the
    // screen took it.
    bool Dispatch(PACKET_TYPE eType, const std::vector<uint8_t>& body = {}) {
        PacketReader* r = NetworkClient::READER();
        r->DeSerializeStart(body);
        const bool taken = ui->OnProcessPacket(eType);
        if (!taken) mode->OnProcessPacket(eType);
        r->DeSerializeEnd();
        return taken;
    }

    engine::Canvas* lower = nullptr;
    engine::Canvas* upper = nullptr;
    TPUIManager* ui = nullptr;
};

}  // namespace ballpark::test
