#include "app/WindowMatch.h"

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "app/ClientRun.h"
#include "app/SimulatedMatch.h"
#include "app/WindowPhoto.h"
#include "app/WindowInput.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "foundation/TINFO.h"
#include "match/framework/QRB_9Zavedud.h"
#include "match/modes/TMatchPlayQRB9AIPlay.h"
#include "presentation/camera/CameraManager.h"
#include "ui/custom/CustomizeSystem.h"

namespace ballpark::app {

const std::vector<std::pair<std::string, BTC_TYPE>>& WindowMatch::KeyButtons() {
    static const std::vector<std::pair<std::string, BTC_TYPE>> keys = {
        {"Space", BTC_TYPE::eBTC_ACTION_PITCHER_THROW},  {"1", BTC_TYPE::eBTC_ACTION_BALLTYPE_1},
        {"2", BTC_TYPE::eBTC_ACTION_BALLTYPE_2},         {"3", BTC_TYPE::eBTC_ACTION_BALLTYPE_3},
        {"4", BTC_TYPE::eBTC_ACTION_BALLTYPE_4},         {"5", BTC_TYPE::eBTC_ACTION_BALLTYPE_5},
        {"6", BTC_TYPE::eBTC_ACTION_BALLTYPE_6},         {"7", BTC_TYPE::eBTC_ACTION_BALLTYPE_7},
        {"8", BTC_TYPE::eBTC_ACTION_BALLTYPE_8},         {"B", BTC_TYPE::eBTC_ACTION_BUNT_MODE},
        {"N", BTC_TYPE::eBTC_ACTION_BUNT_CANCEL},        {"A", BTC_TYPE::eBTC_ACTION_RUN_TO_ALL},
        {"Z", BTC_TYPE::eBTC_ACTION_BACK_TO_ALL},        {"R", BTC_TYPE::eBTC_QRB9_REPLAY_PLAY},
        {"J", BTC_TYPE::eBTC_ACTION_DTHROW_1B},          {"K", BTC_TYPE::eBTC_ACTION_DTHROW_2B},
        {"L", BTC_TYPE::eBTC_ACTION_DTHROW_3B},          {"H", BTC_TYPE::eBTC_ACTION_DTHROW_HOME}};
    return keys;
}

WindowMatch::WindowMatch(ClientSession& session, uint32_t seed, TPMATCHPLAYER_TYPE eType)
    : m_Session(session), m_Job(std::make_unique<MatchJob>(session, seed, 9, eType)) {}

WindowMatch::~WindowMatch() {
    if (CustomizeSystem* custom = TINFO::CUST_SYSTEM(); custom && m_Photo && custom->FACE_RENDERER() == m_Photo.get())
        custom->FACE_RENDERER(nullptr);
    // The renderer's GL objects go before the context that holds them.
    m_Drawer.reset();
    m_Window.reset();
}

SimulatedMatch& WindowMatch::SIM() const { return m_Job->SIM(); }

engine::Camera* WindowMatch::CAMERA() const {
    CameraManager* cameras = m_Session.host.cameraManager;
    GameObject* camera = cameras ? cameras->GAME_CAMERA() : nullptr;
    return camera ? camera->GetComponent<engine::Camera>() : nullptr;
}

bool WindowMatch::Open(const Options& options, std::string& why) {
    m_Options = options;
    m_Window = engine::Window::Open(options.width, options.height, "ballpark", why, options.hidden);
    if (!m_Window) return false;
    try {
        m_Drawer = options.fonts.empty() ? std::make_unique<engine::SceneDrawer>()
                                         : std::make_unique<engine::SceneDrawer>(options.fonts);
    } catch (const std::exception& e) {
        why = e.what();
        return false;
    }
    m_Photo = std::make_unique<WindowPhoto>(*m_Drawer);
    GivePhotoRenderer();
    // The interface lays out for the window, and the camera projects into it.
    engine::Screen::SetResolution(options.width, options.height, false);
    m_Window->OnKey([this](const std::string& key, bool down) {
        if (!down) return;
        for (const auto& [name, button] : KeyButtons())
            if (name == key) m_Session.host.OnClick(static_cast<int32_t>(button));
    });
    return true;
}

void WindowMatch::GivePhotoRenderer() {
    if (CustomizeSystem* custom = TINFO::CUST_SYSTEM(); custom && m_Photo) custom->FACE_RENDERER(m_Photo.get());
}

bool WindowMatch::Start() {
    if (!m_Job->Start()) return false;
    GivePhotoRenderer();
    SIM().AutoPlay(m_Options.autoPlay);
    if (!m_Options.autoPlay) {
        WindowInput::Attach();
        m_bUserControls = true;
        if (TMatchPlayQRB9AIPlay* mode = SIM().MODE()) mode->BATTER_GUIDE(true);
    }
    m_Dressing.Build(SIM().STADIUM());
    // The looks follow the match step by step (a frame holds no step or one), so one seed dresses
    // one scene whatever the frames.
    auto dress = [this] {
        TMatchPlayQRB9AIPlay* mode = SIM().MODE();
        m_Dressing.Update(mode ? mode->TPLAY_INFO() : nullptr, mode ? mode->UP_MANAGER() : nullptr);
    };
    SIM().OnStep([dress](uint64_t) { dress(); });
    dress();
    return true;
}

bool WindowMatch::PumpEvents() { return m_Window->PumpEvents(); }

bool WindowMatch::Step() { return m_Job->Step(); }

uint64_t WindowMatch::STEPS() const { return SIM().STEPS(); }

void WindowMatch::Draw() {
    engine::Camera* camera = CAMERA();
    if (!camera) throw std::runtime_error("the scene has no game camera to draw through");
    m_Drawer->Draw(*camera, m_Options.width, m_Options.height);
    m_Drawer->ShowInWindow(m_Window->width(), m_Window->height());
    m_Window->Present();
}

void WindowMatch::DrawIds() {
    engine::Camera* camera = CAMERA();
    if (!camera) throw std::runtime_error("the scene has no game camera to draw through");
    m_Drawer->DrawIds(*camera, m_Options.width, m_Options.height);
}

bool WindowMatch::WritePicture(const std::string& path, std::string& why) const {
    const std::vector<std::uint8_t> png =
        engine::ImageConversion::EncodeToPNG(m_Drawer->width(), m_Drawer->height(), m_Drawer->ReadPixels());
    std::ofstream file(path, std::ios::binary);
    if (png.empty() || !file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()))) {
        why = "the picture cannot be written to '" + path + "'";
        return false;
    }
    return true;
}

