#pragma once
// The developer launcher (eTG_VS_AI) on the way into and out of a local match, used by its buttons
// as a user would: the screen opens, the auto-player taps the computer team's cell in the team
// chooser, waits for the chooser to settle on it and taps the mode's start button; the launcher
// builds the match, and the UI manager swaps the launcher for the mode's in-game screen. After the
// match the game-end page's confirm brings the launcher back; its director plays a scene on the
// director screen and is left by its exit button, and its replay tool plays the match's replayed
// plate appearance again on the replay screen.
#include <cstdint>
#include <functional>
#include <string>

#include "app/ClientRun.h"
#include "foundation/Engine.h"
#include "foundation/TPMATCHPLAYER_TYPE.h"

namespace ballpark::app {

class SimulatedMatch;

class LauncherRun {
public:
    // The chooser's cell of the computer team the main job's AI side fields (uid 10000002, the
    // sample AI team's line-up).
    static constexpr int32_t kAITeamIndex = 1;
    // Frames any step of the launcher may take before the run gives up on it.
    static constexpr int kStepFrames = 600;

    explicit LauncherRun(ClientSession& session) : m_Session(session) {}

    // The launcher opened, the team chosen and the start button of that match type tapped; `sim`
    // prepared before the build and attached to the built match. False, with the reason, when a
    // step does not come.
    bool Launch(SimulatedMatch& sim, TPMATCHPLAYER_TYPE eType, int32_t teamIndex, std::string& why);
    // After the match: the game-end confirm back to the launcher, then the director started from it;
    // on its screen the first scene row's id typed and loaded, applied, calculated and played to its
    // end, and the tool left by its exit button and the question's OK, back to the launcher. False,
    // with the reason, when a step does not come.
    bool PlayDirector(std::string& why);
    // The plate appearance of the team that the match replayed, from the user's replay table into
    // the replay tool's file in the data folder. False, with the reason, when none is stored.
    static bool ExportReplay(uint32_t teamKey, std::string& why);
    // After the match: the game-end confirm back to the launcher, then the replay tool started from
    // it, the exported replay loaded by its load button and played by its play button to its end
    // on the tool's screen. False, with the reason, when a step does not come.
    bool PlayReplayTool(std::string& why);

private:
    // Frames until the condition holds; false after kStepFrames frames or once the client failed.
    bool RunUntil(const std::function<bool()>& done, int frames = kStepFrames);
    // The game-end confirm tapped on the match's screen, and the launcher back for use.
    bool BackToLauncher(std::string& why);

    ClientSession& m_Session;
};

}  // namespace ballpark::app
