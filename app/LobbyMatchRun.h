#pragma once
// The main job's real-time match from the main lobby's play button: the matching lobby asks the
// game channel for its battle server and hops to it (the server double's battle room); with no one
// else waiting, its wait runs out and it asks for the substitute, whose team the room sends. The
// auto-player plays the user's side while this client decides the substitute's; each plate
// appearance prints as the other online runs print it. The in-game screen's game-end pages show
// the result, and their confirm button takes the client back to the game channel and the main
// lobby:
//
//     matching lobby: opened by the lobby's play button, league 1
//     matching lobby: no opponent within 10 s; the substitute COM (team key 2), the user away
//     match: G013400 (the user's team, away) at COM (the substitute)
//     PA   1  top 9      Kim Sungmin vs Kim Taeyang: strike out looking; G013400 0, COM 0
//     ...
//     game end: the result page shows G013400 (trophies 0) and COM (trophies 0)
//     result: a draw, 0-0
//     lobby: back from the match by the game end's confirm button; 12300 points, 0 balls
//
// (A new team's first league names the substitute "COM", whatever team the room sends.)
//
// False, said, when a step fails or runs out of frames.
#include "app/ClientRun.h"
#include "app/TeamScreenRun.h"

namespace ballpark::app {

bool RunLobbyRealtimeMatch(ClientSession& session, const RunUntil& runUntil);

// The store review's popup, when the lobby asked it as it opened (the server's login answer said
// it is due: no review given, no games left, as after a new account's first match). The popup is
// answered by its No button, which the server keeps, so the account is asked no more, and the
// lobby takes its controls again once the server has answered:
//
//     review popup: asked as the lobby opened (no review given, no games left): "Enjoying the game? ..."
//     review popup: closed by its No button; the server answered review state 1, asked no more
//
// Nothing when the lobby asked none; false, said, when a step fails or runs out of frames.
bool RunReviewPopup(std::ostream& out, const RunUntil& runUntil);

}  // namespace ballpark::app