int WindowMatch::Run(ClientSession& session, uint32_t seed, TPMATCHPLAYER_TYPE eType, const Options& options) {
    std::ostream& out = session.out;
    WindowMatch match(session, seed, eType);
    std::string why;
    if (!match.Open(options, why)) {
        out << "window: cannot open: " << why << "\n";
        return 1;
    }
    out << "window: " << options.width << " x " << options.height << ", " << match.m_Window->Renderer() << "\n";
    try {
        if (!match.Start()) return 1;
        if (!options.screenshot.empty()) {
            bool more = true;
            while (more && match.STEPS() < static_cast<uint64_t>(options.steps)) more = match.Step();
            match.Draw();
            if (!match.WritePicture(options.screenshot, why)) {
                out << "window: " << why << "\n";
                return 1;
            }
            out << "window: step " << match.STEPS() << " written to " << options.screenshot << "\n";
            return 0;
        }
        // Real time: each frame shows the frame's match time, shortened by the speed.
        auto next = std::chrono::steady_clock::now();
        while (match.PumpEvents()) {
            const bool more = match.Step();
            match.Draw();
            if (!more) return match.JOB().Finish();
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(Time::deltaTime() / options.speed));
            std::this_thread::sleep_until(next);
        }
        out << "window: closed at step " << match.STEPS() << "\n";
        return 0;
    } catch (const std::runtime_error& e) {  // a GL error, a missing game camera
        out << "window: " << e.what() << "\n";
    }
    return 1;
}

}  // namespace ballpark::app
