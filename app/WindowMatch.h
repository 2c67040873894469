#pragma once
// WindowMatch: the main job's match in a window (ballpark --window). It opens the window (an SDL2
// window with an OpenGL 3.3 core context) and its renderer, dresses the scene with the stand-in looks
// of app/WindowDressing.h, and plays the match a frame at a time as the headless job does, drawing
// each frame through the game camera (the camera director's shots) with the canvases over it. The
// plate-appearance lines, the line score and the replay are reported as headless.
//
// Run plays it live: match time follows the wall clock times the speed, in the match's fixed steps
// (a slow frame catches up with a few more steps, at most MaxStepsPerFrame), and drawing is apart
// from stepping: each frame draws once. Once a second the frame rate goes to the report as a
// `window:` line and to the title. It ends when the match ends, the window is closed or, with
// `steps`, after that many steps. With a screenshot file it plays `steps` main-loop steps as fast as
// it can (and, with a moment of the play, WindowMoment, on to the first step at or after them where it
// happens), draws that frame, writes it as a PNG and ends. The looks are brought up to date after
// every step, so one seed gives one picture. The picture is taken through the game camera, the wide
// view (the camera table's wide shot of the match's opening from high behind home plate, which
// frames the field and the stands; the crowd is culled for it) or, at a moment, the close view (a
// camera a few metres in front of the moment's player, the pitcher, the batter or the catching
// fielder, at his chest's height, looking at the ball).
//
// Without the auto-player the user holds the controls: the window's mouse and touches reach the
// in-game screen's touch sticks and buttons, and keys press the buttons the screen shows
// (WindowInput::Keys, listed by --help and by the help overlay, F1). A picture run (a screenshot)
// keeps the auto-player.
// While the window is open the customisation system's face photos are drawn by it (WindowPhoto).
// A window that cannot open, a missing font or an OpenGL error ends the run with a line saying so
// and exit code 1. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/WindowDressing.h"
#include "app/WindowMoment.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/TPMATCHPLAYER_TYPE.h"

namespace engine {
class Camera;
class GameObject;
class SceneDrawer;
class Window;
}  // namespace engine

namespace ballpark::app {

struct ClientSession;
class MatchJob;
class WindowHud;
class WindowOverlay;
class WindowPhoto;
class SimulatedMatch;

class WindowMatch {
public:
    struct Options {
        int width = 1280;
        int height = 720;
        bool hidden = false;
        float speed = 1.0f;
        std::string screenshot;  // empty: play in real time
        int64_t steps = 0;       // with a screenshot: the match steps played before it
        // With a screenshot: the moment of the play it waits for at or after `steps` (none: `steps`).
        std::optional<WindowMoment::Kind> moment;
        // The camera the picture is taken through (the close view needs a moment).
        enum class View { eGame, eWide, eClose };
        View view = View::eGame;
        // The auto-player at the user's controls; without it the user bats and pitches with the
        // in-game screen's touch sticks (WindowInput), the mouse and the keys.
        bool autoPlay = true;
        // Without the auto-player: match seconds a prompt waits before the match plays on by itself.
        float promptWait = 5.0f;
        // The font files of the lettering (engine::GlyphAtlas), Debian's unless set.
        std::vector<std::string> fonts;
    };

    WindowMatch(ClientSession& session, uint32_t seed, TPMATCHPLAYER_TYPE eType);
    ~WindowMatch();
    WindowMatch(const WindowMatch&) = delete;
    WindowMatch& operator=(const WindowMatch&) = delete;

    // The window and its renderer; false with the reason when either cannot be made.
    bool Open(const Options& options, std::string& why);
    // The match built and the scene dressed; false when the match cannot be built (printed).
    bool Start();
    // The window's events handed to the input layer and, for the keys of WindowInput::Keys, pressed
    // as the screen's buttons; false once the window is asked to close.
    bool PumpEvents();
    // One frame of the match; false once the match is over.
    bool Step();
    // The match's main-loop steps so far.
    uint64_t STEPS() const;
    // Plays `steps` steps and, with a moment, on to the first step at or after them where it happens;
    // false with the reason when the match ends before that moment.
    bool PlayToPicture(int64_t steps, std::optional<WindowMoment::Kind> moment, std::string& why);
    // The frame through the picture's camera (the game camera or the wide view) into the renderer's
    // picture, shown in the window.
    void Draw();
    void DrawIds();
    // The last picture as a PNG file; false with the reason.
    bool WritePicture(const std::string& path, std::string& why) const;

    // Match steps a live frame may run to catch up with the wall clock, per unit of speed (a frame
    // of up to 8 steps' time plays in time), and the frame rate's cap.
    static constexpr int kCatchUpSteps = 8;
    static constexpr int kMaxFramesPerSecond = 60;
    static int MaxStepsPerFrame(float speed);
    // Seconds of match time a main-loop step holds (the frame clock's fixed step).
    static double StepSeconds();

    // Called at the start of every live frame, before the window's events are pumped.
    void OnFrame(std::function<void(WindowMatch&)> observer) { m_OnFrame = std::move(observer); }
    // The live run on an open and started match (as Run plays it): the exit code.
    int PlayLive(const Options& options);

    // The job: the match played as the options say. The process exit code.
    static int Run(ClientSession& session, uint32_t seed, TPMATCHPLAYER_TYPE eType, const Options& options);

    engine::SceneDrawer& DRAWER() const { return *m_Drawer; }
    engine::Camera* CAMERA() const;
    // The camera the frames are drawn through: the wide or close view's once it is made, else the
    // game camera.
    engine::Camera* VIEW() const;
    // The close view of a moment as the match stands (the player of the moment in front of it);
    // false with the reason when the moment has no such player or ball on the field.
    bool AimCloseView(WindowMoment::Kind moment, std::string& why);
    SimulatedMatch& SIM() const;
    MatchJob& JOB() const { return *m_Job; }
    const WindowDressing& DRESSING() const { return m_Dressing; }
    // Whether the user holds the controls: the window's pointer reaches the screens (WindowInput).
    bool USER_CONTROLS() const { return m_bUserControls; }
    // The prompt and help over the picture while the user holds the controls (none otherwise).
    WindowOverlay* OVERLAY() const { return m_Overlay.get(); }
    // The stadium board's line score and players' lines over the picture (WindowHud).
    const WindowHud& HUD() const { return *m_Hud; }

private:
    ClientSession& m_Session;
    std::unique_ptr<MatchJob> m_Job;
    std::unique_ptr<engine::Window> m_Window;
    std::unique_ptr<engine::SceneDrawer> m_Drawer;
    WindowDressing m_Dressing;
    bool m_bUserControls = false;
    std::unique_ptr<WindowOverlay> m_Overlay;  // the prompt and the help while the user plays
    std::unique_ptr<WindowHud> m_Hud;
    // The customisation system's face renderer while the window is open.
    std::unique_ptr<WindowPhoto> m_Photo;
    void GivePhotoRenderer();
    std::function<void(WindowMatch&)> m_OnFrame;
    // Dresses the figures, the HUD and the crowd for the step just played.
    std::function<void()> m_Dress;
    Options m_Options;
    // The wide or close view's camera; the crowd is culled for the wide one.
    engine::GameObject* m_ViewEye = nullptr;
    bool m_bWide = false;
    engine::Camera* ViewCamera(const char* name);
    void BuildWideView();
};

}  // namespace ballpark::app
