#include "app/WindowServerRoad.h"

#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/ClientRun.h"
#include "app/ServerRun.h"
#include "app/WindowDressing.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/scene/GameObject.h"
#include "foundation/TINFO.h"
#include "match/framework/QRB_9Zavedud.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/modes/TMatchPlayQRB9AIPlay.h"
#include "presentation/camera/CameraManager.h"
#include "ui/framework/TPUIManager.h"
#include "ui/shop/TPUIGroup_Shop.h"

namespace ballpark::app {

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

bool BuyPopupShown() {
    const TPUIManager* ui = TINFO::UI_MANAGER();
    const auto* shop = ui ? dynamic_cast<const TPUIGroup_Shop*>(ui->FindUIGroup(TPUI_GROUP::eTG_SHOP)) : nullptr;
    return shop && shop->BUY_POPUP_ROOT() && shop->BUY_POPUP_ROOT()->gameObject()->activeSelf();
}

// The action-play mode of the client's current match, when one is on the field.
TMatchPlayQRB9AIPlay* MatchOnTheField() {
    TMatchManager* matches = TINFO::TMATCH_MANAGER();
    TMatch* match = matches ? matches->CURR_MATCH() : nullptr;
    auto* mode = match ? dynamic_cast<TMatchPlayQRB9AIPlay*>(match->MATCH_PLAYER()) : nullptr;
    return mode && mode->TPLAY_INFO() ? mode : nullptr;
}

}  // namespace

int RunServerRoadInWindow(ClientSession& session, uint32_t seed, const std::string& screenshot) {
    std::string why;
    std::unique_ptr<engine::Window> window = engine::Window::Open(kWidth, kHeight, "ballpark", why, false);
    if (!window) {
        session.out << "window: cannot open: " << why << "\n";
        return 1;
    }
    engine::SceneDrawer drawer;
    engine::Screen::SetResolution(kWidth, kHeight, false);
    session.out << "window: " << kWidth << " x " << kHeight << ", " << window->Renderer() << "\n";
    // The road's match wears the local window match's looks: the field is built when a match first
    // takes the field, and the players, umpires and ball are dressed after every frame of it.
    std::optional<WindowDressing> dressing;
    bool closed = false;
    bool pictured = screenshot.empty();
    std::string failure;
    const std::function<void()> afterFrame = session.afterFrame;
    const std::function<bool()> failed = session.failed;
    session.afterFrame = [&] {
        if (afterFrame) afterFrame();
        // A picture run draws until its picture is written; the rest of the road runs undrawn.
        if (closed || !failure.empty() || (pictured && !screenshot.empty())) return;
        if (!window->PumpEvents()) {
            closed = true;
            return;
        }
        if (TMatchPlayQRB9AIPlay* mode = MatchOnTheField()) {
            if (!dressing) dressing.emplace().Build(GameObject::Find("TestStadium"));
            dressing->Update(mode->TPLAY_INFO(), mode->UP_MANAGER());
        }
        CameraManager* cameras = session.host.cameraManager;
        GameObject* go = cameras ? cameras->GAME_CAMERA() : nullptr;
        engine::Camera* camera = go ? go->GetComponent<engine::Camera>() : nullptr;
        if (!camera) return;
        try {
            drawer.Draw(*camera, kWidth, kHeight);
            drawer.ShowInWindow(window->width(), window->height());
            window->Present();
        } catch (const std::runtime_error& e) {  // a GL error
            failure = e.what();
            return;
        }
        if (!pictured && BuyPopupShown()) {
            pictured = true;
            const std::vector<std::uint8_t> png =
                engine::ImageConversion::EncodeToPNG(drawer.width(), drawer.height(), drawer.ReadPixels());
            std::ofstream file(screenshot, std::ios::binary);
            if (!png.empty() && file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size())))
                session.out << "window: the shop's buy popup written to " << screenshot << "\n";
            else
                failure = "the picture cannot be written to '" + screenshot + "'";
        }
    };
    const std::function<std::string()> failureText = session.failure;
    session.failed = [&] { return closed || !failure.empty() || (failed && failed()); };
    session.failure = [&] {
        if (closed) return std::string("the window was closed");
        return failure.empty() && failureText ? failureText() : failure;
    };
    const int rc = RunServerJob(session, seed);
    if (closed) session.out << "window: closed\n";
    if (!failure.empty()) {
        session.out << "window: " << failure << "\n";
        return 1;
    }
    if (!pictured) {
        session.out << "window: the shop's buy popup never showed; no picture\n";
        return 1;
    }
    return closed ? 0 : rc;
}

}  // namespace ballpark::app
