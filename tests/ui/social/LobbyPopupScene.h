#pragma once
// The real main lobby, current, on the loopback UI scene: the popups that show over it (or return to
// it) are tested with the lobby's own button handling.
#include <memory>

#include "engine/io/Application.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "match/realtime/RTPlayManager.h"
#include "net/TAccountManager.h"
#include "support/TestTempDir.h"
#include "support/ui/LoopbackUIScene.h"
#include "ui/lobby/TPUIGroup_Main.h"

namespace ballpark::test {

class LobbyPopupScene : public LoopbackUIScene {
protected:
    void SetUp() override {
        LoopbackUIScene::SetUp();
        engine::Application::persistentDataPath(dataDir.str());
        GAME_OPTION_MANAGER::Initialize();
        Connect();
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_MAIN, [] { return std::make_unique<TPUIGroup_Main>(); });
        TINFO::ACCOUNT(std::make_unique<TAccountManager>());
        TINFO::ACCOUNT()->ACCOUNT_INFO().m_TutorialStep = 100;
        TINFO::RTPLAY(std::make_unique<RTPlayManager>());
    }
    void OpenLobby() {
        ui->AddUIGroup(TPUI_GROUP::eTG_MAIN);
        ui->SetCurrentUIGroup(TPUI_GROUP::eTG_MAIN);
        Frames(2);
    }
    void TearDown() override {
        LoopbackUIScene::TearDown();
        engine::Application::Reset();
    }
    // The text at a path below a group's root, "<unbound>" without one.
    static std::string TextAt(Transform* root, const std::string& path) {
        Transform* t = root ? root->Find(path) : nullptr;
        auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<unbound>";
    }
    static bool ActiveAt(Transform* root, const std::string& path) {
        Transform* t = root ? root->Find(path) : nullptr;
        return t && t->gameObject()->activeSelf();
    }

    TestTempDir dataDir{"lobby-popup"};
};

}  // namespace ballpark::test
