#pragma once
// One client of the main job's online matches (--mode realtime, --mode substitute) in its own client
// context: its start-up, the auto-player at the user's controls once the matching lobby made the
// match, the plate appearances it finished, its end, and why it stopped (an error that reached its
// watcher, a lobby that made no match, a wait longer than any play takes: each counted in match time
// and, as a floor, in real time). The helpers the runs
// share: the connection to a battle channel, and a finished plate appearance added to the line score.
#include <array>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/ClientRun.h"
#include "app/SimulatedMatch.h"
#include "engine/scene/GameObject.h"
#include "foundation/TEAM_TYPE.h"
#include "match/modes/ActionPlayAutoPlayer.h"
#include "match/modes/TMatchPlayQRB9AIPlay.h"
#include "tables/TMATCHPLAYER_STATE.h"

namespace ballpark {
class TMatch;
class TMatchPlayQRB9RTPlay;
}  // namespace ballpark

namespace ballpark::app {

struct ClientSession;

struct OnlineMatchSide {
    TEAM_TYPE eSide = TEAM_TYPE::eTM_AWAY;
    std::ostringstream startup;  // the home side's start-up report, shown only when it fails
    Client client;
    ActionPlayAutoPlayer autoPlayer;
    Ref<GameObject> driver;
    TMATCHPLAYER_STATE eLastState = TMATCHPLAYER_STATE::eTPS_NONE;
    float fStateSeconds = 0.0f;
    float fLobbySeconds = 0.0f;
    std::chrono::steady_clock::time_point stateSince{}, lobbySince{};
    bool bEnded = false;
    std::string stopped;
    std::vector<PLATE_APPEARANCE_LINE> lines;

    TMatch* Match() const;
    // The online mode of the match (either twin), none before the lobby made it.
    TMatchPlayQRB9RTPlay* Mode() const;
    bool Done() const { return bEnded || !stopped.empty(); }

    // After each main-loop step of the host (its context current): the plate appearances it
    // finished, the auto-player at the user's controls, the end and the stall check.
    void AfterStep();
    // One frame of the client (its context current). Until the matching lobby has made the match,
    // the frame counts against the lobby's time; once it has, the auto-player's driver joins.
    void Frame();
};

// The network client on the port, connected as the game channel the matching lobby asks for its
// battle server (the server answers with its own address); false with the reason.
bool ConnectToSeat(ClientSession& session, int port, std::string& why);

// After a turn of frames of the sides' clients, one server's: from what one of them sent until one of
// them hears back (or the reply window passes), the loop waits (engine/loop/IoWait.h); at once when
// nothing is awaited.
void AwaitServers(std::initializer_list<OnlineMatchSide*> sides);

// A frame of the matching lobby in which neither side changed: while the room may still be sending
// (within kLobbyQuiet of the latest bytes either side sent or heard), the loop waits on both sides'
// connections until bytes land or kLobbyFramePace passes, so that a notice the room sends one side
// in answer to the other lands in the frame after its cause, as the lobby's timers count frames.
// Once both connections are quiet nothing more can come (the room sends nothing unasked) and the
// lobby's frames follow each other at once.
inline constexpr std::chrono::microseconds kLobbyFramePace{200};
inline constexpr std::chrono::milliseconds kLobbyQuiet{5};
void PaceLobbyFrame(std::initializer_list<OnlineMatchSide*> sides);

// A run's two sides, the away side's first.
using OnlineSides = std::array<std::unique_ptr<OnlineMatchSide>, 2>;

// The end of a run's two sides: each side's driver destroyed, then each side (its client ends as the
// application quits), each in its own context.
void EndOnlineSides(OnlineSides& sides);

// What a caller that measures online matches (the league tool) asks of a run beside its report:
// the server program it starts (empty: ballpark-server next to this executable), whether a
// real-time run goes on to the league lists after its match, and what it sees of the away side's
// client: each plate appearance as the away side finishes it. The main job's runs take the defaults.
struct OnlineRunHooks {
    std::string serverProgram;
    bool leagueChange = true;
    std::function<void(const PLATE_APPEARANCE_LINE&)> onAwayLine;

    // The server program the run starts.
    std::string Program() const;
};

// A finished plate appearance added to the line score of the side that batted.
void AddToLineScore(SimulatedMatch::LineScore& away, SimulatedMatch::LineScore& home, const PLATE_APPEARANCE_LINE& line);

}  // namespace ballpark::app
