#pragma once
// The main job's visit to the team screen from the lobby, by taps on the screen's controls (the
// lobby's team button is pressed as the title's start button is): each page once, one card change
// (the first inventory batter for the starter who stands at its main position, through the compare
// popup), the automatic change when the card manager proposes one, a level-up of the lead-off
// batter when the gold allows it (by the level-up button of his detail popup, opened from the card
// menu), the ace's visit to the customizing screen (app/CustomizingRun.h), then back to the lobby.
// Each step prints one line; a step the server refuses prints its popup's text and the visit goes on.
#include <functional>
#include <ostream>

namespace ballpark::app {

// Frames until the step is done; false (said) when the run fails or runs out of time first.
using RunUntil = std::function<bool(const std::function<bool()>& done, const char* failed, const char* missing)>;

// False when the screen could not be reached or left.
bool RunTeamScreen(std::ostream& out, const RunUntil& runUntil);

}  // namespace ballpark::app
