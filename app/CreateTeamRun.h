#pragma once
// The main job's way through the create-team screen on a first run, by taps on the screen's
// controls: once the screen takes input it draws another look (the refresh button), opens the name
// page, types the ace's name and taps OK. On a device without an account OK creates a guest
// account first; its login (no team yet) brings the screen back to send the team, whose answer
// loads it and starts the photo job. Each step prints one line.
#include <ostream>

#include "app/TeamScreenRun.h"

namespace ballpark::app {

// The name the road types for the ace (the screen sends it in upper case).
inline constexpr const char* kAceNameTyped = "Kim";

// True once the team is created and the photo job has started; false (said) when the screen did
// not open, refused the name or the server refused the team.
bool RunCreateTeamScreen(std::ostream& out, const RunUntil& runUntil);

}  // namespace ballpark::app
