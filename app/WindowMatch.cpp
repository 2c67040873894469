/*
 * Plays one match in a window, either live or up to a single picture written to a file. Run makes
 * the window and renderer with Open, builds and dresses the match with Start, then goes to
 * PlayLive or to PlayToPicture, Draw and WritePicture. Stepping and drawing are apart: Step moves
 * the match job and calls m_Dress when the step count has moved, and Draw shows the state as it
 * stands. Open and Start have to succeed, in that order, before the first Draw.
 */
#include "app/WindowMatch.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

#include "app/ClientRun.h"
#include "app/SimulatedMatch.h"
#include "app/WindowFrameMeter.h"
#include "app/WindowHud.h"
#include "app/WindowPhoto.h"
#include "app/WindowInput.h"
#include "app/WindowOverlay.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "foundation/TINFO.h"
#include "foundation/R27_GLOBAL.h"
#include "match/framework/QRB_9Zavedud.h"
#include "match/modes/TMatchPlayQRB9AIPlay.h"
#include "match/physics/BBBallManager.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "presentation/EScoreBoard.h"
#include "presentation/animation/PlayerBones.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/camera/GameCameraManager.h"
#include "presentation/stadium/CrowdGroupManager.h"
#include "tables/SICameraDataTBL.h"
#include "tables/TBLManager.h"
#include "ui/custom/CustomizeSystem.h"

