#pragma once
// The client's main job, headless: the settings from the command line, the start-up scene, the frame
// loop on the virtual clock, and a report of what ran.
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "app/CommandLine.h"
#include "foundation/ClientContext.h"
#include "foundation/TPMATCHPLAYER_TYPE.h"

namespace engine {
class AudioOutput;
}

namespace ballpark {
class QRB_9Zavedud;
}

namespace ballpark::app {

class SimulatedMatch;
class SignInScreens;

// What a job of the client works with once the client is in play: the scene host, the report, the
// per-frame status trace, the start-up scene's failure check and, when the start-up went through a
// main server (--server), the screens of the start-up road.
struct ClientSession {
    QRB_9Zavedud& host;
    std::ostream& out;
    std::function<void()> afterFrame;
    std::function<bool()> failed;
    std::function<std::string()> failure;
    SignInScreens* screens = nullptr;
    // While this answers true, the sign-in road leaves the title's start button untouched and the
    // title on screen (a picture run takes the title's picture first).
    std::function<bool()> holdTitle;
};
using ClientJob = std::function<int(ClientSession&)>;

// One client: its context, its start-up scene and the session its jobs work with. Start runs the
// start-up (the scene root's creation stage, the patch flow, the tables) with the client's context
// current, and reports on `out`; the caller then runs jobs with the context made current around
// them (ClientContext::Scope), on this thread or another, and may hold several clients and run them
// in turn. The client ends as the application quits when it is destroyed.
class Client {
public:
    // A new context; its console lines go where the maker's go.
    Client();
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // False when start-up failed (the report says why).
    bool Start(const CommandLine& cl, std::ostream& out);
    ClientContext& Context();
    // The session once Start succeeded, else none.
    ClientSession* Session();
    // The status trace from now on to `out`, its lines named by `label`, the screen dump on or off.
    void TraceTo(std::ostream& out, const std::string& label, bool uiDump);

private:
    void InstallSignInScreens();
    bool AwaitVersion(const CommandLine& cl, std::ostream& out);

    struct Impl;
    std::unique_ptr<Impl> m;
};

// The main job's match, a frame at a time, on a client in play (its context current): Start builds
// it and prints its heading, each Step plays one frame and prints the plate appearances it finished
// (number, half-inning, batter, pitcher, result, score), Finish prints the line score, the winner
// or a draw, the plate appearances stored and the replay of one of them.
class MatchJob {
public:
    // A simulated match (match-player type 10) or, with eTPMT_QRB9_AITEAM_PLAY, a match against an AI team.
    MatchJob(ClientSession& session, uint32_t seed, uint8_t innings = 9,
             TPMATCHPLAYER_TYPE eType = TPMATCHPLAYER_TYPE::eTPMT_QRB9_SIM_PLAY);
    ~MatchJob();
    // False when the match cannot be built (printed).
    bool Start();
    // False once the match is over.
    bool Step();
    // 0 when the match ran to its end and its replay played, else 1.
    int Finish();
    // From now on a line for each shot the game camera director places, among the plate
    // appearances: "camera: " and the camera type, the shot's number in its group and the action.
    void TraceCameras();
    // The match fields the signed-in team's cards (as the play-information notice filled them)
    // instead of the sample team's.
    void KeepSignedInTeam();
    // The match is started from the developer launcher as a user starts it there (the team chosen in
    // its chooser, its start button tapped), and left through it after the report: the game-end
    // confirm back to the launcher, whose replay tool then plays the replayed plate appearance again
    // on its own screen.
    void ThroughLauncher() { m_bLauncher = true; }
    // After the report, the match is left by its game-end confirm, which brings the developer
    // launcher, and the launcher's replay tool plays the replayed plate appearance again on the
    // replay screen, as after a match started from the launcher (without its director).
    void ReplayOnItsScreen() { m_bReplayScreen = true; }
    SimulatedMatch& SIM() const { return *m_Sim; }

private:
    void PrintTurnLines();

    ClientSession& m_Session;
    uint32_t m_Seed;
    uint8_t m_Innings;
    TPMATCHPLAYER_TYPE m_eType;
    std::unique_ptr<SimulatedMatch> m_Sim;
    bool m_bLauncher = false;
    bool m_bReplayScreen = false;
};

// The main job: with --server the start-up road on the main server and then the simulated match (the
// local server program ballpark-server, app/ServerProcess.h, started for the run when no address is
// given), with --window the match in a window (app/WindowMatch.h), with --frames that many steps of
// the main loop, else the simulated match. Returns the process exit code: 0 when the job ran to its
// end, 1 when start-up or the job failed. The data folder is the run's alone from the start (see
// app/DataFolder.h): a folder another process holds, or one that cannot be written, ends the run
// with one line before anything else happens. Then `openSound` opens the process's mixer, where
// the client's sound is heard (without one, on nothing).
using SoundOpener = std::function<engine::AudioOutput*()>;
int RunClient(const CommandLine& cl, std::ostream& out, const SoundOpener& openSound = {});
// A Client started, then the job in its context; the client ends as the application quits. Several
// runs may go side by side on several threads, each client in a context of its own (and only one of
// them on the process's mixer).
int RunClient(const CommandLine& cl, std::ostream& out, const ClientJob& job, engine::AudioOutput* sound = nullptr);

}  // namespace ballpark::app
