#pragma once
// The main job's visit to the lobby's achievements popup and league info popup, pressed as the
// lobby's shop button is: the achievements popup asks the server for the honour list and shows it
// two cards a row, then its achievements tab; the league info popup shows the account's grade with
// its reward slots; each is closed back to the lobby. Then the league and event popups
// (RunLeagueAndEventPopups). Each step prints one line; a step the server refuses prints its
// popup's text and the visit goes on.
#include <ostream>

#include "app/TeamScreenRun.h"

namespace ballpark::app {

// False when a popup could not be reached or left.
bool RunSocialPopups(std::ostream& out, const RunUntil& runUntil);

// The lobby's league list (the up-down popup when a league change is pending), the guide button's
// system-open popup with its pages wrapped both ways, and the event lobby of a running event: the
// first league's reward popup and its start popup with the join; then the lobby's home list.
bool RunLeagueAndEventPopups(std::ostream& out, const RunUntil& runUntil);

}  // namespace ballpark::app