namespace ballpark::app {

WindowMatch::WindowMatch(ClientSession& session, uint32_t seed, TPMATCHPLAYER_TYPE eType)
    : m_Session(session), m_Job(std::make_unique<MatchJob>(session, seed, 9, eType)) {}

WindowMatch::~WindowMatch() {
    m_Overlay.reset();
    m_Hud.reset();
    // The customisation system was given a bare pointer to m_Photo, so it is taken back before the
    // photo goes. The comparison leaves alone a renderer that something else has set since.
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

engine::Camera* WindowMatch::VIEW() const { return m_ViewEye ? m_ViewEye->GetComponent<engine::Camera>() : CAMERA(); }

// One object serves both the wide and the close view, so the name counts only on the call that
// makes it. Once it exists, VIEW no longer gives the game camera.
engine::Camera* WindowMatch::ViewCamera(const char* name) {
    if (!m_ViewEye) {
        m_ViewEye = GameObject::Create(name);
        m_ViewEye->AddComponent<engine::Camera>();
    }
    return m_ViewEye->GetComponent<engine::Camera>();
}

// The wide view stands where the camera table's wide opening shot does (its first row); the crowd
// is culled for it from the next step on.
void WindowMatch::BuildWideView() {
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const auto* shots = tables ? tables->GetTable<SICameraDataTBL>(TBL::eTBL_SICAMERA_TBL) : nullptr;
    SICameraGroup* group = nullptr;
    // FindFromTBL hands the group back through its reference argument, so the group can be tested
    // only after the find.
    const SICameraData* shot = shots && shots->FindFromTBL(E_CAMERA_TYPE::eCT_INTRO_2, group) && group ? group->GetCamera(0) : nullptr;
    if (!shot) throw std::runtime_error("the camera table has no wide shot (camera type eCT_INTRO_2)");
    GameCameraManager::UpdateCameraData(ViewCamera("WideViewCamera"), *shot);
    m_bWide = true;
}

// Places the camera by the figure and turns it to the ball. With the root at (0, 0, 0) and the
// figure facing (0, 0, 1), the chest is (0, 1.2, 0) and the eye (0, 1.5, 3.5). It reads who
// pitches, bats or holds the ball now, so it has to be called at the step of the moment.
bool WindowMatch::AimCloseView(WindowMoment::Kind moment, std::string& why) {
    // Metres in front of the player's chest, over it, and the lens.
    constexpr float kDistance = 3.5f;
    constexpr float kRise = 0.3f;
    constexpr float kBodyChest = 1.2f;  // the chest over the skeleton's root
    constexpr float kFieldOfView = 40.0f;
    TMatchPlayQRB9AIPlay* mode = SIM().MODE();
    const TBAEPlayInfo* play = mode ? mode->TPLAY_INFO() : nullptr;
    BBBallManager* balls = TBAEPlayInfo::MATCH_BALLS(play);
    const TBAEPlayer* player = nullptr;
    if (play && moment == WindowMoment::eRelease) player = play->DEFENSE_TEAM()->CURR_PITCHER();
    if (play && moment == WindowMoment::eContact) player = play->ATTACK_TEAM()->CURR_BATTER();
    if (balls && moment == WindowMoment::eCatch && balls->ATTACH_BALL())
        player = dynamic_cast<const TBAEPlayer*>(balls->ATTACH_BALL()->AttachedPlayer());
    GameObject* figure = m_Dressing.FIGURE(player);
    auto* ball = balls ? dynamic_cast<engine::Component*>(balls->GetBallObject()) : nullptr;
    if (!figure || !ball) {
        why = std::string("the ") + WindowMoment::Name(moment) + " has no player or ball on the field to look at";
        return false;
    }
    Transform* root = PlayerBones::Find(figure, PlayerBones::eRoot);
    const Vector3 chest = (root ? root->position() : figure->transform()->position()) + Vector3(0.0f, kBodyChest, 0.0f);
    engine::Camera* camera = ViewCamera("CloseViewCamera");
    Transform* eye = camera->transform();
    eye->position(chest + figure->transform()->forward() * kDistance + Vector3(0.0f, kRise, 0.0f));
    // The rotation reads the eye's position back, so the position has to be set first.
    eye->rotation(engine::Quaternion::LookRotation(ball->transform()->position() - eye->position()));
    camera->fieldOfView(kFieldOfView);
    camera->nearClipPlane(0.1f);
    return true;
}

// The window comes first because it holds the GL context the renderer's objects live in. A
// std::exception from the renderer's constructor becomes false with its text in why.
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
    // Keys press the in-game screen's buttons while the user holds the controls (WindowInput).
    m_Window->OnKey([this](const std::string& key, bool down) {
        // Key releases are dropped, and so is every key until Start has set m_bUserControls; the
        // flag is read at each key, so the handler can be set before the match is built.
        if (!down || !m_bUserControls) return;
        if (key == "F1" && m_Overlay)
            m_Overlay->ToggleHelp();
        else
            WindowInput::Press(m_Session.host, key);
    });
    return true;
}

void WindowMatch::GivePhotoRenderer() {
    if (CustomizeSystem* custom = TINFO::CUST_SYSTEM(); custom && m_Photo) custom->FACE_RENDERER(m_Photo.get());
}

bool WindowMatch::Start() {
    if (!m_Job->Start()) return false;
    // Open's call has no effect while there is no customisation system, so the renderer is offered
    // again once the job has started.
    GivePhotoRenderer();
    SIM().AutoPlay(m_Options.autoPlay);
    SIM().PromptWait(m_Options.promptWait);
    if (!m_Options.autoPlay) {
        WindowInput::Attach();
        m_bUserControls = true;
        if (TMatchPlayQRB9AIPlay* mode = SIM().MODE()) mode->BATTER_GUIDE(true);
        m_Overlay = std::make_unique<WindowOverlay>();
        m_Overlay->Build();
    }
    m_Dressing.Build(SIM().STADIUM());
    if (m_Options.view == Options::View::eWide) BuildWideView();
    m_Hud = std::make_unique<WindowHud>();
    m_Hud->Build();
    if (m_Drawer) m_Drawer->sky(WindowDressing::SkyPicture());
    // The looks and the HUD follow the match step by step (a frame holds no step or one), so one seed
    // dresses one scene whatever the frames. They are dressed once the step's frame is over: the
    // frame's later updates (the swing that meets the ball, the catch) come after the match's
    // step observer, and the picture shows the frame as it ends.
    m_Dress = [this] {
        TMatchPlayQRB9AIPlay* mode = SIM().MODE();
        const TBAEPlayInfo* play = mode ? mode->TPLAY_INFO() : nullptr;
        m_Dressing.Update(play, mode ? mode->UP_MANAGER() : nullptr);
        const EScoreBoard* board = TINFO::ESCORE();
        m_Hud->Step(play, board ? board->BOARD() : nullptr, TINFO::UI_MANAGER(), static_cast<float>(StepSeconds()));
        if (CrowdGroupManager* crowd = TINFO::CROWD_MANAGER(); crowd && m_bWide) crowd->CULL_CAMERA(m_ViewEye);
    };
    // Dressed once before a step is played, so a picture asked for at step 0 shows a dressed scene
    // too.
    m_Dress();
    return true;
}

bool WindowMatch::PumpEvents() { return m_Window->PumpEvents(); }

bool WindowMatch::Step() {
    // A call of the job's Step need not advance the main loop, so the count tells which case it
    // was. A full dressing without a step would move the HUD on by StepSeconds for match time that
    // has not passed.
    const uint64_t before = STEPS();
    const bool more = m_Job->Step();
    if (STEPS() != before && m_Dress) {
        m_Dress();
    } else if (m_Dress) {
        const TMatchPlayQRB9AIPlay* mode = SIM().MODE();
        m_Dressing.PoseBatter(mode ? mode->TPLAY_INFO() : nullptr);
    }
    return more;
}

uint64_t WindowMatch::STEPS() const { return SIM().STEPS(); }

// The watch is stepped below the limit too, since it compares each step with the one before. now
// is overwritten every time, so earlier moments are passed over: with a limit of 500, a catch at
// step 480 is forgotten at 481, and one at step 500 ends the loop. Without a moment, a match that
// ends before the limit still gives true.
bool WindowMatch::PlayToPicture(int64_t steps, std::optional<WindowMoment::Kind> moment, std::string& why) {
    std::optional<WindowMoment> watch;
    if (moment) watch.emplace(*moment);
    const uint64_t limit = steps > 0 ? static_cast<uint64_t>(steps) : 0;
    bool more = true, now = false;
    while (more && (STEPS() < limit || (watch && !now))) {
        more = Step();
        const TBAEPlayInfo* play = SIM().MODE() ? SIM().MODE()->TPLAY_INFO() : nullptr;
        now = watch && watch->Step(SIM().MATCH(), TBAEPlayInfo::MATCH_BALLS(play));
    }
    if (!watch || now) return true;
    why = std::string("no ") + WindowMoment::Name(*moment) + " at or after step " + std::to_string(limit) + " before the match ended";
    return false;
}

void WindowMatch::Draw() {
    if (m_Overlay) m_Overlay->Update(SIM());
    engine::Camera* camera = VIEW();
    if (!camera) throw std::runtime_error("the scene has no game camera to draw through");
    // The picture has the size of the options, whatever size the window has by now, so a written
    // file keeps the size asked for; the window's own size serves only to show it.
    m_Drawer->Draw(*camera, m_Options.width, m_Options.height);
    m_Drawer->ShowInWindow(m_Window->width(), m_Window->height());
    m_Window->Present();
}

void WindowMatch::DrawIds() {
    engine::Camera* camera = VIEW();
    if (!camera) throw std::runtime_error("the scene has no game camera to draw through");
    m_Drawer->DrawIds(*camera, m_Options.width, m_Options.height);
}

bool WindowMatch::WritePicture(const std::string& path, std::string& why) const { return m_Drawer->WritePicture(path, why); }

int WindowMatch::MaxStepsPerFrame(float speed) {
    // Rounded up and kept at 1 or more, since a bound of 0 would stop the match for good. Speed 1
    // gives 8, speed 0.3 gives 2.4 and so 3, and speed 0.05 gives 0.4 and so 1.
    return std::max(1, static_cast<int>(std::ceil(kCatchUpSteps * speed)));
}

double WindowMatch::StepSeconds() {
    const auto* clock = dynamic_cast<const engine::VirtualClock*>(&Time::clock());
    return clock ? clock->step() : static_cast<double>(Time::fixedDeltaTime());
}

int WindowMatch::PlayLive(const Options& options) {
    using Clock = std::chrono::steady_clock;
    std::ostream& out = m_Session.out;
    const double step = StepSeconds();
    const uint64_t limit = options.steps > 0 ? static_cast<uint64_t>(options.steps) : 0;
    const int bound = MaxStepsPerFrame(options.speed);
    WindowFrameMeter meter(step);
    Clock::time_point last = Clock::now();
    // Owed match time: one step's worth at first, so the first frame shows the first step.
    double owed = step;
    for (;;) {
        const Clock::time_point begin = Clock::now();
        if (m_OnFrame) m_OnFrame(*this);
        if (!PumpEvents()) break;
        // The span from last to begin covers the whole last frame with its sleep, so no wall time
        // is lost between frames. With nothing owed before, a step of 0.02 s and speed 1, a span
        // of 0.05 s plays 2 steps and carries 0.01 s over.
        owed += std::chrono::duration<double>(begin - last).count() * options.speed;
        last = begin;
        // The steps the wall clock owes, at most the bound: a frame slower than that drops the rest,
        // so a slow machine plays slower instead of falling ever further behind.
        int steps = 0;
        bool more = true;
        while (more && owed >= step && steps < bound) {
            more = Step();
            owed -= step;
            ++steps;
            // Tested inside the loop as well, so a catch-up frame cannot run past the limit; a
            // limit of 0 means none.
            if (limit && STEPS() >= limit) break;
        }
        // A frame that hit the bound keeps one step's time at most. At speed 1 with a step of 0.02
        // s, a stall of 0.5 s owes 25 steps: 8 are played and the 0.34 s left is cut to 0.02 s.
        if (steps == bound) owed = std::min(owed, step);
        Draw();
        // Tested after Draw, so the match's last state is shown too. Only a match that is over
        // goes through Finish and gives its exit code; the step limit and a closed window return 0
        // without it.
        if (!more) return m_Job->Finish();
        if (limit && STEPS() >= limit) {
            out << "window: stopped after " << STEPS() << " steps (--frames " << limit << ")\n";
            return 0;
        }
        const Clock::time_point end = Clock::now();
        if (meter.Frame(std::chrono::duration<double>(end - begin).count(), steps, std::chrono::duration<double>(end.time_since_epoch()).count())) {
            const std::string line = meter.Line();
            out << "window: " << line << "\n";
            m_Window->SetTitle("ballpark - " + line);
        }
        // At most kMaxFramesPerSecond: a fast machine leaves the rest of its time to others.
        std::this_thread::sleep_until(begin + std::chrono::microseconds(1000000 / kMaxFramesPerSecond));
    }
    out << "window: closed at step " << STEPS() << "\n";
    return 0;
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
            const bool close = options.view == Options::View::eClose;
            // The close view is aimed after PlayToPicture, since it needs the player and the ball
            // as they stand at the moment. Asking for it without a moment fails here with why
            // still empty.
            if (!match.PlayToPicture(options.steps, options.moment, why) ||
                (close && (!options.moment || !match.AimCloseView(*options.moment, why)))) {
                out << "window: " << (why.empty() ? "the close view needs a moment" : why) << "\n";
                return 1;
            }
            match.Draw();
            if (!match.WritePicture(options.screenshot, why)) {
                out << "window: " << why << "\n";
                return 1;
            }
            out << "window: step " << match.STEPS()
                << (options.moment ? std::string(" (") + WindowMoment::Name(*options.moment) + ")" : std::string())
                << (options.view == Options::View::eWide    ? " through the wide view"
                    : options.view == Options::View::eClose ? " through the close view"
                                                            : "")
                << " written to " << options.screenshot << "\n";
            return 0;
        }
        return match.PlayLive(options);
    } catch (const std::runtime_error& e) {  // a GL error, a missing game camera
        out << "window: " << e.what() << "\n";
    }
    return 1;
}

}  // namespace ballpark::app
