#pragma once
// The main job's friend road (--mode friend): two clients in this process, each in a client context
// of its own, on one game server. The away client is the inviter, the home client the invitee; each
// has a data folder of its own under the run's (away/, home/) and walks the real sign-in road (a
// fresh folder takes the first run's branch: the graphics quality screen, the batting tutorial and
// the create-team screen). Then, by the screens' buttons and taps:
//
//   1. the away client opens the friend screen and asks for the home account by its ID (the add-by-ID
//      popup); the invitation reaches the home client, which opens its friend screen and message tab
//      and accepts it from the invitation bar; both friend lists then hold the other;
//   2. each sends the other one message (the friend menu's message button and the edit popup on the
//      away side, the mail bar's reply on the home side) and sees the other's on its message tab;
//   3. the home client goes back to the lobby; the away client asks it for a friend battle from the
//      friend menu (its ready popup shows); the home client's friend manager slides in the request
//      banner, whose tap opens the request popup, and its OK accepts (4110, response 0);
//   4. both get the battle room's address (4111), hop to it, ask for the friend room (5141) and play
//      the match to its end as the real-time run drives and prints it (PlayOnlineMatch);
//   5. each friend manager records the result against the other and the battle is closed.
//
// Each step prints a line "friend: ..."; a step that does not come within its time ends the run with
// the reason.
#include <ostream>
#include <string>

#include "app/CommandLine.h"

namespace ballpark::app {

// The friend road on a game server already running on `host` that holds both accounts at once; each
// client starts on its main server port (the away client on `awayPort`, the home client on
// `homePort`; one port twice where both share one). The process exit code: 0 when every step came
// and the match ran to its end.
int RunFriendRoad(const CommandLine& cl, const std::string& host, int awayPort, int homePort, std::ostream& out);

// --mode friend: the local server program started for the run with its two-friend option, then the
// friend road on it.
int RunFriendJob(const CommandLine& cl, std::ostream& out);

}  // namespace ballpark::app
