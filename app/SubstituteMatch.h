#pragma once
// The main job's match against the substitute (--mode substitute): the battle server of the server
// program (ballpark-server --battle-substitute, on 127.0.0.1, bounded in time) started for the run,
// and one client seeded N. It signs in as the away side's sample user of a new team's first league,
// goes to the matching lobby, which hops from the server as its game channel to the server as the
// battle server and asks for the substitute; the battle server gives it the computer-controlled
// team, and the auto-player plays the user's side while this client decides the substitute's. The
// report:
//
//     match: Seoul Comets (the user's team, away) at Busan Harbor Gulls (the substitute), seed 5
//     PA   1  top 9      Lim Junseo vs Kim Taeyang: fielder's choice; Seoul Comets 0, Busan Harbor Gulls 0
//     ...
//     line score:  (the stadium's score board, checked against the plate appearances)
//     result: Busan Harbor Gulls win 2-1
//     turn reports: 23 taken by the battle server, 23 sent by the client
//
// The same N gives the same match. A client that stops (an error that reached its watcher, a wait
// longer than any play takes), a score that disagrees with the printed plate appearances, or a
// count of turn reports that differs between the server and the client ends the job with the reason.
#include <ostream>

#include "app/CommandLine.h"

namespace ballpark::app {

struct OnlineRunHooks;

// The match against the substitute of the main job; the process exit code (0 when the match reached
// its end and every check held).
int RunSubstituteJob(const CommandLine& cl, std::ostream& out);
int RunSubstituteJob(const CommandLine& cl, std::ostream& out, const OnlineRunHooks& hooks);

}  // namespace ballpark::app
