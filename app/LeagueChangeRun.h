#pragma once
// The main job's way from a real-time league match back to the main lobby on one side's client
// (its context current), and the league up-down popup there: the ball count and grade the game end
// left and the pending league change, stored; the lobby opened as the result screen's exit opens it
// (the event 256 its button sends: the real-time result screen is not built in this client); the
// lobby's league list entered (button 77 on the league entry), which opens the up-down popup when a
// change is pending; the popup's old and new emblems, then for a promotion the sound it plays after
// the fade-in and its close button, for a relegation its own close after the wait; then the change
// held and stored after the close, and after a promotion's close its league-up list come and the
// loading overlay closed. Each step prints one line.
#include <functional>
#include <ostream>
#include <string>

namespace ballpark::app {

// Runs frames of the side until `done` or `seconds` of unscaled time have passed; false at the limit.
using SideFramesUntil = std::function<bool(const std::function<bool()>& done, float seconds)>;

// False, with the reason printed, when the lobby or a step of the popup could not be reached.
bool RunLeagueChange(std::ostream& out, const std::string& side, const SideFramesUntil& until);

}  // namespace ballpark::app
