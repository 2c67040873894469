#pragma once
// The main job's real-time match (--mode realtime): the relaying battle room of the server program
// (ballpark-server --battle-room, on 127.0.0.1, bounded in time) started for the run, and two
// clients in this process, each in a client context of its own: the away side (seeded N) and the
// home side (seeded N + 1). Each signs in as a sample user of its side and goes from the lobby to
// the matching lobby, which hops to its seat of the room as the battle server, joins the match
// queue, takes the other side's team from the opponent's records the room sends and starts the
// match on the play ball; the auto-player then plays both, a frame of each in turn, until both
// have reached the game end. The report is the away side's:
//
//     match: Seoul Comets (the user's team, away) at Busan Harbor Gulls (the other client), real-time, seed 5
//     PA   1  top 9      Lim Junseo vs Kim Taeyang: fielder's choice; Seoul Comets 0, Busan Harbor Gulls 0
//     ...
//     line score:                     1  2  3  4  5  6  7  8  9    R   H
//                 Seoul Comets        0  0  0  0  0  0  0  0  1    1   1
//                 Busan Harbor Gulls  0  0  0  0  0  0  0  0  0    0   0
//     in-game score board: Seoul Comets 1, Busan Harbor Gulls 0
//     result: Seoul Comets win 1-0
//     turn results: 8 agreed by the fielding side, 0 differed
//
// Each side plays in the built-in stadium, whose fence decides what leaves the park. The line score
// is the stadium's score board's, checked against the printed plate appearances; the score is the
// one the match's end recorded, and the real-time in-game screen's score board is checked against it
// (less the runs of a turn that ended the game, which the board is not shown). With --ui-dump
// the away side's screens are dumped at each change, and once more as the match ended.
// A side that stops (an error that reached its watcher, a wait longer than any play takes), two
// sides that end with different scores, a turn result the fielding side did not take as its own or
// a board that disagrees ends the job with the reason.
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "app/CommandLine.h"
#include "app/ServerProcess.h"
#include "foundation/TEAM_TYPE.h"

namespace ballpark {
struct PLATE_APPEARANCE_LINE;
}

namespace ballpark::app {

struct ClientSession;
struct OnlineMatchSide;
struct OnlineRunHooks;

// The relaying battle room program of one run: both seats' ports once it started.
class BattleRoomProcess {
public:
    // Bound on the room's life: longer than any match.
    static constexpr int kLifetimeSeconds = 900;
    // Both sample users' ball count before the match, which the room's game end counts from: the
    // top of the first league grade, so a win's balls reach the second (the first grade takes no
    // balls for a loss, so the loser stays).
    static constexpr std::uint32_t kSampleBalls = 95;

    // False with the reason when the program does not start or names no seats. The room's lobby
    // knows both sample users' teams from the shipped tables under `assets`. `program` is the
    // server program (ballpark-server).
    bool Start(const std::string& program, const std::string& assets, std::string& why);
    // Seat 0 the away side's, seat 1 the home side's.
    int port(TEAM_TYPE eSide) const { return eSide == TEAM_TYPE::eTM_HOME ? m_HomePort : m_Process.port(); }
    void Stop() { m_Process.Stop(); }

private:
    ServerProcess m_Process;
    int m_HomePort = 0;
};

// One side of an online match on a client in play (its context current): the user signed in as the
// sample user of that side, the network client connected to `port` on 127.0.0.1 and the matching
// lobby opened, which then asks the server for its battle server, signs in, joins the match queue,
// loads the opponent's records and creates the match on the play ball (or, when no opponent comes
// within the lobby's wait, asks for the substitute and starts the match against it). False with the
// reason when any of it fails.
bool EnterMatchingLobby(ClientSession& session, TEAM_TYPE eUserSide, int port, std::string& why);

// What an online match needs of a signed-in client (its context current) before its battle server
// makes the match: the answer watchdog of the start-up scene and the built-in stadium. False with
// the reason when the client lacks its managers.
bool PrepareOnlineClient(std::string& why);

// Both sides of an online match on their clients, a frame of each in turn, from the battle server's
// conversation to the game end, printed as the real-time run prints it: the heading (`kind`: "real-time",
// "friend battle"), the away side's plate appearances, the line score, the in-game score board, the
// result and the turn results. The process exit code: 0 when both sides reached the game end with the
// same score and every check agreed. `onAwayLine`, when given, sees each of the away side's plate
// appearances as it is printed.
int PlayOnlineMatch(OnlineMatchSide& away, OnlineMatchSide& home, const std::string& awayName,
                    const std::string& homeName, const std::string& kind, uint32_t seed, bool dumpUi,
                    std::ostream& out,
                    const std::function<void(const PLATE_APPEARANCE_LINE&)>& onAwayLine = {});

// The sample team of a side (the user of the away side, the other of the home side): its name in
// the client's team table (a client's context current), and the server program's --team value.
std::string SampleSideName(TEAM_TYPE eSide);
std::string SampleSideTeamArg(TEAM_TYPE eSide);

// The real-time match of the main job; the process exit code (0 when both sides reached the game
// end with the same score, and, after a real-time match, each side went back to the main lobby
// and entered its league list, where the up-down popup announced the winner's promotion:
// RunLeagueChange, which hooks.leagueChange false leaves out).
int RunRealtimeJob(const CommandLine& cl, std::ostream& out);
int RunRealtimeJob(const CommandLine& cl, std::ostream& out, const OnlineRunHooks& hooks);

}  // namespace ballpark::app
