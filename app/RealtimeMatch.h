#pragma once
// The main job's real-time match (--mode realtime): the relaying battle room of the server program
// (ballpark-server --battle-room, on 127.0.0.1, bounded in time) started for the run, and two
// clients in this process, each in a client context of its own: the away side (seeded N) and the
// home side (seeded N + 1). Each signs in as a sample user of its side, takes the other side's team
// as the battle server hands the opponent's records over, connects to its seat of the room as its
// battle channel and builds its online match; the auto-player plays both, a frame of each in turn,
// until both have reached the game end. The report is the away side's:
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
#include <ostream>
#include <string>

#include "app/CommandLine.h"
#include "app/ServerProcess.h"
#include "foundation/TEAM_TYPE.h"
#include "foundation/TPMATCHPLAYER_TYPE.h"

namespace ballpark::app {

struct ClientSession;

// The relaying battle room program of one run: both seats' ports once it started.
class BattleRoomProcess {
public:
    // Bound on the room's life: longer than any match.
    static constexpr int kLifetimeSeconds = 900;

    // False with the reason when the program does not start or names no seats.
    bool Start(std::string& why);
    // Seat 0 the away side's, seat 1 the home side's.
    int port(TEAM_TYPE eSide) const { return eSide == TEAM_TYPE::eTM_HOME ? m_HomePort : m_Process.port(); }
    void Stop() { m_Process.Stop(); }

private:
    ServerProcess m_Process;
    int m_HomePort = 0;
};

// One side of an online match on a client in play (its context current): the user signed in as the
// sample user of that side, the other side's sample team as the opponent's received records, the
// network client connected to `port` on 127.0.0.1 as its battle channel, and the match of that type
// built on the scene host. False with the reason when any of it fails.
bool PrepareOnlineSide(ClientSession& session, TEAM_TYPE eUserSide, int port, TPMATCHPLAYER_TYPE eType,
                       std::string& why);

// The real-time match of the main job; the process exit code (0 when both sides reached the game
// end with the same score).
int RunRealtimeJob(const CommandLine& cl, std::ostream& out);

}  // namespace ballpark::app
