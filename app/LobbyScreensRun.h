#pragma once
// The main job's visits to the lobby's smaller screens, each opened by its button, used and left by
// its own, one line each:
//
//     profile: G013400, user guest-1001, league level 1, 0 games, 0 wins, ace LEE; name unchanged
//     options: the sound, help, options tabs shown; BGM on, effects on, commentary on, language E_EN; closed by its button
//     advert rewards: the ladder of 7 rewards, 0 watched, the next reward 1; closed by its button
//     line-up: the team screen opened on its line-up page; starting batters 1 2 3 4 5 6 7 8 9
//     records: E_SEASON_BATTER, page 1/2, then 2/2; closed by its button
//     line-up: back in the lobby
//
// A step whose popup the client shows instead (a refused request) prints the popup's text and ends
// the visit with false, as does a screen that does not open or close.
#include <ostream>

#include "app/TeamScreenRun.h"

namespace ballpark::app {

// The user profile, the options screen and the advert reward popup, each back to the lobby.
bool RunLobbyPopups(std::ostream& out, const RunUntil& runUntil);

// The lobby's line-up button: the team screen on its line-up page, with `bRecords` its record popup
// paged and closed, and the screen's back button to the lobby.
bool RunLineUpScreen(std::ostream& out, const RunUntil& runUntil, bool bRecords = true);

}  // namespace ballpark::app
